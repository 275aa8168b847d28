// The fresh game that the combat tests share: the headless screen with the
// game's graphics for the menus, waits recorded instead of slept.
#pragma once
#include <gtest/gtest.h>

#include "gameflow/game_graphics.h"
#include "support/harness.h"

class CombatFixture : public ::testing::Test {
 protected:
  harness::FreshGame game_{harness::Outward::recorded_only};
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
  harness::RecordedWaits waits_;
};
