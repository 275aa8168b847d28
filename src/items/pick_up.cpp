// Moving things between the ground and the pack: the pick-up commands, the
// carry limits every pick-up obeys, the owner of a dwelling who sells what
// lies in it or forbids what is done there, and the drop command.
#include <cstdio>

#include "core/actions.h"
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/entry_kinds.h"
#include "core/game_loop.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "items/selection.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"

namespace {

// carry_check refuses whenever this inventory slot is already taken, so the slots from here to the
// end are never filled by a pick-up.
constexpr int last_free_slot = 90;  // a pick-up needs this slot empty
// Only the weight of the things being picked up is compared: 3 items of WT 40 make 120, refused
// while body_weight is under 80.
constexpr float most_carried_per_body_weight = 1.5f;
constexpr int owner_reach = 1;  // find_home_dweller_near: within 4 squares
// What find_home_dweller_near returns when no dweller stands within reach.
constexpr int no_dweller = 1000;
constexpr int ground_table_rows = 100;
// ground_list.rows stores up to 100 row numbers, but list_ground_items never reports more than
// this many.
constexpr int ground_count_most = 20;
constexpr const char* pick_up_title = "What do you want to pick up?";

struct GroundList {
  int mode = 0;
  int rows[ground_table_rows] = {};
};
GroundList ground_list;

// Both the player record and this tick's flag must say so; one of them alone does not count.
bool in_someones_dwelling() { return player_record.in_dwelling == 1 && tick_flags.dwelling_flag != 0; }

int owner_near_player() { return find_home_dweller_near(owner_reach, player_x, player_y); }

void show_filled(const char* key, const char* value) {
  char line[MESSAGE_BUFFER_SIZE];
  fill_percent_s(line, sizeof line, msg(key), value);
  show_message(line);
}

// The object the pack takes: a kind becomes an object of its own first.
int unique_id_of(int object_id) {
  // Ids at or above kUniqueIdBase are objects of their own already; if registering fails (0), the
  // kind's id is kept.
  if (object_id >= kUniqueIdBase) return object_id;
  ObjectRecord r;
  get_object_record(&r, object_id);
  const int unique = register_object(&r);
  return unique != 0 ? unique : object_id;
}

// Bought things are known for what they are.
int bought_object(int object_id) {
  ObjectRecord r;
  get_object_record(&r, object_id);
  // un_id and the top bit of quality_bits are set before registering, so the pack gets a new
  // object of its own, not the kind.
  r.un_id = 1;
  r.quality_bits |= 0x80;
  const int unique = register_object(&r);
  return unique != 0 ? unique : object_id;
}

// The crops of the square: harvested when nothing else lies there, else after
// a question. True when some were harvested.
bool harvest_crops(int x, int y, bool items_present) {
  // With nothing else on the square, every field row is harvested unasked; otherwise the first row
  // that passes the trial call (last argument 1) raises the question, a yes harvests it and every
  // later row, and a no stops the walk.
  bool harvest_rest = !items_present;
  bool harvested = false;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_field || e.x != x || e.y != y) continue;
    if (!harvest_rest) {
      if (!harvest_plant(-1, row, 0, 1)) continue;
      if (!ask_yes_no("Pick the plants for harvest?")) break;
      harvest_rest = true;
    }
    if (harvest_plant(-1, row, 0, 0)) harvested = true;
  }
  return harvested;
}

void refresh_load() {
  carried_weight(-1);
  refresh_side_panel();
}

}  // namespace

int carry_check(int who, int object_id, int count) {
  ObjectRecord r;
  get_object_record(&r, object_id);
  const float weight = static_cast<float>(count) * r.WT;
  // The context is set first because either refusal message can name the creature.
  message_context.creature = who;
  // The slot test comes first, so a full pack is reported even when the item would also be too
  // heavy.
  if (player_record.inventory_ids[last_free_slot] != 0) {
    show_message(msg("CARRY_TOO_MANY"));
    return 0;
  }
  if (weight > most_carried_per_body_weight * static_cast<float>(player_record.body_weight)) {
    message_context.item = object_id;
    message_context.num = count;
    show_message(msg("CARRY_TOO_HEAVY"));
    return 0;
  }
  return 1;
}

int ask_owner_consent(int count, int object_id) {
  // The offer goes to the dweller near the player; talk_command(1) runs the exchange, and only a
  // result of 1 counts as a sale.
  set_delivery_offer(owner_near_player(), object_id, count);
  talk_command(1);
  if (talk_exchange_result() == 1) {
    show_message("\"Thank you!\"");
    return 1;
  }
  show_message("\"Your mistake...\"");
  return 0;
}

int owner_objects(const char* text) {
  // Unlike in_someones_dwelling, only the tick flag is tested here.
  if (!tick_flags.dwelling_flag) return 0;
  const int owner = owner_near_player();
  if (owner == no_dweller) return 0;
  char line[MESSAGE_BUFFER_SIZE];
  std::snprintf(line, sizeof line, "!%s stops you and says: \"%s\"", creature_name(owner, 2), text ? text : "");
  show_message(line);
  return 1;
}

