// The local-map store: its two files, storing, overwriting, deleting and
// appending, the 5 x 5 block taken out of and put back into the store, damaged
// stores, the marker worked out on every store, and the keep rule.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/file_utils.h"
#include "core/player_record.h"
#include "support/builders.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/zoom_store.h"

namespace {

using harness::entry;
using harness::file_bytes;
using harness::file_size;

constexpr long record_bytes = 88392;
constexpr int centre_x = 1000;
constexpr int centre_y = 700;

const std::string maps_path = "hero/ZOOMMAPS.DAT";
const std::string index_path = "hero/ZOOMINDEX.DAT";

// A local map that says which cell it belongs to in every plane and entry.
void fill_buffer(int seed) {
  ZoomMapRecord& b = local_map_buffer;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      b.terrain_plane[y][x] = static_cast<uint8_t>(1 + (x * 3 + y * 5 + seed) % 20);
      b.memory_plane[y][x] = static_cast<uint8_t>((x + seed) % 2 ? 32 : 7);
      b.ground_plane[y][x] = static_cast<uint8_t>((x ^ y ^ seed) & 63);
      b.height_plane[y][x] = static_cast<uint8_t>(x + y + seed);
    }
  }
  std::memset(b.entries, 0, sizeof b.entries);
  for (int i = 0; i < 1 + seed % 5; ++i) {
    CrdataEntry& e = b.entries[i];
    e.TYPE = entry_item;
    e.x = static_cast<uint16_t>((seed * 7 + i) % 64);
    e.y = static_cast<uint16_t>((seed * 11 + i * 3) % 64);
    e.DATA = seed * 100 + i;
    e.COUNT = 1;
  }
}

class ZoomStore : public ::testing::Test {
 protected:
  void SetUp() override {
    build_terrain_table(7);
    std::strcpy(character_stem, "hero");
    mkdir("hero", 0755);
    std::memcpy(player_record.map_name, "ZOOMMAP\0\0\0\0", 12);
    player_record.block_world_x = centre_x;
    player_record.block_world_y = centre_y;
    player_record.day_counter = 40;
    player_x = player_y = 232;
    std::memset(world_layers.world_terrain, terrain_ground, LAYER_CELLS);
    clear_marker_table();
  }
  // Stores the 25 cells of the block, each with its own map.
  void store_block() {
    for (int by = -2; by <= 2; ++by) {
      for (int bx = -2; bx <= 2; ++bx) {
        fill_buffer(30 + (by + 2) * 5 + bx + 2);
        ASSERT_TRUE(save_zoommap(centre_x + bx, centre_y + by, 1));
      }
    }
  }
  harness::FreshGame game;
};

TEST(ZoomStoreRecords, LayoutIsTheFileFormat) {
  EXPECT_EQ(offsetof(ZoomMapRecord, world_y), 4u);
  EXPECT_EQ(offsetof(ZoomMapRecord, terrain_plane), 8u);
  EXPECT_EQ(offsetof(ZoomMapRecord, memory_plane), 4104u);
  EXPECT_EQ(offsetof(ZoomMapRecord, ground_plane), 8200u);
  EXPECT_EQ(offsetof(ZoomMapRecord, height_plane), 12296u);
  EXPECT_EQ(offsetof(ZoomMapRecord, entries), 16392u);
  EXPECT_EQ(offsetof(ZoomIndexEntry, world_x), 4u);
  EXPECT_EQ(offsetof(ZoomIndexEntry, world_y), 8u);
}

// A look-up finds nothing in a directory without a store and writes nothing
// there (it runs at entry and in world turns, outside any save); the first map
// stored makes the store with its dummy record and entry.
TEST_F(ZoomStore, FirstLookUpWritesNothingAndTheFirstCellStoredBecomesEntryOne) {
  EXPECT_EQ(zoom_index_find(5, 6), 0);
  EXPECT_FALSE(std::filesystem::exists(maps_path));
  EXPECT_FALSE(std::filesystem::exists(index_path));

  fill_buffer(3);
  ZoomMapRecord stored = local_map_buffer;
  ASSERT_TRUE(save_zoommap(5, 6, 1));
  EXPECT_EQ(zoom_index_find(5, 6), 1);
  std::vector<uint8_t> index = file_bytes(index_path);
  ASSERT_EQ(index.size(), 24u);
  int32_t dummy[3];
  std::memcpy(dummy, index.data(), 12);
  EXPECT_EQ(dummy[1], -1);
  EXPECT_EQ(dummy[2], -1);
  std::vector<uint8_t> maps = file_bytes(maps_path);
  ASSERT_EQ(maps.size(), 2u * record_bytes);
  int32_t dummy_cell[2];
  std::memcpy(dummy_cell, maps.data(), sizeof dummy_cell);
  EXPECT_EQ(dummy_cell[0], -1);
  EXPECT_EQ(dummy_cell[1], -1);
  stored.world_x = 5;
  stored.world_y = 6;
  EXPECT_EQ(std::memcmp(maps.data() + record_bytes, &stored, sizeof stored), 0);
}

