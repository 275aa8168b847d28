// A hungry animal looks for its own food: things on the ground, ripe crops,
// carcasses and living prey, as its two diet words allow. The search ends by
// pushing one goal (eat an item or a plant, eat a carcass, hunt) that the goal
// executor carries out.
#include <cstdio>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "health/health.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/logs.h"
#include "screen/templates.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/vision.h"

namespace {

// Bits of the diet words read here; the prey bits are the perception's.
constexpr int32_t diet_grass = 0x100;
// diet_mask picks which diet word these bits are tested in.
constexpr int32_t diet_roots = 0x200;
constexpr int32_t diet_berries = 0x400;
constexpr int32_t diet_cereal = 0x800;
constexpr int32_t diet_mushrooms = 0x1000;
// Haaskasta searches only when the diet word it is given has this bit.
constexpr int32_t diet_carrion = 0x10000;
// Lets diet_accepts take items that meet the raw fish requirement.
constexpr int32_t diet_raw_fish = 0x100000;
// Lets diet_accepts take any unspoiled food-category item with ESINE 0, and raw fish as well.
constexpr int32_t diet_any_food = 0x200000;

// Nothing further than this is food worth walking to.
constexpr int food_search_range = 100;
// These are the duration arguments passed to push_goal.
constexpr int food_goal_duration = 100;
constexpr int hunt_goal_duration = 100;
constexpr int carcass_goal_duration = 50;

// Pairs a diet bit with the ESINE type code it accepts.
struct TypeBit {
  int32_t bit;
  int type_code;
};
constexpr TypeBit type_bits[] = {
    {diet_berries, type_berries}, {diet_cereal, type_grain_plant},  {diet_roots, type_root_vegetables},
    {diet_grass, type_plant},     {diet_mushrooms, type_mushrooms},
};

// Slot 1 returns the first diet word and slot 2 the second. Any other slot returns both words
// combined.
int32_t diet_mask(const CreatureRecord& c, int slot) {
  if (slot == 1) return c.ruokavalio[0];
  if (slot == 2) return c.ruokavalio[1];
  return c.ruokavalio[0] | c.ruokavalio[1];
}

// The hunting and scavenging searches read slot 0 as the first word.
int search_slot(int slot) { return slot == 1 || slot == 2 ? slot : 1; }

// Takes local map coordinates and checks for a settlement within one world cell of them.
bool no_settlement_near(int map_x, int map_y) { return !settlement_within(world_x_of(map_x), world_y_of(map_y), 1); }

// Mode 1 sets the threshold at 95% of the energy cap and any other mode at half. For example, a
// cap of 1000 gives 950 or 500.
int threshold_of(int creature, int mode) {
  int most = creature_energy_cap(creature);
  return mode == 1 ? static_cast<int>(most * 0.95) : most / 2;
}

// The nearest item or ripe crop accepted by diet slot j, nearer than or as
// near as the best so far (later rows win ties).
void nearest_ground_food(int creature, int j, int x, int y, int& best_row, int& best_distance) {
  // best_row and best_distance belong to the caller and carry across calls. A row at exactly
  // best_distance still replaces the current best, so later rows win ties.
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_item && e.TYPE != entry_field) continue;
    int d = chebyshev_distance(x, y, e.x, e.y);
    if (d > best_distance) continue;
    ObjectRecord record;
    get_object_record(&record, e.DATA);
    if (e.TYPE == entry_item) {
      if (!diet_accepts(creature, j, &record)) continue;
    } else {
      // A field must pass the crop test for slot j, have a plant state or planted flora, and be
      // freely steppable. Its object is then checked against the combined diet words (slot 0).
      if (!eats_crops(creature, j)) continue;
      if (!plant_state_set(row) && !is_planted_flora(row)) continue;
      if (creature_step_rule(creature, e.x, e.y, 0) != step_free) continue;
      if (!diet_accepts(creature, 0, &record)) continue;
    }
    best_row = row;
    best_distance = d;
  }
}

// goal_target is set before push_goal because push_goal copies it into the slot for goal_eat_food.
// The slot's extra keeps the entry's DATA. Returns false when no goal slot is free.
bool push_food_goal(int creature, int row) {
  const CrdataEntry& e = crdata[row];
  if (e.TYPE == entry_field) {
    char line[200];
    std::snprintf(line, sizeof line, "%s -> eat plant: %d,%d (%s)", creature_name(creature, 1), e.x, e.y,
                  item_name(e.DATA, 1, 0));
    debug_message(line);
  }
  goal_target = MapCell{e.x, e.y};
  int slot = push_goal(creature, goal_eat_food, food_goal_duration);
  if (slot < 0) return false;
  creature_table[creature].goal_extras[slot] = e.DATA;
  return true;
}

}  // namespace

// Returns 0 for a row that is not live, a null record, or a record with a nonzero Sailio. A slot
// above 2 falls back to the combined diet words.
int diet_accepts(int creature, int slot, const ObjectRecord* record) {
  if (!is_live_row(creature) || !record) return 0;
  if (record->Sailio != 0) return 0;
  const int32_t mask = diet_mask(creature_table[creature], slot > 2 ? 0 : slot);
  // Meat eaters take raw meat whatever their diet bits say.
  if (is_meat_eater(creature) && item_meets_requirement(req_raw_meat, *record)) return 1;
  if ((mask & diet_raw_fish) && item_meets_requirement(req_raw_fish, *record)) return 1;
  // For example, a mask with diet_berries accepts a record whose ESINE is type_berries.
  for (const TypeBit& t : type_bits)
    if ((mask & t.bit) && record->ESINE == t.type_code) return 1;
  if (!(mask & diet_any_food)) return 0;
  if (record->ESINE == 0 && record->TYPE == category_food && !is_spoiled(record)) return 1;
  return item_meets_requirement(req_raw_fish, *record) ? 1 : 0;
}

