// The land behind the coast: mountain ridges along the north coast, lakes in
// the low ground, forests and mires over the rest, and the rare features of
// the finishing pass.
#include <algorithm>

#include "world/terrain_codes.h"
#include "worldgen/random_world.h"

namespace {

// Above the 240 that make_mountains reads as mountain.
constexpr int ridge_value = 250;

// The forests and mires by the work grid's value: each band ends at `up_to`.
struct ForestBand {
  int up_to;
  int code;
};
// The first band whose up_to is at least the value wins. For example, 120 is past 119, so it
// becomes coniferous forest.
constexpr ForestBand forest_bands[] = {
    {9, terrain_open_mire},     {39, terrain_pine_mire},
    {119, terrain_spruce_mire}, {159, terrain_coniferous_forest},
    {229, terrain_heathland},   {249, terrain_lichenous_pine_forest},
    {253, terrain_hill},        {255, terrain_mountain},
};

// The first undecided row of a column from `from` on, at most `last`; last + 1 when none.
int first_undecided_row(int column, int from, int last) {
  int row = from;
  while (row <= last && new_world_cell(row, column) != 0) ++row;
  return row;
}

// c is a row. The seeds go in the same column at offsets below it: one near first_offset, a pair
// at pair_offset, two near 128 and one near 200.
void ridge_seeds(int column, int c, int first_offset, int pair_offset) {
  set_work_cell(c + first_offset + roll(4), column, ridge_value);
  set_work_cell(c + pair_offset, column, ridge_value);
  set_work_cell(c + pair_offset + 1, column, ridge_value);
  set_work_cell(c + 128 + roll(16), column, ridge_value);
  set_work_cell(c + 128 + roll(16), column, ridge_value);
  set_work_cell(c + 200 + roll(32), column, ridge_value);
}

// Each seed in a column of its own, a little west of the given one.
void scattered_ridge_seeds(int column, int c) {
  // The same offsets as ridge_seeds with 64 and 100, each seed shifted west by its own roll(4).
  const int offsets[] = {64, 100, 101, 128, 128, 200};
  for (int offset : offsets) {
    int row = c + offset;
    if (offset == 64) row += roll(4);
    if (offset == 128) row += roll(16);
    if (offset == 200) row += roll(32);
    set_work_cell(row, column - roll(4), ridge_value);
  }
}

template <typename Choose>
void decide_undecided(Choose choose) {
  // choose returns 0 to leave a cell undecided for a later pass. Decided cells and the border rows
  // and columns are not touched.
  for (int row = 1; row <= 2046; ++row)
    for (int column = 1; column <= 3071; ++column)
      if (new_world_cell(row, column) == 0) {
        const int code = choose(work_cell(row, column));
        if (code != 0) set_new_world_cell(row, column, code);
      }
}

// The height a block of the work grid starts from, by what the coast and
// mountains made of it.
int block_height(int block_row, int block_column) {
  // The easternmost block column always starts at 240. Any sea_180 cell makes the whole block 254
  // at once. Otherwise the highest listed terrain counts, and bare land stays 0.
  if (block_column == 95) return 240;
  int height = 0;
  for (int row = block_row * 32; row < block_row * 32 + 32; ++row)
    for (int column = block_column * 32; column < block_column * 32 + 32; ++column) {
      switch (new_world_cell(row, column)) {
        case terrain_lichenous_pine_forest:
          height = std::max(height, 100);
          break;
        case terrain_hill:
          height = std::max(height, 120);
          break;
        case terrain_cliff:
          height = std::max(height, 180);
          break;
        case terrain_mountain:
          height = std::max(height, 140);
          break;
        case terrain_sea_181:
          height = std::max(height, 200);
          break;
        case terrain_sea_180:
          return 254;
        default:
          break;
      }
    }
  return height;
}

void block_heights_from_terrain() {
  // 64 by 96 blocks of 32 cells cover the 2048 by 3072 grid.
  for (int block_row = 0; block_row < 64; ++block_row)
    for (int block_column = 0; block_column < 96; ++block_column)
      fill_work_square(block_column * 32, block_row * 32, 32, block_height(block_row, block_column));
}

// Three squares of 1,024 cells side by side across the world, at two rows.
void subdivide_thirds(int east_x, int y, int r, int t) {
  subdivide_world_square(east_x, y, 512, r, t);
  subdivide_world_square(1024, y, 512, r, t);
  subdivide_world_square(0, y, 512, r, t);
}

bool is_lake_code(int code) {
  return code == terrain_water_182 || code == terrain_water_183 || code == terrain_water_247;
}

// Groves grow thicker towards the south.
int grove_odds_by_row(int row) {
  // Smaller odds make the ground and grove throws more likely: 2,400 below row 1536 against
  // 262,144 in the top rows.
  if (row > 1536) return 2400;
  if (row > 1024) return 16000;
  if (row > 512) return 128000;
  return 262144;
}

int finished_forest_code(int row, int column, int code) {
  // Checks run in order and the first hit wins. A water_247 pond goes only where no sea cell is
  // next to it.
  if (roll(262144) == 500) return terrain_ground;
  if (roll(16000) == 500) return terrain_bushes;
  if (roll(16000) == 500) return terrain_thicket;
  if (roll(12000) == 500) return terrain_cliff;
  if (roll(8000) == 400) return terrain_grove;
  const int b = grove_odds_by_row(row);
  if (roll(b) == 5) return terrain_ground;
  if (roll(b) == 5 || roll(b) <= 2) return terrain_grove;
  if (roll(500) == 200 && neighbours_where(row, column, is_sea_code) == 0) return terrain_water_247;
  return code;
}

}  // namespace

