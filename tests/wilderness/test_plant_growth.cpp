// The year of a plant patch, day by day: ripening, flowering, withering,
// rest and return; the look texts of a patch; a season run and grazing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "screen/templates.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "wilderness/wilderness.h"

namespace {

// A plant kind as the tests set it up. Sprout and wither are calendar months, mature is days from
// sprouting to ripeness, and flowering is weeks in flower after that. The traced cases show this:
// ready day 100 + 60 = 160, and flowering 2 gives ripe at 150 + 1 + 14 = 165.
struct Kind {
  const char* name = "Barley";
  int type = type_grain_plant;
  int sprout = 5, wither = 9, mature = 60, flowering = 0;
};

class PlantGrowth : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    harness::creature_map();
    // The flora blocks are titled with the names the tests pass to plant(). They differ in the
    // seed, flower and leaf volume tags they carry.
    harness::write_file("flora_test.txt",
                        ".Barley. :42: (3) [grain]\n[NAME:barley][SEED_VOLUME:handful][SEED_QUANTITY:3]\n\n"
                        ".Flax. :42: (3) [flower]\n[NAME:flax][SEED_VOLUME:pinch][FLOWER_VOLUME:pinch]\n\n"
                        ".Sedge. :42: (3) [grass]\n[NAME:sedge][LEAF_VOLUME:bunch][LEAF_QUANTITY:2]\n\n"
                        ".Bilberry. :42: (3) [berry]\n[NAME:bilberry]\n\n");
    harness::only_entries({});
    // Every test starts on day 1 of month 5, the default kind's sprout month, at day counter 100.
    // Tests that need another date call at() again.
    at(5, 1, 100);
  }
  // Fills unique object row `row` as a plant of the kind and stores the kind's name as its Skill.
  // The months and times go into squeeze (sprout month), warmth (wither month), tear (maturing
  // days) and use_state (flowering weeks); the first three are narrowed to 8 bits. The returned
  // object id is what patch() plants.
  static int plant(const Kind& k, int row = 0) {
    const int id = harness::unique_object(row, category_plant, k.name);
    ObjectRecord& r = unique_object_table[row];
    r.ESINE = k.type;
    copy_text(r.Skill, sizeof r.Skill, k.name);
    r.squeeze = static_cast<uint8_t>(k.sprout);
    r.warmth = static_cast<uint8_t>(k.wither);
    r.tear = static_cast<uint8_t>(k.mature);
    r.use_state = static_cast<int16_t>(k.flowering);
    return id;
  }
  // Sets the calendar the growth code reads. Month and day are narrowed to 8 bits; the counter is
  // kept whole.
  static void at(int month, int day, int counter) {
    player_record.month = static_cast<uint8_t>(month);
    player_record.day = static_cast<uint8_t>(day);
    player_record.day_counter = counter;
  }
  // The next day of the calendar.
  static void next_day() {
    ++player_record.day_counter;
    if (++player_record.day > 30) {
      player_record.day = 1;
      if (++player_record.month > 12) player_record.month = 1;
    }
  }
  // Always places the patch in crdata row 0 at square 240,240, so each call replaces the previous
  // patch. The returned row is the one the tests read.
  static int patch(int kind, int type = entry_field, int count = 3) {
    return harness::place_entry(0, type, 240, 240, kind, count);
  }
};

TEST_F(PlantGrowth, TheReadyDayFollowsTheSproutMonthAndMaturingTime) {
  struct Case {
    const char* what;
    int sprout, month, counter, tomorrow, pick_draw;
    std::vector<int> draws;
    int ready, extra;
  };
  // The ready day is the counter, plus 30 days for each month until the sprout month, plus the
  // maturing days, plus any extra days. For example, 100 + 0 + 60 = 160, and the draws 1 below 2
  // and 5 below 6 add the most, six, for 166.
  const Case cases[] = {
      {"in its sprout month, no extra days", 5, 5, 100, 0, 0, {0, 0}, 160, 0},
      {"in its sprout month, the most extra days", 5, 5, 100, 0, 0, {1, 5}, 166, 0},
      // (1 - 8) x 30 + 10 + 60 is negative: ripe at once, no ready day.
      {"a sprout month far back", 1, 8, 10, 0, 0, {}, 0, extra_plant_ripe},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Wither month 12 keeps every case's month before withering.
    const int kind = plant(Kind{.sprout = c.sprout, .wither = 12});
    const int row = patch(kind);
    at(c.month, 1, c.counter);
    harness::Draws draws;
    // Only the in-month cases script draws, one below 2 and one below 6; the far-back case gives
    // the scripted source none.
    if (c.draws.size() == 2) draws = harness::draws_giving({{c.draws[0], 2}, {c.draws[1], 6}});
    harness::ScriptedRandom scripted(draws);
    daily_plant_growth();
    EXPECT_EQ(crdata[row].Ready_Day, c.ready);
    EXPECT_EQ(crdata[row].Extra, c.extra);
    // In every case the patch stays a field; only its ready day or Extra changes.
    EXPECT_EQ(crdata[row].TYPE, entry_field);
  }
}

