// What the rest of the game asks of creatures and people: the player's step,
// creature turns and perception, creature bookkeeping of map entry and saving,
// encounters and the daily routine, and creature words for messages.
//
// Creatures are addressed by live row (0..499 of the live creature table) or
// by -1 for the player unless said otherwise; `crdata` rows are 0..9999.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "creatures/creature_kinds.h"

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
void spirit_event_check();
// The hour at which the chance roll was last armed (above 24: unset) and the
// hour of the previous check; {} at start.
struct EncounterWatch {
  int hour_mark = 255;
  int last_hour = 255;
};
extern EncounterWatch encounter_watch;
// The world cell random_land_spot found.
struct FoundSpot {
  int x = 0, y = 0;
};
extern FoundSpot found_spot;
// 1 and found_spot: a land cell within radius of the player (0: anywhere).
int random_land_spot(int radius);
// Roaming groups of the world map: those too far dropped, new ones up to 20.
void drop_far_groups();
void top_up_groups(int mode);
// The animal or group encounter, down to the local map.
void animal_encounter();
// Arrivals of warriors (1) or traders (2) near the player; 0 at random.
void random_arrivals(int kind);
// The daily routine, run by the game loop once a day after 08:00.
void new_day();
// Brings the creature (row + 1000) next to the player before it speaks.
void walk_up_to_player(int reference);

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
// The trial steps from (cx, cy) look only at the map entries around that
// cell and at (tx, ty) until forgotten; the table must not change meanwhile.
void gather_step_neighbourhood(int cx, int cy, int tx, int ty);
void forget_step_neighbourhood();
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
// Opens an owner sale of count of the object with the creature; the caller then
// opens the conversation in mode 1 and reads talk_exchange_result.
void set_delivery_offer(int creature, int object_id, int count);
// 1 when the last exchange changed the goods' owner, 1000 when it ended without a deal.
int talk_exchange_result();

// --- Noise and perception ---------------------------------------------------

// The last noise made on the map; source -1 the player, else a live row.
struct NoiseEvent {
  int x = 0, y = 0, level = 0, source = 0;
};
// What creatures heard and the disturbance they are to react to; {} at start.
struct PerceptionState {
  NoiseEvent last_noise;
  // Set when a creature tried to see or hear the hiding or moving player;
  // read and cleared by the next sneaking step.
  int listened = 0;
  // The disturbance of the current command (event_code 0: none).
  NpcReaction event{};
};
extern PerceptionState perception_state;

void record_noise(int x, int y, int level, int source);
// The player's noise level (who -1); ignored for creatures.
void set_noise_level(int who, int level);
int noise_level(int who);
// 1 when who (a creature, or -1 the player) hears a noise of the level at (x, y).
int hear_check(int who, int x, int y, int noise);
// The percent chance that hear_check rolls against; 0 when it cannot hear.
int hear_chance(int who, int x, int y, int noise);
// Cells of the 3 x 3 square around who (-1 the player) that hide: sight
// blockers, obstacles and trees.
int count_cover(int who);
// A creature's perception of the player this turn (its `crdata` row given).
void perceive_turn(int creature, int crdata_row);
// 1 when the creature notices the hiding player.
int hideout_noticed(int creature, int crdata_row);
void creature_perceive_others(int creature);
// 1 when the observer saw the observed creature (-1 the player) and acted.
int creature_notices(int observer, int observed);
// 0 nothing, 1 an animal sees a person, 2 a predator, 3 prey, 4 an alarm call.
int perception_interest(int observer, int observed);
// 0, or the diet word (1 or 2) by which the hunter eats the prey.
int preys_on(int hunter, int prey);
// An animal's answer to what it noticed (target -1 the player): 1 it acted.
int alert_reaction(int creature, int target);
// value > 0 sets the alarm timer; 0 asks whether the creature may call again.
int alarm_ready(int creature, int value);
void raise_flight_urge(int creature, int amount);
void alert_group(int attacked, int attacker);
int same_group(int a, int b);
// Animals of this kind keep together in herds.
bool is_group_kind(int kind);
// Work that villagers may object to; code 0 only clears the current event.
void disturbance_event(int code, int x, int y, int modifier);
void disturbance_reaction(int creature);
int can_react(int creature);
// 1 when the creature (-1 the current creature) is a swimmer or a water bird.
int is_water_creature(int who = -1);
int is_conscious(int creature);

