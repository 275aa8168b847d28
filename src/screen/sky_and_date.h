// The small pictures above the map view: date and time, and the sky.
#pragma once

// The date and time box.
void draw_date_time();
// The sky box; skipped when nothing in it changed.
void draw_sky();
// Forgets the sky box last drawn, so the next draw_sky draws it again.
void force_sky_redraw();
// The heading compass; drawn every time.
void draw_heading();
