// The continent's outline: a fixed walk round the coast from the east, each
// stretch seeding land and sea values on the work grid and refining them with
// random wander; then the sea grows in from the edges over the low values.
#include <cstdint>
#include <vector>

#include "world/terrain_codes.h"
#include "worldgen/random_world.h"

namespace {

// Work-grid values: land inside, the water's edge, deep sea.
constexpr int value_land = 220;
constexpr int value_shore = 128;
constexpr int value_south_shore = 120;
constexpr int value_inner_land = 200;
constexpr int value_low_coast = 64;
constexpr int value_low_shore = 40;
// A cell of this value or less may become sea; above the shallow limit it is shallow.
constexpr int sea_value_limit = 31;
constexpr int shallow_value_limit = 20;
constexpr int cliff_value = 32;
constexpr int heath_value_limit = 37;

void seed(int x, int y, int v) { set_work_cell(y, x, v); }

int sea_code(int value) { return value > shallow_value_limit ? terrain_sea_181 : terrain_sea_180; }

void east_coast(int& x, int& y) {
  y = 312 + 2 * roll(32);
  seed(3071, y + 48, value_land);
  seed(3071, y + 64, value_land);
  seed(3071, y + 80, value_land);
  const int limit = 192 + roll(192);
  for (x = 3007; x > limit; x -= 64) {
    fill_work_square(x, y + 128, 64, value_land);
    seed(x, y + 64, value_shore);
    subdivide_world_square(x, y, 32, 16, 8);
    subdivide_world_square(x, y - 64, 32, 8, 4);
    seed(x, y + 128, value_land);
    seed(x + 64, y + 128, value_land);
    subdivide_world_square(x, y + 64, 32, 8, 4);
    const int c = roll(100);
    if (c <= 44 && y > 96) y -= 2 * (roll(8) + 8);
    if (c > 60 && y <= 255) y += 2 * (roll(8) + 8);
  }
}

void north_west_diagonal(int& x, int& y) {
  while (x > 128) {
    seed(x + 64, y + 64, value_low_shore);
    seed(x + 64, y + 128, value_low_coast);
    seed(x, y + 128, value_low_shore);
    seed(x + 128, y + 128, value_land);
    seed(x + 128, y + 64, value_land);
    subdivide_world_square(x, y, 32, 8, 4);
    subdivide_world_square(x, y + 64, 32, 8, 4);
    refine_work_square(x - 64, y - 64, 64);
    refine_work_square(x, y - 64, 64);
    subdivide_world_square(x + 64, y + 64, 32, 8, 4);
    x -= 64;
    y += 64;
  }
}

void west_coast(int& x, int& y) {
  const int k = roll(5);
  x -= 32;
  y += 32;
  while (y < (k + 14) * 64) {
    seed(x + 128, y + 128, value_low_coast);
    seed(x + 256, y + 128, value_land);
    subdivide_world_square(x, y, 64, 8, 16);
    subdivide_world_square(x + 128, y, 64, 8, 16);
    refine_work_square(x - 64, y, 64);
    refine_work_square(x - 64, y + 64, 64);
    const int c = roll(100);
    if (c <= 9 && x > 72) x -= 2 * (16 - roll(16));
    if (c > 40) x += 2 * (roll(16) + 8);
    y += 128;
  }
  seed(x + 128, y, value_shore);
  seed(x + 256, y, value_land);
  seed(x + 256, y + 128, value_land);
  subdivide_world_square(x, y, 64, 16, 16);
  subdivide_world_square(x + 128, y, 64, 16, 16);
  subdivide_world_square(x - 128, y, 64, 10, 4);
  subdivide_world_square(x - 128, y - 64, 32, 10, 4);
  subdivide_world_square(x - 128, y - 128, 32, 8, 4);
  y += 128;
  x += 128;
  generation_state.coast_column = 1920 - y;
  generation_state.coast_row = (1792 - y) / 2 + y;
}

int strait_roughness(int w, int first, int second, int other) { return w == 2 ? first : w == 130 ? second : other; }

void south_west_coast(int& x, int& y) {
  while (y < 1792) {
    seed(x + 128, y, value_shore);
    seed(x + 256, y, value_land);
    seed(x + 256, y + 128, value_land);
    subdivide_world_square(x, y, 64, 22, 8);
    subdivide_world_square(x, y + 128, 64, 18, 8);
    subdivide_world_square(x + 128, y, 64, 22, 8);
    for (int w = 2; w < x; w += 128) subdivide_world_square(w, y, 64, strait_roughness(w, 9, 12, 18), 4);
    x += 128;
    y += 128;
  }
  for (int w = 2; w < x - 128; w += 128) {
    subdivide_world_square(w, y, 64, strait_roughness(w, 8, 10, 11), 4);
    subdivide_world_square(w, y + 128, 32, 8, 4);
    subdivide_world_square(w + 64, y + 128, 32, 8, 4);
  }
}

void south_coast(int& x, int& y) {
  x += 64;
  y -= 64;
  for (bool first = true; x < 1920; x += 128, first = false) {
    seed(x, y, value_shore);
    seed(x + 128, y, value_shore);
    subdivide_world_square(x, y, 64, 22, 8);
    fill_work_square(x, y - 128, 128, value_land);
    if (first) subdivide_world_square(x - 64, y + 64, 32, 22, 8);
    subdivide_world_square(x, y + 128, 32, 12, 4);
    subdivide_world_square(x + 64, y + 128, 32, 12, 4);
    y -= roll(32);
  }
  seed(1919, y - 64, value_shore);
  seed(2047, y - 64, value_shore);
  subdivide_world_square(1919, y - 64, 128, 16, 8);
  subdivide_world_square(1919, y + 192, 128, 4, 2);
  seed(3071, y, value_south_shore);
}

void south_east(int y) {
  int z = y - 256;
  for (int v = 2943; v > 2304; v -= 128) {
    seed(v, y - 128, value_south_shore);
    subdivide_world_square(v, y - 128, 64, 22, 16);
    fill_work_square(v, z, 128, value_land);
    subdivide_world_square(v, y, 32, 12, 2);
    subdivide_world_square(v + 64, y, 32, 12, 2);
  }
  while (z > 1280) {
    seed(1920, z, value_shore);
    seed(2432, z, value_shore);
    subdivide_world_square(1920, z, 128, 12, 64);
    subdivide_world_square(2176, z, 128, 12, 64);
    z -= 256;
  }
  for (int i = 0; i <= 4; ++i) seed(1920 + 128 * i, z, value_inner_land);
  subdivide_world_square(1920, z, 128, 16, 16);
  subdivide_world_square(2176, z, 128, 16, 16);
}

// The sweeps run down the columns; they read and write a copy of the world
// and the work grid laid out column by column, with a border of undecided
// cells, so that each sweep walks memory in order.
class ColumnCopy {
 public:
  ColumnCopy() : codes_(size_, 0), values_(size_, 0) {
    for (int row = 0; row < work_grid_height; ++row)
      for (int column = 0; column < work_grid_width; ++column) {
        codes_[at(row, column)] = static_cast<uint8_t>(new_world_cell(row, column));
        values_[at(row, column)] = static_cast<uint8_t>(work_cell(row, column));
      }
  }
  void write_back() const {
    for (int row = 0; row < work_grid_height; ++row)
      for (int column = 0; column < work_grid_width; ++column) set_new_world_cell(row, column, codes_[at(row, column)]);
  }
  static int at(int row, int column) { return (column + 1) * stride_ + row + 1; }
  bool sea(int i) const { return is_sea_code(codes_[i]); }
  // A sea cell reached by a sweep from one of its already-swept neighbours:
  // the one before it in its column and three in the column swept before.
  bool sea_beside(int i, int row_step, int column_step) const {
    const int side = i + column_step * stride_;
    return sea(i + row_step) || sea(side - 1) || sea(side) || sea(side + 1);
  }
  void sweep(int row, int column, int row_step, int column_step, bool only_undecided) {
    const int i = at(row, column);
    const int v = values_[i];
    if (v > sea_value_limit || (only_undecided && codes_[i] != 0) || !sea_beside(i, row_step, column_step)) return;
    codes_[i] = static_cast<uint8_t>(sea_code(v));
  }

