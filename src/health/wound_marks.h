// Wound marks painted on the body figure of the injuries screen.
#pragma once
#include <cstdint>

// The figure's skin colour as the screen shows it; marks paint only on it.
void set_mark_skin_colour(uint32_t colour);
// One pixel of a palette entry, only where the screen shows skin.
void plot_on_skin(int x, int y, int palette_index);
void draw_spatter_mark(int x, int y, int spread, int size, int averaging);
void draw_line_mark(int x, int y, int length, int width, int lines);
// The mark of one of the player's slots at its body location; none for a disease.
void draw_wound_mark(int location, int side, int kind, int severity, int slot);
