// Thrown and shot missiles: the launch formulas, the flight over a fixture
// height map with chosen draws, the hit tests by size and aim, obstacles, and
// whole exchanges in which a missile strikes, lodges, falls or hits the wrong
// body.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/inventory.h"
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
#include "health/combat_codes.h"
#include "health/combat_fixture.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "items/items.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

class Missiles : public CombatFixture {
 protected:
  // Only lays down the creature map. The helpers below write the height layer, the terrain and
  // missile_state directly.
  void SetUp() override { harness::creature_map(); }

  // The height is narrowed to uint8_t. Tests that raise a square set it back to 0 afterwards.
  static void set_height(int x, int y, int h) {
    world_layers.height_layer[layer_index(x, y)] = static_cast<uint8_t>(h);
  }
  static void set_ground(int x, int y, int terrain) { set_terrain(x, y, terrain); }

  // A missile about to fly at the target (a creature row, -1 the player, or no body).
  static void aim_at(int target, int aiming = 0) {
    // Resetting missile_state clears hit, victim, final_x and the flags left by the last flight
    // before the new target is set.
    missile_state = {};
    missile_state.target = target;
    missile_state.aiming = aiming;
  }

  // Returns a record that is not in any table, for the formulas that take an ObjectRecord by
  // value. sub_kind is stored in SPECIAL and prot3 in Prot3, which the drag case treats as the
  // missile class.
  static ObjectRecord thing(int type, float weight, int sub_kind = 0, int prot3 = 0) {
    ObjectRecord r = harness::object_named(type, "Thing");
    r.WT = weight;
    r.SPECIAL = static_cast<uint8_t>(sub_kind);
    r.Prot3 = static_cast<uint8_t>(prot3);
    return r;
  }

  // An animal of that weight standing on the square, not fighting.
  static CreatureRecord& animal(int row, int x, int y, float weight) {
    // Paino sets the animal's weight, which the size tests use to decide how hard it is to hit.
    CreatureRecord& c = harness::put_creature(row, x, y, 2);
    c.Paino = weight;
    c.posture = posture_upright;
    return c;
  }
};

// --- Launch formulas -------------------------------------------------------------------

TEST_F(Missiles, LaunchSpeedBoostDragAndDice) {
  // A 2 lb missile leaves at 19 m/s. Heavier ones bottom out at 1: 38 lb and 90 lb give the same.
  EXPECT_FLOAT_EQ(GetMissileVelocity(thing(category_tool, 2.0f)), 19.0f);
  EXPECT_FLOAT_EQ(GetMissileVelocity(thing(category_tool, 38.0f)), 1.0f);
  EXPECT_FLOAT_EQ(GetMissileVelocity(thing(category_tool, 90.0f)), 1.0f);

  struct Bow {
    int point;
    float boost;
  };
  // The three cases fit 60 + 9 × point: 0 gives 60, 9 gives 141 and 10 gives 150.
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
  // The arrow's sub kind wins over its category and weight: a clothing record of 10 lb with
  // sub_missile still has a drag of 1.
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
  // The same 2 lb missile gives 1 die when it slowed from 20 to 10 m/s, but 10 when it kept 25
  // m/s. A 50 lb weapon at 160 m/s is still capped at 10.
  EXPECT_EQ(impact_dice(20.0f, 10.0f, two_pounds), 1) << "slowed from 20 to 10 m/s";
  EXPECT_EQ(impact_dice(25.0f, 25.0f, two_pounds), 10) << "kept its speed, energy over 1000";
  EXPECT_EQ(impact_dice(160.0f, 160.0f, thing(category_weapon, 50.0f)), 10) << "never more than 10";
}

TEST_F(Missiles, RollAccuracyConeAndPractice) {
  // A missile of grade 1 lowers a critical success to a plain success, while grade 3 keeps it.
  EXPECT_EQ(held_missile_success(roll_critical_success, 1), roll_success) << "a crude missile";
  EXPECT_EQ(held_missile_success(roll_critical_success, 3), roll_critical_success);
  struct Band {
    int success, grade, least, most;
  };
  // Each band gives the least and the most accuracy for a success and grade. Two hundred draws
  // from seed 3 must all fall inside it. A critical success of grade 5 always gives exactly 100.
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
  // Both ends fit 0.3535 − 0.0035 × accuracy, so the cone narrows as accuracy rises.
  EXPECT_NEAR(spread_cone(100), 0.0035f, 1e-6f);
  EXPECT_NEAR(spread_cone(0), 0.3535f, 1e-6f);

  // At a square, grade 4 keeps a fifth and grade 5 a third. Aimed at a creature, the check is made
  // once whatever the grade.
  EXPECT_EQ(missile_practice_mode(4, missile_no_body), check_fifth_kept);
  EXPECT_EQ(missile_practice_mode(5, missile_no_body), check_third_kept);
  EXPECT_EQ(missile_practice_mode(4, 3), check_once) << "at a creature";
}

