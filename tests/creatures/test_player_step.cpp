// The player's step: what it costs in time, what stands in its way, the
// world's border and the middle local maps.
#include <gtest/gtest.h>

#include <vector>

#include "core/course_events.h"
#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/skill_codes.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/harness.h"
#include "support/step_fixture.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain_codes.h"

namespace {

// Each test starts from a fresh game that only records its output, with the messages file copied
// in and the player at speed 12 and walking. Cases that need another movement mode set it
// themselves after building the map.
class PlayerStep : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    harness::copy_game_file("messages");
    player_record.speed = 12;
    player_record.movement_mode = movement_walking;
  }
  // Measures one step in seconds: it zeroes seconds_accumulator, notes total_minutes, steps
  // forward and adds the minutes gained times 60 to the leftover seconds. Two minutes and no
  // seconds gives 120, the world ground case. It also expects player_step to return 1, so a
  // refused step fails the test instead of reading as zero seconds.
  static int seconds_of_step() {
    seconds_accumulator = 0;
    int minutes = player_record.total_minutes;
    EXPECT_EQ(player_step(+1), 1);
    return (player_record.total_minutes - minutes) * 60 + seconds_accumulator;
  }
};

TEST_F(PlayerStep, AStepTakesTheTimeOfItsTerrain) {
  struct Case {
    bool world;
    int code;
    int mode;
    int seconds;
  };
  // Local-map steps cost seconds and world-map steps cost whole minutes: ground costs 2 on either
  // map, hill costs 8 locally but 6 minutes on the world map, and swimming through water costs 18
  // seconds.
  const Case cases[] = {
      {false, terrain_ground, movement_walking, 2},        {false, terrain_unnamed_249, movement_walking, 2},
      {false, terrain_hill, movement_walking, 8},          {false, terrain_water_182, movement_swimming, 18},
      {true, terrain_ground, movement_walking, 2 * 60},    {true, terrain_coniferous_forest, movement_walking, 2 * 60},
      {true, terrain_hill, movement_walking, 6 * 60},      {true, terrain_mountain, movement_walking, 6 * 60},
      {true, terrain_pine_mire, movement_walking, 6 * 60},
  };
  for (const Case& c : cases) {
    // The trace names the map and terrain code, because every case runs inside the same test.
    SCOPED_TRACE(testing::Message() << (c.world ? "world " : "local ") << c.code);
    if (c.world) {
      harness::flat_world_map(c.code);
    } else {
      harness::flat_local_map(c.code);
    }
    player_record.movement_mode = static_cast<uint8_t>(c.mode);
    EXPECT_EQ(seconds_of_step(), c.seconds);
    // Every timed step also marks the turn as spent on a step.
    EXPECT_EQ(turn_spent, turn_step);
  }
}

