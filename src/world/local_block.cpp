// Where a position lies in the world: the blocks of the local block, the
// world cell under a map position, the eight directions.
#include "core/player_record.h"
#include "world/layers.h"

int world_x_of(int map_x) {
  if (is_world_map()) return map_x;
  return player_record.block_world_x + zoom_block_of_x(map_x);
}

int world_y_of(int map_y) {
  if (is_world_map()) return map_y;
  return player_record.block_world_y + zoom_block_of_y(map_y);
}

int player_world_x() { return world_x_of(player_x); }
int player_world_y() { return world_y_of(player_y); }

namespace {
constexpr int DIR_DX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int DIR_DY[8] = {0, -1, -1, -1, 0, 1, 1, 1};
}  // namespace

int dir_dx(int direction) { return direction >= 0 && direction < 8 ? DIR_DX[direction] : 0; }
int dir_dy(int direction) { return direction >= 0 && direction < 8 ? DIR_DY[direction] : 0; }
