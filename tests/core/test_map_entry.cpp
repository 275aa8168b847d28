// Map entry on a fixture character: the entries cleaned and caught up, the
// catch-up value, the transport list, a local map from the store, and the
// store rebuilt when the marker table fills.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/map_entry.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/save_journal.h"
#include "creatures/creature_file.h"
#include "creatures/creature_record.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"

namespace {

using harness::entry;
using harness::file_bytes;
using harness::file_size;

class MapEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness::write_enterable_fixture());
    ASSERT_EQ(enter_world(), 0);
    today = player_record.day_counter;
  }
  // The world map's entries as the next load finds them.
  void put_world_entries(std::initializer_list<CrdataEntry> entries) {
    harness::only_entries(entries);
    ASSERT_TRUE(save_world_crdata());
  }
  int today = 0;
  harness::FreshGame game;
  harness::RecordedWaits waits;
};

TEST_F(MapEntry, EntriesAreCaughtUpAndCleaned) {
  // The fixture's creature file holds two hares; the second loses its proper name.
  CreatureRecord nameless = {};
  nameless.body_class = 2;
  std::strcpy(nameless.kind_name, "ab");
  ASSERT_TRUE(write_creature_slot(1, nameless));
  CrdataEntry cooking = entry(entry_preparing, 1004, 700, 5, 1);
  cooking.Ready_Day = static_cast<uint16_t>(today);
  CrdataEntry ice_hole = entry(entry_ice_hole, 1004, 701, 0, 1);
  ice_hole.Ready_Day = static_cast<uint16_t>(today);
  put_world_entries({
      entry(entry_creature, 1001, 700, 500, 1),     // 0: a creature by template id: made and stored
      entry(entry_creature, 1001, 701, 1000, 1),    // 1: a stored hare: stays
      entry(entry_creature, 1001, 702, 1001, 1),    // 2: a creature without a proper name: gone
      entry(entry_trap, 1002, 701, 5, 3),           // 3: an old trap: a trap pit
      entry(entry_trap, 1002, 702, 12, 3),          // 4: a trap: stays
      entry(entry_blood, 1003, 700, 1, today - 3),  // 5: old blood: gone
      entry(entry_blood, 1003, 701, 1, today - 1),  // 6: yesterday's blood: stays
      cooking,                                      // 7: ready: an item
      ice_hole,                                     // 8: frozen over: gone
  });
  GetMap(0);
  // The catch-up compacts the table first: entries are found by their place.
  auto at = [](int x, int y) -> const CrdataEntry* {
    for (const CrdataEntry& e : crdata)
      if (e.x == x && e.y == y && e.TYPE != entry_empty && e.TYPE != entry_deleted) return &e;
    return nullptr;
  };
  auto kind_at = [&](int x, int y) {
    return at(x, y) ? static_cast<int>(at(x, y)->TYPE) : static_cast<int>(entry_deleted);
  };
  EXPECT_EQ(kind_at(1001, 700), entry_creature);
  EXPECT_EQ(kind_at(1001, 701), entry_creature);
  EXPECT_EQ(kind_at(1001, 702), entry_deleted);
  ASSERT_TRUE(at(1002, 701));
  EXPECT_EQ(at(1002, 701)->DATA, 396);
  EXPECT_EQ(at(1002, 701)->COUNT, 1);
  EXPECT_EQ(world_terrain_at(1002, 701), terrain_hole_in_the_ground);
  ASSERT_TRUE(at(1002, 702));
  EXPECT_EQ(at(1002, 702)->DATA, 12);
  EXPECT_EQ(kind_at(1003, 700), entry_deleted);
  EXPECT_EQ(kind_at(1003, 701), entry_blood);
  EXPECT_EQ(kind_at(1004, 700), entry_item);
  EXPECT_EQ(kind_at(1004, 701), entry_deleted);
  EXPECT_EQ(map_bounds.extent_x, 3072);
  EXPECT_EQ(map_entry_flags.first_entry_done, 1);
}

TEST_F(MapEntry, ItemsOnTheGroundSpoilAwayFromSettlements) {
  ObjectRecord& food = unique_object_table[20];
  food = harness::object_named(category_food, "Fish");
  food.ESINE = 61;
  food.octype = 5;
  for (int player_row : {704, 700}) {
    SCOPED_TRACE(player_row);
    player_y = player_row;
    harness::only_entries({entry(entry_item, 1001, 700, 50020, 1)});
    spoil_map_items();
    ObjectRecord now;
    get_object_record(&now, crdata[0].DATA);
    // A village lies one cell from row 704: nothing spoils there.
    EXPECT_EQ(now.octype, player_row == 704 ? 5 : 4);
  }
}

