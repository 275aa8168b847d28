// The game loop's flags that other parts set.
#pragma once

// The player walked off the middle local map: the loop re-centres the block.
extern int recentre_pending;
// A map change waits for the loop to load the new map.
extern unsigned char map_change_pending;
// The loop redraws the view before the next command.
extern unsigned char redraw_needed;

#include <cstdint>
// 0 no game time passed; 1 a plain turn (the loop adds 6 seconds); 2 the step
// charged its own time.
extern uint8_t turn_spent;
