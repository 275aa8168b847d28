// A person's choice of weapon in a fight: a bow put away when it is not the
// weapon for the distance, the held weapon kept mostly, else the carried
// weapon that suits its best skill or hits hardest taken up.
#include <cstring>

#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/combat.h"
#include "health/health.h"
#include "screen/templates.h"

namespace {

constexpr int weapon_skill_rows = 4;
constexpr int unusable_impact = 200;
// Out of this many turns a person changes the weapon it holds once.
constexpr int keeps_weapon_odds = 30;
// A bow is worth drawing on a target this far away, in squares.
constexpr int nearest_shot = 4;
constexpr int farthest_shot = 11;

// The record of a carried or held item; false when it names none.
bool object_of(int id, ObjectRecord* out) { return id != 0 && get_object_record(out, id) != nullptr; }

int usable_impacts(const ObjectRecord& r) {
  int sum = 0;
  for (int impact : {r.blunt, r.edge, r.point})
    if (impact < unusable_impact) sum += impact;
  return sum;
}

// The creature's skill name of a row as a terminated text.
void skill_row_name(const CreatureRecord& c, int row, char* out, std::size_t size) {
  std::size_t n = 0;
  while (n + 1 < size && n < sizeof c.weapon_skill_names[row] && c.weapon_skill_names[row][n] != '\0') {
    out[n] = c.weapon_skill_names[row][n];
    ++n;
  }
  out[n] = '\0';
}

bool has_best_skill(int creature, const ObjectRecord& weapon) {
  const int row = best_skill_row(creature);
  if (row < 0) return false;
  char best[16];
  skill_row_name(creature_table[creature], row, best, sizeof best);
  char skill[sizeof weapon.Skill + 1];
  weapon_skill_name(weapon, skill, sizeof skill);
  return std::strcmp(best, skill) == 0;
}

void show_weapon_event(int creature, int id, const char* key) {
  message_context.item = id;
  show_creature_event(creature, key);
}

struct Choice {
  int slot = -1;
  int rating = -1;
  int value = -1;
};

}  // namespace

int best_skill_row(int creature) {
  if (!is_live_row(creature)) return -1;
  const CreatureRecord& c = creature_table[creature];
  int best = -1;
  for (int row = 0; row < weapon_skill_rows; ++row) {
    if (c.weapon_skill_names[row][0] == '\0') continue;
    if (best < 0 || c.weapon_skill_values[row] > c.weapon_skill_values[best]) best = row;
  }
  return best;
}

int npc_unwield(int creature) {
  if (!is_live_row(creature)) return 0;
  CreatureRecord& c = creature_table[creature];
  const int id = c.wielded_item;
  if (id == 0) return 0;
  c.wielded_item = 0;
  if (!creature_add_item(creature, id, 1)) {
    // Nowhere to put it: the weapon stays in hand.
    c.wielded_item = id;
    return 0;
  }
  show_weapon_event(creature, id, "UNWIELD_WEAPON");
  return 1;
}

int npc_take_missile(int creature, int take) {
  if (!is_live_row(creature)) return 0;
  const CreatureRecord& c = creature_table[creature];
  for (int slot = 0; slot < kCarriedItemSlots; ++slot) {
    ObjectRecord r;
    if (c.carried_counts[slot] == 0 || !object_of(c.carried_ids[slot], &r) || !is_arrow(r)) continue;
    const int id = c.carried_ids[slot];
    if (take) take_from_creature_slot(creature, slot, 1);
    return id;
  }
  return 0;
}

int npc_prefers_bow(int creature) {
  if (!is_live_row(creature)) return 0;
  if (located_target.distance < nearest_shot || located_target.distance > farthest_shot) return 0;
  const CreatureRecord& c = creature_table[creature];
  ObjectRecord r;
  bool bow = object_of(c.wielded_item, &r) && r.SPECIAL == sub_missile_launcher;
  int missiles = 0;
  for (int slot = 0; slot < kCarriedItemSlots; ++slot) {
    if (c.carried_counts[slot] == 0 || !object_of(c.carried_ids[slot], &r)) continue;
    if (r.SPECIAL == sub_missile_launcher) bow = true;
    if (r.SPECIAL == sub_missile) missiles += c.carried_counts[slot];
  }
  return bow && missiles > 1 ? 1 : 0;
}

int npc_choose_weapon(int creature) {
  if (!is_live_row(creature) || creature_table[creature].body_class != body_person) return 0;
  CreatureRecord& c = creature_table[creature];
  const bool bow_wanted = npc_prefers_bow(creature) != 0;
  ObjectRecord held;
  if (object_of(c.wielded_item, &held) && (is_bow(held) != 0) != bow_wanted) {
    npc_unwield(creature);
  }
  if (c.wielded_item != 0 && random_below(keeps_weapon_odds) != 0) return 0;

  Choice skilled, strong;
  for (int slot = 0; slot < kCarriedItemSlots; ++slot) {
    ObjectRecord r;
    if (c.carried_counts[slot] == 0 || !object_of(c.carried_ids[slot], &r)) continue;
    if (r.TYPE != category_weapon || is_arrow(r) || (is_bow(r) != 0) != bow_wanted) continue;
    const int rating = attack_rating(r);
    const int sum = usable_impacts(r);
    if (has_best_skill(creature, r) && rating >= skilled.rating && sum > skilled.value) skilled = {slot, rating, sum};
    // Only the best impact counts: no aspect is drawn for a weapon not yet in hand.
    const int impact = weapon_profile_of(r, 0).best_impact;
    if (rating >= strong.rating && impact > strong.value) strong = {slot, rating, impact};
  }
  const bool skilled_won = skilled.slot >= 0 && skilled.slot != strong.slot;
  const int slot = skilled_won ? skilled.slot : strong.slot;
  if (slot < 0) return 0;
  const int id = c.carried_ids[slot];

  if (c.wielded_item != 0 && object_of(c.wielded_item, &held)) {
    const bool put_away = skilled_won ? !has_best_skill(creature, held) : compare_weapons(c.wielded_item, id) == 2;
    if (put_away) npc_unwield(creature);
    if (c.wielded_item != 0) return 0;
  }
  show_weapon_event(creature, id, "WIELD_WEAPON");
  take_from_creature_slot(creature, slot, 1);
  c.wielded_item = id;
  c.aiming = 0;
  return 1;
}
