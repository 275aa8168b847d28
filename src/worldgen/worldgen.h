// What the rest of the game asks of world and local-map generation: the
// local-map builder, the elevation field of the local maps and place names.
#pragma once

#include <cstddef>

// Height 0..255 of a world cell from its terrain code. Note the order: y first.
int world_height_of_code(int world_y, int world_x);

// Writes the place name of the 32 x 32 block holding world cell (x, y) into
// `out` (at most out_size - 1 characters, always terminated): form 0 the first
// wording, 1 the second. Nothing is written for a cell outside the world.
void region_name_of_block(int x, int y, int form, char* out, std::size_t out_size);
