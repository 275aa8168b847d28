// Terrain questions about cells of the map and of the world.
#include "creatures/creatures.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain.h"

int is_built_cell(int x, int y) { return terrain_has_flag(terrain_at(x, y), T_BUILT); }
int is_wet_cell(int x, int y) { return terrain_has_flag(terrain_at(x, y), T_WET); }

// The player's own settlement takes precedence over whatever terrain lies under it. Any other cell
// gets its table name, or an empty string when the world code falls outside 0..255.
const char* place_name(int world_x, int world_y) {
  if (is_player_settlement_cell(world_x, world_y)) return "Your settlement";
  int code = world_terrain_at(world_x, world_y);
  return code >= 0 && code <= 255 ? terrain_table[code].name : "";
}

// The habitat is the terrain's own bits. H_WETLAND is added when any of the four orthogonal
// neighbours carries T_WATER; the cell's own code is not part of that test. For example, a Hill
// (H_DRYISH | H_CLEARING) directly south of a Sea cell returns H_DRYISH | H_CLEARING | H_WETLAND.
uint32_t world_cell_habitat(int world_x, int world_y) {
  int code = world_terrain_at(world_x, world_y);
  uint32_t habitat = terrain_table[code].habitat;
  bool water_near = terrain_has_flag(world_terrain_at(world_x, world_y - 1), T_WATER) ||
                    terrain_has_flag(world_terrain_at(world_x, world_y + 1), T_WATER) ||
                    terrain_has_flag(world_terrain_at(world_x - 1, world_y), T_WATER) ||
                    terrain_has_flag(world_terrain_at(world_x + 1, world_y), T_WATER);
  return water_near ? habitat | H_WETLAND : habitat;
}

// Counts the two lake codes over the 5 x 5 square, and that square includes the centre. A centre
// with two lake neighbours gives 3 and counts as lone; three neighbours give 4 and do not.
int is_lone_lake(int world_x, int world_y) {
  auto lake = [](int code) { return code == terrain_water_183 || code == terrain_water_247; };
  if (!lake(world_terrain_at(world_x, world_y))) return 0;
  int lake_cells = 0;
  for (int y = world_y - 2; y <= world_y + 2; ++y) {
    for (int x = world_x - 2; x <= world_x + 2; ++x) lake_cells += lake(world_terrain_at(x, y));
  }
  return lake_cells < 4 ? 1 : 0;
}

// Habit 0 suits every cell, even off the world map. Habits 1 to 3 need the world map and water
// beside the cell. Habit 2 also refuses cells with water 5 cells away on all four sides. Habit 3
// also needs a wet cell exactly 3 cells away on some side. Any other habit value gives 0.
int world_cell_suits_habitat(int world_x, int world_y, int habit) {
  if (habit == 0) return 1;
  if (!is_world_map()) return 0;
  if (!water_beside(world_x, world_y)) return 0;
  if (habit == 1) return 1;
  if (habit == 2) {
    // Open shore, not a cell in the middle of a lake.
    bool surrounded = water_at(world_x, world_y - 5) && water_at(world_x, world_y + 5) &&
                      water_at(world_x - 5, world_y) && water_at(world_x + 5, world_y);
    return surrounded ? 0 : 1;
  }
  if (habit == 3) {
    return is_wet_cell(world_x, world_y - 3) || is_wet_cell(world_x, world_y + 3) ||
                   is_wet_cell(world_x - 3, world_y) || is_wet_cell(world_x + 3, world_y)
               ? 1
               : 0;
  }
  return 0;
}
