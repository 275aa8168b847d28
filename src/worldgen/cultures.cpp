// The peoples of the world: settlement groups of each culture around fixed
// centres, each culture with its own village pattern, and roads between the
// villages of a culture where the land allows.
#include <cstdlib>
#include <span>

#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "worldgen/random_world.h"

namespace {

// Picks which routine run_culture_row hands a row to: place_culture_settlements for settlements,
// make_culture_roads for roads.
enum CultureCall { settlements, roads };

// Where a row's centre lies: fixed, at the end of the northern river, or by
// the coast reference point.
enum CentreFrom { fixed_point, river_mark, coast_point };

// One step of the table that make_cultures runs top to bottom. For a settlements row,
// spread_or_size is the spread of the triangular draws around the centre. For a roads row, it is
// the side of the square scanned for villages, with the centre as its top-left corner, and count
// is not passed on.
struct CultureRow {
  int number;
  CultureCall call;
  CentreFrom from;
  int row, column;  // fixed, or the offset from the coast point
  int spread_or_size;
  int count;
  int culture;
};

// clang-format off
constexpr CultureRow culture_rows[] = {
  // #  call          centre       row    column spread count culture
  {1,  settlements, fixed_point,  1344,  1344,  600,  32, culture_forester},
  {2,  settlements, fixed_point,   220,   320,  256,  40, culture_seal_tribe},
  {3,  settlements, river_mark,    440,  1160,  128,  60, culture_kuikka_tribe},
  {4,  settlements, fixed_point,   512,  1600,  256,  40, culture_owl_tribe},
  {5,  settlements, fixed_point,   600,  2000,  256,  20, culture_owl_tribe},
  {6,  settlements, fixed_point,  1024,  1988,  140,  24, culture_kaumolainen},
  {7,  settlements, fixed_point,  1144,  1628,  200,  12, culture_kiesselainen},
  {8,  settlements, fixed_point,  1684,  1920,  320,  12, culture_reemilainen},
  {9,  roads,       fixed_point,  1364,  1600,  640,   0, culture_reemilainen},
  {10, settlements, fixed_point,   896,   512,  280,  14, culture_sartolainen},
  {11, roads,       fixed_point,   616,   232,  560,   0, culture_sartolainen},
  {12, settlements, coast_point,  -280,   320,  220,   8, culture_koivulainen},
  {13, roads,       coast_point,  -440,   160,  320,   0, culture_koivulainen},
  {14, settlements, coast_point,   100,  -220,  160,  40, culture_islander},
  {15, settlements, fixed_point,  1824,   560,  120,  30, culture_islander},
  {16, settlements, fixed_point,  1824,   320,  200,  30, culture_islander},
  {17, settlements, coast_point,     0,     0,   96,   8, culture_driikilainen},
  {18, roads,       coast_point,   -96,   -96,  192,   0, culture_driikilainen},
  {19, settlements, fixed_point,  1536,  2560,  256,  32, culture_rozadev},
  {20, roads,       fixed_point,  1280,  2304,  512,   0, culture_rozadev},
};
// clang-format on

// Without the northern river the Kuikka-tribe settles half as many places.
constexpr int settlements_without_mark = 30;
// The number of draws in a row that may land on refused cells before place_culture_settlements
// gives up. Each placement resets the tally, so a row may place fewer than its count.
constexpr int max_failed_draws = 257;
// road_from looks for a partner village up to 31 columns east and up to 24 rows above or below.
constexpr int partner_columns = 31;
constexpr int partner_rows = 24;
// The corner of the work grid copied back as road. A staged cell sits partner_rows lower than its
// offset, so northward offsets stay non-negative.
constexpr int road_grid_rows = 48;
constexpr int road_grid_columns = 32;

int clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

// Writes only over cells that may_settle accepts, so water, mountains, caves, open mire and plain
// villages are never replaced.
void settle_cell(int row, int column, int code) {
  if (may_settle(new_world_cell(row, column))) set_new_world_cell(row, column, code);
}

// A satellite's offset: a few cells either way.
int s(int a, int b) {
  // The size is roll(a) + b and the sign is chosen by roll(10) > 4. For s(12, 6) the offset is 6 +
  // roll(12) one way or the other.
  if (roll(10) > 4) return roll(a) + b;
  return -(roll(a) + b);
}

// What a die thrown for each cell around a settlement makes of it; a throw
// not listed leaves the cell as it is.
struct ThrowOutcome {
  int thrown;
  int code;
};
using Outcomes = std::span<const ThrowOutcome>;

constexpr ThrowOutcome surroundings_5_outcomes[] = {
    {1, terrain_field},  {6, terrain_field},   {7, terrain_field},  {2, terrain_ground},
    {8, terrain_ground}, {3, terrain_pasture}, {4, terrain_bushes},
};
constexpr ThrowOutcome cluster_7_outcomes[] = {
    {1, terrain_field},   {9, terrain_field},    {2, terrain_ground}, {10, terrain_ground},
    {3, terrain_pasture}, {13, terrain_pasture}, {4, terrain_bushes}, {6, terrain_bushes},
    {7, terrain_grove},   {8, terrain_grove},    {11, terrain_grove}, {12, terrain_grove},
};
constexpr ThrowOutcome islet_3_outcomes[] = {
    {1, terrain_field},  {9, terrain_field}, {2, terrain_ground}, {3, terrain_pasture},
    {4, terrain_bushes}, {7, terrain_cliff}, {8, terrain_grove},
};

// One throw of a `sides`-sided die for every cell within `radius` of the
// centre, row by row, the centre left out.
void settle_around(int row, int column, int radius, int sides, const Outcomes& outcomes) {
  // With radius 2 this is 24 throws, one per cell of the 5 by 5 square. The thrown values in each
  // table are distinct, so a cell gets at most one outcome.
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      // The centre is skipped so that a settlement_211 centre, which may_settle does not protect,
      // keeps its code.
      if (!dx && !dy) continue;
      const int thrown = roll(sides);
      for (const ThrowOutcome& o : outcomes)
        if (o.thrown == thrown) settle_cell(row + dy, column + dx, o.code);
    }
}

