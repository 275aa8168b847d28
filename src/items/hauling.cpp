// Heavy things are dragged, pushed or loaded on animals rather than carried:
// hauling ground items along with the player's steps, pushing them onto a
// square beside him, packing them on his animal and unpacking it or a
// companion again.
#include <cmath>
#include <cstdio>

#include "core/actions.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/creature_move.h"
#include "core/creature_predicates.h"
#include "core/entry_kinds.h"
#include "core/inventory.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "items/items.h"
#include "items/selection.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "screen/words.h"

// Highest pace class among the items the last hauling_load call summed; that call resets it to 0
// first, so it stays 0 when the hauler drags nothing.
int hauling_pace_class = 0;

namespace {

// What one item of a unit weight costs to drag, in minutes a step, and the
// pace the load calls for.
struct HaulingRow {
  float below_lbs;  // the row holds unit weights below this
  float factor;
  // move_items and hauling_load keep the largest class found among a load's items, while
  // pack_items sets each item's own class in turn.
  int pace_class;
};
// clang-format off
constexpr HaulingRow hauling_rows[] = {
    // below lbs   factor  pace
    {10.0f,        0.05f,  3},
    {20.0f,        0.075f, 3},
    {40.0f,        0.1f,   4},
    {100.0f,       0.25f,  4},
    {200.0f,       0.5f,   5},
    {400.0f,       0.75f,  7},
    {600.0f,       1.0f,   7},
};
// clang-format on
constexpr HaulingRow heaviest_row = {0.0f, 2.0f, 10};
// A companion's carried items are chosen with the unpacking action's code.
constexpr int unpack_dialog_action = 600;
// Passed to owner_objects only while the player stands in someone's dwelling.
constexpr const char* dwelling_warning = "You're not allowed to move items around here!";

// A ground item dragged by this hauler; haul_command and stop_hauling use -1 for the player.
bool hauled(const CrdataEntry& e, int hauler) {
  return e.TYPE == entry_item && e.Activity == activity_hauled && e.hauler == hauler;
}

// Both the player record's dwelling flag and this tick's dwelling flag must be set.
bool in_someones_dwelling() { return player_record.in_dwelling == 1 && tick_flags.dwelling_flag != 0; }

// True stops the command; the owner is asked only inside a dwelling.
bool owner_forbids() { return in_someones_dwelling() && owner_objects(dwelling_warning); }

void show_key(const char* key) { show_message(msg(key)); }

// The message text's %s is filled with value before it is shown.
void show_filled(const char* key, const char* value) {
  char line[MESSAGE_BUFFER_SIZE];
  fill_percent_s(line, sizeof line, msg(key), value);
  show_message(line);
}

void nothing_to_move() {
  show_key("MOVE_NOTHING");
  forget_last_message();
}

// choose_location leaves 0,0 in target_square when no square was picked, and the callers read that
// as a cancel.
bool no_square_chosen() { return target_square.x == 0 && target_square.y == 0; }

// Rounds the summed minutes up, so 0.35 costs 1 minute, 2.0 costs 2 and 0 costs nothing.
int minutes_of(float factor) { return static_cast<int>(std::ceil(factor)); }

// Each chosen ground entry, in list order.
template <typename Action>
void for_each_chosen(Action action) {
  // The list ends at selection_rows or at the first row with object id 0; rows chosen 0 are
  // skipped.
  for (int i = 0; i < selection_rows && selection_list[i].object_id != 0; ++i) {
    const SelectionEntry& e = selection_list[i];
    if (e.chosen > 0) action(e);
  }
}

// Two passes: the whole load is timed and paced first, and items move only when spend_time
// succeeds, so a refused wait moves nothing. Example: three 15 lb items (row below 20, 0.075 each)
// plus one 150 lb item (0.5) give 0.725, so 1 minute at pace max(3, 5) = 5.
void move_items(int x, int y) {
  float minutes = 0.0f;
  int pace = 0;
  for_each_chosen([&](const SelectionEntry& e) {
    ObjectRecord r;
    get_object_record(&r, e.object_id);
    int row_pace = 0;
    minutes += hauling_factor(e.chosen, &r, &row_pace);
    if (row_pace > pace) pace = row_pace;
  });
  set_pace(-1, pace);
  if (!spend_time(minutes_of(minutes), "MOVING ITEMS")) return;
  for_each_chosen([&](const SelectionEntry& e) {
    // The object id is taken from the ground entry before its count is reduced, and a new entry
    // with the chosen count is added at the target square.
    const int object_id = crdata[e.index].DATA;
    reduce_crdata_count(e.index, e.chosen);
    add_crdata_entry(entry_item, x, y, object_id, e.chosen);
    items_land_in_water(x, y);
  });
}

// Unlike move_items, each item is paced, packed and timed on its own. An item the animal cannot
// take stays on the ground and the loop goes on. A refused wait stops the rest, but the item just
// packed stays on the animal.
void pack_items(int animal) {
  for (int i = 0; i < selection_rows && selection_list[i].object_id != 0; ++i) {
    const SelectionEntry& e = selection_list[i];
    if (e.chosen <= 0) continue;
    const int object_id = crdata[e.index].DATA;
    ObjectRecord r;
    get_object_record(&r, object_id);
    int pace = 0;
    const float minutes = hauling_factor(e.chosen, &r, &pace);
    set_pace(-1, pace);
    // Set before either message so both texts can name the item, its count and the animal.
    message_context.item = object_id;
    message_context.num = e.chosen;
    message_context.creature = animal;
    if (!creature_add_item(animal, object_id, e.chosen)) {
      show_key("CARRY_TOO_HEAVY");
      continue;
    }
    reduce_crdata_count(e.index, e.chosen);
    show_key("PACK_DONE");
    if (!spend_time(minutes_of(minutes), "Packing items")) return;
  }
}

}  // namespace

