// A local map lives only while the player is on it. Coming back after days
// away, the map and its creatures are caught up at once: plants grow, food
// spoils, fires go out, every creature eats, heals, restocks or wanders off
// for its own days away, and a run of silent turns spreads them about.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/creature_predicates.h"
#include "core/inventory.h"
#include "core/map_entry.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/markers.h"

namespace {

constexpr int passes_per_day = 150;
constexpr int most_passes = 500;
constexpr int most_days_caught_up = 50;
constexpr int most_creature_days = 30;
// Cold keeps food: days count for less below these temperatures.
constexpr float freezing = 1.0f;
constexpr float hard_frost = -15.0f;
constexpr int frost_day_divisor = 6;
constexpr int hard_frost_day_divisor = 10;

// A stray leaves a map when it is this far from the player ...
constexpr int stray_distance = 63;
// ... and has lived there this long, or has been away this many days.
constexpr int stray_days_since_arrival = 30;
constexpr int stray_days_away = 10;

constexpr int restock_after_days = 5;
constexpr int pain_healed_per_day = 2;
constexpr int visit_counts_of_trust[] = {10, 20, 30, 40, 50};
constexpr int most_trust_raised = 3;

// The middle local map of the block, where an encounter creature arrives.
constexpr int middle_map_first = 201;
constexpr int middle_map_last = 263;

void log_entries(const char* title) {
  debug_log("cremaint", title);
  char line[80];
  for (int row = 0; row < kCrdataRows; ++row) {
    if (crdata[row].TYPE != entry_creature) continue;
    std::snprintf(line, sizeof line, "[data #%d] cr_type Data: %d", row, crdata[row].DATA);
    debug_log("cremaint", line);
  }
}

// Whether any creature of the map stays in its dwelling; read from the stored
// records, as the creatures are not yet in the live table.
bool someone_at_home() {
  CreatureRecord kept = current_creature;
  bool found = false;
  for (int row = 0; row < kCrdataRows && !found; ++row) {
    if (crdata[row].TYPE != entry_creature || crdata[row].DATA <= 0) continue;
    read_creature(crdata[row].DATA);
    found = current_creature.state == state_at_home;
  }
  current_creature = kept;
  return found;
}

bool strays_off(int c, int days) {
  if (belongs_to_player(c) || is_world_map()) return false;
  const int x = creature_x(c), y = creature_y(c);
  const int wx = player_record.block_world_x + zoom_block_of_x(x);
  const int wy = player_record.block_world_y + zoom_block_of_y(y);
  if (settlement_within(wx, wy, 1)) return false;
  const int far = std::abs(x - player_x) + std::abs(y - player_y);
  if (far <= stray_distance) return false;
  return player_record.day_counter - creature_table[c].arrival_day > stray_days_since_arrival || days > stray_days_away;
}

void eat_supplies(int c, int days) {
  CreatureRecord& r = creature_table[c];
  int wanted = days;
  for (int slot = carried_slot_of_category(c, category_food, 0); slot >= 0 && wanted > 0;
       slot = carried_slot_of_category(c, category_food, slot + 1))
    wanted -= take_from_creature_slot(c, slot, wanted);
  if (carried_slot_of_category(c, category_food, 0) >= 0) return;
  // A new supply by the culture where the player is; the fillers work on the
  // current creature.
  CreatureRecord kept = current_creature;
  current_creature = r;
  give_food_supply(culture_at(player_x, player_y));
  r = current_creature;
  current_creature = kept;
}

void heal_wounds(CreatureRecord& r, int days) {
  for (int slot = 0; slot < kCreatureWoundSlots; ++slot) {
    if (r.wound_kind[slot] == 0) continue;
    int pain = r.wound_pain[slot] - pain_healed_per_day * days;
    if (pain > 0) {
      r.wound_pain[slot] = static_cast<uint8_t>(pain);
      continue;
    }
    r.wound_kind[slot] = r.wound_severity[slot] = r.wound_pain[slot] = r.wound_bleeding[slot] = 0;
  }
}

void spoil_carried(CreatureRecord& r, int days) {
  for (int day = 0; day < days; ++day) {
    for (int slot = 0; slot < kCarriedItemSlots; ++slot) {
      if (r.carried_ids[slot] == 0) continue;
      if (spoil_object_to_template(r.carried_ids[slot], 0, 0) != 0) r.carried_ids[slot] = make_unique_object(0);
    }
  }
}

// The creature an encounter leads to: the first in the middle local map of the
// followed class, and of the kind announced when one of that kind stands there,
// so that the player meets whom he was told of; -1 when none.
int followed_entry_row() {
  int first_of_class = -1;
  for (int row = 0; row < kCrdataRows; ++row) {
    if (crdata[row].TYPE != entry_creature) continue;
    int c = live_row_of_reference(crdata[row].DATA);
    if (!is_live_row(c) || creature_table[c].body_class != tick_flags.encounter_body_class) continue;
    const int x = crdata[row].x, y = crdata[row].y;
    if (x < middle_map_first || x > middle_map_last || y < middle_map_first || y > middle_map_last) continue;
    if (creature_table[c].kind_code == tick_flags.encounter_kind) return row;
    if (first_of_class < 0) first_of_class = row;
  }
  return first_of_class;
}

}  // namespace

