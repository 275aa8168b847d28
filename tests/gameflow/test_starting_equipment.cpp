// The new character's kit: each kind at most once, nothing for no kind, and
// the counts of bread and arrows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "gameflow/creation.h"
#include "gameflow/gameflow.h"
#include "support/harness.h"

namespace {

class StartingKit : public ::testing::Test {
 protected:
  StartingKit() {
    mkdir("HERO", 0755);
    set_kind_directory("HERO");
    define_object_kinds();
    new_player_record();
  }
  harness::FreshGame game_{harness::Outward::recorded_only};

  static std::string name_in(int slot) {
    ObjectRecord r{};
    get_object_record(&r, player_record.inventory_ids[slot]);
    return r.ocdescr;
  }
  static int used_slots() {
    int n = 0;
    while (n < inventory_slot_count && player_record.inventory_ids[n] != 0) ++n;
    return n;
  }
};

TEST_F(StartingKit, AKindFillsOneSlotAndNoKindNone) {
  const int knife = find_kind_by_name("Knife", 1);
  ASSERT_NE(knife, 0);
  struct Case {
    const char* what;
    void (*give)(int kind);
    int kind_twice;  // 0: no kind
    int slots;
  };
  const Case cases[] = {
      {"own quality, twice", [](int k) { give_starting_item(k, 1); }, knife, 1},
      {"graded, twice in two grades", [](int k) { give_graded_starting_item(k, 1, 5); }, knife, 1},
      {"no kind", [](int k) { give_starting_item(k, 3); }, 0, 0},
      {"no kind, graded", [](int k) { give_graded_starting_item(k, 3, 5); }, 0, 0},
  };
  for (const Case& c : cases) {
    new_player_record();
    c.give(c.kind_twice);
    give_graded_starting_item(c.kind_twice, 1, 2);
    EXPECT_EQ(used_slots(), c.slots) << c.what;
    if (c.slots) {
      EXPECT_EQ(given_kinds[0], knife) << c.what;
    }
  }
}

TEST_F(StartingKit, AGradedItemKeepsItsGradeKnownAndItsKindsNameFillsNoSecondSlot) {
  const int knife = find_kind_by_name("Knife", 1);
  give_graded_starting_item(knife, 1, 9);
  ObjectRecord given{};
  get_object_record(&given, player_record.inventory_ids[0]);
  EXPECT_GE(player_record.inventory_ids[0], kUniqueIdBase);
  EXPECT_EQ(quality_grade(&given), 5) << "at most the best grade";
  EXPECT_EQ(quality_known(&given), 1);
  // With the slot's kind forgotten, the name alone keeps a second one out.
  given_kinds[0] = 0;
  give_starting_item(knife, 1);
  EXPECT_EQ(used_slots(), 1);
}

TEST_F(StartingKit, BreadAlwaysAndArrowsNowAndThenInTheirCounts) {
  bool arrows_seen = false, none_seen = false;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    new_player_record();
    for (ObjectRecord& r : unique_object_table) r = ObjectRecord{};
    seed_random(seed);
    give_starting_equipment();
    ASSERT_NE(name_in(0).find("bread"), std::string::npos) << seed << ": " << name_in(0);
    EXPECT_GE(player_record.inventory_counts[0], 1) << seed;
    EXPECT_LE(player_record.inventory_counts[0], 2) << seed;
    bool arrows = false;
    for (int slot = 1; slot < used_slots(); ++slot) {
      if (name_in(slot) != "Arrow") continue;
      arrows = true;
      EXPECT_GE(player_record.inventory_counts[slot], 5) << seed;
      EXPECT_LE(player_record.inventory_counts[slot], 10) << seed;
    }
    (arrows ? arrows_seen : none_seen) = true;
  }
  EXPECT_TRUE(arrows_seen);
  EXPECT_TRUE(none_seen);
}

}  // namespace
