// Perception: hearing, finding a hiding player, who hunts whom, who stands
// together, a dog's alarm and villagers' objections.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/actions.h"
#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/player_record.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "support/step_fixture.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

// Every test starts from a fresh game on the creature map.
class Perception : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override { harness::creature_map(); }
  // Sets the terrain of the player's current world block, which same_group and disturbance_event
  // are checked against.
  static void village(bool yes) {
    world_layers.world_terrain[layer_index(player_record.block_world_x, player_record.block_world_y)] =
        yes ? terrain_village : terrain_ground;
  }
};

TEST_F(Perception, HearingByDistanceNoiseAndHearing) {
  struct Case {
    const char* what;
    int distance, noise, hearing;
    bool catch_up;
    int chance;
  };
  // hear_chance is 0 beyond the hearing range or in silence, and it rises with noise. Hearing 14
  // with noise 1 gives 18 at 10 cells, and noise 2 gives 22 at 20 cells. The result is held
  // between 5 and 95.
  const Case cases[] = {
      {"a step 20 cells off is beyond hearing 14", 20, 1, 14, false, 0},
      {"at 10 cells", 10, 1, 14, false, 18},
      {"a running step at 20", 20, 2, 14, false, 22},
      {"silence", 1, 0, 14, false, 0},
      {"held to 95", 1, 2, 40, false, 95},
      {"held to 5", 3, 1, 3, false, 5},
      {"nobody hears during the catch-up", 10, 1, 14, true, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    harness::put_creature(0, 240, 240).hrg = static_cast<uint8_t>(k.hearing);
    // The flag is set on every case, so a catch-up left on by one case never reaches the next.
    catch_up_flags.catch_up_mode = k.catch_up ? 1 : 0;
    EXPECT_EQ(hear_chance(0, 240 + k.distance, 240, k.noise), k.chance);
    // A chance of 0 must give 0 without drawing: the script holds no draws, so any draw made would
    // be caught.
    if (k.chance == 0) {
      harness::ScriptedRandom no_draws({});
      EXPECT_EQ(hear_check(0, 240 + k.distance, 240, k.noise), 0);
    }
  }
}

TEST_F(Perception, AHidingPlayerIsFoundAtOnceFromTheNextCell) {
  struct Case {
    const char* what;
    int distance;
    bool thickets;  // two spruces beside the player, which block sight
    bool creature_seen;
    int roll;  // the hiding roll scripted, should one be made
    bool rolls;
    int noticed;
    bool hiding_after;
  };
  // The creature stands distance cells east of x 230 on row 231. At one cell the hideout is
  // noticed with no roll. Whether the message is shown and sneaking ends depends only on the
  // creature's cell being seen.
  const Case cases[] = {
      {"from the next cell, in the player's sight", 1, false, true, roll_failure, false, 1, false},
      {"from the next cell, out of sight", 1, false, false, roll_failure, false, 1, true},
      {"from the next cell, behind two thickets: no roll", 1, true, false, roll_failure, false, 1, true},
      {"from two cells off: a roll, failed", 2, false, false, roll_failure, true, 0, true},
  };
  // The cases expect the hiding roll to draw from the scripted numbers.
  wizard_success = skill_test_random;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    harness::forget_shown();
    const int x = 230 + k.distance;
    harness::put_creature(0, x, 231);
    // The spruce cells are at (229, 229) and (229, 231), or ground when there are no thickets.
    for (int y : {229, 231}) harness::put_terrain(229, y, k.thickets ? terrain_spruce : terrain_ground);
    ASSERT_EQ(terrain_has_flag(terrain_spruce, T_BLOCKS_SIGHT), 1);
    // In these tests '4' marks the creature's cell as seen and ':' as unseen.
    world_layers.visibility_layer[layer_index(x, 231)] = k.creature_seen ? '4' : ':';
    sneaking = 1;
    harness::ScriptedRandom script(harness::draws_giving({{k.roll, 4}}));
    EXPECT_EQ(hideout_noticed(0, harness::entry_of(0)), k.noticed);
    // script.left() is 0 exactly when the one scripted roll was used, which tells whether a roll
    // was made.
    EXPECT_EQ(script.left() == 0, k.rolls);
    EXPECT_EQ(harness::shown("seems to notice your hideout"), k.creature_seen);
    EXPECT_EQ(sneaking == 1, k.hiding_after);
  }
}

