// What the rest of the game asks of skills, combat and health: skill values and
// rolls, fighting, wounds and death, fatigue, sleep, load and speed, food and
// drink, and the felt temperature.
//
// who: -1 the player, else a live creature row.
#pragma once

struct ObjectRecord;

// --- Shared state ------------------------------------------------------------

constexpr int no_tactical_advantage = -1000;

// The side that won an immediate extra action: -1000 none, -1 the player, or a
// creature row.
extern int TACTICAL_ADVANTAGE;
// The live rows (-1 the player) of the attacker and defender of the exchange
// being resolved; the message templates read them.
extern int fight_attacker;
extern int fight_defender;
// 1 while the player sleeps (set by Sleep); the side panel shows it.
extern unsigned char player_asleep;
// Why sleep ended; 0 while it goes on (6: rain or snow on a sleeper outdoors).
extern unsigned char wake_cause;
// The subsystem's run-time state back to its start.
void reset_health_state();

// --- Skills ------------------------------------------------------------------

// The skills file's code of each culture 0..13 (its multiplier tag's key).
constexpr int skill_culture_code_count = 14;
extern const char* const culture_skill_codes[skill_culture_code_count];
// What the skills file says of a skill for who (definition_* of
// health/skill_codes.h): the start value (keep its low 8 bits), the attribute
// average, the group class or the key character. Unknown names give 0.
int read_skill_definition(int who, const char* skill_name, int mode);
// The skills of a new character, rows 0..28, and its culture's first ritual.
constexpr int initial_skill_count = 29;
void set_initial_skills();
const char* initial_skill_name(int row);
// The sum of n six-sided dice; 0 when n <= 0.
int roll_d6(int n);
// Lowers both penalties of an opposed roll until neither side's level is below 0.
void EML_sync(int attacker_skill, int* attacker_penalty, int defender_skill, int* defender_penalty);
// The word of a skill level ("unskilled" .. "grandmaster", empty above).
const char* skill_level_word(int value);

// The skill percentage; 1000 for a skill the player lacks.
int skill_value(int who, const char* skill_name);
// The player's check, 0..3 (critical failure .. critical success); may
// improve the skill.
int skill_check(int penalty, int bonus, const char* skill_name, int mode);
// A roll against a value less a penalty, 0..3.
int skill_roll(int penalty, int value);
// 0 when cancelled.
int use_skill_command();
// Opens the menu of a skill that has one.
void use_skill(const char* skill_name);
// A line on the player's prospects with the skill.
const char* skill_prospects_text(const char* skill_name, int mode);
// Adds a skill to the first free slot unless the player has it.
void add_skill(int ignored, const char* skill_name);

// --- Fighting ------------------------------------------------------------------

// One attack command for an attack key.
void attack_menu(int key);
// side: a creature row, -1 the player; -1000 clears.
void set_tactical_advantage(int side);
// The creatures fighting the player next to him (0 for anyone else).
int count_attackers(int who, int mode);
// 1 when the creature took the item of that `crdata` row.
int npc_pick_up(int creature, int crdata_row);
void npc_combat_turn(int creature, int crdata_row);
// The creature turns aggressive against the target (-1 the player).
void npc_attacks(int creature, int target, int value);
// The creature flees from `from` (-1 the player): 1 fleeing, 0 a companion.
int npc_escape(int creature, int from);
void npc_stop_fighting(int creature);
// The creature's combat target (-1 the player) and where the target was seen.
void set_npc_target(int creature, int target);
// Finds the creature's target: the distance to it.
int npc_locate_target(int creature);
// An attacked creature weighs its wounds against its aggressiveness.
void npc_morale_check(int creature, int attacker, int mode);
// Steps toward the target and attacks when beside it.
void npc_close_and_attack(int creature, int crdata_row);
// Narrates and applies one melee exchange between fight_attacker and fight_defender.
int melee_result(int attack, int attack_result, int defence, int defence_result);

// --- Wounds, shock and death -----------------------------------------------------

