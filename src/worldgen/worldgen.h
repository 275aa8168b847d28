// What the rest of the game asks of world and local-map generation: the
// local-map builder, the elevation field of the local maps and place names.
#pragma once

#include <cstddef>

// Debug console switch: while on, the local-map builder plants every plant
// kind as fully common.
extern int DEBUG_kasveja_aina;
// The subsystem's run-time state back to its start, in two parts: what one
// character's world left, and the whole run's console switch.
void reset_worldgen_play_state();
void reset_worldgen_run_state();

// Builds the word tables place names are made of; run before the world loads.
void build_name_parts();

// Reads "<dir>/names.dat" (64 x 96 two-byte block names) into the place-name
// grid; a missing file leaves the grid as it was, a damaged one is reported
// and leaves it as it was too.
void load_names_file(const char* character_dir);

// The random-world screen of a new character: generates a world, lets the
// player look at it, draw a new start or a new world, and writes the world
// files into the character's folder. The start location is left in
// generation_state (worldgen/random_world.h).
void random_world_screen(const char* character_dir);
// Writes "WORLD.DAT", "kulttuuri.dat" and "names.dat" of the generated world
// into the folder; a file that cannot be written ends the program naming it.
void write_world_files(const char* character_dir);

// The local-map builder's entry: builds the local map of world cell (x, y)
// from "RNDHOUSE.DAT" into the local-map buffer and stores it in the local-map
// store. `extra` is the encounter's creature kind or 0. Returns 0.
int rndhouse_main(int world_x, int world_y, int extra);

// Grows and bands the elevation field of the 7 x 7 world cells whose
// north-west cell is (world_x, world_y). Note the order: y first.
void make_local_elevation(int world_y, int world_x);

// Height band 1..43 of local cell (x, y) (0..63 each) of the world cell
// (centre + dx, centre + dy), dx and dy in -3..3, around the centre cell the
// field was grown for; 0 outside.
int local_height_at(int dx, int dy, int x, int y);

// Base height 1..250 of a world cell from its terrain code. Note the order: y first.
int base_height_of_code(int world_y, int world_x);

// The place name of the 32 x 32 block holding world cell (x, y): form 0 the
// Finnish wording, 1 the English; two blanks outside the world. Copied into
// `out` (at most out_size - 1 characters, always terminated) and returned in a
// static text.
const char* place_name_at(int x, int y, int form, char* out, std::size_t out_size);
