// Entering a map after days away: how many silent passes, days of plant
// growth and of spoilage, and whether the fires burn on.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creatures.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/markers.h"

namespace {

class MapCatchUp : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    harness::creature_map();
    player_record.day_counter = 100;
  }
  void away_for(int days) {
    int m = marker_index(player_world_x(), player_world_y());
    marker_table[m].world_x = static_cast<uint16_t>(player_world_x());
    marker_table[m].world_y = static_cast<uint16_t>(player_world_y());
    marker_table[m].visit_day = static_cast<uint16_t>(player_record.day_counter - days);
  }
};

TEST_F(MapCatchUp, PassesGrowthSpoilageAndFiresByDaysAway) {
  struct Case {
    const char* what;
    int days;
    float temperature;
    int passes, growth;
    bool spoils, fire_kept;
  };
  const Case cases[] = {
      {"the same day", 0, 10.0f, 150, 1, false, true},
      {"4 days at -20 degrees", 4, -20.0f, 500, 4, false, true},
      {"40 days", 40, 10.0f, 500, 15, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const int food = harness::unique_object(1, category_food, "meat");
    unique_object_table[1].octype = 200;  // days of freshness left
    // A patch late in its wither month withers one stage a day, 15 at most.
    const int plant = harness::unique_object(2, category_plant, "reed");
    unique_object_table[2].squeeze = 4;
    unique_object_table[2].warmth = 9;
    player_record.month = 9;
    player_record.day = 20;
    harness::only_entries({harness::entry(entry_item, 240, 240, food), harness::entry(entry_fire, 250, 240, 0, 50),
                           harness::entry(entry_field, 245, 240, plant)});
    const int patch = find_crdata_entry(entry_field, 245, 240);
    crdata[patch].Ready_Day = 1;
    player_record.outdoor_temperature = k.temperature;
    away_for(k.days);
    map_catch_up();
    EXPECT_EQ(catch_up_value, k.passes);
    int stage = -1;
    for (const CrdataEntry& e : crdata)
      if (e.DATA == plant && e.x == 245) stage = get_bit_field(0, 3, e.Activity);
    EXPECT_EQ(stage, k.growth);
    EXPECT_EQ(
        find_crdata_entry(entry_item, 240, 240) >= 0 && crdata[find_crdata_entry(entry_item, 240, 240)].DATA != food,
        k.spoils);
    EXPECT_EQ(find_crdata_entry(entry_fire, 250, 240) >= 0, k.fire_kept);
  }
}

// A damaged save's day counter may lie anywhere an int reaches: the catch-up
// is then the longest, or the shortest, never an overflow.
TEST_F(MapCatchUp, ADayCounterAtEitherEndOfTheIntsIsCaughtUpWithinBounds) {
  const struct {
    int32_t day_counter;
    int passes;
  } cases[] = {{INT32_MAX, 500}, {INT32_MIN, 150}};
  for (const auto& k : cases) {
    away_for(3);
    player_record.day_counter = k.day_counter;
    map_catch_up();
    EXPECT_EQ(catch_up_value, k.passes) << k.day_counter;
  }
}

// The cold counts the days away for less: a tenth below -15 degrees, a
// sixth below 1; a fire goes out once a whole day is left.
TEST_F(MapCatchUp, ColdDividesTheDaysThatPutOutTheFires) {
  struct Case {
    float temperature;
    int days;
    bool fire_kept;
  };
  const Case cases[] = {
      {-20.0f, 9, true}, {-20.0f, 10, false}, {-15.0f, 5, true}, {-15.0f, 6, false},
      {0.5f, 5, true},   {0.5f, 6, false},    {1.0f, 1, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.days << " days at " << k.temperature);
    harness::only_entries({harness::entry(entry_fire, 250, 240, 0, 50)});
    player_record.outdoor_temperature = k.temperature;
    away_for(k.days);
    map_catch_up();
    EXPECT_EQ(find_crdata_entry(entry_fire, 250, 240) >= 0, k.fire_kept);
  }
}

}  // namespace
