// The hourly herb effects: what the pending herb bits do to the player's body,
// the nausea, cramp and dream turns, and the herb-effect table's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/player_record.h"
#include "creatures/creature_states.h"
#include "health/wound_codes.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "wilderness/herb_codes.h"
#include "wilderness/wilderness.h"

namespace {

class HerbEffects : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::HeadlessScreen screen;
  PlayerRecord& p = player_record;
  void SetUp() override {
    // The effect table must be built before herb_effect_bits or herb_effect_table are read.
    harness::creature_map();
    init_herb_effect_table();
    // The vomiting cases' targets depend on this will of 10.
    p.will = 10;
  }
  void pend(int bit) { p.pending_effects |= int32_t{1} << bit; }
  bool pending(int bit) const { return (p.pending_effects >> bit & 1) != 0; }
  int slot_of(int kind) const {
    for (int s = 0; s < wound_slot_count; ++s)
      if (p.wound_kind[s] == kind) return s;
    return -1;
  }
  // Gives the index of the first shown line containing the text, or -1, so tests can compare the
  // order of messages.
  int line_of(const std::string& text) const {
    const auto& lines = harness::shown_lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
};

// The draws of one skill_roll whose last die shows d (1..100).
harness::Draws roll_showing(int d) {
  // One draw of 0 out of 10, then nine die draws of d-1 out of 100; for d = 38 each die draw gives
  // 37.
  harness::Draws draws = harness::draws_giving({{0, 10}});
  for (int i = 0; i < 9; ++i) {
    harness::Draws die = harness::draws_giving({{d - 1, 100}});
    draws.insert(draws.end(), die.begin(), die.end());
  }
  return draws;
}

TEST_F(HerbEffects, TheTableGivesTheEffectWordsTheirBits) {
  EXPECT_EQ(herb_effect_bits(0, "nausea gut_irritating"), (1 << herb_bit_nausea) | (1 << herb_bit_gut_irritating));
  EXPECT_EQ(herb_effect_bits(0, "anti-catarrhall"), 1 << herb_bit_anti_catarrhal);
  EXPECT_EQ(herb_effect_bits(0, "antiseptic"), 1 << herb_bit_antiseptic);
  // Exact words only: a near spelling gives nothing.
  EXPECT_EQ(herb_effect_bits(0, "anti-catarrhal Nausea"), 0);
  EXPECT_STREQ(herb_effect_table[herb_bit_astringent].felt_description, "seems to do good for the wounds");
  EXPECT_EQ(herb_effect_table[herb_bit_astringent].topical, 1);
  EXPECT_EQ(herb_effect_table[herb_bit_astringent].internal, 0);
  EXPECT_EQ(herb_effect_table[22].name[0], 0);
}

TEST_F(HerbEffects, RefrigerantCoolsOnlyAMiddlingThirstAndIsUsedUp) {
  struct Case {
    int thirst, after;
  };
  // Only thirst from 301 to 1999 is lowered, by 200 (301 becomes 101); 300 and 2000 stay, and the
  // bit is cleared in every case.
  for (const Case& c : {Case{300, 300}, Case{301, 101}, Case{1999, 1799}, Case{2000, 2000}}) {
    p.thirst = c.thirst;
    pend(herb_bit_refrigerant);
    hourly_herb_effects();
    EXPECT_EQ(p.thirst, c.after) << c.thirst;
    EXPECT_FALSE(pending(herb_bit_refrigerant)) << c.thirst;
  }
}

TEST_F(HerbEffects, NauseaAndGutIrritationAddTwoAilmentsNauseaFirst) {
  pend(herb_bit_nausea);
  pend(herb_bit_gut_irritating);
  hourly_herb_effects();
  // The nausea may already have eased in the same hour; the stomach-ache stays.
  EXPECT_GE(slot_of(ailment_stomach_ache), 0);
  int nausea = line_of("slightly nauseous");
  int burning = line_of("burning sensation");
  ASSERT_GE(nausea, 0);
  EXPECT_LT(nausea, burning);
  EXPECT_EQ(p.pending_effects, 0);
}

TEST_F(HerbEffects, PoisonsAddTheirAilmentsAndTheSameHourGrowsThem) {
  pend(herb_bit_deadly_poisonous);
  pend(herb_bit_poisonous);
  p.total_pain = 0;
  // The deadly one (slot 0) grows by 5, the other by 2; no message of either.
  harness::ScriptedRandom draws(harness::draws_giving({{5, 10}, {1, 2}, {2, 3}, {1, 2}}));
  hourly_herb_effects();
  const int deadly = slot_of(ailment_deadly_poisoning), poison = slot_of(ailment_poisoning);
  ASSERT_EQ(deadly, 0);
  ASSERT_EQ(poison, 1);
  EXPECT_EQ(p.wound_pain[deadly], 1 + 5);
  EXPECT_EQ(p.wound_severity[deadly], 2);
  EXPECT_EQ(p.wound_pain[poison], 3 + 2);
  EXPECT_EQ(p.wound_severity[poison], 4);
  // 1 + 3 are the two starting pains and 5 + 2 their growth in the same hour, so total_pain goes
  // from 0 to 11.
  EXPECT_EQ(p.total_pain, 1 + 3 + 5 + 2);
  EXPECT_LT(line_of("very sick"), line_of("nauseous and weak"));
  EXPECT_EQ(line_of("poisoning growing"), -1);
}

TEST_F(HerbEffects, SedativeTiresAndStimulantHalvesTiredness) {
  p.exhaustion = 100;
  pend(herb_bit_sedative);
  hourly_herb_effects();
  // Sedative adds 250 (100 becomes 350); stimulant halves with integer division, so 1001 becomes
  // 500.
  EXPECT_EQ(p.exhaustion, 350);
  p.exhaustion = 1001;
  pend(herb_bit_stimulant);
  hourly_herb_effects();
  EXPECT_EQ(p.exhaustion, 500);
  EXPECT_EQ(p.pending_effects, 0);
}

TEST_F(HerbEffects, VomitingDependsOnTheStomachAndAntiemetic) {
  // WILLPOWER 10: the factor makes the target 40 (4), 10 (1), the floor 5 (0) or 80 (8).
  struct Case {
    int stomach;
    bool antiemetic;
    int die;
    bool vomits;
  };
  // The cases show that a die above the target vomits: up to stomach 125 the target is 40, from
  // 126 to 200 it is 10, above 200 the floor of 5, and antiemetic raises it to 80 (78 holds, 82
  // vomits).
  const Case cases[] = {
      {100, false, 38, false}, {125, false, 38, false}, {126, false, 38, true},
      {150, false, 38, true},  {150, false, 8, false},  {200, false, 8, false},
      {201, false, 8, true},   {201, true, 78, false},  {201, true, 82, true},
  };
  for (const Case& c : cases) {
    p.stomach = static_cast<uint8_t>(c.stomach);
    p.thirst = 0;
    p.pending_effects = c.antiemetic ? 1 << herb_bit_antiemetic : 0;
    harness::forget_shown();
    harness::ScriptedRandom draws(roll_showing(c.die));
    nausea_vomit();
    EXPECT_EQ(harness::shown("You suddenly vomit"), c.vomits) << c.stomach << " " << c.die;
    // Vomiting empties the stomach and sets thirst to 300; otherwise both stay unchanged.
    EXPECT_EQ(p.stomach, c.vomits ? 0 : c.stomach) << c.stomach;
    EXPECT_EQ(p.thirst, c.vomits ? 300 : 0) << c.stomach;
  }
}

TEST_F(HerbEffects, TheCrampFellsThePlayerUnlessAnalgesicActs) {
  p.posture = posture_upright;
  pend(herb_bit_analgesic);
  stomach_cramp();
  EXPECT_EQ(p.posture, posture_upright);
  // Clearing the analgesic bit is what lets the second cramp fell the player.
  p.pending_effects = 0;
  stomach_cramp();
  EXPECT_EQ(p.posture, posture_lying);
  EXPECT_TRUE(harness::shown("drops you down on your knees"));
}

TEST_F(HerbEffects, ADreamHourPastMidnightIsTheNextDayAtOnce) {
  p.hour = 23;
  p.minute = 10;
  p.day = 5;
  harness::ScriptedRandom draws(harness::draws_giving({{0, 5}, {2, 3}}));
  // From 23:10 the dream hour crosses midnight, so both the hour and the day move on in this one
  // turn.
  dream_turn();
  EXPECT_EQ(p.hour, 1);
  EXPECT_EQ(p.day, 6);
}

TEST_F(HerbEffects, TheDreamStateTogglesAndWakingMayClearThePsychoactiveBit) {
  pend(herb_bit_psychoactive);
  harness::ScriptedRandom draws(harness::draws_giving({{3, 5}}));
  dream_turn();
  EXPECT_EQ(p.dream_world, 1);
  // add appends to the scripted draws; the first turn entered the dream world, and this pair ends
  // it and clears the psychoactive bit.
  draws.add(harness::draws_giving({{4, 5}, {0, 3}}));
  dream_turn();
  EXPECT_EQ(p.dream_world, 0);
  EXPECT_FALSE(pending(herb_bit_psychoactive));
  EXPECT_TRUE(harness::shown("stops moving and altering"));
}

}  // namespace
