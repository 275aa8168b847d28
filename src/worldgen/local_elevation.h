// The heights of local maps, grown on demand for the 7 x 7 world cells around
// the cell the player enters, so the same cell always gets the same heights.
#pragma once
#include <cstdint>

constexpr int elevation_cells = 7;
constexpr int elevation_size = 448;    // 7 world cells of 64 local cells
constexpr int elevation_stride = 449;  // one spare column per row
constexpr int elevation_patch_size = 65;

// Bands 1..43 of the 7 x 7 cells; row (y) first.
using ElevationField = uint8_t[elevation_size][elevation_stride];
// The working grid of one world cell, (row, column); 0 = not set yet.
using ElevationPatch = uint8_t[elevation_patch_size][elevation_patch_size];

extern ElevationField elevation_field;
extern ElevationPatch elevation_patch;

// The private generator of the heights, independent of random_below.
void seed_elevation_generator(uint64_t seed);
uint64_t next_elevation_value(uint64_t bound);

void seed_elevation_patch(int world_y, int world_x);
void subdivide_patch(int x, int y, int half, int roughness, int threshold);
// The band 1..43 of a height 0..255.
int band_of_height(int height);
void band_heights();