TEST_F(PlayerStep, CreaturesInTheWay) {
  struct Case {
    const char* what;
    int state;
    int owner;
    int movement_type;
    int result;
    bool moved;
    bool asleep_after;
  };
  // A sleeper costs the turn without moving the player and is left awake. A pet of the player's
  // gives way, and so does a creature whose movement_type is mover_water. Any other creature makes
  // the step return 0.
  const Case cases[] = {
      {"a sleeper wakes and the turn passes", state_asleep, creature_nobody, mover_ground, 0, false, false},
      {"a pet gives way", state_normal, creature_the_player, mover_ground, 1, true, false},
      {"a flier does not block", state_normal, creature_nobody, mover_water, 1, true, false},
      {"anyone else blocks", state_normal, creature_nobody, mover_ground, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The map is rebuilt for each case with the player at 230,230 facing 0, so the step aims at
    // 231,230, where the single entry below puts the creature.
    harness::flat_local_map(terrain_ground, 230, 230, 0);
    CreatureRecord& animal = harness::creature(0, 2);
    animal.state = static_cast<uint8_t>(c.state);
    // saved_state is the same in every case, so only state, owner and movement_type differ between
    // cases.
    animal.saved_state = state_normal;
    animal.OMISTAJA = c.owner;
    animal.movement_type = c.movement_type;
    harness::only_entries({harness::entry(entry_creature, 231, 230, 1000)});
    // turn_spent is reset so the check below sees only what this step recorded: turn_step after a
    // move, turn_plain after a refusal.
    turn_spent = turn_free;
    EXPECT_EQ(player_step(+1), c.result);
    EXPECT_EQ(player_x == 231, c.moved);
    EXPECT_EQ(turn_spent, c.moved ? turn_step : turn_plain);
    EXPECT_EQ(animal.state == state_asleep, c.asleep_after);
  }
}

TEST_F(PlayerStep, FrozenWaterIsWalkedOnAndOpenWaterRefused) {
  struct Case {
    int month;
    int result;
  };
  // In month 1 the water cell is crossed and the step returns 1; in month 7 the step returns 0.
  for (const Case& c : {Case{1, 1}, Case{7, 0}}) {
    SCOPED_TRACE(c.month);
    player_record.month = static_cast<uint8_t>(c.month);
    harness::flat_local_map(terrain_ground, 230, 230, 0);
    harness::put_terrain(231, 230, terrain_water_244);
    EXPECT_EQ(player_step(+1), c.result);
  }
  // This is checked once after both cases, so the message needs to appear in only one of them.
  EXPECT_TRUE(harness::shown("There's water there"));
}

TEST_F(PlayerStep, TheWorldBorderLetsTheStepAwayFromIt) {
  struct Case {
    int facing_to;
    int x_after;
  };
  // At world x 30, facing 0 moves the player to 31, away from the border, while facing 4 leaves
  // the player at 30. The warning is shown in both cases. block_world_x follows player_x.
  for (const Case& c : {Case{0, 31}, Case{4, 30}}) {
    SCOPED_TRACE(c.facing_to);
    // Both the shown text and the last message are cleared, so each case's warning check sees only
    // its own output.
    harness::forget_shown();
    forget_last_message();
    harness::flat_world_map(terrain_ground, 30, 700, c.facing_to);
    player_step(+1);
    EXPECT_EQ(player_x, c.x_after);
    EXPECT_EQ(player_record.block_world_x, c.x_after);
    EXPECT_TRUE(harness::shown("dare not to go further"));
  }
}

TEST_F(PlayerStep, LeavingTheMiddleMapsAsksForARecentring) {
  // A step from 327 to 328 leaves recentre_pending at 0, but a step from 328 to 329 sets it to 1.
  // The flag is cleared before each case.
  for (int from : {327, 328}) {
    SCOPED_TRACE(from);
    recentre_pending = 0;
    harness::flat_local_map(terrain_ground, from, 230, 0);
    player_step(+1);
    EXPECT_EQ(recentre_pending, from == 328 ? 1 : 0);
  }
}

TEST_F(PlayerStep, ABackStepGoesAgainstTheFacingAndRemembersIt) {
  // The player faces 2, so the back step lands on y 231 and records direction 6 as the last step.
  harness::flat_local_map(terrain_ground, 230, 230, 2);
  EXPECT_EQ(player_step(-1), 1);
  EXPECT_EQ(player_y, 231);
  EXPECT_EQ(last_step_direction, 6);
}

TEST_F(PlayerStep, ASwimmerWhoFailsBadlyMakesNoProgress) {
  harness::flat_local_map(terrain_water_182, 230, 230, 0);
  player_record.movement_mode = movement_swimming;
  wizard_success = skill_test_all_fumble;  // every skill roll a critical failure
  // A fumbled swim returns -1, which is different from the 0 of a blocked step, and the player
  // stays at x 230.
  EXPECT_EQ(player_step(+1), -1);
  EXPECT_EQ(player_x, 230);
}

// A punt with its cargo is paddled off the shore onto one cell of water and
// landed on the far shore: the cargo goes along, the thing left ashore (kind 88)
// stays, and the landing counts for the game course; a landing on a small
// island (fewer land cells than water cells around it) counts once more.
TEST_F(PlayerStep, ABoatCarriesItsCargoAndLandsOnShore) {
  struct Case {
    const char* what;
    // n counts the 25 cells row by row from the top left, so the first land_cells of them become
    // ground and the rest water. With 12 land cells against 13 water cells the landing counts as
    // an island; with 13 against 12 it does not.
    int land_cells;  // of the 5 x 5 world cells around the landing
    std::vector<int> events;
  };
  const Case cases[] = {
      {"twelve land cells: a small island", 12, {course_landing_far_out, course_boat_landing}},
      {"thirteen land cells: no island", 13, {course_boat_landing}},
  };
  constexpr int cargo = 25, left_ashore = 88;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::flat_local_map(terrain_ground, 230, 230, 0);
    harness::put_terrain(231, 230, terrain_water_244);
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx, ++n)
        world_layers.world_terrain[layer_index(1000 + dx, 700 + dy)] =
            static_cast<uint8_t>(n < c.land_cells ? terrain_ground : terrain_water_183);
    // The punt is unique object 0 and lies ashore as kUniqueIdBase. The paddle is unique object 1,
    // carried in inventory slot 0 and marked wielded.
    ObjectRecord& punt = unique_object_table[0] = harness::object_named(category_boat, "Punt");
    punt.SPECIAL = sub_boat_gear;
    ObjectRecord& paddle = unique_object_table[1] = harness::object_named(category_tool, "Paddle");
    paddle.SPECIAL = sub_boat_gear;
    paddle.Prot1 = 1;
    paddle.state_flags = kMarkWielded1;
    player_record.inventory_ids[0] = kUniqueIdBase + 1;
    player_record.inventory_counts[0] = 1;
    // The three entries become crdata 0, 1 and 2 in this order: the punt, the cargo and the thing
    // left ashore, all on the player's cell.
    harness::only_entries({harness::entry(entry_item, 230, 230, kUniqueIdBase),
                           harness::entry(entry_item, 230, 230, cargo),
                           harness::entry(entry_item, 230, 230, left_ashore)});

    // The first step onto the water cell puts the player in the boat. The punt and the cargo move
    // with the player to 231, while entry 2 stays at 230.
    EXPECT_EQ(player_step(+1), 1);
    EXPECT_EQ(player_record.movement_mode, movement_by_boat);
    EXPECT_EQ(find_crdata_entry(entry_item, 231, 230), 1) << "the cargo went aboard";
    EXPECT_EQ(crdata[0].x, 231) << "and the punt";
    EXPECT_EQ(crdata[2].x, 230) << "what is left ashore stays";

    // Course actions are cleared here, so only the events from the landing step are compared
    // below.
    harness::forget_course_actions();
    EXPECT_EQ(player_step(+1), 1);
    EXPECT_EQ(crdata[0].x, 232);
    EXPECT_EQ(crdata[1].x, 232);
    EXPECT_EQ(crdata[2].x, 230);
    EXPECT_EQ(player_record.movement_mode, movement_walking);
    EXPECT_TRUE(harness::shown(":You go on shore."));
    // Only the two landing events are kept, in the order they were reported, so
    // course_landing_far_out must come before course_boat_landing.
    std::vector<int> landings;
    for (int e : harness::course_actions_reported())
      if (e == course_boat_landing || e == course_landing_far_out) landings.push_back(e);
    EXPECT_EQ(landings, c.events);
  }
}

}  // namespace
