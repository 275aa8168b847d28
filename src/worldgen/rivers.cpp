// Ten rivers, each starting from a fixed point at the sea and wandering inland
// with branches, ending in a lake.
#include <cmath>

#include "world/terrain_codes.h"
#include "worldgen/random_world.h"

namespace {

// river is only a label. The other fields go to start_river_at_sea in the same order.
struct RiverRow {
  int river;
  int row, column, search_rows, search_columns, length, angle, spread, branch_depth, kind, lake_radius, segments;
};

// clang-format off
constexpr RiverRow river_rows[] = {
  // river  row  column  search rows  search columns  length  angle  spread  branch depth  kind  lake radius  segments
  {1,  1792, 2048, 196,  64, 320, 225, 45, 2, 60,  32, 0},
  {2,  1320, 2176, 256,  64, 640, 200, 45, 2,  5,  32, 0},
  {3,  1500, 2000,  96, 256, 320, 225, 45, 3,  4, 128, 2},
  {4,   768,  256,  64, 256, 256, 100, 45, 1,  2,  64, 1},
  {5,   960,  256,  64, 256, 312, 105, 35, 2,  2,  32, 0},
  {6,  1224,  512,  64, 320, 256, 125, 45, 1,  2,  64, 2},
  {7,  1344,  640,  64, 320, 320, 125, 45, 2,  2,  64, 0},
  {8,  1536,  800,  64, 320, 320, 125, 33, 1,  2,  64, 1},
  {9,   256, 1402, 256,  64, 320, 315, 16, 1, 10, 128, 0},
  {10, 1792, 1280, 128,  32, 320, 180, 45, 2, 50,  64, 0},
};
// clang-format on

// The river whose end the northern people follow.
constexpr int marked_river_kind = 10;
// trace_river lowers any larger branch_depth to this limit.
constexpr int max_branch_depth = 4;
constexpr double river_pi = 3.1415;  // the walk's own pi, not the full value

// River cells are not in this list, so a later river may pass over an earlier one. Rapids, sea and
// the listed water codes are left as they are.
bool is_land_cell(int code) {
  return code != terrain_rapids && code != terrain_sea_180 && code != terrain_sea_181 && code != terrain_water_182 &&
         code != terrain_water_183 && code != terrain_water_247;
}

// Rivers are drawn only over land, so they never replace sea or lake water.
void mark_river(int row, int column, int code) {
  if (is_land_cell(new_world_cell(row, column))) set_new_world_cell(row, column, code);
}

}  // namespace

// The mark is cleared first, so when river 10 finds no sea it stays 0, 0. Each river adds one bar
// step.
void make_rivers() {
  generation_state.river_mark_row = 0;
  generation_state.river_mark_column = 0;
  for (const RiverRow& r : river_rows) {
    start_river_at_sea(r.row, r.column, r.search_rows, r.search_columns, r.length, r.angle, r.spread, r.branch_depth,
                       r.kind, r.lake_radius, r.segments);
    show_generation_progress("");
  }
}

// Columns are the outer loop, so the sea cell with the smallest column offset wins. Each offset is
// tried in four mirrored directions. i starts at 1, so the start row itself is never checked. When
// no sea cell is found, no river is drawn. The river starts on the sea cell itself, with the given
// angle used as its base angle too.
void start_river_at_sea(int row, int column, int search_rows, int search_columns, int length, int angle, int spread,
                        int branch_depth, int kind, int lake_radius, int segments) {
  for (int j = 0; j < search_columns; ++j)
    for (int i = 1; i < search_rows; ++i) {
      const int rows[] = {row + i, row - i, row + i, row - i};
      const int columns[] = {column + j, column + j, column - j, column - j};
      for (int k = 0; k < 4; ++k)
        if (is_sea_cell(rows[k], columns[k])) {
          trace_river(columns[k], rows[k], length, angle, angle, spread, branch_depth, kind, 0, lake_radius, 0,
                      segments);
          return;
        }
    }
}

