// Storing the local map in the buffer: the cell's marker is worked out again
// from the map (traps, shelters, frameworks, the player's settlement, a
// settlement left empty), then the record is written.
#include <cstdio>

#include "core/entry_kinds.h"
#include "core/save_batch.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"

namespace {

constexpr int building_limit = 3;  // more building cells than this make a settlement

bool is_settlement_code(int code) {
  return code == terrain_camp || code == terrain_fortified_village || code == terrain_settlement_211 ||
         code == terrain_village;
}

// Inside of a building, and the wall and corner pieces.
bool is_building_code(int code) {
  constexpr int codes[] = {terrain_inside_of_a_building, terrain_eastern_wall,      terrain_north_east_corner,
                           terrain_south_west_corner,    terrain_northern_wall,     terrain_western_wall,
                           terrain_southern_wall,        terrain_south_east_corner, terrain_north_west_corner};
  for (int c : codes) {
    if (c == code) return true;
  }
  return false;
}

void mark_traps(MarkerRecord& m) {
  for (const CrdataEntry& e : local_map_buffer.entries) {
    if (e.TYPE == entry_trap) m.trap_flags |= marker_trap;
    if (e.TYPE == entry_net) m.trap_flags |= marker_net;
  }
}

// The last shelter or framework found gives the marker its local position.
void mark_sites(MarkerRecord& m) {
  for (int y = 0; y < zoom_plane_size; ++y) {
    for (int x = 0; x < zoom_plane_size; ++x) {
      int code = local_map_buffer.terrain_plane[y][x];
      if (code != terrain_shelter && code != terrain_framework) continue;
      m.site_flags |= code == terrain_shelter ? site_shelter : site_framework;
      m.site_local_x = static_cast<uint16_t>(x);
      m.site_local_y = static_cast<uint16_t>(y);
    }
  }
}

int count_building_cells() {
  int count = 0;
  for (const auto& row : local_map_buffer.terrain_plane) {
    for (uint8_t code : row) count += is_building_code(code) ? 1 : 0;
  }
  return count;
}

// A settlement lives while one of its people lives: a human at home in this
// cell, of the cell's culture, not dead.
bool has_living_inhabitant(int world_x, int world_y, int culture) {
  for (const CreatureRecord& c : creature_table) {
    if (c.body_class == body_person && c.home_world_x == world_x && c.home_world_y == world_y && c.culture == culture &&
        c.state != state_dead) {
      return true;
    }
  }
  return false;
}

// When every settlement of the 32 x 32 block is abandoned, its culture is gone
// from the region.
void drop_culture_when_all_abandoned(int world_x, int world_y) {
  int x0 = world_x / 32 * 32;
  int y0 = world_y / 32 * 32;
  for (int y = y0; y < y0 + 32; ++y) {
    for (int x = x0; x < x0 + 32; ++x) {
      if ((x == world_x && y == world_y) || !is_settlement_cell(x, y, 1)) continue;
      int row = find_marker(x, y);
      if (row < 0 || marker_table[row].state == 0) return;
    }
  }
  culture_map[world_y >> 5][world_x >> 5] = CULTURE_NONE;
}

// Buildings tell what a place has become. On open land, more than a few
// building cells are the player's own settlement, shown on his maps. A camp or
// village with hardly a building left is ground again on the world map, and
// one whose people are all gone counts as abandoned, so that the world's
// cultures shrink where their settlements die.
void mark_settlement(MarkerRecord& m, int world_x, int world_y) {
  int buildings = count_building_cells();
  if (!is_settlement_code(world_terrain_at(world_x, world_y))) {
    if (buildings > building_limit) {
      m.site_flags |= site_player_settlement;
      m.site_local_x = m.site_local_y = settlement_site_position;
    }
    return;
  }
  int culture = culture_of_world_cell(world_x, world_y);
  bool abandoned = false;
  if (buildings <= building_limit) {
    set_world_cell(world_x, world_y, terrain_ground);
    abandoned = culture != CULTURE_NONE;
  }
  if (!is_world_map() && !has_living_inhabitant(world_x, world_y, culture)) abandoned = true;
  if (!abandoned) return;
  m.state = settlement_abandoned;
  drop_culture_when_all_abandoned(world_x, world_y);
}

}  // namespace

bool save_zoommap(int world_x, int world_y, int overwrite) {
  if (layer_index(world_x, world_y) < 0 || world_x >= WORLD_WIDTH || world_y >= WORLD_HEIGHT) return false;
  local_map_buffer.world_x = world_x;
  local_map_buffer.world_y = world_y;
  int n = zoom_index_find(world_x, world_y);
  MarkerRecord& m = marker_table[marker_index(world_x, world_y)];
  m.world_x = static_cast<uint16_t>(world_x);
  m.world_y = static_cast<uint16_t>(world_y);
  m.trap_flags = 0;
  m.site_flags = 0;
  mark_traps(m);
  if (!is_settlement_cell(world_x, world_y, 1)) mark_sites(m);
  mark_settlement(m, world_x, world_y);
  if (n > 0 && overwrite == 0) return true;
  if (write_zoom_record(n)) return true;
  // A save that cannot store a map fails whole and tells so itself, once.
  if (save_batch_open()) return false;
  char text[120];
  std::snprintf(text, sizeof text, "!The local map at %d,%d could not be stored.", world_x, world_y);
  show_message(text);
  return false;
}
