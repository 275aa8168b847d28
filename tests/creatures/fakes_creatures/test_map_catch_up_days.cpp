// Entering a map after days away: how many silent passes, days of plant
// growth and of spoilage, and whether the fires burn on.
#include <gtest/gtest.h>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creatures.h"
#include "fakes.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/markers.h"

namespace {

// The day counter starts at 100, so away_for can subtract any day count used here and still store
// a positive visit day in the 16-bit field.
class MapCatchUp : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    fakes::reset();
    harness::creature_map();
    player_record.day_counter = 100;
  }
  // Marks the marker of the player's current world cell as visited `days` before today. Its
  // coordinates are written too, so map_catch_up finds the cell the player stands on.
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
  // Traced expectations: the same day gives 150 passes and one day of growth; 4 and 40 days both
  // give 500 passes, with growth equal to the days away. Only the 40-day case spoils the meat and
  // loses the fire, while 4 days at -20 degrees keeps both.
  const Case cases[] = {
      {"the same day", 0, 10.0f, 150, 1, false, true},
      {"4 days at -20 degrees", 4, -20.0f, 500, 4, false, true},
      {"40 days", 40, 10.0f, 500, 40, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Cleared again for each case, so the growth days recorded by one case are not read by the
    // next.
    fakes::reset();
    const int food = harness::unique_object(1, category_food, "meat");
    unique_object_table[1].octype = 200;  // days of freshness left
    // The map holds only the meat at (240, 240) and a fire at (250, 240), so the checks below see
    // only what catch-up did to these two.
    harness::only_entries({harness::entry(entry_item, 240, 240, food), harness::entry(entry_fire, 250, 240, 0, 50)});
    player_record.outdoor_temperature = k.temperature;
    away_for(k.days);
    map_catch_up();
    EXPECT_EQ(catch_up_value, k.passes);
    EXPECT_EQ(fakes::plant_growth_days, k.growth);
    // Spoiled means the item entry at (240, 240) is still there but no longer holds the meat's id.
    // An entry that vanished counts as not spoiled.
    EXPECT_EQ(
        find_crdata_entry(entry_item, 240, 240) >= 0 && crdata[find_crdata_entry(entry_item, 240, 240)].DATA != food,
        k.spoils);
    EXPECT_EQ(find_crdata_entry(entry_fire, 250, 240) >= 0, k.fire_kept);
  }
}

}  // namespace
