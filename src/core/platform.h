// The thin edge between the game and the machine: waits and wall-clock ticks.
// Game rules never call SDL_Delay themselves, so tests can run paced code
// without waiting in real time.
#pragma once
#include <cstdint>

// Wait this many milliseconds of real time (SDL_Delay unless a test hooked it).
void wait_ms(int ms);
// Milliseconds since SDL started (SDL_GetTicks unless a test hooked it).
uint32_t ticks_ms();

// Test seam: replaces the real waits and ticks; nullptr restores them.
using WaitHook = void (*)(int ms);
using TicksHook = uint32_t (*)();
void set_wait_hook(WaitHook hook);
void set_ticks_hook(TicksHook hook);
