// The side panel at the right of the game screen: the character's name, the
// status cells, the activity picture, the posture word and speed, the wielded
// and nutrition boxes, the command and repeat lines; and the redraw of the
// whole game screen.
#pragma once
#include <cstdint>

// Which screen the game-screen redraw is drawing: 33 while a map is entered
// (the frame stays) or only the map view is to be set up, 22 right after entering
// the world (the map area stays black), 1 after a map load.
enum ScreenValue : int {
  screen_plain = 0,
  screen_map_loaded = 1,  // a map has just been loaded, before the arrival picture
  screen_entering_world = 22,
  screen_entering_map = 33,
};
extern int screen_value;

// The picture that should show, the one on screen (999 forces a redraw), and
// whether a work picture is on screen; the game loop clears the last before each command.
extern int activity_code;
extern int shown_activity;
extern int work_picture_shown;

// Where each status cell lies (x and the text y), by cell index.
constexpr int panel_cell_count = 13;
extern int32_t cell_position[panel_cell_count][2];

// Draws the whole panel from scratch.
void build_side_panel();
// Carries the clock, updates the values, the posture word, the activity picture,
// the mobility field, the wielded and nutrition boxes, and shows the screen.
void refresh_side_panel();
// Redraws everything: the map frame, the panel, the compass and the view.
void redraw_game_screen();
// Code 0 keeps the current activity; a work picture stays until the next command.
void show_activity_picture(int code);
// The picture file of an activity code, and whether it is a work picture.
const char* activity_picture(int code);
int is_work_picture(int code);
// "INIT" draws the command line; any other text replaces the command shown.
void show_command_line(const char* text);
// redraw 0 draws the repeat line and the name, 1 only the name.
void show_repeat(int redraw);
// redraw 0 draws the box and its labels, 1 only the values.
void draw_wielded_box(int redraw);
void draw_nutrition_box(int redraw);
void draw_mobility();
// Cells 0 to 7, and the starvation cells 11 and 12.
void fill_status_values();
void show_starvation_cells();
// Draws the ten status cells of the panel.
void build_status_cells();
// Draws a cell's icon, label, field and unit and records its place.
void panel_cell(int column, int row, const char* label, const char* unit, int label_code, int icon, int index);
// A non-empty text shows as text in the colour code; an empty text as a red bar
// of value out of maximum.
void set_cell(int index, const char* text, int code_or_value, int maximum);
// The information screens' title over the panel picture.
void draw_screen_title(const char* title);
// Fades the map area to black in 53 steps.
void fade_map_area();
