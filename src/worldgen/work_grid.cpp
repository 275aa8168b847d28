// The generator's byte work grid, its view of the world terrain and culture
// map, its dice and the midpoint primitives every phase is built from.
#include <cstdlib>
#include <cstring>

#include "core/random.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "worldgen/random_world.h"

// Holds generation-wide values such as the start cell that draw_start_marker reads.
GenerationState generation_state;

// Stays null until init_random_world allocates it, and free_work_grid sets it back to null.
// clear_work_grid does nothing while it is null.
uint8_t* work_grid = nullptr;

// Gives 1 to n. n must be positive, or the modulo is undefined.
int roll(int n) { return draw_rand() % n + 1; }

// Averages two rolls of 1 to 2a and subtracts a. With a = 3 the result runs from -2 to 3, more
// often near the middle. The halving truncates.
int roll_triangular(int a) { return (roll(2 * a) + roll(2 * a)) / 2 - a; }

// Returns false only when the allocation fails. Only the first WORLD_WIDTH bytes of each
// LAYER_WIDTH-wide terrain row are zeroed. Every culture block starts as vagabond.
bool init_random_world() {
  if (!work_grid) work_grid = static_cast<uint8_t*>(std::malloc(work_grid_width * work_grid_height));
  if (!work_grid) return false;
  clear_work_grid();
  for (int row = 0; row < WORLD_HEIGHT; ++row)
    std::memset(&world_layers.world_terrain[row * LAYER_WIDTH], 0, WORLD_WIDTH);
  std::memset(culture_map, culture_vagabond, sizeof culture_map);
  return true;
}

void free_work_grid() {
  std::free(work_grid);
  work_grid = nullptr;
}

void clear_work_grid() {
  if (work_grid) std::memset(work_grid, 0, work_grid_width * work_grid_height);
}

// Cells outside the world read as vagabond. Each culture entry covers 32 x 32 cells, so row 70,
// column 100 reads culture_map[2][3].
int culture_of_block(int row, int column) {
  if (row < 0 || row >= WORLD_HEIGHT || column < 0 || column >= WORLD_WIDTH) return culture_vagabond;
  return culture_map[row / 32][column / 32];
}

bool is_sea_code(int code) { return code == terrain_sea_180 || code == terrain_sea_181; }

bool is_sea_cell(int row, int column) { return is_sea_code(new_world_cell(row, column)); }

// Counts how many of the 8 surrounding cells pass the test; the centre is skipped.
int neighbours_where(int row, int column, bool (*test)(int code)) {
  int n = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if ((dx || dy) && test(new_world_cell(row + dy, column + dx))) ++n;
  return n;
}

// The new value is the mean of the two ends plus an offset from -r to r. A value of 256 or more is
// reflected, so 260 becomes 250, and zero or less becomes 1, so 0 keeps meaning unset. An already
// set cell is never overwritten, so edges shared by two squares keep their first value.
void set_world_midpoint(int x, int y, int sum, int r) {
  if (r <= 0) r = 1;
  int e = sum / 2 + roll(2 * r + 1) - r;
  if (e >= 256) e = 510 - e;
  if (e <= 0) e = 1;
  if (work_cell(y, x) == 0) set_work_cell(y, x, e);
}

// Handles the square of side 2h at (x, y). The four edge midpoints come from their two corners and
// the centre from the top-left to bottom-right diagonal. Then each quarter is handled with h / 2,
// and r is halved once h drops below t. The recursion stops after h = 1.
void subdivide_world_square(int x, int y, int h, int r, int t) {
  const int top_left = work_cell(y, x);
  const int top_right = work_cell(y, x + 2 * h);
  const int bottom_left = work_cell(y + 2 * h, x);
  const int bottom_right = work_cell(y + 2 * h, x + 2 * h);
  set_world_midpoint(x, y + h, top_left + bottom_left, r);
  set_world_midpoint(x + h, y + 2 * h, bottom_left + bottom_right, r);
  set_world_midpoint(x + 2 * h, y + h, top_right + bottom_right, r);
  set_world_midpoint(x + h, y, top_left + top_right, r);
  set_world_midpoint(x + h, y + h, top_left + bottom_right, r);
  if (h < 2) return;
  const int next_r = h < t ? r / 2 : r;
  subdivide_world_square(x, y, h / 2, next_r, t);
  subdivide_world_square(x + h, y, h / 2, next_r, t);
  subdivide_world_square(x + h, y + h, h / 2, next_r, t);
  subdivide_world_square(x, y + h, h / 2, next_r, t);
}

void fill_work_square(int x, int y, int side, int value) {
  for (int row = y; row < y + side; ++row)
    for (int column = x; column < x + side; ++column) set_work_cell(row, column, value);
}

// Works in 8 x 8 tiles with h 4, r 8 and t 2. Because h never drops below 2 before the last level,
// r stays 8 throughout. The corners of each tile, including those on the next tile's edge, must
// already be set.
void refine_work_square(int x, int y, int side) {
  for (int i = 0; i < side; i += 8)
    for (int j = 0; j < side; j += 8) subdivide_world_square(x + i, y + j, 4, 8, 2);
}
