// The random world generator: the whole world map of a new character, its
// culture map and its start location. Built on a byte work grid refined by
// square midpoint displacement; every chance is a roll of the generator's own
// dice, so one seed of the C library's generator gives one world.
#pragma once
#include <cstdint>

#include "world/layers.h"

// The work grid covers the world's cells.
constexpr int work_grid_width = WORLD_WIDTH;
constexpr int work_grid_height = WORLD_HEIGHT;
constexpr int generation_steps_total = 50;

// What a generation leaves for the screen and for character creation.
struct GenerationState {
  int start_x = 1024;
  int start_y = 1024;
  int progress_step = 1;
  int coast_row = 0;  // the coast reference point the cultures are placed by
  int coast_column = 0;
  int river_mark_row = 0;  // where the northern river ends; 0, 0 when it does not
  int river_mark_column = 0;
  char status_text[100] = "";
};
extern GenerationState generation_state;

// Dice: roll(n) is 1..n from the C library's generator.
int roll(int n);
int roll_triangular(int a);

// The work grid (0 = unset); reads outside give 0 and writes outside are ignored.
bool init_random_world();
void free_work_grid();
void clear_work_grid();
// Read and written some hundred million times a generation, so inline.
extern uint8_t* work_grid;
inline bool inside_work_grid(int row, int column) {
  return static_cast<unsigned>(row) < static_cast<unsigned>(work_grid_height) &&
         static_cast<unsigned>(column) < static_cast<unsigned>(work_grid_width);
}
inline int work_cell(int row, int column) {
  return work_grid && inside_work_grid(row, column) ? work_grid[row * work_grid_width + column] : 0;
}
inline void set_work_cell(int row, int column, int value) {
  if (work_grid && inside_work_grid(row, column))
    work_grid[row * work_grid_width + column] = static_cast<uint8_t>(value);
}
// The world terrain being generated (0 = not decided yet), with the same rules;
// named apart from the world map's own cell writer, which also writes files.
inline int new_world_cell(int row, int column) {
  return inside_work_grid(row, column) ? world_layers.world_terrain[row * LAYER_WIDTH + column] : 0;
}
inline void set_new_world_cell(int row, int column, int code) {
  if (inside_work_grid(row, column))
    world_layers.world_terrain[row * LAYER_WIDTH + column] = static_cast<uint8_t>(code);
}
int culture_of_block(int row, int column);
// Sea, deep or shallow.
bool is_sea_code(int code);
bool is_sea_cell(int row, int column);
// How many of the eight cells around (row, column) hold a code that passes the test.
int neighbours_where(int row, int column, bool (*test)(int code));

// Midpoint primitives (x = column, y = row).
void set_world_midpoint(int x, int y, int sum, int r);
void subdivide_world_square(int x, int y, int h, int r, int t);
void fill_work_square(int x, int y, int side, int value);
void refine_work_square(int x, int y, int side);

// The phases, in the order a generation runs them.
void make_coastline();
void make_mountains();
void make_lakes();
void make_forests();
void make_rivers();
void make_cultures();
void finalise_world();

void start_river_at_sea(int row, int column, int search_rows, int search_columns, int length, int angle, int spread,
                        int branch_depth, int kind, int lake_radius, int segments);
void trace_river(int x, int y, int length, int angle, int base_angle, int spread, int branch_depth, int kind, int depth,
                 int lake_radius, int segment, int segments);
void make_lake(int row, int column, int radius);
void place_culture_settlements(int row, int column, int spread, int count, int culture);
void make_culture_roads(int row, int column, int size, int culture);
// Lake water of a work-grid value: deepest up to deep_limit, then shallower up
// to 13; 0 above that.
int lake_water_code(int value, int deep_limit);
// The forest, mire, hill or mountain of a work-grid value.
int forest_code_of(int value);
// The cell tests of settlements and roads.
bool may_settle(int code);
bool may_carry_road(int code);

// 0, or 1 when the work grid cannot be obtained.
int generate_random_world();
// A new start location on forest, grove, thicket, spruce mire or heathland.
void pick_start_location();
void show_generation_progress(const char* text);
