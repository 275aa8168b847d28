// The character directory: saving whole, loading back byte for byte, the
// fatal ends of missing files, migrations by version, the repairs on every
// entry, and a save interrupted at random moments.
#include <glob.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/file_utils.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/left_record.h"
#include "core/map_entry.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/save_journal.h"
#include "core/save_versions.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/setup_file.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/full_disk.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/arrival.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/markers.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"

namespace {

using harness::file_bytes;
using harness::file_size;
using harness::row_name;

std::string in_dir(const std::string& name) { return std::string("TESTER/") + name; }

// The files a save writes whole, with their sizes.
struct SavedFile {
  const char* name;
  long size;
};
const SavedFile saved_files[] = {
    {"TESTER.TRS", 5716},        {"TESTER.OBJ", 8582800},     {"CONSTANT.OBJ", 68800},
    {"kulttuuri.dat", 6144},     {"MARKER.DAT", 1560000},     {"EXTRAMARKER.DAT", 1440000},
    {"WORLD.DAT", 3073L * 2049}, {"WORLD.PLM", 3073L * 2049}, {"DATA.DAT", 360000},
};

class CharacterFiles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(harness::write_enterable_fixture()); }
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
  EXPECT_EQ(map_entry_flags.first_entry_done, 1);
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
  std::vector<uint8_t> trs = file_bytes(in_dir("TESTER.TRS"));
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
  EXPECT_EQ(file_bytes(in_dir("TESTER.TRS")), trs);
  EXPECT_EQ(file_bytes(in_dir("TESTER.OBJ")), obj);
  // The world file was written in time but waits for the whole save.
  EXPECT_EQ(file_bytes(in_dir("WORLD.DAT")), world);
  glob_t left;
  EXPECT_NE(glob("TESTER/*.??????", 0, nullptr, &left), 0) << "temporary files were left behind";
  globfree(&left);
}

// Something stands in the culture map's place once a save's record is whole,
// so that its rename fails and the record is left to finish; the culture map
// itself waits aside as it was.
void block_the_culture_map_once_recorded(SavePoint point) {
  if (point != SavePoint::journal_written) return;
  std::filesystem::rename(in_dir("kulttuuri.dat"), in_dir("kulttuuri.dat.aside"));
  std::filesystem::create_directory(in_dir("kulttuuri.dat"));
  harness::write_file(in_dir("kulttuuri.dat/in the way"), "x");
  set_save_point_hook(nullptr);
}

void unblock_the_culture_map() {
  std::filesystem::remove_all(in_dir("kulttuuri.dat"));
  std::filesystem::rename(in_dir("kulttuuri.dat.aside"), in_dir("kulttuuri.dat"));
}

template <typename Table>
std::vector<uint8_t> bytes_of(const Table& table) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&table);
  return std::vector<uint8_t>(bytes, bytes + sizeof table);
}

// A save whose record is whole but could not be carried out: the files on the
// disk are that save once it is finished, and nothing may take its place.
class LeftRecord : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(harness::write_enterable_fixture()); }
  void leave_a_save_unfinished() {
    ASSERT_EQ(enter_world(), 0);
    ASSERT_TRUE(save_character(0));
    cultures_before = file_bytes(in_dir("kulttuuri.dat"));
    culture_map[0][0] ^= 1;
    player_record.total_minutes += 10;
    first_record = bytes_of(player_record);
    set_save_point_hook(block_the_culture_map_once_recorded);
    EXPECT_FALSE(save_character(0));
    set_save_point_hook(nullptr);
    ASSERT_TRUE(last_save_left_to_finish());
    harness::forget_shown();
  }
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::RecordedWaits waits;
  std::vector<uint8_t> cultures_before;
  std::vector<uint8_t> first_record;
};

// Only the character's files wait for the record: the setup in the game
// directory is written at once and quietly, while a file of the character is
// refused by name and left as it was.
TEST_F(LeftRecord, HoldsUpOnlyTheCharactersFiles) {
  leave_a_save_unfinished();
  const int32_t idle = setup_record.words[setup_word_idle_animation];
  toggle_setup_word(setup_word_idle_animation);
  EXPECT_EQ(harness::shown_lines(), std::vector<std::string>{});
  SetupRecord on_disk{};
  const std::vector<uint8_t> setup = file_bytes("SETUP.TRV");
  ASSERT_EQ(setup.size(), sizeof on_disk);
  std::memcpy(&on_disk, setup.data(), sizeof on_disk);
  EXPECT_EQ(on_disk.words[setup_word_idle_animation], idle == 0 ? 1 : 0);

  const std::vector<uint8_t> effects = file_bytes(in_dir("EXTRAMARKER.DAT"));
  area_effect_table[0].type += 1;
  EXPECT_FALSE(save_area_effects());
  EXPECT_TRUE(harness::shown(
      "!The last save of this character could not be finished (is the disk full?), so EXTRAMARKER.DAT was not "
      "changed."));
  EXPECT_TRUE(file_bytes(in_dir("EXTRAMARKER.DAT")) == effects);
  EXPECT_TRUE(last_save_left_to_finish());

  // With room, the record is carried out first and the file written after it.
  unblock_the_culture_map();
  EXPECT_TRUE(save_area_effects());
  EXPECT_FALSE(last_save_left_to_finish());
  EXPECT_TRUE(file_bytes(in_dir("EXTRAMARKER.DAT")) == bytes_of(area_effect_table));
  EXPECT_TRUE(file_bytes(in_dir("TESTER.TRS")) == first_record);
  EXPECT_TRUE(file_bytes(in_dir("kulttuuri.dat")) != cultures_before) << "the left record was not carried out";
}

