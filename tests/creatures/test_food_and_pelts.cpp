// Cooked meat, fish and pelts people carry: nothing when the cook or the
// tanner makes nothing, never an object id of -1.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/random.h"
#include "creatures/creature_generation.h"
#include "creatures/creatures.h"
#include "support/harness.h"

namespace {

class FoodAndPelts : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    mkdir("HERO", 0755);
    set_kind_directory("HERO");
    define_object_kinds();
    seed_random(11);
  }
};

// The cook's dish comes back registered, cooked by one of the methods the
// settlements keep their meat and fish by, and ready to keep for its days.
TEST_F(FoodAndPelts, TheDishAndThePeltAreGiven) {
  for (int i = 0; i < 10; ++i) {
    for (int dish : {random_cooked_meat(0), random_cooked_fish(0), random_food_item(3)}) {
      ASSERT_TRUE(is_unique_id(dish));
      const ObjectRecord& r = unique_object_table[dish - kUniqueIdBase];
      const std::string name = r.ocdescr;
      const bool cooked = name.rfind("dried ", 0) == 0 || name.rfind("smoked ", 0) == 0 ||
                          name.rfind("salted ", 0) == 0 || name.rfind("roasted ", 0) == 0;
      EXPECT_TRUE(cooked) << name;
      EXPECT_EQ(r.TYPE, category_food);
      EXPECT_GE(r.octype, 5) << name;
    }
  }
  EXPECT_TRUE(harness::course_actions_reported().empty()) << "the settlements' cooking is not the player's";
  int pelt = make_random_pelt(0);
  ASSERT_TRUE(is_unique_id(pelt));
  const ObjectRecord& r = unique_object_table[pelt - kUniqueIdBase];
  const std::string name = r.ocdescr;
  const bool tanned = name.ends_with(" fur") || name.ends_with(" leather");
  EXPECT_TRUE(tanned) << name;
  EXPECT_EQ(r.TYPE, category_carcass);
}

}  // namespace
