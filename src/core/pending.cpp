// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

// --- map table (stop-gap until the crdata table lands) ---
#include "core/crdata.h"

CrdataEntry crdata[10000];

void delete_crdata_entry(int row) {
  if (row < 0 || row >= 10000) return;
  CrdataEntry& e = crdata[row];
  e.TYPE = 33;
  e.x = e.y = 0;
  e.COUNT = 0;
  e.DATA = 0;
  e.Set_Day = e.Ready_Day = 0;
  e.Activity_Tick = 0;
  e.Activity = 0;
}
#include "core/map_entry.h"

// No map table is filled yet, so no timed entry can fall due.
void areal_itemizer() {}
#include "core/game_state.h"

// The outer loop's run state, until the outer loop is built.
int game_state = 0;
int in_menus = 0;
int quit_requested = 0;
char character_dir[character_dir_max + 1] = {};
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