// The next save carries the left record out before it compares its files
// with the disk, and fails while it cannot. With room, the culture map it takes
// back to its old bytes holds them, not the first save's it was compared
// over; every other file holds the second save too.
TEST_F(LeftRecord, IsCarriedOutBeforeTheNextSaveComparesItsFiles) {
  leave_a_save_unfinished();
  EXPECT_TRUE(file_bytes(in_dir("TESTER.TRS")) == first_record) << "the first save's record was not renamed";
  culture_map[0][0] ^= 1;  // the second save means the culture map of before
  player_record.total_minutes += 10;
  EXPECT_FALSE(save_character(0));
  EXPECT_STREQ(last_save_failure(), save_left_to_finish_text);
  EXPECT_TRUE(file_bytes(in_dir("TESTER.TRS")) == first_record) << "a save was made over the left record";

  unblock_the_culture_map();
  ASSERT_TRUE(file_bytes(in_dir("kulttuuri.dat")) == cultures_before);
  ASSERT_TRUE(save_character(0));
  EXPECT_FALSE(last_save_left_to_finish());
  EXPECT_TRUE(file_bytes(in_dir("kulttuuri.dat")) == cultures_before) << "the first save's culture map is on the disk";
  EXPECT_TRUE(file_bytes(in_dir("kulttuuri.dat")) == bytes_of(culture_map));
  EXPECT_TRUE(file_bytes(in_dir("TESTER.TRS")) == bytes_of(player_record));
  EXPECT_TRUE(file_bytes(in_dir("TESTER.OBJ")) == bytes_of(unique_object_table));
  CommitRecord record;
  ASSERT_TRUE(read_commit_record("TESTER", record));
  EXPECT_FALSE(commit_record_pending(record));
  for (const auto& e : std::filesystem::directory_iterator("TESTER"))
    EXPECT_FALSE(is_game_temp_name(e.path().filename().c_str(), "TESTER")) << e.path();
  // The record's sums agree with the disk: the character enters.
  harness::restart_with_character();
  ASSERT_EQ(enter_world(), 0);
  EXPECT_EQ(culture_map[0][0], cultures_before[0]);
}

// The left record's directory and a file's may be spelled apart and still be
// one directory: a file of the character waits for the record under every
// spelling of either (refused by name while the record cannot be carried
// out), and a file of another directory, or of the working directory, is
// written at once, whatever links lead there.
struct Spelling {
  const char* what;
  const char* record_directory;
  const char* file;
  bool waits;
};

const Spelling spellings[] = {
    {"the same spelling", "TESTER", "TESTER/EXTRAMARKER.DAT", true},
    {"the file under dot slash", "TESTER", "./TESTER/EXTRAMARKER.DAT", true},
    {"the record under dot slash", "./TESTER", "TESTER/EXTRAMARKER.DAT", true},
    {"the record with a trailing slash", "TESTER/", "TESTER/EXTRAMARKER.DAT", true},
    {"the file through a link", "TESTER", "LINK/EXTRAMARKER.DAT", true},
    {"the record through a link", "LINK", "TESTER/EXTRAMARKER.DAT", true},
    {"the file in another directory", "TESTER", "OTHER/EXTRAMARKER.DAT", false},
    {"the file through a link to another directory", "TESTER", "OTHER_LINK/EXTRAMARKER.DAT", false},
    {"the file in the working directory", "TESTER", "EXTRAMARKER.DAT", false},
};

class LeftRecordSpelled : public LeftRecord, public ::testing::WithParamInterface<Spelling> {};

