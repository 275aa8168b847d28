// Local elevation: square midpoint displacement from base heights that depend
// on each world cell's terrain, seeded per cell, then cut into 43 bands.
#include "worldgen/local_elevation.h"

#include <cstring>

#include "world/layers.h"
#include "world/terrain_codes.h"
#include "worldgen/worldgen.h"

// Heights 1..255 of the 7 x 7 world cells, overwritten in place by their bands 1..43 at the end of
// make_local_elevation.
ElevationField elevation_field = {};
ElevationPatch elevation_patch = {};

namespace {

// Set per world cell by seed_elevation_generator, so a cell's noise depends only on its x + y.
uint64_t elevation_state = 0;

struct BaseHeight {
  int code;
  int height;
};

// world code | base height
constexpr BaseHeight BASE_HEIGHTS[] = {
    {terrain_lichenous_pine_forest, 120},
    {terrain_cliff, 120},
    {terrain_coniferous_forest, 80},
    {terrain_road, 70},
    {terrain_fortified_village, 70},
    {terrain_settlement_211, 70},
    {terrain_village, 70},
    {terrain_field, 70},
    {terrain_cave, 230},
    {terrain_hill, 180},
    {terrain_mountain, 250},
    {terrain_rapids, 1},
    {terrain_river, 1},
    {terrain_sea_180, 1},
    {terrain_sea_181, 1},
    {terrain_water_182, 1},
    {terrain_water_183, 1},
    {terrain_water_247, 1},
    {terrain_open_mire, 46},
    {terrain_pine_mire, 46},
    {terrain_spruce_mire, 60},
    {terrain_heathland, 100},
};
constexpr int other_base_height = 50;

// The first height of each band: band n starts at BAND_STARTS[n - 1].
constexpr int BAND_STARTS[43] = {0,   4,   8,   12,  16,  20,  24,  28,  32,  36,  40,  48,  56,  64,  72,
                                 80,  88,  96,  104, 112, 120, 128, 132, 140, 148, 156, 162, 170, 171, 178,
                                 184, 191, 192, 200, 208, 216, 222, 223, 224, 230, 238, 242, 250};

int average(int p, int q) { return (p + q) / 2; }

// It draws from the generator whenever roughness > 1, even over a cell already set, so pinned
// points never shift later draws. The value lies in [sum/2 - r, sum/2 + r - 1]: r = 2 and sum 100
// give 48..51. Clamping to 1..255 keeps 0 as "not set", and only unset cells are written, so seeds
// and edges shared with a sibling square keep their first value.
void set_patch_midpoint(int column, int row, int sum, int roughness) {
  if (roughness <= 0) roughness = 1;
  int v = sum / 2;
  if (roughness > 1) {
    v = (v - roughness) + static_cast<int>(next_elevation_value(static_cast<uint64_t>(2 * roughness)));
  }
  if (v < 1) v = 1;
  if (v > 255) v = 255;
  if (elevation_patch[row][column] == 0) elevation_patch[row][column] = static_cast<uint8_t>(v);
}

int patch(int row, int column) { return elevation_patch[row][column]; }

}  // namespace

void seed_elevation_generator(uint64_t seed) { elevation_state = seed; }

uint64_t next_elevation_value(uint64_t bound) {
  elevation_state = elevation_state * 22695477ULL + 1ULL;
  return bound == 0 ? 0 : elevation_state % bound;
}

// Takes (y, x) but asks world_terrain_at for (x, y); the first matching row wins and unlisted
// codes get 50.
int base_height_of_code(int world_y, int world_x) {
  int code = world_terrain_at(world_x, world_y);
  for (const BaseHeight& row : BASE_HEIGHTS) {
    if (row.code == code) return row.height;
  }
  return other_base_height;
}