TEST_F(PlantGrowth, AFloweringKindFlowersItsWeeksAfterRipeningThenIsRipe) {
  const int kind = plant(Kind{.name = "Flax", .type = type_flowers, .wither = 12, .flowering = 2});
  const int row = patch(kind);
  // With ready day 150, the patch still grows on day 150, flowers from 151 for two weeks, and is
  // ripe on 165.
  crdata[row].Ready_Day = 150;
  struct Case {
    int counter, extra;
  };
  const Case cases[] = {{150, 0}, {151, extra_plant_flowering}, {164, extra_plant_flowering}, {165, extra_plant_ripe}};
  // The cases run in order on the same patch, so each pass starts from the state the previous one
  // left.
  for (const Case& c : cases) {
    at(6, 1, c.counter);
    daily_plant_growth();
    EXPECT_EQ(crdata[row].Extra, c.extra) << "day " << c.counter;
  }
}

TEST_F(PlantGrowth, InTheWitherMonthItWithersFromTheSixteenthForFifteenDays) {
  const int kind = plant(Kind{});
  const int row = patch(kind);
  // The ready day lies far behind the counter. Activity gets the upper nibble 0xA0 so the checks
  // can see that the withering stage lives in the low four bits only.
  crdata[row].Ready_Day = 50;
  crdata[row].Activity = 0xA0;
  at(9, 15, 400);
  daily_plant_growth();
  EXPECT_EQ(plant_growth_stage(row), 0) << "the 15th is not yet";
  // Withering begins on the 16th of the wither month, with stage = day - 15 and days left = 30 -
  // day. For example, the 20th gives stage 5 and 10 days left, and plant_is_ripe answers 0
  // meanwhile.
  for (int day = 16; day <= 29; ++day) {
    at(9, day, 400 + day);
    daily_plant_growth();
    EXPECT_EQ(plant_growth_stage(row), day - 15);
    EXPECT_EQ(days_to_wither(row), 30 - day);
    EXPECT_EQ(crdata[row].Activity & 0xF0, 0xA0) << "the stage leaves the higher bits alone";
    EXPECT_EQ(plant_is_ripe(row), 0);
  }
  // On the 30th the patch turns into a withered picked patch that rests for the draw below 15 plus
  // 10 days: 430 + 4 + 10 = 444, so a rest of 10 to 24 days. Its stage then reads 15 (0xAF) and
  // plant_is_ripe answers 1.
  harness::ScriptedRandom scripted(harness::draws_giving({{4, 15}}));
  at(9, 30, 430);
  daily_plant_growth();
  EXPECT_EQ(crdata[row].TYPE, entry_picked_patch);
  EXPECT_EQ(crdata[row].Extra, extra_plant_withered);
  EXPECT_EQ(crdata[row].Ready_Day, 430 + 4 + 10);
  EXPECT_EQ(plant_is_ripe(row), 1);
  EXPECT_EQ(crdata[row].Activity, 0xAF);
}

