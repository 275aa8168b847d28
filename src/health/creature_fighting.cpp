// Creatures that fight: taking a target, closing in and striking, testing
// their morale when hit, fleeing, calming down, and the player's companions
// and trained pets joining in against whoever attacks him.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/debug_console.h"
#include "core/entry_kinds.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/combat.h"
#include "health/health.h"
#include "screen/logs.h"
#include "world/culture_codes.h"
#include "world/vision.h"

// Runs a creature's fight turn by turn and its answer to being hit. npc_combat_turn locates the
// target into located_target, makes noise and counts down the fighting turns. When the player is
// the foe it calls the player's allies in, then either aims and looses a bow or steps in and
// strikes with a weapon or a natural attack. npc_morale_check adds the wounds and rolls against
// hyokkaavyys to choose fleeing or attacking. npc_attacks and npc_escape switch the creature's
// state, and npc_stop_fighting puts back its saved state. located_target holds only what the last
// successful npc_locate_target wrote, so a reader must locate first. Target -1 is the player.
LocatedTarget located_target;

namespace {

constexpr int noise_of_fighting = 3;
// Count 0 means this many turns, and larger counts are cut to it.
constexpr int fight_without_count = 255;
// Outside rows 0 to 2, so it cannot be taken for a row.
constexpr int no_natural_attack = 1000;
constexpr int natural_attack_rows = 3;
// Passed to disturbance_event when the player hits a villager.
constexpr int villager_disturbance = 10000;
constexpr int villager_disturbance_modifier = -100;
// Full impairment, with the strain of a fight added.
constexpr int impairment_of_a_blow = 10;
// Row to test for impairment: arms for "PUNCH", legs for any other attack word.
constexpr int limbs_legs = 0;
constexpr int limbs_arms = 3;

// The format may use up to two integers. b is 0 when not given.
void debug_numbers(const char* format, int a, int b = 0) {
  char line[120];
  std::snprintf(line, sizeof line, format, a, b);
  debug_message(line);
}

// An aggressive creature in debug-log mode rolls morale only on its 5th, 10th and 15th wound.
bool tested_hit(int hits) { return hits == 5 || hits == 10 || hits == 15; }

bool holds_bow(int creature) {
  ObjectRecord r{};
  const int id = creature_table[creature].wielded_item;
  return id != 0 && get_object_record(&r, id) != nullptr && r.SPECIAL == sub_missile_launcher;
}

// For the player the creature's sees_player flag decides. Any other target needs line of sight,
// with the creature's facing, to its located position.
bool sees_target(int creature) {
  const CreatureRecord& c = creature_table[creature];
  if (located_target.target == -1) return c.sees_player != 0;
  return line_of_sight(creature_x(creature), creature_y(creature), located_target.x, located_target.y, c.facing) != 0;
}

// Looses a drawn bow at the target: true when the shot took place.
bool shoot(int creature) {
  CreatureRecord& c = creature_table[creature];
  // With no missile no shot is made, and the turn goes on to stepping in.
  const int arrow = npc_take_missile(creature, 1);
  if (arrow == 0) return false;
  if (!resolve_attack(creature, arrow, 1, located_target.target, c.wielded_item)) return false;
  // Aiming is cleared only after a shot, so the next shot needs another aiming turn.
  c.aiming = 0;
  return true;
}

}  // namespace

// A creature that is hunting or eating keeps its goals.
void npc_clear_goals_unless_busy(int creature) {
  if (!is_hunting_or_eating(creature)) remove_goal(creature, -1);
}

// The target's position now becomes its last seen place.
void set_npc_target(int creature, int target) {
  if (!is_live_row(creature)) return;
  CreatureRecord& c = creature_table[creature];
  c.opponent = target;
  c.target_seen_x = static_cast<int16_t>(creature_x(target));
  c.target_seen_y = static_cast<int16_t>(creature_y(target));
}

// For the player the last seen place is updated only while the creature sees him, so an unseen
// player is sought where he was last seen. Other targets must be live, have a data row and not be
// dead. The distance is Chebyshev: a creature at (2,3) and a target at (5,4) are 3 apart.
int npc_locate_target(int creature) {
  if (!is_live_row(creature)) return 0;
  CreatureRecord& c = creature_table[creature];
  const int t = c.opponent;
  if (t == creature) return 0;
  int x = 0, y = 0;
  if (t == -1) {
    if (c.sees_player) {
      c.target_seen_x = static_cast<int16_t>(player_x);
      c.target_seen_y = static_cast<int16_t>(player_y);
    }
    x = c.target_seen_x;
    y = c.target_seen_y;
  } else {
    if (!is_live_row(t) || creature_crdata_row(t) < 0 || creature_table[t].state == state_dead) return 0;
    x = creature_x(t);
    y = creature_y(t);
  }
  located_target = {
      .x = x, .y = y, .target = t, .distance = chebyshev_distance(creature_x(creature), creature_y(creature), x, y)};
  return 1;
}

