// What the pieces of the developer console share: its own small helpers and the
// commands each file holds. Not for the rest of the game.
#pragma once

namespace console {

// Shows one line, printf-formatted from a format written here in the code.
void show(const char* format, ...) __attribute__((format(printf, 1, 2)));
// 0 becomes 1, anything else 0.
void toggle(int& value);
void toggle(unsigned char& value);

// Reads a typed line of at most maximum characters; null when it was cancelled.
const char* read_text(int maximum);
// Reads a typed whole number; false when the line was cancelled or holds none.
bool read_number(int maximum, int* value);

// The player chooses a square of the map view; the creature standing there, or -1
// when the choice was cancelled or nobody stands there.
int chosen_creature();

// 1 when (x, y) lies on the current map: a world cell on the world map, a cell of
// the local block on a local map.
int on_current_map(int x, int y);
// Terrain code on the current map, skipped where the cell is off the map.
void set_terrain_on_map(int x, int y, int code);
// The border of the square of half-width r around the player.
void draw_fence(int r, int code);

// The typed command line.
void typed_commands();

// Single-key commands of the other files.
void entries_at_player();   // '3'
void data_listing();        // '4'
void object_dump();         // '7'
void creature_test_menu();  // '0'
void position_report();     // 'z'
void shelter_report();      // 'o'
void skill_stress_test();   // 'y'
void test_melee();          // 'a'
void tweak_item();          // 'q'

}  // namespace console
