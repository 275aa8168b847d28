// Into the water and how tiring swimming is; climbing a tree and looking out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/player_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/messages.h"
#include "wilderness/wilderness.h"
#include "woodcraft_fixture.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

class Swimming : public Woodcraft {
 protected:
  void SetUp() override {
    Woodcraft::SetUp();
    player_record.movement_mode = movement_walking;
    facing = 0;
  }
  // Puts SWIMMING in skill slot 0 at the given level, with the given fatigue.
  static void swimmer(int level, float fatigue) {
    std::strcpy(player_record.skill_names[0], "SWIMMING");
    player_record.skill_values[0] = static_cast<uint8_t>(level);
    player_record.fatigue = fatigue;
  }
};

TEST_F(Swimming, TheEffortByFatigueAgainstTheSkill) {
  struct Case {
    int level;  // 0: no SWIMMING skill at all
    float fatigue;
    int result;
    const char* line;
  };
  // At level 20 the lines step with fatigue: 2 at ease, 3 to 5 slightly fatigued, 6 to 8
  // moderately, 9 to 11 lacking strength, 12 to 14 exhausted, and 15 to 20 in danger of drowning.
  const Case cases[] = {
      {20, 13, 2, "exhausted and having trouble to keep afloat"},
      {0, 100, 2, "You swim at ease."},  // counts as level 1000
      {20, 21, -1, nullptr},
      {3, 5, 2, "in danger of drowning soon"},  // a level below 5 counts as 5
      {4, 5, 2, "in danger of drowning soon"},  // level 4 still counts as 5
      {20, 2, 2, "You swim at ease."},
      {20, 3, 2, "slightly fatigued from swimming"},
      {20, 5, 2, "slightly fatigued from swimming"},
      {20, 6, 2, "moderately fatigued from swimming"},
      {20, 8, 2, "moderately fatigued from swimming"},
      {20, 9, 2, "lacking the strength to swim much longer"},
      {20, 11, 2, "lacking the strength to swim much longer"},
      {20, 12, 2, "exhausted and having trouble to keep afloat"},
      {20, 14, 2, "exhausted and having trouble to keep afloat"},
      {20, 15, 2, "in danger of drowning soon"},
      {20, 20, 2, "in danger of drowning soon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.fatigue));
    harness::forget_shown();
    forget_last_message();  // a line repeated from the case before would not show again
    // The skill name is emptied for the level-0 case, and fatigue is set separately because
    // swimmer is not called for that case.
    player_record.skill_names[0][0] = '\0';
    if (c.level) swimmer(c.level, c.fatigue);
    player_record.fatigue = c.fatigue;
    // It answers 2 while the swimmer keeps going. At level 20 with fatigue 21 it answers -1 and
    // shows no line.
    EXPECT_EQ(swimming_exertion(1), c.result);
    if (c.line) {
      EXPECT_TRUE(harness::shown(c.line));
    }
    if (!c.line) {
      EXPECT_TRUE(harness::shown_lines().empty());
    }
  }
}

TEST_F(Swimming, TheRefusalsOfGoingIntoTheWater) {
  struct Case {
    int mode;
    int front;
    float fatigue;
    const char* said;
  };
  // Each refusal leaves the player at x 230. The fatigue of 30 exceeds what a level-20 swimmer is
  // allowed before setting out.
  const Case cases[] = {
      {movement_swimming, terrain_water_244, 0, "You are swimming now!"},
      {movement_by_boat, terrain_water_244, 0, "You must be moving by feet"},
      {movement_walking, terrain_ground, 0, "There is no water in front of you!"},
      {movement_walking, terrain_water_244, 30, "too fatigued to swim right now!"},
  };
  swimmer(20, 0);
  for (const Case& c : cases) {
    player_record.movement_mode = static_cast<uint8_t>(c.mode);
    player_record.fatigue = c.fatigue;
    harness::put_terrain(player_x + 1, player_y, c.front);
    start_swimming();
    EXPECT_TRUE(harness::shown(c.said)) << c.said;
    EXPECT_EQ(player_x, 230);
  }
}

TEST_F(Swimming, EnteringTheWaterIsOneStepAsASwimmer) {
  swimmer(40, 0);
  harness::put_terrain(player_x + 1, player_y, terrain_water_244);
  // After the one scripted draw of 2 out of 4, the player steps onto the water square east, now in
  // swimming mode.
  harness::ScriptedRandom script(then_quiet({{2, 4}}));
  start_swimming();
  EXPECT_TRUE(harness::shown("You enter the water."));
  EXPECT_EQ(player_record.movement_mode, movement_swimming);
  EXPECT_EQ(player_x, 231);
}

class Climbing : public Woodcraft {
 protected:
  // The tree stands on the square east of the player's start.
  static constexpr int tree_x = 231, tree_y = 230;
  void SetUp() override {
    Woodcraft::SetUp();
    harness::put_terrain(tree_x, tree_y, terrain_pine);
  }
};

TEST_F(Climbing, ATreeTakesTheAttemptsOfItsHeightAndTheViewTurnsThePlayer) {
  struct Case {
    const char* what;
    harness::Draws draws;
    int attempts;
  };
  // The pine is of size 5 + the first draw, a goal of 42 half metres at size
  // 14 and 33 at size 11; the first attempt gains 5 whatever the roll.
  const Case cases[] = {
      {"three successes", then_quiet({{9, 10}, {0, 4}, {2, 4}, {2, 4}, {2, 4}}), 4},
      {"two critical successes", then_quiet({{9, 10}, {0, 4}, {3, 4}, {3, 4}}), 3},
      {"one critical success gains 30 of 33", then_quiet({{6, 10}, {0, 4}, {3, 4}}), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::forget_shown();
    facing = 0;
    harness::ScriptedRandom script(c.draws);
    // The first square chosen is the tree, and the second is the square north of it to look at,
    // which turns the player to face north.
    harness::choose_squares({{tree_x, tree_y}, {tree_x, tree_y - 1}});
    const int start = player_record.total_minutes;
    climb();
    EXPECT_TRUE(harness::shown("You climbed successfully."));
    EXPECT_TRUE(harness::shown("Now observe the terrain"));
    EXPECT_TRUE(harness::shown("You climb down from the tree."));
    // Each attempt costs a minute, with three minutes more on top.
    EXPECT_EQ(player_record.total_minutes - start, c.attempts + 3);
    EXPECT_EQ(dir_dx(facing), 0) << "turned to look north";
    EXPECT_EQ(dir_dy(facing), -1);
    EXPECT_EQ(player_x, 230);
    EXPECT_EQ(player_y, 230);
    // The look out leaves the see-through mode off again, and the player stays on the ground
    // square.
    EXPECT_EQ(see_through_mode, 0);
  }
}

TEST_F(Climbing, ALostGripReportsTheHeightAndFalls) {
  // 5 for the first attempt, 15 for a success, then the grip slips at 20
  // half metres; no more climbing.
  harness::ScriptedRandom script(then_quiet({{9, 10}, {0, 4}, {2, 4}, {0, 4}}));
  // Only the tree is chosen; the scripted 0 answers the yes/no question of climbing on with no.
  harness::choose_squares({{tree_x, tree_y}});
  harness::answer_yes_no({0});
  climb();
  // The 20 half metres reached are reported as 10 metres.
  EXPECT_TRUE(harness::shown("Your grip slips at 10 meters from the start!"));
  EXPECT_TRUE(harness::shown("You fall") || harness::shown("You drop down")) << "a fall of 1..20 thirds of a metre";
  EXPECT_TRUE(harness::shown("You give up climbing."));
  EXPECT_EQ(player_x, 230);
}

TEST_F(Climbing, WhatCannotBeClimbed) {
  struct Case {
    int code;
    const char* said;
  };
  // A young pine is too small, and plain ground needs no climbing.
  const Case cases[] = {
      {terrain_young_pine, "That tree isn't big enough for observing."},
      {terrain_ground, "That requires no special climbing skills."},
  };
  for (const Case& c : cases) {
    harness::put_terrain(tree_x, tree_y, c.code);
    harness::choose_squares({{tree_x, tree_y}});
    climb();
    EXPECT_TRUE(harness::shown(c.said)) << c.said;
  }
}

}  // namespace
