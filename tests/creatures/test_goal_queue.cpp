// The goal queue: pushing and removing goals, targets found when pushed, and
// the executor working on whichever goal is first.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/creature_predicates.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "health/health.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/step_fixture.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

constexpr int32_t eats_small_game = 0x2;
constexpr int32_t eats_carrion = 0x10000;
constexpr int32_t eats_any_food = 0x200000;

class GoalQueue : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override { harness::creature_map(); }
  // A hungry 80 lb wolf at (230, 260), out of the player's sight, facing east.
  static CreatureRecord& hungry_wolf(int32_t diet1, int32_t diet2) {
    CreatureRecord& c = harness::put_creature(0, 230, 260, body_wolf);
    c.kind_code = creature_kind_wolf;
    c.ruokavalio[0] = diet1;
    c.ruokavalio[1] = diet2;
    c.Paino = 80;
    c.energy = -1;
    c.Pakene = 1;  // fights back: no passive kind
    return c;
  }
  static void turn_of(int row) { creature_turn(harness::entry_of(row)); }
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

// A scavenger's turn finds the carcass, and each turn after it takes a bite of
// a pound within a cell of it: the carcass eaten to nothing is gone and the
// goal with it; an eater that is full leaves the rest; a carcass gone ends the
// goal. A carcass in the water is eaten from the shore.
TEST_F(GoalQueue, AScavengerEatsACarcassBiteByBite) {
  struct Case {
    const char* what;
    float carcass_lbs;
    bool in_water, carcass_taken;
  };
  const Case cases[] = {
      {"two pounds: eaten to nothing in two bites", 2.0f, false, false},
      {"two pounds in the water: eaten from the shore", 2.0f, true, false},
      {"a big carcass: eaten until full", 60.0f, false, false},
      {"the carcass taken away", 2.0f, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    harness::put_terrain(231, 260, k.in_water ? terrain_water_244 : terrain_ground);
    seed_random(7);
    CreatureRecord& wolf = hungry_wolf(eats_carrion | eats_small_game, 0);
    CreatureRecord& hare = harness::put_creature(1, 231, 260, body_hare);
    hare.state = state_dead;
    hare.Paino = k.carcass_lbs;
    hare.SOTU = 1001;
    const int carcass = harness::entry_of(1);
    crdata[carcass].TYPE = entry_carcass;
    turn_of(0);
    ASSERT_EQ(wolf.goal_codes[0], goal_eat_carcass);
    ASSERT_EQ(wolf.goal_extras[0], 1001);
    if (k.carcass_taken) {
      delete_crdata_entry(carcass);
      turn_of(0);
      EXPECT_NE(wolf.goal_codes[0], goal_eat_carcass);
      continue;
    }
    const int cap = creature_energy_cap(0);
    int bites = 0;
    for (int turn = 0; turn < 70 && wolf.goal_codes[0] == goal_eat_carcass; ++turn) {
      const float before = hare.Paino;
      turn_of(0);
      bites += before - hare.Paino == 1.0f ? 1 : 0;
      if (wolf.goal_codes[0] == goal_eat_carcass) {
        EXPECT_LT(wolf.energy, cap) << "a full eater stops";
        EXPECT_EQ(crdata[carcass].TYPE, entry_carcass);
      }
    }
    EXPECT_EQ(wolf.goal_codes[0], goal_none);
    EXPECT_EQ(hare.Paino, k.carcass_lbs - static_cast<float>(bites));
    if (k.carcass_lbs == 2.0f) {
      EXPECT_EQ(bites, 2);
      EXPECT_NE(crdata[carcass].TYPE, entry_carcass) << "nothing left of it";
    } else {
      EXPECT_GE(wolf.energy, cap);
      EXPECT_EQ(crdata[carcass].TYPE, entry_carcass) << "the rest stays";
    }
  }
}

// A hungry animal's turn finds food on the ground; it walks there, eats one
// piece standing on it and rests three turns. Food it cannot stand on (in the
// water) is not eaten from beside it; food taken away ends the goal.
TEST_F(GoalQueue, AnAnimalWalksToFoodAndEatsOnePiece) {
  struct Case {
    const char* what;
    bool in_water, taken;
    int count_after, goal_after;
  };
  const Case cases[] = {
      {"the food eaten", false, false, 1, goal_rest},
      {"the food in the water", true, false, 2, goal_eat_food},
      {"the food taken away", false, true, 0, goal_none},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    harness::put_terrain(232, 260, k.in_water ? terrain_water_244 : terrain_ground);
    seed_random(7);
    CreatureRecord& wolf = hungry_wolf(eats_any_food, 0);
    const int bread = harness::unique_object(1, category_food, "bread");
    int food = 0;
    while (crdata[food].TYPE != entry_empty) ++food;
    harness::place_entry(food, entry_item, 232, 260, bread, 2);
    turn_of(0);
    ASSERT_EQ(wolf.goal_codes[0], goal_eat_food);
    if (k.taken) delete_crdata_entry(food);
    for (int turn = 0; turn < 10 && wolf.goal_codes[0] == goal_eat_food; ++turn) turn_of(0);
    EXPECT_EQ(wolf.goal_codes[0], k.goal_after);
    if (k.taken) continue;
    EXPECT_EQ(crdata[food].COUNT, k.count_after);
    if (k.goal_after == goal_rest) {
      EXPECT_EQ(creature_x(0), 232);
      EXPECT_EQ(creature_y(0), 260);
      EXPECT_EQ(wolf.goal_durations[0], 3);
    }
  }
}

// A woodsman with an axe walks to the tree and works at it for the felling
// time of a big tree, 60 turns counting the turn he arrives; then the tree
// falls, its trunk lies on its cell and the goal ends.
TEST_F(GoalQueue, AWoodsmanFellsATreeAfterItsFellingTime) {
  mkdir("HERO", 0755);
  set_kind_directory("HERO");
  define_object_kinds();  // the trunk's kind
  seed_random(7);
  CreatureRecord& c = harness::put_creature(0, 232, 260, body_person);
  c.carried_ids[0] = harness::unique_object(20, category_weapon, "Axe");
  unique_object_table[20].ESINE = type_axe;
  std::strcpy(unique_object_table[20].Skill, "AXE");
  harness::put_terrain(236, 260, terrain_spruce);
  ASSERT_EQ(push_goal(0, goal_fell_tree, 100), 0);
  ASSERT_EQ(c.goal_target_x[0], 236);
  int turn = 0, arrived = 0, fell = 0;
  while (fell == 0 && turn < 200) {
    ++turn;
    turn_of(0);
    if (arrived == 0 && c.goal_stages[0] == goal_stage_working) arrived = turn;
    if (terrain_at(236, 260) != terrain_spruce) fell = turn;
  }
  ASSERT_GT(arrived, 0);
  EXPECT_EQ(fell - arrived + 1, 60);
  EXPECT_EQ(terrain_at(236, 260), terrain_ground);
  EXPECT_GE(find_crdata_entry(entry_item, 236, 260), 0) << "the trunk";
  EXPECT_NE(c.goal_codes[0], goal_fell_tree);
}

}  // namespace
