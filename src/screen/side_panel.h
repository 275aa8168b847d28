// The side panel beside the map view: status values, pictures and the command
// and repeat lines.
#pragma once

// 1 while a work picture is on screen.
extern int work_picture_shown;

// Updates the panel's values and shows the screen; it also carries the clock's
// minutes into hours, as every refresh does.
void refresh_side_panel();
// "INIT" draws the command line; any other text replaces its text.
void show_command_line(const char* text);
// 0 draws the repeat line and the name; 1 only the name.
void show_repeat(int redraw);
void fill_status_values();
void draw_nutrition_box(int redraw);
// Redraws everything of the game screen.
void redraw_game_screen();

// Which screen the game-screen redraw is drawing: 33 while a map is entered
// (the frame stays), 22 right after entering the world (the map area stays black).
extern int screen_value;
// Greys the map area step by step (the player falls unconscious).
void fade_map_area();
