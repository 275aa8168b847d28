// Program start-up and the outer loop.
#pragma once
#include <cstdint>

// 1 from the start of entering the world until the game loop begins.
extern int32_t entering_world;
