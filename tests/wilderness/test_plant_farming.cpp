// The field: preparing burnt ground, sowing in season, threshing cut plants
// and grinding grain or roots into a container.
#include <SDL.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/platform.h"
#include "items/requirements.h"
#include "plant_work_fixture.h"
#include "support/scripted_random.h"
#include "world/ground_codes.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

// The player stands at 230, 230, the square where every entry in these tests is placed.
class PlantFarming : public PlantWork {
 protected:
  void SetUp() override {
    PlantWork::SetUp();
    player_x = player_y = 230;
  }
  // Reads the whole itemuse.deb file as one string, so a test can check the count the game offered
  // in its prompt.
  static std::string item_use_log() {
    std::ifstream in("itemuse.deb");
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
};

// The checks come in order of refusal: prepared soil, no burnt ground, crag bedrock, then no
// shovel. Each one has to pass before the next is reached.
TEST_F(PlantFarming, PreparingTheSoilNeedsEmptyDiggableBurntGroundAndAShovel) {
  harness::place_entry(0, entry_burnt_ground, 230, 230, 0, 500);
  set_terrain(230, 230, terrain_prepared_soil);
  prepare_soil();
  EXPECT_TRUE(harness::shown("There should be empty ground under your feet."));
  set_terrain(230, 230, terrain_ground);
  harness::only_entries({});
  prepare_soil();
  EXPECT_TRUE(harness::shown("You must first burn some wood on the ground here!"));
  harness::place_entry(0, entry_burnt_ground, 230, 230, 0, 500);
  world_layers.ground_layer[layer_index(230, 230)] = static_cast<uint8_t>(with_bedrock(bedrock_crag, 0));
  prepare_soil();
  EXPECT_TRUE(harness::shown("That's not possible because the ground is")) << lines();
  world_layers.ground_layer[layer_index(230, 230)] = 0;
  prepare_soil();
  EXPECT_EQ(terrain_at(230, 230), terrain_ground) << "no shovel";
  shovel();
  struct Case {
    int roll, base;
  };
  // For each roll the work time equals the base minutes for that roll (30, 15, 20 or 15) scaled
  // through TYOAIKA_mod with the rate of the chosen tools.
  for (const Case& c : {Case{0, 30}, Case{1, 15}, Case{2, 20}, Case{3, 15}}) {
    set_terrain(230, 230, terrain_ground);
    first_draw(4, c.roll);
    prepare_soil();
    EXPECT_EQ(terrain_at(230, 230), terrain_prepared_soil) << c.roll;
    EXPECT_EQ(activity_run.minutes_spent, TYOAIKA_mod(c.base, rate_chosen_tools(), c.roll)) << c.roll;
  }
  EXPECT_TRUE(harness::shown("The soil here is now prepared."));
  // Preparing the soil does not remove the burnt-ground entry.
  EXPECT_GE(find_crdata_entry(entry_burnt_ground, 230, 230), 0) << "the burnt ground stays until it expires";
}

TEST_F(PlantFarming, SowingFollowsTheSeasonAndTheRoll) {
  struct Case {
    const char* what;
    int month, day;
    harness::Draws draws;  // the roll, the count (rolls 1 and 2), the two days
    const char* said;
    int count;
  };
  // The plant sprouts in month 5 and withers in month 9. Day 19 of month 4 is one day too early,
  // and month 9 itself is too late.
  const Case cases[] = {
      {"day 19 of month 4", 4, 19, {}, "too early to sow barley: wait 1 more days", 0},
      {"the wither month", 9, 1, {}, "too late in the year", 0},
      {"day 20 of month 4, roll 0", 4, 20, harness::draws_giving({{0, 4}, {1, 5}, {2, 10}}), "You sow", 1},
      {"roll 1", 5, 1, harness::draws_giving({{1, 4}, {3, 5}, {1, 5}, {2, 10}}), "You sow", 3},
      {"roll 1 drawing 0", 5, 1, harness::draws_giving({{1, 4}, {0, 5}, {1, 5}, {2, 10}}), "You sow", 1},
      {"roll 2", 6, 1, harness::draws_giving({{2, 4}, {2, 5}, {1, 5}, {2, 10}}), "You sow", 7},
      {"roll 3", 8, 30, harness::draws_giving({{3, 4}, {1, 5}, {2, 10}}), "You sow", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    const int kind = plant(Kind{.sprout = 5, .wither = 9, .mature = 60, .patch_size = 10}, 300, true);
    set_terrain(230, 230, terrain_prepared_soil);
    player_record.month = static_cast<uint8_t>(c.month);
    player_record.day = static_cast<uint8_t>(c.day);
    grain(10, "Barley grains", type_grains, 0.2f, 5);
    harness::push_text("a");
    {
      harness::ScriptedRandom scripted(c.draws);
      plant_crop();
    }
    EXPECT_TRUE(harness::shown(c.said)) << lines();
    const int row = find_crdata_entry(entry_field, 230, 230);
    if (c.count == 0) {
      EXPECT_LT(row, 0);
      EXPECT_EQ(carried_named("Barley grains"), 5);
      continue;
    }
    ASSERT_GE(row, 0);
    EXPECT_EQ(crdata[row].DATA, kind);
    EXPECT_EQ(crdata[row].COUNT, c.count);
    // 500 plus the day draw of 1 plus the sprout delay of 5.
    EXPECT_EQ(crdata[row].Set_Day, 500 + 1 + 5);
    // 500 plus the maturing time of 60 plus the second day draw of 2.
    EXPECT_EQ(crdata[row].Ready_Day, 500 + 60 + 2);
    // Only one grain is sown, however many plants the roll makes: 5 grains become 4.
    EXPECT_EQ(carried_named("Barley grains"), 4) << "one grain of 0.2 lb sown";
  }
}

TEST_F(PlantFarming, ThreshingLaysThePartsOfTheCutPlantsOnTheSquare) {
  const int barley = plant(Kind{}, 0);
  const int bare = plant(Kind{.name = "Bare", .type = type_plant}, 1);
  const int flail = thing(44, category_weapon, "Flail", 3.0f);
  // The flail counts as a threshing tool through its type, which is set here after thing() built
  // the record.
  unique_object_table[44].ESINE = type_flail;
  carry(flail);
  harness::only_entries({harness::entry(entry_item, 230, 230, barley, 10)});
  first_draw(4, 2);
  thresh();
  EXPECT_EQ(activity_run.minutes_spent, TYOAIKA_mod(20, rate_chosen_tools(), 2));
  const int grains = find_crdata_entry(entry_item, 230, 230);
  ASSERT_GE(grains, 0);
  ObjectRecord part;
  get_object_record(&part, crdata[grains].DATA);
  EXPECT_STREQ(part.ocdescr, "Barley grains");
  // Threshing 10 units of barley gives 30 grains.
  EXPECT_EQ(crdata[grains].COUNT, 30) << "3 grains a unit, 10 units";
  EXPECT_TRUE(harness::shown("You finish threshing"));

  harness::forget_shown();
  // The plant without parts comes first in the list, so threshing stops there and leaves the
  // barley entry after it untouched.
  harness::only_entries(
      {harness::entry(entry_item, 230, 230, bare, 4), harness::entry(entry_item, 230, 230, barley, 10)});
  thresh();
  EXPECT_TRUE(harness::shown("has nothing to give now")) << lines();
  EXPECT_EQ(crdata[1].DATA, barley) << "the command stops at the part-less plant";
  harness::only_entries({});
  thresh();
  EXPECT_TRUE(harness::shown("There's is nothing to thresh at this very location!"));
}

TEST_F(PlantFarming, GrindingIntoACarriedPot) {
  struct Case {
    const char* what;
    const char* name;
    int type;
    float lbs;
    int count;
    const char* asked;  // the pieces typed
    const char* offered;
    int minutes;
    float flour;
  };
  // Three grains of a pound and two pounds of roots take 135 and 99 minutes. They yield 3.0 lb and
  // 1.6 lb of flour.
  const Case cases[] = {
      {"three grains of a pound", "Barley grains", type_grains, 1.0f, 3, "3", "AskCount (3)", 135, 3.0f},
      {"five grains offer four", "Barley grains", type_grains, 1.0f, 5, "3", "AskCount (4)", 135, 3.0f},
      {"two pounds of roots", "Turnip root", type_root_vegetables, 2.0f, 1, "1", "AskCount (1)", 99, 1.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    grinding_stones();
    grain(10, c.name, c.type, c.lbs, c.count, c.type == type_grains ? "Barley" : "Turnip");
    // Roots take a knife, and their plant must be registered as known.
    if (c.type == type_root_vegetables) {
      knife();
      // Its plant known, so that its flora block says the root makes flour.
      const int turnip = plant(Kind{.name = "Turnip", .type = type_root_vegetables}, 1);
      register_plant_knowledge(1, 0, &unique_object_table[turnip - kUniqueIdBase]);
    }
    pot();
    harness::push_text("a");
    // Answers are queued in the order the prompts come: the item, the count when more than one is
    // carried, then the container.
    if (c.count > 1) harness::push_text(c.asked);
    harness::push_text("a");
    grind_flour();
    EXPECT_NE(item_use_log().find(c.offered), std::string::npos) << item_use_log();
    EXPECT_EQ(activity_run.minutes_spent, c.minutes) << lines();
    EXPECT_TRUE(harness::shown("has been ground into the clay pot")) << lines();
    // The pot is no longer carried under its own name; the flour inside it now stands in its place
    // in the pack.
    EXPECT_EQ(carried_named("Clay pot"), 0) << "the pot now holds the flour";
    int filled = -1;
    // The last pack slot whose description contains "flour" is the one taken as the filled pot.
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      ObjectRecord r{};
      get_object_record(&r, player_record.inventory_ids[slot]);
      if (std::string(r.ocdescr).find("flour") != std::string::npos) filled = slot;
    }
    ASSERT_GE(filled, 0);
    ObjectRecord flour{};
    get_object_record(&flour, player_record.inventory_ids[filled]);
    EXPECT_NEAR(flour.WT, c.flour, 0.01);
    EXPECT_NE(flour.Sailio, 0);
  }
}

TEST_F(PlantFarming, AGrindingRefusedOrStoppedGivesTheGrainBackAndKeepsTheTime) {
  grinding_stones();
  grain(10, "Barley grains", type_grains, 1.0f, 3);
  // A pot that holds something else already.
  pot(42, "Blueberry jam");
  // The jam's Sailio points to a clay pot, so the pot on offer already holds something else and
  // grinding is refused.
  unique_object_table[42].Sailio = harness::unique_object(45, category_container, "Clay pot");
  harness::push_text("a");
  harness::push_text("2");
  harness::push_text("a");
  grind_flour();
  EXPECT_TRUE(harness::shown("You can't store different kinds of stuff in one container!")) << lines();
  EXPECT_EQ(carried_named("Barley grains"), 3);
  EXPECT_EQ(carried_named("Blueberry jam"), 1);

  // The jam is dropped from the pack so that the fresh pot is the only container offered.
  for (int s = 0; s < inventory_slot_count; ++s)
    if (player_record.inventory_ids[s] == kUniqueIdBase + 42) player_record.inventory_ids[s] = 0;
  pot();
  const int before = player_record.total_minutes;
  // Escape is typed once 30 minutes of grinding have passed, breaking the work off partway.
  set_wait_hook([](int) {
    if (activity_run.minutes_spent == 30) harness::type_ahead(SDLK_ESCAPE);
  });
  harness::push_text("a");
  harness::push_text("2");
  harness::push_text("a");
  grind_flour();
  set_wait_hook(nullptr);
  EXPECT_EQ(carried_named("Barley grains"), 3) << lines();
  EXPECT_EQ(carried_named("Clay pot"), 1);
  // The grain and the pot come back, but the minutes already spent are not returned.
  EXPECT_GE(player_record.total_minutes - before, 29) << "the time spent stays spent";
}

// Berries are neither grain nor a flour root. The refusal message mentions flour, and all three
// berries stay carried.
TEST_F(PlantFarming, OnlyGrainSeedsAndFlourRootsAreGround) {
  grinding_stones();
  grain(10, "Bilberries", type_berries, 0.1f, 3, "Bilberry");
  pot();
  harness::push_text("a");
  grind_flour();
  EXPECT_TRUE(harness::shown("into flour")) << lines();
  EXPECT_EQ(carried_named("Bilberries"), 3);
}

}  // namespace
