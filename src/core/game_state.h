// The run state the outer loop, the menus and death share.
#pragma once

#include <cstdint>

constexpr int game_running = 0;
constexpr int game_leave = 1;
constexpr int game_character_died = -1;
constexpr int game_save_refused = -2;
// An encounter is pending; running it returns the game to game_running.
constexpr int game_encounter_pending = 3;

// 0 the game runs, 1 leave the program (main menu only), -1 the character
// died, -2 the character's save was damaged and not entered.
extern int game_state;
// 1 while the title and main menu run: closing the window then ends at once.
extern int in_menus;
// The working directory when the setup was read: where the game's own files
// live, and where the removal of a dead character's directory returns to.
extern char game_directory[200];
// The window was closed during play: every dialog open ends, and the next
// command is the quit command with its questions.
extern int quit_requested;
// An end signal came while a map change or a save was under way: it is acted
// on once that is over, and meanwhile every wait for a key ends at once.
extern int end_signal_waiting;

// The game core's run-time values back to their value at program start, in two
// parts. One character's play: the map table, the object tables, the player
// record, the loop's flags, the clock's counters, the last action and a save
// left open.
void reset_core_play_state();
// The whole run's: the character's stem, the menu's flags, the console's
// switches, the hourly runner and the key reader.
void reset_core_run_state();
