// Wielding in either hand, wearing garments and taking both off again. A
// wielded or worn thing is always one object of its own, so its mark never
// spreads over a stack.
#include <cstring>

#include "core/actions.h"
#include "core/course_events.h"
#include "core/game_loop.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "gameflow/gameflow.h"
#include "items/items.h"
#include "items/selection.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "screen/words.h"

// Items are wielded, worn and taken off by flags on their objects: kMarkWielded1 or kMarkWielded2
// for a hand, and kMarkWorn for a garment. Before a mark is set, one item is split or copied out
// of its stack so the mark sits on a single object. Taking off clears the mark and merges the item
// back with merge_equal_stacks. Dressing and undressing spend time and can be interrupted. The
// multi-choice commands run wear_item or take_off_item over the chosen selection entries.
// last_wielded_hand holds the hand the latest wield used.
int last_wielded_hand = 1;

namespace {

constexpr int hand_free = 1000;
constexpr int crossbow_loading_minutes = 4;
constexpr int name_size = 100;

int32_t* ids() { return player_record.inventory_ids; }
int32_t* counts() { return player_record.inventory_counts; }

ObjectRecord record_of(int object_id) {
  ObjectRecord r;
  get_object_record(&r, object_id);
  return r;
}

// Food and timber may be held in a hand as well as weapons and tools.
bool may_be_wielded(int category) {
  return category == category_weapon || category == category_tool || category == category_food ||
         category == category_timber;
}

void name_of(char* out, int object_id) { copy_text(out, name_size, item_name(object_id, 1, 4)); }

void last_word_lower(char* out, const char* name) {
  copy_text(out, name_size, last_word(name));
  lower_in_place(out);
}

// Winding a crossbow takes a while; false when it was not done, and the
// missile is put back in the pack.
bool load_crossbow_if_needed() {
  const int pair = launcher_and_missile_wielded();
  if (pair == 0) return true;
  // A result of 2 puts the launcher in hand 1. Any other nonzero result puts it in hand 2.
  const int launcher_hand = pair == 2 ? 1 : 2;
  const int missile_hand = 3 - launcher_hand;
  if (!std::strstr(record_of(ids()[wielded_slot(launcher_hand)]).ocdescr, "rossbow")) return true;
  show_message("*eA");
  if (spend_time(crossbow_loading_minutes, "LOADING THE CROSSBOW")) return true;
  show_message("!You didn't manage to load your crossbow!");
  const int missile = wielded_slot(missile_hand);
  // When the winding is not finished, the missile loses its hand mark.
  object_clear_flag(ids()[missile] - kUniqueIdBase, missile_hand == 1 ? kMarkWielded1 : kMarkWielded2);
  return false;
}

// The slot's one item made an object of its own (the rest of a stack keeps the
// old one); its id, or 0 when the object table is full.
int own_object_for_slot(int slot) {
  const int id = ids()[slot];
  // A unique object alone in its slot is reused. Otherwise the record is copied into a new unique
  // object.
  if (is_unique_id(id) && counts()[slot] == 1) return id;
  template_object = record_of(id);
  const int single = make_unique_object(0);
  return is_unique_id(single) ? single : 0;
}

// Walks the chosen carried entries in list order with the operation; stops at
// the first interruption.
void for_each_chosen(int (*operation)(int slot)) {
  // The walk stops at the first empty entry. Entries not chosen or not carried are skipped.
  for (int i = 0; i < selection_rows && selection_list[i].object_id != 0; ++i) {
    const SelectionEntry& e = selection_list[i];
    if (e.chosen <= 0 || e.source != source_carried) continue;
    if (ids()[e.index] != e.object_id) continue;  // folded into another stack meanwhile
    // A return of -1, which comes from interrupted dressing, stops the remaining entries.
    if (operation(e.index) == -1) return;
  }
}

}  // namespace

// A worn garment conflicts when the last word of its description matches the new one's, so two
// items ending in the same word clash. An identical name gives WEAR_DOUBLE, and a different name
// gives WEAR_SIMILAR naming the worn item. The result is 1 on conflict, and 0 with empty text
// otherwise.
int wear_conflict_text(int object_id, char* text, int size) {
  if (size <= 0) return 0;
  text[0] = '\0';
  char wanted[name_size];
  last_word_lower(wanted, record_of(object_id).ocdescr);
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    if (ids()[slot] == 0) continue;
    const ObjectRecord worn = record_of(ids()[slot]);
    if (worn.TYPE != category_clothing || !(worn.state_flags & kMarkWorn)) continue;
    char word[name_size];
    last_word_lower(word, worn.ocdescr);
    if (std::strcmp(word, wanted) != 0) continue;
    char new_name[name_size], worn_name[name_size];
    name_of(new_name, object_id);
    name_of(worn_name, ids()[slot]);
    if (std::strcmp(new_name, worn_name) != 0) {
      message_context.item = object_id;
      fill_percent_s(text, static_cast<std::size_t>(size), msg("WEAR_SIMILAR"), worn_name);
    } else {
      message_context.item = ids()[slot];
      copy_text(text, static_cast<std::size_t>(size), msg("WEAR_DOUBLE"));
    }
    return 1;
  }
  return 0;
}

int wear_conflict(int object_id, int report) {
  char text[MESSAGE_BUFFER_SIZE];
  if (!wear_conflict_text(object_id, text, sizeof text)) return 0;
  if (report) show_message(text);
  return 1;
}

