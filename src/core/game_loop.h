// The game loop's flags that other parts of the game set.
#pragma once
#include <cstdint>

// The loop redraws the view before the next command.
extern uint8_t redraw_needed;
// A map change waits for the loop to complete it.
extern uint8_t map_change_pending;
// The player walked off the middle local map: the loop re-centres the block.
extern int32_t recentre_pending;
