// The ritual table, the one-shot flags and the timed skill boosts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/player_record.h"
#include "support/harness.h"
#include "wilderness/ritual_codes.h"
#include "wilderness/rituals.h"

namespace {

// Tests the ritual table lookup, the one-shot ritual flags kept in the player's spirit_act_states
// and the timed skill boosts. ritual_text(code, 0) gives a ritual's name and ritual_text(code, 1)
// its description, with empty strings for codes that have no entry. take_ritual_flag reads a flag
// and clears it, so it answers 1 only once after each set_ritual_flag. boost_skill raises a named
// skill up to a cap of 95, records how much it added and for how long, and does not boost a skill
// that already has a boost.
TEST(RitualTable, NamesDescriptionsAndGaps) {
  struct Case {
    int code;
    const char* name;
    const char* description;
  };
  const Case cases[] = {
      {ritual_newly_killed_animal, "SACRIFICE FOR A NEWLY KILLED ANIMAL",
       "Used to keep the forest guardians pleased after taking a prey from them."},
      {ritual_hunting_incantation, "HUNTING INCANTATION", "Incantantation for successful hunting."},
      {ritual_fox_request, "HUNTER'S REQUEST TO CATCH A FOX",
       "Ask a fox as prey from the K\x84reit\x84r (the mother of foxes)."},
      {ritual_favourable_trap, "FAVOURABLENESS OF THE TRAP",
       "Used to ask lord of the forest to bless the trap and let it be favourable."},
      {7, "", ""},
      {ritual_none, "", ""},
      {1000, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_STREQ(ritual_text(c.code, 0), c.name);
    EXPECT_STREQ(ritual_text(c.code, 1), c.description);
  }
  // Both strings are fetched before either is compared, so they must stay valid together and
  // cannot share one buffer.
  const char* name = ritual_text(ritual_origin_of_fire, 0);
  const char* description = ritual_text(ritual_origin_of_fire, 1);
  EXPECT_STREQ(name, "THE ORIGIN OF FIRE") << "name and description live side by side";
  EXPECT_STREQ(description, "Used to succeed in making a fire.");
  // The byte is read as unsigned, because a plain char at or above 128 may compare as negative.
  EXPECT_EQ(static_cast<unsigned char>(ritual_text(ritual_fox_request, 1)[28]), 132u);
}

TEST(RitualTable, SixteenRitualsHaveNames) {
  int named = 0;
  // Scans every code a byte can hold, so a name anywhere in 0 to 255 is counted.
  for (int code = 0; code < 256; ++code)
    if (ritual_text(code, 0)[0] != '\0') ++named;
  EXPECT_EQ(named, 16);
}

TEST(RitualFlags, SetAndTakenOnce) {
  harness::FreshGame game{harness::Outward::recorded_only};
  player_record.spirit_act_states[ritual_origin_of_fire] = 0;
  EXPECT_EQ(take_ritual_flag(ritual_origin_of_fire), 0);
  set_ritual_flag(ritual_origin_of_fire);
  EXPECT_EQ(player_record.spirit_act_states[ritual_origin_of_fire], 1);
  EXPECT_EQ(take_ritual_flag(ritual_origin_of_fire), 1);
  EXPECT_EQ(take_ritual_flag(ritual_origin_of_fire), 0);
  // Codes outside the flag bytes are ignored in both directions: setting does nothing and taking
  // answers 0.
  set_ritual_flag(100);  // past the bytes: nothing happens
  EXPECT_EQ(take_ritual_flag(-1), 0);
}

TEST(SkillBoost, UpToNinetyFiveAndNotTwice) {
  harness::FreshGame game{harness::Outward::recorded_only};
  PlayerRecord& p = player_record;
  std::memset(p.skill_names, 0, sizeof p.skill_names);
  std::memcpy(p.skill_names[3], "TRACKING", 8);
  // value before, amount, minutes, value after, boost, minutes kept
  struct Case {
    int value, amount, minutes, after, boost, kept;
  };
  const Case cases[] = {
      {80, 30, 240, 95, 15, 240}, {40, 30, 240, 70, 30, 240}, {97, 30, 60, 97, 0, 60}, {50, 50, 400, 95, 45, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    p.skill_values[3] = static_cast<uint8_t>(c.value);
    p.skill_boosts[3] = 0;
    boost_skill("TRACKING", c.amount, c.minutes);
    EXPECT_EQ(p.skill_values[3], c.after);
    EXPECT_EQ(p.skill_boosts[3], c.boost);
    EXPECT_EQ(p.skill_boost_minutes[3], c.kept);
  }
  p.skill_values[3] = 80;
  p.skill_boosts[3] = 0;
  boost_skill("TRACKING", 30, 240);
  // The first call leaves a non-zero boost, which blocks the second.
  boost_skill("TRACKING", 30, 240);
  EXPECT_EQ(p.skill_values[3], 95) << "a boosted skill is not boosted again";
  const PlayerRecord before = p;
  boost_skill("FLYING", 30, 240);
  EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0) << "an unknown skill changes nothing";
}

}  // namespace