// A sneaking step rolls STEALTH with ten points more for every cell of the
// square around the player's new cell that hides him; the roll gives the
// step's noise and its words.
class SneakingStep : public Perception {
 protected:
  static constexpr int stealth = 33;  // so that the draws at the edge are never critical
  void SetUp() override {
    Perception::SetUp();
    std::strcpy(player_record.skill_names[0], "STEALTH");
    player_record.skill_values[0] = stealth;
  }
  // One step east from (230, 230) on ground with the cells given, the last of
  // the skill roll's ten dice showing d; the sounds the step asked for.
  static std::vector<std::string> sneak(const std::vector<std::pair<int, int>>& cells, int code, int d,
                                        bool critical_success = false) {
    // The draws run as follows: one 0 of 10, eight 50s of 100, then d - 1 of 100 for the last die.
    // When a critical success is expected, a final 1 of 3 refuses the chance to improve.
    harness::flat_local_map(terrain_ground, 230, 230, 0);
    for (auto [x, y] : cells) harness::put_terrain(x, y, code);
    harness::Draws draws = harness::draws_giving({{0, 10}});
    for (int i = 0; i < 8; ++i) draws = harness::joined({draws, harness::draws_giving({{50, 100}})});
    draws = harness::joined({draws, harness::draws_giving({{d - 1, 100}})});
    // A critical success is a chance to improve, kept one time in three after the
    // player has listened: not this time.
    if (critical_success) draws = harness::joined({draws, harness::draws_giving({{1, 3}})});
    harness::forget_shown();
    forget_last_message();  // every step says it again
    sneaking = 1;
    // The listened flag is what lets a critical success offer the chance to improve. The step
    // clears it, as checked below.
    perception_state.listened = 1;
    const std::size_t sounds_before = harness::sounds_played().size();
    harness::ScriptedRandom script(draws);
    EXPECT_EQ(player_step(+1), 1);
    EXPECT_EQ(script.left(), 0);
    EXPECT_EQ(player_x, 231);
    EXPECT_EQ(perception_state.listened, 0);
    // Only the sounds played during this step are returned, by skipping those recorded before it.
    return {harness::sounds_played().begin() + static_cast<std::ptrdiff_t>(sounds_before),
            harness::sounds_played().end()};
  }
};

TEST_F(SneakingStep, TheCoverCountsTheCellsThatHideAroundTheNewCell) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> cells;
    int code;
    int cover;
  };
  const Case cases[] = {
      {"open ground", {}, terrain_ground, 0},
      {"a camp blocks sight", {{232, 231}}, terrain_camp, 1},
      {"a fence cannot be passed", {{230, 229}}, terrain_fence, 1},
      {"a spruce does both and counts once", {{231, 229}}, terrain_spruce, 1},
      {"his own new cell counts", {{231, 230}}, terrain_camp, 1},
      {"three hills", {{230, 231}, {232, 229}, {232, 230}}, terrain_hill, 3},
      {"hills two cells off do not", {{229, 230}, {233, 230}, {231, 232}}, terrain_hill, 0},
  };
  // Every case assumes the player carries nothing.
  ASSERT_EQ(total_burden(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A last die equal to the target gives a quiet step, and one above it gives a heard one. For
    // three hills, 33 + 30 = 63 gives noise 1 with no sound, and 64 gives noise 2 with "walk".
    const int target = stealth + 10 * c.cover;
    EXPECT_EQ(sneak(c.cells, c.code, target), std::vector<std::string>{});
    EXPECT_EQ(player_record.noise_level, 1) << "just under";
    EXPECT_EQ(harness::shown_lines(), std::vector<std::string>{"&You sneak ahead."});
    EXPECT_EQ(sneak(c.cells, c.code, target + 1), std::vector<std::string>{"walk"});
    EXPECT_EQ(player_record.noise_level, 2) << "just over";
    EXPECT_EQ(harness::shown_lines(), std::vector<std::string>{"&You sneak ahead."});
  }
}