// --- The flight ----------------------------------------------------------------------

TEST_F(Missiles, FlightTakesUpTheAdjacentTargetFirstAndFliesOverSmallBodies) {
  animal(1, 231, 230, 80.0f);
  aim_at(1);
  {
    // The scripted draws live only inside this block, so they feed the flight and nothing after
    // it.
    harness::ScriptedRandom straight({0, 0});
    // The arguments are start and end square, drag, aim and launch speed, following the names of
    // the Case fields in the next test.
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
  // A slow throw falls short one square out. On level ground it is also marked too far, but not
  // when the target square is raised to 3 and aimed at 3. A flight from 380 ends at the edge at
  // 391 with neither flag. A drag of 1000 or below 0 ends like the slow throw.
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
    // Lowers the target square again so the next case starts on level ground.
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
  // The needed closeness follows 100 − size, with a floor of 1. For example, a 40 size needs 60
  // and a 15 size needs 85. A 60 lb animal of size 100 is hit at any closeness of 1 or more.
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
    // Only the unaimed cases check target_size, since an aimed zone sets its own size.
    if (c.aiming == 0) {
      EXPECT_EQ(target_size(1), c.size);
    }
    // Neither attacked nor moved: no dodge is rolled, so nothing is drawn.
    harness::ScriptedRandom none({});
    // Tries one below the threshold and the threshold itself. Closeness 0 is skipped because the
    // least closeness is 1.
    for (int closeness : {c.needs - 1, c.needs}) {
      if (closeness < 1) continue;
      aim_at(1, c.aiming);
      const bool hits = closeness >= c.needs;
      EXPECT_EQ(missile_hit_test(232, 230, closeness), hits ? 1 : -1) << "closeness " << closeness;
      // A miss records evasion 3, the same value the told exchange below renders as missing the
      // spot of the body.
      EXPECT_EQ(missile_state.evasion, hits ? 0 : 3);
      EXPECT_EQ(missile_state.target_reached, 1);
    }
    EXPECT_EQ(none.used(), 0);
  }
  aim_at(missile_no_body);
  // With no body aimed at, even closeness 101 hits nothing.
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
  // Water never stops a missile. A shutter stops at any closeness, and a big rock passed on the
  // way stops at 10 but not at 9. A fence on the target square stops only a centre pass of 90 or
  // more.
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
    // x1 of 233 puts the obstacle on the target square, and 240 puts it on the way.
    const int x1 = c.at_target ? 233 : 240;
    harness::ScriptedRandom none({});
    EXPECT_EQ(missile_blocked(233, 230, c.closeness, x1, 230), c.stops) << c.what;
  }
  set_ground(233, 230, terrain_big_rock);
  // A big rock on the target square stops even at closeness 1000.
  EXPECT_EQ(missile_blocked(233, 230, 1000, 233, 230), 1) << "an obstacle at all";
  set_ground(233, 230, terrain_road);
}

