// The side panel and status displays.
#pragma once

// Redraws the side panel from the player's current state.
void refresh_side_panel();
// Redraws everything of the game screen.
void redraw_game_screen();
