// Grading made pieces, the tally's caps and re-working rule, and how the
// products are placed and reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "core/entry_kinds.h"
#include "core/spoilage.h"
#include "items/craft_results.h"
#include "items/items.h"
#include "items_fixture.h"
#include "screen/templates.h"

namespace {

// Each case pairs a skill level and a roll with the grade craftquality must return. A level of 55
// with roll 3 gives grade 4, but the same level with roll 4 gives 0. A level of 1000 with roll 2
// gives 5, and a negative level with roll 0 still gives 1.
TEST(CraftQuality, GradeByLevelAndRoll) {
  struct Case {
    int level, roll, grade;
  };
  const Case cases[] = {{55, 3, 4}, {1000, 2, 5}, {-5, 0, 1}, {55, 4, 0}, {90, 1, 4}, {19, 3, 2}};
  // The level and roll are streamed into the message so a failure names its case, since every case
  // runs inside this one test.
  for (const Case& c : cases) EXPECT_EQ(craftquality(c.level, c.roll), c.grade) << c.level << " " << c.roll;
}

// Starts from init_quality_list and then writes the two caps directly. The uint8_t casts keep only
// 0..255, a range that every limit used below stays within.
CraftQualityList tally_with(int tool_limit, int material_limit) {
  CraftQualityList tally;
  init_quality_list(&tally, 0);
  tally.tool_limit = static_cast<uint8_t>(tool_limit);
  tally.material_limit = static_cast<uint8_t>(material_limit);
  return tally;
}

// Each case starts from a fresh tally with the given caps, may record a re-worked original, adds
// one made grade, and then checks which count slot took it and which flags were set. With a tool
// cap of 3 and a material cap of 5, a grade 5 lands at 3 and sets only tool_limited. With caps of
// 4 and 2, a grade 5 lands at 2 and sets only material_limited.
TEST(CraftQuality, LimitsAndReworking) {
  struct Case {
    int tool_limit, material_limit, gap, original, grade_in;
    int grade_out, tool_limited, material_limited, lowered;
  };
  const Case cases[] = {
      {3, 5, 0, 0, 5, 3, 1, 0, 0},  // the tools cap it
      {3, 3, 0, 0, 4, 3, 1, 1, 0},  // both cap it equally
      {5, 2, 0, 0, 4, 2, 0, 1, 0},  // the materials cap it
      {4, 2, 0, 0, 5, 2, 0, 1, 0},  // the lower material cap clears the tool blame
      {5, 5, 2, 4, 3, 4, 0, 0, 0},  // a small drop is forgiven
      {5, 5, 2, 4, 5, 4, 0, 0, 0},  // re-working never raises
      {5, 5, 2, 4, 1, 2, 0, 0, 1},  // a big drop is halved
      {5, 5, 0, 0, 1, 1, 0, 0, 0},  // the lowest grade counts as it is
  };
  for (const Case& c : cases) {
    CraftQualityList tally = tally_with(c.tool_limit, c.material_limit);
    // A gap of 0 means nothing is being re-worked, so the original is recorded only when gap is
    // non-zero. With an original of grade 4 and a gap of 2, the cases expect grades 3 and 5 both
    // to count at 4. A grade of 1 counts at 2 and sets lowered.
    if (c.gap) {
      ObjectRecord original{};
      set_quality_grade(c.original, &original);
      set_quality_list_original(&tally, c.gap, &original);
    }
    add_craft_result(&tally, c.grade_in);
    // Only the expected slot is checked, so a stray count in another slot would not fail this
    // case.
    EXPECT_EQ(tally.counts[c.grade_out], 1) << c.grade_in;
    EXPECT_EQ(tally.tool_limited, c.tool_limited) << c.grade_in;
    EXPECT_EQ(tally.material_limited, c.material_limited) << c.grade_in;
    EXPECT_EQ(tally.lowered, c.lowered) << c.grade_in;
  }
  // With no_quality set, a grade 5 under caps of 1 is expected to count at 3 with neither blame
  // flag raised.
  CraftQualityList plain = tally_with(1, 1);
  plain.no_quality = 1;
  add_craft_result(&plain, 5);
  EXPECT_EQ(plain.counts[3], 1);
  EXPECT_EQ(plain.tool_limited + plain.material_limited, 0);
}

// Each grade's factor is checked on a base of 10. Grade 1 gives 8, grade 2 gives 9 and grade 3
// gives 10, so the factors are 0.8, 0.9 and 1.0.
TEST(CraftQuality, SkinYieldByGrade) {
  EXPECT_FLOAT_EQ(skinning_grade_factor(1, 10.0f), 8.0f);
  EXPECT_FLOAT_EQ(skinning_grade_factor(2, 10.0f), 9.0f);
  EXPECT_FLOAT_EQ(skinning_grade_factor(3, 10.0f), 10.0f);
}

// Each test gets a tally capped at 5 for both tools and materials. Its result is set to a tool
// named "Bowl" once the ItemsTest setup has run.
class CraftDelivery : public ItemsTest {
 protected:
  CraftQualityList tally = tally_with(5, 5);
  void SetUp() override {
    ItemsTest::SetUp();
    tally.result = harness::object_named(category_tool, "Bowl");
  }
};

TEST_F(CraftDelivery, PhraseNamesEachGradeGroup) {
  struct Case {
    const char* what;
    int counts[6];       // by grade
    const char* phrase;  // each %s the quality word of the next group's grade
  };
  // The phrases list grade groups from the highest grade down. The name takes the number of the
  // last group, so counts of 3, 1 and 2 at grades 1, 3 and 4 read "2 %s, 1 %s and 3 %s bowls".
  const Case cases[] = {
      {"three groups, the name in the number of the last", {0, 3, 0, 1, 2, 0}, "2 %s, 1 %s and 3 %s bowls"},
      {"one crude piece of the lowest grade", {0, 1, 0, 0, 0, 0}, "a %s bowl"},
      {"a last group of one", {0, 1, 0, 0, 2, 0}, "2 %s and 1 %s bowl"},
  };
  const int id = thing(0, category_tool, "Bowl");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CraftQualityList batch = tally;
    std::copy(std::begin(c.counts), std::end(c.counts), batch.counts);
    std::string expected = c.phrase;
    // Fills the %s slots in order from grade 5 downward and skips empty grades, so the first slot
    // gets the highest grade's word. Taking the words from quality_adjective keeps them out of the
    // expected text.
    for (int grade = 5; grade >= 1; --grade) {
      if (batch.counts[grade] == 0) continue;
      expected.replace(expected.find("%s"), 2, quality_adjective(&batch.result, grade));
    }
    EXPECT_EQ(describe_craft_results(id, &batch), expected);
  }
  // With plain_names set, the 2 + 1 + 3 pieces are expected to be told as "6" and the plain plural
  // name, with no grade words.
  tally.counts[4] = 2;
  tally.counts[3] = 1;
  tally.counts[1] = 3;
  tally.plain_names = 1;
  EXPECT_EQ(describe_craft_results(id, &tally), std::string("6 ") + item_name(id, 6, 0x02));
}

