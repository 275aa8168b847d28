// Walking through the real game loop with scripted keys: the fixture character
// walks the world map, zooms in and walks off the middle local map; swims a
// lake; skis in January; and hauls logs along.
#include <gtest/gtest.h>

#include <cstring>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "items/items.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"

namespace {

using map_change_test::pass_with_key;

// Each test gets a fresh game on a headless screen with recorded waits; SetUp makes every local
// map a plain one of map_change_test::plain_map_terrain, so a test may change that terrain up to
// its zoom_in, and TearDown clears the builder again.
class WalkingLoop : public ::testing::Test {
 protected:
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;

  void SetUp() override {
    harness::copy_game_file("truegfx");
    harness::copy_game_file("linedist.arr");
    harness::copy_game_file("messages");
    map_change_test::plain_map_terrain = terrain_coniferous_forest;
    set_local_map_builder(map_change_test::lay_plain_map);
  }
  void TearDown() override { set_local_map_builder(nullptr); }

  // The month is set after the fixture directory is written and before the record is, so the game
  // that enter_world loads starts in that month.
  void enter(int month) {
    ASSERT_TRUE(harness::write_fixture_directory());
    player_record.month = static_cast<uint8_t>(month);
    ASSERT_TRUE(harness::write_fixture_record());
    harness::KeysWhenIdle story_read{SDLK_SPACE};  // the story page waits for a key
    ASSERT_EQ(enter_world(), 0);
  }
  // A failed ASSERT here returns only from this helper, so the calling test carries on after it.
  void zoom_in() {
    pass_with_key(SDLK_RETURN);
    pass_with_key(SDLK_F12);
    ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  }
};

TEST_F(WalkingLoop, WalksTheWorldMapZoomsInAndWalksOffTheMiddleMap) {
  enter(6);
  ASSERT_TRUE(is_world_map());
  ASSERT_EQ(facing, 2);
  int minutes = player_record.total_minutes;
  pass_with_key(SDLK_UP);
  EXPECT_EQ(player_y, 699) << "a step north";
  EXPECT_EQ(player_record.block_world_y, 699);
  EXPECT_GE(player_record.total_minutes - minutes, 2) << "a world step takes minutes";
  pass_with_key(SDLK_DOWN);
  EXPECT_EQ(player_y, 700) << "and one back";

  zoom_in();
  EXPECT_EQ(player_record.block_world_x, 1000);
  player_x = 328;
  player_y = 230;
  facing = 0;
  // Facing 0 and UP step x from 328 to 329, past the middle local map, which sets
  // recentre_pending; the F12 pass lets the loop re-centre and clear it.
  int seconds = seconds_accumulator;
  pass_with_key(SDLK_UP);
  EXPECT_EQ(seconds_accumulator - seconds, 3) << "two seconds by 1.2 in the forest";
  EXPECT_EQ(recentre_pending, 1);
  pass_with_key(SDLK_F12);
  EXPECT_EQ(recentre_pending, 0);
  // x 329 lies in the local map two cells east of the old middle one.
  EXPECT_EQ(player_record.block_world_x, 1002) << "the block re-centred on the player's cell";
  // Two local maps of 64 cells come off x: 329 - 128 = 201.
  EXPECT_EQ(player_x, 329 - 2 * 64);
}

TEST_F(WalkingLoop, ASwimmerSwimsALake) {
  enter(7);
  // Set before zoom_in, since the builder lays the terrain only when the local map is made.
  map_change_test::plain_map_terrain = terrain_water_182;
  zoom_in();
  player_record.movement_mode = movement_swimming;
  int y = player_y;
  int minutes = player_record.total_minutes;
  // Zeroed so the time taken is minutes times 60 plus these seconds: three strokes give 3 * 18 =
  // 54.
  seconds_accumulator = 0;
  for (int i = 0; i < 3; ++i) pass_with_key(SDLK_UP);
  EXPECT_EQ(player_y, y - 3);
  EXPECT_EQ(player_record.movement_mode, movement_swimming);
  EXPECT_EQ((player_record.total_minutes - minutes) * 60 + seconds_accumulator, 3 * 18) << "18 seconds a stroke";
}

TEST_F(WalkingLoop, WithSkisAndAStickTheCharacterSkisInJanuary) {
  enter(1);
  ObjectRecord skis = harness::object_named(category_tool, "Skis");
  skis.SPECIAL = sub_skis;
  skis.use_state = 1;
  ObjectRecord stick = harness::object_named(category_tool, "Ski stick");
  stick.SPECIAL = sub_ski_stick;
  stick.state_flags = kMarkWielded1;
  // The inventory ids kUniqueIdBase + 20 and + 21 below refer to these two table slots.
  unique_object_table[20] = skis;
  unique_object_table[21] = stick;
  player_record.inventory_ids[0] = kUniqueIdBase + 20;
  player_record.inventory_ids[1] = kUniqueIdBase + 21;
  player_record.inventory_counts[0] = player_record.inventory_counts[1] = 1;
  zoom_in();
  int y = player_y;
  pass_with_key(SDLK_UP);
  EXPECT_EQ(player_record.movement_mode, movement_skiing);
  EXPECT_TRUE(harness::shown("You ski."));
  EXPECT_EQ(player_y, y - 1);
}

TEST_F(WalkingLoop, StepsDragTheHauledLogsAndChargeTheirMinutes) {
  enter(7);
  zoom_in();
  unique_object_table[30] = harness::object_named(category_timber, "Log");
  unique_object_table[30].WT = 120.0f;
  // One item entry of four logs on the player's cell, marked hauled by the player with set_hauled
  // before the steps.
  const int row = add_crdata_entry(entry_item, player_x, player_y, kUniqueIdBase + 30, 4);
  ASSERT_GE(row, 0);
  set_hauled(-1, row, 4);
  player_record.movement_mode = movement_hauling;
  const int x = player_x, y = player_y;
  const int32_t minutes = player_record.total_minutes;
  pass_with_key(SDLK_UP);
  pass_with_key(SDLK_UP);
  ASSERT_EQ(player_y, y - 2);
  // Hauled logs are counted on the cell two steps north and on the cell left; all four must have
  // moved.
  int dragged = 0, left = 0;
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_item || e.Activity != activity_hauled) continue;
    if (e.x == x && e.y == y - 2) dragged += e.COUNT;
    if (e.x == x && e.y == y) left += e.COUNT;
  }
  EXPECT_EQ(dragged, 4) << "the logs came along";
  EXPECT_EQ(left, 0);
  // Two steps at two minutes each give at least 4 minutes; below 6 leaves room only for the steps'
  // own seconds.
  EXPECT_GE(player_record.total_minutes - minutes, 2 * 2) << "two minutes a step for four 120-lb logs";
  EXPECT_LT(player_record.total_minutes - minutes, 2 * 2 + 2) << "and the steps' own seconds";
  EXPECT_TRUE(harness::shown("You haul items along"));
}

}  // namespace