void surroundings_5(int row, int column) { settle_around(row, column, 2, 12, surroundings_5_outcomes); }

// Lays a 7 by 7 patch. The centre becomes settlement_211 when roll(100) exceeds 65, and a village
// otherwise.
void cluster_7(int row, int column) {
  settle_cell(row, column, roll(100) > 65 ? terrain_settlement_211 : terrain_village);
  settle_around(row, column, 3, 16, cluster_7_outcomes);
}

void islet_3(int row, int column) {
  settle_cell(row, column, roll(100) >= 80 ? terrain_settlement_211 : terrain_village);
  settle_around(row, column, 1, 10, islet_3_outcomes);
}

void village_with_surroundings(int row, int column, int code) {
  settle_cell(row, column, code);
  surroundings_5(row, column);
}

// Satellites are laid only on allowed places.
template <typename Lay>
void satellites(int row, int column, int n, int a, int b, Lay lay) {
  // Each try draws its own offsets. A try that lands on a refused cell is dropped, not redrawn, so
  // fewer than n satellites may appear.
  for (int k = 0; k < n; ++k) {
    const int r = row + s(a, b);
    const int c = column + s(a, b);
    if (may_settle(new_world_cell(r, c))) lay(r, c);
  }
}

// Cultures with no case, such as culture_seal_tribe, culture_kuikka_tribe and culture_owl_tribe,
// get one village cell and nothing around it.
void lay_pattern(int row, int column, int culture) {
  switch (culture) {
    case culture_kaumolainen:
    case culture_forester:
      cluster_7(row, column);
      break;
    case culture_driikilainen:
      village_with_surroundings(row, column, roll(100) >= 60 ? terrain_village : terrain_fortified_village);
      satellites(row, column, 5, 12, 6, [](int r, int c) { village_with_surroundings(r, c, terrain_village); });
      break;
    case culture_kiesselainen:
      cluster_7(row, column);
      // A cluster to the east with roll(10) > 4 and one to the west with roll(10) > 8. Each lies 4
      // + roll(5) columns away, with its row shifted by roll(9) - 4.
      if (roll(10) > 4) {
        const int r = row + roll(9) - 4;
        cluster_7(r, column + roll(5) + 4);
      }
      if (roll(10) > 8) {
        const int r = row + roll(9) - 4;
        cluster_7(r, column - roll(5) - 4);
      }
      break;
    case culture_reemilainen:
      village_with_surroundings(row, column, terrain_village);
      satellites(row, column, 3, 16, 6, [](int r, int c) {
        if (roll(12) > 3)
          cluster_7(r, c);
        else
          village_with_surroundings(r, c, roll(100) >= 80 ? terrain_settlement_211 : terrain_village);
      });
      break;
    case culture_sartolainen: {
      village_with_surroundings(row, column, terrain_village);
      const int r = row + roll(7) - 2;
      surroundings_5(r, column + roll(7) - 2);
      satellites(row, column, 2, 12, 6, [](int r2, int c) {
        village_with_surroundings(r2, c, roll(100) > 74 ? terrain_settlement_211 : terrain_village);
      });
      break;
    }
    case culture_islander:
      islet_3(row, column);
      break;
    case culture_koivulainen:
      // Either a lone village or a cluster goes at the centre, then a 5 by 5 patch over it. With
      // roll(10) > 4, the 7 by 7 square is thrown again.
      if (roll(10) < 5)
        settle_cell(row, column, terrain_village);
      else
        cluster_7(row, column);
      surroundings_5(row, column);
      if (roll(10) > 4) cluster_7(row, column);
      satellites(row, column, 3, 12, 10, [](int r, int c) {
        if (roll(10) < 5)
          settle_cell(r, c, terrain_village);
        else
          cluster_7(r, c);
        surroundings_5(r, c);
      });
      break;
    case culture_rozadev:
      village_with_surroundings(row, column, roll(100) > 9 ? terrain_village : terrain_fortified_village);
      break;
    default:
      settle_cell(row, column, terrain_village);
      break;
  }
}

