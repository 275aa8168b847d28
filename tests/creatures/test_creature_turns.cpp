// Behaviour turns: escaping and calming down, a villager's night and day, and
// a villager who tells the player to stop what he does in the village.
#include <gtest/gtest.h>

#include <vector>

#include "core/actions.h"
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/timed_activity.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "support/step_fixture.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

// Each test starts from a fresh game whose outward effects are only recorded, on the map that
// harness::creature_map builds; the helpers below write straight into the globals player_record
// and world_layers.
class CreatureTurns : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override { harness::creature_map(); }
  // Marks the world-map cell of the player's current block as village terrain; the night routine
  // and the reaction to building both check whether this cell is a village.
  static void village_at_block_centre() {
    world_layers.world_terrain[layer_index(player_record.block_world_x, player_record.block_world_y)] = terrain_village;
  }
  // Puts a person in creature row 0 whose home is the player's current block, so by default it is
  // at home; tests move the home to send it walking.
  static CreatureRecord& villager(int x, int y) {
    CreatureRecord& c = harness::put_creature(0, x, y, body_person);
    c.home_world_x = player_record.block_world_x;
    c.home_world_y = player_record.block_world_y;
    return c;
  }
  // Reads the goal stack in slot order and stops at the first goal_none or after kGoalSlots slots,
  // so a creature with goal_none in slot 0 gives an empty vector.
  static std::vector<int> goals(const CreatureRecord& c) {
    std::vector<int> codes;
    for (int s = 0; s < kGoalSlots && c.goal_codes[s] != goal_none; ++s) codes.push_back(c.goal_codes[s]);
    return codes;
  }
};

// Hae_Pakopaikka must return a cell at Manhattan distance 25 from the creature at 240,240, on the
// far side of the threat on each axis where it has a side. It must also store that cell's x in
// Pako_x and set escape_timer to 3 to 22. For the threat at 220,240 (west), the cell's x must be
// at least 240 and y is unchecked.
TEST_F(CreatureTurns, TheEscapeCellLies25StepsAwayFromTheThreat) {
  struct Case {
    int tx, ty;
    int away_x, away_y;  // the sign of the flight on each axis; 0 either way
  };
  const Case cases[] = {{220, 240, 1, 0}, {260, 240, -1, 0}, {240, 200, 0, 1}, {240, 250, 0, -1}, {230, 230, 1, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "threat at " << k.tx << "," << k.ty);
    // Leaves the map with no entries but the listed ones, here none, so the previous case's
    // creature is gone before row 0 is put again.
    harness::only_entries({});
    CreatureRecord& c = harness::put_creature(0, 240, 240);
    MapCell cell = Hae_Pakopaikka(0, k.tx, k.ty);
    EXPECT_EQ(std::abs(cell.x - 240) + std::abs(cell.y - 240), 25);
    // A zero sign makes this product 0, so the check passes whichever way that axis goes; for the
    // threat at 230,230 both offsets must be non-negative, e.g. 12 and 13.
    EXPECT_GE((cell.x - 240) * k.away_x, 0);
    EXPECT_GE((cell.y - 240) * k.away_y, 0);
    EXPECT_EQ(c.Pako_x, cell.x);
    EXPECT_GE(c.escape_timer, 3);
    EXPECT_LE(c.escape_timer, 22);
  }
}