TEST_F(PlantGrowth, ARestingPatchReturnsInItsSproutMonthOrAtOnceLater) {
  struct Case {
    const char* what;
    int type, month, day, draw;
    bool back;
  };
  // A dormant patch comes back in its sprout month only on a day above the draw below 15 (8 yes, 7
  // no). It also comes back at once in month 7, but not in the wither month or before the sprout
  // month. A picked patch goes dormant once its ready day is behind the counter or in month 11,
  // but not in month 10 with ready day 500.
  const Case cases[] = {
      {"sprout month, day above the draw", entry_dormant_patch, 5, 8, 7, true},
      {"sprout month, day at the draw", entry_dormant_patch, 5, 7, 7, false},
      {"a later month", entry_dormant_patch, 7, 1, -1, true},
      {"the wither month", entry_dormant_patch, 9, 20, -1, false},
      {"before the sprout month", entry_dormant_patch, 3, 20, -1, false},
      {"picked, ready day passed", entry_picked_patch, 7, 1, -1, true},
      {"picked, two months past wither", entry_picked_patch, 11, 1, -1, true},
      {"picked, resting", entry_picked_patch, 10, 1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int kind = plant(Kind{});
    const int row = patch(kind, c.type);
    // Only the "ready day passed" case gets a ready day (90) behind the counter 100; the others
    // get 500, so only the month decides.
    crdata[row].Ready_Day = c.what == std::string("picked, ready day passed") ? 90 : 500;
    // Nonzero Extra and Set_Day let the checks see both cleared when a dormant patch returns.
    crdata[row].Extra = 1;
    crdata[row].Set_Day = 3;
    at(c.month, c.day, 100);
    harness::Draws draws;
    if (c.draw >= 0) draws = harness::draws_giving({{c.draw, 15}});
    harness::ScriptedRandom scripted(draws);
    daily_plant_growth();
    // Dormant patches come back as fields and picked patches go to rest as dormant ones; otherwise
    // the type stays.
    const int expected = c.type == entry_dormant_patch ? (c.back ? entry_field : entry_dormant_patch)
                                                       : (c.back ? entry_dormant_patch : entry_picked_patch);
    EXPECT_EQ(crdata[row].TYPE, expected);
    if (c.type == entry_dormant_patch && c.back) {
      EXPECT_EQ(crdata[row].Extra, 0);
      EXPECT_EQ(crdata[row].Set_Day, 0);
      EXPECT_EQ(crdata[row].Ready_Day, 0);
    }
  }
}

TEST_F(PlantGrowth, TheLookTextsNameTheStateAndTheDaysLeft) {
  const int kind = plant(Kind{});
  // The berry kind sits in object row 1 so that both kinds exist at once.
  const int berry = plant(Kind{.name = "Bilberry", .type = type_berries}, 1);
  struct Case {
    int kind, type, extra, stage, ready;
    const char* look;
    const char* note;
  };
  // With the counter at 100, ready day 120 reads "about 20 days", and a ripe patch at withering
  // stage 5 has 15 - 5 = 10 days left. Flowering, picked and withered patches show no harvest
  // note.
  const Case cases[] = {
      {kind, entry_field, 0, 0, 120, "growing patch of", "can be harvested in about 20 days"},
      {kind, entry_field, extra_plant_flowering, 0, 90, "flowering patch of", ""},
      {kind, entry_field, extra_plant_ripe, 5, 90, "patch of", "will wither in about 10 days"},
      {kind, entry_picked_patch, extra_plant_ripe, 0, 150, "picked patch of", ""},
      {kind, entry_picked_patch, extra_plant_withered, 15, 150, "withered patch of", ""},
      {berry, entry_field, 0, 0, 120, "growing bilberr", "can be harvested"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.look);
    // Clears earlier shown lines so each case reads only its own note.
    harness::forget_shown();
    const int row = patch(c.kind, c.type);
    crdata[row].Extra = static_cast<uint8_t>(c.extra);
    crdata[row].Activity = static_cast<uint8_t>(c.stage);
    crdata[row].Ready_Day = static_cast<uint16_t>(c.ready);
    const std::string look = describe_plant_spot(row);
    // rfind at position 0 checks that the look text starts with the expected words.
    EXPECT_EQ(look.rfind(c.look, 0), 0u) << look;
    // Only the barley texts contain "patch"; the berry text has none.
    EXPECT_EQ(look.find("patch") != std::string::npos, c.kind == kind) << look;
    harvest_time_text(row);
    if (c.note[0])
      EXPECT_TRUE(harness::shown(c.note)) << (harness::shown_lines().empty() ? "" : harness::shown_lines().back());
    else
      EXPECT_TRUE(harness::shown_lines().empty());
  }
}

// A barley field sown before its sprout month, passed day by day through a
// year: it rests until the sprout month, grows, ripens, withers in the second
// half of its wither month, rests and comes back the next spring.
TEST_F(PlantGrowth, ASeasonRunReadsTheYearOfTheField) {
  // A fixed seed makes the unscripted draws, such as the rest after withering, come out the same
  // on every run.
  seed_random(11);
  const int kind = plant(Kind{.name = "Flax", .type = type_flowers, .flowering = 2});
  const int row = patch(kind);
  // The run starts on 20 April at counter 1000, before the sprout month, with the ready day 65
  // days ahead.
  at(4, 20, 1000);
  crdata[row].Set_Day = 1007;
  crdata[row].Ready_Day = 1065;
  struct Change {
    int month, day, counter;
    std::string state;
  };
  std::vector<Change> changes;
  auto state_of = [&] {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE == entry_dormant_patch) return std::string("dormant");
    // A picked patch that plant_is_ripe reports as ripe is a withered one, as the withering test
    // shows.
    if (e.TYPE == entry_picked_patch) return std::string(plant_is_ripe(row) ? "withered" : "picked");
    if (e.Extra == extra_plant_flowering) return std::string("flowering");
    return std::string(e.Extra == extra_plant_ripe ? "ripe" : "growing");
  };
  int ready = 0;
  // 400 days from 20 April reach 30 May of the next year, past the next sprout month.
  for (int n = 0; n < 400; ++n) {
    next_day();
    daily_plant_growth();
    const std::string s = state_of();
    // Keeps only changes of state, each with the date it happened.
    if (changes.empty() || changes.back().state != s)
      changes.push_back({player_record.month, player_record.day, player_record.day_counter, s});
    // The day it comes up it has no ready day yet; the next pass gives it one.
    if (s == "growing" && ready == 0) ready = crdata[row].Ready_Day;
  }
  std::string read;
  for (const Change& c : changes) read += c.state + " ";
  EXPECT_EQ(read, "dormant growing flowering ripe withered dormant growing ");
  ASSERT_EQ(changes.size(), 7u);
  EXPECT_EQ(changes[1].month, 5) << "back in the sprout month";
  // Flowering starts the day after the ready day, and ripeness comes 14 days later, at ready + 15.
  EXPECT_EQ(changes[2].counter, ready + 1) << "flowers the day after it ripens";
  EXPECT_EQ(changes[3].counter, ready + 15) << "two weeks of flowers";
  EXPECT_EQ(changes[4].month, 9);
  EXPECT_EQ(changes[4].day, 30) << "fifteen days of withering from the 16th";
  // The rest after withering is 10 to 24 days, and the patch turns dormant the day after its ready
  // day passes, so 11 to 25 days after withering.
  EXPECT_GE(changes[5].counter, changes[4].counter + 11);
  EXPECT_LE(changes[5].counter, changes[4].counter + 25);
  EXPECT_EQ(changes[6].month, 5);
}

