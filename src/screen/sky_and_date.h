// The small pictures above the map view: date and time, and the sky.
#pragma once

// The date and time box.
void draw_date_time();
// The sky box; skipped when nothing in it changed.
void draw_sky();
// The "LOADING MAP" progress box; nothing during a quiet reload.
void show_loading_map(int percent);
// Forgets the sky box last drawn, so the next draw_sky draws it again.
void force_sky_redraw();
// The heading compass; drawn every time.
void draw_heading();
// Marks on the compass the direction of a sound heard from map square (x, y).
void sound_direction_indicator(int x, int y);
