// A creature caught up for its days away: wounds heal, villagers at home
// restock, strays far from the player leave the map, and a creature never
// stored is only stamped.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/step_fixture.h"
#include "world/terrain_codes.h"

namespace {

// Fixture for catching up stored creatures: each test gets a fresh game and a creature map, with
// random seeded to 9 and the day counter at 100, so every day count below is measured back from
// day 100.
class CreatureCatchUp : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    harness::creature_map();
    seed_random(9);
    player_record.day_counter = 100;
  }
  // Puts a creature of the given body class in the live row at x,y and gives that row source id
  // 1000 + row. It marks the creature as stored and arrived on day 90, ten days before today, and
  // returns the live record so a test can change it before the catch-up.
  CreatureRecord& stored(int row, int x, int y, int body_class) {
    CreatureRecord& c = harness::put_creature(row, x, y, body_class);
    creature_source_ids[row] = 1000 + row;
    c.day_stored = c.arrival_day = 90;
    return c;
  }
};

// At two points a day, three days heal 6. Pain 5 cannot keep any of that, so the wound ends with
// pain 0 and its kind reset to 0. Pain 7 ends with 1 left, and the kind 4 stays.
TEST_F(CreatureCatchUp, WoundsHealTwoPointsADay) {
  struct Case {
    int pain, days, kind_after, pain_after;
  };
  for (Case k : {Case{5, 3, 0, 0}, Case{7, 3, 4, 1}}) {
    SCOPED_TRACE(k.pain);
    CreatureRecord& c = stored(0, 240, 240, body_hare);
    // The wound goes in slot 2 rather than slot 0, so healing has to reach slots past the first.
    c.wound_kind[2] = 4;
    c.wound_severity[2] = 3;
    c.wound_location[2] = 6;
    c.wound_pain[2] = static_cast<uint8_t>(k.pain);
    // catch_up_creature is given the live row and the days away directly. creature_update, used
    // further down, works the days out from day_stored instead.
    catch_up_creature(0, k.days);
    EXPECT_EQ(c.wound_kind[2], k.kind_after);
    EXPECT_EQ(c.wound_pain[2], k.pain_after);
    EXPECT_EQ(c.wound_location[2], 6) << "where the wound was stays";
  }
}

// The limit is strict: five days at home leave the old stock in place, and six days clear it and
// bring in new stock.
TEST_F(CreatureCatchUp, AVillagerAtHomeRestocksAfterMoreThanFiveDays) {
  for (int days : {5, 6}) {
    SCOPED_TRACE(days);
    // The entry list is emptied on each pass, so stock placed by the five-day pass cannot be
    // counted in the six-day pass.
    harness::only_entries({});
    // The 11 by 11 block around the keeper is all inside a building, with the food storehouse cell
    // right beside it at 241,240. That is what puts the keeper at home by a store.
    for (int y = 235; y <= 245; ++y)
      for (int x = 235; x <= 245; ++x) harness::put_terrain(x, y, terrain_inside_of_a_building);
    harness::put_terrain(241, 240, terrain_food_storehouse);
    CreatureRecord& keeper = stored(0, 240, 240, body_person);
    keeper.state = state_at_home;
    const int rotten = harness::unique_object(1, category_food, "rotten fish");
    unique_object_table[1].octype = 255;
    // The rotten fish goes in entry row 5 at 239,239, a building cell diagonal to the keeper.
    harness::place_entry(5, entry_item, 239, 239, rotten);
    catch_up_creature(0, days);
    // The new stock may land on the same cell: it is the rotten fish that must go.
    const bool rotten_left = std::any_of(std::begin(crdata), std::end(crdata), [&](const CrdataEntry& e) {
      return e.TYPE == entry_item && e.x == 239 && e.y == 239 && e.DATA == rotten;
    });
    EXPECT_EQ(rotten_left, days == 5) << "old stock is cleared only by a restock";
  }
}