// threat_is_far(0) says whether the creature is far enough from the threat at 230,230 to calm
// down, and the limit depends on body, movement and Varovaisuus. From the table, a ground person
// is far only beyond 25, or beyond 28 at alertness 3. A squirrel in a tree is far beyond 2, and
// already at 7 when its alertness is 4.
TEST_F(CreatureTurns, CalmingDownByDistanceAndAlertness) {
  struct Case {
    const char* what;
    int body_class;
    int kind;
    int movement;
    int alert;
    int distance;
    int far;
  };
  const Case cases[] = {
      {"a person within 25", body_person, 0, mover_ground, 0, 25, 0},
      {"a person beyond 25", body_person, 0, mover_ground, 0, 26, 1},
      {"an alert person", body_person, 0, mover_ground, 3, 28, 0},
      {"an alert person farther", body_person, 0, mover_ground, 3, 29, 1},
      {"a squirrel in a tree", 2, creature_kind_squirrel, mover_in_tree, 0, 2, 0},
      {"a squirrel in a tree, farther", 2, creature_kind_squirrel, mover_in_tree, 0, 3, 1},
      {"an alert squirrel in a tree", 2, creature_kind_squirrel, mover_in_tree, 4, 7, 1},
      {"a flier", 2, 0, mover_water, 0, 9, 1},
      {"a ground animal", 2, 0, mover_ground, 0, 20, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    // The creature stands on the threat's row, so its distance is just the case's distance along
    // x.
    CreatureRecord& c = harness::put_creature(0, 230 + k.distance, 230, k.body_class);
    c.kind_code = k.kind;
    c.movement_type = k.movement;
    c.Varovaisuus = static_cast<uint8_t>(k.alert);
    EXPECT_EQ(threat_is_far(0), k.far);
    // threat_is_far also records the threat's position, here the player's 230,230, in the
    // creature.
    EXPECT_EQ(c.threat_x, 230);
  }
}

// At hour 2 a villager's goal stack depends on the terrain of its block and one scripted draw from
// 3. In a village a draw of 0 adds going to bed between going indoors and sleeping, and a draw of
// 1 skips the bed. Away from a village only sleep is pushed, and no draw is scripted for it.
TEST_F(CreatureTurns, AVillagersNight) {
  struct Case {
    const char* what;
    bool village;
    int bed_draw;
    std::vector<int> goals;
  };
  const Case cases[] = {
      {"to bed indoors", true, 0, {goal_go_indoors, goal_go_to_bed, goal_sleep}},
      {"indoors", true, 1, {goal_go_indoors, goal_sleep}},
      {"out in the wilds", false, -1, {goal_sleep}},
  };
  player_record.hour = 2;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    // The terrain is written on every pass because the cases differ in it, and the next case must
    // not see the village of the last.
    world_layers.world_terrain[layer_index(player_record.block_world_x, player_record.block_world_y)] =
        k.village ? terrain_village : terrain_ground;
    CreatureRecord& c = villager(240, 240);
    harness::Draws draws;
    // A bed_draw of -1 leaves the script empty.
    if (k.bed_draw >= 0) draws = harness::draws_giving({{k.bed_draw, 3}});
    harness::ScriptedRandom script(draws);
    human_turn(harness::entry_of(0));
    EXPECT_EQ(goals(c), k.goals);
  }
}

// With its home one block east, a villager by day pushes no goal and steps from x 240 to 241 in
// the same turn.
TEST_F(CreatureTurns, AVillagerAwayFromHomeWalksBackByDay) {
  village_at_block_centre();
  CreatureRecord& c = villager(240, 240);
  c.home_world_x = player_record.block_world_x + 1;
  human_turn(harness::entry_of(0));
  EXPECT_TRUE(goals(c).empty());
  EXPECT_EQ(creature_x(0), 241) << "one step toward its home map";
}

// A creature on the player's own cell moves off it before working on its goals: its rest goal
// still has all 10 turns left.
TEST_F(CreatureTurns, ACreatureOnThePlayersCellFleesFirst) {
  CreatureRecord& c = harness::put_creature(0, 230, 230);
  push_goal(0, goal_rest, 10);
  creature_turn(harness::entry_of(0));
  EXPECT_FALSE(creature_x(0) == 230 && creature_y(0) == 230);
  EXPECT_EQ(c.goal_durations[0], 10) << "no goal was worked on";
}