TEST_F(Missiles, HeightsOfBodies) {
  // A 150 lb elk stands 1.5 upright and 0.2 lying. Its elevation is the ground height of 4, plus
  // 30 in water (34) and plus 20 in a tree (24).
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

// --- Whole exchanges -----------------------------------------------------------------

class MissileExchange : public Missiles {
 protected:
  // Every exchange starts from a fighting player character and stops the test if building it
  // fails.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(fighting_character()); }

  // A person of the bestiary on the square, empty-handed, with one skill.
  static CreatureRecord& person(int row, int x, int y, const char* skill = "SPEAR", int value = 60) {
    // A bred woodsman is overwritten with fixed stats and weight. His hands and pack are emptied,
    // and his skill names are cleared before the one named skill is written. That leaves only that
    // skill and the test's own items to choose from.
    CreatureRecord& c = bred_creature(row, creature_kind_woodsman, x, y);
    c.body_class = body_person;
    c.Paino = 170.0f;
    c.str = c.dex = c.int_ = 12;
    c.wielded_item = 0;
    for (int slot = 0; slot < kCarriedItemSlots; ++slot) c.carried_ids[slot] = c.carried_counts[slot] = 0;
    for (int row_ = 0; row_ < 4; ++row_) c.weapon_skill_names[row_][0] = '\0';
    copy_text(c.weapon_skill_names[0], sizeof c.weapon_skill_names[0], skill);
    c.weapon_skill_values[0] = static_cast<uint8_t>(value);
    return c;
  }

  // A missile weapon of unique row `row`; its object id.
  static int missile_weapon(int row, const char* name, const char* skill, int sub, int prot3, float weight) {
    const int id = harness::unique_object(row, category_weapon, name);
    ObjectRecord& r = unique_object_table[row];
    copy_text(r.Skill, sizeof r.Skill, skill);
    r.SPECIAL = static_cast<uint8_t>(sub);
    r.blunt = 200;
    r.edge = 200;
    r.point = 5;
    r.Prot3 = static_cast<uint8_t>(prot3);
    r.attack_defence = 2 << 4 | 3;
    r.WT = weight;
    set_quality_grade(3, &r);
    return id;
  }

  // Adds the counts of every carried slot holding that id, so a missile split over slots is
  // counted whole.
  static int carries(int creature, int id) {
    int n = 0;
    const CreatureRecord& c = creature_table[creature];
    for (int slot = 0; slot < kCarriedItemSlots; ++slot)
      if (c.carried_ids[slot] == id) n += c.carried_counts[slot];
    return n;
  }

  // Adds COUNT over the item entries in crdata with that id, which are where a missile lies once
  // it is not carried.
  static int lying(int id) {
    int n = 0;
    for (const CrdataEntry& e : crdata)
      if (e.TYPE == entry_item && e.DATA == id) n += e.COUNT;
    return n;
  }

  // Empties every item entry, so missiles from the previous seed are not counted again.
  static void clear_items() {
    for (CrdataEntry& e : crdata)
      if (e.TYPE == entry_item) e = CrdataEntry{};
  }

  static int wounds(int creature) {
    int n = 0;
    // Counts the wound slots whose kind is not 0.
    for (uint8_t kind : creature_table[creature].wound_kind) n += kind != 0;
    return n;
  }
};

// Creature rows for the one who throws, the body aimed at, and a body standing behind it.
constexpr int thrower = 2;
constexpr int aimed_at = 3;
constexpr int behind = 4;

TEST_F(MissileExchange, ASpearLodgesOnlyWhenItStrikesHomeAndIsNeverLost) {
  int lodged = 0, lay = 0;
  // Over forty seeds, every throw must leave exactly one spear. The sums after the loop check that
  // both lodging and lying occur.
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    clear_items();
    person(thrower, 226, 236);
    bred_creature(aimed_at, creature_kind_wolf, 231, 236);
    const int spear = missile_weapon(0, "Spear", "SPEAR", sub_hand_weapon, 4, 4.0f);
    seed_random(seed);
    // A thrown spear is passed as both the missile and the launcher. The bow tests pass the bow as
    // the last argument.
    ASSERT_EQ(resolve_attack(thrower, spear, 1, aimed_at, spear), 1);
    const int id = missile_state.missile_id;
    const int in_wolf = carries(aimed_at, id);
    EXPECT_EQ(in_wolf + lying(id), 1) << "a spear is never lost";
    if (in_wolf != 0) {
      EXPECT_EQ(missile_state.hit, 1) << "only a spear that struck lodges";
    }
    lodged += in_wolf;
    lay += lying(id);
  }
  EXPECT_GT(lodged, 0);
  EXPECT_GT(lay, 0);
}