TEST_P(LeftRecordSpelled, HoldsUpTheCharactersDirectoryUnderEverySpelling) {
  const Spelling& c = GetParam();
  leave_a_save_unfinished();
  std::filesystem::create_directory("OTHER");
  std::filesystem::create_directory_symlink("TESTER", "LINK");
  std::filesystem::create_directory_symlink("OTHER", "OTHER_LINK");
  note_record_left_to_finish(c.record_directory);
  const std::vector<uint8_t> before = file_bytes(c.file);
  const std::vector<uint8_t> written(64, 7);
  EXPECT_EQ(write_whole_file(c.file, written.data(), written.size()), !c.waits);
  EXPECT_TRUE(last_save_left_to_finish());
  if (c.waits) {
    EXPECT_TRUE(file_bytes(c.file) == before);
    EXPECT_EQ(harness::shown_lines(),
              std::vector<std::string>{"!The last save of this character could not be finished "
                                       "(is the disk full?), so EXTRAMARKER.DAT was not changed."});
  } else {
    EXPECT_TRUE(file_bytes(c.file) == written);
    EXPECT_EQ(harness::shown_lines(), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(When, LeftRecordSpelled, ::testing::ValuesIn(spellings),
                         [](const ::testing::TestParamInfo<Spelling>& info) { return row_name(info.param.what); });

// A save refused on a full disk is told once, by the save: the files it could
// not stage say nothing of their own.
class SaveOnAFullDisk : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(harness::write_enterable_fixture()); }
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::RecordedWaits waits;
};

TEST_F(SaveOnAFullDisk, IsToldOnceByTheSave) {
  ASSERT_EQ(enter_world(), 0);
  harness::forget_shown();
  {
    harness::FullDisk full(0);
    EXPECT_FALSE(save_character(1));
  }
  EXPECT_EQ(last_save_failure_kind(), save_failure_refused);
  EXPECT_EQ(harness::shown_lines(),
            (std::vector<std::string>{"#Saving your character...", std::string("!") + save_refused_text}));
}

// A record carried out on a disk with room for its renames but none for
// writing it again settled: its sums are still those the disk holds. The next
// map change leaves the files that record wrote out of its save as unchanged
// and gives them the sums it knows, so the next entry takes the character;
// with the sums of the save before, it would refuse a whole file as damaged.
// The same holds for a save's own record and for one file written between
// saves, each settled the same way.
std::optional<harness::FullDisk> full_once_carried_out;
void fill_the_disk_once_carried_out(SavePoint point) {
  if (point == SavePoint::applied && !full_once_carried_out) full_once_carried_out.emplace(0);
}

struct SettleWithoutRoom {
  const char* what;
  void (*prepare)();  // makes the record to carry out
  bool (*carry_out)();
};

void leave_the_culture_map_to_a_left_record() {
  culture_map[0][0] ^= 1;
  set_save_point_hook(block_the_culture_map_once_recorded);
  save_character(0);
  set_save_point_hook(nullptr);
  unblock_the_culture_map();
}
bool finish_the_left_record() { return last_save_left_to_finish() && finish_left_record(); }

void change_the_culture_map() { culture_map[0][0] ^= 1; }
bool save_quietly() { return save_character(0); }

void change_an_area_effect() { area_effect_table[0].type += 1; }
bool save_the_area_effects() { return save_area_effects(); }

const SettleWithoutRoom settles_without_room[] = {
    {"a left record finished", leave_the_culture_map_to_a_left_record, finish_the_left_record},
    {"a save", change_the_culture_map, save_quietly},
    {"a file written between saves", change_an_area_effect, save_the_area_effects},
};

class CarriedOutWithoutRoomToSettle : public ::testing::TestWithParam<SettleWithoutRoom> {
 protected:
  void SetUp() override { ASSERT_TRUE(harness::write_enterable_fixture()); }
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::RecordedWaits waits;
};

TEST_P(CarriedOutWithoutRoomToSettle, KeepsTheSumsTheDiskHolds) {
  const SettleWithoutRoom& c = GetParam();
  ASSERT_EQ(enter_world(), game_running);
  ASSERT_TRUE(save_character(1));
  c.prepare();
  set_save_point_hook(fill_the_disk_once_carried_out);
  EXPECT_TRUE(c.carry_out());
  set_save_point_hook(nullptr);
  ASSERT_TRUE(full_once_carried_out.has_value()) << "nothing was carried out";
  full_once_carried_out.reset();
  CommitRecord record;
  ASSERT_TRUE(read_commit_record("TESTER", record));
  ASSERT_TRUE(commit_record_pending(record)) << "the record was settled: the disk had room";

  // A zoom with room: its save leaves out every file that holds its bytes.
  map_change_test::plain_map_terrain = terrain_coniferous_forest;
  set_local_map_builder(map_change_test::lay_plain_map);
  terrain_map(map_mode_zoom, 0);
  set_local_map_builder(nullptr);
  ASSERT_EQ(map_change_pending, 1);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");

  harness::forget_shown();
  harness::restart_with_character();
  EXPECT_EQ(enter_world(), game_running);
  EXPECT_FALSE(harness::shown("damaged"));
}

INSTANTIATE_TEST_SUITE_P(For, CarriedOutWithoutRoomToSettle, ::testing::ValuesIn(settles_without_room),
                         [](const ::testing::TestParamInfo<SettleWithoutRoom>& info) {
                           return row_name(info.param.what);
                         });

// A damaged save is refused as it stands: the player reads which file is
// damaged, the menu comes back, and not one byte of the character changes.
struct DamageCase {
  const char* what;
  void (*damage)();
  const char* named_file;  // null: the save is entered with the damage dropped
};

void cut_file(const char* name, long size) { ASSERT_EQ(truncate(in_dir(name).c_str(), size), 0); }

template <typename Change>
void change_record(Change change) {
  change(player_record);
  ASSERT_TRUE(harness::write_fixture_record());
}

void change_object_row(int row, float price) {
  std::vector<uint8_t> obj = file_bytes(in_dir("TESTER.OBJ"));
  std::memcpy(obj.data() + row * sizeof(ObjectRecord) + offsetof(ObjectRecord, Price), &price, sizeof price);
  harness::write_file(in_dir("TESTER.OBJ"), std::string(obj.begin(), obj.end()));
}

const DamageCase damage_cases[] = {
    {"save cut to nothing", [] { cut_file("TESTER.TRS", 0); }, "TESTER.TRS"},
    {"save cut before its version word", [] { cut_file("TESTER.TRS", 4000); }, "TESTER.TRS"},
    {"save cut one byte short", [] { cut_file("TESTER.TRS", 5715); }, "TESTER.TRS"},
    {"save one byte long", [] { harness::write_file(in_dir("TESTER.TRS"), std::string(5717, '\0')); }, "TESTER.TRS"},
    {"version 0", [] { change_record([](PlayerRecord& r) { r.save_version = 0; }); }, "TESTER.TRS"},
    {"a future version", [] { change_record([](PlayerRecord& r) { r.save_version = 317; }); }, "TESTER.TRS"},
    {"NaN outdoor temperature", [] { change_record([](PlayerRecord& r) { r.outdoor_temperature = std::nanf(""); }); },
     "TESTER.TRS"},
    {"infinite fatigue", [] { change_record([](PlayerRecord& r) { r.fatigue = -HUGE_VALF; }); }, "TESTER.TRS"},
    {"fatigue beyond any int", [] { change_record([](PlayerRecord& r) { r.fatigue = -2.6e33f; }); }, "TESTER.TRS"},
    {"fatigue beyond any penalty", [] { change_record([](PlayerRecord& r) { r.fatigue = 8388608.0f; }); },
     "TESTER.TRS"},
    {"pain beyond any penalty", [] { change_record([](PlayerRecord& r) { r.total_pain = -1879028651; }); },
     "TESTER.TRS"},
    {"empty object file", [] { cut_file("TESTER.OBJ", 0); }, "TESTER.OBJ"},
    {"object file cut inside a row", [] { cut_file("TESTER.OBJ", 2 * 172 + 50); }, "TESTER.OBJ"},
    {"NaN price of an object", [] { change_object_row(3, std::nanf("")); }, "TESTER.OBJ"},
    {"infinite price of the last object", [] { change_object_row(kUniqueObjectCount - 1, HUGE_VALF); }, "TESTER.OBJ"},
    {"price of an object beyond any int", [] { change_object_row(5, 3.0e12f); }, "TESTER.OBJ"},
    {"marker file of random bytes",
     [] {
       std::string bytes(1560000, '\0');
       seed_random(5);
       for (char& c : bytes) c = static_cast<char>(draw_rand());
       harness::write_file(in_dir("MARKER.DAT"), bytes);
     },
     nullptr},
};

// Every file of the character directory by name.
// The character log is left out: it grows as the play goes, outside any save.
std::map<std::string, std::vector<uint8_t>> character_directory() {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& e : std::filesystem::directory_iterator("TESTER")) {
    if (e.path().filename() != "LOG") files[e.path().filename().string()] = file_bytes(e.path().string());
  }
  return files;
}

