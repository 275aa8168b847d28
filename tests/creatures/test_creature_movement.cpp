// How creatures walk: steps by speed against the player's, the greedy step
// with its cone and path memory, and the trial walk of reachability.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/crdata.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "support/step_fixture.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

class CreatureMovement : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override { harness::creature_map(); }
  // Live row 0 at (240, 240) facing east, walking at `creature` against the
  // player's `player` (both multiples of 5 and 10).
  static CreatureRecord& walker(int creature, int player) {
    harness::only_entries({});
    CreatureRecord& c = harness::put_creature(0, 240, 240);
    c.speed_base = static_cast<uint8_t>(creature * 2);
    c.kaynti = 0;
    c.Paino = 0;  // too light to leave a track on bare ground
    player_record.speed = static_cast<uint8_t>(player / 5);
    return c;
  }
  // The draws of n steps straight east: the first candidate, no slope loss,
  // and the ground's draw for a track (too faint to leave one).
  static harness::Draws eastward_steps(int n) {
    harness::Draws draws;
    for (int i = 0; i < n; ++i) {
      harness::Draws step = harness::draws_giving({{0, 3}, {1, 2}, {0, 5}});
      draws.insert(draws.end(), step.begin(), step.end());
    }
    return draws;
  }
};

TEST_F(CreatureMovement, StepsByTheirSpeedAgainstThePlayers) {
  struct Case {
    int creature, player;
    int steps;
  };
  for (const Case& k : {Case{30, 10, 3}, Case{40, 10, 3}, Case{20, 10, 2}, Case{10, 10, 1}}) {
    SCOPED_TRACE(testing::Message() << k.creature << " against " << k.player);
    walker(k.creature, k.player);
    EXPECT_EQ(move_toward(0, 300, 240), 0);
    EXPECT_EQ(creature_x(0), 240 + k.steps) << "every step of it goes east";
  }
}

TEST_F(CreatureMovement, JustUnderTwiceThePlayersSpeedTakesTwoStepsByChance) {
  const int c = 20, p = 15;
  int twice = 0;
  for (int v = 0; v < c; ++v) {
    walker(c, p);
    harness::Draws draws = harness::draws_giving({{v, c}});
    harness::Draws steps = eastward_steps(2);
    draws.insert(draws.end(), steps.begin(), steps.end());
    harness::ScriptedRandom script(draws);
    move_toward(0, 300, 240);
    if (creature_x(0) == 242) ++twice;
  }
  EXPECT_EQ(twice, c - p - 1);
}

TEST_F(CreatureMovement, ASlowerCreatureMayLoseItsMoveAndReportsArrival) {
  struct Case {
    const char* what;
    harness::Draws draws;
    int result;
    int x;
  };
  const harness::Draws step = eastward_steps(1);
  auto with_step = [&](harness::Draws d) {
    d.insert(d.end(), step.begin(), step.end());
    return d;
  };
  const Case cases[] = {
      {"loses its move", harness::draws_giving({{14, 15}, {1, 3}}), 1, 240},
      {"the second draw lets it go", with_step(harness::draws_giving({{14, 15}, {2, 3}})), 0, 241},
      {"not slow enough this turn", with_step(harness::draws_giving({{10, 15}})), 0, 241},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    walker(10, 15);
    harness::ScriptedRandom script(k.draws);
    EXPECT_EQ(move_toward(0, 300, 240), k.result);
    EXPECT_EQ(creature_x(0), k.x);
  }
}

TEST_F(CreatureMovement, TheGreedyStepPrefersTheConeAheadAndShunsItsPath) {
  // The target lies north; the creature faces east: north-east or north.
  CreatureRecord& c = walker(10, 10);
  EXPECT_EQ(step_toward(0, 240, 200), 0);
  EXPECT_TRUE(c.facing == 1 || c.facing == 2) << c.facing;
  EXPECT_EQ(creature_y(0), 239);
  EXPECT_EQ(c.path_x[0], creature_x(0));

  // Both are cells it stood on: it turns to the rest of the cone instead.
  CreatureRecord& d = walker(10, 10);
  d.path_x[0] = 241, d.path_y[0] = 239;
  d.path_x[1] = 240, d.path_y[1] = 239;
  step_toward(0, 240, 200);
  EXPECT_TRUE(d.facing == 0 || d.facing == 6 || d.facing == 7) << d.facing;
}

TEST_F(CreatureMovement, AnOccupiedTargetIsReachedBesideItAndAHemmedCreatureWaits) {
  harness::only_entries({});
  harness::put_creature(0, 231, 230);
  EXPECT_EQ(step_toward(0, player_x, player_y), 1);
  EXPECT_EQ(creature_x(0), 231);

  CreatureRecord& c = walker(10, 10);
  for (int d = 0; d < 8; ++d) harness::put_terrain(240 + dir_dx(d), 240 + dir_dy(d), terrain_northern_wall);
  c.path_x[0] = 240, c.path_y[0] = 240;
  EXPECT_EQ(step_toward(0, 300, 240), 0);
  EXPECT_EQ(creature_x(0), 240);
  EXPECT_EQ(c.path_x[0], 0) << "an empty cell takes the front";
  EXPECT_EQ(c.path_x[1], 240);
}

TEST_F(CreatureMovement, ATrialWalkChangesNothing) {
  // A wall with a door across the way and an armed trap before it.
  for (int y = 200; y <= 280; ++y) harness::put_terrain(245, y, terrain_northern_wall);
  harness::put_terrain(245, 240, terrain_door);
  struct Case {
    int target_x, target_y;
    int reachable;
  };
  for (const Case& k : {Case{250, 240, 1}, Case{240, 240 + 200, 0}}) {
    CreatureRecord& c = walker(10, 10);
    c.dex = 12;
    harness::place_entry(1, entry_trap, 243, 240, 0);
    crdata[1].Activity = activity_trap_armed;
    static CrdataEntry before[kCrdataRows];
    std::memcpy(before, crdata, sizeof before);
    std::vector<uint8_t> terrain_before(world_layers.terrain_layer, world_layers.terrain_layer + LAYER_CELLS);
    const CreatureRecord record_before = c;

    EXPECT_EQ(can_reach(0, k.target_x, k.target_y), k.reachable);
    EXPECT_EQ(std::memcmp(before, crdata, sizeof before), 0);
    EXPECT_TRUE(std::equal(terrain_before.begin(), terrain_before.end(), world_layers.terrain_layer));
    EXPECT_EQ(c.movement_type, record_before.movement_type);
    EXPECT_EQ(c.LastActionBit, record_before.LastActionBit);
    EXPECT_EQ(c.Injury, record_before.Injury);
  }
}

}  // namespace
