// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include <cstring>

#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "creatures/creatures.h"
#include "world/markers.h"

void talk_command(int) {}

void docreatures() {}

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
// --- what a creature away for days hears: no news until talk exists ---
void spread_news(int) {}
