// Thrown and shot missiles: the launch formulas, the flight over a fixture
// height map with chosen draws, the hit tests by size and aim, obstacles, and
// whole exchanges in which a missile strikes, lodges, falls or hits the wrong
// body.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "health/combat.h"
#include "health/combat_fixture.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

class Missiles : public CombatFixture {
 protected:
  void SetUp() override { harness::creature_map(); }

  static void set_height(int x, int y, int h) {
    world_layers.height_layer[layer_index(x, y)] = static_cast<uint8_t>(h);
  }
  static void set_ground(int x, int y, int terrain) { set_terrain(x, y, terrain); }

  // A missile about to fly at the target (a creature row, -1 the player, or no body).
  static void aim_at(int target, int aiming = 0) {
    missile_state = {};
    missile_state.target = target;
    missile_state.aiming = aiming;
  }

  static ObjectRecord thing(int type, float weight, int sub_kind = 0, int prot3 = 0) {
    ObjectRecord r = harness::object_named(type, "Thing");
    r.WT = weight;
    r.SPECIAL = static_cast<uint8_t>(sub_kind);
    r.Prot3 = static_cast<uint8_t>(prot3);
    return r;
  }

  // An animal of that weight standing on the square, not fighting.
  static CreatureRecord& animal(int row, int x, int y, float weight) {
    CreatureRecord& c = harness::put_creature(row, x, y, 2);
    c.Paino = weight;
    c.posture = posture_upright;
    return c;
  }
};

// --- Launch formulas -------------------------------------------------------------------

TEST_F(Missiles, LaunchSpeedBoostDragAndDice) {
  EXPECT_FLOAT_EQ(GetMissileVelocity(thing(category_tool, 2.0f)), 19.0f);
  EXPECT_FLOAT_EQ(GetMissileVelocity(thing(category_tool, 38.0f)), 1.0f);
  EXPECT_FLOAT_EQ(GetMissileVelocity(thing(category_tool, 90.0f)), 1.0f);

  struct Bow {
    int point;
    float boost;
  };
  for (const Bow& b : {Bow{0, 60.0f}, Bow{9, 141.0f}, Bow{10, 150.0f}}) {
    const int id = harness::unique_object(0, category_weapon, "Bow");
    unique_object_table[0].point = static_cast<uint8_t>(b.point);
    EXPECT_FLOAT_EQ(launcher_boost(id), b.boost) << "point " << b.point;
  }

  struct Drag {
    const char* what;
    ObjectRecord missile;
    float drag;
  };
  const Drag drags[] = {
      {"an arrow of any kind", thing(category_clothing, 10.0f, sub_missile), 1.0f},
      {"a light carcass part", thing(category_carcass, 0.2f), 950.0f},
      {"a weapon of missile class 4", thing(category_weapon, 3.0f, 0, 4), 16.0f},
      {"a weapon of no missile class", thing(category_weapon, 4.0f), 70.0f},
      {"a cloak", thing(category_clothing, 5.0f), 550.0f},
      {"a plant", thing(category_plant, 0.1f), 800.0f},
      {"a stone", thing(category_tool, 2.0f), 50.0f},
  };
  for (const Drag& d : drags) EXPECT_FLOAT_EQ(aerodynamics(d.missile), d.drag) << d.what;

  const ObjectRecord two_pounds = thing(category_tool, 2.0f);
  EXPECT_EQ(impact_dice(20.0f, 10.0f, two_pounds), 1) << "slowed from 20 to 10 m/s";
  EXPECT_EQ(impact_dice(25.0f, 25.0f, two_pounds), 10) << "kept its speed, energy over 1000";
  EXPECT_EQ(impact_dice(160.0f, 160.0f, thing(category_weapon, 50.0f)), 10) << "never more than 10";
}

