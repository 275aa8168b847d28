// Searches over the world map: the nearest cell of a terrain, the nearest
// world entry of a kind, and how far the land reaches around a cell.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/bits.h"
#include "core/crdata.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain_codes.h"

// Result of the last search: the best cell, its weighted distance and direction; the distance
// stays 1000 when nothing matched.
NearestFound nearest_found{-1, -1, 1000, 0};

namespace {

constexpr int NO_DISTANCE = 1000;

// Grid distance weighted by the compass direction from the centre.
int weighted_distance(int centre_x, int centre_y, int x, int y, int* direction) {
  *direction = angle_to_direction(std::ceil(angle_to(centre_x, centre_y, x, y)));
  int dx = std::abs(centre_x - x);
  int dy = std::abs(centre_y - y);
  // Example: dx 6 and dy 4 give 8 in directions 0 and 4, 7 in directions 2 and 6, and 5 in any
  // other.
  switch (*direction) {
    case 0:
    case 4:
      return dx + dy / 2;
    case 2:
    case 6:
      return dy + dx / 2;
    default:
      return (dx + dy) / 2;
  }
}

void consider(int centre_x, int centre_y, int x, int y, bool* better) {
  int direction = 0;
  int distance = weighted_distance(centre_x, centre_y, x, y, &direction);
  *better = distance < nearest_found.distance;
  if (*better) nearest_found = NearestFound{x, y, distance, direction};
}

bool is_lake_or_sea(int code) {
  return (code >= terrain_sea_180 && code <= terrain_water_183) || code == terrain_water_247;
}

// Counts land cells from the start cell in one direction, up to 25 cells.
int land_run(int world_x, int world_y, int step_x, int step_y) {
  int count = 0;
  int x = world_x;
  int y = world_y;
  // The start cell is counted too, so water at the start gives 0 and land gives at least 1.
  for (int n = 0; n < 25; ++n) {
    if (is_lake_or_sea(world_terrain_at(x, y))) break;
    ++count;
    x += step_x;
    y += step_y;
    // West and north stop at 1, east and south at the world's edge.
    if ((step_x < 0 && x < 1) || (step_y < 0 && y < 1)) break;
    if ((step_x > 0 && x >= WORLD_WIDTH) || (step_y > 0 && y >= WORLD_HEIGHT)) break;
  }
  return count;
}

}  // namespace

int find_nearest_world_terrain(int code, int world_x, int world_y, int square_size, int inner_radius) {
  nearest_found = NearestFound{-1, -1, NO_DISTANCE, 0};
  // Example: square_size 10, inner_radius 2 and world_y 50 scan rows 45..54 but skip 49..51, the
  // rows strictly within 2 of the centre; columns work the same way.
  int d = square_size / 2;
  int e = inner_radius;
  int count = 0;
  int row_end = std::min(world_y + d, LAYER_HEIGHT);
  int column_end = std::min(world_x + d, WORLD_WIDTH);
  for (int i = std::min(std::max(0, world_y - d), LAYER_HEIGHT - 1); i < row_end; ++i) {
    if (world_y - e < i && i < world_y + e) {
      // After continue, the loop's increment lands on world_y + e, the first outer row.
      i = world_y + e - 1;  // the inner rows are left out
      continue;
    }
    for (int j = std::max(0, world_x - d); j < column_end; ++j) {
      if (world_x - e < j && j < world_x + e) {
        j = world_x + e - 1;
        continue;
      }
      if (world_terrain_at(j, i) != code) continue;
      ++count;
      bool better = false;
      consider(world_x, world_y, j, i, &better);
    }
  }
  return count;
}

CrdataEntry* find_nearest_world_object(CrdataEntry* out, int type, int data, int world_x, int world_y,
                                       int square_size) {
  nearest_found = NearestFound{-1, -1, NO_DISTANCE, 0};
  std::memset(out, 0, sizeof *out);
  const CrdataEntry* entries = crdata;
  if (!is_world_map()) {
    // Static, so the rows read from DATA.DAT are not held on the stack; each call off the world
    // map reads the file again.
    static CrdataEntry stored[WORLD_CRDATA_ROWS];
    // When the file cannot be read whole, the zeroed entry is returned and nearest_found stays
    // empty.
    if (!read_world_crdata_file(stored)) return out;
    entries = stored;
  }
  int b = square_size / 2;
  int low_x = std::max(0, world_x - b);
  int high_x = std::min(world_x + b, WORLD_WIDTH);
  int low_y = std::min(std::max(0, world_y - b), WORLD_HEIGHT);
  int high_y = world_y + b;
  for (int row = 0; row < WORLD_CRDATA_ROWS; ++row) {
    const CrdataEntry& e = entries[row];
    if (e.TYPE != type || e.DATA != data) continue;
    // Bounds are exclusive: with b 5 around x 20, only x 16..24 qualifies.
    if (!(low_x < e.x && e.x < high_x && low_y < e.y && e.y < high_y)) continue;
    bool better = false;
    consider(world_x, world_y, e.x, e.y, &better);
    if (better) *out = e;
  }
  return out;
}

// A lone land cell in water scores 4: each run counts the start cell and stops at the next one.
int land_extent(int world_x, int world_y) {
  return land_run(world_x, world_y, -1, 0) + land_run(world_x, world_y, 0, -1) + land_run(world_x, world_y, 1, 0) +
         land_run(world_x, world_y, 0, 1);
}
