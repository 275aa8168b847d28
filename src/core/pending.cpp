// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "core/map_entry.h"

// No map table is filled yet, so no timed entry can fall due.
void areal_itemizer() {}


// --- developer console switch read by the per-turn update ---
#include "core/creature_move.h"

// Creatures do not perceive the player while on; the console is not built yet.
int cloaking = 0;

// --- game loop flags, entering the world, saving and map entry used by map changes ---
#include "core/character_files.h"
#include "core/game_loop.h"
#include "core/map_entry.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "world/map_files.h"

// Until the character files are built the save is the current map's save,
// which map changes rely on.
bool save_character(int) { return save_map(player_record.map_name); }
// Until map entry is built: the map is loaded and the change is complete.
void GetMap(int) {
  load_map(player_record.map_name);
  map_change_pending = 0;
}

// --- developer console switches read by timed activities ---
#include "core/debug_switches.h"

// The console is not built yet, so the switches stay off as in normal play.
int instant_tasks = 0;
int instant_tasks_alt = 0;
