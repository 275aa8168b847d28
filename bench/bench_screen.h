// The game's screen on SDL's headless video driver, in the game directory,
// for the benchmarks that draw.
#pragma once
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>

#include "game_copy.h"
#include "screen/draw.h"

// 0 when the game directory or the video cannot be had.
inline bool open_headless_game_screen() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (!enter_scratch_game_dir()) return false;
  if (SDL_Init(SDL_INIT_VIDEO) < 0) return false;
  init_graphics(0);
  return true;
}

// A key as the player's keyboard gives it, for benchmarks that run the game's
// own loops through its key reader.
inline void push_key(SDLKey key, uint16_t character) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  event.key.keysym.unicode = character;
  SDL_PushEvent(&event);
}
