// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "creatures/creatures.h"
#include "world/markers.h"

int32_t creature_source_ids[live_creature_rows] = {};
unsigned char sneaking = 0;
unsigned char vessel_mode = 0;

// No encounters happen until creatures exist, so nothing is ever pending.
void encounter_check() {}
void run_pending_encounter() {}
void night_spirit_check() {}
// The one place the day counter advances, and the game loop runs it again
// only once the last daily day is this one's: those stay, and so does the end
// of expired area effects.
void new_day() {
  ++player_record.day_counter;
  last_daily_day = player_record.day;
  expire_area_effects();
}

// The player stays where he is: no move, no time spent. His own cell is
// always one he may stand on.
int player_step(int step) { return step == 0 ? 1 : 0; }
int water_step(int, int) { return 0; }
int can_run(int who) { return who == -1 ? 1 : 0; }
void toggle_hiding() {}
int open_door_command() { return 0; }
int close_door_command() { return 0; }
void talk_command(int) {}

void record_noise(int, int, int, int) {}
void set_noise_level(int, int) {}
void perceive_turn(int, int) {}
void creature_perceive_others(int) {}
int is_water_creature(int) { return 0; }

void creature_death(int) {}
void update_creature_wounds(int) {}
void flee(int) {}
void human_turn(int) {}
void animal_turn(int) {}
int ravinnonhankinta(int, int, int) { return 0; }
void remove_goal(int, int) {}
int companion_follow(int, int) { return 0; }
int can_reach(int, int, int) { return 0; }

void copy_creature_template(int, int) {}
int load_creature(int) { return 0; }
void read_creature(int) {}
void docreatures() {}
void map_catch_up() {}
void creature_mess() {}
void cre_maintenance() {}
void save_map_creatures() {}

int water_at(int, int) { return 0; }
int ice_state(int, int) { return 0; }
// As far as the catch-up simulation reckons every square to be.
int distance_to_player(int, int) { return 50; }

const char* creature_name(int, int) { return ""; }
const char* creature_look_line(int, int) { return ""; }
const char* dead_creature_name(int) { return ""; }
void describe_creature(int) {}

int random_food_item(int) { return 0; }
int make_random_pelt(int) { return 0; }

// --- creature templates read with the character ---
#include "creatures/creature_record.h"
#include "creatures/creatures.h"

CreatureRecord creature_templates[creature_template_rows];
