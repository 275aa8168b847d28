// Weather and outdoor temperature.
#pragma once
#include <cstdint>

// 1 while it rains or snows.
extern uint8_t precipitating;

// The hourly weather step: temperature step and cloud cover.
void update_cloud_cover();
// 1 in months 12, 1, 2 and 3.
int is_winter();
// Derives the precipitation level from the cloud cover.
void update_precipitation();
