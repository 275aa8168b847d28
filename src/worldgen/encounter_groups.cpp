// Encounter groups and the world events of a cell, placed on the map being built.
#include <cstring>

#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain.h"
#include "world/zoom_store.h"
#include "worldgen/local_map_builder.h"

namespace {

// Random cells tried for each group member. If all of them miss, Encounter returns and the members
// already placed stay.
constexpr int place_draws = 250;
constexpr int solitary_habit = 1;

// The central 32 x 32 block, 16..47.
int central_coordinate() { return random_below(64) / 2 + 16; }

// A water cell takes a creature only when frozen or when the current creature lives in water. Any
// other cell needs the open flag. The plane is indexed [y][x].
bool creature_may_stand(int x, int y) {
  int code = local_map_buffer.terrain_plane[y][x];
  if (terrain_has_flag(code, T_WATER)) return ice_state(-1, code) > 0 || is_water_creature(-1) != 0;
  return terrain_has_flag(code, T_OPEN) != 0;
}

}  // namespace

// Kind 0 asks for a kind by the player's culture region and position, and a returned 0 means no
// encounter. A solitary creature comes alone, others in groups of 3 + random_below(7).
void Encounter(int kind) {
  if (kind == 0) {
    kind = choose_encounter_kind(culture_region(culture_at(player_x, player_y)), player_world_x(), player_world_y(),
                                 encounter_any);
    if (kind == 0) return;
  }
  copy_creature_template(kind, 0);
  int group = current_creature.group_habit == solitary_habit ? 1 : 3 + random_below(7);
  for (int i = 0; i < group; ++i) {
    int draw = 0;
    int x = 0, y = 0;
    for (; draw < place_draws; ++draw) {
      x = central_coordinate();
      y = central_coordinate();
      if (creature_may_stand(x, y)) break;
    }
    if (draw == place_draws) return;
    add_zoom_entry_of_kind(entry_creature, x, y, kind, 1);
    copy_creature_template(kind, 0);
  }
}

// Each group entry at the cell being built is cleared before its encounter, so it fires once.
// Staged groups are removed without one.
void Siirra_Maailma_Tapahtumat() {
  for (CrdataEntry& e : world_crdata) {
    if (e.TYPE != entry_group || e.x != local_map_build.world_x || e.y != local_map_build.world_y) continue;
    int extra = e.Extra;
    int kind = e.DATA;
    e.TYPE = entry_deleted;
    e.DATA = 0;
    e.x = 0;
    e.y = 0;
    if (is_world_map()) {
      std::memcpy(crdata, world_crdata, sizeof world_crdata);
      note_crdata_rows_replaced();
    }
    if (extra != extra_group_staged) Encounter(kind);
  }
}
