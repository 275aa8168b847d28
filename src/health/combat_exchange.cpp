// One exchange of blows between two bodies: the attack chosen and declared,
// the defence chosen, both rolls with their bonuses and penalties, the
// outcome, and what stumbles, fumbles and hits do to both sides.
#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/entry_kinds.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/combat.h"
#include "health/combat_codes.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "health/wound_codes.h"
#include "items/items.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "world/view.h"
#include "world/vision.h"

// The two sides of the exchange under way, -1 being the player. resolve_attack sets both,
// struck_by_accident replaces the defender, and weapon_classes reads them to decide whether the
// player takes part and is told of the weapon classes.
int fight_attacker = 0;
int fight_defender = 0;

namespace {

// A defender passed as this value means the player; resolve_attack turns it into -1 before
// anything else reads it.
constexpr int player_as_defender = 1000;
constexpr int fighting_pace = 10;
constexpr int noise_of_a_blow = 3;
constexpr int untrained_creature_skill = 35;
constexpr int prone_bonus = 20;
constexpr int outnumbered_step = 10;
// Indexed by a zone difficulty of 1..3. Index 0 is never read, because callers first check the
// range; aiming at zone 2, for example, adds 15 to the attacker's penalty.
constexpr int zone_penalties[4] = {0, 10, 15, 20};
// random_below(10) == 0 snaps an arrow, so one lodging arrow in ten is lost in the wound.
constexpr int arrow_snaps_odds = 10;

struct Modifiers {
  int attacker_bonus = 0, defender_bonus = 0;
  int attacker_penalty = 0, defender_penalty = 0;
};

// Formats up to three integers into a 160-character line; a format that uses fewer of them ignores
// the rest.
void debug_numbers(const char* format, int a, int b = 0, int c = 0) {
  char line[160];
  std::snprintf(line, sizeof line, format, a, b, c);
  debug_message(line);
}

const char* declaration_key(const CombatAction& a) {
  if (a.action == attack_missile) return a.shooting ? "BOW_ATTACK_DECLARATION" : "THROW_ATTACK_DECLARATION";
  return a.armed ? "WEAPON_ATTACK_DECLARATION" : "UNARMED_ATTACK_DECLARATION";
}

// When the player defends against an attacker whose square is not visible, only the cannot-see
// message is shown and the attacker goes unnamed.
void declare(int attacker, int defender) {
  if (defender == -1 && !is_visible(creature_x(attacker), creature_y(attacker))) {
    show_message(msg("CANT_SEE_ATTACKER"));
    return;
  }
  show_creature_event(attacker, declaration_key(combat_attacker));
}

// The object id of the weapon the defender holds in the hand, 0 none.
int held_weapon(int who, int hand) {
  // A creature's weapon comes from its live row (0 when the row is not live); the player's comes
  // from the inventory slot wielded in the hand, checked against the slot count.
  if (who != -1) return is_live_row(who) ? creature_table[who].wielded_item : 0;
  const int slot = wielded_slot(hand);
  return slot >= 0 && slot < inventory_slot_count ? player_record.inventory_ids[slot] : 0;
}

// The defender strikes back: its blow is chosen as an attack of its own.
void choose_counterstrike(int attacker, int defender) {
  // The defence's armed and hand fields pick the blow: the held weapon when armed, else a natural
  // attack.
  const CombatAction defence = combat_defender;
  const int weapon = defence.armed ? held_weapon(defender, defence.hand) : npc_pick_natural_attack(defender);
  // missile is 0 here, so the counterstrike is always a blow against the attacker. A cancelled
  // menu leaves a cleared record set to ignore, and the attacker then gets the ignore boost.
  if (!choose_attack(defender, weapon, defence.armed, attacker, 0)) {
    // Cancelling his own blow, the player lets the attack come.
    combat_defender = CombatAction{};
    combat_defender.action = defence_ignore;
    return;
  }
  copy_text(combat_texts.defend_weapon, sizeof combat_texts.defend_weapon, combat_work.attack_noun);
  copy_text(combat_texts.defend_aspect, sizeof combat_texts.defend_aspect, combat_work.attack_word);
  copy_text(combat_texts.bodypart_counterstrike, sizeof combat_texts.bodypart_counterstrike, combat_work.body_part);
  // The attack fields (aspect class, impact, location, side) stay in the record, so that strike()
  // can later wound the attacker with them; only the action is changed.
  combat_defender = combat_work;
  combat_defender.action = defence_counterstrike;
}

// A named skill is looked up; otherwise the stored value is used. A creature left at 0 counts as
// 35, while the player keeps 0.
int attacker_skill(int attacker) {
  const CombatAction& a = combat_attacker;
  int value = a.skill_name[0] ? skill_value(attacker, a.skill_name) : a.skill_value;
  if (attacker != -1 && value == 0) value = untrained_creature_skill;
  return value;
}

// The order is the reverse of attacker_skill: a nonzero stored value wins over the name. A move
// dodge always checks the MOVEDODGE skill.
int defender_skill(int defender) {
  CombatAction& d = combat_defender;
  if (d.action == defence_move_dodge) copy_text(d.skill_name, sizeof d.skill_name, "MOVEDODGE");
  int value = d.skill_value != 0 ? d.skill_value : skill_value(defender, d.skill_name);
  if (defender != -1 && value == 0) value = untrained_creature_skill;
  return value;
}

bool blocks_or_strikes(int defence) { return defence == defence_block || defence == defence_counterstrike; }

// A missile sets both classes to 0, so its modifier is 0. For melee, attack class 3 against
// defence class 1 gives +10 to the attacker, and 1 against 3 gives the defender 10. The message
// context gets the size, clamped to 255.
void weapon_classes(Modifiers& m) {
  const CombatAction& a = combat_attacker;
  const CombatAction& d = combat_defender;
  const bool missile = a.action == attack_missile;
  const int attack_class = missile ? 0 : a.weapon_class;
  const int defence_class = missile ? 0 : d.weapon_class;
  const int modifier = weapon_class_modifier(attack_class, defence_class);
  const int size = modifier < 0 ? -modifier : modifier;
  message_context.wc_bonus = static_cast<uint8_t>(size > 255 ? 255 : size);
  message_context.attack_class = static_cast<uint8_t>(attack_class);
  message_context.defense_class = static_cast<uint8_t>(defence_class);
  debug_numbers(">WPMOD: A:%d D:%d = %d", attack_class, defence_class, modifier);
  // Messages appear only when the player is one of the sides and the attacker is armed.
  const bool told = (fight_attacker == -1 || fight_defender == -1) && a.armed;
  if (modifier < 0) {
    m.defender_bonus += size;
    if (told && blocks_or_strikes(d.action)) show_message(msg("WC_BONUS_DEFENDER_WINS"));
    if (told && d.action == defence_dodge) show_message(msg("WC_BONUS_DODGE"));
  } else if (modifier > 0) {
    m.attacker_bonus += modifier;
    if (told) show_message(msg(blocks_or_strikes(d.action) ? "WC_BONUS_ATTACKER_WINS" : "WC_BONUS_ATTACKER"));
  }
}

// With three upright attackers beside the player, the player's defence penalty rises by 20. A
// missile returns before the posture and zone modifiers, because its aim already went into the
// flight.
void penalties(int attacker, int defender, Modifiers& m) {
  m.attacker_penalty = combat_penalty(attacker);
  m.defender_penalty = combat_penalty(defender);
  if (defender == -1) {
    const int n = count_attackers(-1, 1);
    if (n > 1) {
      m.defender_penalty += outnumbered_step * (n - 1);
      debug_numbers(">OUTNUMBERED BY %d NPCs", n);
    }
  }
  if (combat_attacker.action == attack_missile) return;
  if (creature_posture(defender) != posture_upright) {
    m.attacker_bonus += prone_bonus;
    debug_message("prone modifier: Attacker +20");
  }
  if (creature_posture(attacker) != posture_upright) {
    m.defender_bonus += prone_bonus;
    debug_message("prone modifier: Defender +20");
  }
  const int zone = combat_attacker.zone_difficulty;
  if (zone > 0 && zone < 4) {
    m.attacker_penalty += zone_penalties[zone];
    debug_numbers("ZonePenalty: %d", zone_penalties[zone]);
  }
  // An aimed counterstrike costs the defender the same zone penalty that an aimed attack costs the
  // attacker.
  const int counter_zone = combat_defender.action == defence_counterstrike ? combat_defender.zone_difficulty : 0;
  if (counter_zone > 0 && counter_zone < 4) {
    m.defender_penalty += zone_penalties[counter_zone];
    debug_numbers("DEFENDER ZonePenalty: %d", zone_penalties[counter_zone]);
  }
}

// The player's check takes the penalty as it stands: a penalty of 1 is no
// call for the standard penalty here.
int roll_for(int who, int penalty, int bonus, const char* skill_name, int skill) {
  if (who == -1) return skill_check_exact(penalty, bonus, skill_name, check_once);
  return skill_roll(penalty, bonus + skill);
}

// Stumble messages are shown only when just one side stumbles. Each confirmed stumble or fumble
// gives the tactical advantage to the other side, and all four checks run in this order.
void stumbles_and_fumbles(int attacker, int defender, const MeleeOutcome& o) {
  const int show = o.attacker_stumble && o.defender_stumble ? 0 : 1;
  if (o.defender_stumble && stumble_check(defender, o.defender_stumble, show)) set_tactical_advantage(attacker);
  if (o.attacker_stumble && stumble_check(attacker, o.attacker_stumble, show)) set_tactical_advantage(defender);
  if (o.defender_fumble && fumble_check(defender, o.defender_fumble, combat_defender.hand))
    set_tactical_advantage(attacker);
  if (o.attacker_fumble && fumble_check(attacker, o.attacker_fumble, combat_attacker.hand))
    set_tactical_advantage(defender);
}

// Zero dice means no hit. Otherwise the impact is capped by the side's record: a non-weapon
// missile capped at 6 turns an impact of 9 into 6.
void strike(const CombatAction& side, int dice, int hit_option, int victim, int striker) {
  if (dice == 0) return;
  int impact = RealImpact(dice, side.strike_impact, hit_option);
  if (impact > side.impact_cap) impact = side.impact_cap;
  apply_wound(victim, side.aspect_class, impact, side.location, side.side, striker);
}

// The class of a missile's hit by its closeness to the centre line, 0..3.
int hit_quality_class(int quality) {
  if (quality > 75) return roll_critical_success;
  if (quality > 50) return roll_success;
  if (quality > 25) return roll_failure;
  return roll_critical_failure;
}

void show_flight_text() {
  // The period is appended to a local copy, so missile_state keeps its text; an empty flight text
  // shows nothing.
  char line[MESSAGE_BUFFER_SIZE];
  copy_text(line, sizeof line, missile_state.flight_text);
  if (!line[0]) return;
  append_text(line, sizeof line, ".");
  show_message(line);
}

// The missile came down where the flight ended, or struck an obstacle there.
void missile_comes_down() {
  const MissileState& m = missile_state;
  // An obstacle takes precedence over falling short; when neither happened, nothing is shown.
  if (m.obstacle)
    missile_hits_obstacle(m.missile_id, m.final_x, m.final_y);
  else if (m.fell_short)
    missile_miss_message(m.missile_id, m.final_x, m.final_y);
}

// Things that are no weapons strike softly; cloth, carcasses, food and plants not at all.
void soft_missile(CombatAction& a) {
  // A weapon keeps its own figures. Anything else rolls one die with no strike impact, capped at
  // 6, or at 0 for clothing, carcasses, food and plants.
  if (a.weapon.TYPE == category_weapon) return;
  a.dice_limit = 1;
  a.strike_impact = 0;
  const int t = a.weapon.TYPE;
  const bool harmless = t == category_clothing || t == category_carcass || t == category_food || t == category_plant;
  a.impact_cap = harmless ? 0 : 6;
}

// A body struck that was not aimed at becomes the defender.
void struck_by_accident(int attacker, int aimed_at, int victim) {
  // The location is drawn from the body zone of the victim, and its name is copied into the
  // narration texts so that the outcome names the part actually struck.
  CombatAction& a = combat_attacker;
  fight_defender = victim;
  a.location = random_hit_location(zone_body, victim);
  a.side = last_hit_side;
  copy_text(a.body_part, sizeof a.body_part, body_part_name(a.location, victim));
  copy_text(combat_texts.bodypart, sizeof combat_texts.bodypart, a.body_part);
  show_flight_text();
  const int ax = creature_x(attacker), ay = creature_y(attacker);
  // The victim counts as behind when it is farther from the attacker, by Chebyshev distance, than
  // the intended target.
  const bool behind = chebyshev_distance(ax, ay, creature_x(victim), creature_y(victim)) >
                      chebyshev_distance(ax, ay, creature_x(aimed_at), creature_y(aimed_at));
  show_creature_event(victim, behind ? "MISSILE_ACCIDENTAL_TARGET_BEHIND" : "MISSILE_ACCIDENTAL_TARGET");
}

// What the flight left for the exchange: 0 when it came nowhere near and the
// exchange is over; else the defender (perhaps a body struck by accident).
struct FlightPass {
  bool over = false;
  bool accidental = false;
  int defender = 0;
  int attack_result = 0;
};

// A creature that is targeted gains flight urge even before the missile flies. The launcher is -1
// when the item is thrown by hand.
FlightPass fly_missile(int attacker, int defender) {
  CombatAction& a = combat_attacker;
  MissileState& m = missile_state;
  FlightPass pass;
  pass.defender = defender;
  if (defender != -1) raise_flight_urge(defender, 1);
  m.target = defender;
  m.aiming = a.zone_difficulty;
  missile_attack(attacker, creature_x(defender), creature_y(defender), a.shooting ? a.launcher : -1, &a.weapon);
  // No hit and no evasion ends the exchange here; resolve_attack still returns 1.
  if (!m.hit && m.target_evasion == 0) {
    if (attacker == -1) show_flight_text();
    // Told where the thrower is seen: a wild shot far off goes unnoticed.
    if (m.wild) show_seen_or_heard(attacker, msg("MISSILE_WILD"), "");
    m.miss_told = 1;
    missile_comes_down();
    pass.over = true;
    return pass;
  }
  if (!m.hit) {
    // It flew close past the target: the exchange tells that pass.
    m.hit_quality = m.target_hit_quality;
    m.evasion = m.target_evasion;
    m.outcome = m.target_outcome;
  } else {
    // The strike impact is averaged with the flight's impact dice, rounding up: (4 + 7 + 1) / 2 =
    // 6. soft_missile runs afterwards, so a non-weapon still ends up at 0.
    a.strike_impact = (a.strike_impact + m.impact_dice + 1) / 2;
    soft_missile(a);
    if (m.victim != defender) {
      struck_by_accident(attacker, defender, m.victim);
      pass.defender = m.victim;
      pass.accidental = true;
    }
  }
  // For a missile, the attack result comes from how close the flight came, not from a skill roll.
  pass.attack_result = hit_quality_class(m.hit_quality);
  return pass;
}

// A missile that struck lodges in a creature or falls where it struck.
void missile_comes_to_rest(int defender, int attacker_dice) {
  const MissileState& m = missile_state;
  if (!m.hit) {
    missile_comes_down();
    return;
  }
  const ObjectRecord& missile = combat_attacker.weapon;
  // Only a hit with more than one attacker die lodges, and only in a creature, not in the player.
  // A snapped arrow returns without being placed anywhere. If the creature cannot take the item,
  // it falls at the final square.
  if (is_lodging_missile(missile) && attacker_dice > 1 && defender != -1) {
    // One arrow in ten snaps in the wound.
    if (is_arrow(missile) && random_below(arrow_snaps_odds) == 0) return;
    if (creature_add_item(defender, m.missile_id, 1)) return;
  }
  aseta_heitetty_esine(m.final_x, m.final_y, m.missile_id);
}

}  // namespace