// Only plain village cells count, so fortified villages and settlement_211 cells never end a road.
// The culture comes from the block map that place_culture_settlements wrote.
bool is_village_of(int row, int column, int culture) {
  return new_world_cell(row, column) == terrain_village && culture_of_block(row, column) == culture;
}

bool is_road(int code) { return code == terrain_road; }

// Scans east column by column, each column from the top, and takes the first village of the same
// culture. The road is staged in the work grid and is written only if every step may carry a road.
void road_from(int row, int column, int culture) {
  int g = 0;
  int h = 0;
  bool found = false;
  for (g = 1; g <= partner_columns && !found; ++g)
    for (h = -partner_rows; h <= partner_rows; ++h)
      if (is_village_of(row + h, column + g, culture)) {
        found = true;
        break;
      }
  if (!found) return;
  --g;  // the loop stepped past the partner's column
  if (h == 0) return;
  const int abs_h = std::abs(h);
  // The longer axis moves one cell per step and the shorter one by the ratio. For g = 8, h = -4: n
  // = 8 and row_step is -0.5. Truncation gives rows 0, -1, -1, -2, and so on, ending at row -4,
  // column 8, which is the partner.
  const int n = g > abs_h ? g : abs_h;
  const double column_step = g < abs_h ? static_cast<double>(g) / abs_h : 1.0;
  const double row_step = g >= abs_h ? static_cast<double>(h) / g : (h > 0 ? 1.0 : -1.0);
  // Clears the staging corner so that road cells from an earlier village do not carry over.
  for (int r = 0; r < 64; ++r)
    for (int c = 0; c < 64; ++c) set_work_cell(r, c, 0);
  double column_offset = 0;
  double row_offset = 0;
  bool passable = true;
  for (int k = 0; k < n; ++k) {
    column_offset += column_step;
    row_offset += row_step;
    const int dx = static_cast<int>(column_offset);
    const int dy = static_cast<int>(row_offset);
    if (neighbours_where(row + dy, column + dx, is_road) == 0) set_work_cell(dy + partner_rows, dx, terrain_road);
    // A village passes may_carry_road, so the partner at the last step does not block the road.
    // When it is copied back, settle_cell still leaves that village cell alone.
    if (!may_carry_road(new_world_cell(row + dy, column + dx))) passable = false;
  }
  if (!passable) return;
  for (int r = 0; r < road_grid_rows; ++r)
    for (int c = 0; c < road_grid_columns; ++c)
      if (work_cell(r, c) == terrain_road) settle_cell(row + r - partner_rows, column + c, terrain_road);
}