TEST_F(ZoomStore, ClearingTheBufferKeepsItsCellAndHeights) {
  fill_buffer(9);
  local_map_buffer.world_x = 77;
  ZoomMap_Clear();
  EXPECT_EQ(local_map_buffer.world_x, 77);
  EXPECT_EQ(local_map_buffer.terrain_plane[10][20], 250);
  EXPECT_EQ(local_map_buffer.memory_plane[10][20], 32);
  EXPECT_EQ(local_map_buffer.ground_plane[10][20], 0);
  EXPECT_EQ(local_map_buffer.height_plane[10][20], 39);
  EXPECT_EQ(local_map_buffer.entries[0].TYPE, entry_empty);
}

TEST_F(ZoomStore, OverwriteDeleteAndAppendLeaveExactFiles) {
  fill_buffer(1);
  save_zoommap(10, 10, 1);
  fill_buffer(2);
  save_zoommap(11, 10, 1);
  std::vector<uint8_t> maps = file_bytes(maps_path);
  std::vector<uint8_t> index = file_bytes(index_path);

  // Without overwrite a stored cell is left alone.
  fill_buffer(5);
  save_zoommap(10, 10, 0);
  EXPECT_EQ(file_bytes(maps_path), maps);

  // Overwriting changes record 1 and nothing else.
  fill_buffer(5);
  save_zoommap(10, 10, 1);
  std::vector<uint8_t> expected = maps;
  std::memcpy(expected.data() + record_bytes, &local_map_buffer, sizeof local_map_buffer);
  EXPECT_EQ(file_bytes(maps_path), expected);
  EXPECT_EQ(file_bytes(index_path), index);

  // Deleting marks entry 1 and the cell of record 1, which stays where it is.
  zoom_index_delete(10, 10);
  EXPECT_EQ(zoom_index_find(10, 10), 0);
  const int32_t no_cell[2] = {-1, -1};
  std::memcpy(expected.data() + record_bytes, no_cell, sizeof no_cell);
  EXPECT_EQ(file_bytes(maps_path), expected);
  std::vector<uint8_t> deleted_index = index;
  const int32_t gone[3] = {0, -1, -1};
  std::memcpy(deleted_index.data() + 12, gone, 12);
  EXPECT_EQ(file_bytes(index_path), deleted_index);
  EXPECT_EQ(load_zoommap(10, 10), zoom_not_stored);

  // Storing it again appends record and entry 3.
  fill_buffer(6);
  save_zoommap(10, 10, 1);
  EXPECT_EQ(zoom_index_find(10, 10), 3);
  std::vector<uint8_t> grown = expected;
  const uint8_t* record = reinterpret_cast<const uint8_t*>(&local_map_buffer);
  grown.insert(grown.end(), record, record + record_bytes);
  EXPECT_EQ(file_bytes(maps_path), grown);
  const int32_t entry[3] = {0, 10, 10};
  const uint8_t* entry_bytes = reinterpret_cast<const uint8_t*>(entry);
  deleted_index.insert(deleted_index.end(), entry_bytes, entry_bytes + 12);
  EXPECT_EQ(file_bytes(index_path), deleted_index);
}

TEST_F(ZoomStore, TwentyFiveMapsRoundTripThroughTheBlock) {
  store_block();
  std::vector<uint8_t> maps = file_bytes(maps_path);
  std::vector<uint8_t> index = file_bytes(index_path);

  std::memset(world_layers.terrain_layer, 0, LAYER_CELLS);
  assemble_local_area(centre_x, centre_y);
  // Block position (1, -2) holds seed 30 + 0 * 5 + 3.
  fill_buffer(33);
  int i = layer_index(264 + 5, 72 + 9);
  EXPECT_EQ(world_layers.terrain_layer[i], local_map_buffer.terrain_plane[9][5]);
  EXPECT_EQ(world_layers.height_layer[i], local_map_buffer.height_plane[9][5]);
  int row = find_crdata_entry(entry_item, 264 + local_map_buffer.entries[0].x, 72 + local_map_buffer.entries[0].y);
  ASSERT_GE(row, 0);
  EXPECT_EQ(crdata[row].DATA, 3300);

  split_local_area();
  EXPECT_EQ(file_bytes(maps_path), maps);
  EXPECT_EQ(file_bytes(index_path), index);
  MarkerRecord& m = marker_table[find_marker(centre_x, centre_y)];
  EXPECT_EQ(m.visit_day, 40);
  EXPECT_EQ(m.last_local_x, 32);
  EXPECT_EQ(m.last_local_y, 32);
}

