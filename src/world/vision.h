// Field of vision and lights.
#pragma once

// The sight radius for the hour of the day and the season.
void update_view_distance(int hour);

// 1 when the cell was seen in the last view update.
int is_visible(int x, int y);
// 1 when a ray from (x1, y1) reaches (x2, y2); facing -1 tries all eight octants.
int line_of_sight(int x1, int y1, int x2, int y2, int facing);
// The 46 ray patterns of the field of vision.
void build_ray_patterns();
