// The fresh game that the combat tests share: the headless screen with the
// game's graphics for the menus, waits recorded instead of slept.
#pragma once
#include <gtest/gtest.h>

#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/game_graphics.h"
#include "support/creature_turn_fixture.h"
#include "support/fixture_character.h"
#include "support/harness.h"

class CombatFixture : public ::testing::Test {
 protected:
  harness::FreshGame game_{harness::Outward::recorded_only};
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
  harness::RecordedWaits waits_;
};

// A creature of the bestiary made from seed 5 on live row `row` at (x, y):
// awake by day, upright on the ground, facing the player, fighting nobody.
inline CreatureRecord& bred_creature(int row, int kind, int x, int y) {
  seed_random(5);
  generate_creature(kind);
  const CreatureRecord made = current_creature;
  CreatureRecord& c = harness::put_creature(row, x, y, made.body_class);
  c = made;
  c.current_x = x;
  c.current_y = y;
  c.daily_rhythm = 1;
  c.state = state_normal;
  c.saved_state = state_normal;
  c.posture = posture_upright;
  c.movement_type = mover_ground;
  c.facing = direction_between(x, y, player_x, player_y);
  return c;
}

// The fixture character "Tester", its directory the game's, on the level map of
// creature turns with the skills file, standing upright.
inline void fighting_character() {
  ASSERT_TRUE(harness::write_fixture_directory("Tester"));
  copy_text(game_directory, sizeof game_directory, get_current_dir());
  harness::creature_map();
  harness::copy_game_file("ini_skills.txt");
  player_record.posture = posture_upright;
}
