// The small modal prompts: target square, yes or no.
#pragma once

struct MapSquare {
    int x;
    int y;
};
// The square the current action works on; (0, 0) when a choice was cancelled.
extern MapSquare target_square;

// One of the eight squares around the player, which must be visible: its terrain
// code, or 0 when nothing was chosen.
int choose_location(const char* prompt);
// 1 for yes, 0 for no.
int ask_yes_no(const char* question);

#include <cstdint>
// A free cursor over the whole map view: the chosen square's terrain code, or 0
// when nothing was chosen (target_square then (0, 0)).
int choose_map_target(const char* prompt);
// A typed line of at most maximum characters at the text cursor; the one-character
// text holding 27 when cancelled.
const char* input_line(uint32_t colour, int maximum);
