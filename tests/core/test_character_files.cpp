// The character directory: saving whole, loading back byte for byte, the
// fatal ends of missing files, migrations by version, the repairs on every
// entry, and a save interrupted at random moments.
#include <glob.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/character_files.h"
#include "core/map_entry.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/save_versions.h"
#include "creatures/creature_record.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/zoom_store.h"

namespace {

using harness::file_bytes;
using harness::file_size;

std::string in_dir(const std::string& name) { return std::string("TESTER/") + name; }

// The files a save writes whole, with their sizes.
struct SavedFile {
  const char* name;
  long size;
};
const SavedFile saved_files[] = {
    {"TESTER.ZAS", 5716},       {"TESTER.OBJ", 8582800},     {"CONSTANT.OBJ", 68800},
    {"kulttuuri.dat", 6144},    {"MARKER.DAT", 1560000},     {"EXTRAMARKER.DAT", 1440000},
    {"WORLD.DAT", 3073L * 2049}, {"WORLD.PLM", 3073L * 2049}, {"DATA.DAT", 360000},
};

class CharacterFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::copy_game_file("truegfx");
    harness::copy_game_file("linedist.arr");
    ASSERT_TRUE(harness::write_fixture_directory());
  }
  harness::TempWorkDir dir;
  harness::RecordedWaits waits;
};

TEST_F(CharacterFiles, EnteringTheWorldLoadsTheCharacterAndItsMap) {
  player_record.day_counter = 0;
  ASSERT_EQ(enter_world(), 0);
  EXPECT_STREQ(player_record.name, "Tester");
  EXPECT_EQ(player_record.save_version, 316);
  EXPECT_EQ(player_x, 1000);
  EXPECT_EQ(player_y, 700);
  EXPECT_TRUE(is_world_map());
  EXPECT_EQ(first_entry_done, 1);
  EXPECT_STREQ(unique_object_table[harness::fixture_knife_row].ocdescr, "Bone knife");
}

TEST_F(CharacterFiles, ASaveLoadedAndSavedAgainGivesTheSameFiles) {
  ASSERT_EQ(enter_world(), 0);
  ASSERT_TRUE(save_character(1));
  std::vector<std::vector<uint8_t>> first;
  for (const SavedFile& f : saved_files) {
    EXPECT_EQ(file_size(in_dir(f.name)), f.size) << f.name;
    first.push_back(file_bytes(in_dir(f.name)));
  }
  std::memset(&player_record, 0, sizeof player_record);
  std::memset(unique_object_table, 0, sizeof(ObjectRecord) * kUniqueObjectCount);
  clear_marker_table();
  load_character();
  ASSERT_TRUE(save_character(1));
  for (std::size_t i = 0; i < std::size(saved_files); ++i) {
    EXPECT_EQ(file_bytes(in_dir(saved_files[i].name)), first[i]) << saved_files[i].name;
  }
}

