// What the rest of the game asks of skills, combat and health: skill values and
// rolls, fighting, wounds and death, fatigue, sleep, load and speed, food and
// drink, and the felt temperature.
//
// who: -1 the player, else a live creature row.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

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
extern unsigned char sleeping;
// Why sleep ended (health/sleep_codes.h); 0 while it goes on.
extern unsigned char wake_cause;
// The subsystem's run-time state back to its start, in two parts: what one
// character's play left (fights, missiles, sleep, the dish, the last hit), and
// the whole run's skill-command runner.
void reset_health_play_state();
void reset_health_run_state();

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
// The same check with the penalty taken as it stands: a penalty of 1 is 1.
int skill_check_exact(int penalty, int bonus, const char* skill_name, int mode);
// A roll against a value less a penalty, 0..3.
int skill_roll(int penalty, int value);
// 0 when cancelled.
int use_skill_command();
// Uses the skill of a row of the player's skill table; nothing for an empty row.
void use_skill_slot(int row);
// Runs the command or option menu of a skill by name.
void use_skill(const char* skill_name);
// One command a skill opens: found by a word of the skill's name, named.
struct SkillCommand {
  const char* word;  // found anywhere in the skill's name
  bool local_map_only;
  void (*run)();
  bool last;  // nothing after it runs
  const char* name;
};
// How use_skill runs the command it found, chosen at run time: the game runs
// it; a test may record the commands opened instead.
using SkillCommandRunner = void (*)(const SkillCommand& command);
extern SkillCommandRunner skill_command_runner;
// The game's runner: runs the command.
void run_skill_command(const SkillCommand& command);
// A line on the player's prospects with the skill.
const char* skill_prospects_text(const char* skill_name, int mode);
// Adds a skill to the first free slot unless the player has it.
void add_skill(int ignored, const char* skill_name);

// --- Fighting ------------------------------------------------------------------

// One attack command for an attack key.
void attack_menu(int key);
// The player strikes an adjacent square: mode 1 or 2 the weapon in that hand,
// 3 a kick, 4 a punch. 1 when the turn is spent.
int player_attack(int mode);
// What the last throw or shot left for its callers; each missile attack
// overwrites it. target and aiming are set by the caller before the attack.
constexpr int missile_text_size = 1024;
constexpr int missile_no_body = -1000;
struct MissileState {
  int target = missile_no_body;  // creature row, -1 the player, -1000 a square
  int aiming = 0;                // 0 the body, else the aimed zone's difficulty 1..3
  int missile_id = 0;
  uint8_t glyph = 0;
  int success = 0;  // the thrower's roll 0..3
  char flight_text[missile_text_size] = "";
  int total_distance = 0;  // metres
  int distance_flown = 0;  // metres
  float impact_speed = 0.0f;
  int impact_dice = 0;
  int final_x = 0, final_y = 0;
  int hit = 0;
  int obstacle = 0;
  int target_reached = 0;
  int too_far = 0;
  int fell_short = 0;
  int victim = missile_no_body;
  int hit_quality = 0;  // 1..101, closeness to the centre line of the victim's square
  int evasion = 0;      // 0 not, 1 dodged on the spot, 2 dodged moving, 3 missed by size or zone
  int outcome = 0;      // 3 the victim escaped, 0 its dodge failed
  int target_hit_quality = 0, target_evasion = 0, target_outcome = 0;
  int wild = 0;       // the flight came nowhere near the target
  int miss_told = 0;  // the miss has been told already
};
extern MissileState missile_state;
// Throws (launcher below 1) or shoots the missile (its record) from the
// attacker (-1 the player) at the square; results in missile_state.
void missile_attack(int attacker, int x, int y, int launcher, const ObjectRecord* missile);
// Flies the missile square by square from the launch square toward the target
// square with gravity, drag and the spread cone.
void missile_flight(int x0, int y0, int x1, int y1, int drag, float cone, float launch_height, float aim_height,
                    float s0);