std::vector<std::string> names_of(const std::map<std::string, std::vector<uint8_t>>& files) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

// One test a case, so that each stays short on a busy machine.
class DamagedSave : public CharacterFiles, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSave, IsRefusedAndLeftAsItIs) {
  const DamageCase& c = GetParam();
  c.damage();
  auto before = character_directory();
  message_buffer[0] = '\0';
  clear_marker_table();
  int entered = enter_world();
  if (c.named_file != nullptr) {
    EXPECT_EQ(entered, game_save_refused);
    EXPECT_NE(std::strstr(message_buffer, c.named_file), nullptr) << message_buffer;
    EXPECT_NE(std::strstr(message_buffer, "damaged"), nullptr) << message_buffer;
    EXPECT_EQ(character_directory(), before);
  } else {
    // The damaged rows are dropped as they are read: the table is empty,
    // and no map maintenance is called for.
    EXPECT_EQ(entered, game_running);
    EXPECT_EQ(count_markers(), 0);
    EXPECT_EQ(character_directory()["MARKER.DAT"], before["MARKER.DAT"]);
  }
}

INSTANTIATE_TEST_SUITE_P(When, DamagedSave, ::testing::ValuesIn(damage_cases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return row_name(info.param.what); });

using CharacterFilesDeath = CharacterFiles;

TEST_F(CharacterFilesDeath, MissingFilesEndTheProgramWithTheirMessages) {
  std::remove(in_dir("TESTER.OBJ").c_str());
  EXPECT_EXIT(load_character(), ::testing::ExitedWithCode(1), "Couldn't open object data!");
  std::remove(in_dir("TESTER.TRS").c_str());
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
    // Map entry then grows a file with few free slots by cleared ones.
    ASSERT_EQ(rewritten.size(), creatures.size() + 100 * sizeof(CreatureRecord));
    CreatureRecord second;
    std::memcpy(&second, rewritten.data() + sizeof second, sizeof second);
    // The diet of the kind's template as this run generated it.
    EXPECT_EQ(second.ruokavalio[0], creature_templates[harness::fixture_animal_kind].ruokavalio[0]);
    EXPECT_EQ(second.ruokavalio[1], creature_templates[harness::fixture_animal_kind].ruokavalio[1]);
    EXPECT_STREQ(second.kind_name, "hare");
  }
}

