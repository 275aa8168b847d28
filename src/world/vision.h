// Field of vision and lights.
#pragma once

// The sight radius for the hour of the day and the season.
void update_view_distance(int hour);

// 1 when the cell was seen in the last view update.
int is_visible(int x, int y);