TEST_F(SneakingStep, ACriticalRollIsSilentOrACrack) {
  struct Case {
    const char* what;
    int d;
    int noise;
    const char* said;
    std::vector<std::string> sounds;
  };
  // A last die of 30 gives a silent step with noise 0. A die of 35 gives noise 2 and a crack. Both
  // record the last noise with source -1.
  const Case cases[] = {
      {"a critical success", 30, 0, "&You move like a ghost.", {}},
      {"a critical failure", 35, 2, "&You fail to sneak unnoticeably.", {"crack"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sneak({}, terrain_ground, c.d, c.noise == 0), c.sounds);
    EXPECT_EQ(player_record.noise_level, c.noise);
    EXPECT_EQ(perception_state.last_noise.level, c.noise);
    EXPECT_EQ(perception_state.last_noise.source, -1);
    EXPECT_EQ(harness::shown_lines(), std::vector<std::string>{c.said});
  }
}

TEST_F(Perception, WhoPreysOnWhomByDietAndWeight) {
  // Cases with a 0x2 first word take prey up to one and a half times the hunter's weight, for
  // example 75 but not 76. Cases with 0x4 take prey strictly heavier than the hunter and under ten
  // times it, from 51 to 499. Cases with 0x20 take meat eaters under half its weight, so 24 counts
  // but 25 does not. A match by the second word returns 2.
  struct Case {
    const char* what;
    int diet0, diet1;
    float prey_weight;
    bool prey_eats_meat;
    int prey_body;
    int result;
  };
  // The hunter weighs 50.
  const Case cases[] = {
      {"small game up to one and a half times", 0x2, 0, 75, false, 2, 1},
      {"small game heavier than that", 0x2, 0, 76, false, 2, 0},
      {"big game below ten times", 0x4, 0, 499, false, 2, 1},
      {"big game of ten times", 0x4, 0, 500, false, 2, 0},
      {"big game lighter than the hunter", 0x4, 0, 40, false, 2, 0},
      {"big game of the hunter's own weight", 0x4, 0, 50, false, 2, 0},
      {"big game just heavier than the hunter", 0x4, 0, 51, false, 2, 1},
      {"any bigger game", 0x8, 0, 5000, false, 2, 1},
      {"a meat eater under half its weight", 0x20, 0, 24, true, 2, 1},
      {"a meat eater of half its weight", 0x20, 0, 25, true, 2, 0},
      {"a meat eater is no small game", 0x2, 0, 10, true, 2, 0},
      {"by its second diet word", 0x10000, 0x2, 30, false, 2, 2},
      {"a bird", 0x2000 | 0x10000, 0, 1, false, body_bird, 1},
      {"no person", 0x8, 0, 80, false, body_person, 0},
      {"no meat eater hunts", 0, 0x100, 10, false, 2, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    CreatureRecord& hunter = harness::put_creature(0, 240, 240);
    hunter.ruokavalio[0] = k.diet0;
    hunter.ruokavalio[1] = k.diet1;
    CreatureRecord& prey = harness::put_creature(1, 245, 240, k.prey_body);
    prey.Paino = k.prey_weight;
    // In these cases a prey with 0x20 in its first word counts as a meat eater and one with 0x100
    // does not.
    prey.ruokavalio[0] = k.prey_eats_meat ? 0x20 : 0x100;
    EXPECT_EQ(preys_on(0, 1), k.result);
  }
}

TEST_F(Perception, AnAnimalReactsToWhatItNoticesWithinFifteenCells) {
  for (int distance : {15, 16}) {
    SCOPED_TRACE(distance);
    harness::only_entries({});
    CreatureRecord& shy = harness::put_creature(0, 240, 240);
    shy.Karta = 100;  // it always keeps away, and does nothing else
    harness::put_creature(1, 240 + distance, 240);
    // Two middle draws are scripted. Within 15 cells the creature reacts by taking a
    // goal_go_to_place, and at 16 it does nothing.
    harness::ScriptedRandom script(harness::draws_giving({{50, 100}, {50, 100}}));
    EXPECT_EQ(alert_reaction(0, 1), distance <= 15 ? 1 : 0);
    EXPECT_EQ(creature_table[0].goal_codes[0] == goal_go_to_place, distance <= 15);
  }
}

TEST_F(Perception, WhoStandsTogether) {
  struct Case {
    const char* what;
    int kind_a, kind_b;
    int body;  // of both
    int culture_b;
    bool in_village;
    bool pet;
    int result;
  };
  // Wolves and beavers stand with their own kind, but dogs do not, nor do two different kinds or a
  // pet. People of one culture stand together, and people of two cultures only in a village,
  // except a rozadev.
  const Case cases[] = {
      {"two wolves", creature_kind_wolf, creature_kind_wolf, 2, 0, false, false, 1},
      {"two dogs", creature_kind_dog, creature_kind_dog, 2, 0, false, false, 0},
      {"two beavers", creature_kind_beaver, creature_kind_beaver, 2, 0, false, false, 1},
      {"a wolf and a wild boar", creature_kind_wolf, creature_kind_wild_boar, 2, 0, false, false, 0},
      {"a pet wolf", creature_kind_wolf, creature_kind_wolf, 2, 0, false, true, 0},
      {"people of one culture", 520, 530, body_person, culture_kaumolainen, false, false, 1},
      {"people of two cultures", 520, 530, body_person, culture_islander, false, false, 0},
      {"people of two cultures in a village", 520, 530, body_person, culture_islander, true, false, 1},
      {"a raider in a village", 520, 530, body_person, culture_rozadev, true, false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The village flag is set before the entries are placed and holds until the next case sets it
    // again.
    village(k.in_village);
    harness::only_entries({});
    CreatureRecord& a = harness::put_creature(0, 240, 240, k.body);
    a.kind_code = k.kind_a;
    a.culture = culture_kaumolainen;
    CreatureRecord& b = harness::put_creature(1, 241, 240, k.body);
    b.kind_code = k.kind_b;
    b.culture = static_cast<uint8_t>(k.culture_b);
    b.OMISTAJA = k.pet ? creature_the_player : creature_nobody;
    EXPECT_EQ(same_group(0, 1), k.result);
  }
}

TEST_F(Perception, VillagersObjectOnlyInTheirSettlement) {
  struct Case {
    const char* what;
    bool village;
    int home_offset;
    bool reacts;
  };
  // A villager whose home block is 0 or 1 east of the player's block objects, while one 2 blocks
  // away does not.
  const Case cases[] = {
      {"in the village", true, 0, true},
      {"a neighbour's village", true, 1, true},
      {"villagers from farther away", true, 2, false},
      {"in the wilds", false, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    village(k.village);
    harness::only_entries({});
    CreatureRecord& c = harness::put_creature(0, 240, 240, body_person);
    c.home_world_x = player_record.block_world_x + k.home_offset;
    c.home_world_y = player_record.block_world_y;
    // An objection stores the action code as the pending reaction and lowers Moraali by 5.
    disturbance_event(action_build_structure, player_x, player_y, 0);
    EXPECT_EQ(c.pending_reaction, k.reacts ? action_build_structure : 0);
    EXPECT_EQ(c.Moraali, k.reacts ? -5 : 0);
    // A call with code 0 is what clears the event.
    disturbance_event(0, 0, 0, 0);
    EXPECT_EQ(perception_state.event.event_code, 0) << "the next command clears the event";
  }
}

TEST_F(Perception, ADogThatSeesAWolfCallsTheAlarmThenWaits) {
  CreatureRecord& dog = harness::put_creature(0, 240, 240);
  dog.kind_code = creature_kind_dog;
  CreatureRecord& wolf = harness::put_creature(1, 245, 240);
  wolf.kind_code = creature_kind_wolf;
  wolf.ruokavalio[0] = 0x2;
  wolf.Pakene = 50;
  // Interest 4 is asserted first, as the ground the alarm path needs.
  ASSERT_EQ(perception_interest(0, 1), 4);
  EXPECT_EQ(creature_notices(0, 1), 1);
  // The alarm is recorded as a level 3 noise from the dog's own row 0. The dog is sent to the
  // wolf's x 245 with an alarm timer of 5 to 9.
  EXPECT_EQ(perception_state.last_noise.level, 3);
  EXPECT_EQ(perception_state.last_noise.source, 0);
  EXPECT_EQ(dog.goal_codes[0], goal_go_to_place);
  EXPECT_EQ(dog.goal_target_x[0], 245);
  EXPECT_GE(dog.alarm_timer, 5);
  EXPECT_LE(dog.alarm_timer, 9);
  // Clearing the last noise shows whether the second notice makes a new one.
  record_noise(0, 0, 0, 0);
  EXPECT_EQ(creature_notices(0, 1), 1);
  EXPECT_EQ(perception_state.last_noise.level, 0) << "no second call while the timer runs";
}

TEST_F(Perception, ADogSeesAWolfUpToFifteenCellsAway) {
  for (int distance : {15, 16}) {
    SCOPED_TRACE(distance);
    harness::only_entries({});
    CreatureRecord& dog = harness::put_creature(0, 240, 240);
    dog.kind_code = creature_kind_dog;
    CreatureRecord& wolf = harness::put_creature(1, 240 + distance, 240);
    wolf.kind_code = creature_kind_wolf;
    wolf.ruokavalio[0] = 0x2;
    wolf.Pakene = 50;
    // A wolf is noticed at 15 cells and missed at 16.
    EXPECT_EQ(creature_notices(0, 1), distance <= 15 ? 1 : 0);
  }
}

TEST_F(Perception, ACreatureThatHearsThePlayerStopsToListen) {
  struct Case {
    const char* what;
    int state;
    int first_goal;
    int facing;
  };
  const Case cases[] = {
      {"awake: it stops to listen, turned toward the sound", state_normal, goal_rest, 4},
      {"asleep: a step wakes it, still facing the way it slept", state_asleep, goal_wander, 0},
  };
  wizard_success = skill_test_random;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    // Facing away from the player, five cells off: it cannot see him.
    CreatureRecord& c = harness::put_creature(0, 235, 230);
    c.state = static_cast<uint8_t>(k.state);
    c.Pakene = 10;
    // The player makes a level 1 noise.
    set_noise_level(-1, 1);
    harness::Draws draws = harness::draws_giving({{roll_success, 4}});
    // A sleeper needs one more draw, 0 of 5, to wake, taken between the hearing roll and the three
    // middle draws that give no reaction.
    if (k.state == state_asleep) {
      harness::Draws wake = harness::draws_giving({{0, 5}});
      draws.insert(draws.end(), wake.begin(), wake.end());
    }
    harness::Draws no_reaction = harness::draws_giving({{50, 100}, {50, 100}, {50, 100}});
    draws.insert(draws.end(), no_reaction.begin(), no_reaction.end());
    harness::ScriptedRandom script(draws);
    perceive_turn(0, harness::entry_of(0));
    EXPECT_EQ(c.heard_player, 1);
    EXPECT_EQ(c.sees_player, 0);
    EXPECT_EQ(c.facing, k.facing);
    EXPECT_EQ(c.goal_codes[0], k.first_goal);
    EXPECT_NE(c.state, state_asleep);
    EXPECT_EQ(script.left(), 0);
  }
}

TEST_F(Perception, DuringTheCatchUpThePlayerIsFarFromEverything) {
  struct Case {
    int x, y;
    bool catch_up;
    int distance, adjacent;
  };
  // Away from the catch-up, the distance to the player at (230, 230) adds the two axis gaps, so
  // (233, 234) gives 3 + 4 = 7 and (231, 229) gives 2. During the catch-up every cell is 50 away
  // and none is adjacent.
  const Case cases[] = {
      {233, 234, false, 7, 0}, {231, 229, false, 2, 1}, {230, 230, false, 0, 1},
      {233, 234, true, 50, 0}, {231, 229, true, 50, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.x << "," << k.y << (k.catch_up ? " catching up" : ""));
    catch_up_flags.catch_up_mode = k.catch_up ? 1 : 0;
    EXPECT_EQ(distance_to_player(k.x, k.y), k.distance);
    EXPECT_EQ(adjacent_to_player(k.x, k.y), k.adjacent);
  }
}

}  // namespace
