// A scripted run through the real game loop: zoom into a world cell, walk off
// the middle local map (the block re-centres), zoom out, save, load, and find
// the same state again. A stand-in builder lays a plain forest map for each
// cell the store does not hold yet.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"

namespace {

constexpr int STONE_ID = 13;  // a kind id: it names the thing without a unique row

using map_change_test::lay_plain_map;
using map_change_test::pass_with_key;
std::vector<std::pair<int, int>>& built_cells = map_change_test::plain_built_cells;

int item_at(int x, int y) {
  for (int row = 0; row < kCrdataRows; ++row)
    if (crdata[row].TYPE == entry_item && crdata[row].x == x && crdata[row].y == y) return crdata[row].DATA;
  return 0;
}

class MapChangeRun : public ::testing::Test {
 protected:
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;

  void SetUp() override { ASSERT_TRUE(map_change_test::enter_with_plain_maps(terrain_coniferous_forest)); }
  void TearDown() override { set_local_map_builder(nullptr); }
};

TEST_F(MapChangeRun, ZoomInWalkOffTheMiddleZoomOutSaveAndLoad) {
  ASSERT_TRUE(is_world_map());
  ASSERT_EQ(player_x, 1000);
  ASSERT_EQ(player_y, 700);

  // Enter zooms in; the next pass loads the block.
  pass_with_key(SDLK_RETURN);
  EXPECT_EQ(map_change_pending, 1);
  EXPECT_EQ(built_cells.size(), 25u);
  pass_with_key(SDLK_F12);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(map_change_pending, 0);
  EXPECT_EQ(player_record.block_world_x, 1000);
  EXPECT_EQ(player_record.block_world_y, 700);
  EXPECT_EQ(get_terrain(player_x, player_y), terrain_coniferous_forest);
  // Something to find again, in the middle map.
  ASSERT_GE(add_crdata_entry(entry_item, 240, 241, STONE_ID, 1), 0);

  // The player's step off the east edge of the middle map asks for a re-centring.
  player_x = 270;
  player_y = 230;
  recentre_pending = 1;
  built_cells.clear();
  pass_with_key(SDLK_F12);
  EXPECT_EQ(recentre_pending, 0);
  EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(player_record.block_world_x, 1001);
  EXPECT_EQ(player_record.block_world_y, 700);
  EXPECT_EQ(player_x, 270 - 64);
  EXPECT_EQ(player_y, 230);
  EXPECT_EQ(item_at(240 - 64, 241), STONE_ID);  // in the western map now
  // Only the new column of cells east of the old block was missing.
  int new_cells = 0;
  for (const auto& [x, y] : built_cells) new_cells += x == 1003;
  EXPECT_EQ(new_cells, 5);

  // Enter zooms out onto the cell of the middle map.
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_TRUE(is_world_map());
  EXPECT_EQ(player_x, 1001);
  EXPECT_EQ(player_y, 700);

  ASSERT_TRUE(save_character(1));
  PlayerRecord saved = player_record;
  std::vector<CrdataEntry> world_entries(crdata, crdata + kCrdataRows);
  harness::restart_with_character();
  load_character();
  harness::KeysWhenIdle story_read{SDLK_SPACE};
  ASSERT_EQ(enter_world(), 0);
  // Entering the world steps the weather once, and with it the outdoor
  // temperature and the warmth the player feels.
  saved.outdoor_temperature = player_record.outdoor_temperature;
  saved.felt_warmth = player_record.felt_warmth;
  EXPECT_EQ(std::memcmp(&player_record, &saved, sizeof saved), 0);
  EXPECT_EQ(player_x, 1001);
  EXPECT_EQ(player_y, 700);
  EXPECT_TRUE(is_world_map());
  EXPECT_EQ(std::memcmp(crdata, world_entries.data(), sizeof(CrdataEntry) * kCrdataRows), 0);

  // Zooming in again finds the stone where it was left.
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(item_at(240 - 64, 241), STONE_ID);
}

}  // namespace