TEST_F(Missiles, RollAccuracyConeAndPractice) {
  EXPECT_EQ(held_missile_success(roll_critical_success, 1), roll_success) << "a crude missile";
  EXPECT_EQ(held_missile_success(roll_critical_success, 3), roll_critical_success);
  struct Band {
    int success, grade, least, most;
  };
  const Band bands[] = {{roll_success, 1, 32, 37},
                        {roll_critical_failure, 3, 1, 25},
                        {roll_failure, 2, 20, 35},
                        {roll_critical_success, 5, 100, 100},
                        {roll_critical_failure, 1, 0, 12}};
  for (const Band& b : bands) {
    seed_random(3);
    for (int i = 0; i < 200; ++i) {
      const int a = missile_accuracy(b.success, b.grade);
      ASSERT_GE(a, b.least) << "success " << b.success << " grade " << b.grade;
      ASSERT_LE(a, b.most) << "success " << b.success << " grade " << b.grade;
    }
  }
  EXPECT_NEAR(spread_cone(100), 0.0035f, 1e-6f);
  EXPECT_NEAR(spread_cone(0), 0.3535f, 1e-6f);

  EXPECT_EQ(missile_practice_mode(4, missile_no_body), check_fifth_kept);
  EXPECT_EQ(missile_practice_mode(5, missile_no_body), check_third_kept);
  EXPECT_EQ(missile_practice_mode(4, 3), check_once) << "at a creature";
}

// --- The flight ----------------------------------------------------------------------

TEST_F(Missiles, FlightTakesUpTheAdjacentTargetFirstAndFliesOverSmallBodies) {
  animal(1, 231, 230, 80.0f);
  aim_at(1);
  {
    harness::ScriptedRandom straight({0, 0});
    missile_flight(230, 230, 231, 230, 50, 0.0f, 1.75f, 0.8f, 19.0f);
  }
  EXPECT_EQ(missile_state.target_reached, 1);
  EXPECT_EQ(missile_state.victim, 1);
  EXPECT_EQ(missile_state.hit, 1);
  EXPECT_EQ(missile_state.final_x, 231);

  // A man six squares away, a hare on the way: the hare is below his centre.
  harness::only_entries({});
  animal(2, 233, 230, 3.0f);
  harness::put_creature(3, 236, 230, body_person).posture = posture_upright;
  aim_at(3);
  {
    harness::ScriptedRandom straight({0, 0});
    missile_flight(230, 230, 236, 230, 50, 0.0f, 1.75f, 0.7f, 19.0f);
  }
  EXPECT_EQ(missile_state.victim, 3) << "the hare is flown over";
  EXPECT_EQ(missile_state.hit, 1);
}