TEST_F(ZoomStore, AnUnstoredCellAssemblesAsUnseenGround) {
  assemble_local_area(centre_x, centre_y);
  int i = layer_index(100, 300);
  EXPECT_EQ(world_layers.terrain_layer[i], 250);
  EXPECT_EQ(world_layers.memory_layer[i], 32);
  EXPECT_EQ(crdata[0].TYPE, entry_empty);
}

TEST_F(ZoomStore, ATruncatedMapFileKeepsEveryWholeMapBeforeTheCut) {
  for (int n = 1; n <= 3; ++n) {
    fill_buffer(n);
    save_zoommap(20 + n, 30, 1);
  }
  ASSERT_EQ(truncate(maps_path.c_str(), 3 * record_bytes + 500), 0);
  EXPECT_EQ(zoom_index_find(23, 30), 0);
  EXPECT_EQ(file_size(maps_path), 3 * record_bytes);
  EXPECT_EQ(file_size(index_path), 36);
  for (int n = 1; n <= 2; ++n) {
    fill_buffer(n);
    ZoomMapRecord expected = local_map_buffer;
    ASSERT_EQ(load_zoommap(20 + n, 30), zoom_loaded);
    EXPECT_EQ(std::memcmp(local_map_buffer.terrain_plane, expected.terrain_plane, 4096), 0);
    EXPECT_EQ(std::memcmp(local_map_buffer.entries, expected.entries, sizeof expected.entries), 0);
  }
  // The next new cell goes right after the last whole map.
  fill_buffer(4);
  save_zoommap(24, 30, 1);
  EXPECT_EQ(zoom_index_find(24, 30), 3);
}

TEST_F(ZoomStore, AMissingIndexIsMadeAgainAndTheMapsAreKept) {
  for (int n = 1; n <= 3; ++n) {
    fill_buffer(n);
    save_zoommap(40 + n, 50, 1);
  }
  zoom_index_delete(42, 50);
  fill_buffer(8);
  save_zoommap(42, 50, 1);  // stored again as record 4
  std::vector<uint8_t> maps = file_bytes(maps_path);
  std::remove(index_path.c_str());

  EXPECT_EQ(zoom_index_find(43, 50), 3);
  EXPECT_EQ(file_bytes(maps_path), maps);
  EXPECT_EQ(zoom_index_find(41, 50), 1);
  // The cell stored twice is found in its newer record.
  EXPECT_EQ(zoom_index_find(42, 50), 4);
  EXPECT_EQ(file_size(index_path), 5 * 12);
}

// A cell burnt to Ground must not get its forest and items back because the
// index was lost.
TEST_F(ZoomStore, ADeletedMapStaysDeletedWhenTheIndexIsMadeAgain) {
  fill_buffer(1);
  save_zoommap(70, 70, 1);
  fill_buffer(2);
  save_zoommap(71, 70, 1);
  zoom_index_delete(70, 70);
  std::remove(index_path.c_str());
  EXPECT_EQ(zoom_index_find(70, 70), 0);
  EXPECT_EQ(load_zoommap(70, 70), zoom_not_stored);
  EXPECT_EQ(zoom_index_find(71, 70), 2);
  EXPECT_EQ(file_size(maps_path), 3 * record_bytes);
}

TEST_F(ZoomStore, ARecordWithoutItsEntryGetsItBack) {
  fill_buffer(1);
  save_zoommap(60, 60, 1);
  fill_buffer(2);
  save_zoommap(61, 60, 1);
  // As if the program stopped between writing the record and its entry.
  ASSERT_EQ(truncate(index_path.c_str(), 2 * 12), 0);
  EXPECT_EQ(zoom_index_find(61, 60), 2);
  EXPECT_EQ(file_size(index_path), 36);
  EXPECT_EQ(load_zoommap(61, 60), zoom_loaded);
}

