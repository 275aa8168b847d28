// What the store knows beyond the map on screen: which stored maps are worth
// keeping, and the animals of stored maps near the player on the world map.
#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/zoom_store.h"

int zoom_worth_keeping(int age_in_days) {
  const ZoomMapRecord& b = local_map_buffer;
  int explored = 0;
  for (const auto& row : b.memory_plane) {
    for (uint8_t code : row) explored += code != terrain_unexplored ? 1 : 0;
  }
  int creatures = 0;
  int uniques = 0;
  for (const CrdataEntry& e : b.entries) {
    if (e.TYPE == entry_empty) continue;
    creatures += e.TYPE == entry_creature ? 1 : 0;
    uniques += e.DATA >= kUniqueIdBase ? 1 : 0;
  }
  bool has_anything = explored > 0 || creatures > 0;
  bool half_year = age_in_days < 180 || explored >= 20 || uniques > 0 || creatures > 0;
  bool whole_year = age_in_days < 365 || explored >= 40 || creatures > 0 || uniques > 0;
  return has_anything && half_year && whole_year ? 1 : 0;
}

namespace {

bool stands_for_its_animals(int x, int y) {
  if (x == player_x && y == player_y) return false;
  if (find_crdata_entry(entry_group, x, y) >= 0) return false;
  if (is_settlement_cell(x, y, 1)) return false;
  return zoom_index_find(x, y) > 0;
}

void stage_animals_of_buffer(int x, int y) {
  for (const CrdataEntry& e : local_map_buffer.entries) {
    if (e.TYPE != entry_creature) continue;
    read_creature(e.DATA);
    clear_crdata_staging();
    crdata_staging.TYPE = entry_group;
    crdata_staging.x = static_cast<uint16_t>(x);
    crdata_staging.y = static_cast<uint16_t>(y);
    crdata_staging.DATA = current_creature.kind_code;
    crdata_staging.Extra = extra_group_staged;
    crdata_staging.Activity_Tick = player_record.total_minutes;
    insert_crdata_staging(-1);
  }
}

}  // namespace

// Eight columns, not nine: the world events this leaves are what the zoom-in
// takes away again, so the window is part of the game's behaviour.
void mark_nearby_zoom_creatures() {
  if (!is_world_map()) return;
  for (int y = player_y - 4; y <= player_y + 4; ++y) {
    for (int x = player_x - 4; x <= player_x + 3; ++x) {
      if (layer_index(x, y) < 0 || !stands_for_its_animals(x, y)) continue;
      if (load_zoommap(x, y) == zoom_loaded) stage_animals_of_buffer(x, y);
    }
  }
}
