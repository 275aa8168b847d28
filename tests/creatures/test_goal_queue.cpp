// The goal queue: pushing and removing goals, targets found when pushed, and
// the executor working on whichever goal is first.
#include <gtest/gtest.h>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/step_fixture.h"
#include "world/terrain_codes.h"

namespace {

class GoalQueue : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override { harness::creature_map(); }
};

TEST_F(GoalQueue, PushingRemovingAndClearing) {
  CreatureRecord& c = harness::put_creature(0, 240, 240);
  for (int n = 0; n < kGoalSlots; ++n) EXPECT_EQ(push_goal(0, goal_wander, 10 + n), n);
  EXPECT_EQ(push_goal(0, goal_wander, 99), -1) << "a full queue refuses";

  remove_goal(0, 3);
  const int after_removal[kGoalSlots] = {10, 11, 12, 14, 15, 16, 17, 18, 19, 0};
  for (int n = 0; n < kGoalSlots; ++n) EXPECT_EQ(c.goal_durations[n], after_removal[n]) << n;
  EXPECT_EQ(c.goal_codes[9], goal_none);

  remove_goal(0, -1);
  for (int n = 0; n < kGoalSlots; ++n) {
    EXPECT_EQ(c.goal_codes[n], goal_none);
    EXPECT_EQ(c.goal_durations[n], 0);
  }
}

TEST_F(GoalQueue, TargetsChosenWhenPushed) {
  struct Case {
    const char* what;
    int fire_x;  // 0: no fire on the map
    int code;
    int result;
  };
  const Case cases[] = {
      {"a fire 50 cells away forbids a second", 290, goal_build_fire, -2},
      {"with no fire near, open ground is taken", 0, goal_build_fire, 0},
      {"no tree to fell", 0, goal_fell_tree, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    if (k.fire_x) harness::place_entry(0, entry_fire, k.fire_x, 240, 0, 50);
    CreatureRecord& c = harness::put_creature(0, 240, 240, body_person);
    remove_goal(0, -1);
    EXPECT_EQ(push_goal(0, k.code, 100), k.result);
    if (k.result == 0) {
      EXPECT_NE(c.goal_target_x[0], 0);
    }
  }
}

TEST_F(GoalQueue, ASwimmerRestsOnDryLandOnlyAsABeaverFiveCellsFromWater) {
  struct Case {
    const char* what;
    int kind;
    int water_dx, water_dy;
    int result;
    bool on_ice = false;  // standing on the frozen water itself in January
  };
  const Case cases[] = {
      {"a beaver, water 5 cells east", creature_kind_beaver, 5, 0, 0},
      {"a beaver, water 5 cells west", creature_kind_beaver, -5, 0, 0},
      {"a beaver, water 5 cells south", creature_kind_beaver, 0, 5, 0},
      {"a beaver, water 5 cells north", creature_kind_beaver, 0, -5, 0},
      {"a beaver, water 4 cells east", creature_kind_beaver, 4, 0, -1},
      {"a beaver, water 6 cells east", creature_kind_beaver, 6, 0, -1},
      {"a beaver, water 5 cells off both ways", creature_kind_beaver, 5, 5, -1},
      {"a swimmer of another kind, water 5 cells east", creature_kind_badger, 5, 0, -1},
      {"a beaver on the ice, water 5 cells east", creature_kind_beaver, 5, 0, -1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    harness::put_terrain(240 + k.water_dx, 240 + k.water_dy, terrain_water_247);
    harness::put_terrain(240, 240, k.on_ice ? terrain_water_247 : terrain_ground);
    player_record.month = static_cast<uint8_t>(k.on_ice ? 1 : 7);
    CreatureRecord& c = harness::put_creature(0, 240, 240);
    c.kind_code = k.kind;
    c.habitat = habitat_swimmer;
    c.Pakene = 1;  // not a passive creature, which rests anywhere
    EXPECT_EQ(push_goal(0, goal_rest, 60), k.result);
    harness::put_terrain(240 + k.water_dx, 240 + k.water_dy, terrain_ground);
    harness::put_terrain(240, 240, terrain_ground);
  }
}

TEST_F(GoalQueue, NoSleepOnARoadOrInADoorway) {
  struct Case {
    int terrain;
    bool drops;
  };
  player_record.hour = 2;
  for (const Case& k : {Case{terrain_road, true}, Case{terrain_open_door, true}, Case{terrain_ground, false}}) {
    SCOPED_TRACE(k.terrain);
    harness::only_entries({});
    harness::put_terrain(240, 240, k.terrain);
    CreatureRecord& c = harness::put_creature(0, 240, 240);
    remove_goal(0, -1);
    push_goal(0, goal_sleep, 1000);
    EXPECT_EQ(run_first_goal(harness::entry_of(0)), 1);
    EXPECT_EQ(c.goal_codes[0] == goal_none, k.drops);
    EXPECT_EQ(c.state == state_asleep, !k.drops);
  }
}

TEST_F(GoalQueue, TheNextGoalActsInTheSameTurnOnceTheFirstEnds) {
  CreatureRecord& c = harness::put_creature(0, 231, 230);
  harness::put_terrain(260, 230, terrain_sleeping_bunk);
  // The player's own cell lies next to it: it has arrived at once.
  goal_target = {230, 230};
  push_goal(0, goal_go_to_place, 100);
  push_goal(0, goal_go_to_bed, 100);
  EXPECT_EQ(run_first_goal(harness::entry_of(0)), 1);
  EXPECT_EQ(c.goal_codes[0], goal_go_to_bed);
  EXPECT_EQ(c.goal_durations[0], 99) << "the second goal was counted down";
  EXPECT_GT(creature_x(0), 231) << "and walked toward the bunk";
}

TEST_F(GoalQueue, WakingClearsTheQueueForAShortWander) {
  CreatureRecord& c = harness::put_creature(0, 240, 240);
  c.state = state_asleep;
  c.saved_state = state_at_home;
  push_goal(0, goal_sleep, 500);
  EXPECT_EQ(wake_creature(0), 1);
  EXPECT_EQ(c.state, state_at_home);
  EXPECT_EQ(c.goal_codes[0], goal_wander);
  EXPECT_GE(c.goal_durations[0], 5);
  EXPECT_LE(c.goal_durations[0], 9);
  EXPECT_EQ(c.goal_codes[1], goal_none);
  EXPECT_EQ(wake_creature(0), 0) << "an awake creature is not woken";
}

}  // namespace