// A batch holds its entries back until its records are flushed; meanwhile
// every look-up, load, overwrite and delete sees the held ones, and the files
// end as the same appends one by one would leave them.
TEST_F(ZoomStore, ABatchOfAppendsEndsAsSingleAppendsWould) {
  fill_buffer(1);
  ASSERT_TRUE(save_zoommap(60, 60, 1));
  begin_zoom_store_batch();
  for (int i = 0; i < 3; ++i) {
    fill_buffer(2 + i);
    ASSERT_TRUE(save_zoommap(61 + i, 60, 1));
  }
  EXPECT_EQ(file_size(index_path), 2 * 12);  // the held entries are not written yet
  EXPECT_EQ(zoom_index_find(62, 60), 3);
  EXPECT_EQ(load_zoommap(62, 60), zoom_loaded);
  EXPECT_EQ(local_map_buffer.terrain_plane[0][0], 1 + 3 % 20);
  fill_buffer(9);
  ASSERT_TRUE(save_zoommap(62, 60, 1));  // over a held record
  zoom_index_delete(63, 60);
  EXPECT_TRUE(end_zoom_store_batch());
  std::vector<uint8_t> batched_index = file_bytes(index_path);
  std::vector<uint8_t> batched_maps = file_bytes(maps_path);

  ASSERT_EQ(unlink(index_path.c_str()), 0);
  ASSERT_EQ(unlink(maps_path.c_str()), 0);
  forget_zoom_store_count();
  fill_buffer(1);
  save_zoommap(60, 60, 1);
  for (int i = 0; i < 3; ++i) {
    fill_buffer(i == 1 ? 9 : 2 + i);
    save_zoommap(61 + i, 60, 1);
  }
  zoom_index_delete(63, 60);
  EXPECT_EQ(file_bytes(index_path), batched_index);
  EXPECT_EQ(file_bytes(maps_path), batched_maps);
  EXPECT_EQ(zoom_index_find(63, 60), 0);
}

// Look-ups keep the index they read; an index replaced whole (as the map
// maintenance replaces it) is read again at the next look-up.
TEST_F(ZoomStore, LookUpsFollowAnIndexReplacedWhole) {
  for (int n = 1; n <= 2; ++n) {
    fill_buffer(n);
    ASSERT_TRUE(save_zoommap(80 + n, 80, 1));
  }
  ASSERT_EQ(zoom_index_find(82, 80), 2);
  std::vector<uint8_t> index = file_bytes(index_path);
  const int32_t moved[3] = {0, 90, 91};
  std::memcpy(index.data() + 2 * 12, moved, 12);
  ASSERT_TRUE(write_whole_file(index_path.c_str(), index.data(), index.size()));
  EXPECT_EQ(zoom_index_find(82, 80), 0);
  EXPECT_EQ(zoom_index_find(90, 91), 2);
  EXPECT_EQ(zoom_index_find(81, 80), 1);
}

TEST_F(ZoomStore, AnUnreadableMapIsReportedAndNeverStoredOver) {
  store_block();
  // The record of the block's north-west cell now names another cell.
  int n = zoom_index_find(centre_x - 2, centre_y - 2);
  std::fstream f(maps_path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(n) * record_bytes);
  int32_t wrong = 5;
  f.write(reinterpret_cast<const char*>(&wrong), 4);
  f.close();
  std::vector<uint8_t> maps = file_bytes(maps_path);

  EXPECT_EQ(load_zoommap(centre_x - 2, centre_y - 2), zoom_unreadable);
  assemble_local_area(centre_x, centre_y);
  EXPECT_EQ(world_layers.terrain_layer[layer_index(80, 80)], 250);
  split_local_area();
  EXPECT_EQ(file_bytes(maps_path), maps);
}

struct SiteCase {
  const char* what;
  int world_code;
  int building_cells;
  int shelter_at;  // x of a shelter on row 3, -1 none
  int expect_world_code;
  uint8_t expect_site_flags;
  int expect_site_x;
};

