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

void creature_death(int) {}
int ravinnonhankinta(int, int, int) { return 0; }
int companion_follow(int, int) { return 0; }

void map_catch_up() {}
void cre_maintenance() {}

// --- owner sales: no conversation can conclude a deal yet ---
#include "creatures/creatures.h"

void set_delivery_offer(int, int, int) {}
int talk_exchange_result() { return 1000; }
// --- what creature turns ask of food, herds, voices and conversation ---
#include "screen/logs.h"

int keep_up_with_herd(int, int) { return 0; }
int diet_accepts(int, int, const ObjectRecord*) { return 0; }
void set_eat_carcass_goal(int, int) {}
void sound_normal(int) {}
// The shout itself is heard; the voice of each kind comes with voices.
void npc_shout(int creature, const char* text) { show_seen_or_heard(creature, text, text); }
void set_npc_approach(int, int) {}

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
