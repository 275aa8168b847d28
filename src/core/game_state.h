// The run state the outer loop, the menus and death share.
#pragma once

#include <cstdint>

constexpr int game_running = 0;
constexpr int game_leave = 1;
constexpr int game_character_died = -1;
constexpr int game_save_refused = -2;

// 0 the game runs, 1 leave the program (main menu only), -1 the character
// died, -2 the character's save was damaged and not entered.
extern int game_state;
// 1 while the title and main menu run: closing the window then ends at once.
extern int in_menus;
// The window was closed during play: the next command is the quit command.
extern int quit_requested;

// Day of month on which the daily routine last ran; 0 = not yet since the
// character entered the world.
extern uint8_t last_daily_day;