void trace_river(int x, int y, int length, int angle, int base_angle, int spread, int branch_depth, int kind, int depth,
                 int lake_radius, int segment, int segments) {
  if (branch_depth > max_branch_depth) branch_depth = max_branch_depth;
  // Branches are given 21 + roll(...) steps, so a branch of 30 steps or fewer draws nothing.
  if (x <= 0 || y <= 0 || length <= 30) return;
  double fx = x;
  double fy = y;
  int previous_x = x;
  int previous_y = y;
  int a = angle;
  int branching_angle = angle;
  int since_branch = 0;
  for (int i = 0; i <= length; ++i) {
    if (a < 0) a += 360;
    if (a > 360) a -= 360;
    // The code is drawn again for each cell. With kind 2 a cell is river when roll(1000) is 922 or
    // below, which is 92.2 percent; with kind 60 it is 98 percent, and the rest are rapids.
    const int code = roll(1000) <= kind + 920 ? terrain_river : terrain_rapids;
    const int whole_x = static_cast<int>(fx);
    const int whole_y = static_cast<int>(fy);
    // A diagonal step fills the corner too, so the river stays one stream.
    if (whole_x != previous_x && whole_y != previous_y) mark_river(previous_y, whole_x, code);
    mark_river(whole_y, whole_x, code);
    previous_x = whole_x;
    previous_y = whole_y;
    // Angle 0 moves toward larger rows and 90 toward larger columns; 180 heads toward row 0.
    fx += std::sin(a * river_pi / 180);
    fy += std::cos(a * river_pi / 180);
    // The turn range is half the spread for the first 15 steps and spread + 5 past half the
    // length. roll(2b) - b gives -b+1..b; with spread 45, early turns span -21..22.
    int b = i < 15 ? spread / 2 : spread;
    if (i > length / 2) b = spread + 5;
    a += roll(2 * b) - b;
    // From step 6 the heading stays within base ± spread; for base 225 and spread 45 that is
    // 180..270. Branches carry the parent's base angle, so they are held to the same cone.
    if (i >= 6) {
      if (a < base_angle - spread) a = base_angle - spread;
      if (a > base_angle + spread) a = base_angle + spread;
    }
    ++since_branch;
    // A branch is started every length / 4 steps, for example every 80 steps when length is 320.
    // It bends 15..30 degrees to one side while branching_angle moves to the other, so later
    // branches fan out. branching_angle never changes a, so the main course is not turned by
    // branching.
    if (depth < branch_depth && length - (i + 1) > 15 && since_branch == length / 4) {
      const int bend = (roll(30) + 30) / 2;
      const int d = roll(100);
      int branch_angle;
      if (d >= 50) {
        branch_angle = branching_angle - bend;
        branching_angle += bend;
      } else {
        branch_angle = branching_angle + bend;
        branching_angle -= bend;
      }
      trace_river(static_cast<int>(fx), static_cast<int>(fy), 21 + roll(length - i + 63), branch_angle, base_angle,
                  spread, branch_depth, kind, depth + 1, lake_radius, segment, segments);
      since_branch = 0;
    }
    // Stops at the bounds 3072 by 2048, checked after each move.
    if (fy >= 2048 || fy <= 0 || fx >= 3072 || fx <= 0) break;
  }
  const int end_x = static_cast<int>(fx);
  const int end_y = static_cast<int>(fy);
  // Depth 0 and depth 1 get the full lake radius; deeper branches get half. Branches end inside
  // the loop, before the main river does, so for a kind-10 river without segments the main river's
  // end sets the mark last.
  if (lake_radius > 7) {
    int radius = lake_radius / 2;
    if (depth <= 1) {
      radius = lake_radius;
      if (kind == marked_river_kind) {
        generation_state.river_mark_row = end_y;
        generation_state.river_mark_column = end_x;
      }
    }
    make_lake(end_y, end_x, radius);
  }
  // A river with segments continues from its end at its base angle until segment reaches segments;
  // 2 gives three runs in all.
  if (segments != 0 && depth == 0 && segment < segments)
    trace_river(end_x, end_y, length, base_angle, base_angle, spread, branch_depth, kind, 0, lake_radius, segment + 1,
                segments);
}

// Uses the top-left (2*radius+1)-square of the work grid as scratch space. Edge and corner seeds
// of 64 with a centre of 1 are refined there. Cells with a nonzero water code are then copied to a
// square centred on (row, column). Lakes are written without the land test that rivers use.
void make_lake(int row, int column, int radius) {
  if (radius < 4) return;
  const int side = 2 * radius;
  for (int y = 0; y <= side; ++y)
    for (int x = 0; x <= side; ++x) set_work_cell(y, x, 0);
  const int seeds[][2] = {{0, 0},      {side, 0},   {0, side},      {side, side},
                          {radius, 0}, {0, radius}, {side, radius}, {radius, side}};
  for (const auto& s : seeds) set_work_cell(s[1], s[0], 64);
  set_work_cell(radius, radius, 1);
  subdivide_world_square(0, 0, radius, 8, 8);
  for (int y = 0; y <= side; ++y)
    for (int x = 0; x <= side; ++x) {
      const int code = lake_water_code(work_cell(y, x), 3);
      if (code != 0) set_new_world_cell(row + y - radius, column + x - radius, code);
    }
}
