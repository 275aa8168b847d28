// Gathering plant patches by hand and cutting them down: what each gives, how
// long it takes, what is left of the patch; the pick-up query; interruption.
#include <SDL.h>

#include <cstring>
#include <vector>

#include "core/platform.h"
#include "core/random.h"
#include "items/items.h"
#include "plant_work_fixture.h"
#include "screen/templates.h"

namespace {

using PlantHarvest = PlantWork;

TEST_F(PlantHarvest, GrainIsCutWithABladeIntoOneCutPlantButNeverPickedByHand) {
  const int barley = plant(Kind{}, 0);
  const int row = patch(barley, 12, extra_plant_ripe);
  // In query mode (last argument 1), grain answers 0 and shows nothing. Gathered for real, it
  // answers -1 and says it must be cut.
  EXPECT_EQ(harvest_plant(-1, row, 0, 1), 0);
  EXPECT_TRUE(harness::shown_lines().empty()) << "the query shows nothing";
  EXPECT_EQ(harvest_plant(-1, row, 0, 0), -1);
  EXPECT_TRUE(harness::shown("must be cut down"));

  // choose_squares answers the square prompt with 231,230, the patch's square.
  harness::choose_squares({{231, 230}});
  harvest_command();
  EXPECT_EQ(crdata[row].TYPE, entry_field) << "no blade, no cutting";

  knife();
  harness::choose_squares({{231, 230}});
  harvest_command();
  // 12 / 5 = 2 minutes, because the division is whole.
  EXPECT_EQ(activity_run.minutes_spent, 2) << "12 units, 5 a minute, whole division";
  // The cut patch becomes an item entry in the same row, holding 12 cut Barley plants.
  ASSERT_EQ(crdata[row].TYPE, entry_item);
  EXPECT_EQ(crdata[row].COUNT, 12);
  ObjectRecord cut;
  get_object_record(&cut, crdata[row].DATA);
  EXPECT_EQ(cut.TYPE, category_plant);
  EXPECT_STREQ(cut.ocdescr, "Barley");
  EXPECT_TRUE(harness::shown("You cut down")) << lines();

  const int small = patch(barley, 3, extra_plant_ripe, 229, 230);
  harness::choose_squares({{229, 230}});
  const int before = player_record.total_minutes;
  harvest_command();
  // 3 / 5 = 0, so cutting the small patch costs no minutes.
  EXPECT_EQ(player_record.total_minutes - before, 0) << "3 units, 5 a minute, whole division";
  ASSERT_EQ(crdata[small].TYPE, entry_item);
  EXPECT_EQ(crdata[small].COUNT, 3);
}

TEST_F(PlantHarvest, WhatGatheringGivesAndLeaves) {
  struct Case {
    const char* what;
    Kind kind;
    int count, extra;
    int first_draw;  // the first random_below(quantity) of the gathering; -1 any
    const char* part;
    int pieces, minutes;
    int left_type;           // entry_deleted: the row is gone
    int rest_min, rest_max;  // days to the patch's ready day
  };
  // Ripe berries give quantity per bush: 3 bushes x 4 = 12 bilberries in 60 minutes, and the patch
  // is picked for 50 days. Six young sedge give 2 leaves and the row is deleted. Two ripe
  // mushrooms give 2, and the patch stays a field, ready again in 25 to 39 days.
  const Case cases[] = {
      {"ripe berries, 4 a bush", Kind{.name = "Bilberry", .type = type_berries, .quantity = 4}, 3, extra_plant_ripe, 3,
       "bilberries", 12, 60, entry_picked_patch, 50, 50},
      {"young leaves", Kind{.name = "Sedge", .type = type_plant}, 6, 0, -1, "Sedge leaves", 2, 2, entry_deleted, 0, 0},
      {"mushrooms",
       Kind{.name = "Chanterelle", .type = type_mushrooms},
       2,
       extra_plant_ripe,
       {},
       "chanterelle",
       2,
       2,
       entry_field,
       25,
       39},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh game and runs the fixture's SetUp again. No patch, carried
    // item or spent time from the case before remains.
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    const int kind = plant(c.kind, 0);
    const int row = patch(kind, c.count, c.extra);
    // One yes is queued for the gathering's yes/no question.
    harness::answer_yes_no({1});
    // The bushes give 4 berries each.
    if (c.first_draw >= 0) first_draw(c.kind.quantity, c.first_draw);
    EXPECT_EQ(harvest_plant(-1, row, 0, 0), 1) << lines();
    EXPECT_EQ(carried_named(c.part), c.pieces) << lines();
    EXPECT_EQ(activity_run.minutes_spent, c.minutes);
    EXPECT_EQ(crdata[row].TYPE, c.left_type);
    if (c.left_type != entry_deleted) {
      // The patch's rest is read as days from today to its new ready day.
      EXPECT_GE(crdata[row].Ready_Day - player_record.day_counter, c.rest_min);
      EXPECT_LE(crdata[row].Ready_Day - player_record.day_counter, c.rest_max);
    }
  }
}

// Flowers are gathered from a patch in flower only: a ripe patch past its
// flowering gives none.
TEST_F(PlantHarvest, FlowersComeOnlyFromAFloweringPatch) {
  const struct {
    const char* what;
    int extra, result;
    bool flowers;
  } cases[] = {{"flowering", extra_plant_flowering, 1, true}, {"ripe, its flowers over", extra_plant_ripe, -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    const int row = patch(plant(Kind{.name = "Flax", .type = type_flowers}, 0), 3, c.extra);
    harness::answer_yes_no({1});
    EXPECT_EQ(harvest_plant(-1, row, 0, 0), c.result) << lines();
    EXPECT_EQ(carried_named("Flax flowers") > 0, c.flowers) << lines();
  }
}

TEST_F(PlantHarvest, TheQueryNeverShowsOrSpendsAnything) {
  struct Case {
    Kind kind;
    int extra, answer;
  };
  // Ripe berries and young sedge can be gathered (1); unripe berries, grain and the "Bare" kind
  // answer 0.
  const Case cases[] = {
      {Kind{.name = "Bilberry", .type = type_berries, .quantity = 4}, extra_plant_ripe, 1},
      {Kind{.name = "Bilberry", .type = type_berries, .quantity = 4}, 0, 0},
      {Kind{.name = "Sedge", .type = type_plant}, 0, 1},
      {Kind{.name = "Barley"}, extra_plant_ripe, 0},
      {Kind{.name = "Bare", .type = type_plant}, extra_plant_ripe, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind.name);
    // Cleared so the empty check sees only what this case shows.
    harness::forget_shown();
    const int row = patch(plant(c.kind, 0), 4, c.extra);
    const CrdataEntry before = crdata[row];
    const int minutes = player_record.total_minutes;
    EXPECT_EQ(harvest_plant(-1, row, 0, 1), c.answer);
    EXPECT_TRUE(harness::shown_lines().empty()) << lines();
    EXPECT_EQ(harness::questions_asked(), 0);
    EXPECT_EQ(player_record.total_minutes, minutes);
    // The whole crdata entry must match its earlier copy byte for byte.
    EXPECT_EQ(std::memcmp(&before, &crdata[row], sizeof before), 0);
  }
}

TEST_F(PlantHarvest, AnInterruptedGatheringLeavesThePatch) {
  const int kind = plant(Kind{.name = "Bilberry", .type = type_berries, .quantity = 4}, 0);
  const int row = patch(kind, 3, extra_plant_ripe);
  // The hook queues Escape once ten minutes are spent, which stops the gathering.
  set_wait_hook([](int) {
    if (activity_run.minutes_spent == 10) harness::type_ahead(SDLK_ESCAPE);
  });
  // -2 marks an interrupted gathering.
  EXPECT_EQ(harvest_plant(-1, row, 0, 0), -2);
  // Cleared so the hook does not act on later waits.
  set_wait_hook(nullptr);
  EXPECT_EQ(crdata[row].TYPE, entry_field);
  EXPECT_EQ(crdata[row].Extra, extra_plant_ripe);
  EXPECT_EQ(carried_named("bilberr"), 0);
  EXPECT_GE(activity_run.minutes_spent, 10) << "the time spent stays spent";
}

TEST_F(PlantHarvest, ItemsBeingPreparedAreCountedAndTold) {
  const int dish = thing(20, category_food, "Stew");
  harness::place_entry(0, entry_preparing, 231, 230, dish, 1);
  harness::place_entry(1, entry_preparing, 231, 230, dish, 1);
  // Both rows lie on square 231,230, and row 0 is set to be ready the next day.
  crdata[0].Ready_Day = static_cast<uint16_t>(player_record.day_counter + 1);
  // With last argument 0 the count is silent; with 1 it also tells when the item will be ready.
  EXPECT_EQ(count_preparing_items(231, 230, 0), 2);
  EXPECT_TRUE(harness::shown_lines().empty());
  EXPECT_EQ(count_preparing_items(231, 230, 1), 2);
  EXPECT_TRUE(harness::shown("stew yet: it will be ready tomorrow")) << lines();
}

// The pick-up command gathers a ripe patch lying alone on the square, and
// tells of a patch not yet ripe without spending time.
TEST_F(PlantHarvest, ThePickUpCommandGathersTheRipePatchOfTheSquare) {
  const int kind = plant(Kind{.name = "Chanterelle", .type = type_mushrooms}, 0);
  const int row = patch(kind, 3, extra_plant_ripe, 230, 230);
  // Gathers the square's ripe mushroom patch: 3 mushrooms and a "You pick" line. The patch stays a
  // field to regrow.
  pick_up_command(230, 230);
  EXPECT_EQ(carried_named("chanterelle"), 3) << lines();
  EXPECT_TRUE(harness::shown("You pick")) << lines();
  EXPECT_EQ(crdata[row].TYPE, entry_field) << "mushrooms come again";
  harness::forget_shown();
  const int minutes = player_record.total_minutes;
  // The regrowing patch is not ripe, so this second pick-up gathers nothing and spends no time.
  pick_up_command(230, 230);
  EXPECT_EQ(carried_named("chanterelle"), 3) << "the regrowing patch gives nothing yet";
  EXPECT_EQ(player_record.total_minutes, minutes);
}

}  // namespace