// Coast rows add their offsets to the coast point that the coastline pass stored. A river-mark row
// uses the stored mark unless it is (0, 0). In that case the table's own point is used and the
// count drops from 60 to 30.
void run_culture_row(const CultureRow& r) {
  int row = r.row;
  int column = r.column;
  int count = r.count;
  if (r.from == coast_point) {
    row += generation_state.coast_row;
    column += generation_state.coast_column;
  } else if (r.from == river_mark &&
             (generation_state.river_mark_row != 0 || generation_state.river_mark_column != 0)) {
    row = generation_state.river_mark_row;
    column = generation_state.river_mark_column;
  } else if (r.from == river_mark) {
    count = settlements_without_mark;
  }
  if (r.call == settlements)
    place_culture_settlements(row, column, r.spread_or_size, count, r.culture);
  else
    make_culture_roads(row, column, r.spread_or_size, r.culture);
}

}  // namespace

// Roads, fields, settlement_211 and fortified villages are not listed, so later patterns may
// overwrite them.
bool may_settle(int code) {
  switch (code) {
    case terrain_cave:
    case terrain_mountain:
    case terrain_rapids:
    case terrain_river:
    case terrain_sea_180:
    case terrain_sea_181:
    case terrain_water_182:
    case terrain_water_183:
    case terrain_open_mire:
    case terrain_village:
    case terrain_water_247:
      return false;
    default:
      return true;
  }
}

// The same as may_settle, except that a village may carry a road.
bool may_carry_road(int code) { return code != terrain_village ? may_settle(code) : true; }

// Rows run in table order, so each roads row finds the villages that the earlier settlements rows
// of its culture laid.
void make_cultures() {
  for (const CultureRow& r : culture_rows) {
    run_culture_row(r);
    show_generation_progress("");
  }
}

// Each accepted draw claims the 3 by 3 blocks of 32 cells around it in culture_map, then lays the
// pattern. Clamping keeps the neighbours from going below 0. For column 10, the block column 0 is
// clamped to 1, so blocks 0 to 2 are marked.
void place_culture_settlements(int row, int column, int spread, int count, int culture) {
  int placed = 0;
  for (int failed = 0; placed < count && failed < max_failed_draws;) {
    const int r = clamp(row + roll_triangular(spread), 0, WORLD_HEIGHT - 1);
    const int c = clamp(column + roll_triangular(spread), 0, WORLD_WIDTH - 1);
    if (!may_settle(new_world_cell(r, c))) {
      ++failed;
      continue;
    }
    failed = 0;
    const int block_row = clamp(r / 32, 1, 63);
    const int block_column = clamp(c / 32, 1, 95);
    for (int by = block_row - 1; by <= block_row + 1; ++by)
      for (int bx = block_column - 1; bx <= block_column + 1; ++bx)
        if (by < CULTURE_MAP_ROWS && bx < CULTURE_MAP_COLUMNS) culture_map[by][bx] = static_cast<uint8_t>(culture);
    lay_pattern(r, c, culture);
    ++placed;
  }
}

// The square runs down and east from (row, column). Because road_from looks only east, each road
// starts at its western village.
void make_culture_roads(int row, int column, int size, int culture) {
  for (int r = row; r < row + size; ++r)
    for (int c = column; c < column + size; ++c)
      if (is_village_of(r, c, culture)) road_from(r, c, culture);
}
