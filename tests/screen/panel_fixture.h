// A headless game screen with the font, palette, sprite sheets and terrain
// table, and the fixture character in the player record: what the side panel
// and the boxes above the map need.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/game_clock.h"
#include "core/player_record.h"
#include "screen/draw.h"
#include "screen/sprites.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "world/terrain.h"

class PanelScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    harness::copy_game_file("truegfx");
    harness::copy_game_file("TARNVELD.FNT");
    harness::copy_game_file("palette.nfo");
    harness::copy_game_file("linedist.arr");
    graphics_initialised = 0;
    init_graphics(0);
    ASSERT_NE(screen_surface, nullptr);
    load_sprites();
    build_terrain_table(7);
    derive_tile_variants();
    harness::make_fixture_character();
    // The panel's clock carrying runs no hourly upkeep in these tests.
    last_hour_seen = player_record.hour;
    fill_rect(0, 0, screen_width - 1, screen_height - 1, 0);
  }
  // Keeps the screen as "<prefix>_<test>.bmp" in the build directory, to be looked at.
  void save_screenshot(const char* prefix) {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    harness::save_screen_bmp(std::string(TARNVELD_BINARY_DIR) + "/" + prefix + "_" + name + ".bmp");
  }

  harness::TempWorkDir dir_;
  harness::HeadlessScreen screen_;
};

inline uint32_t rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }
