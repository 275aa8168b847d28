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
// The one place the day counter advances, and the game loop runs it again
// only once the last daily day is this one's: those stay, and so does the end
// of expired area effects.
void new_day() {
  ++player_record.day_counter;
  last_daily_day = player_record.day;
  expire_area_effects();
  // Each skill may improve three times a day.
  std::memset(player_record.skill_gains_today, 0, sizeof player_record.skill_gains_today);
}

void talk_command(int) {}

void docreatures() {}
void map_catch_up() {}
void cre_maintenance() {}

// --- owner sales: no conversation can conclude a deal yet ---
#include "creatures/creatures.h"

void set_delivery_offer(int, int, int) {}
int talk_exchange_result() { return 1000; }
// --- personal names and portraits: none are read yet ---
const char* random_personal_name(int) { return ""; }
const char* random_man_portrait() { return ""; }
const char* random_woman_portrait() { return ""; }
const char* random_child_portrait() { return ""; }
// --- what creature turns ask of food, herds, voices and conversation ---
#include "screen/logs.h"

void set_npc_approach(int, int) {}
