// Carried load, the penalties, limbs and the speeds they leave.
#include <gtest/gtest.h>

#include <string>

#include "core/game_loop.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "screen/templates.h"
#include "support/builders.h"
#include "support/harness.h"

namespace {

// Creates a unique object in the given table row and then overwrites that row's WT, so each test
// sets the weight it needs. The returned id is what the inventory and carried slots store.
int object_of_weight(int row, float weight) {
  int id = harness::unique_object(row, 1, "stone");
  unique_object_table[row].WT = weight;
  return id;
}

// Fills one of the player's wound slots with a cut of severity 1, so only location, side and pain
// change between cases. Each value is narrowed to uint8_t, so the cases keep pain small.
void player_wound(int slot, int location, int side, int pain) {
  PlayerRecord& p = player_record;
  p.wound_kind[slot] = ailment_cut;
  p.wound_severity[slot] = 1;
  p.wound_location[slot] = static_cast<uint8_t>(location);
  p.wound_side[slot] = static_cast<uint8_t>(side);
  p.wound_pain[slot] = static_cast<uint8_t>(pain);
}

TEST(Load, WeightsAndEncumbrance) {
  harness::FreshGame game(harness::Outward::recorded_only);
  PlayerRecord& p = player_record;
  p.endurance = 12;
  p.body_weight = 160;
  // Four stones of 2.5 lb in slot 3 make the 10 lb expected below. The 100 lb object in slot 7
  // adds nothing because its count is 0.
  p.inventory_ids[3] = object_of_weight(0, 2.5f);
  p.inventory_counts[3] = 4;
  p.inventory_ids[7] = object_of_weight(1, 100.0f);
  p.inventory_counts[7] = 0;  // an empty slot weighs nothing
  // An argument of -1 means the player. The call both returns the weight and stores it in
  // p.carried_weight, which the next line checks.
  EXPECT_FLOAT_EQ(carried_weight(-1), 10.0f);
  EXPECT_FLOAT_EQ(p.carried_weight, 10.0f);
  EXPECT_EQ(encumbrance_percent(-1), 2);  // ceil(20 / 12)

  // Above one and a half times the body weight, whatever the ENDURANCE.
  struct Case {
    float carried;
    int endurance;
    int percent;
  };
  // Traced through ceil(2 × load / ENDURANCE): 240 lb is exactly 1.5 × 160, giving ceil(480 / 200)
  // = 3, while 240.5 lb is past that line and reads 100. At ENDURANCE 10, 29 lb gives ceil(58 /
  // 10) = 6. At ENDURANCE 0 the divisor is taken as 1, which gives 58.
  const Case cases[] = {{240.0f, 200, 3}, {240.5f, 200, 100}, {29.0f, 10, 6}, {29.0f, 0, 58}};
  for (const Case& k : cases) {
    // Zeroes the stones of slot 3 so that only the case's load, put in through
    // harness::carry_load, is weighed.
    p.inventory_counts[3] = 0;
    harness::carry_load(4, k.carried);
    p.endurance = static_cast<uint8_t>(k.endurance);
    EXPECT_EQ(encumbrance_percent(-1), k.percent) << k.carried << " " << k.endurance;
  }

  // A creature's whole-number rule: 29 lb at ENDURANCE 10 is 5.
  CreatureRecord& c = harness::creature(2, body_person);
  // Two carried pieces of 14.25 lb and a worn 0.3 lb make 28.8 lb, kept as a whole-number Load of
  // 29. Then 58 / 10 = 5.8 is taken down to 5, where the player's rule gives 6 for the same
  // weight.
  c.end = 10;
  c.Paino = 150.0f;
  c.carried_ids[0] = object_of_weight(2, 14.25f);
  c.carried_counts[0] = 2;
  c.worn_ids[1] = object_of_weight(3, 0.3f);
  EXPECT_EQ(encumbrance_percent(2), 5);
  EXPECT_EQ(c.Load, 29);
  // A load beyond one byte stays at the most a byte holds.
  c.carried_counts[0] = 200;
  // Changing the counts does not update Load by itself, so the weight is recomputed before Load is
  // read.
  carried_weight(2);
  EXPECT_EQ(c.Load, 255);
  EXPECT_EQ(encumbrance_percent(2), 100);
}

// A creature's own base, and a point more for each ENDURANCE's worth of its
// load begun; the player has no base of his own.
TEST(Load, FatigueRate) {
  harness::FreshGame game(harness::Outward::recorded_only);
  CreatureRecord& c = harness::creature(2, body_person);
  struct Case {
    int base, load, endurance;
    float rate;
  };
  // Each case traces base + ceil(Load / ENDURANCE). For example, 3 + 20 / 10 gives 5, and 3 +
  // ceil(2.1) gives 6. 0 + ceil(255 / 200) gives 2. 2 + 7 / 1 gives 9, since ENDURANCE 0 counts as
  // 1.
  const Case cases[] = {
      {3, 0, 10, 3.0f}, {3, 20, 10, 5.0f}, {3, 21, 10, 6.0f}, {0, 255, 200, 2.0f}, {2, 7, 0, 9.0f},  // no ENDURANCE: 1
  };
  for (const Case& k : cases) {
    c.fatigue_rate_base = static_cast<uint8_t>(k.base);
    c.Load = static_cast<uint8_t>(k.load);
    c.end = static_cast<uint8_t>(k.endurance);
    EXPECT_FLOAT_EQ(fatigue_rate(2), k.rate) << k.base << " " << k.load << " " << k.endurance;
  }
  // The player has no fatigue base, so the rate is 0. kLiveCreatureRows is one past the live rows,
  // and it also gives 0.
  EXPECT_FLOAT_EQ(fatigue_rate(-1), 0.0f);
  EXPECT_FLOAT_EQ(fatigue_rate(kLiveCreatureRows), 0.0f) << "no live row";
}

TEST(Load, PenaltiesAndTheirSum) {
  harness::FreshGame game(harness::Outward::recorded_only);
  PlayerRecord& p = player_record;
  p.endurance = 10;
  p.body_weight = 150;
  // 25 lb at ENDURANCE 10 is ceil(50 / 10) = 5 %, and the same 25 / 10 = 2.5 rounds up to the load
  // factor of 3 checked below.
  harness::carry_load(0, 25.0f);  // 5 %
  p.total_pain = 12;
  p.fatigue = 7.2f;
  p.starvation = 3;
  // Source 1 is the pain of 12. Source 2 is the fatigue of 7.2, taken up to 8. Source 9 gives 0.
  EXPECT_EQ(penalty_by_source(-1, 1), 12);
  EXPECT_EQ(penalty_by_source(-1, 2), 8);
  EXPECT_EQ(penalty_by_source(-1, 9), 0);
  // The combat penalty adds pain, fatigue, starvation and encumbrance. The movement sources leave
  // out starvation.
  EXPECT_EQ(combat_penalty(-1), 12 + 8 + 3 + 5);
  EXPECT_EQ(penalty_sum(-1, movement_penalty_sources()), 12 + 8 + 5);
  EXPECT_EQ(total_burden(), 12 + 7 + 3 + 5);  // fatigue taken down here
  EXPECT_EQ(strain_level(-1), 2);
  EXPECT_FLOAT_EQ(load_factor(-1), 3.0f);
}

TEST(Limbs, WoundLoadsAndImpairment) {
  harness::FreshGame game(harness::Outward::recorded_only);
  struct Wound {
    int location, side, pain;
  };
  struct Case {
    const char* what;
    std::vector<Wound> wounds;
    float right_leg;
    float impairment;
  };
  const Case cases[] = {
      {"two knee wounds of pain 10", {{location_knee, side_right, 10}, {location_knee, side_right, 10}}, 1.0f, 1.0f},
      {"one knee wound of pain 5", {{location_knee, side_right, 5}}, 0.25f, 0.125f},
      {"pain 16 lames the leg", {{location_calf, side_right, 16}}, 1.0f, 1.0f},
      {"groin and shoulder leave the legs sound",
       {{location_groin, side_right, 15}, {location_shoulder, side_right, 15}},
       0.0f,
       0.0f},
      {"a grievous shoulder wound lames the leg of its side", {{location_shoulder, side_right, 16}}, 1.0f, 1.0f},
      {"the other leg", {{location_foot, side_left, 15}}, 0.0f, 0.25f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Resets the whole record so wounds from the previous case do not stay in the slots.
    player_record = {};
    player_record.endurance = 15;
    for (size_t i = 0; i < k.wounds.size(); ++i)
      player_wound(static_cast<int>(i), k.wounds[i].location, k.wounds[i].side, k.wounds[i].pain);
    // Kind 1 is the leg and kind 2 the arm, as the location table below shows. At ENDURANCE 15 the
    // cap is 60. Two knee wounds of pain 10 weigh 3 × 10 × 2 = 60, which fills the cap. A single
    // knee wound of pain 5 weighs 15 / 60 = 0.25, and the impairment is half that over two legs.
    // The left foot wound weighs 2 × 15 / 60 = 0.5 on the left leg, which gives an impairment of
    // 0.25. A wound of pain 16 lames the leg whatever its weight.
    EXPECT_FLOAT_EQ(limb_wound_load(-1, 1, side_right), k.right_leg);
    EXPECT_FLOAT_EQ(limb_impairment(-1), k.impairment);
  }
  // A four-legged animal with one useless limb is held at 0.65 at least:
  // an elbow wound of pain 14 weighs 42 on a cap of 40.
  CreatureRecord& wolf = harness::creature(1, body_wolf);
  wolf.end = 10;
  wolf.wound_kind[0] = ailment_bite;
  wolf.wound_location[0] = location_elbow;
  wolf.wound_side[0] = side_left;
  wolf.wound_pain[0] = 14;
  EXPECT_FLOAT_EQ(limb_impairment(1), 0.65f);
  // The elbow wound is on the left, so the right arm is only partly impaired. The left arm's 42 on
  // a cap of 40 makes it useless.
  EXPECT_FLOAT_EQ(arm_impairment(1, side_right, 5), 0.2f);
  EXPECT_FLOAT_EQ(arm_impairment(1, side_left, 0), 1.0f);
  // A grievous thigh wound lames the leg and the arm of its side: two
  // useless limbs.
  wolf.wound_location[0] = location_thigh;
  wolf.wound_pain[0] = 16;
  EXPECT_FLOAT_EQ(arm_impairment(1, side_left, 0), 1.0f);
  EXPECT_FLOAT_EQ(limb_impairment(1), 1.0f);
}

TEST(Limbs, EachLocationWeighsOnItsLimbAndTheLegsNameTheirImpairment) {
  harness::FreshGame game(harness::Outward::recorded_only);
  // msg() and leg_injury_text read their words from the messages file. The expected string is
  // built with msg(), so the test does not depend on the exact wording.
  harness::copy_game_file("messages");
  struct Weight {
    int location, leg, arm;
  };
  const Weight weights[] = {
      {location_hip, 2, 0},   {location_thigh, 1, 0},   {location_knee, 3, 0},     {location_calf, 1, 0},
      {location_foot, 2, 0},  {location_groin, 0, 0},   {location_shoulder, 0, 2}, {location_upper_arm, 0, 1},
      {location_elbow, 0, 3}, {location_forearm, 0, 1}, {location_hand, 0, 2},     {location_thorax, 0, 0},
  };
  // ENDURANCE 16 caps a limb at 64: a wound of pain 4 weighs a sixteenth per point of its weight.
  for (const Weight& w : weights) {
    SCOPED_TRACE(w.location);
    player_record = {};
    player_record.endurance = 16;
    player_wound(0, w.location, side_right, 4);
    // For example, a knee wound weighs 3 × 4 = 12 on a cap of 64, which is 3 / 16 on the leg and 0
    // on the arm.
    EXPECT_FLOAT_EQ(limb_wound_load(-1, 1, side_right), static_cast<float>(w.leg) / 16.0f);
    EXPECT_FLOAT_EQ(limb_wound_load(-1, 2, side_right), static_cast<float>(w.arm) / 16.0f);
  }

  // Knee wounds of both legs: the impairment is 3 x (right + left pain) / 128.
  struct Legs {
    int right_pain, left_pain;
    const char* key;  // nullptr: no word
  };
  // 3 × (3 + 3) = 18 / 128 ≈ 0.14 has no word. 21 / 128 ≈ 0.16 is LOW. The words change between 42
  // and 45, that is 0.33 and 0.35, and again between 81 and 84, that is 0.63 and 0.66. A pain of
  // 16 lames the leg outright and reads DISABLED.
  const Legs legs[] = {
      {3, 3, nullptr},
      {4, 3, "LEG_INJURY:LOW"},
      {7, 7, "LEG_INJURY:LOW"},
      {8, 7, "LEG_INJURY:MED"},
      {14, 13, "LEG_INJURY:MED"},
      {14, 14, "LEG_INJURY:HIGH"},
      {15, 15, "LEG_INJURY:HIGH"},
      {16, 0, "LEG_INJURY:DISABLED"},
  };
  for (const Legs& l : legs) {
    SCOPED_TRACE(testing::Message() << l.right_pain << " and " << l.left_pain);
    player_record = {};
    player_record.endurance = 16;
    player_wound(0, location_knee, side_right, l.right_pain);
    player_wound(1, location_knee, side_left, l.left_pain);
    const std::string expected = l.key ? msg(l.key) : "";
    // On a failure the impairment itself is printed, so the band it fell in can be seen.
    EXPECT_EQ(std::string(leg_injury_text(-1)), expected) << limb_impairment(-1);
  }
}

// Penalties of 100 make the speed -1. Useless legs hold the speed at 0. A lying body crawls at a
// third of 60. Running doubles to 120 and a penalty of 50 halves that to 60. Hauling while hiding
// halves 60 only once, to 30.
TEST(Speed, PenaltiesLimbsAndModes) {
  harness::FreshGame game(harness::Outward::recorded_only);
  struct Case {
    const char* what;
    int pain;
    bool lame;
    int posture;
    bool run, hide, haul;
    int speed;
  };
  // SPEED 12: base 60, running 120.
  const Case cases[] = {
      {"sound", 0, false, posture_upright, false, false, false, 60},
      {"penalties of 100", 100, false, posture_upright, false, false, false, -1},
      {"penalties of 99 and useless legs", 99, true, posture_upright, false, false, false, 0},
      {"a fallen runner crawls", 0, false, posture_lying, true, false, false, 20},
      {"running with a penalty of 50", 50, false, posture_upright, true, false, false, 60},
      {"hauling while hiding halves once", 0, false, posture_upright, false, true, true, 30},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    player_record = {};
    player_record.speed = 12;
    player_record.endurance = 10;
    player_record.body_weight = 150;
    player_record.total_pain = k.pain;
    // A thigh wound of pain 16 lames the left leg, as in the limb tests.
    if (k.lame) player_wound(0, location_thigh, side_left, 16);
    player_record.posture = static_cast<uint8_t>(k.posture);
    player_record.movement_mode = static_cast<uint8_t>(k.haul ? movement_hauling : 0);
    // running and sneaking are globals. They are reset to 0 after the loop so later tests do not
    // inherit them.
    running = k.run ? 1 : 0;
    sneaking = k.hide ? 1 : 0;
    EXPECT_EQ(movement_speed(-1), k.speed);
  }
  running = 0;
  sneaking = 0;
  // A damaged record with SPEED 0 still moves at its least.
  player_record = {};
  EXPECT_GT(base_speed(-1), 0);
}

TEST(StandUp, ALyingBodyRisesUnlessItsLegsAreGone) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::copy_game_file("messages");
  harness::copy_game_file("linedist.arr");  // the side panel shows the posture
  player_record.endurance = 10;
  player_record.posture = posture_upright;
  // An upright body has nothing to do, so the check returns 0.
  EXPECT_EQ(stand_up_check(-1), 0);
  player_record.posture = posture_lying;
  // A knee wound of pain 16 lames the leg, so the body stays lying and is told why.
  player_wound(0, location_knee, side_right, 16);
  EXPECT_EQ(stand_up_check(-1), 0);
  EXPECT_EQ(player_record.posture, posture_lying);
  EXPECT_TRUE(harness::shown("Your legs will not carry you"));
  // Lowering the pain to 2 frees the legs. turn_spent starts at turn_free so the plain turn taken
  // by rising can be seen.
  player_record.wound_pain[0] = 2;
  turn_spent = turn_free;
  EXPECT_EQ(stand_up_check(-1), 1);
  EXPECT_EQ(player_record.posture, posture_upright);
  EXPECT_EQ(turn_spent, turn_plain);
  EXPECT_TRUE(harness::shown("You rise to your feet"));
}

TEST(Helpless, ShockFaintAndSleep) {
  harness::FreshGame game(harness::Outward::recorded_only);
  const struct {
    int posture, state, helpless;
  } cases[] = {{posture_upright, state_normal, 0},
               {posture_lying, state_normal, 0},
               {posture_falling_unconscious, state_normal, 1},
               {posture_unconscious, state_normal, 1},
               {posture_lying, state_asleep, 1}};
  for (const auto& k : cases) {
    // The hare is made afresh at row 4 in each case, and only its posture and state are changed.
    CreatureRecord& c = harness::creature(4, body_hare);
    c.posture = static_cast<uint8_t>(k.posture);
    c.state = static_cast<uint8_t>(k.state);
    EXPECT_EQ(is_helpless(4), k.helpless) << k.posture << " " << k.state;
  }
}

}  // namespace
