// Taking a weight out of a carried item, and the empty vessel that comes back
// when nothing of its contents is left.
#include <cstdio>

#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items/selection.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"

namespace {
// Contents lighter than this count as used up.
constexpr float emptied_rest = 0.05f;
// The weight that means "all of it": the vessel is emptied out, not used up.
constexpr float pour_out_all = 1000.0f;
}  // namespace

// Turns the record into an empty vessel weighing a sixth of its full weight, so full 3.0 gives
// 0.5, clears its contents fields and returns the new weight.
float set_container_empty(ObjectRecord* record) {
  record->WT = record->full_weight / 6;
  record->TYPE = category_container;
  record->SPECIAL = 0;
  record->Sailio = 0;
  record->blunt = record->edge = record->point = 0;
  record->Yrttivaikutus = 0;
  record->reserved168 = 0;
  return record->WT;
}

// Returns the weight taken out: lbs while more than 0.05 remains, so 2.0 less 0.5 keeps 1.5;
// otherwise the whole weight, with the item replaced by its empty vessel, or just removed when it
// has none.
float reduce_container_contents(int slot, float lbs) {
  if (slot < 0 || slot >= inventory_slot_count || player_record.inventory_ids[slot] == 0) return 0;
  // Only one item of the stack is changed.
  split_one_from_stack(slot);
  load_object(player_record.inventory_ids[slot]);
  ObjectRecord item = current_object;
  const float rest = item.WT - lbs;
  if (rest > emptied_rest) {
    current_object.WT = rest;
    write_back_slot_object(slot);
    merge_equal_stacks(slot);
    return lbs;
  }
  // An already empty vessel gives 0 and stays, though it has already been split off its stack.
  if (container_class(&item) != 0 && container_is_empty(&item)) return 0;
  const int vessel = item.Sailio;
  char contents[200];
  copy_text(contents, sizeof contents, lower_copy(item_name(player_record.inventory_ids[slot], 1, 0)));
  remove_from_slot_in_place(slot, 1);
  if (vessel == 0) {
    compact_inventory();
    return item.WT;
  }
  ObjectRecord empty;
  get_object_record(&empty, vessel);
  if (debug_messages_on) {
    char line[100];
    std::snprintf(line, sizeof line, "Sailio palautuu, ESINE %d", empty.ESINE);
    debug_message(line);
  }
  // Emptying out all of it and using up the last of it show different messages.
  if (lbs == pour_out_all) {
    message_context.item = vessel;
    char line[400];
    fill_percent_s(line, sizeof line, msg("CONTAINER_EMPTIED"), contents);
    show_message(line);
  } else {
    show_message3("+The ", lower_copy(empty.ocdescr), " is empty now.");
  }
  set_container_empty(&empty);
  const int id = register_object(&empty);
  // When register_object gives 0, the vessel's own id is added instead.
  add_item_at(id != 0 ? id : vessel, 1, 0, slot);
  if (debug_messages_on) {
    char line[100];
    std::snprintf(line, sizeof line, "Sailiokohta nyt slot #%d item %d * %d", slot, player_record.inventory_ids[slot],
                  player_record.inventory_counts[slot]);
    debug_message(line);
  }
  return item.WT;
}