TEST_F(Missiles, FlightEndsOnTheGroundAtTheEdgeAndWhenItLosesItsWay) {
  struct Case {
    const char* what;
    int x0, x1;
    int target_height;
    float aim;
    int drag;
    float s0;
    int final_x;
    int fell_short, too_far;
  };
  const Case cases[] = {
      {"short on level ground", 230, 240, 0, 0.0f, 50, 1.0f, 231, 1, 1},
      {"short on uneven ground", 230, 240, 3, 3.0f, 50, 1.0f, 231, 1, 0},
      {"off the map", 380, 391, 0, 1.75f, 1, 160.0f, 391, 0, 0},
      {"drag of 1000", 230, 240, 0, 0.0f, 1000, 19.0f, 231, 1, 1},
      {"drag below 0", 230, 240, 0, 0.0f, -10, 19.0f, 231, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_height(c.x1, 230, c.target_height);
    aim_at(missile_no_body);
    {
      harness::ScriptedRandom straight({0, 0});
      missile_flight(c.x0, 230, c.x1, 230, c.drag, 0.0f, 1.75f, c.aim, c.s0);
    }
    EXPECT_EQ(missile_state.final_x, c.final_x);
    EXPECT_EQ(missile_state.final_y, 230);
    EXPECT_EQ(missile_state.fell_short, c.fell_short);
    EXPECT_EQ(missile_state.too_far, c.too_far);
    EXPECT_EQ(missile_state.hit + missile_state.obstacle, 0);
    set_height(c.x1, 230, 0);
  }
}

TEST_F(Missiles, ABodyIsHitByItsSizeAndTheAimedZone) {
  struct Case {
    const char* what;
    int body_class;
    float weight;
    int aiming;
    int size;
    int needs;  // the least closeness that hits
  };
  const Case cases[] = {
      {"a man aimed at in a difficult zone", body_person, 160.0f, 2, 40, 60},
      {"a man aimed at in a challenging zone", body_person, 160.0f, 1, 50, 50},
      {"a 10 lb animal", 2, 10.0f, 0, 30, 70},
      {"a 3 lb animal", 2, 3.0f, 0, 15, 85},
      {"a 60 lb animal", 2, 60.0f, 0, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::only_entries({});
    CreatureRecord& body = harness::put_creature(1, 232, 230, c.body_class);
    body.Paino = c.weight;
    body.posture = posture_upright;
    if (c.aiming == 0) EXPECT_EQ(target_size(1), c.size);
    // Neither attacked nor moved: no dodge is rolled, so nothing is drawn.
    harness::ScriptedRandom none({});
    for (int closeness : {c.needs - 1, c.needs}) {
      if (closeness < 1) continue;
      aim_at(1, c.aiming);
      const bool hits = closeness >= c.needs;
      EXPECT_EQ(missile_hit_test(232, 230, closeness), hits ? 1 : -1) << "closeness " << closeness;
      EXPECT_EQ(missile_state.evasion, hits ? 0 : 3);
      EXPECT_EQ(missile_state.target_reached, 1);
    }
    EXPECT_EQ(none.used(), 0);
  }
  aim_at(missile_no_body);
  EXPECT_EQ(missile_hit_test(232, 230, 101), 0) << "a throw at a square hits no body";
}

TEST_F(Missiles, ObstaclesByTheirKind) {
  struct Case {
    const char* what;
    int terrain;
    int closeness;
    bool at_target;
    int stops;
  };
  const Case cases[] = {
      {"water", terrain_water_244, 101, true, 0},
      {"a shutter, indoors", terrain_shutter, 1, false, 1},
      {"a big rock passed close", terrain_big_rock, 10, false, 1},
      {"a big rock passed at the edge", terrain_big_rock, 9, false, 0},
      {"a fence at the target, centre", terrain_fence, 90, true, 1},
      {"a fence at the target, off centre", terrain_fence, 89, true, 0},
      {"open ground", terrain_road, 101, true, 0},
  };
  for (const Case& c : cases) {
    set_ground(233, 230, c.terrain);
    const int x1 = c.at_target ? 233 : 240;
    harness::ScriptedRandom none({});
    EXPECT_EQ(missile_blocked(233, 230, c.closeness, x1, 230), c.stops) << c.what;
  }
  set_ground(233, 230, terrain_big_rock);
  EXPECT_EQ(missile_blocked(233, 230, 1000, 233, 230), 1) << "an obstacle at all";
  set_ground(233, 230, terrain_road);
}

TEST_F(Missiles, HeightsOfBodies) {
  CreatureRecord& elk = animal(1, 232, 230, 150.0f);
  set_height(232, 230, 4);
  EXPECT_FLOAT_EQ(target_size_factor(1), 1.5f);
  EXPECT_FLOAT_EQ(creature_elevation(1), 4.0f);
  elk.posture = posture_lying;
  EXPECT_FLOAT_EQ(target_size_factor(1), 0.2f);
  elk.movement_type = mover_water;
  EXPECT_FLOAT_EQ(creature_elevation(1), 34.0f);
  elk.movement_type = mover_in_tree;
  EXPECT_FLOAT_EQ(creature_elevation(1), 24.0f);
  player_record.posture = posture_upright;
  EXPECT_FLOAT_EQ(target_size_factor(-1), 0.7f);
  set_height(232, 230, 0);
}

}  // namespace