// --- Creature turns and fates -----------------------------------------------

// The kind of creature met at world cell (x, y) of a culture region, or 0
// when none can be; never the same kind twice running while another can
// come. It leaves the kind's template in the current creature.
int choose_encounter_kind(int region, int x, int y, int mode);
// The kind met last, shared by every caller; {} at start.
struct EncounterMemory {
  int last_kind = 0;
};
extern EncounterMemory encounter_memory;

// The creature dies: messages, drops, carcass, leash released.
void creature_death(int creature);
// Recomputes injury and bleeding totals from the wound slots.
void update_creature_wounds(int creature);
// One fleeing turn.
void flee(int creature);
// Wakes a sleeping creature: 1 when it was asleep.
int wake_creature(int creature);
// Noise 0..2 of a step while hiding.
int stealth_step();
// One behaviour turn of the creature whose `crdata` entry is the row.
void human_turn(int crdata_row);
void animal_turn(int crdata_row);
// A villager's answer to a disturbance: 1 when the turn went to it.
int reaction_task(int creature, int crdata_row);
// Food seeking: 1 a food goal pushed, 0 not hungry, -1 hungry and found nothing.
int ravinnonhankinta(int creature, int crdata_row, int mode);
// 1 when the creature keeps with the player at present; moves its following on.
int companion_follow(int creature, int mode);
// 1 when the creature moved toward its herd's leader.
int keep_up_with_herd(int creature, int crdata_row);
// The herd leader's live row (the creature itself when it leads or becomes
// the leader), or -1 when nothing on the map groups with it.
int herd_leader(int creature);
// The next herd number of the game.
int new_herd_id();
// Every member of the creature's herd, woken, takes a copy of its goals.
void share_goals_with_herd(int creature);
// The pet command "Eat now".
void pet_eat_command(int creature);
// 1 when a hunt (diet slot 1 or 2) or a carcass meal was pushed.
int Saalista(int creature, int slot);
int Haaskasta(int creature, int slot);
// 1 when the object is food for the diet slot (0 both words, 1, 2).
struct ObjectRecord;
int diet_accepts(int creature, int slot, const ObjectRecord* record);
// Pushes the goal of eating the carcass of the map entry.
void set_eat_carcass_goal(int creature, int crdata_row);
// Voices: an animal's everyday sound (seen or heard); a pet's refusal,
// agreement, puzzlement and joy (shown).
void sound_normal(int creature);
void sound_disagreement(int creature);
void sound_agreement(int creature);
void response_confused(int creature);
void response_happy(int creature);
// The creature shouts the text; out of sight it is heard, words and all.
void npc_shout(int creature, const char* text);
// The creature is to speak first in the next conversation, for the reason.
void set_npc_approach(int creature, int reason);

// Flying, climbing, staying and escaping.
int place_suits_creature(int creature, int x, int y);
int can_take_off(int creature);
int fly_up(int creature);
int land_creature(int creature);
int can_climb_tree(int creature);
int climb_tree(int creature);
// 1 when the player is far enough for the creature to calm down.
int threat_is_far(int creature);
struct MapCell {
  int x = 0, y = 0;
};
// The cell to run to from a threat at (tx, ty).
MapCell Hae_Pakopaikka(int creature, int tx, int ty);
void clear_escape_place(int creature);
int night_sleep(int creature, int crdata_row);
// A cell the creature may stay on, or (0, 0).
MapCell random_destination(int creature);
void go_to_favourite_place(int creature, int crdata_row);

