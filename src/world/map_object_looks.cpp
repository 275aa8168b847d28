// The look of each kind of map-table entry, one function per kind.
#include "world/map_object_looks.h"

#include <cstdlib>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/sprite_rows.h"
#include "screen/sprites.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_objects.h"
#include "world/terrain.h"
#include "world/vision.h"

namespace {

struct TrapPicture {
  int data, sprite;
};
constexpr TrapPicture trap_pictures[] = {
    {trap_light_lever, big_sprite_light_lever_trap},
    {trap_small_deadfall, big_sprite_small_deadfall},
    {trap_big_deadfall, big_sprite_big_deadfall},
    {trap_heavy_deadfall_bear, big_sprite_bear_trap},
    {trap_pit, big_sprite_trap_pit},
    {trap_pit_with_stakes, big_sprite_trap_pit_with_stakes},
};

struct ColumnByCode {
  int esine, column_value;
};
// Pairs an item ESINE code with a sheet column; item_look applies these after the plant rule, so a
// match replaces its column 2.
constexpr ColumnByCode item_columns[] = {{436, 4}, {437, 6}, {434, 5}};

// Linear search of trap_pictures; any data code not listed falls back to the small deadfall
// picture.
int trap_sprite(int data) {
  for (const TrapPicture& t : trap_pictures)
    if (t.data == data) return t.sprite;
  return big_sprite_small_deadfall;
}

// The record of an object; current_object is left as the caller had it, since
// drawing runs in the middle of commands that work on it.
ObjectRecord object_record_of(int object_id) {
  const ObjectRecord kept = current_object;
  load_object(object_id);
  const ObjectRecord record = current_object;
  current_object = kept;
  return record;
}

int symbol_of(int object_id) { return object_record_of(object_id).SYMBOL; }

// The live creature an entry refers to (row + 1000), or none.
const CreatureRecord* creature_of(const CrdataEntry& e) {
  // For example, DATA equal to the base plus 5 gives live row 5. A DATA below the base, or at or
  // past the base plus kLiveCreatureRows, gives no creature.
  const int row = e.DATA - kCreatureReferenceBase;
  return row >= 0 && row < kLiveCreatureRows ? &creature_table[row] : nullptr;
}

// Fills current_creature from the template of kind only to read its picture, then puts the
// caller's creature back.
int template_picture(int kind) {
  const CreatureRecord kept = current_creature;
  copy_creature_template(kind, 0);
  const int picture = current_creature.sprite_tile;
  current_creature = kept;
  return picture;
}

// Later steps win. A nonzero Sailio replaces the sprite with that object's symbol and resets the
// column to 0, overriding both the plant column and item_columns.
void item_look(const CrdataEntry& e, ThingLook& look, int& copies) {
  const ObjectRecord item = object_record_of(e.DATA);
  look.sprite = item.SYMBOL;
  if (item.un_id > 1) look.shimmer = item.un_id;
  if (item.TYPE == category_plant) {
    look.column_value = 2;
    // Plants also set the shared black overlay, which is draw state outside the returned look.
    black_overlay_alpha = 60;
    look.state = look_fleeing;
  }
  for (const ColumnByCode& c : item_columns)
    if (item.ESINE == c.esine) look.column_value = c.column_value;
  if (item.Sailio != 0) {
    look.sprite = symbol_of(item.Sailio);
    look.column_value = 0;
  }
  if (e.TYPE == entry_old_item) copies = 1;
}

void creature_look(const CrdataEntry& e, ThingLook& look) {
  const CreatureRecord* c = creature_of(e);
  if (c == nullptr) return;
  look.sprite = c->sprite_tile;
  look.visibility = '&';
  // The checks run in order, so asleep beats down, and down beats aggressive or fleeing.
  if (c->state == state_aggressive || c->state == state_fighting) look.state = look_aggressive;
  if (c->state == state_escaping) look.state = look_fleeing;
  if (c->posture == posture_lying || c->posture == posture_falling_unconscious || c->posture == posture_unconscious)
    look.state = look_down;
  if (c->state == state_asleep) look.state = look_asleep;
  look.facing_marker = c->facing >= 0 && c->facing <= 7 ? c->facing : -1;
  look.swims = c->movement_type == mover_water;
  const int code = terrain_at(e.x, e.y);
  const bool in_open_water = terrain_has_flag(code, T_WATER) && water_at(e.x, e.y);
  // Half height for a non-swimmer in open water, or for any mover with a positive movement type
  // among trees.
  if ((in_open_water && c->movement_type != mover_water) || (terrain_has_flag(code, T_TREES) && c->movement_type > 0))
    sprite_half_height = 1;
  if (look.state != look_asleep && look.state != look_down) {
    look.animated = true;
    sprite_jitter = 1;
  }
}

void fire_look(const CrdataEntry& e, ThingLook& look, int& copies) {
  look.sprite = big_sprite_fire;
  look.animated = true;
  // One copy per 100 of COUNT, so COUNT 250 draws 2 fires.
  copies = e.COUNT / 100;
  const int code = terrain_at(e.x, e.y);
  // A fire that is not on a fireplace or framework marks its view cell, but only when layer_index
  // finds the cell.
  if (code != terrain_fireplace && code != terrain_framework) {
    int i = layer_index(e.x, e.y);
    if (i >= 0) world_layers.view_scratch[i] |= view_scratch_fire_bit;
  }
}

void plant_look(const CrdataEntry& e, int row, ThingLook& look) {
  const int day = player_record.day_counter;
  // A plant with a Set_Day is not drawn before that day.
  if (e.Set_Day != 0 && day < e.Set_Day) return;
  const ObjectRecord plant = object_record_of(e.DATA);
  look.sprite = plant.SYMBOL;
  if (plant.un_id > 1) look.shimmer = plant.un_id;
  const int stage = plant_growth_stage(row);
  if (stage > 0) black_overlay_alpha = 8 * stage;
  look.column_value = e.Extra == 0 ? 1 : 2;
  // Column 3 once the day passes Ready_Day plus 7 times the low three bits of use_state. For
  // example, Ready_Day 100 and use_state 2 give column 3 from day 115.
  if (plant.use_state != 0 && day > e.Ready_Day + 7 * (plant.use_state & 7)) look.column_value = 3;
}

void track_look(const CrdataEntry& e, ThingLook& look, int& copies) {
  // Tracks show only on local maps, off marked cells, without the hidden bit, and within 5 cells.
  if (is_world_map() || mark_cell_at(e.x, e.y) != 0 || (e.Extra & extra_track_hidden_bit)) return;
  const int distance = chebyshev_distance(e.x, e.y, player_x, player_y);
  if (distance > 5) return;
  // Fades by half the minutes since the track was made, down to 64; past 3 cells it loses 10 per
  // cell, down to 32. For example, 100 minutes old at distance 4 gives 255 - 50 - 40 = 165.
  int alpha = 255 - std::abs(player_record.total_minutes - e.Activity_Tick) / 2;
  if (alpha < 64) alpha = 64;
  if (distance > 3) {
    alpha -= 10 * distance;
    if (alpha < 32) alpha = 32;
  }
  tile_alpha = alpha;
  look.sprite = template_picture(e.DATA);
  look.state = look_track;
  look.is_track = true;
  // One copy per 3 of COUNT.
  copies = e.COUNT / 3;
}

void trap_look(const CrdataEntry& e, ThingLook& look, int& copies) {
  copies = 1;
  const bool item_trap = (e.Extra & extra_item_trap_bit) != 0;
  // An item trap shows the object itself; other traps show the picture from trap_pictures.
  look.sprite = item_trap ? symbol_of(e.DATA) : trap_sprite(e.DATA);
  if (e.Activity == activity_trap_armed || item_trap) look.state = look_trap;
  if (e.Activity == activity_none) look.column_value = 1;
}

void carcass_look(const CrdataEntry& e, ThingLook& look) {
  const CreatureRecord* c = creature_of(e);
  if (c == nullptr) return;
  look.sprite = c->sprite_tile;
  look.visibility = '&';
  look.state = look_carcass;
}

void picked_plant_look(const CrdataEntry& e, ThingLook& look) {
  const ObjectRecord plant = object_record_of(e.DATA);
  look.sprite = plant.SYMBOL;
  if (plant.un_id > 1) look.shimmer = plant.un_id;
  look.column_value = 1;
  black_overlay_alpha = e.Extra == extra_patch_picked ? 160 : 120;
}

}  // namespace

