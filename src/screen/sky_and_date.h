// The small pictures around the map view: the heading compass in the side
// panel, the sky box, the thermometer and the date and time box above the map,
// the "LOADING MAP" box, and the bearing of a square as the player hears it.
#pragma once

// The heading compass box; drawn every time it is asked for.
void draw_heading();
// Marks on the compass the direction of a sound heard at map square (x, y).
void sound_direction_indicator(int x, int y);
// Bearing of square (x, y) seen from the player relative to the facing:
// 0 straight ahead, growing clockwise, 0..359.
int relative_bearing(int x, int y);
// The date and time box.
void draw_date_time();
// The thermometer of the outdoor temperature.
void draw_thermometer();
// The sky box; skipped when nothing in it changed.
void draw_sky();
// Forgets the sky box last drawn, so the next draw_sky draws it again.
void force_sky_redraw();
// The progress box while a map loads.
void show_loading_map(int percent);
