// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "core/map_entry.h"

// No map table is filled yet, so no timed entry can fall due.
void areal_itemizer() {}


// --- the game loop's turn flag and the map entry's maintenance, used by the developer console ---
#include <cstdint>

#include "core/game_loop.h"
#include "core/map_entry.h"

// No local map is stored yet, so there is nothing to rebuild.
void map_maintenance() {}
// Nothing spoils on the ground until the map entry is built.
void spoil_map_items() {}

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

// --- loading a character and entering the world, used by the outer loop ---
#include "core/character_files.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/map_entry.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "gameflow/fatal_exit.h"
#include "screen/draw.h"
#include "world/terrain.h"

// Until the character files are built only the save itself is read.
void load_character() {
  char path[64];
  if (!player_save_path(path, sizeof path, character_stem, character_stem) || read_player_record(path) <= 0)
    fatal_exit("Wrong character file specified as a command-line parameter.");
}
// The least of entering: the live position, the terrain table and the map.
int enter_world() {
  entering_world = 1;
  in_menus = 0;
  take_live_position();
  init_terrain_types();
  screen_value = 22;
  clear_screen();
  GetMap(0);
  return game_state == game_character_died ? game_character_died : game_running;
}
