// Weather and outdoor temperature: two random walks stepped once an hour. The
// temperature drifts inside a band of the season; the cloud cover decides the
// rain or snow, which is announced, drawn, wakes a sleeper outdoors and, with
// the hour and shelter, chooses the ambient sound.
#pragma once
#include <cstdint>

// Direction of the temperature walk (-1 or +1) and the hours until it is drawn anew.
extern int32_t temperature_trend;
extern int32_t trend_steps_left;
// 25..140 once walked; above 100 it rains or snows.
extern uint8_t cloud_cover;
// 0 none, 1 light, 2 more, 3 heavy; and the level at the end of the last hourly step.
extern int32_t precipitation_level;
extern int32_t last_precipitation_level;
// 1 while it rains or snows.
extern uint8_t precipitating;
// 1 when today may bring rain or snow; drawn by the new-day routine.
extern uint8_t wet_day;

// The hourly weather step: temperature step and cloud cover.
void update_cloud_cover();
// One hour of the temperature walk; the thermometer shows the new degrees.
void step_outdoor_temperature();
// The temperature after a step of d degrees in a season (1 spring .. 4 winter).
float next_outdoor_temperature(float t, int season, int d);
// Derives the precipitation level from the cloud cover and announces changes.
void update_precipitation();
// The news of a change of level, as snow or rain.
const char* precipitation_news(int from_level, int to_level, int snow);
// Rain or snow wakes the player sleeping outside a building.
void rain_wakes_sleeper();
// Names the ambient loop the weather, the hour and shelter call for.
void choose_ambient_sound();
// 1 in months 12, 1, 2 and 3.
int is_winter();