// Takes the first row whose limit exceeds the unit weight; 600 lbs or more falls to heaviest_row
// (factor 2, pace 10), and a null record counts as weight 0. Example: 5 items of 40 lbs miss the
// below-40 row, so 5 × 0.25 = 1.25 at pace 4.
float hauling_factor(int count, const ObjectRecord* record, int* pace_class) {
  const float unit = record ? record->WT : 0.0f;
  HaulingRow row = heaviest_row;
  for (const HaulingRow& r : hauling_rows) {
    if (unit < r.below_lbs) {
      row = r;
      break;
    }
  }
  if (pace_class) *pace_class = row.pace_class;
  return static_cast<float>(count) * row.factor;
}

// Scans the whole crdata table for items this hauler drags. pace_class is written only when a
// class was found, so with nothing hauled the caller's value stays. The result is rounded up as in
// minutes_of.
int hauling_load(int who, int* pace_class) {
  float minutes = 0.0f;
  hauling_pace_class = 0;
  for (const CrdataEntry& e : crdata) {
    if (!hauled(e, who)) continue;
    ObjectRecord r;
    get_object_record(&r, e.DATA);
    int pace = 0;
    minutes += hauling_factor(e.COUNT, &r, &pace);
    if (pace > hauling_pace_class) hauling_pace_class = pace;
  }
  if (pace_class && hauling_pace_class > 0) *pace_class = hauling_pace_class;
  return minutes_of(minutes);
}

// Returns 0 for a row outside the table, else 1. With a count between 1 and COUNT-1 the entry is
// split first, e.g. 10 logs hauled 4 at a time give split_crdata_entry 6, and then this row is
// marked.
int set_hauled(int hauler, int crdata_row, int count) {
  if (crdata_row < 0 || crdata_row >= kCrdataRows) return 0;
  CrdataEntry& e = crdata[crdata_row];
  if (count > 0 && count < e.COUNT) split_crdata_entry(crdata_row, e.COUNT - count);
  e.Activity = activity_hauled;
  e.hauler = static_cast<int16_t>(hauler);
  if (debug_messages_on) {
    char line[80];
    std::snprintf(line, sizeof line, "setdatamove #%d: data:%d ref:%d", crdata_row, e.DATA, hauler);
    debug_message(line);
  }
  return 1;
}

// Counts the entries this hauler drags. With release set, each one is cleared, deleted and added
// again at its own square. If that add returns below 0, the saved entry is written back into the
// row unmarked, so the item is not lost.
int count_hauled(int hauler, int release) {
  int n = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    if (!hauled(crdata[row], hauler)) continue;
    ++n;
    if (!release) continue;
    // Laid down again, so that it stacks with the same things lying there.
    const CrdataEntry e = crdata[row];
    crdata[row].Activity = activity_none;
    crdata[row].hauler = 0;
    delete_crdata_entry(row);
    if (add_crdata_entry(entry_item, e.x, e.y, e.DATA, e.COUNT) < 0) {
      crdata[row] = e;
      note_crdata_row_changed(row);
      crdata[row].Activity = activity_none;
      crdata[row].hauler = 0;
    }
  }
  return n;
}

// Items are released for any hauler, but the message and the walk back to normal movement happen
// only for the player.
void stop_hauling(int who) {
  const int released = count_hauled(who, 1);
  if (who != -1) return;
  if (released > 0) show_message("_You stop hauling items.");
  if (player_record.movement_mode == movement_hauling) player_record.movement_mode = movement_walking;
}

// The arguments are ignored: every hauled item of every hauler is moved to the player's square and
// its row noted as changed. The count moved is returned.
int move_hauled_items(int, int, int) {
  int moved = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_item || e.Activity != activity_hauled) continue;
    e.x = static_cast<uint16_t>(player_x);
    e.y = static_cast<uint16_t>(player_y);
    note_crdata_row_changed(row);
    ++moved;
    if (debug_messages_on) {
      char line[120];
      std::snprintf(line, sizeof line, "move data#%d %s -> %d,%d", row, item_name(e.DATA, e.COUNT, 0), player_x,
                    player_y);
      debug_message(line);
    }
  }
  return moved;
}

