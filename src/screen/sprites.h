// The three picture sheets (terrain tiles, big avatars, big sprites), their
// tinted, grey and silhouette variants, drawing sheet cells into the map view
// or onto the screen, and the loose pictures of "truegfx/".
#pragma once
#include <cstdint>

void load_tiles();
void derive_tile_variants();
void tint_tile_cell(int column, int row, uint32_t colour1, int alpha1, uint32_t colour2, int alpha2);
