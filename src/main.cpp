// The program's entry: start-up, then the outer loop until the player leaves.
#include <SDL.h>

#include <cstdlib>

#include "gameflow/fatal_exit.h"

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) < 0) fatal_exit(SDL_GetError());
  std::atexit(SDL_Quit);
  SDL_WM_SetCaption("Tarnveld", "Tarnveld");
  if (!SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE)) fatal_exit(SDL_GetError());
  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) fatal_exit("");
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) fatal_exit("");
  }
  return 0;
}
