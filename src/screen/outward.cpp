// The game's own table of outward effects.
#include "screen/outward.h"

// Slots follow the order of OutwardOps' members, one function per member.
const OutwardOps game_outward_ops = {
    draw_message_line, play_sound_on_mixer,  read_yes_no_answer, read_target_choice,
    draw_map_view,     draw_sound_direction, wait_for_more,      draw_spoken_words,
};

// Draws nothing and always answers 1, so spoken words always go to the talk screen.
int draw_spoken_words(int, const char*) { return 1; }

const OutwardOps* outward = &game_outward_ops;

// A null argument never leaves outward null.
void set_outward_ops(const OutwardOps* ops) { outward = ops != nullptr ? ops : &game_outward_ops; }
