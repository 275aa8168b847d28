// The combat exchange between two bodies: the record each side fills, the
// choice of attack and defence, the weapon tests, the outcome tables and the
// injury table. What other subsystems call is declared in health/health.h;
// this header is for the health subsystem and its tests.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/objects.h"

constexpr int combat_text_size = 100;

// One side of an exchange: the attack chosen, or the defence against it.
struct CombatAction {
  int x = 0, y = 0;  // the actor's square when the record was filled
  int action = 0;    // combat_codes.h: attack_* or defence_*
  ObjectRecord weapon{};
  int launcher = 0;    // the bow when shooting, else the thrown item itself
  int move_dodge = 0;  // a defender: 1 it attacked this turn, 2 it moved
  int shooting = 0;
  int armed = 0;  // 0 unarmed; the player's hand 1 or 2, a creature's 1
  int strike_impact = 0;
  int hit_option = 0;
  int impact_cap = 99;
  int dice_limit = 3;
  int zone_difficulty = 0;  // 0 body; 1..3 an aimed zone
  int aspect = 0;
  int aspect_class = 0;
  int zone = 2;      // wound_codes.h zones, or an exact location with a hit option
  int location = 0;  // the body location hit
  int side = 0;
  uint8_t weapon_class = 0;  // attack rating, or a block's defence rating
  int hand = 0;
  int skill_value = 0;  // used when the skill name is empty
  char skill_name[combat_text_size] = "";
  char attack_noun[combat_text_size] = "";
  char attack_word[combat_text_size] = "";
  char body_part[combat_text_size] = "";
};

// The working record that the choices fill, and the two sides' copies.
extern CombatAction combat_work;
extern CombatAction combat_attacker;
extern CombatAction combat_defender;

// The player's remembered menu choices; repeat makes the attack reuse the
// remembered aspect and zone without asking.
struct AttackMemory {
  int last_attack_key = 0;
  int last_aspect_key = 0;
  int last_zone_key = 0;
  int repeat = 0;
};
extern AttackMemory attack_memory;

// The side that won the advantage last (-1000 nobody).
extern int LAST_TACTICAL_ADVANTAGE;

// The exchange's records, memory and advantage back to their start.
void reset_combat_state();

// --- Weapons -----------------------------------------------------------------

struct WeaponProfile {
  int best_impact = 0;
  int best_aspect = 0;
  int best_aspect_class = 0;
  int attack_rating = 0;
  int random_aspect = 0;
  int random_aspect_class = 0;
};
// Usable aspects are those whose impact byte is below 200.
WeaponProfile weapon_attack_profile(int object_id);
// The profile of a record; the random aspect is drawn only with_random.
WeaponProfile weapon_profile_of(const ObjectRecord& record, int with_random);
// 2 when b is the better weapon, else 1.
int compare_weapons(int a, int b);
int is_melee_weapon(const ObjectRecord& record);
// The record's skill field as a terminated text.
void weapon_skill_name(const ObjectRecord& record, char* out, std::size_t size);
int is_lodging_missile(const ObjectRecord& record);
int attack_rating(const ObjectRecord& record);
int defence_rating(const ObjectRecord& record);
// The aspect class a weapon's aspect strikes with.
int aspect_class_of(int aspect);
// 5 x attack class - 5 x defence class.
int weapon_class_modifier(int attack_class, int defence_class);
// The most dice a hit of that strike impact rolls.
int dice_limit(int strike_impact);

// --- Choosing ----------------------------------------------------------------

// 0 none, 1 deathblow, 2 butchering.
int hit_option(int actor, int target);
// Fills combat_work; 0 when the player cancelled a menu.
int choose_attack(int actor, int weapon, int armed, int target, int missile);
// Fills combat_work with the defender's choice against combat_attacker.
void NPCdefend(int defender);
// Always 0: an animal never counterstrikes in defence.
int animal_can_block(int creature);
// 1 it attacked this turn, 2 it moved, 0 neither.
int turn_activity(int who);

// --- Outcomes ----------------------------------------------------------------

// What an exchange's two rolls come to; eight bytes in this order.
struct MeleeOutcome {
  uint8_t attacker_dice;
  uint8_t defender_dice;
  uint8_t block;
  uint8_t attacker_stumble;
  uint8_t defender_stumble;
  uint8_t attacker_fumble;
  uint8_t defender_fumble;
  uint8_t miss;
};
static_assert(sizeof(MeleeOutcome) == 8, "the outcome is eight bytes");

// One cell of an outcome table.
struct OutcomeCell {
  const char* code;  // "A*", "D*", "B*", "AF", "DF", "BF", "AS", "DS", "BS", "DTA", "Blk", "."
  int n;
};
// Narrates the exchange between fight_attacker and fight_defender and reads
// the outcome table of the defence (action: attack_melee or attack_missile).
MeleeOutcome melee_result(int attack, int attack_result, int defence, int defence_result);
// The cell of the defence's table for the two results 0..3.
OutcomeCell outcome_cell(int defence, int attack_result, int defence_result);
// Plays the sound while the player takes part; waits the delay in any case.
void combat_sound(const char* name, int delay_ms);
void announce_tactical_advantage();

// --- Injuries ----------------------------------------------------------------

struct InjuryEffects {
  int severity = 0;  // 0 none, 1 minor, 2 serious, 3 grievous
  int pain = 0;
  int fumble = 0, stumble = 0, bleeding = 0, fatal = 0, shock = 0, amputation = 0;
};
// The injury-table group 0..3 of an aspect class, and the level 0..3 of an
// effective impact within the group.
int injury_group(int aspect_class);
int injury_level(int group, int impact);
// The raw five-character entry of the table.
const char* injury_entry(int aspect_class, int impact, int location);
InjuryEffects injury_table_lookup(int aspect_class, int impact, int location);
// The dice's sum (every die 6 with a hit option) plus the strike impact.
int RealImpact(int dice, int strike_impact, int hit_option);
void store_combat_wound(int victim, int aspect_class, int severity, int location, int side, int pain, int bleeding);

// --- Creatures in a fight ------------------------------------------------------

// 1 when the person took up a weapon this turn (that is its turn).
int npc_choose_weapon(int creature);
// The filled skill row of the highest value, -1 none.
int best_skill_row(int creature);
// The held weapon goes back among the creature's items; 0 when it had none or
// no room for it.
int npc_unwield(int creature);
// 1 when the creature would rather shoot than strike.
int npc_prefers_bow(int creature);
// A PUNCH needs the arms, every other natural attack the legs.
int natural_attack_usable(int creature, int row);
// One step toward the located target: 1 when beside it.
int npc_step_toward_target(int creature);
void npc_clear_goals_unless_busy(int creature);
// The player's companions and trained pets turn on the attacker.
void allies_join_fight(int attacker, int crdata_row);