// Works as a toggle: when the player already drags anything, the command releases it all and ends.
void haul_command() {
  if (owner_forbids()) return;
  if (count_hauled(-1, 0) > 0) {
    stop_hauling(-1);
    return;
  }
  show_message("?You are about to start hauling items at your feet.");
  if (refuse_on_world_map()) return;
  const int r = InvSel(source_ground, -1, player_x, player_y, "Select items on the ground you wish to move",
                       "haul around", SEL_MULTI, 0, 0);
  if (r == SEL_CANCELLED) show_message("!Canceled.");
  if (r == SEL_NOTHING) show_key("MOVE_NOTHING");
  // Covers both messages above and any other failed selection.
  if (r < 0) return;
  player_record.movement_mode = movement_hauling;
  show_message(":You start hauling. Use the command again when you are done.");
  // Partly chosen stacks are split so that only the chosen count is dragged.
  for_each_chosen([](const SelectionEntry& e) { set_hauled(-1, e.index, e.chosen); });
  if (debug_messages_on) {
    for (int row = 0; row < kCrdataRows; ++row) {
      if (!hauled(crdata[row], -1)) continue;
      char line[80];
      std::snprintf(line, sizeof line, "datamove #%d: datA:%d ref:%d", row, crdata[row].DATA, crdata[row].hauler);
      debug_message(line);
    }
  }
  // Puts the new load on the player's square and notes the rows as changed.
  move_hauled_items(-1, 0, 0);
}

void pack_or_move_command() {
  show_key("PUSH_INFO");
  if (owner_forbids()) return;
  if (refuse_on_world_map()) return;
  // This selection only checks that something lies here; the real choice comes after the square is
  // picked.
  if (InvSel(source_ground, -1, player_x, player_y, "", "move", SEL_COUNT_ONLY, 0, 0) == SEL_NOTHING) {
    nothing_to_move();
    return;
  }
  choose_location("to where to move the items");
  if (no_square_chosen()) {
    show_message("!Canceled.");
    return;
  }
  const int x = target_square.x, y = target_square.y;
  const int creature = creature_at(x, y);
  // A pet on the chosen square turns the move into packing onto it.
  const bool animal = creature >= 0 && is_pet(creature);
  int r = 0;
  if (animal) {
    message_context.creature = creature;
    show_key("PACK_ANIMAL_SELECTED");
    r = InvSel(source_ground, -1, player_x, player_y, "What do you want to pack on it?", "pack",
               SEL_MULTI | SEL_AUTO_SINGLE, 0, 0);
  } else {
    r = InvSel(source_ground, -1, player_x, player_y, "What do you want to move to that location?", "move",
               SEL_MULTI | SEL_AUTO_SINGLE, 0, 0);
  }
  if (r < 0) {
    // With nothing to select, both the nothing-to-move and the cancel message show.
    if (r == SEL_NOTHING) nothing_to_move();
    show_message("!Canceled.");
    return;
  }
  if (animal) {
    pack_items(creature);
  } else {
    move_items(x, y);
  }
}

// Returns -1 for a row out of range or a creature that is neither pet nor companion, 0 when the
// selection fails, and 1 after the chosen items are handled.
int unpack_command(int creature) {
  if (creature < 0 || creature >= kLiveCreatureRows) return -1;
  const char* title = nullptr;
  const char* verb = nullptr;
  if (is_pet(creature)) {
    title = "What do you want to unpack?";
    verb = "unpack";
  } else if (is_companion(creature)) {
    title = "What do you want to pick?";
    verb = "pick";
  } else {
    return -1;
  }
  message_context.creature = creature;
  show_key("UNPACK_SELECTED");
  // Lists the creature's carried items, with the unpacking action code picking what may be chosen.
  const int r = InvSel(source_carried, creature, creature_x(creature), creature_y(creature), title, verb, SEL_MULTI, 0,
                       unpack_dialog_action);
  if (r == SEL_NOTHING) {
    message_context.creature = creature;
    show_key("CARRY_NOTHING");
  } else if (r < 0) {
    show_message("!Canceled.");
  }
  if (r < 0) return 0;
  bool asked = false;
  bool drop_misfits = false;
  for_each_chosen([&](const SelectionEntry& e) {
    const int id = e.object_id;
    const int c = e.chosen;
    // Items the player can carry go straight into the inventory and off the creature.
    if (carry_check(-1, id, c)) {
      add_item_at(id, c, 1, -1);
      message_context.creature = -1;
      show_filled("PICK_UP", item_count_phrase(id, c));
      remove_from_creature_slot(creature, e.index, c);
      return;
    }
    // The question is asked once, at the first item the player cannot carry, and the answer holds
    // for every later one.
    if (!asked) {
      asked = true;
      drop_misfits = ask_yes_no("Unpack troubled items onto ground?") != 0;
    }
    if (!drop_misfits) return;
    // When the ground entry cannot be added, the item stays on the creature with no message.
    if (add_crdata_entry(entry_item, player_x, player_y, id, c) < 0) return;
    remove_from_creature_slot(creature, e.index, c);
    message_context.item = id;
    show_filled("DROP_ITEM", item_count_phrase(id, c));
  });
  refresh_side_panel();
  return 1;
}
