// What the rest of the game asks of creatures and people: the player's step,
// creature turns and perception, creature bookkeeping of map entry and saving,
// encounters and the daily routine, and creature words for messages.
//
// Creatures are addressed by live row (0..499 of the live creature table) or
// by -1 for the player unless said otherwise; `crdata` rows are 0..9999.
#pragma once

#include <cstdint>

// --- Shared state ---------------------------------------------------------

constexpr int live_creature_rows = 500;

// Per live row: the stored creature id (below 1000 a template kind, from 1000
// a record of the character's creature file); 0 marks a free row.
extern int32_t creature_source_ids[live_creature_rows];

// The player's hiding-and-sneaking mode, 1 while on.
extern unsigned char sneaking;

// How the player travels on water: 0 on foot, 1 raft pushed with a pole,
// 2 paddled craft.
extern unsigned char vessel_mode;
constexpr unsigned char vessel_on_foot = 0;
constexpr unsigned char vessel_pole = 1;
constexpr unsigned char vessel_paddle = 2;

// Switches of the player's step kept between steps; {} at start.
struct PlayerStepFlags {
  // The previous step was made in a boat: its cargo moves along.
  int in_boat = 0;
  // The player moved on his last command; the game loop reads it.
  int moved = 0;
  // The centre world cell lies near the world's edge: no re-centring.
  int block_near_edge = 0;
  // Map loading places the player with steps that must not re-centre.
  int recentre_off = 0;
};
extern PlayerStepFlags player_step_flags;

// The first real creature kind; template rows below it hold the cleared record.
constexpr int first_creature_kind = 500;

// Results of the step rules.
constexpr int step_free = 1;
constexpr int step_bumped = 100;    // into a creature: a plain turn passes
constexpr int step_refused = 101;   // also: fire ahead
constexpr int step_obstacle = 103;  // the terrain
constexpr int step_held = 104;      // a trap holds
// slope_step_check: the height difference is too much.
constexpr int slope_too_steep = 1000;

// How the creatures nearby take an action of the player (filled by
// init_npc_reaction from an action code).
struct NpcReaction {
  int32_t event_code;       // set by the disturbance code
  int32_t reach;            // 100: only creatures within one world cell react
  int32_t attitude_change;  // applied with adjust_attitude
  int32_t third_value;
  char name[100];  // the action's name
};

// --- Encounters and the day -------------------------------------------------

// The wilderness encounter test of one turn or one minute of a timed task; may
// set the pending encounter (1 animal or group, 2 happening, 3 spirit event).
void encounter_check();
// Runs the pending encounter by its kind, then clears it.
void run_pending_encounter();
// Hourly at night: a high ritual counter away from settlements brings spirits.
void night_spirit_check();
// The daily routine, run by the game loop once a day after 08:00.
void new_day();

// --- The player's movement --------------------------------------------------

// New facing 0..7: mode 0 turns about, 1 one step clockwise, 2 one step
// counter-clockwise, 3 two steps counter-clockwise, 4 two steps clockwise;
// any other mode keeps the facing.
int turn_facing(int mode, int facing);
// Cell (0..63) of the middle local map at which the player enters after a
// step in that direction; 32 for a direction outside 0..7.
int entry_offset_x(int direction);
int entry_offset_y(int direction);

// +1 a step forward, -1 a step back: 1 moved, 0 did not move, -1 refused. With
// 0 the step rules run on the player's own cell: 0 when he may not stand there.
int player_step(int step);
// 1 free, 100 a creature in the way, 101 fire, 103 the terrain, 104 a trap
// holds the player; the first argument has no effect.
int player_step_obstacles(int unused, int from_x, int from_y, int to_x, int to_y);
// The player at or into water (x, y): 1 go on, 0 not possible, -1 refused.
int water_step(int x, int y);
// Walking-mode housekeeping before every step: boat, hiding, skis.
void check_skis();
// Changes the player's movement mode (leaving hauling stops it); 1.
int set_movement_mode(int who, int mode);
// 1 the creature may step (and with act did, or lost the step on a slope), 101
// refused, 103 an obstacle, 104 held by a trap.
int creature_step_rule(int creature, int x, int y, int act);
// 1 when the animal may cross the fence cell, else 103.
int animal_crosses_fence(int creature, int x, int y);
// 0 level, water to water or the world map; 1 or 2 a height difference within
// who's limit (-1 the player); 1000 too steep.
int slope_step_check(int who, int from_x, int from_y, int to_x, int to_y);
// 1 when the cell is not water but one 5 cells east, west, north or south is.
int water_within_five(int x, int y);
// Sets the player's facing toward the cell and redraws the compass.
void face_player_toward(int x, int y);
// Sets the creature's facing toward the cell, unless it is asleep.
void face_creature_toward(int creature, int x, int y);
// Direction 0..7 from the first cell to the second; 0 for the same cell.
int direction_between(int x1, int y1, int x2, int y2);
// Sets bit (value 1 << bit) of who's per-turn action bits (-1 the player).
void set_creature_turn_flag(int who, int bit);
// The message key told of the creature as seen or heard.
void show_creature_event(int creature, const char* key);
// 1 when who is the player, walking and not crawling.
int can_run(int who);
// The hide command.
void toggle_hiding();
// The door commands: 1 when a door in the chosen direction changed (a spent turn).
int open_door_command();
int close_door_command();
// Conversation with the creature in front of the player; 0 is the talk command.
void talk_command(int mode);

