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

// --- action names ---
#include "core/actions.h"

// No action has a name until the action table is built.
const char* action_name(int) { return ""; }

// --- flags of the game loop, the start-up and the per-turn update read by map entry ---
#include "core/creature_move.h"
#include "core/game_loop.h"
#include "core/startup.h"

int recentre_pending = 0;
unsigned char map_change_pending = 0;
unsigned char redraw_needed = 1;
int entering_world = 0;
int screen_value = 0;
int burnt_this_turn = 0;
int dwelling_flag = 0;
int encounter_body_class = 0;