// Opponent 0 marks the creature as having no target.
void npc_stop_fighting(int creature) {
  if (!is_live_row(creature)) return;
  CreatureRecord& c = creature_table[creature];
  c.state = c.saved_state;
  c.opponent = 0;
}

void npc_attacks(int creature, int target, int count) {
  if (!is_live_row(creature) || is_helpless(creature) || target == creature) return;
  npc_clear_goals_unless_busy(creature);
  CreatureRecord& c = creature_table[creature];
  // An aggressive creature already fighting this target is left as it is, though its goals were
  // cleared above.
  if (is_aggressive(creature) && c.opponent == target) return;
  set_npc_target(creature, target);
  c.state = state_fighting;
  if (count == 0) c.fighting_turns_left = fight_without_count;
  fight_attacker = creature;
  fight_defender = target;
  show_creature_event(creature, "NPC_ATTACKS");
  // A count of 300 becomes 255 turns.
  if (count != 0)
    c.fighting_turns_left = static_cast<uint8_t>(count > fight_without_count ? fight_without_count : count);
}

// Returns 1 at once when already fleeing. A companion never flees and returns 0.
int npc_escape(int creature, int from) {
  if (!is_live_row(creature)) return 0;
  if (is_escaping(creature)) return 1;
  if (is_companion(creature)) return 0;
  CreatureRecord& c = creature_table[creature];
  remove_goal(creature, -1);
  c.opponent = from;
  c.state = state_escaping;
  clear_escape_place(creature);
  raise_flight_urge(creature, 1);
  show_creature_event(creature, "DO_ESCAPE");
  return 1;
}

void npc_morale_check(int creature, int attacker, int hits) {
  // A hit from the cloaked player gives no reaction.
  if (!is_live_row(creature) || is_helpless(creature) || (cloaking && attacker == -1)) return;
  CreatureRecord& c = creature_table[creature];
  // An aggressive creature hit by another creature fights back with no morale roll.
  if (is_aggressive(creature) && attacker != -1) {
    npc_attacks(creature, attacker, 0);
    return;
  }
  // A person or passive creature hit by the player raises a disturbance at the player's place,
  // unless it is a pet, a companion or of the rozadev culture.
  if (attacker == -1 && (c.body_class == body_person || is_passive_creature(creature)) && !is_pet(creature) &&
      !is_companion(creature) && c.culture != culture_rozadev) {
    disturbance_event(villager_disturbance, player_x, player_y, villager_disturbance_modifier);
  }
  c.opponent = attacker;
  const int taken = c.haavat + hits;
  // Wounds are held at 255 at most.
  c.haavat = static_cast<uint8_t>(taken > 255 ? 255 : taken);
  debug_numbers("haavat: %d hyokkaavyys: %d", c.haavat, c.hyokkaavyys);
  if (debug_logs_on && is_aggressive(creature) && !tested_hit(c.haavat)) {
    debug_message("Ei moraalitarkistus vuoro");
    return;
  }
  // d runs 1 to 100. With hyokkaavyys 70 the rolls 70 to 100 (31 of 100) flee, and 1 to 69 fight.
  const int d = random_below(100) + 1;
  if (d >= c.hyokkaavyys) {
    if (npc_escape(creature, attacker)) debug_message("pakeksi!");
    return;
  }
  if (!is_aggressive(creature)) show_creature_event(creature, "SOUND_THREATEN");
  npc_attacks(creature, attacker, 0);
}

// A fighting or fleeing creature gives 1 only when its located target is a or b. Any other
// creature gives 1 when it is a non-passive animal, whatever a and b are.
int creature_targets_either(int a, int b, int creature) {
  if (!is_live_row(creature)) return 0;
  if (is_aggressive(creature) || is_escaping(creature)) {
    return npc_locate_target(creature) && (located_target.target == a || located_target.target == b) ? 1 : 0;
  }
  return is_animal(creature) && !is_passive_creature(creature) ? 1 : 0;
}

