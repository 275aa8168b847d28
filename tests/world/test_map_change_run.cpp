// A scripted run through the real game loop: zoom into a world cell, walk off
// the middle local map (the block re-centres), zoom out, save, load, and find
// the same state again. A stand-in builder lays a plain forest map for each
// cell the store does not hold yet.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "support/fixture_character.h"
#include "support/full_disk.h"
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

// Every file of the character directory, by name.
std::map<std::string, std::vector<uint8_t>> character_files() {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& e : std::filesystem::directory_iterator("TESTER"))
    files[e.path().filename().string()] = harness::file_bytes(e.path().string());
  return files;
}

constexpr long full_disk_bytes = 4096;  // less than any map, any world file or the save record
// Room for the save of a block walked on, not for five new maps of 88,392 bytes.
constexpr long new_maps_do_not_fit = 400000;
const char* const not_entered = "the place could not be entered, and you stay where you stood";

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

// A map change on a full disk does not happen: the player stays where he
// stood, is told why, and no file of the character changes; once there is room
// the same change makes every map of it whole.
TEST_F(MapChangeRun, AZoomOnAFullDiskLeavesThePlayerOnTheWorldMap) {
  const auto before = character_files();
  {
    harness::FullDisk full(full_disk_bytes);
    pass_with_key(SDLK_RETURN);
    pass_with_key(SDLK_F12);
  }
  EXPECT_TRUE(harness::shown(not_entered));
  EXPECT_TRUE(is_world_map());
  EXPECT_STREQ(player_record.map_name, "BIGMAP");
  EXPECT_EQ(player_x, 1000);
  EXPECT_EQ(player_y, 700);
  EXPECT_EQ(map_change_pending, 0);
  EXPECT_TRUE(character_files() == before) << "a file of the failed zoom was written";
  // Nothing of the half-made maps is written by the next save either.
  ASSERT_TRUE(save_character(0));
  EXPECT_EQ(zoom_index_find(1000, 700), 0);

  built_cells.clear();
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(built_cells.size(), 25u);
  EXPECT_EQ(get_terrain(player_x, player_y), terrain_coniferous_forest);
  EXPECT_EQ(get_terrain(BLOCK_LOW_EDGE, BLOCK_LOW_EDGE), terrain_coniferous_forest);  // the north-west map too
}

// Walking off the middle map and zooming out on a full disk: the block stays
// as it was, with the player where he stood on it. Where the block itself was
// saved before the new maps failed, the files are that save, whole.
struct ChangeOffTheBlock {
  const char* what;
  long disk_bytes;
  bool files_unchanged;
  void (*make)();
};

void walk_off_the_east_edge() {
  player_x = 270;
  player_y = 230;
  recentre_pending = 1;
  pass_with_key(SDLK_F12);
}

void zoom_out_from_the_middle() {
  player_x = 250;
  player_y = 230;
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
}

const ChangeOffTheBlock changes_off_the_block[] = {
    {"re-centring, the block cannot be saved", full_disk_bytes, true, walk_off_the_east_edge},
    {"re-centring, the new maps cannot be stored", new_maps_do_not_fit, false, walk_off_the_east_edge},
    {"zooming out, the block cannot be saved", full_disk_bytes, true, zoom_out_from_the_middle},
};

TEST_F(MapChangeRun, ARecentringOrAZoomOutOnAFullDiskKeepsTheBlock) {
  for (const ChangeOffTheBlock& c : changes_off_the_block) {
    SCOPED_TRACE(c.what);
    built_cells.clear();
    if (!is_world_map()) pass_with_key(SDLK_RETURN);
    pass_with_key(SDLK_RETURN);
    pass_with_key(SDLK_F12);
    ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
    ASSERT_EQ(player_record.block_world_x, 1000);
    ASSERT_GE(add_crdata_entry(entry_item, 240, 241, STONE_ID, 1), 0);
    harness::forget_shown();
    const auto before = character_files();
    {
      harness::FullDisk full(c.disk_bytes);
      c.make();
    }
    const int x = player_x, y = player_y;
    pass_with_key(SDLK_F12);
    EXPECT_TRUE(harness::shown(not_entered));
    EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
    EXPECT_EQ(player_record.block_world_x, 1000);
    EXPECT_EQ(player_record.block_world_y, 700);
    EXPECT_EQ(player_x, x);
    EXPECT_EQ(player_y, y);
    EXPECT_EQ(recentre_pending, 0);
    EXPECT_EQ(item_at(240, 241), STONE_ID);
    EXPECT_EQ(get_terrain(player_x, player_y), terrain_coniferous_forest);
    // Where the block was saved on leaving it, the new maps were what failed.
    EXPECT_EQ(character_files() == before, c.files_unchanged);
    // Back on the world map for the next case.
    pass_with_key(SDLK_RETURN);
    pass_with_key(SDLK_F12);
    ASSERT_TRUE(is_world_map());
    player_x = 1000;
    player_y = 700;
  }
}

}  // namespace
