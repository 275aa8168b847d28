// Filling a vessel with water or with the milk of one's own animal, emptying
// it, and pouring from a vessel or a pile of loose stuff into another vessel.
// A filled vessel is an item of its contents whose vessel id names the vessel.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/actions.h"
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items/selection.h"
#include "screen/audio.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "world/layers.h"

namespace {

// Milking takes 5 minutes plus random_below(15) more.
constexpr int least_milking_minutes = 5;
constexpr int milking_minutes_spread = 15;
constexpr float all_of_it = 1000.0f;  // reduce_container_contents empties the vessel
constexpr float pour_spill = 0.1f;    // a pour leaves a little more behind than the room it fills

ObjectRecord record_of(int object_id) {
  ObjectRecord r;
  get_object_record(&r, object_id);
  return r;
}

void show_key(const char* key) { show_message(msg(key)); }

void show_filled(const char* format, const char* value) {
  char line[MESSAGE_BUFFER_SIZE];
  fill_percent_s(line, sizeof line, format, value);
  show_message(line);
}

// A target of (0, 0) counts as no square chosen.
bool no_square_chosen() { return target_square.x == 0 && target_square.y == 0; }

bool milkable(int creature) {
  const int kind = creature_table[creature].kind_code;
  return kind == creature_kind_cow || kind == creature_kind_sheep;
}

// The slot's vessel filled with contents of the type; the rest of its stack
// keeps its own slot.
void fill_slot_with(int slot, int type_code) {
  // Sailioi gives the id of the filled item; 0 leaves the slot as it was.
  const int filled = Sailioi(0, player_record.inventory_ids[slot], type_code, 0);
  if (filled == 0) return;
  player_record.inventory_ids[slot] = filled;
  merge_equal_stacks(slot);
  message_context.item = player_record.inventory_ids[slot];
}

// True when the vessel was filled with the animal's milk.
bool milk_animal(int slot, int creature) {
  // Refused in order: not a cow or sheep, not a pet, already milked on this day counter.
  message_context.creature = creature;
  if (!milkable(creature)) {
    show_key("MILK_CANT");
    return false;
  }
  if (!is_pet(creature)) {
    show_key("MILK_REFUSE");
    return false;
  }
  CreatureRecord& animal = creature_table[creature];
  if (animal.last_milking_day == player_record.day_counter) {
    show_message3("It seems like this ", creature_name(creature, 1), " can't yield any more milk today.");
    return false;
  }
  const uint8_t state = animal.state;
  // The animal shows as being milked only while the time passes; its earlier state comes back
  // afterwards.
  animal.state = state_being_milked;
  const bool milked = spend_time(least_milking_minutes + random_below(milking_minutes_spread), "MILKING") != 0;
  if (milked) {
    fill_slot_with(slot, type_milk);
    show_message3("Alright. Thank you for the milk, ", creature_name(creature, 1), ".");
  }
  // Even a milking cut short leaves the animal dry for the day.
  animal.state = state;
  animal.last_milking_day = player_record.day_counter;
  return milked;
}

// True when the slot's one vessel was filled at the water in front or from
// the square the player chooses.
bool fill_vessel(int slot) {
  int x = 0, y = 0;
  // Water in front is used at once; only otherwise is the player asked for a square, which may
  // hold water or an animal.
  cell_in_front(-1, &x, &y);
  if (!water_at(x, y)) {
    message_context.item = player_record.inventory_ids[slot];
    show_key("FILL_INFO");
    choose_location("water source or an animal to milk");
    if (no_square_chosen()) return false;
    x = target_square.x;
    y = target_square.y;
  }
  if (water_at(x, y)) {
    play_sound("water", 0);
    fill_slot_with(slot, type_water);
    show_key("FILL_WATER");
    return true;
  }
  const int creature = creature_at(x, y);
  // A negative value from creature_at means no creature is there.
  if (creature >= 0) return milk_animal(slot, creature);
  message_context.item = player_record.inventory_ids[slot];
  show_key("FILL_CANT");
  return false;
}

// The slot of the vessel the player chooses, or -1 (the refusal shown).
int choose_vessel(const char* title, const char* verb, int flags, int type_filter, int action) {
  const int slot = select_inventory_item(title, verb, flags, type_filter, action);
  // Running out of items shows its own text; every negative choice returns -1.
  if (slot == SEL_NOTHING) show_message(out_of_items_text(verb));
  if (slot < 0) return -1;
  const ObjectRecord vessel = record_of(player_record.inventory_ids[slot]);
  if (container_class(&vessel) != 0) return slot;
  show_key("NOT_SUITABLE_ITEM");
  return -1;
}

}  // namespace

void fill_container_command() {
  const int slot =
      choose_vessel("Select a container to fill", "fill", SEL_TYPE_ONLY, category_container, action_fill_container);
  if (slot < 0) return;
  // Only one vessel of the stack is filled.
  split_one_from_stack(slot);
  // Whatever was not filled goes back onto its stack.
  if (!fill_vessel(slot)) merge_equal_stacks(slot);
}

void empty_container_command() {
  const int slot = choose_vessel("Select a container to empty?", "empty", 0, 0, 0);
  if (slot < 0) return;
  const ObjectRecord held = record_of(player_record.inventory_ids[slot]);
  if (container_is_empty(&held)) {
    show_filled("!The %s is empty!", lower_copy(held.ocdescr));
    return;
  }
  // all_of_it makes the message say the vessel was emptied rather than used up; the vessel then
  // rejoins equal stacks.
  reduce_container_contents(slot, all_of_it);
  merge_equal_stacks(slot);
}