// attacker: a creature row, -1 the player, -1000 none.
void apply_wound(int victim, int aspect, int impact, int location, int side, int attacker);
// A body location 0..18 of the zone; the side drawn with it is left in
// hit_location_side.
int random_hit_location(int zone, int who);
extern int hit_location_side;
// What last hurt the player, for the death message; emptied before each command.
extern char last_injury_cause[64];
const char* body_part_name(int location, int who);
// 1 when the shock test failed.
int shock_turn(int who);
// 1 when who bled to death.
int bleeding_turn(int who, int x, int y);
int injury_percent(int who);
// Both may end the character (game state -1).
void hourly_vitals();
void injury_death_check();
void debug_hurt_player();
// The player lies unconscious while shock keeps him down, then lies awake.
void lie_unconscious();
// The slot of the picked entry, -1 when left with ESC.
int injuries_screen();
// 1 when who was lying and rose this turn.
int stand_up_check(int who);
// 0..1; 1 when the creature's limbs are fully impaired.
float limb_impairment(int creature);
// A creature off the ground comes down; a standing one falls.
void fall_prone(int creature, int mode);

// --- Fatigue, sleep, load and speed ----------------------------------------------------

void set_pace(int who, int pace);
void update_fatigue(int who, int divisor);
// The player's energy never falls below 0.
void spend_energy(int who, int minutes);
// mode 1 sleep by choice, 0 forced by exhaustion.
void Sleep(int mode);
float player_load_factor();
// Recomputes and stores the carried load in lb.
float carried_weight(int who);
// The player's standard penalty.
int total_burden();
int encumbrance_percent(int who);
int fatigue_penalty(int who);
// Speed after penalties; negative: cannot move.
int movement_speed(int who);
// Unhindered speed; never 0, as callers divide by it.
int base_speed(int who);
// The penalty sources that hinder moving (a mask of source bits).
int movement_penalty_sources();
// The player's penalty from one source (1 wounds, 2 fatigue, 3 starvation,
// 4 carried load); 0 for any other.
int penalty_by_source(int who, int source);
// Why the sources of the mask hinder the player, for a refusal message.
const char* penalty_reason_text(int source_mask);
// The most energy the body can hold.
int max_energy(int who);
// The creature's wielded weapon falls to the ground (mode 0: at its feet).
void fumble_drop(int creature, int mode);
// The player's carried food a day older.
void spoil_carried_food();
// The player's ailments a day further on.
void daily_ailments();
// 0..255.
int hunger_level(int who);
// phrase 0 the state word, 1 the lead-in phrase of the message.
const char* fatigue_word(int exhaustion, int phrase);

// --- Food, drink and warmth ---------------------------------------------------------------

void eat_command();
void drink_command();
// The "%s cut" meat object of a creature kind with the given weight into out;
// null when none was made.
ObjectRecord* meat_cut_object(ObjectRecord* out, const char* creature_name, int kind, float weight);
// Cooking by method: the dish's object id, or -1.
int Kokkaa(int method, const char* text, int mode, int food_id);
int cook_dish(int method, int recipe_action, const char* recipe_name, int minutes);
// Action 122: cooking a recipe by name.
void cook_recipe(const char* recipe_name);
// Trade value per lb of a food from its nutrient bytes.
float food_value(const ObjectRecord* record);
// The energy (kcal) of one item of a food.
float ravinto(const ObjectRecord* record);
// Food eaten: the stomach, energy and thirst of who take lbs of it.
void nourish(int who, int mode, float lbs, const ObjectRecord* record);
// Puts contents into a container: the object id of the filled contents.
int Sailioi(int contents_id, int container_id, int type_code, int count);
// advance 1 first steps the outdoor temperature by one hour.
void update_felt_temperature(int advance);

// --- Wounds, limbs and bodies as the look page reads them --------------------------

// The text of one wound or disease slot for the lists of injuries (who -1 the player).
const char* wound_description(int who, int slot);
// "LEG_INJURY:..." message text of the impairment of who's legs, or empty.
const char* leg_injury_text(int who);
// How badly one leg (limb 1) or arm (limb 2) of a side (1 right, 2 left) is hurt, 0..1.
float limb_wound_load(int who, int limb, int side);
// Metres above sea of who's feet, and the height of its body's centre above them.
float creature_elevation(int who);
float target_size_factor(int who);
// How fast who tires.
float fatigue_rate(int who);
