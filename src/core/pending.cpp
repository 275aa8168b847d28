// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "core/map_entry.h"

// No map table is filled yet, so no timed entry can fall due.
void areal_itemizer() {}
#include "core/game_state.h"

// The outer loop's run state, until the outer loop is built.
int game_state = 0;
int in_menus = 0;
int quit_requested = 0;
uint8_t last_daily_day = 0;
#include "core/keys.h"
#include "gameflow/fatal_exit.h"

// Until the outer loop exists every close happens in the menus: the program ends.
void on_window_close() {
  flush_events();
  fatal_exit("");
}

// --- timed activities, read by the map view ---
#include "core/timed_activities.h"

// No timed activity runs until they are built.
int32_t activity_running = 0;
// --- action names ---
#include "core/actions.h"

// No action has a name until the action table is built.
const char* action_name(int) { return ""; }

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

unsigned char redraw_needed = 1;
unsigned char map_change_pending = 0;
int recentre_pending = 0;
int entering_world = 0;
// Until the character files are built the save is the current map's save,
// which map changes rely on.
bool save_character(int) { return save_map(player_record.map_name); }
// Until map entry is built: the map is loaded and the change is complete.
void GetMap(int) {
  load_map(player_record.map_name);
  map_change_pending = 0;
}
