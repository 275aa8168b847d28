// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

// --- creature services used by the map loader and the terrain queries ---
#include "creatures/creatures.h"
#include "world/layers.h"
#include "world/terrain.h"

int32_t creature_source_ids[live_creature_rows] = {};
unsigned char vessel_mode = 0;

// The entry cells of the middle local map are needed to place the player.
int entry_offset_x(int direction) {
  constexpr int X[8] = {2, 2, 31, 62, 62, 62, 31, 2};
  return direction >= 0 && direction < 8 ? X[direction] : 32;
}
int entry_offset_y(int direction) {
  constexpr int Y[8] = {31, 63, 63, 63, 31, 1, 1, 1};
  return direction >= 0 && direction < 8 ? Y[direction] : 32;
}
// The player's own cell is always one he may stand on.
int player_step(int step) { return step == 0 ? 1 : 0; }
void save_map_creatures() {}
// Without ice or ice holes, water is the terrain's water flag.
int water_at(int x, int y) { return terrain_has_flag(terrain_at(x, y), T_WATER); }
