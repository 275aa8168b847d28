// The load the player carries and is burdened by is the pack's as it is now,
// after every way the pack can change: a refused job that puts the chosen
// things back, a blow that wears the armour, a worn piece that breaks.
#include <gtest/gtest.h>

#include "cooking_fixture.h"
#include "core/inventory.h"
#include "core/player_record.h"
#include "health/cooking.h"
#include "health/cooking_codes.h"
#include "health/health.h"
#include "support/scripted_random.h"

namespace {

class LoadFollowsPack : public CookingFixture {
 protected:
  void SetUp() override {
    CookingFixture::SetUp();
    player_record.endurance = 10;
    player_record.body_weight = 160;
  }
  // Twenty one-pound cuts and three cords of a tenth of a pound: 20.3 lb.
  static void carry_cuts_and_cords() {
    carry(food(10, type_raw_meat, "Reindeer cut", 1.0f, 0, 3, 21), 20);
    const int cord = thing(12, category_tool, "Cord", 0.1f);
    unique_object_table[12].SPECIAL = sub_rope;
    carry(cord, 3);
    carried_weight(-1);
  }
  // The player picks all twenty cuts for the job, which is then refused.
  static void refuse_job(int method) {
    carry_cuts_and_cords();
    harness::push_text("a");
    harness::push_key(SDLK_RETURN);
    EXPECT_EQ(Kokkaa(method, "", 0, 0), -1);
    EXPECT_EQ(player_record.inventory_counts[0], 20) << "the cuts are back";
  }
  // A worn coat of 10 lb over body part 9.
  static int wear_coat(int row, float weight) {
    const int coat = thing(row, category_clothing, "Coat", 10.0f);
    ObjectRecord& r = unique_object_table[row];
    r.WT = weight;
    r.state_flags = kMarkWorn;
    r.Prot2 = 0x02;
    r.Price = 100;
    carry(coat);
    return coat;
  }
};

// What the pack weighs afterwards and its burden on a body of ENDURANCE 10,
// worked out by hand: 20.3 lb gives ceil(40.6 / 10) = 5 % and a load factor
// of ceil(2.03) = 3; 29.3 lb gives ceil(58.6 / 10) = 6 % and ceil(2.93) = 3.
struct PackChange {
  const char* name;
  void (*change)();
  float weight;
  int percent;
  float load_factor;
};

TEST_F(LoadFollowsPack, TheBurdenIsThePacksAfterEveryChange) {
  const PackChange changes[] = {
      {"drying refused in warm weather",
       [] {
         player_record.month = 7;
         refuse_job(cooking_dried);
       },
       20.3f, 5, 3.0f},
      {"smoking refused outside a heated room", [] { refuse_job(cooking_smoked); }, 20.3f, 5, 3.0f},
      {"a blow wears the coat by a tenth",
       [] {
         carry_cuts_and_cords();
         wear_coat(20, 10.0f);
         carried_weight(-1);
         harness::ScriptedRandom draws({0, 9});
         damage_worn_armour(9);
       },
       29.3f, 6, 3.0f},
      {"a worn-through coat breaks apart",
       [] {
         carry_cuts_and_cords();
         wear_coat(20, 1.05f);
         carried_weight(-1);
         harness::ScriptedRandom draws({0, 9});
         damage_worn_armour(9);
       },
       20.3f, 5, 3.0f},
  };
  for (const PackChange& c : changes) {
    SCOPED_TRACE(c.name);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    c.change();
    EXPECT_EQ(encumbrance_percent(-1), c.percent);
    EXPECT_FLOAT_EQ(load_factor(-1), c.load_factor);
    EXPECT_NEAR(player_record.carried_weight, c.weight, 0.001) << "the panel's Carrying";
  }
}

}  // namespace