// The goal queue (codes in creatures/goal_codes.h).
// The target a caller hands to the next push of goals 52, 53 and 60.
extern MapCell goal_target;
// The slot taken, -1 refused or full, -2 a fire already burns near (goal 110).
int push_goal(int creature, int code, int duration);
// Removes one goal slot; -1 clears the whole queue.
void remove_goal(int creature, int slot);
void copy_goals(int from, int to);
void clear_path_memory(int creature);
// Works on the first goal of the creature of the entry: 0 when it has none.
int run_first_goal(int crdata_row);
int wander_step(int crdata_row);
// One greedy step: 1 on the target or beside a target it may not enter.
int step_toward(int creature, int x, int y);
// Up to three steps by speed against the player's: 1 arrived, or lost its move.
int move_toward(int creature, int x, int y);
// 1 when a trial walk of at most 100 steps ends next to (x, y). Changes nothing.
int can_reach(int creature, int x, int y);
// A cell near (x, y) of either terrain code, nearer cells favoured; found 0 when none.
struct FoundCell {
  int found = 0;
  int x = 0, y = 0;
  int row = -1;  // the map entry, for find_entry_near
};
FoundCell find_terrain_near(int x, int y, int count, int code1, int code2);
FoundCell find_entry_near(int x, int y, int radius, int kind1, int kind2);

// Switches of creature movement; {} at start.
struct CreatureStepFlags {
  // A trial walk runs: steps move the map entry only, and open no door,
  // spring no trap and lay no tracks.
  int trial_walk = 0;
};
extern CreatureStepFlags creature_step_flags;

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
// The catch-up of one live row for its days away: trust, then catch_up_creature.
void creature_update(int creature);
// A creature's upkeep for days away (1 at each new day): news, restock,
// leaving the map, meals, healing and spoilage.
void catch_up_creature(int creature, int days);
// A villager at home away more than five days restocks its store.
void restock_check(int creature, int days);
void restock_dwelling(int creature);
void clear_old_stock(int x, int y);
void place_stock_item(int x, int y, int object_id, int count);
void place_graded_stock_item(int x, int y, int object_id, int count, int grade);
// The first carried-item slot from `from` on holding an object of the
// category, or -1.
int carried_slot_of_category(int creature, int category, int from);
// A filled bag's object id; 0 when no kind of the content exists.
int bag_of_flour();
int bag_of_grain();
int bag_of_salt();
// The creature's news are brought up to date after days away.
void spread_news(int creature);
// After an encounter zoom: the player is put where he can see the followed
// creature at (x, y); arrival value 2 leaves him where he is.
void place_near_followed_creature(int x, int y, int arrival_value);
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
// |dx| + |dy| between the square and the player; 50 in catch-up mode.
int distance_to_player(int x, int y);
// 1 when x and y each lie within 1 of the player's; 0 in catch-up mode.
int adjacent_to_player(int x, int y);
// While map entry catches the creatures up: they neither see nor hear the
// player; {} at start.
struct CatchUpFlags {
  int catch_up_mode = 0;
};
extern CatchUpFlags catch_up_flags;

// --- Words ----------------------------------------------------------------------

// The name of a creature for messages (-1 the player): flags 1 the kind word
// only, 2 with "the", 4 in full with a known or given personal name.
const char* creature_name(int creature, int flags);
// A kind name written as "<name>' the <kind>" becomes the kind, the name known.
void normalise_creature_name(int creature);
// The share of a carcass eaten, 0..100; 0 for a living creature.
int percent_eaten(int creature);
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
// The lines of a name list ("eastm.dat", "eastf.dat") against its format: at
// least two names (the first line is never drawn), each of 1 to 29
// characters. False with the reason.
bool personal_name_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size);
// Portrait pictures of people, unlike the player's where the lists allow;
// valid until the next call.
const char* random_man_portrait();
const char* random_woman_portrait();
const char* random_child_portrait();