TEST_F(CharacterFiles, AFailedSaveSaysSoAndKeepsTheOldFiles) {
  ASSERT_EQ(enter_world(), 0);
  std::vector<uint8_t> zas = file_bytes(in_dir("TESTER.ZAS"));
  std::vector<uint8_t> obj = file_bytes(in_dir("TESTER.OBJ"));
  std::vector<uint8_t> world = file_bytes(in_dir("WORLD.DAT"));
  player_record.total_minutes += 500;
  unique_object_table[5].TYPE = category_food;
  world_layers.terrain_layer[layer_index(1001, 701)] ^= 1;
  // Files may grow no larger than a few megabytes: the object file cannot be written.
  signal(SIGXFSZ, SIG_IGN);
  rlimit old_limit;
  getrlimit(RLIMIT_FSIZE, &old_limit);
  rlimit small = {7000000, old_limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  bool saved = save_character(1);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(saved);
  EXPECT_EQ(file_bytes(in_dir("TESTER.ZAS")), zas);
  EXPECT_EQ(file_bytes(in_dir("TESTER.OBJ")), obj);
  // The world file was written in time but waits for the whole save.
  EXPECT_EQ(file_bytes(in_dir("WORLD.DAT")), world);
  glob_t left;
  EXPECT_NE(glob("TESTER/*.??????", 0, nullptr, &left), 0) << "temporary files were left behind";
  globfree(&left);
}

TEST_F(CharacterFiles, AShortObjectFileLeavesTheLaterRowsEmpty) {
  ASSERT_EQ(truncate(in_dir("TESTER.OBJ").c_str(), 2 * 172 + 50), 0);
  unique_object_table[harness::fixture_knife_row].TYPE = category_boat;
  load_character();
  EXPECT_STREQ(unique_object_table[harness::fixture_handaxe_row].ocdescr, "Rusty Handaxe");
  EXPECT_EQ(unique_object_table[harness::fixture_knife_row].TYPE, category_empty);
  EXPECT_EQ(unique_object_table[harness::fixture_knife_row].ocdescr[0], 0);
}

using CharacterFilesDeath = CharacterFiles;

TEST_F(CharacterFilesDeath, MissingFilesEndTheProgramWithTheirMessages) {
  std::remove(in_dir("TESTER.OBJ").c_str());
  EXPECT_EXIT(load_character(), ::testing::ExitedWithCode(1), "Couldn't open object data!");
  std::remove(in_dir("TESTER.ZAS").c_str());
  EXPECT_EXIT(load_character(), ::testing::ExitedWithCode(1),
              "Wrong character file specified as a command-line parameter.");
}

struct VersionCase {
  int version;
  bool wound_cleared;
  bool creature_file_rewritten;
};

TEST_F(CharacterFiles, MigrationsFollowTheVersionOfTheSave) {
  const VersionCase cases[] = {{313, true, true}, {314, false, true}, {315, false, true}, {316, false, false}};
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.version);
    ASSERT_TRUE(harness::write_fixture_directory());
    player_record.save_version = c.version;
    player_record.wound_kind[0] = 4;
    player_record.wound_pain[0] = 9;
    player_record.wound_kind[1] = 4;
    ASSERT_TRUE(harness::write_fixture_record());
    std::vector<uint8_t> creatures = file_bytes(in_dir("TESTER.CRS"));
    std::remove(in_dir("TESTER.CRT").c_str());

    ASSERT_EQ(enter_world(), 0);
    EXPECT_EQ(player_record.wound_kind[0], c.wound_cleared ? 0 : 4);
    EXPECT_EQ(player_record.wound_pain[0], c.wound_cleared ? 0 : 9);
    EXPECT_EQ(player_record.wound_kind[1], 4);
    EXPECT_EQ(player_record.save_version, 316);
    if (!c.creature_file_rewritten) {
      EXPECT_EQ(file_size(in_dir("TESTER.CRT")), -1);
      continue;
    }
    EXPECT_EQ(file_bytes(in_dir("TESTER.CRT")), creatures);
    std::vector<uint8_t> rewritten = file_bytes(in_dir("TESTER.CRS"));
    ASSERT_EQ(rewritten.size(), creatures.size());
    CreatureRecord second;
    std::memcpy(&second, rewritten.data() + sizeof second, sizeof second);
    EXPECT_EQ(second.ruokavalio[0], harness::fixture_diet[0]);
    EXPECT_EQ(second.ruokavalio[1], harness::fixture_diet[1]);
    EXPECT_STREQ(second.kind_name, "hare");
  }
}

TEST_F(CharacterFiles, ATornCreatureFileKeepsItsWholeRecords) {
  player_record.save_version = save_version_creature_diets - 1;
  ASSERT_TRUE(harness::write_fixture_record());
  ASSERT_EQ(truncate(in_dir("TESTER.CRS").c_str(), 1384 + 100), 0);
  ASSERT_EQ(enter_world(), 0);
  EXPECT_EQ(file_size(in_dir("TESTER.CRS")), 1384);
  EXPECT_EQ(file_size(in_dir("TESTER.CRT")), 1384 + 100);
}

TEST_F(CharacterFiles, SkillsAreRenamedOnEntry) {
  std::memcpy(player_record.skill_names[7], "WOODCARVING", 11);
  player_record.skill_values[7] = 45;
  std::memcpy(player_record.skill_names[8], "FORAGING", 8);
  player_record.skill_values[8] = 45;
  ASSERT_TRUE(harness::write_fixture_record());
  ASSERT_EQ(enter_world(), 0);
  EXPECT_STREQ(player_record.skill_names[7], "CARPENTRY");
  EXPECT_EQ(player_record.skill_values[7], 45);
  EXPECT_EQ(player_record.skill_names[8][0], 0);
  EXPECT_EQ(player_record.skill_values[8], 0);
}

TEST_F(CharacterFiles, OldObjectsAreRepairedOnEntry) {
  ASSERT_EQ(enter_world(), 0);
  const ObjectRecord& arrow = unique_object_table[harness::fixture_arrow_row];
  EXPECT_EQ(arrow.point, 8);
  EXPECT_EQ(arrow.Price, 3.0f);
  EXPECT_STREQ(arrow.ocdescr, "Old arrow");
  const ObjectRecord& axe = unique_object_table[harness::fixture_handaxe_row];
  EXPECT_EQ(axe.ESINE, 105);
  EXPECT_STREQ(axe.ocdescr, "Rusty Handaxe");
  const ObjectRecord& knife = unique_object_table[harness::fixture_knife_row];
  EXPECT_EQ(knife.SYMBOL, 29);
  EXPECT_EQ(knife.ESINE, 77);
}