TEST(MapEntryCatchUp, DaysAwayFromDaysAnywhereInTheInts) {
  const struct {
    int today, visit_day, days;
  } cases[] = {{100, 95, 5}, {95, 100, -5}, {INT32_MAX, INT32_MIN + 1, INT32_MAX}, {INT32_MIN, INT32_MAX, -INT32_MAX}};
  for (const auto& c : cases) EXPECT_EQ(days_away(c.today, c.visit_day), c.days) << c.today << " " << c.visit_day;
}

struct CatchUpCase {
  int reload, first_entry, world_map, days, current, expected;
};

TEST(MapEntryCatchUp, ValueByEntry) {
  const CatchUpCase cases[] = {
      {1, 1, 1, 5, 70, 0},   {0, 0, 0, 5, 70, 0},    {0, 1, 0, 5, 70, 70}, {0, 1, 1, 5, 70, 200},
      {0, 1, 1, 3, 70, 150}, {0, 0, 1, -2, 70, 100}, {0, 1, 1, 0, 70, 0},
  };
  for (const CatchUpCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reload << c.first_entry << c.world_map << " days " << c.days);
    EXPECT_EQ(entry_catch_up(c.reload, c.first_entry, c.world_map, c.days, c.current), c.expected);
  }
}

TEST_F(MapEntry, TheTransportListIsPlacedAndEmptied) {
  put_world_entries({});
  CrdataEntry* list = player_record.transport_list;
  list[0] = entry(entry_item, 0, 0, 50000, 3);
  list[4] = entry(entry_creature, 0, 0, 1500, 1);
  list[7] = entry(entry_travelling, 0, 0, 50001, 1);
  GetMap(0);
  int item = find_crdata_entry(entry_item, player_x, player_y);
  ASSERT_GE(item, 0);
  EXPECT_EQ(crdata[item].COUNT, 3);
  EXPECT_GE(find_crdata_entry(entry_creature, player_x + 1, player_y), 0);
  EXPECT_LT(find_crdata_entry(entry_travelling, player_x, player_y), 0);
  for (int i = 0; i < transport_slot_count; ++i) EXPECT_EQ(list[i].TYPE, entry_empty) << i;
}

TEST_F(MapEntry, ALocalMapComesFromTheStore) {
  ZoomMap_Clear();
  local_map_buffer.entries[0] = entry(entry_trap, 10, 12, 5, 2);
  local_map_buffer.terrain_plane[12][11] = 95;
  ASSERT_TRUE(save_zoommap(1000, 700, 1));
  std::memcpy(player_record.map_name, "ZOOMMAP\0\0\0\0", 12);
  player_record.block_world_x = 1000;
  player_record.block_world_y = 700;
  player_record.saved_local_x = player_record.saved_local_y = 232;
  player_x = 232;
  GetMap(0);
  int trap = find_crdata_entry(entry_trap, 210, 212);
  ASSERT_GE(trap, 0);
  EXPECT_EQ(crdata[trap].DATA, 396);
  EXPECT_EQ(get_terrain(210, 212), terrain_hole_in_the_ground);
  EXPECT_EQ(get_terrain(211, 212), terrain_inside_of_a_building);
  EXPECT_EQ(map_bounds.low_x, 72);
  EXPECT_EQ(player_x, 232);
}

TEST_F(MapEntry, AnimalsOfStoredMapsNearbyShowOnTheWorldMap) {
  ZoomMap_Clear();
  local_map_buffer.entries[0] = entry(entry_creature, 5, 5, 1000, 1);
  local_map_buffer.entries[1] = entry(entry_creature, 9, 5, 1001, 1);
  ASSERT_TRUE(save_zoommap(1002, 701, 1));
  ASSERT_TRUE(save_zoommap(1004, 701, 1));  // the ninth column is not looked at
  put_world_entries({});
  GetMap(0);
  int row = find_crdata_entry(entry_group, 1002, 701);
  ASSERT_GE(row, 0);
  EXPECT_EQ(crdata[row].Extra, 2);
  EXPECT_EQ(crdata[row].Activity_Tick, player_record.total_minutes);
  int groups = 0;
  for (const CrdataEntry& e : crdata) groups += e.TYPE == entry_group ? 1 : 0;
  EXPECT_EQ(groups, 2);
}