TEST_F(MissileExchange, AStoneNeverLodgesAndAnArrowSometimesSnaps) {
  int stones_in = 0, arrows_in = 0, snapped = 0;
  // Stops early once both a snapped arrow and a lodged arrow have been seen, trying at most 300
  // seeds.
  for (int seed = 1; seed <= 300 && (snapped == 0 || arrows_in == 0); ++seed) {
    SCOPED_TRACE(seed);
    clear_items();
    person(thrower, 226, 236, "BOW", 70);
    bred_creature(aimed_at, creature_kind_elk, 231, 236);
    const int stone = harness::unique_object(0, category_tool, "Stone");
    unique_object_table[0].WT = 2.0f;
    seed_random(seed);
    ASSERT_EQ(resolve_attack(thrower, stone, 1, aimed_at, stone), 1);
    stones_in += carries(aimed_at, missile_state.missile_id);
    EXPECT_EQ(lying(missile_state.missile_id), 1);

    clear_items();
    bred_creature(aimed_at, creature_kind_elk, 231, 236);
    const int bow = missile_weapon(1, "Bow", "BOW", sub_missile_launcher, 0, 2.0f);
    unique_object_table[1].point = 8;
    const int arrow = missile_weapon(2, "Arrow", "BOW", sub_missile, 0, 0.1f);
    // Reseeds with the same seed so the arrow's throw starts from the same random state as the
    // stone's.
    seed_random(seed);
    ASSERT_EQ(resolve_attack(thrower, arrow, 1, aimed_at, bow), 1);
    const int id = missile_state.missile_id;
    const int kept = carries(aimed_at, id) + lying(id);
    // A kept count of 0 means the arrow snapped. It can never be more than the one shot.
    EXPECT_LE(kept, 1);
    arrows_in += carries(aimed_at, id);
    if (kept == 0) {
      EXPECT_EQ(missile_state.hit, 1) << "only an arrow that struck snaps";
      ++snapped;
    }
  }
  EXPECT_EQ(stones_in, 0);
  EXPECT_GT(arrows_in, 0) << snapped;
  EXPECT_GT(snapped, 0) << arrows_in << " lodged";
}

TEST_F(MissileExchange, AMissileThatStrikesABodyBehindTheTargetWoundsItWithoutMorale) {
  // An arrow flies flat: past a hare too small to hit it goes on to the man behind.
  bool struck_behind = false;
  for (int seed = 1; seed <= 200 && !struck_behind; ++seed) {
    clear_items();
    harness::only_entries({});
    person(thrower, 226, 236, "BOW", 70);
    CreatureRecord& hare = bred_creature(aimed_at, creature_kind_hare, 231, 236);
    hare.Paino = 3.0f;
    CreatureRecord& man = person(behind, 233, 236, "SWORD");
    const int bow = missile_weapon(1, "Bow", "BOW", sub_missile_launcher, 0, 2.0f);
    unique_object_table[1].point = 8;
    const int arrow = missile_weapon(2, "Arrow", "BOW", sub_missile, 0, 0.1f);
    harness::forget_shown();
    seed_random(seed);
    ASSERT_EQ(resolve_attack(thrower, arrow, 1, aimed_at, bow), 1);
    // Seeds where the arrow missed or struck the hare are skipped. Only a strike on the man behind
    // is checked.
    if (missile_state.victim != behind || !missile_state.hit) continue;
    struck_behind = true;
    SCOPED_TRACE(seed);
    EXPECT_EQ(man.haavat, 0) << "no morale check";
    EXPECT_EQ(man.state, state_normal) << "it neither flees nor attacks";
    EXPECT_GT(wounds(behind), 0);
    EXPECT_EQ(man.Injury, 0) << "its totals wait for its own turn";
    // fight_defender is left pointing at the body behind, not the hare that was aimed at.
    EXPECT_EQ(fight_defender, behind);
  }
  EXPECT_TRUE(struck_behind);
}