TEST_F(ZoomStore, TheMarkerFollowsWhatStandsOnTheMap) {
  const SiteCase cases[] = {
      {"camp of 3 building cells is given up", 30, 3, -1, 250, 0, 0},
      {"camp of 4 building cells stays", 30, 4, -1, 30, 0, 0},
      {"five building cells on open land are the player's settlement", 250, 5, -1, 250, site_player_settlement, 64},
      {"a shelter marks its place", 250, 0, 17, 250, site_shelter, 17},
      {"a shelter in a village is the village's own", 239, 9, 17, 239, 0, 0},
  };
  for (const SiteCase& c : cases) {
    SCOPED_TRACE(c.what);
    clear_marker_table();
    world_layers.world_terrain[layer_index(7, 8)] = static_cast<uint8_t>(c.world_code);
    ZoomMap_Clear();
    for (int i = 0; i < c.building_cells; ++i) local_map_buffer.terrain_plane[1][i] = 95;
    if (c.shelter_at >= 0) local_map_buffer.terrain_plane[3][c.shelter_at] = 31;
    local_map_buffer.entries[0].TYPE = entry_trap;
    save_zoommap(7, 8, 1);
    EXPECT_EQ(world_terrain_at(7, 8), c.expect_world_code);
    const MarkerRecord& m = marker_table[find_marker(7, 8)];
    EXPECT_EQ(m.trap_flags, marker_trap);
    EXPECT_EQ(m.site_flags, c.expect_site_flags);
    if (c.expect_site_flags) {
      EXPECT_EQ(m.site_local_x, c.expect_site_x);
    }
  }
}

TEST_F(ZoomStore, AGivenUpCampLeavesTheRegionWithoutItsCulture) {
  culture_map[0][0] = 3;
  world_layers.world_terrain[layer_index(7, 8)] = terrain_camp;
  ZoomMap_Clear();
  save_zoommap(7, 8, 1);
  EXPECT_EQ(marker_table[find_marker(7, 8)].state, settlement_abandoned);
  EXPECT_EQ(culture_map[0][0], CULTURE_NONE);
}

TEST_F(ZoomStore, ASiteOnImpassableLandShowsOnThePassableNeighbour) {
  // The east neighbour of the block's middle cell is passable ground; the
  // middle cell itself cannot be entered.
  world_layers.world_terrain[layer_index(centre_x, centre_y)] = terrain_fireplace;
  ASSERT_TRUE(terrain_has_flag(terrain_fireplace, T_IMPASSABLE));
  assemble_local_area(centre_x, centre_y);
  set_terrain(200 + 50, 200 + 30, terrain_shelter);  // a shelter far east in the middle map
  split_local_area();
  EXPECT_EQ(marker_table[find_marker(centre_x, centre_y)].site_flags, 0);
  int east = find_marker(centre_x + 1, centre_y);
  ASSERT_GE(east, 0);
  EXPECT_EQ(marker_table[east].site_flags & site_shelter, site_shelter);
}

struct KeepCase {
  int explored;
  int creatures;
  int uniques;
  int age;
  int keep;
};

TEST_F(ZoomStore, KeepRule) {
  const KeepCase cases[] = {
      {10, 0, 0, 179, 1}, {10, 0, 0, 180, 0}, {25, 0, 0, 364, 1}, {25, 0, 0, 365, 0}, {45, 0, 0, 2000, 1},
      {0, 1, 0, 5000, 1}, {0, 0, 0, 0, 0},    {0, 0, 3, 10, 0},   {5, 0, 1, 400, 1},
  };
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.explored << " explored, " << c.creatures << " creatures, " << c.uniques
                                    << " uniques, age " << c.age);
    ZoomMap_Clear();
    for (int i = 0; i < c.explored; ++i) local_map_buffer.memory_plane[i / 64][i % 64] = 7;
    int row = 0;
    for (int i = 0; i < c.creatures; ++i) local_map_buffer.entries[row++] = entry(entry_creature, 0, 0, 1500);
    for (int i = 0; i < c.uniques; ++i) local_map_buffer.entries[row++] = entry(entry_item, 0, 0, 50001);
    EXPECT_EQ(zoom_worth_keeping(c.age), c.keep);
  }
}

TEST_F(ZoomStore, AFullMapTableIsReportedAndNoRowIsWrittenOver) {
  for (CrdataEntry& e : crdata) e = entry(entry_item, 1, 1, 77);  // items are never purged
  crdata[9998].TYPE = entry_empty;
  fill_buffer(4);  // five entries
  zoomset_maailma(0, 0);
  EXPECT_EQ(crdata[9998].DATA, 400);
  EXPECT_EQ(crdata[9999].DATA, 77);
}

TEST_F(ZoomStore, ACrowdedLocalMapKeepsTwoThousandEntries) {
  for (int i = 0; i < 2100; ++i) crdata[i] = entry(entry_item, 200 + i % 64, 210, i);
  crdata[2100] = entry(entry_item, 10, 10, 5);  // another map's
  copy_block_out(0, 0);
  EXPECT_EQ(local_map_buffer.entries[1999].TYPE, entry_item);
  EXPECT_EQ(local_map_buffer.entries[0].y, 10);
}

}  // namespace