// Does nothing unless the row is a carcass entry. The pushed goal's extra is the dead creature's
// SOTU, or 0 when its reference is not live. The goals are then shared with the herd.
void set_eat_carcass_goal(int creature, int row) {
  if (!is_live_row(creature) || row < 0 || row >= kCrdataRows || crdata[row].TYPE != entry_carcass) return;
  int slot = push_goal(creature, goal_eat_carcass, carcass_goal_duration);
  if (slot < 0) return;
  int dead = live_row_of_reference(crdata[row].DATA);
  creature_table[creature].goal_extras[slot] = is_live_row(dead) ? creature_table[dead].SOTU : 0;
  share_goals_with_herd(creature);
}

// Takes the first carcass in row order, not the nearest one. The carcass must be away from
// settlements, closer than 100 cells, and its dead creature must be prey for this one.
int Haaskasta(int creature, int slot) {
  if (!is_live_row(creature)) return 0;
  slot = search_slot(slot);
  const CreatureRecord& c = creature_table[creature];
  if (!(diet_mask(c, slot) & diet_carrion)) return 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_carcass) continue;
    if (!no_settlement_near(e.x, e.y)) continue;
    if (chebyshev_distance(c.current_x, c.current_y, e.x, e.y) >= food_search_range) continue;
    int dead = live_row_of_reference(e.DATA);
    if (!preys_on(creature, dead)) continue;
    char line[200], name[80];
    copy_text(name, sizeof name, creature_name(creature, 1));
    std::snprintf(line, sizeof line, "Haaskasta(%d) -> %s l\xF6ysi saaliin %s", creature, name,
                  dead_creature_name(dead));
    debug_message(line);
    set_eat_carcass_goal(creature, row);
    return 1;
  }
  return 0;
}

// Picks the nearest live creature for which preys_on returns exactly the searched slot number.
// Ties go to later rows. The hunt goal stores the prey's SOTU.
int Saalista(int creature, int slot) {
  if (!is_live_row(creature) || !is_meat_eater(creature) || is_passive_creature(creature)) return 0;
  slot = search_slot(slot);
  const CreatureRecord& c = creature_table[creature];
  // Near people the game is theirs: no animal hunts within a world cell of a settlement.
  if (!no_settlement_near(c.current_x, c.current_y)) return 0;
  int prey = -1, best_distance = food_search_range;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_creature) continue;
    int other = live_row_of_reference(e.DATA);
    if (!is_live_row(other)) continue;
    int d = chebyshev_distance(c.current_x, c.current_y, e.x, e.y);
    if (d > best_distance || preys_on(creature, other) != slot) continue;
    prey = other;
    best_distance = d;
  }
  if (prey < 0) return 0;
  char line[200];
  char prey_name[80];
  copy_text(prey_name, sizeof prey_name, creature_name(prey, 1));
  std::snprintf(line, sizeof line, "Saalista(%d) -> %s (#%d) l\xF6ysi saaliin %s (#%d)", creature,
                creature_name(creature, 1), creature, prey_name, prey);
  debug_message(line);
  int goal = push_goal(creature, goal_hunt, hunt_goal_duration);
  if (goal < 0) return 0;
  creature_table[creature].goal_extras[goal] = creature_table[prey].SOTU;
  // Herd sharing happens only when herd_leader returns something other than -1.
  if (herd_leader(creature) != -1) share_goals_with_herd(creature);
  return 1;
}

// Returns 1 when a goal was pushed, and 0 when the creature is not live, has no diet, or is not
// hungry. Returns -1 when it is hungry but nothing was found.
int ravinnonhankinta(int creature, int row, int mode) {
  if (!is_live_row(creature)) return 0;
  CreatureRecord& c = creature_table[creature];
  char line[200];
  std::snprintf(line, sizeof line, "ravinnonhankinta(%s #%d)", creature_name(creature, 1), creature);
  debug_message(line);
  if (c.ruokavalio[0] == 0 && c.ruokavalio[1] == 0) {
    debug_message("ei ruokavaliota");
    return 0;
  }
  int x = c.current_x, y = c.current_y;
  // A valid row moves the search centre to that entry's cell.
  if (row >= 0 && row < kCrdataRows) {
    x = crdata[row].x;
    y = crdata[row].y;
  }
  const int threshold = threshold_of(creature, mode);
  // Energy at or above the threshold means no need to eat, but only when the energy is also not
  // negative.
  if (c.energy >= threshold && c.energy >= 0) {
    if (debug_messages_on) {
      std::snprintf(line, sizeof line, "%s energia %d/%d - ei ravintotarvetta", creature_name(creature, 1), c.energy,
                    max_energy(creature));
      debug_message(line);
    }
    return 0;
  }
  // A hungry pet in mode 0 shows its hungry sound when alarm_ready allows it. alarm_ready is then
  // called again with 20.
  if (is_pet(creature) && mode == 0 && alarm_ready(creature, 0)) {
    show_creature_event(creature, "SOUND_HUNGRY");
    alarm_ready(creature, 20);
  }
  int best_row = -1, best_distance = food_search_range;
  // Slot 1 ground food is found first but is only pushed on the second pass, after carrion and
  // hunting for slot 1 have failed. On the second pass the best result from both slots is taken.
  for (int j = 1; j <= 2; ++j) {
    nearest_ground_food(creature, j, x, y, best_row, best_distance);
    if (j == 2 && best_row >= 0 && push_food_goal(creature, best_row)) return 1;
    std::snprintf(line, sizeof line, "#%d haaska/saalis haku", kCrdataRows);
    debug_message(line);
    if (Haaskasta(creature, j) || Saalista(creature, j)) return 1;
  }
  return -1;
}