// Three runs of columns seed ridges below the first undecided row. In the east it starts from the
// coast row. In the middle a drift grows in most columns, so the ridge moves further down going
// west. In the west, columns with no undecided row before 1024 are skipped. Values over 240 become
// mountain, over 190 hill and over 160 lichenous pine forest; the rest stays undecided.
void make_mountains() {
  clear_work_grid();
  for (int column = 3071; column >= 1536; --column) ridge_seeds(column, first_undecided_row(column, 1, 2047), 64, 100);
  for (int column = 1536, drift = 0; column >= 1089; --column) {
    const int c = first_undecided_row(column, 1, 2047) + drift;
    ridge_seeds(column, c, 64, 100);
    scattered_ridge_seeds(column, c);
    if (roll(10) > 2) ++drift;
  }
  for (int column = 1152; column >= 129; --column) {
    const int l = first_undecided_row(column, 0, 1025) + 1;
    if (l >= 1024) continue;
    ridge_seeds(column, l, 80, 120);
    set_work_cell(l + 120, column + roll(8), ridge_value);
    set_work_cell(l + 121, column + roll(8), ridge_value);
  }
  show_generation_progress("");
  subdivide_world_square(2048, 0, 512, 36, 8);
  subdivide_world_square(1024, 0, 512, 36, 8);
  subdivide_world_square(0, 0, 512, 36, 8);
  decide_undecided([](int v) {
    return v > 240 ? terrain_mountain : v > 190 ? terrain_hill : v > 160 ? terrain_lichenous_pine_forest : 0;
  });
}

// Block heights from the terrain made so far are refined across the grid, and every cell that
// lake_water_code maps to water becomes a lake.
void make_lakes() {
  block_heights_from_terrain();
  show_generation_progress("");
  subdivide_thirds(2047, 0, 100, 32);
  subdivide_thirds(2047, 1024, 100, 32);
  for (int row = 1; row <= 2046; ++row)
    for (int column = 1; column <= 3071; ++column) {
      const int code = lake_water_code(work_cell(row, column), 4);
      if (code != 0) set_new_world_cell(row, column, code);
    }
}

int forest_code_of(int value) {
  for (const ForestBand& band : forest_bands)
    if (value <= band.up_to) return band.code;
  return terrain_mountain;
}

// Seeds the work grid before subdivision. The bands of forest_code_of then pick each undecided
// cell's cover.
void make_forests() {
  clear_work_grid();
  set_work_cell(1024, 1024, roll(155));
  set_work_cell(1024, 2048, roll(155));
  set_work_cell(0, 1024, roll(155));
  set_work_cell(0, 2048, roll(155));
  set_work_cell(2047, 0, 150);
  set_work_cell(2047, 512, 150);
  set_work_cell(2047, 1024, 150);
  set_work_cell(1024, 0, 150);
  set_work_cell(1024, 1024, 150);
  show_generation_progress("");
  subdivide_thirds(2047, 0, 100, 16);
  subdivide_thirds(2047, 1023, 100, 16);
  decide_undecided(forest_code_of);
}

// The last two rows and columns are left as they are. Mountains turn to caves when roll(100) hits
// 5, and rivers with more than three lake neighbours become water_247.
void finalise_world() {
  for (int row = 1; row <= 2045; ++row) {
    if (row % 512 == 0) show_generation_progress("");
    for (int column = 1; column <= 3069; ++column) {
      const int code = new_world_cell(row, column);
      switch (code) {
        case terrain_lichenous_pine_forest:
        case terrain_coniferous_forest:
        case terrain_spruce_mire:
        case terrain_heathland:
          set_new_world_cell(row, column, finished_forest_code(row, column, code));
          break;
        case terrain_mountain:
          if (roll(100) == 5) set_new_world_cell(row, column, terrain_cave);
          break;
        case terrain_rapids:
        case terrain_river:
          if (neighbours_where(row, column, is_lake_code) > 3) set_new_world_cell(row, column, terrain_water_247);
          break;
        default:
          break;
      }
    }
  }
}

// With deep_limit 4, value 3 gives water_182, 9 gives water_247, 12 gives water_183, and 20 gives
// 0, which leaves the cell unchanged.
int lake_water_code(int value, int deep_limit) {
  if (value <= deep_limit) return terrain_water_182;
  if (value <= 11) return terrain_water_247;
  if (value <= 13) return terrain_water_183;
  return 0;
}
