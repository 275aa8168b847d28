// Groups of creatures on the world map: they wander, and a band of the
// njerpez may found a camp in empty land.
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/creature_move.h"
#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creatures.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/zoom_store.h"

namespace {

constexpr int STAGED_GROUP_MINUTES = 1920;
constexpr int STEP_TRIES = 10;

void maybe_found_camp(int x, int y, int kind) {
  if (kind != creature_kind_camp_founder || !is_world_map() || random_below(50) != 0) return;
  if (x <= 1000 || y <= 850) return;
  if (find_nearest_world_terrain(terrain_camp, x, y, 500, 0) != 0) return;
  if (culture_of_world_cell(x, y) != CULTURE_NONE || zoom_index_find(x, y) != 0) return;
  set_cell_culture_and_terrain(x, y, terrain_camp, CULTURE_CAMP);
}

// Whether the group may step onto (x, y); a refusal by the edge of the world,
// its own track, another group or a fire also stops its drifting (Extra 0).
bool step_allowed(CrdataEntry& group, int x, int y) {
  if (x <= 0 || y <= 0 || x >= WORLD_WIDTH - 1 || y >= WORLD_HEIGHT - 1) {
    group.Extra = 0;
    return false;
  }
  int track = find_crdata_entry(entry_track, x, y);
  if (track >= 0) {
    if (crdata[track].DATA == group.DATA) {
      group.Extra = 0;
      return false;
    }
    delete_crdata_entry(track);
  }
  if (find_crdata_entry(entry_group, x, y) >= 0 || find_crdata_entry(entry_fire, x, y) >= 0) {
    group.Extra = 0;
    return false;
  }
  int terrain = get_terrain(x, y);
  if (terrain == terrain_open_mire) return false;
  bool swimmer = is_water_creature(-1) != 0;
  if (terrain_has_flag(terrain, T_WATER)) return swimmer;
  return !swimmer && !terrain_has_flag(terrain, T_IMPASSABLE);
}

}  // namespace

void wander_world_record(int row) {
  CrdataEntry& group = crdata[row];
  if (group.DATA <= 0) return;
  if (group.Extra == extra_group_staged) {
    if (player_record.total_minutes - group.Activity_Tick > STAGED_GROUP_MINUTES) delete_crdata_entry(row);
    return;
  }
  if (random_below(5) != 0) return;
  copy_creature_template(group.DATA, 0);
  maybe_found_camp(group.x, group.y, group.DATA);
  for (int n = 0; n < STEP_TRIES; ++n) {
    int x = group.x;
    int y = group.y;
    switch (random_below(4) + 1) {
      case 1:
        --y;
        break;
      case 2:
        ++y;
        break;
      case 3:
        ++x;
        break;
      default:
        --x;
        break;
    }
    if (step_allowed(group, x, y)) {
      group.x = static_cast<uint16_t>(x);
      group.y = static_cast<uint16_t>(y);
      note_crdata_row_changed(row);
      return;
    }
  }
}

void set_cell_culture_and_terrain(int x, int y, int terrain, int culture) {
  set_culture_at(x, y, culture);
  set_terrain(x, y, terrain);
}