 private:
  static constexpr int stride_ = work_grid_height + 2;
  static constexpr int size_ = (work_grid_width + 2) * stride_;
  std::vector<uint8_t> codes_;
  std::vector<uint8_t> values_;
};

void grow_sea() {
  for (int column = 0; column < work_grid_width; ++column) {
    set_new_world_cell(0, column, terrain_sea_180);
    set_new_world_cell(2047, column, terrain_sea_180);
  }
  for (int row = 0; row < work_grid_height; ++row) set_new_world_cell(row, 0, terrain_sea_180);
  ColumnCopy copy;
  // Eastward, southward: the cell's own state is not looked at.
  for (int column = 1; column <= 3071; ++column)
    for (int row = 1; row <= 2046; ++row) copy.sweep(row, column, -1, -1, false);
  // The other three sweeps reach only undecided cells.
  for (int column = 1; column <= 3071; ++column)
    for (int row = 2047; row >= 1; --row) copy.sweep(row, column, 1, -1, true);
  for (int column = 3070; column >= 1; --column)
    for (int row = 1; row <= 2046; ++row) copy.sweep(row, column, -1, 1, true);
  for (int column = 3070; column >= 1; --column)
    for (int row = 2047; row >= 1; --row) copy.sweep(row, column, 1, 1, true);
  copy.write_back();
}

void mark_land() {
  for (int row = 1; row <= 2046; ++row)
    for (int column = 1; column <= 3071; ++column) {
      const int v = work_cell(row, column);
      if (v == cliff_value)
        set_new_world_cell(row, column, terrain_cliff);
      else if (v > cliff_value && v <= heath_value_limit)
        set_new_world_cell(row, column, terrain_heathland);
    }
}

}  // namespace

void make_coastline() {
  clear_work_grid();
  // The cursors travel on from one stretch of the coast to the next.
  int x = 0;
  int y = 0;
  east_coast(x, y);
  show_generation_progress("");
  north_west_diagonal(x, y);
  west_coast(x, y);
  show_generation_progress("");
  south_west_coast(x, y);
  south_coast(x, y);
  south_east(y);
  show_generation_progress("");
  grow_sea();
  mark_land();
}