// 1 a body was hit, -1 the body there escaped, 0 no body taken up.
int missile_hit_test(int x, int y, int closeness);
// 1 when the square stops the missile; closeness 1000 asks whether it is an obstacle at all.
int missile_blocked(int x, int y, int closeness, int x1, int y1);
// The missile came down short: the ground messages.
void missile_miss_message(int missile_id, int x, int y);
// The missile struck the obstacle at the square: it breaks or comes to rest there.
void missile_hits_obstacle(int missile_id, int x, int y);
// Percent of a square the body fills, 15..100.
int target_size(int who);
float spread_cone(int accuracy);
// a + r x (b - a) with r a raw draw over 2^31.
float uniform_random(float a, float b);
float heading_angle(int x0, int y0, int x1, int y1);
float distance_m(int x0, int y0, int x1, int y1);
float ground_height(int x, int y);
float GetMissileVelocity(const ObjectRecord& missile);
float launcher_boost(int launcher);
float aerodynamics(const ObjectRecord& missile);
int impact_dice(float s0, float s1, const ObjectRecord& missile);
// The practice the player's check gives: less near, full at a creature.
int missile_practice_mode(int distance, int target);
// The accuracy of a roll, held by the missile's quality grade, 0..100.
int missile_accuracy(int success, int grade);
// The roll a missile of that quality grade allows: a crude one never flies perfectly.
int held_missile_success(int roll, int grade);
// The id of an arrow the creature carries (taking one when take), 0 none.
int npc_take_missile(int creature, int take);
// side: a creature row, -1 the player; -1000 clears.
void set_tactical_advantage(int side);
// The creatures fighting the player next to him (0 for anyone else).
int count_attackers(int who, int mode);
void npc_combat_turn(int creature, int crdata_row);
// The creature turns aggressive against the target (-1 the player).
void npc_attacks(int creature, int target, int value);
// 1 when the creature (an attacker, or -1 the player) or the other one may take
// the target on: whether a pet can be set upon it.
int creature_targets_either(int attacker, int creature, int target);
// The creature flees from `from` (-1 the player): 1 fleeing, 0 a companion.
int npc_escape(int creature, int from);
void npc_stop_fighting(int creature);
// The creature's combat target (-1 the player) and where the target was seen.
void set_npc_target(int creature, int target);
// Finds the creature's target: 1 with located_target filled, 0 when it has
// none on the map (gone, dead, itself) or the creature is the player.
int npc_locate_target(int creature);
// Where npc_locate_target found the target, and how far it is.
struct LocatedTarget {
  int x = 0, y = 0, target = 0, distance = 0;
};
extern LocatedTarget located_target;
// An attacked creature weighs its wounds against its aggressiveness.
void npc_morale_check(int creature, int attacker, int mode);
// Attacks the target when beside it: 1 attacked, 0 not, -1 fled for lack of
// a usable attack.
int npc_close_and_attack(int creature, int crdata_row);
// One exchange of blows between two bodies (creature rows, -1 the player; a
// defender of 1000 is the player too): 1 when it took place, 0 when the player
// cancelled. Armed attacks pass the weapon's object id and the hand (1, 2; a
// creature 1); unarmed ones armed 0 and the blow (3 kick, 4 punch) or a
// creature's natural-attack row. missile 0 in melee; a throw passes the thrown
// item as weapon and missile, a shot the arrow and the bow.
int resolve_attack(int attacker, int weapon, int armed, int defender, int missile);
// The natural-attack row a creature strikes with (1000: none usable).
int npc_pick_natural_attack(int creature);
// Bows (the launcher sub-kind, or a weapon whose skill names a bow) and missiles.
int is_bow(const ObjectRecord& record);
int is_arrow(const ObjectRecord& record);

// --- Wounds, shock and death -----------------------------------------------------