// The attack word is copied with a bound, since the stored word need not end in a zero. An empty
// row is unusable, and a row is usable while its limbs' impairment stays below 1.0.
int natural_attack_usable(int creature, int row) {
  if (!is_live_row(creature) || row < 0 || row >= natural_attack_rows) return 0;
  const CreatureRecord& c = creature_table[creature];
  char name[sizeof c.attack_words[row] + 1];
  std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof c.attack_words[row]), c.attack_words[row]);
  if (name[0] == '\0') return 0;
  const int limbs = std::strcmp(name, "PUNCH") == 0 ? limbs_arms : limbs_legs;
  return arm_impairment(creature, limbs, impairment_of_a_blow) < 1.0f ? 1 : 0;
}

// Random rows are tried until one is usable. The loop ends because a usable row was found just
// before.
int npc_pick_natural_attack(int creature) {
  bool any = false;
  for (int row = 0; row < natural_attack_rows; ++row) any = any || natural_attack_usable(creature, row);
  if (!any) return no_natural_attack;
  for (;;) {
    const int row = random_below(natural_attack_rows);
    if (natural_attack_usable(creature, row)) return row;
  }
}

int npc_step_toward_target(int creature) { return step_toward(creature, located_target.x, located_target.y); }

// Each creature entry that is a companion or a pet dog joins, unless it is the attacker or already
// aggressive. It also needs line of sight to the attacker or the attacker's place to be visible.
// crdata_row is not used.
void allies_join_fight(int attacker, int crdata_row) {
  (void)crdata_row;
  if (!is_live_row(attacker)) return;
  const int ax = creature_x(attacker), ay = creature_y(attacker);
  const int facing = creature_table[attacker].facing;
  for (int row = 0; row < kCrdataRows; ++row) {
    if (crdata[row].TYPE != entry_creature) continue;
    const int ally = live_row_of_reference(crdata[row].DATA);
    if (ally < 0 || ally == attacker || is_aggressive(ally)) continue;
    // The dog is the pet that obeys the pet menu's "Attack".
    const bool trained_pet = is_pet(ally) && creature_table[ally].kind_code == creature_kind_dog;
    if (!is_companion(ally) && !trained_pet) continue;
    if (line_of_sight(crdata[row].x, crdata[row].y, ax, ay, facing) || is_visible(ax, ay)) {
      npc_attacks(ally, attacker, 0);
    }
  }
}

// A player target that is not adjacent ends the fight with 0, and a target out of reach gives 0. A
// wielded weapon strikes. With no usable natural attack the creature flees and returns -1.
int npc_close_and_attack(int creature, int crdata_row) {
  (void)crdata_row;
  if (!is_live_row(creature)) return 0;
  CreatureRecord& c = creature_table[creature];
  const int target = c.opponent;
  face_creature_toward(creature, located_target.x, located_target.y);
  const int x = creature_x(creature), y = creature_y(creature);
  if (target == -1 && !adjacent_to_player(x, y)) {
    npc_stop_fighting(creature);
    return 0;
  }
  if (std::abs(located_target.x - x) > 1 || std::abs(located_target.y - y) > 1) return 0;
  if (c.wielded_item != 0) return resolve_attack(creature, c.wielded_item, 1, target, 0);
  const int row = npc_pick_natural_attack(creature);
  if (row == no_natural_attack) {
    npc_escape(creature, target);
    return -1;
  }
  return resolve_attack(creature, row, 0, target, 0);
}

void npc_combat_turn(int creature, int crdata_row) {
  if (!is_live_row(creature)) return;
  if (!npc_locate_target(creature)) {
    npc_stop_fighting(creature);
    return;
  }
  record_noise(creature_x(creature), creature_y(creature), noise_of_fighting, creature);
  set_noise_level(creature, noise_of_fighting);
  npc_clear_goals_unless_busy(creature);
  CreatureRecord& c = creature_table[creature];
  // When the turns run out the creature calms down before acting.
  if (c.fighting_turns_left == 0) {
    show_creature_event(creature, "NPC_CALMS_DOWN");
    npc_stop_fighting(creature);
    return;
  }
  --c.fighting_turns_left;
  // Allies are called in only when the player is the opponent.
  if (c.opponent == -1) allies_join_fight(creature, crdata_row);
  if (npc_choose_weapon(creature)) return;
  // With a bow and the target seen, the first turn only aims. After that a coin toss chooses
  // shooting, and a missed toss or a failed shot falls through to stepping in and striking. With
  // the target unseen, a failed step ends the turn.
  if (holds_bow(creature)) {
    if (sees_target(creature)) {
      if (!c.aiming) {
        c.aiming = 1;
        return;
      }
      if (random_below(2) == 0 && shoot(creature)) return;
    } else if (!npc_step_toward_target(creature)) {
      return;
    }
  }
  if (!npc_step_toward_target(creature)) return;
  npc_close_and_attack(creature, crdata_row);
}
