// The game's graphics as at start-up (font, palette, pictures and interface
// textures) on the headless screen, for the screens of game flow. Declare it
// after the FreshGame and the HeadlessScreen.
#pragma once

#include "screen/draw.h"
#include "support/harness.h"

class GameGraphics {
 public:
  GameGraphics() {
    for (const char* name : {"truegfx", "TARNVELD.FNT", "palette.nfo"}) harness::copy_game_file(name);
    graphics_initialised = 0;
    init_graphics(0);
  }
  ~GameGraphics() { screen_surface = nullptr; }
  GameGraphics(const GameGraphics&) = delete;
  GameGraphics& operator=(const GameGraphics&) = delete;
};