int pick_up_item(int crdata_row, int count) {
  if (crdata_row < 0 || crdata_row >= kCrdataRows) return 0;
  int id = crdata[crdata_row].DATA;
  if (!carry_check(-1, id, count)) return 0;
  // Entries whose culture is -1 belong to no one and are taken freely; anything else in an owner's
  // dwelling must be bought first, and becomes a known object.
  if (in_someones_dwelling() && owner_near_player() != no_dweller && entry_culture_here(crdata_row) != -1) {
    if (!ask_owner_consent(count, id)) return 0;
    id = bought_object(id);
  }
  // The ground entry is not touched here: callers reduce its count only after this returns 1.
  turn_spent = turn_plain;
  id = unique_id_of(id);
  message_context.creature = -1;
  show_filled("PICK_UP", item_count_phrase(id, count));
  add_item_at(id, count, 1, -1);
  return 1;
}

void pick_up_command(int x, int y) {
  const bool dwelling = in_someones_dwelling();
  // Inside a dwelling one entry is taken with an asked count; elsewhere several entries can be
  // chosen at once.
  const int flags = dwelling ? SEL_AUTO_SINGLE | SEL_ASK_COUNT : SEL_MULTI | SEL_AUTO_SINGLE;
  // This first pass only counts (SEL_COUNT_ONLY) to learn whether any item lies there, which
  // decides whether the crops are harvested unasked.
  const bool items_present = InvSel(source_ground, -1, x, y, pick_up_title, "pick up", flags | SEL_COUNT_ONLY, 0,
                                    action_pick_up) != SEL_NOTHING;
  if (harvest_crops(x, y, items_present)) return;
  // Things being prepared alone on the square end the command without a message.
  if (count_preparing_items(x, y, 1) > 0 && !items_present) return;
  const int r = InvSel(source_ground, -1, x, y, pick_up_title, "pick up", flags, 0, action_pick_up);
  if (r == SEL_NOTHING) show_message(msg("CANT_PICK_UP"));
  if (r < 0) return;
  for (int i = 0; i < selection_rows && selection_list[i].object_id != 0; ++i) {
    const SelectionEntry& e = selection_list[i];
    if (e.chosen <= 0) continue;
    refresh_load();
    // The ground count drops only for a successful pick-up, but the course event is sent for every
    // chosen entry.
    if (pick_up_item(e.index, e.chosen)) reduce_crdata_count(e.index, e.chosen);
    course_task_event(course_item_picked_up);
    // In a dwelling only the first chosen entry is handled, so each command makes at most one
    // purchase.
    if (dwelling) break;
  }
  refresh_load();
}

void pick_up_from_where() {
  show_message("+Use this command also to unpack your pack animal or pick items from your companion.");
  choose_location("from where to pick");
  const int x = target_square.x, y = target_square.y;
  if (x == 0 && y == 0) return;  // no square chosen
  const int creature = creature_at(x, y);
  // A creature that unpacks ends the command; any other result falls through to the ground of the
  // same square.
  if (creature >= 0 && unpack_command(creature) == 1) return;
  pick_up_command(x, y);
}

void drop_command() {
  if (in_someones_dwelling()) {
    const int owner = owner_near_player();
    if (owner != no_dweller) {
      message_context.creature = owner;
      show_filled("NPC_SAYS", "Please don't drop your things around here.");
      return;
    }
  }
  const int r = InvSel(source_carried, -1, player_x, player_y, "What do you want to drop?", "drop",
                       SEL_MULTI | SEL_NO_WORN | SEL_NO_IN_USE, 0, action_drop);
  if (r == SEL_NOTHING) show_message(out_of_items_text("drop"));
  if (r < 0) return;
  for (int i = 0; i < selection_rows && selection_list[i].object_id != 0; ++i) {
    SelectionEntry& e = selection_list[i];
    // Only entries from the pack are dropped, and a failed drop leaves the entry in the pack.
    if (e.chosen <= 0 || e.source != source_carried) continue;
    if (!drop_item_at(e.chosen, e.object_id, player_x, player_y)) continue;
    message_context.item = e.object_id;
    show_filled("DROP_ITEM", item_count_phrase(e.object_id, e.chosen));
    // Removing in place keeps the slot indexes of later selection entries valid; compact_inventory
    // closes the gaps only after the loop.
    remove_from_slot_in_place(e.index, e.chosen);
    e.chosen = 0;
    refresh_load();
  }
  compact_inventory();
}

void set_ground_list_mode(int mode) { ground_list.mode = mode; }

int list_ground_items(int x, int y) {
  // Rows not filled this time read as -1.
  for (int& row : ground_list.rows) row = -1;
  int count = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_item || e.x != x || e.y != y) continue;
    ObjectRecord r;
    get_object_record(&r, e.DATA);
    // While travelling by boat, boat gear lying there is left out of the list.
    if (player_record.movement_mode == movement_by_boat && r.TYPE == category_boat && r.SPECIAL == sub_boat_gear)
      continue;
    // Rows past 100 are counted but not stored, and the result is then capped: 25 items store 25
    // rows and return 20.
    if (count < ground_table_rows) ground_list.rows[count] = row;
    ++count;
    char line[80];
    std::snprintf(line, sizeof line, "if (hyvaksy) : l:  %d siirtopos: %d ", row, count);
    log_item_use(line);
  }
  if (count > ground_count_most) count = ground_count_most;
  char line[32];
  std::snprintf(line, sizeof line, "return (%d)", count);
  log_item_use(line);
  return count;
}

void reset_ground_list() { ground_list = {}; }
