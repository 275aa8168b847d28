// A headless screen with the game's graphics set up as at start-up: font,
// palette, interface textures and colour scheme, in a temporary working directory.
#pragma once
#include <SDL.h>

#include "screen/draw.h"
#include "support/harness.h"

class GraphicsScreen {
 public:
  GraphicsScreen() {
    harness::copy_game_file("truegfx");
    harness::copy_game_file("TARNVELD.FNT");
    harness::copy_game_file("palette.nfo");
    graphics_initialised = 0;
    init_graphics(0);
  }
  ~GraphicsScreen() { screen_surface = nullptr; }

  // Moves the mouse as the player would, without leaving the motion on the queue.
  static void place_mouse(int x, int y) {
    SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
    harness::clear_events();
  }

 private:
  harness::TempWorkDir dir_;
  harness::HeadlessScreen screen_;
};
