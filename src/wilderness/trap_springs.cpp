// Traps that spring: which creatures a trap can catch, what walking into one
// does, whether the caught one stays held, and letting go.
#include <cstdio>

#include "core/actions.h"
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/creature_predicates.h"
#include "core/entry_kinds.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/scratch.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "wilderness/traps.h"
#include "wilderness/wilderness.h"

namespace {
// Wound aspects passed to apply_wound: blunt for the deadfalls and the plain pit, point for the
// staked pit.
constexpr int aspect_blunt = 0;
constexpr int aspect_point = 4;
// Passed to apply_wound as the attacker of every trap wound.
constexpr int no_attacker = -1000;
// Passed to random_hit_location for each hit when something walks into a trap.
constexpr int hit_zone_low = 2;
// Upper weight bound for kinds with no real upper limit, far above any creature's weight in the
// band test.
constexpr float no_upper_weight = 1.0e9f;

// The trap constructions: the weights of non-humans each catches (above
// `above`, or from `above` on when `from_inclusive`, up to `up_to`), whether it
// takes a person, and what a walker-in suffers.
constexpr TrapKindRow trap_kind_table[] = {
    {.kind = trap_light_lever,
     .minutes = 20,
     .bonus = 10,
     .above = -1,
     .from_inclusive = false,
     .up_to = 5,
     .catches_people = false,
     .hits_low = 1,
     .hits_high = 1,
     .impact_low = 5,
     .impact_high = 9,
     .aspect = aspect_blunt},
    {.kind = trap_small_deadfall,
     .minutes = 30,
     .bonus = 5,
     .above = 3,
     .from_inclusive = false,
     .up_to = 7,
     .catches_people = false,
     .hits_low = 1,
     .hits_high = 2,
     .impact_low = 5,
     .impact_high = 9,
     .aspect = aspect_blunt},
    {.kind = trap_big_deadfall,
     .minutes = 45,
     .bonus = 0,
     .above = 10,
     .from_inclusive = false,
     .up_to = 45,
     .catches_people = false,
     .hits_low = 2,
     .hits_high = 3,
     .impact_low = 5,
     .impact_high = 14,
     .aspect = aspect_blunt},
    {.kind = trap_heavy_deadfall_bear,
     .minutes = 60,
     .bonus = 0,
     .above = 30,
     .from_inclusive = false,
     .up_to = no_upper_weight,
     .catches_people = false,
     .hits_low = 2,
     .hits_high = 4,
     .impact_low = 10,
     .impact_high = 19,
     .aspect = aspect_blunt},
    {.kind = trap_pit,
     .minutes = 45,
     .bonus = 30,
     .above = 30,
     .from_inclusive = true,
     .up_to = no_upper_weight,
     .catches_people = true,
     .hits_low = 1,
     .hits_high = 3,
     .impact_low = 10,
     .impact_high = 19,
     .aspect = aspect_blunt},
    {.kind = trap_pit_with_stakes,
     .minutes = 90,
     .bonus = 25,
     .above = 30,
     .from_inclusive = true,
     .up_to = no_upper_weight,
     .catches_people = true,
     .hits_low = 1,
     .hits_high = 4,
     .impact_low = 10,
     .impact_high = 24,
     .aspect = aspect_point},
};

// The same exact-equality test as in the setting code: Extra must equal the item-trap bit.
bool is_item_trap(const CrdataEntry& e) { return e.Extra == extra_item_trap_bit; }

// Example with w 30: the big deadfall takes it (above 10, up to 45), the heavy deadfall does not
// (its lower bound is exclusive), and both pits do (from 30 inclusive). The bands overlap, so a
// weight of 4 suits both the light lever and the small deadfall.
bool weight_in_band(const TrapKindRow& k, float w) {
  const bool above = k.from_inclusive ? w >= k.above : w > k.above;
  return above && w <= k.up_to;
}

// high - low + 1 counts the values from low to high. For (1, 3), random_below is asked for 3 and 1
// is added.
int draw_between(int low, int high) { return low + random_below(high - low + 1); }

// Creature -1 means current_creature. Any other index counts only when it is a live row; otherwise
// the result is null, which trap_can_catch reads as no catch.
const CreatureRecord* record_of(int creature) {
  if (creature == -1) return &current_creature;
  return is_live_row(creature) ? &creature_table[creature] : nullptr;
}
}  // namespace

// Linear search of the table. Returns null for item-trap ids and for every action that is not a
// construction.
const TrapKindRow* trap_kind_row(int kind) {
  for (const TrapKindRow& k : trap_kind_table)
    if (k.kind == kind) return &k;
  return nullptr;
}

// Writes into the scratch text and returns it, all in lower case; callers here copy it before
// doing more. Item traps are named after their item, constructions after their action, or "useless
// old trap" when the action name is empty.
const char* trap_name(int row) {
  const CrdataEntry& e = crdata[row];
  char* out = scratch_text();
  if (is_item_trap(e)) {
    copy_text(out, scratch_text_size, lower_copy(item_name_count(e.DATA, 1, 0)));
    return out;
  }
  const char* name = action_name(e.DATA);
  copy_text(out, scratch_text_size, name[0] ? lower_copy(name) : "useless old trap");
  return out;
}