// Points go in as (row, column): centre 120 and north 80 give the top midpoint (0, 32) = 100. Each
// corner averages the mean of its diagonal and side neighbours with the midpoint of its edge.
void seed_elevation_patch(int y, int x) {
  std::memset(elevation_patch, 0, sizeof elevation_patch);
  auto b = [](int wy, int wx) { return base_height_of_code(wy, wx); };
  auto put = [](int row, int column, int v) { elevation_patch[row][column] = static_cast<uint8_t>(v); };
  int centre = b(y, x);
  put(32, 32, centre);
  // Non-zero cells are never overwritten, so the eight pinned points hold a water patch at height
  // 1.
  if (centre == 1) {
    constexpr int pinned[8][2] = {{16, 16}, {16, 32}, {16, 48}, {32, 16}, {32, 48}, {48, 16}, {48, 32}, {48, 48}};
    for (const auto& p : pinned) put(p[0], p[1], 1);
  }
  put(0, 32, average(centre, b(y - 1, x)));
  put(32, 64, average(centre, b(y, x + 1)));
  put(32, 0, average(centre, b(y, x - 1)));
  put(64, 32, average(centre, b(y + 1, x)));
  put(0, 0, average(average(b(y - 1, x - 1), b(y, x - 1)), patch(0, 32)));
  put(0, 64, average(average(b(y - 1, x + 1), b(y, x + 1)), patch(0, 32)));
  put(64, 0, average(average(b(y + 1, x - 1), b(y, x - 1)), patch(64, 32)));
  put(64, 64, average(average(b(y + 1, x + 1), b(y, x + 1)), patch(64, 32)));
}

// (x, y) is the top-left of a square of side 2h; the edges and then the centre are set, then the
// four quadrants recurse. With r = 2 and t = 8, squares with h from 32 down to 4 use 2, and those
// with h 2 and 1 get 1, adding no noise.
void subdivide_patch(int x, int y, int h, int r, int t) {
  int x2 = x + 2 * h;
  int y2 = y + 2 * h;
  set_patch_midpoint(x, y + h, patch(y, x) + patch(y2, x), r);
  set_patch_midpoint(x + h, y2, patch(y2, x) + patch(y2, x2), r);
  set_patch_midpoint(x2, y + h, patch(y, x2) + patch(y2, x2), r);
  set_patch_midpoint(x + h, y, patch(y, x) + patch(y, x2), r);
  set_patch_midpoint(x + h, y + h, patch(y + h, x) + patch(y + h, x2), r);
  if (h < 2) return;
  int sub = h < t ? r / 2 : r;
  int half = h / 2;
  subdivide_patch(x, y, half, sub, t);
  subdivide_patch(x + h, y, half, sub, t);
  subdivide_patch(x + h, y + h, half, sub, t);
  subdivide_patch(x, y + h, half, sub, t);
}

// The starts ascend, so the last one at or below v decides: 120 gives band 21, 170 band 28, and
// 0..3 band 1.
int band_of_height(int v) {
  int band = 1;
  for (int n = 1; n < 43; ++n) {
    if (v >= BAND_STARTS[n]) band = n + 1;
  }
  return band;
}

void band_heights() {
  uint8_t bands[256];
  for (int v = 0; v < 256; ++v) bands[v] = static_cast<uint8_t>(band_of_height(v));
  for (auto& row : elevation_field) {
    for (uint8_t& v : row) v = bands[v];
  }
}

// World cell (y0 + i, x0 + j) fills rows from 64i and columns from 64j of the field, and the 65th
// row and column of its patch are dropped. The centre height picks the roughness: up to 46 gives
// 2, above 159 gives 6, and anything else gives 4 with a later threshold.
void make_local_elevation(int y0, int x0) {
  for (int i = 0; i < elevation_cells; ++i) {
    for (int j = 0; j < elevation_cells; ++j) {
      int y = y0 + i;
      int x = x0 + j;
      seed_elevation_patch(y, x);
      seed_elevation_generator(static_cast<uint64_t>(static_cast<int64_t>(x + y)));
      int v = elevation_patch[32][32];
      if (v <= 46) {
        subdivide_patch(0, 0, 32, 2, 8);
      } else if (v > 159) {
        subdivide_patch(0, 0, 32, 6, 8);
      } else {
        subdivide_patch(0, 0, 32, 4, 16);
      }
      for (int row = 0; row < 64; ++row) {
        std::memcpy(&elevation_field[64 * i + row][64 * j], elevation_patch[row], 64);
      }
    }
  }
  band_heights();
}

// dx and dy count world cells from the middle one (offset 192 = 3 x 64). Outside the ranges it
// returns 0, which is never a band.
int local_height_at(int dx, int dy, int x, int y) {
  if (dx < -3 || dx > 3 || dy < -3 || dy > 3 || x < 0 || x > 63 || y < 0 || y > 63) return 0;
  return elevation_field[y + 64 * dy + 192][x + 64 * dx + 192];
}
