// The small modal questions of actions, in the lower right of the screen:
// which square (one next to the player, or any of the view with a free
// cursor), yes or no, how many of a pile, and a typed line. Each restores the
// screen it covered before it returns.
#pragma once
#include <cstdint>

struct MapSquare {
  int x;
  int y;
};
// The square the current action works on; (0, 0) after a cancelled or refused choice.
extern MapSquare target_square;
// View column and row (1-based) of the last successful free-cursor choice.
extern MapSquare target_cursor;
// The player's position when the free cursor was last started.
extern MapSquare target_cursor_origin;

constexpr int input_buffer_size = 100;  // a typed line: 99 characters
extern char input_buffer[input_buffer_size];

constexpr int target_free_cursor = 1;
constexpr int target_adjacent_visible = 0;
constexpr int target_adjacent_any = 2;

// The terrain code of the chosen square (also left in target_square), or 0.
int choose_target(int mode, const char* prompt);
int choose_map_target(const char* prompt);
int choose_location(const char* prompt);
// The square in front of the player when its code is one of the allowed bytes,
// else the adjacent-square choice.
int choose_direction(const char* prompt, const char* allowed_codes);
// The adjacent-square choice that accepts only open space.
int choose_open_space(const char* prompt);
void draw_target_cursor(int x, int y, int style);
// Draws a big-sprite cell on the view cell of the square when it is seen; 0
// when the square lies outside the view.
int draw_sprite_on_cell(int x, int y, int sprite);

// 1 yes, 0 no; cannot be cancelled.
int ask_yes_no(const char* question);
// 1..total, or 0 for none. AskCount also traces to "itemuse.deb".
int AskCount(int total);
int ask_count_at(int total, int x, int y);
// The typed line (input_buffer), or the one character 27 when cancelled.
const char* input_line(uint32_t colour, int maximum);
// The number at the start of a typed text, as atoi reads it but held within
// int: 0 when there is none.
int parse_typed_number(const char* text);
