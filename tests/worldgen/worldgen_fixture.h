// A fresh game with the game's graphics set up as at start-up, for the
// generator's screens.
#pragma once
#include <SDL.h>

#include <string>

#include "screen/draw.h"
#include "support/harness.h"

class WorldgenScreen {
 public:
  WorldgenScreen() {
    harness::copy_game_file("truegfx");
    harness::copy_game_file("ZAV.FNT");
    harness::copy_game_file("palette.nfo");
    graphics_initialised = 0;
    init_graphics(0);
  }
  ~WorldgenScreen() { screen_surface = nullptr; }
  const std::string& path() const { return game_.path(); }

 private:
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
};

// Where screenshots worth a look are kept after the test's directory is gone.
inline std::string shot_path(const std::string& name) { return std::string(TARNVELD_BINARY_DIR) + "/" + name; }