// Grazing: a creature eats the young leaves of a growing grass patch (the
// patch is gone) and the ripe leaves of another (the patch is picked).
TEST_F(PlantGrowth, CreaturesGrazeAGrassPatch) {
  // A leaf kind, planted as a patch of 6 in row 0.
  const int kind = plant(Kind{.name = "Sedge", .type = type_plant});
  harness::place_entry(0, entry_field, 240, 240, kind, 6);
  EXPECT_EQ(is_planted_flora(0), 1);
  EXPECT_EQ(plant_state_set(0), 0);
  // Creature 3 grazes, and harvest_plant answers 1. Young leaves take the whole patch, so row 0 is
  // no longer a field.
  EXPECT_EQ(harvest_plant(3, 0, -1, 0), 1);
  EXPECT_NE(crdata[0].TYPE, entry_field) << "young leaves take the patch";
  harness::place_entry(1, entry_field, 241, 240, kind, 6);
  crdata[1].Extra = extra_plant_ripe;
  // A ripe patch is picked instead and rests 50 days from today.
  EXPECT_EQ(harvest_plant(3, 1, 0, 0), 1);
  EXPECT_EQ(crdata[1].TYPE, entry_picked_patch);
  EXPECT_EQ(crdata[1].Ready_Day, player_record.day_counter + 50);
  EXPECT_TRUE(harness::shown_lines().empty()) << "a creature's grazing shows nothing";
  // Once picked, the patch no longer counts as planted flora.
  EXPECT_EQ(is_planted_flora(1), 0);
}

}  // namespace
