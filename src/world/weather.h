// Weather and the seasons, as the map code uses them.
#pragma once

// 1 in months 12, 1, 2 and 3.
int is_winter();
// Derives the precipitation level from the cloud cover.
void update_precipitation();