int wield_item(int slot) {
  message_context.creature = -1;
  // Both hands full is refused before the slot is even checked.
  if (wielded_slot(1) != hand_free && wielded_slot(2) != hand_free) {
    show_message(msg("BOTH_HANDS_WIELDED"));
    return 0;
  }
  if (slot < 0 || slot >= inventory_slot_count || ids()[slot] == 0) return 0;
  if (!may_be_wielded(record_of(ids()[slot]).TYPE)) {
    show_message(msg("NOT_SUITABLE_ITEM"));
    return 0;
  }
  turn_spent = turn_plain;
  // Splitting leaves a single object in the slot for the mark. If the id is still not unique
  // afterwards, the wield fails with 0.
  split_one_from_stack(slot);
  const int id = ids()[slot];
  if (!is_unique_id(id)) return 0;
  // Hand 1 is filled first when it is free.
  last_wielded_hand = wielded_slot(1) == hand_free ? 1 : 2;
  object_set_flag(id - kUniqueIdBase, last_wielded_hand == 1 ? kMarkWielded1 : kMarkWielded2);
  message_context.item = id;
  message_context.creature = -1;
  show_message(msg("WIELD_WEAPON"));
  // The item stays wielded even when the crossbow is not loaded, but the result is then 0.
  if (!load_crossbow_if_needed()) return 0;
  if (std::strstr(upper_copy(record_of(id).ocdescr), "NORTHERN")) course_task_event(course_northern_item_wielded);
  return last_wielded_hand;
}

int wear_item(int slot) {
  if (slot < 0 || slot >= inventory_slot_count || ids()[slot] == 0) return 0;
  const int id = ids()[slot];
  const ObjectRecord r = record_of(id);
  message_context.creature = -1;
  message_context.item = id;
  if (r.state_flags & kMarkWorn) {
    show_message(msg("WEAR_ALREADY"));
    return 0;
  }
  if (wear_conflict(id, 1)) return 0;
  // Interrupted dressing returns -1, which ends a multi-choice walk.
  if (!spend_time(dressing_minutes(&r), "dressing")) return -1;
  // The rest of the stack goes back under the old id once the worn copy takes the slot. For
  // example, with 3 alike, 1 is worn and 2 are re-added.
  const int rest = counts()[slot] - 1;
  const int worn = own_object_for_slot(slot);
  if (worn == 0) return 0;
  ids()[slot] = worn;
  counts()[slot] = 1;
  object_set_flag(worn - kUniqueIdBase, kMarkWorn);
  message_context.item = worn;
  show_message(msg("WEAR_OK"));
  if (rest > 0) add_item_at(id, rest, 1, -1);
  return 1;
}

int take_off_item(int slot) {
  message_context.creature = -1;
  const int id = slot >= 0 && slot < inventory_slot_count ? ids()[slot] : 0;
  const ObjectRecord r = record_of(id);
  // A flag of 0 means nothing to take off, and only TAKEOFF_CANT is shown.
  int flag = 0;
  const char* key = "TAKEOFF_CANT";
  if (is_unique_id(id) && (r.state_flags & kMarkWorn)) {
    if (!spend_time(dressing_minutes(&r), "undressing")) return -1;
    flag = kMarkWorn;
    key = "TAKEOFF_OK";
  } else if (is_unique_id(id) && (r.state_flags & (kMarkWielded1 | kMarkWielded2))) {
    // If both hand marks are set, hand 1's is cleared first.
    flag = (r.state_flags & kMarkWielded1) ? kMarkWielded1 : kMarkWielded2;
    turn_spent = turn_plain;
    key = "UNWIELD_WEAPON";
  }
  message_context.item = id;
  message_context.creature = -1;
  show_message(msg(key));
  if (flag == 0) return 0;
  object_clear_flag(id - kUniqueIdBase, flag);
  merge_equal_stacks(slot);
  return 1;
}

void wield_command() {
  message_context.creature = -1;
  if (wielded_slot(1) != hand_free && wielded_slot(2) != hand_free) {
    show_message(msg("BOTH_HANDS_WIELDED"));
    return;
  }
  const int slot = select_inventory_item("What do you want to wield?", "wield", SEL_NO_IN_USE, 0, action_wield);
  if (slot < 0) return;
  // A slot already in either hand is refused before wield_item would spend a turn on it.
  if (slot == wielded_slot(1) || slot == wielded_slot(2)) {
    show_message("!You are already wielding that!");
    return;
  }
  wield_item(slot);
  refresh_side_panel();
}

void wear_command() {
  const int r = InvSel(source_carried, -1, player_x, player_y, "What do you want to wear?", "wear",
                       SEL_MULTI | SEL_ONE_EACH | SEL_NO_WORN | SEL_TYPE_ONLY, category_clothing, action_wear);
  // A non-negative result means a choice was made, and each chosen carried entry is worn in list
  // order.
  if (r >= 0) for_each_chosen(wear_item);
  if (r == SEL_NOTHING) show_message(out_of_items_text("wear"));
}

void take_off_command() {
  const int r = select_inventory_item("What do you want to take off?", "take off", SEL_MULTI, 0, action_take_off);
  if (r >= 0) for_each_chosen(take_off_item);
  if (r == SEL_NOTHING) show_message(out_of_items_text("take off"));
}
