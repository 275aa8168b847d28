// Cooked meat, fish and pelts people carry: nothing when the cook or the
// tanner makes nothing, never an object id of -1.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/random.h"
#include "creatures/creature_generation.h"
#include "creatures/creatures.h"
#include "fakes.h"
#include "support/harness.h"

namespace {

// Each test starts from a fresh game whose outward effects are only recorded, with the fakes
// cleared, object kinds defined from the "HERO" directory and the random source seeded with 11, so
// the draws inside the food and pelt makers repeat from run to run.
class FoodAndPelts : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    fakes::reset();
    // The result of mkdir is not checked, so a directory left by an earlier run does not stop the
    // setup.
    mkdir("HERO", 0755);
    set_kind_directory("HERO");
    define_object_kinds();
    seed_random(11);
  }
};

TEST_F(FoodAndPelts, NoDishNoPeltGivesNothing) {
  // With the cook answering -1, every maker must still return 0. Ten rounds let the random choice
  // inside each maker take several paths.
  fakes::cooked_id = -1;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(random_cooked_meat(0), 0);
    EXPECT_EQ(random_cooked_fish(0), 0);
    EXPECT_EQ(random_food_item(3), 0);
    EXPECT_EQ(make_random_pelt(0), 0);
  }
}

TEST_F(FoodAndPelts, TheDishAndThePeltAreGiven) {
  fakes::cooked_id = kUniqueIdBase + 7;
  fakes::skin_tanned = true;
  EXPECT_EQ(random_cooked_meat(0), kUniqueIdBase + 7);
  EXPECT_EQ(random_cooked_fish(0), kUniqueIdBase + 7);
  int pelt = make_random_pelt(0);
  // A pelt is a unique object: its id minus kUniqueIdBase indexes unique_object_table, and its
  // description must contain "-skin fur".
  ASSERT_TRUE(is_unique_id(pelt));
  EXPECT_NE(std::string(unique_object_table[pelt - kUniqueIdBase].ocdescr).find("-skin fur"), std::string::npos);
}

}  // namespace
