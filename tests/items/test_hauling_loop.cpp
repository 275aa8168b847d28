// Hauling through the real game loop: the fixture character zooms into a
// forest, starts hauling a pile of logs and walks; each step drags the logs
// along and costs the minutes of the load.
#include <gtest/gtest.h>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_states.h"
#include "items/items.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"

namespace {

using map_change_test::pass_with_key;

class HaulingLoop : public ::testing::Test {
 protected:
  // Each member is built anew for every test, so no test sees another's game state, screen or
  // recorded waits.
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;

  // The four game files are copied before enter_world reads them, and the plain-map builder is set
  // so that the zoomed local map is laid by it.
  void SetUp() override {
    harness::copy_game_file("truegfx");
    harness::copy_game_file("linedist.arr");
    harness::copy_game_file("messages");
    harness::copy_game_file("NOTES.STD");
    // The plain builder lays this one terrain everywhere, so the whole zoomed map is coniferous
    // forest.
    map_change_test::plain_map_terrain = terrain_coniferous_forest;
    set_local_map_builder(map_change_test::lay_plain_map);
  }
  // Clearing the builder keeps later tests from laying plain forest maps.
  void TearDown() override { set_local_map_builder(nullptr); }

  // Writes the fixture directory and a record set to month 7, enters the world, then Return and
  // F12 zoom in; the map name check proves that the zoom happened.
  void enter_local_map() {
    ASSERT_TRUE(harness::write_fixture_directory());
    player_record.month = 7;
    ASSERT_TRUE(harness::write_fixture_record());
    // Space is pressed whenever the game idles, to page past the story text, for as long as this
    // local object lives.
    harness::KeysWhenIdle story_read{SDLK_SPACE};
    ASSERT_EQ(enter_world(), 0);
    pass_with_key(SDLK_RETURN);
    pass_with_key(SDLK_F12);
    ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  }
  // Adds up COUNT over every hauled item entry at (x, y), so a pile split over several entries
  // still totals; one entry of four logs gives 4.
  static int hauled_at(int x, int y) {
    int n = 0;
    for (const CrdataEntry& e : crdata)
      if (e.TYPE == entry_item && e.Activity == activity_hauled && e.x == x && e.y == y) n += e.COUNT;
    return n;
  }
};

TEST_F(HaulingLoop, StepsDragTheHauledLogsAndChargeTheirMinutes) {
  enter_local_map();
  // Row 30 becomes a 120-lb log whose id is kUniqueIdBase + 30, and four of them are laid on the
  // player's square.
  unique_object_table[30] = harness::object_named(category_timber, "Log");
  unique_object_table[30].WT = 120.0f;
  const int row = add_crdata_entry(entry_item, player_x, player_y, kUniqueIdBase + 30, 4);
  ASSERT_GE(row, 0);
  // All four are marked hauled, and with movement_hauling set, each step must move them.
  set_hauled(-1, row, 4);
  player_record.movement_mode = movement_hauling;
  // Position and clock are saved before the two steps north, so that both the move and the cost
  // are measured from here.
  const int x = player_x, y = player_y;
  const int32_t minutes = player_record.total_minutes;
  pass_with_key(SDLK_UP);
  pass_with_key(SDLK_UP);
  ASSERT_EQ(player_y, y - 2);
  EXPECT_EQ(hauled_at(x, y - 2), 4) << "the logs came along";
  EXPECT_EQ(hauled_at(x, y), 0);
  // Four 120-lb logs cost two minutes a step, so two steps cost at least 4 minutes, and less than
  // 6 because each step adds only seconds of its own.
  EXPECT_GE(player_record.total_minutes - minutes, 2 * 2) << "two minutes a step for four 120-lb logs";
  EXPECT_LT(player_record.total_minutes - minutes, 2 * 2 + 2) << "and the steps' own seconds";
  EXPECT_TRUE(harness::shown("You haul items along"));
}

}  // namespace