TEST_F(MissileExchange, AnArrowSnapsOnAnObstacleOneTimeIn15) {
  set_terrain(233, 230, terrain_big_rock);
  const int arrow = missile_weapon(2, "Arrow", "BOW", sub_missile, 0, 0.1f);
  const int stone = harness::unique_object(0, category_tool, "Stone");
  struct Case {
    const char* what;
    int id;
    harness::Draws draws;
    int lying;
  };
  // The arrow cases script the one-in-15 roll to come up 0, which snaps the arrow, or 1, which
  // holds it. Two hundred zero draws follow for any later draws. A stone always lies after
  // striking.
  const Case cases[] = {
      {"an arrow that snaps", arrow, harness::draws_giving({{0, 15}}), 0},
      {"an arrow that holds", arrow, harness::draws_giving({{1, 15}}), 1},
      {"a stone", stone, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_items();
    harness::ScriptedRandom draws(harness::joined({c.draws, std::vector<int>(200, 0)}));
    missile_hits_obstacle(c.id, 233, 230);
    EXPECT_EQ(lying(c.id), c.lying);
  }
}

TEST_F(MissileExchange, AnObstacleIsNamedInLowerCaseMidSentence) {
  const int stone = harness::unique_object(0, category_tool, "Stone");
  std::memset(world_layers.visibility_layer, '4', sizeof world_layers.visibility_layer);
  struct Case {
    int terrain;
    const char* told;
  };
  // The terrain name is lower-cased mid-sentence. The leading colon is part of the shown line.
  for (const Case& c : {Case{terrain_pine, ":The stone strikes a pine."},
                        Case{terrain_young_spruce, ":The stone strikes a young spruce."}}) {
    set_terrain(233, 230, c.terrain);
    harness::forget_shown();
    missile_hits_obstacle(stone, 233, 230);
    ASSERT_FALSE(harness::shown_lines().empty()) << c.told;
    EXPECT_EQ(harness::shown_lines().back(), c.told);
  }
}

TEST_F(MissileExchange, TheFlightIsToldWithItsConjunctionsAndTheBodysEscape) {
  struct Case {
    const char* what;
    int success, hit, evasion, aiming, reached;
    int defence, attack_result, defence_result;
    const char* told;
  };
  // The conjunction depends on the flight and the strike: a good flight off the line joins with
  // "but", a poor flight dead on joins with "but", and a poor flight at the edge joins with "and".
  // On a miss, evasion 2 tells the wolf moving on and evasion 3 tells missing the spot aimed at.
  const Case cases[] = {
      {"a good flight, struck off the line", roll_success, 1, 0, 0, 1, defence_ignore, 1, 0,
       "The spear flies straight but it comes in off the line."},
      {"a poor flight, struck dead on", roll_critical_failure, 1, 0, 0, 1, defence_ignore, 3, 0,
       "The spear wobbles badly through the air but it comes in dead on the line."},
      {"a poor flight, struck at the edge", roll_critical_failure, 1, 0, 0, 1, defence_ignore, 0, 0,
       "The spear wobbles badly through the air and it only just reaches its mark."},
      {"outrun while moving", roll_success, 0, 2, 0, 1, defence_move_dodge, 2, 3,
       "The spear flies straight. It comes in close to the line but the wolf moves on before it arrives."},
      {"too small where it was aimed", roll_success, 0, 3, 2, 1, defence_move_dodge, 2, 3,
       "The spear flies straight. It comes in close to the line but it misses the spot of the wolf"},
  };
  bred_creature(aimed_at, creature_kind_wolf, 231, 230);
  const int spear = missile_weapon(0, "Spear", "SPEAR", sub_hand_weapon, 4, 4.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::forget_shown();
    clear_message_window();
    // The player attacks with a missile at the wolf. The whole missile_state is set by hand, so
    // melee_result only tells and scores the result.
    fight_attacker = -1;
    fight_defender = aimed_at;
    combat_attacker = CombatAction{};
    combat_attacker.action = attack_missile;
    combat_attacker.dice_limit = 3;
    copy_text(combat_texts.attack_weapon, sizeof combat_texts.attack_weapon, item_name_count(spear, 1, 0));
    missile_state = {};
    missile_state.success = c.success;
    copy_text(missile_state.flight_text, sizeof missile_state.flight_text,
              msg(c.success == roll_success ? "MISSILE_GOOD" : "MISSILE_INFERIOR"));
    missile_state.hit = c.hit;
    missile_state.evasion = c.evasion;
    missile_state.aiming = c.aiming;
    missile_state.target_reached = c.reached;
    const MeleeOutcome o = melee_result(attack_missile, c.attack_result, c.defence, c.defence_result);
    EXPECT_TRUE(harness::shown(c.told)) << (harness::shown_lines().empty() ? "" : harness::shown_lines().front());
    // A hit gives the attacker dice, and a miss sets the miss flag and is told as flying past.
    EXPECT_EQ(o.attacker_dice > 0, c.hit != 0);
    EXPECT_EQ(o.miss, c.hit ? 0 : 1);
    if (!c.hit) {
      EXPECT_TRUE(harness::shown("flies past the wolf")) << "the miss is told";
    }
  }
}

// --- Bowmen ----------------------------------------------------------------------------

TEST_F(MissileExchange, ABowmanDrawsThenShootsOneTimeInTwo) {
  CreatureRecord& man = person(thrower, 236, 230, "BOW", 70);
  const int bow = missile_weapon(1, "Bow", "BOW", sub_missile_launcher, 0, 2.0f);
  unique_object_table[1].point = 8;
  const int arrow = missile_weapon(2, "Arrow", "BOW", sub_missile, 0, 0.1f);
  man.wielded_item = bow;
  ASSERT_EQ(creature_add_item(thrower, arrow, 2), 1);
  man.state = state_fighting;
  man.opponent = -1;
  man.fighting_turns_left = 255;
  man.sees_player = 1;
  // Five thousand zero draws follow each turn's scripted draws for everything else the turn rolls.
  const harness::Draws tail(5000, 0);
  struct Turn {
    const char* what;
    harness::Draws draws;
    int aiming, arrows;
  };
  // Turns run in order on the same man, so the aiming set by the first turn carries into the next.
  // A draw out of 2 decides whether he holds the shot or shoots, and shooting spends one of the
  // two arrows.
  const Turn turns[] = {
      {"draws the bow", harness::draws_giving({{1, 30}}), 1, 2},
      {"holds the shot", harness::draws_giving({{1, 30}, {1, 2}}), 1, 2},
      {"shoots", harness::draws_giving({{1, 30}, {0, 2}}), 0, 1},
  };
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.what);
    harness::ScriptedRandom draws(harness::joined({t.draws, tail}));
    npc_combat_turn(thrower, harness::entry_of(thrower));
    EXPECT_EQ(man.wielded_item, bow);
    EXPECT_EQ(man.aiming, t.aiming);
    EXPECT_EQ(carries(thrower, arrow), t.arrows);
  }
  EXPECT_TRUE(harness::shown("shoots at you")) << harness::shown_lines().back();
}