// One ailment slot of a body: a wound or a disease (codes in health/wound_codes.h).
struct WoundRecord {
  unsigned char kind;      // 0 free
  unsigned char severity;  // 1 minor, 2 serious, 3 grievous
  unsigned char location;  // 0 for a disease
  unsigned char pain;
  unsigned char bleeding;  // per turn
  unsigned char side;      // 1 right, 2 left, 3 none
  unsigned char state;     // the player's prognosis; a creature's reads 4
};
// attacker: a creature row, -1 the player, -1000 none.
void apply_wound(int victim, int aspect, int impact, int location, int side, int attacker);
// A body location 0..18 of the zone (zone 1000: the location given, on the
// player); the side drawn with it is left in last_hit_side.
int random_hit_location(int zone, int who);
extern unsigned char last_hit_side;
extern int last_hit_side_word;  // the same side, as combat reads it
// Set when an attack aims at one location: the next hit location is the zone
// argument itself.
extern int hit_location_given;
// The ailment kind a hit of the aspect class leaves; above 6 the class is the kind.
int ailment_kind_of_aspect(int aspect);
// Adds an ailment to the player's table; aspect above 6 is itself the kind.
void add_wound(int pain, int location, int severity, int bleeding, int aspect);
// Slot 0..19 of the player's (-1) or a creature's table; out of range reads free.
WoundRecord read_wound(int who, int slot);
// "Deep cut in left thigh", "Influenza": the player's ailment for messages.
const char* ailment_name(int kind, int location, int severity, int side);
// Lowers the pain of one of the player's slots; frees it when healed.
void heal_wound(int slot, int amount);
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
// The world goes on while shock keeps the player down; then he lies awake.
void helpless_turns();
// The slot of the picked entry, -1 when left with ESC.
int injuries_screen();
// The injuries screen's lines, one per ailment, and the wound marks; the list is begun.
void injuries_list();
// Up to 7 outlined squares of the state colours, downwards from (x, y).
void draw_colour_legend(int x, int y, int count);
// One label of the colour legend: its text and the row it stands at.
struct LegendLabel {
  const char* text;
  int y;
};
// The legend's labels, outlined, each ending just left of the squares at x.
void draw_legend_labels(int x, std::initializer_list<LegendLabel> labels, uint32_t colour);
// Treats one of the player's slots with the PHYSICIAN skill.
void treat_wound(int slot);
// The treatment bits (treatment_* of health/treatment_codes.h) a wound needs.
int needed_treatments(int kind, int severity);
const char* treatment_name(int method);
// The herb-effect bits that help the method on the slot.
int herbal_treatment_needs(int slot, int method);
// The set bits among bits 0..15.
int count_bits16(uint32_t mask);
// Shows the new prognosis of a treated slot and keeps it, or opens the wound
// again (prognosis 61, 62).
void show_treatment_result(int slot, int state);
// 1 when who was lying and rose this turn.
int stand_up_check(int who);
// 0..1; 1 when the creature's limbs are fully impaired.
float limb_impairment(int creature);
// A body off the ground comes down; a standing one falls (mode 1 a stumble).
void fall_prone(int who, int mode);
// The checks a fight asks for, each of a level of dice; level 0 only asks
// whether the body could fail at all. 1 when the body fell, dropped its
// weapon, fainted, died or lost a limb.
int stumble_check(int who, int level, int show);
int fumble_check(int who, int level, int hand);
int shock_check(int who, int level, int show);
int fatal_check(int who, int level);
int amputation_check(int who, int level);
// The body faints and drops its weapons; always 1.
int fall_unconscious(int who);
// ENDURANCE as a divisor: at least 1.
int body_endurance(int who);

// --- Fatigue, sleep, load and speed ----------------------------------------------------