namespace {

// Shows the refusal and puts the whole record back as it was before the pour.
void refuse_pour(const PlayerRecord& before, const char* text) {
  show_message(text);
  // The whole record, inventory included, returns to the snapshot, and the carried weight is
  // worked out again.
  player_record = before;
  carried_weight(-1);
}

}  // namespace

void Kaada_Astiaan() {
  // Snapshot for refuse_pour: once items have left their slots, every refusal must put them back.
  const PlayerRecord before = player_record;
  show_key("POUR_INFO");
  const int source_slot =
      select_inventory_item("Select the source container or items?", "pour into a container", 0, 0, 0);
  if (source_slot < 0) return;
  ObjectRecord source = record_of(player_record.inventory_ids[source_slot]);
  if (container_class(&source) == 0 && source.TYPE != category_food) {
    show_key("POUR_CANT");
    return;
  }
  if (container_class(&source) != 0 && container_is_empty(&source)) {
    show_filled("!The %s is empty!", lower_copy(source.ocdescr));
    return;
  }
  const int source_id = player_record.inventory_ids[source_slot];
  message_context.item = source_id;
  show_filled(msg("POUR_SOURCE_OK"), lower_copy(item_name(source_id, 1, 0)));
  const int target_slot = select_inventory_item("Select the target container?", "be filled", 0, 0, 0);
  if (target_slot < 0) return;
  const int target_id = player_record.inventory_ids[target_slot];
  const ObjectRecord target = record_of(target_id);
  // The target must be another slot and a vessel.
  if (target_slot == source_slot || container_class(&target) == 0) {
    show_key("NOT_SUITABLE_ITEM");
    return;
  }

  // One target vessel leaves its slot before the checks that may refuse, which refuse_pour then
  // undoes.
  remove_from_slot_in_place(target_slot, 1);
  // Full weight 2.0 holding 0.5 leaves room 1.5; a vessel with no room is refused.
  const float room = target.full_weight - target.WT;
  if (room <= 0.0f) {
    char line[MESSAGE_BUFFER_SIZE];
    std::snprintf(line, sizeof line, "!%.40s is completely full!", target.ocdescr);
    refuse_pour(before, line);
    return;
  }
  // A vessel with contents takes only stuff with the same lowercased name.
  if (!container_is_empty(&target)) {
    char source_name[200];
    copy_text(source_name, sizeof source_name, lower_copy(item_name(source_id, 1, 0)));
    if (std::strcmp(source_name, lower_copy(item_name(target_id, 1, 0))) != 0) {
      refuse_pour(before, "!You can't store different kinds of stuff in one container!");
      return;
    }
  }

  // Stuff in a vessel is poured as one item; loose pieces are counted so they fill the room.
  const bool source_in_vessel = source.Sailio != 0;
  int taken = 1;
  if (!source_in_vessel) {
    const float unit = source.WT;
    // Rounded up and kept between 1 and the stack's count: room 1.5 with pieces of 0.4 takes
    // ceil(3.75) = 4, weighing 1.6, a little over the room.
    taken = unit > 0.0f ? static_cast<int>(std::ceil(room / unit)) : 1;
    if (taken < 1) taken = 1;
    if (taken > player_record.inventory_counts[source_slot]) taken = player_record.inventory_counts[source_slot];
    source.WT = unit * static_cast<float>(taken);
    source.full_weight = source.WT;
  }
  remove_from_slot_in_place(source_slot, taken);

  // The poured amount is registered as an object of its own and Sailioi puts it into the target; 0
  // from either refuses and restores.
  const int contents = add_unique_object(&source);
  if (debug_messages_on) {
    char line[120];
    std::snprintf(line, sizeof line, "Kaada_Astiaan() materiaali: %.40s paino %.2f", source.ocdescr,
                  static_cast<double>(source.WT));
    debug_message(line);
  }
  const int filled = contents != 0 ? Sailioi(contents, target_id, 0, 0) : 0;
  if (filled == 0) {
    refuse_pour(before, "!There is no room left to keep track of that.");
    return;
  }
  if (source_in_vessel) {
    const int back = add_item_at(source_id, 1, 1, source_slot);
    // The source vessel goes back to its slot and loses the room plus pour_spill, so a room of 1.5
    // takes 1.6.
    if (back >= 0) reduce_container_contents(back, room + pour_spill);
    if (back >= 0) merge_equal_stacks(back);
    compact_inventory();
  }
  // The filled vessel returns to the target's slot.
  const int at = add_item_at(filled, 1, 1, target_slot);
  if (at >= 0) merge_equal_stacks(at);
  compact_inventory();

  const ObjectRecord result = record_of(filled);
  // A part-filled vessel names what went into it; a full one says only that it is full.
  if (result.WT < result.full_weight) {
    char vessel[200];
    copy_text(vessel, sizeof vessel, with_the(item_name(result.Sailio, 1, 0)));
    char first[MESSAGE_BUFFER_SIZE];
    fill_percent_s(first, sizeof first, msg("POUR_OK"), vessel);
    show_filled(first, item_name(filled, 1, 0));
  } else {
    show_filled("=You've got a full %s now.", item_name_count(filled, 1, 0));
  }
}
