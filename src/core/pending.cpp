// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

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

// --- the game loop's turn flag, used by the developer console ---
#include <cstdint>

#include "core/game_loop.h"

uint8_t turn_spent = 0;

// --- game loop flags and entering the world, used by map changes ---
#include "core/game_loop.h"
#include "core/startup.h"

unsigned char redraw_needed = 1;
unsigned char map_change_pending = 0;
int recentre_pending = 0;
int entering_world = 0;