TEST_F(MissileExchange, ABowmanTooNearOrTooFarTakesUpItsKnife) {
  // The player is six squares from x 236, so 233 is three squares off and 242 is twelve.
  for (int x : {233, 242}) {
    SCOPED_TRACE(x);
    harness::only_entries({});
    CreatureRecord& man = person(thrower, x, 230, "BOW", 70);
    const int bow = missile_weapon(1, "Bow", "BOW", sub_missile_launcher, 0, 2.0f);
    const int arrow = missile_weapon(2, "Arrow", "BOW", sub_missile, 0, 0.1f);
    const int knife = missile_weapon(3, "Knife", "KNIFE", sub_hand_weapon, 0, 1.0f);
    unique_object_table[3].edge = 3;
    man.wielded_item = bow;
    ASSERT_EQ(creature_add_item(thrower, arrow, 5), 1);
    ASSERT_EQ(creature_add_item(thrower, knife, 1), 1);
    man.opponent = -1;
    man.sees_player = 1;
    ASSERT_EQ(npc_locate_target(thrower), 1);
    EXPECT_EQ(npc_prefers_bow(thrower), 0);
    // Choosing the weapon rolls nothing, and the knife is taken up.
    harness::ScriptedRandom none({});
    EXPECT_EQ(npc_choose_weapon(thrower), 1);
    EXPECT_EQ(man.wielded_item, knife);
  }
  // Six squares away with a single arrow the bow is no use either.
  harness::only_entries({});
  CreatureRecord& man = person(thrower, 236, 230, "BOW", 70);
  const int bow = missile_weapon(1, "Bow", "BOW", sub_missile_launcher, 0, 2.0f);
  man.wielded_item = bow;
  const int arrow = missile_weapon(2, "Arrow", "BOW", sub_missile, 0, 0.1f);
  ASSERT_EQ(creature_add_item(thrower, arrow, 1), 1);
  man.opponent = -1;
  man.sees_player = 1;
  ASSERT_EQ(npc_locate_target(thrower), 1);
  EXPECT_EQ(npc_prefers_bow(thrower), 0);
  // The same man at six squares prefers the bow only once he holds a second arrow.
  ASSERT_EQ(creature_add_item(thrower, arrow, 1), 1);
  EXPECT_EQ(npc_prefers_bow(thrower), 1) << "with two arrows";
}

}  // namespace