// Pieces laid on the ground are told as one or many, and where they lie.
TEST_F(CraftDelivery, GroundPiecesAreToldWhereTheyLie) {
  // A timber result is used so the wording can be checked against "block of wood". A dx of 1 puts
  // the pieces one square east of the player, which is told as "beside you". A dx of 0 puts them
  // on the player's square, which is told as "at your feet".
  tally.result = harness::object_named(category_timber, "Block of wood");
  const struct {
    int count, dx;
    const char* told;
  } cases[] = {
      {8, 1, "You have made 8 decent blocks of wood; they lie beside you."},
      {8, 0, "You have made 8 decent blocks of wood; they lie at your feet."},
      {1, 1, "You have made a decent block of wood; it lies beside you."},
      {1, 0, "You have made a decent block of wood; it lies at your feet."},
  };
  for (const auto& c : cases) {
    // Clearing the entries and the shown lines before each case lets the check see only this
    // delivery. Overwriting counts[3] leaves that case's count as the tally's only pieces.
    harness::only_entries({});
    harness::forget_shown();
    tally.counts[3] = c.count;
    deliver_craft_results(&tally, delivery_ground, player_x + c.dx, player_y);
    EXPECT_TRUE(harness::shown(c.told)) << lines();
  }
}

// One batch with a preparation time is delivered, and each grade is expected to lie as its own
// entry_preparing entry. Each entry is ready 180 minutes after the current total and lies at x 10.
TEST_F(CraftDelivery, PreparedPiecesLieOneEntryPerGrade) {
  // One piece of the better grade, two of the worse.
  for (const auto& [better, worse] : {std::pair{5, 2}, std::pair{3, 1}}) {
    SCOPED_TRACE(testing::Message() << "grades " << better << " and " << worse);
    harness::only_entries({});
    harness::forget_shown();
    CraftQualityList batch = tally;
    batch.counts[better] = 1;
    batch.counts[worse] = 2;
    batch.preparation_minutes = 180;
    batch.tool_limited = 1;
    deliver_craft_results(&batch, delivery_crafting_to_prepare, 10, 12);
    int entries = 0;
    for (const CrdataEntry& e : crdata) {
      if (e.TYPE != entry_preparing) continue;
      ++entries;
      EXPECT_EQ(e.Ready_Tick, player_record.total_minutes + 180);
      EXPECT_EQ(e.x, 10);
      ObjectRecord made{};
      get_object_record(&made, e.DATA);
      // The grade is read back from the entry's object record, so a count of 1 must belong to the
      // better grade and a count of 2 to the worse.
      EXPECT_EQ(e.COUNT, quality_grade(&made) == better ? 1 : 2);
    }
    EXPECT_EQ(entries, 2);
    // The completion note is expected once per batch, although the batch lies as two entries. The
    // set tool_limited flag brings the blame line.
    EXPECT_EQ(harness::times_shown("this process should be complete"), 1);
    EXPECT_TRUE(harness::shown("your tools are to blame, not your skills."));
  }
}

