/*
 * Builds level test maps by writing one terrain code straight into the world layers and then
 * placing the player, whose month selects the terrain table that is rebuilt. The local variant
 * fills the whole block between its edges and fixes the block's world position at 1000, 700. The
 * world variant fills a square reaching 40 cells on each side of the player and makes the player's
 * cell the block position.
 */
#include "support/step_fixture.h"

#include <cstdio>
#include <cstring>

#include "core/player_record.h"
#include "world/layers.h"
#include "world/terrain.h"

namespace harness {

namespace {

constexpr int world_patch = 40;

// Cells for which layer_index gives a negative index are skipped, so a world patch near the map's
// edge is clipped. Every filled cell also gets height 0.
void fill(int x1, int y1, int x2, int y2, int code) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      int i = layer_index(x, y);
      if (i < 0) continue;
      world_layers.terrain_layer[i] = static_cast<uint8_t>(code);
      world_layers.height_layer[i] = 0;
    }
}

void place_player(int x, int y, int facing_to) {
  player_x = x;
  player_y = y;
  facing = facing_to;
  // Month 0 becomes 6 before the terrain table is built from it; a month that a test set
  // beforehand is kept.
  if (player_record.month == 0) player_record.month = 6;
  build_terrain_table(player_record.month);
}

}  // namespace

void flat_local_map(int code, int x, int y, int facing_to) {
  std::snprintf(player_record.map_name, sizeof player_record.map_name, "ZOOMMAP");
  map_mode = MAP_MODE_LOCAL;
  player_record.block_world_x = 1000;
  player_record.block_world_y = 700;
  fill(BLOCK_LOW_EDGE, BLOCK_LOW_EDGE, BLOCK_HIGH_EDGE, BLOCK_HIGH_EDGE, code);
  place_player(x, y, facing_to);
}

void flat_world_map(int code, int x, int y, int facing_to) {
  std::snprintf(player_record.map_name, sizeof player_record.map_name, "BIGMAP");
  map_mode = MAP_MODE_WORLD;
  fill(x - world_patch, y - world_patch, x + world_patch, y + world_patch, code);
  player_record.block_world_x = x;
  player_record.block_world_y = y;
  place_player(x, y, facing_to);
}

// Only the terrain byte changes; the cell's height stays as it was.
void put_terrain(int x, int y, int code) { world_layers.terrain_layer[layer_index(x, y)] = static_cast<uint8_t>(code); }

}  // namespace harness