void reset_combat_state() {
  combat_work = combat_attacker = combat_defender = CombatAction{};
  attack_memory = {};
  TACTICAL_ADVANTAGE = LAST_TACTICAL_ADVANTAGE = no_tactical_advantage;
  fight_attacker = fight_defender = 0;
}

// Returns 0 only when the player cancels the attack menu, before any pace, noise or declaration. A
// missile that misses, and every finished exchange, returns 1.
int resolve_attack(int attacker, int weapon, int armed, int defender, int missile) {
  update_view();
  if (defender == player_as_defender) defender = -1;
  fight_attacker = attacker;
  fight_defender = defender;
  if (!choose_attack(attacker, weapon, armed, defender, missile)) return 0;

  set_pace(attacker, fighting_pace);
  record_noise(creature_x(attacker), creature_y(attacker), noise_of_a_blow, attacker);
  set_noise_level(attacker, noise_of_a_blow);
  // This copy must come before NPCdefend and choose_counterstrike, which both rebuild combat_work
  // and read combat_attacker.
  combat_attacker = combat_work;
  const CombatAction& a = combat_attacker;
  copy_text(combat_texts.attack_bow, sizeof combat_texts.attack_bow,
            a.shooting ? item_name_count(a.launcher, 1, 0) : "");
  copy_text(combat_texts.attack_weapon, sizeof combat_texts.attack_weapon, a.attack_noun);
  copy_text(combat_texts.attack_aspect, sizeof combat_texts.attack_aspect, a.attack_word);
  copy_text(combat_texts.bodypart, sizeof combat_texts.bodypart, a.body_part);
  declare(attacker, defender);

  const bool thrown = a.action == attack_missile;
  FlightPass pass;
  if (thrown) {
    pass = fly_missile(attacker, defender);
    if (pass.over) return 1;
    defender = pass.defender;
  }

  NPCdefend(defender);
  combat_defender = combat_work;
  // A missile is met by the body's movement, or not at all.
  if (thrown) combat_defender.action = missile_state.evasion != 0 ? defence_move_dodge : defence_ignore;
  if (combat_defender.action == defence_block)
    copy_text(combat_texts.defend_weapon, sizeof combat_texts.defend_weapon, combat_defender.attack_noun);
  if (combat_defender.action == defence_counterstrike) choose_counterstrike(attacker, defender);
  const CombatAction& d = combat_defender;

  // Read after the counterstrike is chosen, so that a counterstriking defender uses its attack
  // skill.
  const int skill_a = attacker_skill(attacker);
  const int skill_d = defender_skill(defender);
  char line[300];
  std::snprintf(line, sizeof line, "A-SKILL:%.100s(%d) D-SKILL:%.100s(%d)", a.skill_name, skill_a, d.skill_name,
                skill_d);
  debug_message(line);

  Modifiers m;
  weapon_classes(m);
  penalties(attacker, defender, m);
  debug_numbers(">A_BONUS:%d D_BONUS:%d", m.attacker_bonus, m.defender_bonus);
  debug_numbers(">A_PEN:%d D_PEN:%d", m.attacker_penalty, m.defender_penalty);
  // EML_sync takes both skills and can rewrite both penalties; the rolls use what it leaves.
  EML_sync(skill_a, &m.attacker_penalty, skill_d, &m.defender_penalty);
  debug_numbers(">EML_sync A_PEN:%d D_PEN:%d", m.attacker_penalty, m.defender_penalty);

  // A missile's two results are what its flight came to.
  int attack_result =
      thrown ? pass.attack_result : roll_for(attacker, m.attacker_penalty, m.attacker_bonus, a.skill_name, skill_a);
  const int defence_result =
      thrown ? missile_state.outcome : roll_for(defender, m.defender_penalty, m.defender_bonus, d.skill_name, skill_d);
  // An ignored blow raises the attacker's melee result by one step, stopping at critical success;
  // a failure, for example, becomes a success.
  if (!thrown && d.action == defence_ignore) {
    debug_numbers("Puolustus Ignore: SUCCESS (%d) BOOST", attack_result);
    if (attack_result < roll_critical_success) ++attack_result;
    debug_numbers("Puolustus Ignore: SUCCESS NOW %d", attack_result);
  }

  const MeleeOutcome outcome = melee_result(a.action, attack_result, d.action, defence_result);
  // The missile comes to rest before the stumbles and wounds, using the attacker's dice from the
  // outcome.
  if (thrown) missile_comes_to_rest(defender, outcome.attacker_dice);
  stumbles_and_fumbles(attacker, defender, outcome);
  strike(a, outcome.attacker_dice, a.hit_option, defender, attacker);
  // The defender's blow never carries a hit option.
  strike(d, outcome.defender_dice, hit_option_none, attacker, defender);
  announce_tactical_advantage();
  // A body struck by accident takes its wounds in at its own next turn.
  if (defender != -1 && !pass.accidental) {
    npc_morale_check(defender, attacker, 1);
    alert_group(defender, attacker);
    update_creature_wounds(defender);
  }
  return 1;
}

int count_attackers(int who, int mode) {
  // Only the player can be counted as outnumbered; anyone else gets 0.
  if (who != -1) return 0;
  int count = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    if (crdata[row].TYPE != entry_creature) continue;
    const int c = live_row_of_reference(crdata[row].DATA);
    if (c < 0) continue;
    const CreatureRecord& r = creature_table[c];
    if (!adjacent_to_player(crdata[row].x, crdata[row].y)) continue;
    // A creature is counted when it is a live ground mover beside the player, aggressive, not
    // helpless and with opponent -1; mode 1 also requires it to be upright.
    if (r.movement_type != mover_ground || !is_aggressive(c) || is_helpless(c) || r.opponent != -1) continue;
    if (mode == 1 && r.posture != posture_upright) continue;
    ++count;
  }
  return count;
}
