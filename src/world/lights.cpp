// Lights of the local block: a carried light, fireplaces and hearth-lit
// ground, people, fires and burning lights on the ground light the cells
// around them, so rays see lit cells beyond their normal length.
#include <cstdio>

#include "core/crdata.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "world/vision.h"

namespace {

constexpr int BURNING = 1;
constexpr int CARRIED_SLOTS_SEARCHED = 50;
constexpr int FADING_AT = 20;

ObjectRecord* unique_record(int id) { return is_unique_id(id) ? &unique_object_table[id - kUniqueIdBase] : nullptr; }

bool is_burning_light(const ObjectRecord* r) {
  return r != nullptr && r->SPECIAL == sub_light && r->use_state == BURNING;
}

// A burning light loses burn time now and then; true when it has gone out.
bool burn_light(ObjectRecord* light) {
  if (random_below(2) == 0 && light->octype > 0) light->octype--;
  char text[160];
  if (light->octype == 0) {
    std::snprintf(text, sizeof text, "Light of the %.40s fades and goes out.", light->ocdescr);
    show_message(text);
    std::snprintf(text, sizeof text, "%.40s has burnt out.", light->ocdescr);
    show_message(text);
    return true;
  }
  if (light->octype == FADING_AT) {
    std::snprintf(text, sizeof text, "Light of the %.40s is fading.", light->ocdescr);
    show_message(text);
  }
  return false;
}

void light_carried() {
  for (int slot = 0; slot < CARRIED_SLOTS_SEARCHED; ++slot) {
    ObjectRecord* light = unique_record(player_record.inventory_ids[slot]);
    if (!is_burning_light(light)) continue;
    mark_light(player_x, player_y, light->light_radius);
    if (burn_light(light)) {
      player_record.inventory_ids[slot] = 0;
      if (player_record.inventory_counts[slot] > 0) player_record.inventory_counts[slot]--;
      compact_inventory();
    }
    return;  // only the first burning light counts
  }
}

void light_terrain() {
  for (int y = BLOCK_LOW_EDGE; y <= BLOCK_HIGH_EDGE; ++y)
    for (int x = BLOCK_LOW_EDGE; x <= BLOCK_HIGH_EDGE; ++x) {
      const int code = world_layers.terrain_layer[layer_index(x, y)];
      if (code == terrain_fireplace) mark_light(x, y, 1);
      if (code == terrain_surface_of_the_earth) mark_light(x, y, 4);
    }
}

bool is_person_entry(const CrdataEntry& e) {
  const int row = e.DATA - kCreatureReferenceBase;
  return row >= 0 && row < kLiveCreatureRows && creature_table[row].body_class == body_person;
}

void light_things() {
  for (int row = 0; row < kCrdataRows && crdata[row].TYPE != entry_empty; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE == entry_creature && is_person_entry(e) && !is_lit_cell(e.x, e.y)) mark_light(e.x, e.y, 1);
    if (e.TYPE == entry_fire) mark_light(e.x, e.y, 3);
    if (e.TYPE != entry_item) continue;
    ObjectRecord* light = unique_record(e.DATA);
    if (!is_burning_light(light)) continue;
    mark_light(e.x, e.y, light->light_radius);
    if (burn_light(light)) {
      delete_crdata_entry(row);
      --row;  // the same row is examined again
    }
  }
}

}  // namespace

void update_lights() {
  if (is_world_map()) return;
  light_carried();
  light_terrain();
  light_things();
}
