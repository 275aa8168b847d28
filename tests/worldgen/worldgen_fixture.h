// A fresh game with the game's graphics set up as at start-up, for the
// generator's screens.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "core/object_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "screen/graphics_screen.h"
#include "support/harness.h"
#include "world/terrain.h"
#include "world/zoom_store.h"

class WorldgenScreen {
 private:
  harness::FreshGame game_;
  GraphicsScreen screen_;
};

// Where screenshots worth a look are kept after the test's directory is gone.
inline std::string shot_path(const std::string& name) { return std::string(TARNVELD_BINARY_DIR) + "/" + name; }

// A fresh game with the terrain table, the object kinds and a character
// folder, and a cleared local map to build on.
class BuiltMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    build_terrain_table(7);
    std::strcpy(character_stem, "hero");
    mkdir("hero", 0755);
    define_object_kinds();
    seed_random(17);
    ZoomMap_Clear();
  }
  harness::FreshGame game_{harness::Outward::recorded_only};
};
