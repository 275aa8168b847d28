// The game loop and its command keys.
#pragma once
#include <cstdint>

// 0 no game time passed; 1 a plain turn (the loop adds 6 seconds); 2 the step
// charged its own time.
extern uint8_t turn_spent;
