// The program's start-up and its outer loop: the menus, bringing a character
// into the world, the game loop until the character quits or dies, and back.
#pragma once

// 1 from the start of enter_world until the game loop begins.
extern int entering_world;
// screen_value, which the game-screen redraw reads, lives with the side panel.
#include "screen/side_panel.h"

// Puts the shared run-time values to their start values before each game loop.
void reset_game_flags();
// The night sky faded in, with the start-up line on a dark band of its own.
void show_startup_picture();
// Start-up in its order: old debug files, seeding, SDL and the window, the
// topic index, the setup, graphics, the start-up picture, sound and the intro.
void start_up();
// Menus, the world and the game loop until the player leaves from the menu.
void outer_loop();
// The whole program: start-up, the outer loop and the outro; exit status 0.
int run_program();