// Building beside a villager who sees the player sets its pending_reaction, and while task_state
// is 1 the villager asks one yes/no question. Both answers end the work with task_state -2. A yes
// lets the villager at x 234 clear the reaction by speaking, giving one more pause and no loss of
// Moraali. A no makes the villager at x 231 fight, keeping the reaction and losing 5 Moraali.
TEST_F(CreatureTurns, AVillagerTellsThePlayerToStop) {
  struct Case {
    const char* what;
    int start_x;
    int answer;
    bool talks;  // else fights
  };
  const Case cases[] = {
      {"yes, then it comes to talk", 234, 1, true},
      {"no, and the work goes on beside it", 231, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    village_at_block_centre();
    CreatureRecord& c = villager(k.start_x, 230);
    c.sees_player = 1;
    disturbance_event(action_build_structure, player_x, player_y, 0);
    // Asserted, not expected: without a pending reaction the turns below would prove nothing.
    ASSERT_EQ(c.pending_reaction, action_build_structure);
    const int attitude = c.Moraali;
    task_state = 1;
    harness::answer_yes_no({k.answer});
    int questions = harness::questions_asked();
    // Runs at most ten turns and stops once the reaction is cleared or the question has ended the
    // work.
    for (int turn = 0; turn < 10 && c.pending_reaction != 0 && task_state == 1; ++turn)
      human_turn(harness::entry_of(0));
    // Only the talking villager gets up to ten more turns, in which it must clear its pending
    // reaction.
    for (int turn = 0; turn < 10 && c.pending_reaction != 0 && k.talks; ++turn) human_turn(harness::entry_of(0));
    EXPECT_EQ(harness::questions_asked() - questions, 1);
    EXPECT_EQ(task_state, -2);
    if (k.talks) {
      EXPECT_EQ(c.pending_reaction, 0);
      EXPECT_EQ(harness::more_pauses(), 1) << "it spoke up";
      EXPECT_EQ(c.Moraali, attitude);
    } else {
      EXPECT_EQ(c.opponent, -1);
      EXPECT_EQ(c.pending_reaction, action_build_structure) << "kept while it fights";
      EXPECT_EQ(c.Moraali, attitude - 5) << "the refusal";
    }
  }
}

// While catch_up_mode is set a villager's turn asks the player nothing and leaves warned at 0,
// even with a reaction pending.
TEST_F(CreatureTurns, NoQuestionWhileTheMapCatchesUp) {
  village_at_block_centre();
  CreatureRecord& c = villager(234, 230);
  c.sees_player = 1;
  disturbance_event(action_build_structure, player_x, player_y, 0);
  // Set after the disturbance, so the reaction is already recorded when the catch-up turn runs.
  catch_up_flags.catch_up_mode = 1;
  int questions = harness::questions_asked();
  human_turn(harness::entry_of(0));
  EXPECT_EQ(harness::questions_asked(), questions);
  EXPECT_EQ(c.warned, 0);
}

// flee keeps an escaping creature 10 cells from the player in state_escaping with its Pako_x kept.
// At 60 cells it takes back saved_state and zeroes Pako_x. In both cases it steps to a larger x,
// away from the player at x 230.
TEST_F(CreatureTurns, AnEscapingCreatureTakesItsStateBackOnceFarEnough) {
  struct Case {
    int distance;
    int state_after;
  };
  for (const Case& k : {Case{10, state_escaping}, Case{60, state_normal}}) {
    SCOPED_TRACE(k.distance);
    harness::only_entries({});
    CreatureRecord& c = harness::put_creature(0, 230 + k.distance, 230);
    c.state = state_escaping;
    c.saved_state = state_normal;
    flee(0);
    EXPECT_EQ(c.state, k.state_after);
    EXPECT_EQ(c.Pako_x != 0, k.state_after == state_escaping) << "the escape place is forgotten on calming down";
    EXPECT_GT(creature_x(0), 230 + k.distance) << "it ran away from the player";
  }
}

TEST_F(CreatureTurns, TakingToTheAirLandingAndClimbing) {
  harness::only_entries({});
  CreatureRecord& bird = harness::put_creature(0, 240, 240, body_bird);
  bird.habitat = habitat_flier;
  // fly_up returns 1 and switches movement_type to mover_water, the flying mode in these tests; a
  // second call returns 0 because the bird is already up.
  EXPECT_EQ(fly_up(0), 1);
  EXPECT_EQ(bird.movement_type, mover_water);
  EXPECT_EQ(fly_up(0), 0) << "already up";
  EXPECT_EQ(land_creature(0), 1);
  EXPECT_EQ(bird.movement_type, mover_ground);
  bird.posture = posture_lying;
  // A lying bird cannot take off; it is set upright before the next fly_up so the trap check below
  // starts from the air.
  EXPECT_EQ(fly_up(0), 0) << "not from the ground while lying";
  bird.posture = posture_upright;
  fly_up(0);
  harness::place_entry(1, entry_trap, 240, 240);
  // can_take_off both returns 0 and sets the bird back to mover_ground when a trap entry shares
  // its cell.
  EXPECT_EQ(can_take_off(0), 0) << "a trap on its cell brings it down";
  EXPECT_EQ(bird.movement_type, mover_ground);

  CreatureRecord& squirrel = harness::put_creature(1, 250, 250);
  squirrel.kind_code = creature_kind_squirrel;
  EXPECT_EQ(climb_tree(1), 0) << "no tree about";
  // The spruce is on the diagonal neighbour 249,249; climb_tree moves the squirrel onto it and
  // returns 1.
  harness::put_terrain(249, 249, terrain_spruce);
  EXPECT_EQ(climb_tree(1), 1);
  EXPECT_EQ(squirrel.movement_type, mover_in_tree);
  EXPECT_EQ(creature_x(1), 249);
  harness::put_terrain(249, 249, terrain_ground);
  // update_creature_wounds also checks the tree of a climbing creature: with the spruce turned to
  // ground the squirrel drops to mover_ground.
  update_creature_wounds(1);
  EXPECT_EQ(squirrel.movement_type, mover_ground) << "its tree is gone: it falls";
}

// Injury is the sum of wound_pain and bleeding_total the sum of wound_bleeding, over the slots
// whose wound_kind is nonzero, each held at 255. Three wounds of pain 10 and bleeding 5 give 30
// and 15, though every slot carries those values. With up to twenty wounds of 200 and 100 both
// sums saturate at 255.
TEST_F(CreatureTurns, WoundTotalsHoldAtTheTopOfTheirByte) {
  CreatureRecord& c = harness::put_creature(0, 240, 240);
  struct Case {
    int slots, pain, bleeding;
    int injury, bleeding_total;
  };
  for (const Case& k : {Case{3, 10, 5, 30, 15}, Case{20, 200, 100, 255, 255}}) {
    for (int s = 0; s < kCreatureWoundSlots; ++s) {
      c.wound_kind[s] = s < k.slots ? 1 : 0;
      c.wound_pain[s] = static_cast<uint8_t>(k.pain);
      c.wound_bleeding[s] = static_cast<uint8_t>(k.bleeding);
    }
    update_creature_wounds(0);
    EXPECT_EQ(c.Injury, k.injury);
    EXPECT_EQ(c.bleeding_total, k.bleeding_total);
  }
}

// A water fowl's idle choice on water that suits it (not sea): a rest of
// 15 + a draw of 15 turns when the draw of 3 is 0, otherwise a wander as long.
TEST_F(CreatureTurns, AWaterFowlOnItsWaterRestsOrSwimsAbout) {
  struct Case {
    int draw_of_3;
    int goal;
  };
  for (const Case& k : {Case{0, goal_rest}, Case{1, goal_wander}}) {
    SCOPED_TRACE(k.draw_of_3);
    harness::only_entries({});
    harness::put_terrain(240, 240, terrain_water_244);
    CreatureRecord& duck = harness::put_creature(0, 240, 240, body_bird);
    duck.habitat = habitat_water_fowl;
    harness::ScriptedRandom script(harness::draws_giving({{1, 40}, {k.draw_of_3, 3}, {4, 15}}));
    animal_turn(harness::entry_of(0));
    // All three scripted draws must be used, the last giving 4 of 15, so the duration is 15 + 4 =
    // 19.
    EXPECT_EQ(script.left(), 0);
    EXPECT_EQ(goals(duck), std::vector<int>{k.goal});
    EXPECT_EQ(duck.goal_durations[0], 19);
  }
}

// On dry land a water fowl takes to the air and sets off for 100 turns
// towards a cell of water that suits it.
TEST_F(CreatureTurns, AWaterFowlOnLandFliesOffToWater) {
  // The seed fixes which water cell the duck picks among the many in the block.
  seed_random(4);
  for (int y = BLOCK_LOW_EDGE; y <= BLOCK_HIGH_EDGE; ++y)
    for (int x = BLOCK_LOW_EDGE; x <= BLOCK_HIGH_EDGE; ++x) harness::put_terrain(x, y, terrain_water_244);
  harness::put_terrain(240, 240, terrain_ground);
  harness::only_entries({});
  CreatureRecord& duck = harness::put_creature(0, 240, 240, body_bird);
  duck.habitat = habitat_water_fowl;
  duck.Pakene = 1;  // not of a passive kind, which any cell suits
  animal_turn(harness::entry_of(0));
  EXPECT_EQ(duck.movement_type, mover_water) << "flying";
  ASSERT_EQ(goals(duck), std::vector<int>{goal_go_to_place});
  EXPECT_EQ(duck.goal_durations[0], 100);
  EXPECT_EQ(terrain_at(duck.goal_target_x[0], duck.goal_target_y[0]), terrain_water_244);
}

}  // namespace