// Only an armed or sprung trap lets go; any other entry returns 0. A construction stays a trap
// entry with Activity none, the state re-triggering needs. An item trap becomes an item entry of
// count 1.
int release_trap(int row) {
  CrdataEntry& e = crdata[row];
  if (e.TYPE != entry_trap || e.Activity == activity_none) return 0;
  e.Activity = activity_none;
  if (is_item_trap(e)) {
    e.TYPE = entry_item;
    note_crdata_row_changed(row);
    e.COUNT = 1;
    e.Extra = 0;
  }
  return 1;
}

int trap_can_catch(int row, int creature) {
  // Companions and pets are never caught. This check applies only to creature rows, not to -1.
  if (creature >= 0 && (is_companion(creature) || is_pet(creature))) return 0;
  const CreatureRecord* c = record_of(creature);
  if (c == nullptr) return 0;
  const CrdataEntry& e = crdata[row];
  // A trap graded 0 catches nothing.
  if (e.COUNT == 0) return 0;
  // A person is caught only by constructions marked catches_people, which are the two pits; item
  // traps never take a person.
  if (c->body_class == body_person) {
    const TrapKindRow* k = is_item_trap(e) ? nullptr : trap_kind_row(e.DATA);
    return k && k->catches_people ? 1 : 0;
  }
  if (is_item_trap(e)) {
    ObjectRecord item{};
    get_object_record(&item, e.DATA);
    // An item whose Laatumuuttuja bit 0 is set and whose Laatu is 0 releases the trap at once and
    // catches nothing.
    if ((item.Laatumuuttuja & 1) && item.Laatu == 0) {
      release_trap(row);
      return 0;
    }
    // A fox trap takes foxes only and a loop snare takes hares and birds; any other item catches
    // nothing.
    if (item.ESINE == type_fox_trap) return c->body_class == body_fox;
    if (item.ESINE == type_loop_snare) return c->body_class == body_hare || c->body_class == body_bird;
    return 0;
  }
  const TrapKindRow* k = trap_kind_row(e.DATA);
  // A construction catches a non-person by weight band. For example, a Paino of 20 suits only the
  // big deadfall.
  return k && weight_in_band(*k, c->Paino) ? 1 : 0;
}

// who -1 is the player. The player skips trap_can_catch, so any armed trap springs on them, item
// traps included; a creature springs only a trap that can catch it.
int walk_into_trap(int who, int x, int y) {
  const int row = find_crdata_entry(entry_trap, x, y);
  if (row < 0 || crdata[row].Activity != activity_trap_armed) return 0;
  if (who != -1 && !trap_can_catch(row, who)) return 0;
  char name[scratch_text_size];
  // The name is copied with its article before the trap's state changes.
  copy_text(name, sizeof name, with_article(trap_name(row)));
  // A sprung trap is no longer armed, so this function passes it by from now on.
  crdata[row].Activity = activity_trap_triggered;
  // Names who as the creature for the TRAP_ENTER text filled next.
  message_context.creature = who;
  char text[512];
  fill_percent_s(text, sizeof text, msg("TRAP_ENTER"), name);
  show_seen_or_heard(who, text, "");
  if (who == -1)
    std::snprintf(last_injury_cause, sizeof last_injury_cause, "Walked into %.50s", name);
  else
    course_task_event(course_trap_sprung);
  const TrapKindRow* k = is_item_trap(crdata[row]) ? nullptr : trap_kind_row(crdata[row].DATA);
  // An item trap springs without wounding anyone.
  if (k == nullptr) return 1;
  // Hits and impact are each drawn once. A staked pit gives 1 to 4 hits, all of the same impact
  // from 10 to 24, and each hit picks its own location.
  const int hits = draw_between(k->hits_low, k->hits_high);
  const int impact = draw_between(k->impact_low, k->impact_high);
  for (int i = 0; i < hits; ++i) {
    const int location = random_hit_location(hit_zone_low, who);
    // last_hit_side is read right after random_hit_location and before apply_wound.
    const int side = last_hit_side;
    if (who == -1) {
      char line[128];
      std::snprintf(line, sizeof line, "&Your %s gets hurt!", body_part_name(location, -1));
      show_message(line);
    }
    apply_wound(who, k->aspect, impact, location, side, no_attacker);
  }
  return 1;
}

// The player always goes free: the TRAP_FREE text is shown and 0 is returned. A creature stays
// held only if the trap can catch it, the grade is at least 2, and it is neither a person nor both
// companion and pet. Only a creature that goes free gets the text.
int trap_holds(int row, int creature) {
  char the_trap[scratch_text_size];
  std::snprintf(the_trap, sizeof the_trap, "the %s", trap_name(row));
  message_context.creature = creature;
  char text[512];
  fill_percent_s(text, sizeof text, msg("TRAP_FREE"), the_trap);
  if (creature == -1) {
    show_message(text);
    return 0;
  }
  int held = trap_can_catch(row, creature);
  const CreatureRecord* c = record_of(creature);
  if (crdata[row].COUNT < 2 || (is_companion(creature) && is_pet(creature)) || (c && c->body_class == body_person))
    held = 0;
  if (!held) show_seen_or_heard(creature, text, "");
  return held;
}