TEST_F(MapEntry, AFullMarkerTableRebuildsTheStore) {
  for (int rows : {9950, 9951}) {
    SCOPED_TRACE(rows);
    std::remove("TESTER/ZOOMMAPS.DAT");
    std::remove("TESTER/ZOOMINDEX.DAT");
    ZoomMap_Clear();
    for (int i = 0; i < 40; ++i) local_map_buffer.memory_plane[0][i] = 7;
    ASSERT_TRUE(save_zoommap(1010, 700, 1));  // explored: kept
    ZoomMap_Clear();
    ASSERT_TRUE(save_zoommap(1011, 700, 1));  // nothing known there: dropped
    clear_marker_table();
    for (int i = 0; i < rows - 2; ++i) {
      marker_table[i].world_x = static_cast<uint16_t>(1 + i % 900);
      marker_table[i].world_y = static_cast<uint16_t>(1 + i / 900);
    }
    marker_table[rows - 2].world_x = 1010;
    marker_table[rows - 2].world_y = 700;
    marker_table[rows - 1].world_x = 1011;
    marker_table[rows - 1].world_y = 700;
    put_world_entries({});
    GetMap(0);
    bool rebuilt = rows > 9950;
    EXPECT_EQ(file_size("TESTER/ZOOMMAPS.DAT"), (rebuilt ? 2 : 3) * 88392L);
    EXPECT_EQ(zoom_index_find(1010, 700), 1);
    EXPECT_EQ(zoom_index_find(1011, 700), rebuilt ? 0 : 2);
    EXPECT_EQ(find_marker(1011, 700) >= 0, !rebuilt);
    EXPECT_EQ(file_size("TESTER/TEMPMAPS.DAT"), -1);
  }
}

// A maintenance whose save record cannot be written is not done: its copies
// go, the store and the markers stay as they were, and the player is told.
TEST_F(MapEntry, AMaintenanceThatCannotWriteItsRecordLeavesTheStoreAndItsCopiesGo) {
  ZoomMap_Clear();
  local_map_buffer.memory_plane[0][0] = 7;
  ASSERT_TRUE(save_zoommap(1010, 700, 1));  // explored: kept
  ZoomMap_Clear();
  ASSERT_TRUE(save_zoommap(1011, 700, 1));  // nothing known there: would be dropped
  ASSERT_TRUE(save_character(1));
  // The record's place is taken: a new record cannot be put there.
  std::remove("TESTER/JOURNAL.DAT");
  ASSERT_EQ(mkdir("TESTER/JOURNAL.DAT", 0755), 0);
  const std::vector<uint8_t> maps = file_bytes("TESTER/ZOOMMAPS.DAT");
  const std::vector<uint8_t> index = file_bytes("TESTER/ZOOMINDEX.DAT");
  const std::vector<uint8_t> markers = file_bytes("TESTER/MARKER.DAT");

  EXPECT_FALSE(map_maintenance());
  EXPECT_TRUE(harness::shown("The map maintenance could not be done; the maps were left as they were."));
  EXPECT_FALSE(harness::shown("Ok, map maintenance done."));
  EXPECT_TRUE(file_bytes("TESTER/ZOOMMAPS.DAT") == maps);
  EXPECT_TRUE(file_bytes("TESTER/ZOOMINDEX.DAT") == index);
  EXPECT_TRUE(file_bytes("TESTER/MARKER.DAT") == markers);
  for (const auto& e : std::filesystem::directory_iterator("TESTER")) {
    std::string name = e.path().filename().string();
    EXPECT_EQ(name.find("~tarnveld"), std::string::npos) << name;
    EXPECT_EQ(name.rfind("TEMP", 0), std::string::npos) << name;
  }
  EXPECT_NE(zoom_index_find(1011, 700), 0);
  EXPECT_GE(find_marker(1011, 700), 0);
}

// The store's index cannot take its new name once the maintenance's record
// is whole (something else stands in its place for a while).
void block_the_index_once_recorded(SavePoint point) {
  if (point != SavePoint::journal_written) return;
  std::remove("TESTER/ZOOMINDEX.DAT");
  mkdir("TESTER/ZOOMINDEX.DAT", 0755);
  harness::write_file("TESTER/ZOOMINDEX.DAT/in the way", "x");
  set_save_point_hook(nullptr);
}

