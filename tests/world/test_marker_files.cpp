/*
 * Tests the saving and loading of the marker table and the area-effect table in the character's
 * MARKER.DAT and EXTRAMARKER.DAT, and the day, position, kill and arrival queries built on those
 * tables. Each test starts from a fresh game with the fixture character written to disk and the
 * save version set to current, so loads take the files as they stand unless a test lowers the
 * version. Files are read back with harness::file_bytes and compared byte for byte with the tables
 * in memory, so each expected file size is the size of a whole table.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/player_record.h"
#include "core/save_versions.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "world/markers.h"

namespace {

using harness::file_bytes;
using harness::file_size;

// Every file of the character lives under character_stem; FailedWritesAreReported points it at a
// directory that does not exist.
std::string character_path(const char* name) { return std::string(character_stem) + "/" + name; }

// The ASSERT macros in this void helper return only from the helper, so the calling test goes on
// after a failed open or write.
void write_bytes(const std::string& path, const void* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(data, 1, size, file), size);
  std::fclose(file);
}

class MarkerFiles : public testing::Test {
 protected:
  harness::FreshGame game;
  void SetUp() override {
    // The character's directory must exist before any save; the current save version makes
    // load_markers read the files, and CharacterFromBeforeMarkersStartsEmpty lowers it on purpose.
    ASSERT_TRUE(harness::write_fixture_character());
    player_record.save_version = save_version_current;
  }
};

}  // namespace

// Rows 0 and 9999 and a reserved byte are set, so both ends of the table and bytes without meaning
// must survive the round trip, not only the named fields.
TEST_F(MarkerFiles, TablesRoundTripByteForByte) {
  marker_table[0].world_x = 1500;
  marker_table[0].world_y = 900;
  marker_table[0].visit_day = 42;
  marker_table[0].site_flags = site_player_settlement;
  marker_table[0].reserved_15[3] = 0x5A;  // reserved bytes are kept as they are
  marker_table[0].last_local_x = 17;
  marker_table[9999].world_x = 3;
  marker_table[9999].last_local_y = 63;
  area_effect_table[1].type = area_kills;
  area_effect_table[1].count = 7;
  area_effect_table[9999].last_day = -5;
  ASSERT_TRUE(save_markers());
  ASSERT_TRUE(save_area_effects());
  std::vector<unsigned char> markers = file_bytes(character_path("MARKER.DAT"));
  std::vector<unsigned char> effects = file_bytes(character_path("EXTRAMARKER.DAT"));
  // Each file is exactly the table with no header, which is why byte 0 is the low byte of world_x
  // of row 0.
  ASSERT_EQ(markers.size(), 1560000u);
  ASSERT_EQ(effects.size(), 1440000u);
  EXPECT_EQ(markers[0], 1500 & 0xFF);  // little-endian
  EXPECT_EQ(markers[1], 1500 >> 8);
  // Offset 148 is last_local_x of row 0, the offset MarkerRecordLayout checks.
  EXPECT_EQ(markers[148], 17);

  // Clearing first makes the memcmp show that the values came back from the files and were not
  // left over in memory.
  clear_marker_table();
  clear_area_effects();
  ASSERT_TRUE(load_markers());
  EXPECT_EQ(std::memcmp(markers.data(), marker_table, markers.size()), 0);
  EXPECT_EQ(std::memcmp(effects.data(), area_effect_table, effects.size()), 0);
}

// With no files on disk, loading drops the rows set just above and writes both files full size and
// filled with zeros.
TEST_F(MarkerFiles, MissingFilesGiveEmptyTablesAndAreCreated) {
  marker_table[5].world_x = 9;
  area_effect_table[5].type = area_kills;
  ASSERT_TRUE(load_markers());
  EXPECT_EQ(count_markers(), 0);
  EXPECT_EQ(marker_table[5].world_x, 0);
  EXPECT_EQ(area_effect_table[5].type, area_free);
  EXPECT_EQ(file_bytes(character_path("MARKER.DAT")), std::vector<unsigned char>(1560000, 0));
  EXPECT_EQ(file_bytes(character_path("EXTRAMARKER.DAT")), std::vector<unsigned char>(1440000, 0));
}

// The version check comes before the file is read: the file just saved is ignored for an older
// character, the table stays empty and the file is overwritten with zeros.
TEST_F(MarkerFiles, CharacterFromBeforeMarkersStartsEmpty) {
  marker_table[0].world_x = 100;
  marker_table[0].world_y = 100;
  ASSERT_TRUE(save_markers());
  clear_marker_table();
  player_record.save_version = save_version_markers_layout - 1;
  ASSERT_TRUE(load_markers());
  EXPECT_EQ(count_markers(), 0);
  EXPECT_EQ(file_bytes(character_path("MARKER.DAT")), std::vector<unsigned char>(1560000, 0));
}

TEST_F(MarkerFiles, ShortFileFillsOnlyTheWholeRowsItHolds) {
  MarkerRecord rows[2] = {};
  rows[0].world_x = 10;
  rows[0].world_y = 20;
  rows[1].world_x = 30;
  rows[1].world_y = 40;
  // A whole row and ten bytes of the next: row 0 loads, the partial row 1 does not, and row 1
  // loses the 77 set before the load.
  write_bytes(character_path("MARKER.DAT"), rows, sizeof(MarkerRecord) + 10);  // a row and a piece
  marker_table[1].world_x = 77;
  ASSERT_TRUE(load_markers());
  EXPECT_EQ(find_marker(10, 20), 0);
  EXPECT_EQ(marker_table[1].world_x, 0);
  EXPECT_EQ(count_markers(), 1);
}

TEST_F(MarkerFiles, FailedWritesAreReported) {
  // Every save and load fails here; load_markers returns false because it cannot create the
  // missing files, the table is still emptied, and no call creates the directory.
  std::snprintf(character_stem, sizeof character_stem, "%s", "GONE");  // no such directory
  marker_table[0].world_x = 5;
  EXPECT_FALSE(save_markers());
  EXPECT_FALSE(save_area_effects());
  EXPECT_FALSE(load_markers());  // the missing files could not be created
  EXPECT_EQ(count_markers(), 0);
  EXPECT_FALSE(std::filesystem::exists("GONE"));
}

TEST_F(MarkerFiles, DaysAndPositionsOfCells) {
  player_record.day_counter = 77;
  player_record.world_saved_day = 70;
  marker_table[0].world_x = 1000;
  marker_table[0].world_y = 500;
  marker_table[0].visit_day = 60;
  marker_table[0].last_local_x = 12;
  marker_table[0].last_local_y = 34;
  marker_table[1].world_x = 1001;
  marker_table[1].world_y = 500;
  EXPECT_EQ(marker_day_at(1000, 500), 60);
  EXPECT_EQ(marker_day_at(1001, 500), 77);  // never saved from play: today
  EXPECT_EQ(marker_day_at(1002, 500), 77);  // no row: today

  std::memcpy(player_record.map_name, "BIGMAP", 7);
  // On BIGMAP the coordinates are world cells, and map_visit_day gives world_saved_day (70) here
  // rather than the row's visit_day (60).
  EXPECT_EQ(map_visit_day(1000, 500), 70);
  EXPECT_EQ(marker_local_x(1000, 500), 12);
  EXPECT_EQ(marker_local_y(1000, 500), 34);

  // On ZOOMMAP the coordinates are local: by these cases 136, 140 and 199 fall in block -1 and 200
  // in block 0, both counted from block_world_x and block_world_y, so (200, 200) is world cell
  // (1001, 501), which has no row and gives today.
  std::memcpy(player_record.map_name, "ZOOMMAP", 8);
  player_record.block_world_x = 1001;
  player_record.block_world_y = 501;
  EXPECT_EQ(map_visit_day(136, 136), 60);  // block (-1, -1) is world cell (1000, 500)
  EXPECT_EQ(marker_local_x(140, 199), 12);
  EXPECT_EQ(map_visit_day(200, 200), 77);
}

TEST_F(MarkerFiles, KillsAndArrivalsAreNotedAtThePlayersCellFromToday) {
  std::memcpy(player_record.map_name, "BIGMAP", 7);
  player_x = 800;
  player_y = 600;
  player_record.day_counter = 20;
  // Two kills at the same cell merge into row 0 with count 2; (850, 600) is 50 away, which lies
  // inside the row's radius.
  note_kill_here(610);
  note_kill_here(610);
  boost_encounters_here(520);
  EXPECT_EQ(area_kill_count(850, 600, 610), 2);
  EXPECT_EQ(area_boost_count(800, 650, 520), 1);
  // A kill lasts 30 days and an arrival boost 10 days from today: day 20 gives last days 50 and
  // 30.
  EXPECT_EQ(area_effect_table[0].last_day, 50);
  EXPECT_EQ(area_effect_table[1].last_day, 30);
  // On day 31 the boost's last day of 30 has passed, so it is removed, while the kills that last
  // to day 50 stay.
  player_record.day_counter = 31;
  expire_area_effects();
  EXPECT_EQ(area_boost_count(800, 650, 520), 0);
  EXPECT_EQ(area_kill_count(850, 600, 610), 2);
}