// A save killed at random moments leaves every file whole, old or new, and
// the character enters the world each time. The child changes the save, an
// object and, on a local map, one cell of every local map of the block.
class KilledSave : public CharacterFiles {
 protected:
  // How long a child takes from its start to the end of its save.
  long measure_save_us() {
    auto started = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
      save_character(1);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
  }
  static void change_and_save(int attempt) {
    player_record.total_minutes += 1;
    unique_object_table[9].TYPE = category_food;
    unique_object_table[9].SYMBOL = static_cast<uint8_t>(attempt);
    if (!is_world_map()) {
      for (int by = -2; by <= 2; ++by) {
        for (int bx = -2; bx <= 2; ++bx) set_terrain(205 + 64 * bx, 205 + 64 * by, 100 + attempt);
      }
    }
    save_character(1);
  }
  // Kills the child somewhere in its save; true when the save file is the new one.
  bool kill_during_save(int attempt, long save_us) {
    int old_minutes = player_record.total_minutes;
    pid_t child = fork();
    if (child == 0) {
      change_and_save(attempt);
      _exit(0);
    }
    long pause_us = rand() % (save_us + save_us / 3 + 1);
    timespec pause = {pause_us / 1000000, (pause_us % 1000000) * 1000};
    nanosleep(&pause, nullptr);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    for (const SavedFile& f : saved_files) EXPECT_EQ(file_size(in_dir(f.name)), f.size) << f.name;
    std::vector<uint8_t> zas = file_bytes(in_dir("TESTER.ZAS"));
    PlayerRecord saved;
    std::memcpy(&saved, zas.data(), sizeof saved);
    EXPECT_TRUE(saved.total_minutes == old_minutes || saved.total_minutes == old_minutes + 1);
    bool renewed = saved.total_minutes == old_minutes + 1;
    std::vector<uint8_t> obj = file_bytes(in_dir("TESTER.OBJ"));
    ObjectRecord row;
    std::memcpy(&row, obj.data() + 9 * sizeof row, sizeof row);
    // The save file is renamed last: a new save never speaks of old objects.
    if (renewed) {
      EXPECT_EQ(row.SYMBOL, attempt);
    }
    return renewed;
  }
  // The marked cell of every stored map.
  std::vector<int> marked_cells() {
    std::vector<uint8_t> maps = file_bytes(in_dir("ZOOMMAPS.DAT"));
    std::vector<int> cells;
    for (std::size_t at = 0; at + sizeof(ZoomMapRecord) <= maps.size(); at += sizeof(ZoomMapRecord)) {
      cells.push_back(reinterpret_cast<const ZoomMapRecord*>(maps.data() + at)->terrain_plane[5][5]);
    }
    return cells;
  }
  // Every record of the store names its cell, and each map is old or new.
  void expect_whole_store(int attempt, const std::vector<int>& before) {
    std::vector<uint8_t> maps = file_bytes(in_dir("ZOOMMAPS.DAT"));
    std::vector<uint8_t> index = file_bytes(in_dir("ZOOMINDEX.DAT"));
    ASSERT_EQ(maps.size(), 26u * sizeof(ZoomMapRecord));
    ASSERT_EQ(index.size(), 26u * sizeof(ZoomIndexEntry));
    for (int n = 1; n < 26; ++n) {
      const auto* record = reinterpret_cast<const ZoomMapRecord*>(maps.data() + n * sizeof(ZoomMapRecord));
      const auto* entry = reinterpret_cast<const ZoomIndexEntry*>(index.data() + n * sizeof(ZoomIndexEntry));
      EXPECT_EQ(record->world_x, entry->world_x);
      EXPECT_EQ(record->world_y, entry->world_y);
      int cell = record->terrain_plane[5][5];
      EXPECT_TRUE(cell == 100 + attempt || cell == before[static_cast<std::size_t>(n)]) << n << ": " << cell;
    }
  }
};

TEST_F(KilledSave, OnTheWorldMap) {
  ASSERT_EQ(enter_world(), 0);
  long save_us = measure_save_us();
  srand(8);
  for (int attempt = 0; attempt < 6; ++attempt) {
    SCOPED_TRACE(attempt);
    kill_during_save(attempt, save_us);
    ASSERT_EQ(enter_world(), 0);
  }
}

TEST_F(KilledSave, OnALocalMap) {
  ASSERT_EQ(enter_world(), 0);
  for (int by = -2; by <= 2; ++by) {
    for (int bx = -2; bx <= 2; ++bx) {
      ZoomMap_Clear();
      local_map_buffer.terrain_plane[5][5] = 99;
      ASSERT_TRUE(save_zoommap(1000 + bx, 700 + by, 1));
    }
  }
  std::memcpy(player_record.map_name, "ZOOMMAP\0\0\0\0", 12);
  player_record.block_world_x = 1000;
  player_record.block_world_y = 700;
  player_record.saved_local_x = player_record.saved_local_y = 232;
  GetMap(0);
  long save_us = measure_save_us();
  srand(9);
  for (int attempt = 0; attempt < 6; ++attempt) {
    SCOPED_TRACE(attempt);
    std::vector<int> before = marked_cells();
    kill_during_save(attempt, save_us);
    expect_whole_store(attempt, before);
    ASSERT_EQ(enter_world(), 0);
    EXPECT_FALSE(is_world_map());
  }
}

}  // namespace
