// A fresh game with the game's graphics set up as at start-up, for the
// generator's screens.
#pragma once
#include <string>

#include "screen/graphics_screen.h"
#include "support/harness.h"

class WorldgenScreen {
 private:
  harness::FreshGame game_;
  GraphicsScreen screen_;
};

// Where screenshots worth a look are kept after the test's directory is gone.
inline std::string shot_path(const std::string& name) { return std::string(TARNVELD_BINARY_DIR) + "/" + name; }
