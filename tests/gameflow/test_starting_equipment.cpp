// The new character's kit: each kind at most once, nothing for no kind, and
// the counts of bread and arrows.
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "creatures/creature_generation.h"
#include "gameflow/creation.h"
#include "gameflow/gameflow.h"
#include "support/harness.h"
#include "support/scripted_random.h"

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

  // Whether the draw's gear list for the culture names the item.
  static bool in_gear_list(const std::string& name, int draw, int culture) {
    fill_gear_list(draw, culture);
    for (const char* listed : gear_name_list)
      if (listed[0] && strcasecmp(listed, name.c_str()) == 0) return true;
    return false;
  }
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

// Whatever the draws, a character of the first four cultures starts clothed and
// armed by his culture: legwear, a knife and one kind of the culture's axe or
// spear list, footwear as well in cultures 0 and 1; and meat the settlements'
// cooks have roasted, dried, smoked or salted.
TEST_F(StartingKit, TheCultureDressesAndArmsTheCharacter) {
  const auto in_list = in_gear_list;
  auto in_table = [](const std::string& name, int table) {
    for (int row = 0; row < 3; ++row)
      for (int pick = 0; pick < 3; ++pick) {
        // The tables name the garment by its last word: "shoes" for "Laced leather shoes".
        const char* garment = npc_clothing_name(table, row, pick);
        if (garment && strcasestr(name.c_str(), garment) != nullptr) return true;
      }
    return false;
  };
  for (int culture = 0; culture <= 3; ++culture) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
      new_player_record();
      player_record.culture = static_cast<uint8_t>(culture);
      for (ObjectRecord& r : unique_object_table) r = ObjectRecord{};
      seed_random(seed);
      give_starting_equipment();
      bool legwear = false, footwear = false, knife = false, axe_or_spear = false, cooked = false;
      for (int slot = 0; slot < used_slots(); ++slot) {
        std::string name = name_in(slot);
        legwear |= in_table(name, clothing_legwear);
        footwear |= in_table(name, clothing_footwear);
        knife |= in_list(name, gear_knife, culture);
        axe_or_spear |= in_list(name, gear_axe_or_spear, culture);
        for (const char* method : {"roasted ", "dried ", "smoked ", "salted "})
          cooked |= strcasestr(name.c_str(), method) != nullptr;
      }
      SCOPED_TRACE(testing::Message() << "culture " << culture << ", seed " << seed);
      EXPECT_TRUE(legwear);
      EXPECT_TRUE(knife);
      EXPECT_TRUE(axe_or_spear);
      if (culture <= 1) {
        EXPECT_TRUE(footwear);
      }
      EXPECT_TRUE(cooked);
    }
  }
}

// A weapon of the culture's list comes on a draw below 50 in 100, a bow and its
// arrows on a draw of 0 to 24. Every draw of the script gives the same raw
// number, so each of these draws is that number.
TEST_F(StartingKit, AWeaponComesOnADrawBelow50AndABowOnAtMost24) {
  const auto in_list = [](const std::string& name, int draw) {
    return in_gear_list(name, draw, player_record.culture);
  };
  for (int draw : {24, 25, 49, 50}) {
    new_player_record();
    for (ObjectRecord& r : unique_object_table) r = ObjectRecord{};
    harness::ScriptedRandom same(std::vector<int>(20000, draw));
    give_starting_equipment();
    bool arrows = false, weapon = false;
    for (int slot = 0; slot < used_slots(); ++slot) {
      const std::string name = name_in(slot);
      arrows = arrows || name == "Arrow";
      // Only a weapon that neither the knife nor the axe-or-spear list names tells.
      weapon =
          weapon || (in_list(name, gear_weapon) && !in_list(name, gear_knife) && !in_list(name, gear_axe_or_spear));
    }
    // 24 and 25 try the bow, 49 and 50 the weapon.
    if (draw <= 25) {
      EXPECT_EQ(arrows, draw <= 24) << draw;
    } else {
      EXPECT_EQ(weapon, draw < 50) << draw;
    }
  }
}

}  // namespace
