// A map with creatures and a character whose death can be recorded: the
// fixture character's directory is the game's, so the death screens and the
// ancestors' file have somewhere to go.
#pragma once
#include <gtest/gtest.h>

#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/text_utils.h"
#include "gameflow/game_graphics.h"
#include "support/creature_turn_fixture.h"
#include "support/fixture_character.h"
#include "support/harness.h"

class RecordableDeathTest : public ::testing::Test {
 protected:
  // Shown outward effects let a test look at the screen while the game waits.
  explicit RecordableDeathTest(harness::Outward outward = harness::Outward::recorded_only) : game_{outward} {}
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
  harness::RecordedWaits waits_;

  void SetUp() override {
    harness::creature_map();
    ASSERT_TRUE(harness::write_fixture_directory("Tester"));
    copy_text(game_directory, sizeof game_directory, get_current_dir());
  }
};