// --- Noise and perception ---------------------------------------------------

void record_noise(int x, int y, int level, int source);
void set_noise_level(int who, int level);
// A creature's perception of the player this turn (its `crdata` row given).
void perceive_turn(int creature, int crdata_row);
void creature_perceive_others(int creature);
// 1 when the current creature is a swimmer or a water bird.
int is_water_creature(int who = -1);

// --- Creature turns and fates -----------------------------------------------

// The creature dies: messages, drops, carcass, leash released.
void creature_death(int creature);
// Recomputes injury and bleeding totals from the wound slots.
void update_creature_wounds(int creature);
void flee(int creature);
// Wakes a sleeping creature.
void wake_creature(int creature);
// Noise 0..2 of a step while hiding.
int stealth_step();
// One behaviour turn of the creature whose `crdata` entry is the row.
void human_turn(int crdata_row);
void animal_turn(int crdata_row);
// Food seeking: 1 a food goal pushed, 0 not hungry, -1 hungry and found nothing.
int ravinnonhankinta(int creature, int crdata_row, int mode);
// Removes one goal slot; -1 clears the whole queue.
void remove_goal(int creature, int slot);
// 1 when the creature keeps with the player at present; moves its following on.
int companion_follow(int creature, int mode);
// 1 when a trial walk of at most 100 steps ends next to (x, y). Changes nothing.
int can_reach(int creature, int x, int y);

// --- Records, templates and map entry ---------------------------------------

// Puts a creature of the kind into the current creature: kinds 500..999 with
// `fresh` set are generated anew, otherwise the template row is copied; a kind
// outside 0..999 leaves it as it is.
void copy_creature_template(int kind, int fresh);
// A new creature of the kind (500..999) into the current creature.
void generate_creature(int kind);
// Loads a creature into a free live row; returns the `crdata` DATA (row + 1000).
int load_creature(int id);
// Current creature := stored creature id (below 1000 a template).
void read_creature(int id);
// Builds the creature templates of the kinds 500..999.
void docreatures();
// A new character's template file "<directory>/CONSTANT.CRE": rows 0..499 the
// cleared record, 500..999 generated. False when it could not be written whole.
bool write_creature_templates(const char* directory);
// Map entry, in this order: catch-up for the days away, bringing the map's
// creatures into live rows, settling them.
void map_catch_up();
void creature_mess();
void cre_maintenance();
// Writes the live creatures the map or the transport list refers to back
// into the creature file; false (told to the player) when it could not.
bool save_map_creatures();
// The live row of the first creature entry whose record has that id, or -1000.
int find_creature_by_sotu(int sotu);
// Deletes the creature's map entry; nothing on the world map.
void remove_creature_entry(int creature);

// --- Places -------------------------------------------------------------------

// 1 for open water or an ice hole at (x, y); x = -1 asks the 3 x 3 cells
// around the player. Changes nothing.
int water_at(int x, int y);
// 0 no ice, 1 thin, 2 thick; with x = -1, y is a terrain code.
int ice_state(int x, int y);
// |dx| + |dy| between the square and the player.
int distance_to_player(int x, int y);

// --- Words ----------------------------------------------------------------------

// The name of a creature for messages (-1 the player); flags 2 with "the".
const char* creature_name(int creature, int flags);
// 1 when the creature is a woman.
int is_woman(int creature);
const char* creature_look_line(int creature, int mode);
const char* dead_creature_name(int creature);
// Shows the full look page of a creature.
void describe_creature(int creature);
// Value factor of an animal's skin by its name (a name of no listed animal: 4).
float skin_value_factor(const char* animal_name);

// --- Things made from creatures --------------------------------------------------

// Object id of a random cooked meat of the culture.
int random_food_item(int culture);
// Object id of the fur or leather of a random game animal.
int make_random_pelt(int mode);
// The creature templates ("CONSTANT.CRE"), by kind.
struct CreatureRecord;
constexpr int creature_template_rows = 1000;
extern CreatureRecord creature_templates[creature_template_rows];

// --- Personal names and portraits ------------------------------------------------

// A name from the women's list for 'F', else from the men's; valid until the
// next call; at most 29 characters.
const char* random_personal_name(int sex);
// Portrait pictures of people, unlike the player's where the lists allow;
// valid until the next call.
const char* random_man_portrait();
const char* random_woman_portrait();
const char* random_child_portrait();

// --- Gear draws by culture and grade (kind ids, 0 none) ------------------------------

// The usual quality grade of a culture's goods, 2..5.
int culture_quality_grade(int culture);
// A grade near the one given, 2..5; 3 for grade 0.
int vary_quality_grade(int grade);
// The clothing row 0..2 (poor to well-off) for a quality grade.
int clothing_row_for_grade(int grade);
int npc_footwear(int row);
int npc_legwear(int row);
int npc_undershirt(int row);
int npc_shirt(int row);
int npc_headwear(int row);
int npc_accessory(int row);
int random_knife(int culture);
int random_axe_or_spear(int culture);
int random_weapon(int culture);
int random_utensil(int culture);
int random_bow(int culture);
// Object id of a cooked meat cut.
int random_cooked_meat(int culture);