// A batch of two grades lies as two stacks, each of its own grade, whether or
// not the grades are seen: a hidden quality is only not marked known.
TEST_F(CraftDelivery, TwoGradesLieAsTwoStacksSeenOrNot) {
  // Both runs deliver 9 pieces of grade 3 and 1 of grade 4. Only quality_known on each made record
  // differs between the hidden and seen runs.
  for (const bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "hidden" : "seen");
    harness::only_entries({});
    CraftQualityList batch = tally_with(5, 5);
    batch.result = harness::object_named(category_food, "roasted reindeer cut");
    batch.quality_hidden = hidden;
    batch.plain_names = 1;
    batch.preparation_minutes = 15;
    batch.counts[3] = 9;
    batch.counts[4] = 1;
    deliver_craft_results(&batch, delivery_cooking_to_prepare, player_x, player_y);
    int pieces_of_grade[6] = {};
    int entries = 0;
    for (const CrdataEntry& e : crdata) {
      if (e.TYPE != entry_preparing) continue;
      ++entries;
      ObjectRecord made{};
      get_object_record(&made, e.DATA);
      pieces_of_grade[quality_grade(&made)] += e.COUNT;
      EXPECT_EQ(quality_known(&made), hidden ? 0 : 1);
    }
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(pieces_of_grade[3], 9);
    EXPECT_EQ(pieces_of_grade[4], 1);
    // The message tells the total, 9 + 1 = 10, under the plain plural name.
    EXPECT_TRUE(harness::shown("You set 10 roasted reindeer cuts to cook.")) << lines();
  }
}

// Re-working an original of grade 4 with a gap of 2 into a grade 1 sets lowered, as in
// LimitsAndReworking. The delivery then reports the drop, and no blame line appears because
// neither cap was hit.
TEST_F(CraftDelivery, ReportsTheLoweredOriginalAndRefusesAnEmptyTally) {
  ObjectRecord original = harness::object_named(category_tool, "Bowl");
  set_quality_grade(4, &original);
  set_quality_list_original(&tally, 2, &original);
  add_craft_result(&tally, 1);
  deliver_craft_results(&tally, delivery_inventory, 0, 0);
  EXPECT_TRUE(harness::shown("worse than it was"));
  EXPECT_TRUE(harness::shown("you have made"));
  EXPECT_FALSE(harness::shown("to blame"));

  // A tally with no counted piece is delivered with the same result, and the delivery is expected
  // to show the "zero qualitylist items" line.
  CraftQualityList empty = tally_with(5, 5);
  empty.result = tally.result;
  deliver_craft_results(&empty, delivery_inventory, 0, 0);
  EXPECT_TRUE(harness::shown("zero qualitylist items"));
}

}  // namespace
