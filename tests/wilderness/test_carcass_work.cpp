// Cutting a carcass into meat and fat, skinning it, and the skin record that
// skinning and the traders' pelts share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/course_events.h"
#include "core/object_codes.h"
#include "core/spoilage.h"
#include "creatures/creature_states.h"
#include "hidework_fixture.h"
#include "items/requirements.h"
#include "support/scripted_random.h"
#include "wilderness/wilderness.h"
#include "world/culture_codes.h"

namespace {

// Groups these tests under their own name; it adds nothing to HideworkFixture.
class CarcassWork : public HideworkFixture {};

TEST_F(CarcassWork, CuttingGivesMeatAndFatAndTakesTheCarcassAway) {
  struct Case {
    const char* kind;
    int body_class;
    float weight, average;
    int cuts, least_minutes, most_minutes;
    bool big_elk;
  };
  // The cut counts follow weight × 0.9 rounded up: 300 lb gives 270, 10 lb gives 9, 9 lb gives 8.1
  // → 9, and 11 lb gives 9.9 → 10. The hare's minutes are cuts + 10. The elk's 280 minutes fall
  // instead in 120..179. Only the deer heavier than its kind's average, 300 against 250, reports
  // the big elk.
  const Case cases[] = {
      {"Elk", body_deer, 300, 250, 270, 120, 179, true},    // 280 minutes are cut to two or three hours
      {"Elk", body_deer, 300, 320, 270, 120, 179, false},   // lighter than its kind's average
      {"Wolf", body_wolf, 300, 250, 270, 120, 179, false},  // not of the deer's build
      {"Hare", body_hare, 10, 8, 9, 19, 19, false},         // cuts + 10 minutes
      {"Hare", body_hare, 9, 8, 9, 19, 19, false},          // 8.1 cuts are rounded up
      {"Hare", body_hare, 11, 8, 10, 20, 20, false},        // and so are 9.9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " of " << c.weight << " lb");
    // Each case needs a new game, and the fixture's SetUp ran only once before the loop, so it is
    // called again here.
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    carcass(c.kind, c.body_class, c.weight, c.average);
    // A skinning mark in row 6 on the carcass's square lets the test check that it is removed
    // along with the carcass in row 5.
    harness::place_entry(6, entry_skinning_mark, player_x, player_y, 0, 1);
    const int blade = knife();
    const int start = player_record.total_minutes;
    cut_carcass();
    const int minutes = player_record.total_minutes - start;
    EXPECT_GE(minutes, c.least_minutes);
    EXPECT_LE(minutes, c.most_minutes);
    std::string meat = c.kind;
    // The meat names use the kind in lower case, e.g. "Elk" gives "elk cut" and "elk fat".
    meat[0] = static_cast<char>(std::tolower(meat[0]));
    const int cut = carried_named((meat + " cut").c_str());
    ASSERT_NE(cut, 0) << lines();
    EXPECT_EQ(carried(cut), c.cuts);
    const int fat = carried_named((meat + " fat").c_str());
    ASSERT_NE(fat, 0);
    const ObjectRecord f = record(fat);
    // Every case, from 9 lb to 300 lb, expects the same fat weight.
    EXPECT_NEAR(f.WT, 7.0f / 30.0f / 10.0f, 1e-6);
    EXPECT_EQ(f.TYPE, category_food);
    EXPECT_EQ(f.SPECIAL, sub_food_fat);
    EXPECT_EQ(f.octype, 5);
    EXPECT_EQ(f.blunt, 0);
    EXPECT_EQ(f.edge, 100) << "fat per 100 g";
    EXPECT_EQ(f.point, 0);
    EXPECT_TRUE(item_meets_requirement(req_tanning_material, f)) << "the tanner's fat";
    EXPECT_EQ(carried(fat), 1);
    // The knife is used, not consumed.
    EXPECT_EQ(carried(blade), 1);
    EXPECT_TRUE(harness::shown("You got " + std::to_string(c.cuts) + " edible cuts of " + meat +
                               " meat plus the fat from the carcass."));
    EXPECT_EQ(crdata[5].TYPE, entry_taken_off);
    EXPECT_EQ(crdata[6].TYPE, entry_taken_off) << "the skinning mark goes with the carcass";
    EXPECT_TRUE(reported(course_carcass_cut));
    EXPECT_EQ(reported(course_big_elk), c.big_elk);
  }
}

TEST_F(CarcassWork, LongCuttingWithTheLowestDrawTakesTwoHours) {
  carcass("Elk", body_deer, 300, 320);
  knife();
  // With every raw draw 0, the 60-minute spread adds nothing, which leaves the low end of 120.
  // Draws left over at the end are not a failure.
  harness::ScriptedRandom script(std::vector<int>(200000, 0));  // 0 of 60 for the spread
  const int start = player_record.total_minutes;
  cut_carcass();
  EXPECT_EQ(player_record.total_minutes - start, 120) << "280 minutes of cutting";
}

TEST_F(CarcassWork, SkinningTakesHalfTheWeightAndTwentyMinutes) {
  carcass("Hare", body_hare, 10);
  const int blade = knife();
  const int start = player_record.total_minutes;
  skin_carcass();
  // For a 10 lb hare: 20 minutes plus half the weight, 5, makes 25.
  EXPECT_EQ(player_record.total_minutes - start, 25) << lines();
  const int skin = carried_named("Hare-skin");
  ASSERT_NE(skin, 0) << lines();
  EXPECT_EQ(record(skin).ESINE, type_fresh_skin);
  // Skinning marks the carcass entry's Extra byte, and this is what carcass_ready then sees.
  EXPECT_EQ(crdata[5].Extra, entry_skinning_mark);
  EXPECT_TRUE(carcass_ready(5));
  EXPECT_EQ(carried(blade), 1);
  // A second go finds the carcass skinned.
  skin_carcass();
  EXPECT_TRUE(harness::shown("!The carcass is already skinned!"));
  EXPECT_EQ(carried(skin), 1);
}

// Refusals after the search give back what the search reserved: the pack is as
// it was and no task ran.
TEST_F(CarcassWork, AHumanOrAnInterruptedSkinningLeavesEverythingAsItWas) {
  struct Case {
    int body_class;
    bool interrupt;
    const char* message;
  };
  const Case cases[] = {
      {body_person, false, "!Skinning a human is too crude and difficult to do!"},
      {body_hare, true, ""},
  };
  for (const Case& c : cases) {
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    carcass("Hare", c.body_class, 10);
    knife();
    const auto before = pack();
    // The hook interrupts after the first minute. It is cleared right after skinning so the checks
    // that follow run undisturbed. The interrupted case has no message to look for.
    if (c.interrupt) escape_after_first_minute();
    skin_carcass();
    set_wait_hook(nullptr);
    if (c.message[0]) {
      EXPECT_TRUE(harness::shown(c.message)) << lines();
    }
    // The pack after a refusal must equal the sorted snapshot taken before the search.
    EXPECT_EQ(pack(), before);
    EXPECT_FALSE(carcass_ready(5));
    EXPECT_EQ(crdata[5].Activity, activity_none);
    EXPECT_FALSE(reported(course_kaumo_fur));
  }
}

TEST_F(CarcassWork, TheSkinTakesTheHidesProtectionAndTheSeasonsValue) {
  CreatureRecord c{};
  std::strcpy(c.kind_name, "Fox");
  const uint8_t protection[7] = {11, 12, 13, 14, 15, 16, 17};
  std::memcpy(c.natural_protection, protection, sizeof protection);
  c.carcass_factor = 30;
  c.body_class = body_fox;
  current_creature = c;
  player_record.month = 7;
  ObjectRecord summer{};
  skin_object(&summer, 2, &c);
  EXPECT_STREQ(summer.ocdescr, "Fox-skin");
  EXPECT_STREQ(summer.Skill, "Fox");
  // The seven hide bytes map onto six fields: bytes 0, 2, 4, 3, 1 and 6 go to blunt, edge, point,
  // tear, squeeze and warmth. Byte 5 (16) is not taken.
  const uint8_t expected[6] = {11, 13, 15, 14, 12, 17};
  const uint8_t got[6] = {summer.blunt, summer.edge, summer.point, summer.tear, summer.squeeze, summer.warmth};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], expected[i]) << "protection byte " << i;
  EXPECT_EQ(summer.Prot2, 1) << "a fox is a fur animal";
  EXPECT_EQ(summer.Prot3, skin_stage_raw);
  EXPECT_EQ(summer.octype, skin_fresh);
  // The grade passed to skin_object, 2, comes back as the skin's grade.
  EXPECT_EQ(quality_grade(&summer), 2);
  // With carcass_factor 30, the skin weighs 7/30 × 0.9 lb.
  EXPECT_NEAR(summer.WT, 7.0f / 30.0f * 0.9f, 1e-6);
  EXPECT_EQ(summer.use_state, body_fox);
  for (int month : {10, 11, 12, 1, 2}) {
    player_record.month = static_cast<uint8_t>(month);
    ObjectRecord winter{};
    skin_object(&winter, 2, &c);
    // Months 10 to 2 raise the price by a tenth over summer; months 9 and 3 keep the summer price.
    EXPECT_NEAR(winter.Price, summer.Price * 1.1f, 1e-4) << "month " << month;
  }
  for (int month : {9, 3}) {  // the months on either side of the fur season
    player_record.month = static_cast<uint8_t>(month);
    ObjectRecord off_season{};
    skin_object(&off_season, 2, &c);
    EXPECT_NEAR(off_season.Price, summer.Price, 1e-6) << "month " << month;
  }
  std::strcpy(current_creature.kind_name, "A very long animal name of many words");
  ObjectRecord long_named{};
  skin_object(&long_named, 3, &current_creature);
  // The kind name is cut to its first 25 characters before "-skin" is added.
  EXPECT_STREQ(long_named.ocdescr, "A very long animal name o-skin");
}

