// Small questions about single cells of the current map and of the world.
#include <cstring>

#include "core/crdata.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain.h"

// Every code not named here, dry land and cells off the layer included, falls into class 1.
int water_depth_class(int x, int y) {
  int code = terrain_at(x, y);
  if (code == terrain_sea_180 || code == terrain_water_182) return 2;
  if (code == terrain_water_183) return 0;
  return 1;
}

// Built terrain counts as indoors, except a shelter.
int is_indoors_at(int x, int y) {
  int code = terrain_at(x, y);
  return terrain_has_flag(code, T_BUILT) && code != terrain_shelter ? 1 : 0;
}

// Only the four orthogonal neighbours count; diagonals do not.
int water_beside(int x, int y) {
  return water_at(x, y - 1) || water_at(x, y + 1) || water_at(x - 1, y) || water_at(x + 1, y) ? 1 : 0;
}

// codes is a zero-terminated list of terrain codes stored as chars. Code 0 is excluded because
// strchr also finds the terminating zero. The eight neighbours are tested before the player's own
// cell.
int near_terrain_codes(const char* codes) {
  if (codes == nullptr) return 0;
  auto listed = [codes](int code) { return code != 0 && std::strchr(codes, static_cast<char>(code)) != nullptr; };
  for (int d = 0; d < 8; ++d) {
    if (listed(terrain_at(player_x + dir_dx(d), player_y + dir_dy(d)))) return 1;
  }
  return listed(terrain_at(player_x, player_y)) ? 1 : 0;
}

// Bounds are inclusive. With x1 > x2 or y1 > y2 nothing is scanned and the answer is 0.
int rect_has_code(int x1, int y1, int x2, int y2, int code) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (terrain_at(x, y) == code) return 1;
    }
  }
  return 0;
}

// Removes every entry on the cell that is not a creature, so creatures standing there stay.
void clear_items_at(int x, int y) {
  for (int row = 0; row < WORLD_CRDATA_ROWS; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.x == x && e.y == y && e.TYPE != entry_empty && e.TYPE != entry_deleted && e.TYPE != entry_creature)
      delete_crdata_entry(row);
  }
}

namespace {

// Where a live creature stands: its creature entry in crdata; (0, 0) without one.
void creature_position(int creature, int* x, int* y) {
  *x = *y = 0;
  // A creature entry refers to its creature as creature + kCreatureReferenceBase; the first
  // matching row wins.
  for (int row = 0; row < WORLD_CRDATA_ROWS; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE == entry_creature && e.DATA == creature + kCreatureReferenceBase) {
      *x = e.x;
      *y = e.y;
      return;
    }
  }
}

}  // namespace

void cell_in_front(int creature, int* out_x, int* out_y) {
  int x = player_x;
  int y = player_y;
  int heading = facing;
  // Any number outside the live rows, negatives included, means the player. A creature without an
  // entry still uses its own heading, but from (0, 0).
  if (creature >= 0 && creature < kLiveCreatureRows) {
    creature_position(creature, &x, &y);
    heading = creature_table[creature].facing;
  }
  *out_x = x + dir_dx(heading);
  *out_y = y + dir_dy(heading);
}

// With strict 0, a field also counts as settled land.
int is_settlement_cell(int world_x, int world_y, int strict) {
  int code = world_terrain_at(world_x, world_y);
  if (code == terrain_camp || code == terrain_fortified_village || code == terrain_settlement_211 ||
      code == terrain_village)
    return 1;
  return strict == 0 && code == terrain_field ? 1 : 0;
}

// A square of side 2 * radius + 1, tested strictly, so fields never count. Radius 0 tests only the
// cell itself, and a negative radius finds nothing.
int settlement_within(int world_x, int world_y, int radius) {
  for (int y = world_y - radius; y <= world_y + radius; ++y) {
    for (int x = world_x - radius; x <= world_x + radius; ++x) {
      if (is_settlement_cell(x, y, 1)) return 1;
    }
  }
  return 0;
}

int player_in_settlement_area() { return is_settlement_cell(player_world_x(), player_world_y(), 0); }
