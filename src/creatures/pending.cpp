// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include <cstring>

#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "creatures/creatures.h"
#include "world/markers.h"

// No encounters happen until creatures exist, so nothing is ever pending.
void encounter_check() {}
void run_pending_encounter() {}
void night_spirit_check() {}
void talk_command(int) {}

void record_noise(int, int, int, int) {}
// Hiding makes no sound of its own yet: a step is heard as a plain step.
int stealth_step() { return 1; }
void set_noise_level(int, int) {}
void perceive_turn(int, int) {}
void creature_perceive_others(int) {}
int is_water_creature(int) { return 0; }

void creature_death(int) {}
void update_creature_wounds(int) {}
void flee(int) {}
// Nobody is woken until creature turns exist; a sleeper stays asleep.
void wake_creature(int) {}
void human_turn(int) {}
void animal_turn(int) {}
int ravinnonhankinta(int, int, int) { return 0; }
void remove_goal(int, int) {}
int companion_follow(int, int) { return 0; }
int can_reach(int, int, int) { return 0; }

void map_catch_up() {}
void cre_maintenance() {}

// As far as the catch-up simulation reckons every square to be.
int distance_to_player(int, int) { return 50; }

const char* creature_name(int, int) { return ""; }
const char* creature_look_line(int, int) { return ""; }
const char* dead_creature_name(int) { return ""; }
void describe_creature(int) {}

int random_food_item(int) { return 0; }
int make_random_pelt(int) { return 0; }

// --- creature generation: nothing is generated yet ---
#include "creatures/creature_record.h"

// The current creature is the cleared record, as generation starts it; an empty
// record that map entry leaves out.
void generate_creature(int) { clear_creature(); }

// --- gear draws: no kind is drawn yet, and every grade is the ordinary one ---
int culture_quality_grade(int) { return 3; }
int vary_quality_grade(int) { return 3; }
int clothing_row_for_grade(int) { return 0; }
int npc_footwear(int) { return 0; }
int npc_legwear(int) { return 0; }
int npc_undershirt(int) { return 0; }
int npc_shirt(int) { return 0; }
int npc_headwear(int) { return 0; }
int npc_accessory(int) { return 0; }
int random_knife(int) { return 0; }
int random_axe_or_spear(int) { return 0; }
int random_weapon(int) { return 0; }
int random_utensil(int) { return 0; }
int random_bow(int) { return 0; }
int random_cooked_meat(int) { return 0; }

// --- the new day: the clock's, the season's and the weather's steps alone ---
#include "core/random.h"
#include "world/terrain.h"
#include "world/weather.h"

// The one place the day counter advances, and the game loop runs it again
// only once the last daily day is this one's: those stay, and so does the end
// of expired area effects.
void new_day() {
  // The terrain follows the season and the day may turn wet, so ice and rain
  // come and go with the months.
  init_terrain_types();
  const bool rainy_months = player_record.month >= 8 && player_record.month <= 10;
  wet_day = static_cast<uint8_t>(rainy_months ? random_below(2) : random_below(3) == 0);
  ++player_record.day_counter;
  last_daily_day = player_record.day;
  expire_area_effects();
  // Each skill may improve three times a day.
  std::memset(player_record.skill_gains_today, 0, sizeof player_record.skill_gains_today);
}