TEST_F(CharacterFiles, ATornCreatureFileKeepsItsWholeRecords) {
  player_record.save_version = save_version_creature_diets - 1;
  ASSERT_TRUE(harness::write_fixture_record());
  ASSERT_EQ(truncate(in_dir("TESTER.CRS").c_str(), 1384 + 100), 0);
  ASSERT_EQ(enter_world(), 0);
  EXPECT_EQ(file_size(in_dir("TESTER.CRS")), 1384 * (1 + 100)) << "the whole record, and the slots map entry adds";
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

// Entry removes what a save cut short left behind, and nothing else: the
// player's own files stay, whatever they are called.
TEST_F(CharacterFiles, EntryRemovesOnlyTheGamesOwnTemporaryFiles) {
  struct Leftover {
    const char* name;
    bool removed;
  };
  const Leftover leftovers[] = {
      {"TESTER.TRS.~tarnveld-a1B2c3", true},
      {"WORLD.DAT.~tarnveld-Zz09Qq", true},
      {"ZOOMMAPS.DAT.~tarnveld-XXXXXX", true},
      {"JOURNAL.DAT.~tarnveld-abcdef", true},
      {"TESTER.TRS.~tarnveld-a1B2c", false},
      {"TESTER.TRS.~tarnveld-a1B2c3d", false},
      {"NOTES.DAT.~tarnveld-abcdef", false},
      {"OTHER.TRS.~tarnveld-abcdef", false},
      {"TESTER.TRS.~tarnveld-a1-2c3", false},
      {"my.backup1", false},
      {"TESTER.TRS.a1B2c3", false},
      {"WORLD.DAT.bak001", false},
      {"TESTER.TRS.backup", false},
  };
  for (const Leftover& l : leftovers) harness::write_file(in_dir(l.name), "x");
  std::vector<uint8_t> trs = file_bytes(in_dir("TESTER.TRS"));
  ASSERT_EQ(enter_world(), game_running);
  for (const Leftover& l : leftovers) EXPECT_EQ(file_size(in_dir(l.name)) < 0, l.removed) << l.name;
  EXPECT_EQ(file_bytes(in_dir("TESTER.TRS")), trs);
}

// A save killed at chosen points. The saving child stops at every point it
// passes and waits for the test's word; at the chosen point the test kills
// it. The next entry must then find every file of the character (the staged
// map file and the records of the local-map store included) as the old save
// left it or as the new save made it, never a mix, and no temporary file.
struct KillPoint {
  const char* what;
  SavePoint point;
  int nth;  // the nth time the save passes that point
  bool local_only;
  bool new_save;  // the generation the next entry finds
};

const KillPoint kill_points[] = {
    {"before the first staged file", SavePoint::batch_begun, 1, false, false},
    {"half way through the first staged file", SavePoint::file_half_written, 1, false, false},
    {"half way through the fifth staged file", SavePoint::file_half_written, 5, false, false},
    {"after the third staged file", SavePoint::file_staged, 3, false, false},
    {"half way through the commit record", SavePoint::journal_half_written, 1, false, false},
    {"right after the commit record", SavePoint::journal_written, 1, false, true},
    {"after the first store record", SavePoint::store_written, 1, true, true},
    {"between store records", SavePoint::store_written, 13, true, true},
    {"after the first rename", SavePoint::file_renamed, 1, false, true},
    {"between renames", SavePoint::file_renamed, 4, false, true},
    {"everything renamed, the record still there", SavePoint::applied, 1, false, true},
    {"after the save", SavePoint::finished, 1, false, true},
};

using Files = std::map<std::string, std::vector<uint8_t>>;

int to_test = -1;
int from_test = -1;

void tell_the_test(SavePoint point) {
  int code = static_cast<int>(point);
  char word = 0;
  if (write(to_test, &code, sizeof code) != sizeof code || read(from_test, &word, 1) != 1) _exit(3);
}

// The character's directory made again exactly as it was.
void put_back(const Files& files) {
  for (const auto& e : std::filesystem::directory_iterator("TESTER")) std::filesystem::remove(e.path());
  for (const auto& [name, bytes] : files) harness::write_file(in_dir(name), std::string(bytes.begin(), bytes.end()));
}

class KilledSave : public CharacterFiles {
 protected:
  // The same change every time: the clock, an object and, on a local map, one
  // cell of every local map of the block.
  static void change_and_save() {
    player_record.total_minutes += 1;
    unique_object_table[9].TYPE = category_food;
    unique_object_table[9].SYMBOL = 42;
    add_crdata_entry(entry_item, player_x + 1, player_y, kUniqueIdBase + 9, 1);
    if (!is_world_map()) {
      for (int by = -2; by <= 2; ++by) {
        for (int bx = -2; bx <= 2; ++bx) set_terrain(205 + 64 * bx, 205 + 64 * by, 123);
      }
      creature_table[0].visit_count += 1;  // its slot of the creature file is written in place
    }
    save_character(1);
  }
  // Runs the work (a save, or an entry finishing one) in a child and kills it
  // at the chosen point. False when the work ended without passing that point.
  static bool killed_at(void (*work)(), SavePoint point, int nth) {
    int up[2], down[2];
    if (pipe(up) != 0 || pipe(down) != 0) return false;
    pid_t child = fork();
    if (child == 0) {
      close(up[0]);
      close(down[1]);
      to_test = up[1];
      from_test = down[0];
      set_save_point_hook(tell_the_test);
      work();
      _exit(0);
    }
    close(up[1]);
    close(down[0]);
    bool killed = false;
    int seen = 0;
    for (int code; read(up[0], &code, sizeof code) == sizeof code;) {
      if (code == static_cast<int>(point) && ++seen == nth) {
        kill(child, SIGKILL);
        killed = true;
        break;
      }
      char word = 'g';
      if (write(down[1], &word, 1) != 1) break;
    }
    int status = 0;
    waitpid(child, &status, 0);
    close(up[0]);
    close(down[1]);
    return killed;
  }
  // What the next entry does with the directory first, in a child so that
  // this process keeps the state every save starts from.
  static int in_child(bool (*step)()) {
    pid_t child = fork();
    if (child == 0) _exit(step() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::vector<std::string> temporary_files() {
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator("TESTER")) {
      std::string name = e.path().filename().string();
      CommitRecord record;
      bool pending = name == save_journal_name && read_commit_record("TESTER", record) && commit_record_pending(record);
      if (is_game_temp_name(name.c_str(), "TESTER") || pending) left.push_back(name);
    }
    return left;
  }
  // The save killed at one point, and what the next entry makes of it.
  static void kill_at(const KillPoint& k, bool local) {
    Files old_save = character_directory();
    ASSERT_FALSE(killed_at(change_and_save, SavePoint::finished, 2));  // never killed: the save to compare with
    Files new_save = character_directory();
    ASSERT_NE(new_save["TESTER.TRS"], old_save["TESTER.TRS"]);
    ASSERT_NE(new_save["TESTER.OBJ"], old_save["TESTER.OBJ"]);
    if (local) {
      ASSERT_NE(new_save["ZOOMMAPS.DAT"], old_save["ZOOMMAPS.DAT"]);
      ASSERT_NE(new_save["ZOOMMAP.DAT"], old_save["ZOOMMAP.DAT"]);
      ASSERT_NE(new_save["TESTER.CRS"], old_save["TESTER.CRS"]);
    }
    ASSERT_EQ(names_of(new_save), names_of(old_save));
    put_back(old_save);
    ASSERT_TRUE(killed_at(change_and_save, k.point, k.nth)) << "the save never passed this point";
    // The entry that finishes the save may itself be cut short, and finished by the next.
    if (k.point == SavePoint::journal_written) {
      ASSERT_TRUE(killed_at([] { load_character(); }, SavePoint::file_renamed, 2));
    }
    ASSERT_EQ(in_child([] { return load_character(); }), 0);
    Files found = character_directory();
    EXPECT_EQ(temporary_files(), std::vector<std::string>{});
    const Files& expected = k.new_save ? new_save : old_save;
    ASSERT_EQ(names_of(found), names_of(expected));
    for (const auto& [name, bytes] : expected) EXPECT_TRUE(found[name] == bytes) << name << " is of the other save";
    EXPECT_EQ(in_child([] { return enter_world() == game_running; }), 0);
  }
};

// One test a kill point, so that each stays short on a busy machine.
class KilledSaveOnTheWorldMap : public KilledSave, public ::testing::WithParamInterface<KillPoint> {};
class KilledSaveOnALocalMap : public KilledSave, public ::testing::WithParamInterface<KillPoint> {};

TEST_P(KilledSaveOnTheWorldMap, LeavesTheOldSaveOrTheNewWhole) {
  ASSERT_EQ(enter_world(), 0);
  // The map file exists before the save, as after any earlier one.
  ASSERT_TRUE(save_character(0));
  kill_at(GetParam(), false);
}

TEST_P(KilledSaveOnALocalMap, LeavesTheOldSaveOrTheNewWhole) {
  ASSERT_EQ(enter_world(), 0);
  for (int by = -2; by <= 2; ++by) {
    for (int bx = -2; bx <= 2; ++bx) {
      ZoomMap_Clear();
      local_map_buffer.terrain_plane[5][5] = 99;
      // The fixture's first hare lives on the middle map.
      if (bx == 0 && by == 0) local_map_buffer.entries[0] = harness::entry(entry_creature, 10, 10, 1000, 1);
      ASSERT_TRUE(save_zoommap(1000 + bx, 700 + by, 1));
    }
  }
  std::memcpy(player_record.map_name, "ZOOMMAP\0\0\0\0", 12);
  player_record.block_world_x = 1000;
  player_record.block_world_y = 700;
  player_record.saved_local_x = player_record.saved_local_y = 232;
  GetMap(0);
  // The map file of the block exists before the save, as after any earlier one.
  ASSERT_TRUE(save_character(0));
  kill_at(GetParam(), true);
}

std::vector<KillPoint> world_map_kill_points() {
  std::vector<KillPoint> points;
  for (const KillPoint& k : kill_points) {
    if (!k.local_only) points.push_back(k);
  }
  return points;
}

INSTANTIATE_TEST_SUITE_P(At, KilledSaveOnTheWorldMap, ::testing::ValuesIn(world_map_kill_points()),
                         [](const ::testing::TestParamInfo<KillPoint>& info) { return row_name(info.param.what); });
INSTANTIATE_TEST_SUITE_P(At, KilledSaveOnALocalMap, ::testing::ValuesIn(kill_points),
                         [](const ::testing::TestParamInfo<KillPoint>& info) { return row_name(info.param.what); });

// A map change killed at chosen points: a zoom into a cell never visited
// (the world files, the creature file, the player record with the followers in
// its transport list and 25 new local maps), the first zoom of a character
// without a local-map store, a re-centring of the block and the map
// maintenance (the store rebuilt and the markers). The next entry finds the
// directory as it was before the change or as the change left it, whole, with
// no temporary file, and enters with the followers present. A re-centring is
// the block's own save and then the new block's maps: killed between the two,
// the next entry finds the block as that save left it, the world and the store
// untouched, and enters it where the player stood.
enum class Found { whole_old, whole_new, block_saved };
enum class Start { world_map, world_map_without_store, local_block };

struct KilledChange {
  const char* what;
  Start start;
  void (*work)();
  SavePoint point;
  int nth;
  Found found;
};

void zoom_into_a_new_cell() { terrain_map(map_mode_zoom, 0); }
void maintain_the_maps() {
  messages_muted = 1;  // no key to answer its notice with
  map_maintenance();
}
// The player stands a step inside the eastern map of the block.
void walk_off_the_east_edge() { recentre_local_area(); }
void enter_the_village_with_the_follower();

using enum Start;
using enum Found;
const KilledChange killed_changes[] = {
    {"zoom before its first file", world_map, zoom_into_a_new_cell, SavePoint::batch_begun, 1, whole_old},
    {"zoom half way through a world file", world_map, zoom_into_a_new_cell, SavePoint::file_half_written, 1, whole_old},
    {"zoom half way through its record", world_map, zoom_into_a_new_cell, SavePoint::journal_half_written, 1,
     whole_old},
    {"zoom right after its record", world_map, zoom_into_a_new_cell, SavePoint::journal_written, 1, whole_new},
    {"zoom between new maps", world_map, zoom_into_a_new_cell, SavePoint::store_written, 13, whole_new},
    {"zoom after its first rename", world_map, zoom_into_a_new_cell, SavePoint::file_renamed, 1, whole_new},
    {"zoom with the record still there", world_map, zoom_into_a_new_cell, SavePoint::applied, 1, whole_new},
    {"first zoom without a store, its maps staged", world_map_without_store, zoom_into_a_new_cell,
     SavePoint::file_staged, 3, whole_old},
    {"first zoom without a store, half way through its record", world_map_without_store, zoom_into_a_new_cell,
     SavePoint::journal_half_written, 1, whole_old},
    {"first zoom without a store, right after its record", world_map_without_store, zoom_into_a_new_cell,
     SavePoint::journal_written, 1, whole_new},
    {"first zoom without a store, the store half written", world_map_without_store, zoom_into_a_new_cell,
     SavePoint::store_written, 2, whole_new},
    {"recentring before the block is saved", local_block, walk_off_the_east_edge, SavePoint::batch_begun, 1, whole_old},
    {"recentring between the block's save and the new maps", local_block, walk_off_the_east_edge,
     SavePoint::batch_begun, 2, block_saved},
    {"recentring half way through the new maps' record", local_block, walk_off_the_east_edge,
     SavePoint::journal_half_written, 2, block_saved},
    {"recentring right after the new maps' record", local_block, walk_off_the_east_edge, SavePoint::journal_written, 2,
     whole_new},
    {"site entry half way through its record", world_map, enter_the_village_with_the_follower,
     SavePoint::journal_half_written, 1, whole_old},
    {"site entry right after its record", world_map, enter_the_village_with_the_follower, SavePoint::journal_written, 1,
     whole_new},
    {"maintenance with its copies written", world_map, maintain_the_maps, SavePoint::file_staged, 2, whole_old},
    {"maintenance half way through its record", world_map, maintain_the_maps, SavePoint::journal_half_written, 1,
     whole_old},
    {"maintenance between its renames", world_map, maintain_the_maps, SavePoint::file_renamed, 2, whole_new},
};

constexpr int follower_id = 1000;  // the fixture's first creature

// The follower as the world map holds him after a zoom out: hidden on the
// player's cell, he arrives beside the player on the next local map.
void add_follower() { ASSERT_GE(add_crdata_entry(entry_hidden_creature, player_x, player_y, follower_id, 1), 0); }

// On the local map he is a companion who keeps beside the player.
void keep_the_follower_beside_the_player() {
  for (CrdataEntry& e : crdata) {
    int row = e.DATA - kCreatureReferenceBase;
    if (e.TYPE != entry_creature || row < 0 || row >= kLiveCreatureRows || creature_source_ids[row] != follower_id)
      continue;
    creature_table[row].body_class = 1;
    creature_table[row].companion_flags = 256;
    creature_table[row].follow_bits = behaviour_comes_along_bit | 1;
    e.x = player_x + 1;
    e.y = player_y;
  }
  followers_prepared = 1;
}

// The fixture's village lies five cells south; stepping onto it enters it.
void enter_the_village_with_the_follower() {
  for (CrdataEntry& e : crdata) {
    if (e.TYPE == entry_hidden_creature && e.DATA == follower_id) e.y = 705;
  }
  player_y = 705;
  enter_site_here();
}

bool follower_present() {
  for (const CrdataEntry& e : crdata) {
    int row = e.DATA - kCreatureReferenceBase;
    if (e.TYPE == entry_hidden_creature && e.DATA == follower_id) return true;
    if (e.TYPE == entry_creature && row >= 0 && row < kLiveCreatureRows && creature_source_ids[row] == follower_id)
      return true;
  }
  return false;
}

class KilledMapChange : public KilledSave, public ::testing::WithParamInterface<KilledChange> {};

TEST_P(KilledMapChange, LeavesTheDirectoryBeforeOrAfterItWhole) {
  const KilledChange& k = GetParam();
  ASSERT_EQ(enter_world(), 0);
  map_change_test::plain_map_terrain = terrain_coniferous_forest;
  set_local_map_builder(map_change_test::lay_plain_map);
  struct BuilderPutBack {
    ~BuilderPutBack() { set_local_map_builder(nullptr); }
  } builder_put_back;
  if (k.start != world_map_without_store) {
    // A store with one map the maintenance keeps and one it drops.
    ZoomMap_Clear();
    local_map_buffer.memory_plane[3][3] = terrain_coniferous_forest;
    ASSERT_TRUE(save_zoommap(1010, 700, 1));
    ZoomMap_Clear();
    ASSERT_TRUE(save_zoommap(1011, 700, 1));
  }
  add_follower();
  if (k.start == local_block) {
    terrain_map(map_mode_zoom, 0);
    GetMap(0);
    ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
    player_x = 270;
    player_y = 230;
    keep_the_follower_beside_the_player();
  }
  ASSERT_TRUE(follower_present());
  ASSERT_TRUE(save_character(1));
  add_crdata_entry(entry_item, player_x + 2, player_y, kUniqueIdBase + 9, 1);  // the entries change with the map
  Files before = character_directory();
  ASSERT_EQ(before.count("ZOOMMAPS.DAT"), k.start == world_map_without_store ? 0u : 1u);
  constexpr int never = 1000;
  ASSERT_FALSE(killed_at(k.work, SavePoint::finished, never));  // the change to compare with
  Files after = character_directory();
  ASSERT_NE(after["ZOOMMAPS.DAT"], before["ZOOMMAPS.DAT"]);
  if (k.start == world_map_without_store) before.erase("ZOOMMAPS.DAT");
  put_back(before);
  ASSERT_TRUE(killed_at(k.work, k.point, k.nth)) << "the change never passed this point";
  ASSERT_EQ(in_child([] { return load_character(); }), 0);
  Files found = character_directory();
  EXPECT_EQ(temporary_files(), std::vector<std::string>{});
  if (k.found == block_saved) {
    for (const char* name : {"WORLD.DAT", "WORLD.PLM", "DATA.DAT", "BIGMAP.DAT", "ZOOMINDEX.DAT"})
      EXPECT_TRUE(found[name] == before[name]) << name << " is not as before the re-centring";
    EXPECT_TRUE(found["TESTER.TRS"] != before["TESTER.TRS"] && found["TESTER.TRS"] != after["TESTER.TRS"]);
    EXPECT_EQ(in_child([] {
                return enter_world() == game_running && follower_present() && player_record.block_world_x == 1000 &&
                       player_x == 270 && player_y == 230;
              }),
              0);
    return;
  }
  const Files& expected = k.found == whole_new ? after : before;
  ASSERT_EQ(names_of(found), names_of(expected));
  for (const auto& [name, bytes] : expected) EXPECT_TRUE(found[name] == bytes) << name << " is of the other state";
  EXPECT_EQ(in_child([] { return enter_world() == game_running && follower_present(); }), 0);
}

INSTANTIATE_TEST_SUITE_P(At, KilledMapChange, ::testing::ValuesIn(killed_changes),
                         [](const ::testing::TestParamInfo<KilledChange>& info) { return row_name(info.param.what); });

}  // namespace