int carried_slot_of_category(int c, int category, int from) {
  if (!is_live_row(c)) return -1;
  const CreatureRecord& r = creature_table[c];
  for (int slot = from < 0 ? 0 : from; slot < kCarriedItemSlots; ++slot) {
    if (r.carried_ids[slot] == 0) continue;
    ObjectRecord o;
    get_object_record(&o, r.carried_ids[slot]);
    if (o.TYPE == category) return slot;
  }
  return -1;
}

void map_catch_up() {
  PlayerRecord& p = player_record;
  // The passes are reckoned wide: a damaged day gives the longest catch-up
  // (or none) rather than an overflow.
  const int64_t away = days_away(p.day_counter, map_visit_day(player_x, player_y));
  catch_up_value = static_cast<int>(std::clamp<int64_t>(away * passes_per_day, passes_per_day, most_passes));
  int days = static_cast<int>(std::clamp<int64_t>(away, 0, most_days_caught_up));
  daily_plant_growth();
  for (int d = 1; d < days; ++d) daily_plant_growth();
  const bool may_spoil = !someone_at_home();
  if (p.outdoor_temperature < hard_frost) {
    days /= hard_frost_day_divisor;
  } else if (p.outdoor_temperature < freezing) {
    days /= frost_day_divisor;
  }
  if (may_spoil)
    for (int d = 0; d < days; ++d) spoil_map_items();
  if (days > 0) {
    for (int row = 0; row < kCrdataRows; ++row)
      if (crdata[row].TYPE == entry_fire) delete_crdata_entry(row);
  }
  expire_tracks();
  compact_crdata();
}

void cre_maintenance() {
  catch_up_flags.catch_up_mode = 1;
  messages_muted = 1;
  drawing_suspended = 1;
  debug_log("cremaint", "remove");
  log_entries("cre_maintenance() - initial creature data");
  for (int c = 0; c < kLiveCreatureRows; ++c) creature_update(c);
  log_entries("cre_maintenance() - creature data after creature_update()");
  for (int pass = 0; pass < catch_up_value; ++pass) CreatureMove();
  log_entries("cre_maintenance() - creature data after CreatureMove()");
  messages_muted = 0;

  if (arrival_request.mode & ARRIVAL_ENCOUNTER) {
    const int row = followed_entry_row();
    if (row >= 0) place_near_followed_creature(crdata[row].x, crdata[row].y, arrival_request.word);
  }
  tick_flags.encounter_body_class = 0;
  tick_flags.encounter_kind = 0;
  catch_up_value = 0;
  CreatureMove();
  drawing_suspended = 0;
  catch_up_flags.catch_up_mode = 0;
}

void creature_update(int c) {
  if (!is_live_row(c) || creature_source_ids[c] == 0) return;
  CreatureRecord& r = creature_table[c];
  ++r.visit_count;
  for (int mark : visit_counts_of_trust) {
    if (r.visit_count != mark) continue;
    for (int rise = 0; rise < 2; ++rise)
      if (r.disposition <= most_trust_raised) ++r.disposition;
  }
  if (is_companion(c) || r.role_code == role_child) return;
  int days = r.day_stored == -1 ? 10 : player_record.day_counter - r.day_stored;
  catch_up_creature(c, std::min(days, most_creature_days));
}

void catch_up_creature(int c, int days) {
  if (!is_live_row(c) || creature_source_ids[c] == 0) return;
  CreatureRecord& r = creature_table[c];
  if (r.state == state_dead) return;
  if (days > 1) spread_news(c);
  restock_check(c, days);
  if (r.day_stored == -1) {
    r.day_stored = r.arrival_day = player_record.day_counter;
    return;
  }
  if (strays_off(c, days)) remove_creature_entry(c);
  if (r.body_class == body_person && days > 1) eat_supplies(c, days);
  heal_wounds(r, days);
  if (r.body_class != body_person) spoil_carried(r, days);
}

void restock_check(int c, int days) {
  if (!is_live_row(c)) return;
  const CreatureRecord& r = creature_table[c];
  if (r.body_class == body_person && r.state == state_at_home && days > restock_after_days) restock_dwelling(c);
}
