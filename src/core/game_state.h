// The run state the outer loop, the menus and death share.
#pragma once

constexpr int game_running = 0;
constexpr int game_leave = 1;
constexpr int game_character_died = -1;

// 0 the game runs, 1 leave the program (main menu only), -1 the character died.
extern int game_state;
// 1 while the title and main menu run: closing the window then ends at once.
extern int in_menus;
// The window was closed during play: the next command is the quit command.
extern int quit_requested;

constexpr int character_dir_max = 8;
// The character's directory (and file stem) under the working directory.
extern char character_dir[character_dir_max + 1];
