// The three picture sheets (terrain tiles, big avatars, big sprites), their
// tinted, grey and silhouette variants, drawing sheet cells into the map view
// or onto the screen, and the loose pictures of "truegfx/".
#pragma once
#include <cstdint>

// Non-zero: show_picture outlines each picture in black.
extern int picture_outline;

void load_tiles();
void derive_tile_variants();
void tint_tile_cell(int column, int row, uint32_t colour1, int alpha1, uint32_t colour2, int alpha2);
// A picture of "truegfx/" by file name, optionally followed by a blank and a
// size such as 120x140.
void show_picture(const char* text, int x, int y);
