// The side panel and status displays.
#pragma once

// Redraws the side panel from the player's current state.
void refresh_side_panel();
// Redraws everything of the game screen.
void redraw_game_screen();

// Which screen the game-screen redraw is drawing: 33 while a map is entered
// (the frame stays), 22 right after entering the world (the map area stays black).
extern int screen_value;