void set_pace(int who, int pace);
void update_fatigue(int who, int divisor);
// The player's energy never falls below 0.
void spend_energy(int who, int minutes);
// mode 1 sleep by choice, 0 forced by exhaustion.
void Sleep(int mode);
// The sleep after falling asleep, for the hours given: the steps, the wake
// causes and the waking.
void sleep_until_woken(int hours, int mode);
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
// The sum over the sources whose bits are set in the mask.
int penalty_sum(int who, int mask);
int all_penalty_sources();
int injury_points(int who);
int starvation_penalty(int who);
// Every source together: the penalty of a fighter.
int combat_penalty(int who);
// (fatigue + injury points) / 10: how strained the body is.
int strain_level(int who);
// How hard the carried load makes exertion.
float load_factor(int who);
int run_speed(int who);
// The impairment for using the arms: which 1 right, 2 left, 3 the better arm.
float arm_impairment(int who, int which, int extra);
// 1 while shocked, fainted or (a creature) asleep.
int is_helpless(int who);
// Why the sources of the mask hinder the player, for a refusal message.
const char* penalty_reason_text(int source_mask);
// The most energy the body can hold: 5000 for the player and people, 35 per lb
// of body weight for an animal, twice that for a meat eater.
int max_energy(int who);
// max_energy held where a creature's signed 16-bit energy word can hold it.
int creature_energy_cap(int who);
// The wielded weapon falls to the ground: the player's hand 1, 2 or 0 both.
void fumble_drop(int who, int hand);
// The player's carried food a day older; 1 when something spoiled.
int spoil_carried_food();
// The player's ailments a day further on.
void daily_ailments();
// 0..255: how hungry the player is; a creature always 255.
int hunger_value(int who);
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

// The energy and grams of one food item; one pound counts as 500 g.
struct NutritionValues {
  int32_t kcal_100g;
  int32_t kcal_lb;
  int32_t kcal_item;
  int32_t carbohydrate;  // grams per 100 g
  int32_t fat;
  int32_t protein;
  int32_t liquid_percent;
  int32_t carbohydrate_g;  // grams in the item
  int32_t fat_g;
  int32_t protein_g;
  int32_t liquid_g;
};
// Fills out from the record's composition; a record without one gets its
// defaults, which are written back into its bytes.
NutritionValues* ravinto(NutritionValues* out, ObjectRecord* record);
// The row of the meat keyword table that an upper-cased name matches (the row
// count when none does).
int meat_kind_by_name(const char* upper_name);
// Pounds of a food the player wants now (who -1).
float Itemruoan_Tarve(int who, const NutritionValues* values);
// A meal (mode 0) or a drink (mode 1) of lbs for the player (-1) or a creature row.
void nourish(int who, int mode, float lbs, const NutritionValues* values);
// The player eats of one inventory slot.
void eat(int slot);
// 1 when the player's stomach is above 250.
int is_full(int who);
// 1 for a raw root that must be cooked before it can be eaten.
int needs_cooking(const ObjectRecord* record);
// Drinking from the water beside the player, and from a carried vessel.
void drink_from_source();
void drink_from_container(int slot);
// Pounds of a drink that quench the player's thirst.
float drink_amount(int who, const NutritionValues* values);
// The gulp, drink or sip message of an amount of a drink.
void drink_message(int object_id, float lbs);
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
// How fast who tires: a creature's base rate plus its load per endurance; 0 for the player.
float fatigue_rate(int who);

// --- The body over time -------------------------------------------------------------------

// The word for a hunger value, empty when not hungry.
const char* hunger_word(int hunger);
// The word for a thirst, empty when not thirsty.
const char* thirst_word(int thirst);
// The prognosis state of one of the player's wound slots; who's PHYSICIAN
// skill counts; forced 1 takes the roll as a failure (an untreated wound).
int wound_prognosis(int who, int slot, int bonus, int forced);
// A fall of height thirds of a metre.
void fall_damage(int height);

// The lines of "ini_skills.txt" against its format: a section, its header
// ".NAME." naming it, for each skill every character has. Lines outside the
// sections are comment. False with the reason.
bool skill_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size);
