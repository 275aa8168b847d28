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