// Restocking a granary makes only filled bags. Each grain entry holds one or two bags and each
// flour entry holds one. There are two to four grain entries and one to three flour entries.
TEST_F(CreatureCatchUp, AGranaryIsRestockedWithBagsOfGrainAndOfFlour) {
  // Kinds 20 to 22 give the restock a bag, a grain and a flour kind to find by their ESINE type.
  // As the StoreBags test shows, no filled bag is made without them.
  object_kind_table[20] = harness::object_named(category_container, "bag");
  object_kind_table[20].ESINE = type_bag;
  object_kind_table[20].full_weight = 20.0f;
  object_kind_table[21] = harness::object_named(category_food, "rye");
  object_kind_table[21].ESINE = type_grains;
  object_kind_table[22] = harness::object_named(category_food, "flour");
  object_kind_table[22].ESINE = type_flour;
  for (int y = 235; y <= 245; ++y)
    for (int x = 235; x <= 245; ++x) harness::put_terrain(x, y, terrain_inside_of_a_building);
  harness::put_terrain(241, 240, terrain_granary);
  CreatureRecord& keeper = stored(0, 240, 240, body_person);
  keeper.state = state_at_home;
  catch_up_creature(0, 6);
  int grain_bags = 0, flour_bags = 0;
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_item) continue;
    ObjectRecord r{}, vessel{};
    get_object_record(&r, e.DATA);
    // A nonzero Sailio names the object that holds this one; that holder's description tells
    // whether it is the bag.
    if (r.Sailio != 0) get_object_record(&vessel, r.Sailio);
    const bool in_a_bag = r.Sailio != 0 && std::string(vessel.ocdescr) == "bag";
    if (in_a_bag && r.ESINE == type_grains) {
      ++grain_bags;
      EXPECT_TRUE(e.COUNT == 1 || e.COUNT == 2) << e.COUNT;
    } else if (in_a_bag && r.ESINE == type_flour) {
      ++flour_bags;
      EXPECT_EQ(e.COUNT, 1);
    } else {
      // Any other item entry fails the test, so neither the bags alone nor loose grain may be
      // placed as entries.
      ADD_FAILURE() << "not a filled bag: " << r.ocdescr;
    }
  }
  EXPECT_TRUE(grain_bags >= 2 && grain_bags <= 4) << grain_bags;
  EXPECT_TRUE(flour_bags >= 1 && flour_bags <= 3) << flour_bags;
}

// A stray leaves only when both limits are passed. At 31 days, 70 cells from the player leaves but
// 63 cells stays. At 70 cells, 31 days since arrival leaves but 30 days stays.
TEST_F(CreatureCatchUp, AWildAnimalFarAwayLongEnoughLeavesTheMap) {
  struct Case {
    const char* what;
    int dx;
    int arrived_days_ago;
    bool leaves;
  };
  const Case cases[] = {
      {"70 cells, 31 days", 70, 31, true},
      {"63 cells, 31 days", 63, 31, false},
      {"70 cells, 30 days", 70, 30, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    CreatureRecord& c = stored(0, player_x + k.dx, player_y, body_hare);
    // Arrival is counted back from day 100, so 31 days ago is day 69.
    c.arrival_day = player_record.day_counter - k.arrived_days_ago;
    // The crdata row is looked up before the catch-up, because leaving the map changes the entry's
    // type and it can no longer be found as a creature.
    const int row = harness::entry_of(0);
    // A single day of catch-up is enough here: what is tested is the time since arrival, not the
    // days being caught up.
    catch_up_creature(0, 1);
    EXPECT_EQ(crdata[row].TYPE != entry_creature, k.leaves);
  }
}

// creature_update takes the days away from day_stored: day 60 against day 100 is 40 days, counted
// as 30. That caps healing at 60 points, so pain 60 heals fully and pain 61 keeps 1.
TEST_F(CreatureCatchUp, FortyDaysAwayCountAsThirty) {
  struct Case {
    int pain, pain_after;
  };
  for (Case k : {Case{60, 0}, Case{61, 1}}) {
    SCOPED_TRACE(k.pain);
    CreatureRecord& c = stored(0, 240, 240, body_hare);
    c.day_stored = 60;
    c.wound_kind[0] = 4;
    c.wound_pain[0] = static_cast<uint8_t>(k.pain);
    creature_update(0);
    EXPECT_EQ(c.wound_pain[0], k.pain_after);
  }
}

// A day_stored of -1 marks a creature that was never stored. Its update only stamps day 100 into
// both days and counts one visit, with no healing.
TEST_F(CreatureCatchUp, ACreatureNeverStoredIsOnlyStamped) {
  CreatureRecord& c = stored(0, 240, 240, body_hare);
  c.day_stored = -1;
  c.wound_kind[0] = 4;
  c.wound_pain[0] = 3;
  creature_update(0);
  EXPECT_EQ(c.day_stored, 100);
  EXPECT_EQ(c.arrival_day, 100);
  EXPECT_EQ(c.wound_pain[0], 3) << "no healing in the catch-up that stamps it";
  EXPECT_EQ(c.visit_count, 1);
}

}  // namespace

namespace {

TEST(StoreBags, ABagIsMadeOnlyOfAKindThatExists) {
  harness::FreshGame game{harness::Outward::recorded_only};
  object_kind_table[20] = harness::object_named(category_container, "bag");
  object_kind_table[20].ESINE = type_bag;
  EXPECT_EQ(bag_of_flour(), 0) << "no flour kind: no bag of nothing";
  EXPECT_EQ(bag_of_salt(), 0);
  object_kind_table[21] = harness::object_named(category_food, "salt");
  object_kind_table[21].ESINE = type_salt;
  const int bag = bag_of_salt();
  ASSERT_NE(bag, 0);
  ObjectRecord r, vessel;
  get_object_record(&r, bag);
  EXPECT_STREQ(r.ocdescr, "salt") << "the salt, in its bag";
  get_object_record(&vessel, r.Sailio);
  EXPECT_STREQ(vessel.ocdescr, "bag");
}

}  // namespace
