// The new character's physique and attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/player_record.h"
#include "core/random.h"
#include "gameflow/creation.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/culture_codes.h"

namespace {

TEST(Physique, WeightBuildAndStrengthTables) {
  struct Weight {
    int height, build, weight;
  };
  // At height 64, each two steps of build add 27 pounds: 110, 137 and 164 for builds 1, 3 and 5.
  const Weight weights[] = {{64, 3, 137}, {64, 5, 164}, {64, 1, 110}, {39, 3, 73},  {40, 3, 75}, {52, 3, 100},
                            {70, 3, 162}, {71, 3, 167}, {72, 3, 171}, {72, 2, 154}, {60, 4, 136}};
  for (const Weight& w : weights) EXPECT_EQ(weight_for(w.height, w.build), w.weight) << w.height << " " << w.build;
  struct Pair {
    int in, out;
  };
  // Bands the build sum plus shift: 3–5 gives 1, 6–8 gives 2, 9–12 gives 3, 13–15 gives 4, and 16
  // and above gives 5. Each case sits on a band edge.
  const Pair builds[] = {{3, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}, {12, 3}, {13, 4}, {15, 4}, {16, 5}, {25, 5}};
  for (const Pair& b : builds) EXPECT_EQ(build_class(b.in), b.out) << b.in;
  // Weights 21–55 lose 5 strength. The shift rises to 0 at 146–155 and to +6 at 320, and outside
  // 21–320 (20 and 321) there is no shift at all.
  const Pair strengths[] = {{20, 0},  {21, -5}, {55, -5}, {56, -4}, {145, -1}, {146, 0},
                            {155, 0}, {156, 1}, {190, 2}, {280, 5}, {320, 6},  {321, 0}};
  for (const Pair& s : strengths) EXPECT_EQ(strength_by_weight(s.in), s.out) << s.in;
}

TEST(Physique, HeightsAndAttributesStayInTheirRanges) {
  struct Case {
    int culture, lowest, highest;
  };
  // Each range is 55 + shift to 80 + shift: the height is 50 plus the 5d6 sum (5 to 30) plus the
  // culture's height shift. For example, the seal tribe's -6 gives 49 to 74.
  const Case cases[] = {{culture_seal_tribe, 49, 74},
                        {culture_kaumolainen, 60, 85},
                        {culture_driikilainen, 55, 80},
                        {culture_owl_tribe, 50, 75}};
  harness::FreshGame game(harness::Outward::recorded_only);
  // A fixed seed makes the 3000 rolls per culture repeatable.
  seed_random(5);
  for (const Case& c : cases) {
    int shortest = 1000;
    int tallest = 0;
    for (int i = 0; i < 3000; ++i) {
      player_record.culture = static_cast<uint8_t>(c.culture);
      roll_physique();
      roll_attributes();
      const PlayerRecord& p = player_record;
      shortest = p.height < shortest ? p.height : shortest;
      tallest = p.height > tallest ? p.height : tallest;
      ASSERT_TRUE(p.physique >= 1 && p.physique <= 5);
      ASSERT_EQ(p.body_weight, weight_for(p.height, p.physique));
      ASSERT_LE(std::abs(p.speed - p.agility), 4);
      ASSERT_LE(p.strength, 18);
      for (int a : {p.agility, p.dexterity, p.speed, p.endurance, p.smell_taste, p.touch, p.will, p.eyesight,
                    p.intelligence, p.hearing}) {
        ASSERT_GE(a, 1);
        ASSERT_LE(a, 18);
      }
      ASSERT_TRUE(p.psyche >= 1 && p.psyche <= 10);
      // A psyche of 1–10 matches the phobia table's range, and fortune's 5 to 30 is the span of
      // five d6.
      ASSERT_TRUE(p.fortune >= 5 && p.fortune <= 30);
    }
    EXPECT_GE(shortest, c.lowest) << c.culture;
    EXPECT_LE(tallest, c.highest) << c.culture;
    // The 3000 rolls must come within 6 of both ends, so a range narrowed on either side fails
    // too.
    EXPECT_LE(shortest, c.lowest + 6) << c.culture;
    EXPECT_GE(tallest, c.highest - 6) << c.culture;
  }
}

TEST(Physique, RaisingAttributesStopsAtEighteen) {
  harness::FreshGame game(harness::Outward::recorded_only);
  player_record.strength = 18;
  player_record.agility = 17;
  player_record.hearing = 3;
  // Each attribute goes up by one and stops at 18: 17 becomes 18, 18 stays, 3 becomes 4, and will,
  // not set here, ends at 1.
  raise_attributes();
  EXPECT_EQ(player_record.strength, 18);
  EXPECT_EQ(player_record.agility, 18);
  EXPECT_EQ(player_record.hearing, 4);
  EXPECT_EQ(player_record.will, 1);
}

// Rolls whose every die shows the same face lay the cultures' shifts bare: every
// cell of the attribute table and of the height and build shifts.
std::vector<int> every_die_shows(int face, int dice) {
  std::vector<int> raw;
  // For face 6 the pair is 0 then 5; for face 1 it is 1 then 0.
  for (int i = 0; i < dice; ++i) raw.insert(raw.end(), {face % 6, face - 1});  // random_below(6) gives face - 1
  return raw;
}

TEST(Physique, EveryCultureShiftsItsAttributes) {
  struct Shifts {
    int culture;
    int str, agi, dex, end, smell_taste, touch, will, eyesight, intelligence, hearing;
    int speed;  // the rolled 3, held within 4 of AGILITY: 4 once AGILITY is 8
  };
  const Shifts table[] = {
      {culture_kaumolainen, 3, 3, 0, 4, 4, 2, 1, 2, 0, 3, 3},
      {culture_driikilainen, -1, -2, 0, 0, 0, 0, 0, 0, 3, 0, 3},
      {culture_kiesselainen, 0, 1, 3, 2, 3, 3, 1, 1, 0, 2, 3},
      {culture_reemilainen, 2, 0, 2, 2, 0, 0, 3, 0, 0, 0, 3},
      {culture_sartolainen, 1, 0, 0, 0, 0, 0, 4, 0, 0, 0, 3},
      {culture_islander, 0, 0, 2, 0, 0, 2, 0, 3, 0, 0, 3},
      {culture_koivulainen, 0, 0, 0, 4, 2, 0, 3, 0, 0, 0, 3},
      {culture_kuikka_tribe, 0, 4, 5, 0, 4, 3, 3, 4, 0, 3, 3},
      {culture_owl_tribe, 0, 5, 5, 0, 5, 4, 4, 5, 0, 4, 4},
      {culture_seal_tribe, 0, 4, 4, 0, 3, 2, 3, 4, 0, 3, 3},
  };
  harness::FreshGame game(harness::Outward::recorded_only);
  for (const Shifts& s : table) {
    player_record.culture = static_cast<uint8_t>(s.culture);
    // 150 lies in the 146–155 band where strength_by_weight gives 0, so strength shows its culture
    // shift alone.
    player_record.body_weight = 150;  // no strength shift by weight
    // The psyche's three draws, eleven attributes of 3d6 and the 5d6 byte.
    harness::ScriptedRandom draws(every_die_shows(1, 3 + 11 * 3 + 5));
    roll_attributes();
    const PlayerRecord& p = player_record;
    const int rolled[] = {p.strength, p.agility, p.dexterity, p.endurance,    p.smell_taste,
                          p.touch,    p.will,    p.eyesight,  p.intelligence, p.hearing};
    const int shifts[] = {s.str,   s.agi,  s.dex,      s.end,          s.smell_taste,
                          s.touch, s.will, s.eyesight, s.intelligence, s.hearing};
    // Every 3d6 of ones rolls 3, so each attribute must be exactly 3 plus its shift.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rolled[i], 3 + shifts[i]) << "culture " << s.culture << ", attribute " << i;
    // The owl tribe's agility of 3 + 5 = 8 lifts speed from 3 to 4. The kuikka tribe's 7 is within
    // 4 of 3 and leaves speed at 3.
    EXPECT_EQ(p.speed, s.speed) << "culture " << s.culture << ": SPEED has no shift, only the hold by AGILITY";
    // All 41 dice, 82 scripted values, must be used; a roll taking fewer draws leaves values over.
    EXPECT_EQ(draws.left(), 0);
  }
}

TEST(Physique, EveryCultureShiftsHeightAndBuild) {
  struct Shift {
    int culture, height, build;
  };
  const Shift table[] = {
      {culture_kaumolainen, 5, 7},  {culture_driikilainen, 0, 0},   {culture_kiesselainen, 0, 0},
      {culture_reemilainen, 3, 3},  {culture_sartolainen, 4, 4},    {culture_islander, 0, 0},
      {culture_koivulainen, 0, 0},  {culture_kuikka_tribe, -4, -4}, {culture_owl_tribe, -5, -5},
      {culture_seal_tribe, -6, -6},
  };
  harness::FreshGame game(harness::Outward::recorded_only);
  for (const Shift& s : table)
    for (int face : {1, 6}) {
      player_record.culture = static_cast<uint8_t>(s.culture);
      harness::ScriptedRandom draws(every_die_shows(face, 5 + 3));  // 5d6 height, 3d6 build
      roll_physique();
      // Faces 1 and 6 reach both ends, 55 + shift and 80 + shift. Kaumolainen's build at face 6 is
      // 18 + 7 = 25, class 5.
      EXPECT_EQ(player_record.height, 50 + 5 * face + s.height) << "culture " << s.culture << ", face " << face;
      EXPECT_EQ(player_record.physique, build_class(3 * face + s.build))
          << "culture " << s.culture << ", face " << face;
    }
}

}  // namespace