// The row is taken from the entry's address, so e must be an element of crdata. A look left at
// sprite 0 draws nothing.
ThingLook look_of_entry(const CrdataEntry& e, int& copies) {
  ThingLook look;
  const int row = static_cast<int>(&e - crdata);
  switch (e.TYPE) {
    case entry_item:
    case entry_preparing:
    case entry_old_item:
      item_look(e, look, copies);
      break;
    case entry_creature:
      creature_look(e, look);
      break;
    case entry_fire:
      fire_look(e, look, copies);
      break;
    case entry_field:
      plant_look(e, row, look);
      break;
    case entry_track:
      track_look(e, look, copies);
      break;
    case entry_group:
      if (event_figure_visible(e.x, e.y, row)) look.sprite = template_picture(e.DATA);
      break;
    case entry_trap:
      trap_look(e, look, copies);
      break;
    case entry_net:
      // The comma sets both the sprite and a single copy in one statement.
      look.sprite = symbol_of(e.DATA), copies = 1;
      break;
    case entry_carcass:
      carcass_look(e, look);
      break;
    case entry_picked_patch:
      picked_plant_look(e, look);
      break;
    case entry_ice_hole:
      look.sprite = big_sprite_ice_hole;
      break;
    case entry_burnt_ground:
      look.sprite = big_sprite_burnt_ground, copies = 1;
      break;
    case entry_blood:
      look.sprite = big_sprite_blood, copies = 1;
      break;
    case entry_building_site:
      // A site names the terrain code it becomes; anything else draws nothing.
      if (e.DATA < 0 || e.DATA > 255) break;
      look.building_site = true;
      look.site_code = e.DATA;
      // A building site shows the tile of the terrain it will become.
      look.sprite = terrain_table[look.site_code].tile;
      break;
    default:
      break;
  }
  return look;
}

// Returns 0 for a row out of range, a cell that blocks sight, a staged group older than 30
// minutes, or DATA 0. Otherwise it returns 1 when the template weighs above 5 or see_through_mode
// is on.
int event_figure_visible(int x, int y, int row) {
  if (row < 0 || row >= kCrdataRows) return 0;
  const CrdataEntry& e = crdata[row];
  if (terrain_has_flag(terrain_at(x, y), T_BLOCKS_SIGHT)) return 0;
  if (e.Extra == extra_group_staged && player_record.total_minutes - e.Activity_Tick > 30) return 0;
  if (e.DATA == 0) return 0;
  // Unlike template_picture, this leaves current_creature holding the template.
  copy_creature_template(e.DATA, 0);
  return current_creature.Paino > 5.0f || see_through_mode ? 1 : 0;
}
