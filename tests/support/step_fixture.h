// A plain map to step on: the world map or a local block of one terrain, level,
// the player on it facing a way.
#pragma once

namespace harness {

// The local block 72..391 of the code, height 0 everywhere; the player at (x, y).
void flat_local_map(int code, int x = 230, int y = 230, int facing_to = 0);
// The world map of the code around (x, y); the player there.
void flat_world_map(int code, int x = 1000, int y = 700, int facing_to = 0);
// A cell of the current map.
void put_terrain(int x, int y, int code);

}  // namespace harness
