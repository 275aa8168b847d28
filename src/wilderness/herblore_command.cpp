// The HERBLORE command: examining a growing plant or a plant item, perhaps
// identifying it, and showing what the player knows of it.
#include <cstdio>
#include <cstdlib>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/timed_activity.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "items/items.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/templates.h"
#include "wilderness/herb_info.h"
#include "wilderness/plant_knowledge.h"
#include "wilderness/wilderness.h"

namespace {

// A plant's un_id or unid_index of 1 means identified; a higher value is its unidentified-name
// index.
constexpr int identified = 1;
constexpr int examining_minutes = 5;
// Only the x distance is compared; y is not checked.
constexpr int nearby_columns = 9;

// The roll's bonus: a worse roll hides what the player could otherwise tell.
int roll_bonus(int roll) {
  // Example: a roll of 1 costs 10. A value outside 0 to 3 gives no bonus.
  constexpr int by_roll[4] = {-20, -10, 0, 10};
  return roll >= 0 && roll <= 3 ? by_roll[roll] : 0;
}

// The growing plant at the chosen square: its map row, -1 when none; -2 when
// nothing was chosen.
int chosen_plant_entry() {
  // A location of 0,0 with a zero return means nothing was chosen. A chosen square is searched for
  // a field entry first, then a picked patch.
  if (choose_location("plant to examine") == 0 && target_square.x == 0 && target_square.y == 0) return -2;
  int row = find_crdata_entry(entry_field, target_square.x, target_square.y);
  if (row < 0) row = find_crdata_entry(entry_picked_patch, target_square.x, target_square.y);
  return row;
}

}  // namespace

void identify_inventory_plants(int index) {
  PlayerRecord& p = player_record;
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    const int id = p.inventory_ids[slot];
    if (id == 0) continue;
    ObjectRecord item;
    get_object_record(&item, id);
    if (!is_plant_item(&item) || item.un_id != index) continue;
    item.un_id = identified;
    // Unique items are changed in place in their table. Any other item is registered anew and its
    // slot takes the new id, keeping the old id if registration returns 0.
    if (is_unique_id(id)) {
      unique_object_table[id - kUniqueIdBase] = item;
    } else {
      const int copy = register_object(&item);
      if (copy) p.inventory_ids[slot] = copy;
    }
  }
}

void identify_nearby_plants(int kind, int index) {
  for (CrdataEntry& e : crdata) {
    // Every entry of the kind within nine columns is identified, and each changed plant is
    // registered as a new object.
    if (e.TYPE != kind || std::abs(static_cast<int>(e.x) - player_x) > nearby_columns) continue;
    ObjectRecord plant;
    get_object_record(&plant, e.DATA);
    if (plant.un_id != index) continue;
    plant.un_id = identified;
    const int copy = register_object(&plant);
    if (copy) e.DATA = copy;
  }
}

void herblore_command() {
  const int h = skill_value(-1, "HERBLORE");
  int entry = -1;
  int object_id = 0;
  int slot = -1;
  if (crdata_entry_near_visible(entry_field, player_x, player_y) ||
      crdata_entry_near_visible(entry_picked_patch, player_x, player_y)) {
    entry = chosen_plant_entry();
    if (entry == -2) {
      show_message("_To examine something in your inventory, move to a location where the are no plants.");
      return;
    }
    if (entry < 0) {
      show_message("!No plants there.");
      return;
    }
    object_id = crdata[entry].DATA;
  } else {
    show_message("_No plants around. You can examine something in your inventory.");
    slot = select_inventory_item("Select an item from vegetable kingdom?", "examine", 0, 0, 0);
    if (slot < 0 || slot >= inventory_slot_count || player_record.inventory_ids[slot] == 0) return;
    object_id = player_record.inventory_ids[slot];
  }
  ObjectRecord object;
  get_object_record(&object, object_id);
  // Map entries skip this check; only inventory picks must be plant items.
  if (entry < 0 && !is_plant_item(&object)) {
    show_message("!That is something not to be examined by herblore.");
    return;
  }
  const bool known = object.un_id == identified;
  const int r = find_herblore_row(&object);
  // An object with no knowledge row ends the command with no message.
  if (r < 0) return;
  PlantKnowledge& row = plant_knowledge[r];
  bool newly_learned = row.learned != row.examined_learned;
  bool planned_time = false;
  // The roll is kept per row. It is redone only when the hour, the skill value (stored as a byte),
  // or the learned effects change since the last look. An identical re-examination therefore
  // reuses the roll and costs no time.
  if (row.examined_hour != player_record.hour || row.examined_skill != static_cast<uint8_t>(h) || newly_learned) {
    row.examined_roll = static_cast<uint8_t>(skill_check(0, 0, "HERBLORE", 1));
    planned_time = true;
  }
  row.examined_hour = player_record.hour;
  row.examined_skill = static_cast<uint8_t>(h);
  row.examined_learned = row.learned;
  message_context.item = register_object(&object);
  // Each listed line adds 5. Example: a roll of 2 with 3 listed lines gives 0 + 15 = 15.
  int bonus = roll_bonus(row.examined_roll) + 5 * herb_information(r, &object);
  if (known) {
    show_message(msg("HERBLORE_KNOWN"));
  } else if (planned_time && !spend_time(examining_minutes, "EXAMINING THE PLANT")) {
    return;
  }
  char line[80];
  std::snprintf(line, sizeof line, "HERBML %d+%d = %d kasviML %d", h, bonus, h + bonus, row.ml);
  debug_message(line);
  // There are three outcomes for an unidentified plant. A failure happens when skill plus bonus is
  // below ml. The whole plant is identified when skill alone reaches ml. Otherwise only matching
  // items nearby are identified. Example: h 30, bonus 15, ml 40 gives 45 ≥ 40 but 40 > 30, so only
  // this item and its matches are identified.
  if (row.unid_index > identified) {
    if (h + bonus < row.ml) {
      if (!known) show_message(msg("HERBLORE_FAILURE"));
    } else if (row.ml <= h) {
      row.unid_index = identified;
      aseta_kasvitieto(r, identified);
      object.un_id = identified;
      // An already known item gains no success message, but its plant's new identification is
      // announced as learning.
      if (known)
        newly_learned = true;
      else
        show_message(msg("HERBLORE_SUCCESS"));
    } else if (object.un_id > identified) {
      // The old index is kept before un_id is overwritten, because the identify functions match
      // items on it.
      const int index = object.un_id;
      object.un_id = identified;
      if (entry < 0)
        identify_inventory_plants(index);
      else
        identify_nearby_plants(crdata[entry].TYPE, index);
      show_message(msg("HERBLORE_RECKON"));
    }
  }
  // Rebuilt because an identified object now selects full descriptions instead of felt ones.
  if (herb_information(r, &object) == 0) return;
  if (newly_learned) show_message(msg("HERBLORE_LEARN"));
  const int mode = row.unid_index == identified ? 1 : object.un_id == identified ? 2 : 0;
  // Registered again so the window's name reflects the updated un_id.
  message_context.item = register_object(&object);
  show_herblore_information(item_name(message_context.item, 1, 4), mode);
}
