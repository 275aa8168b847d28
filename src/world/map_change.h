// Changing between the world map and the local maps: zooming into the world
// cell the player stands on, zooming out of the local block, encounters and
// scenes. The change saves the old map, builds what is missing and sets the
// new map name; the game loop loads the new map on its next pass.
#pragma once
#include <cstdint>

// Set once it is decided who comes along; every map load clears it.
extern int followers_prepared;
// An encounter entered while already on a local map: the same block reloads
// quietly.
extern int local_encounter;
// The view is not drawn while a change runs.
extern int drawing_suspended;

// The modes of terrain_map.
enum MapChangeMode : int {
  map_mode_zoom = 0,       // zoom in (world map) or out (local map)
  map_mode_encounter = 1,  // creatures of the kind given by number
  map_mode_scene = 1000,   // the scene of that number
};
void terrain_map(int mode, int number);
// Moves what travels with the player into the transport list.
void creature_swap();
// Decides which followers come along; with ask 1 and some staying behind it
// may ask (0 when the player stays).
int prepare_followers(int ask);
// Builds the missing local maps of the 5 x 5 cells around the player on the
// world map; with only_events 1 only the cells with a world event.
void build_neighbour_maps(int only_events);
// Writes "RNDHOUSE.DAT" and runs the local-map builder for the world cell.
void rndhouse(const char* environment, const char* mode_text, int number, int month, const char* name, int world_x,
              int world_y, int extra);
// The eight lines of "RNDHOUSE.DAT"; false when the file could not be written
// (it is then missing, so nothing is built from an old one).
bool write_rndhouse_file(const char* environment, const char* mode_text, int number, int month, const char* name);
// "x,y" with each number at least two digits, in a static buffer.
const char* cell_name_text(int world_x, int world_y);
void prepare_elevation(int world_x, int world_y);
// Deletes the groups staged from stored local maps within 2 cells of the player.
void clear_staged_groups_near();
// Returns from the local block to the world map; false (the player stays on
// the block as he was when the caller kept his place, and is told) when the
// block could not be saved.
bool leave_local_map(int x, int y, int adjust);
// Back to the block the last leave_local_map saved, the player at (x, y) on
// it; the game loop loads it from the store on its next pass.
void return_to_block_left(int x, int y);
// The centre world cell moves by the player's block position.
void centre_from_zone();
// The saved local position becomes the player's place in the middle local map.
void store_local_offset();
void shift_exit_off_water(int x, int y);
void course_checks_on_leaving();

// A map change runs from the key or event that starts it until the game loop
// finds no change pending, before it reads the next command or at the end of
// the command's pass: the new map in place, or the player told that he stays.
// Play stopped by a save left unfinished ends it too. An end signal that
// comes meanwhile waits for its end, so that its save is never of a change
// half made.
void begin_map_change();
bool map_change_in_progress();
// Called by the game loop before it reads a command and after the command.
void end_map_change_when_done();
void forget_map_change();

// A map change writes its files as one save. Begun before the change alters
// anything; the commit puts back the entries, the player record, his place
// and the markers as they were when it began, and tells the player, when its
// files could not be saved whole (false): the change then does not happen.
void begin_map_change_save();
bool commit_map_change_save();
// The same putting back for a change whose files are saved by save_character.
void keep_place_before_map_change();
void put_back_place_before_map_change();
// The missing local maps around the player on the world map built and stored
// as a save of their own, so that the store keeps its sums in the record;
// false (nothing of them kept, the player told) when they could not be stored.
bool build_neighbour_maps_saved();

// Test seam: the local-map builder run by rndhouse; nullptr restores the real one.
using LocalMapBuilder = int (*)(int world_x, int world_y, int extra);
void set_local_map_builder(LocalMapBuilder builder);