// A maintenance whose record is whole but whose index could not be renamed
// leaves a store of two generations on the disk: play stops rather than read
// it, and the next entry finishes the maintenance.
TEST_F(MapEntry, AMaintenanceWhoseRecordIsWholeButARenameFailedStopsPlayAndEntryFinishesIt) {
  ZoomMap_Clear();
  local_map_buffer.memory_plane[0][0] = 7;
  ASSERT_TRUE(save_zoommap(1010, 700, 1));  // explored: kept
  ZoomMap_Clear();
  ASSERT_TRUE(save_zoommap(1011, 700, 1));  // nothing known there: dropped
  ASSERT_TRUE(save_character(1));
  set_save_point_hook(block_the_index_once_recorded);
  EXPECT_FALSE(map_maintenance());
  set_save_point_hook(nullptr);
  EXPECT_TRUE(harness::shown("The map maintenance could not be finished now"));
  EXPECT_EQ(game_loop_pass(), 0) << "play went on over a store of two generations";
  EXPECT_TRUE(harness::shown("Play stops here"));

  std::filesystem::remove_all("TESTER/ZOOMINDEX.DAT");
  harness::restart_with_character();
  ASSERT_EQ(enter_world(), 0);
  EXPECT_NE(zoom_index_find(1010, 700), 0);
  EXPECT_EQ(zoom_index_find(1011, 700), 0);
  EXPECT_LT(find_marker(1011, 700), 0);
  EXPECT_EQ(file_size("TESTER/ZOOMMAPS.DAT"), 2 * 88392L);
}

// The times a file of the character directory was put in place whole, as the
// file system reports them.
class RenamesInto {
 public:
  explicit RenamesInto(const char* name) : name_(name) {
    fd_ = inotify_init1(IN_NONBLOCK);
    if (fd_ >= 0) inotify_add_watch(fd_, "TESTER", IN_MOVED_TO);
  }
  ~RenamesInto() {
    if (fd_ >= 0) close(fd_);
  }
  RenamesInto(const RenamesInto&) = delete;
  RenamesInto& operator=(const RenamesInto&) = delete;
  int count() {
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(at);
        if (e->len > 0 && name_ == e->name) ++count_;
        at += sizeof(inotify_event) + e->len;
      }
    }
    return count_;
  }

 private:
  std::string name_;
  int fd_ = -1;
  int count_ = 0;
};

struct TrapCleaning {
  const char* what;
  int traps;
  bool pits_already;  // the cells are trap pits in the world file already
  int world_file_writes;
};

TEST_F(MapEntry, CleanedTrapsCostOneWriteOfTheWorldFile) {
  const TrapCleaning cases[] = {
      {"no trap", 0, false, 0},
      {"one trap", 1, false, 1},
      {"600 traps", 600, false, 1},
      {"600 traps on pits already", 600, true, 0},
  };
  for (const TrapCleaning& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(harness::write_fixture_directory());
    ASSERT_EQ(enter_world(), 0);
    std::memset(crdata, 0, sizeof crdata);
    for (int i = 0; i < c.traps; ++i) crdata[i] = entry(entry_trap, 900 + i % 100, 600 + i / 100, 5, 2);
    ASSERT_TRUE(save_world_crdata());
    if (c.pits_already) GetMap(0);
    RenamesInto world_writes("WORLD.DAT");
    GetMap(0);
    EXPECT_EQ(world_writes.count(), c.world_file_writes);
    std::vector<uint8_t> world = file_bytes("TESTER/WORLD.DAT");
    for (int i = 0; i < c.traps; ++i) {
      ASSERT_EQ(world[static_cast<std::size_t>(layer_index(900 + i % 100, 600 + i / 100))], 21) << i;
    }
  }
}

TEST_F(MapEntry, ATornStoreIsToldWhileTheMapLoads) {
  ZoomMap_Clear();
  ASSERT_TRUE(save_zoommap(1000, 700, 1));
  std::FILE* maps = std::fopen("TESTER/ZOOMMAPS.DAT", "ab");
  ASSERT_NE(maps, nullptr);
  std::fputs("half a map", maps);
  std::fclose(maps);
  std::memcpy(player_record.map_name, "ZOOMMAP\0\0\0\0", 12);
  player_record.block_world_x = 1000;
  player_record.block_world_y = 700;
  message_buffer[0] = '\0';
  GetMap(0);
  EXPECT_NE(std::strstr(message_buffer, "A torn end of the local-map store was cut off"), nullptr) << message_buffer;
  EXPECT_EQ(file_size("TESTER/ZOOMMAPS.DAT"), 2 * 88392L);
}

}  // namespace