// The Kaumo fur task is a small fur animal's carcass skinned in Kaumo land,
// never a pelt made for a trader there.
TEST_F(CarcassWork, KaumoFursCountTheSkinnedCarcassOnly) {
  struct Case {
    int culture;
    float weight;
    bool reported;
  };
  // Only a small fur animal in Kaumo land counts. The 120 lb fox and the fox in another culture's
  // land do not.
  const Case cases[] = {
      {culture_kaumolainen, 12, true}, {culture_kaumolainen, 120, false}, {culture_driikilainen, 12, false}};
  for (const Case& c : cases) {
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    set_culture_at(player_x, player_y, c.culture);
    // The test stops here if the culture set for the player's cell did not take.
    ASSERT_EQ(culture_of_world_cell(player_world_x(), player_world_y()), c.culture);
    CreatureRecord& fox = carcass("Fox", body_fox, c.weight);
    ObjectRecord pelt{};
    current_creature = fox;
    // A skin made directly by skin_object, as the traders' pelts are, reports nothing. Only
    // skin_carcass below may report the Kaumo fur event.
    skin_object(&pelt, 3, &fox);
    EXPECT_FALSE(reported(course_kaumo_fur)) << "a pelt made for a trader";
    knife();
    skin_carcass();
    EXPECT_NE(carried_named("Fox-skin"), 0) << lines();
    EXPECT_EQ(reported(course_kaumo_fur), c.reported) << c.culture << " " << c.weight;
  }
}

}  // namespace
