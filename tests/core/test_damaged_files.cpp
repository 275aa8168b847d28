// Every file of a saved character, damaged in the ways disks and people damage
// files: cut in half, zeroed, emptied, or with bytes changed at random. Entry
// refuses each case with the file's name and changes nothing, the save's own
// record among them: its sums are what tell this character's files from any
// other's. So are the ways round those checks, and the game's own files.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/character_files.h"
#include "core/crdata_entry.h"
#include "core/entry_kinds.h"
#include "core/file_sums.h"
#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/map_entry.h"
#include "core/object_codes.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/save_journal.h"
#include "creatures/creature_file.h"
#include "creatures/creature_record.h"
#include "screen/draw.h"
#include "screen/messages.h"
#include "screen/snapshots.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/fixture_world.h"
#include "support/harness.h"
#include "wilderness/plant_knowledge.h"
#include "wilderness/wilderness.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/zoom_store.h"

namespace {

using harness::file_bytes;
using harness::row_name;

std::string in_dir(const std::string& name) { return std::string("TESTER/") + name; }

// What tells a file the game rewrote, renamed over or wrote into from one it
// left alone, without reading tens of megabytes after every case.
struct Seen {
  ino_t inode;
  off_t size;
  long long modified_ns;
  bool operator==(const Seen&) const = default;
};

// The directory of the character the game would load now.
std::map<std::string, Seen> directory_state() {
  std::map<std::string, Seen> seen;
  for (const auto& e : std::filesystem::directory_iterator(character_stem)) {
    struct stat st;
    if (stat(e.path().c_str(), &st) != 0) continue;
    seen[e.path().filename().string()] =
        Seen{st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
  }
  return seen;
}

// Megabytes at a time: plain memory and file calls, quick in the sanitizer build.
void write_bytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  static const uint8_t none = 0;
  ASSERT_TRUE(fixture::write_bytes(in_dir(name).c_str(), bytes.empty() ? &none : bytes.data(), bytes.size()));
}

bool same_bytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

struct Damage {
  const char* what;
  std::vector<uint8_t> (*apply)(std::vector<uint8_t> bytes);
};

const Damage damages[] = {
    {"cut in half",
     [](std::vector<uint8_t> b) {
       b.resize(b.size() / 2);
       return b;
     }},
    {"zeroed",
     [](std::vector<uint8_t> b) {
       if (!b.empty()) std::memset(b.data(), 0, b.size());
       return b;
     }},
    {"emptied", [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }},
    {"64 bytes changed at random",
     [](std::vector<uint8_t> b) {
       for (int i = 0; i < 64 && !b.empty(); ++i) {
         b[static_cast<std::size_t>(random_below(static_cast<int>(b.size())))] ^=
             static_cast<uint8_t>(1 + random_below(255));
       }
       return b;
     }},
};

// Which group of files each test damages; together they hold every file a
// saved character has.
const std::vector<std::string> own_files = {"TESTER.TRS", "TESTER.OBJ", "TESTER.CRS"};
const std::vector<std::string> tables = {"CONSTANT.OBJ", "CONSTANT.CRE", "HERBLORE.DAT"};
const std::vector<std::string> world_layers_files = {"WORLD.DAT", "WORLD.PLM"};
const std::vector<std::string> world_entries = {"DATA.DAT", "kulttuuri.dat", "BIGMAP.DAT"};
const std::vector<std::string> markers = {"MARKER.DAT", "EXTRAMARKER.DAT"};
const std::vector<std::string> store_and_record = {"ZOOMMAPS.DAT", "ZOOMINDEX.DAT", "ZOOMMAP.DAT", save_journal_name};

class DamagedFiles : public ::testing::Test {
 protected:
  // The character is entered and saved once in a program; later tests put
  // its files back, as every case does with the file it damaged.
  void SetUp() override {
    ASSERT_TRUE(harness::write_enterable_fixture());
    if (saved.empty()) save_the_character();
    // What a case left (a player's copy, a directory in a file's place) goes.
    for (const auto& e : std::filesystem::directory_iterator("TESTER")) {
      if (saved.count(e.path().filename().string()) == 0 || e.is_directory()) std::filesystem::remove_all(e.path());
    }
    for (const auto& [name, bytes] : saved) put_back(name);
  }

  static void save_the_character() {
    ASSERT_EQ(enter_world(), 0);
    // A plant the character knows, so that the plant knowledge has bytes to damage.
    ObjectRecord plant = {};
    plant.TYPE = category_plant;
    std::strcpy(plant.ocdescr, "yarrow");
    register_plant_knowledge(1, 1, &plant);
    // A local map in the store, and the local map file, so that both are saved.
    ZoomMap_Clear();
    local_map_buffer.terrain_plane[5][5] = 99;
    ASSERT_TRUE(save_zoommap(1001, 700, 1));
    harness::write_file(in_dir("ZOOMMAP.DAT"), std::string(sizeof(CrdataEntry) * WORLD_CRDATA_ROWS, '\0'));
    ASSERT_TRUE(save_character(1));
    for (const auto& e : std::filesystem::directory_iterator("TESTER")) {
      saved[e.path().filename().string()] = file_bytes(e.path().string());
    }
  }

  static void put_back(const std::string& name) { write_bytes(name, saved[name]); }

  // Every damage of every file of the group: refused by name with every file
  // as it was, or (the record) removed and named while the rest loads.
  void damage_each(const std::vector<std::string>& group) {
    seed_random(66);
    for (const std::string& name : group) {
      ASSERT_EQ(saved.count(name), 1u) << name << " is not a file of the saved character";
      for (const Damage& d : damages) {
        SCOPED_TRACE(name + " " + d.what);
        std::vector<uint8_t> damaged = d.apply(saved[name]);
        if (same_bytes(damaged, saved[name])) continue;  // an empty file cannot be cut
        write_bytes(name, damaged);
        std::map<std::string, Seen> before = directory_state();
        message_buffer[0] = '\0';
        bool loaded = load_character();
        EXPECT_NE(std::strstr(message_buffer, name.c_str()), nullptr) << message_buffer;
        EXPECT_NE(std::strstr(message_buffer, "damaged"), nullptr) << message_buffer;
        EXPECT_FALSE(loaded);
        EXPECT_EQ(directory_state(), before);
        put_back(name);
      }
    }
  }

  harness::TempWorkDir dir;
  harness::RecordedWaits waits;
  static std::map<std::string, std::vector<uint8_t>> saved;
};
std::map<std::string, std::vector<uint8_t>> DamagedFiles::saved;

TEST_F(DamagedFiles, EveryFileOfTheSavedCharacterIsInOneGroup) {
  std::set<std::string> grouped;
  for (const auto* group : {&own_files, &tables, &world_layers_files, &world_entries, &markers, &store_and_record}) {
    grouped.insert(group->begin(), group->end());
  }
  for (const auto& [name, bytes] : saved) EXPECT_EQ(grouped.count(name), 1u) << name;
}

TEST_F(DamagedFiles, TheCharactersOwnFilesAreRefusedByName) { damage_each(own_files); }

TEST_F(DamagedFiles, TheTablesOfTheCharacterAreRefusedByName) { damage_each(tables); }

TEST_F(DamagedFiles, TheWorldLayersAreRefusedByName) { damage_each(world_layers_files); }

TEST_F(DamagedFiles, TheWorldEntriesAndCulturesAreRefusedByName) { damage_each(world_entries); }

TEST_F(DamagedFiles, TheMarkerFilesAreRefusedByName) { damage_each(markers); }

TEST_F(DamagedFiles, TheLocalMapStoreAndTheSaveRecordAreRefusedByName) { damage_each(store_and_record); }

// The ways round the save's checks, and a load's reach beyond the game's own
// files, as a player meets them: each case is done to the saved character and
// the character loaded. Every file is left as the case left it, but for the
// one leftover of a save named in `removed`.
struct WayRound {
  const char* what;
  void (*make)();
  bool enters;
  const char* told;     // in a line shown to the player; "" for nothing
  const char* removed;  // "" for none
  bool make_changes_nothing = false;
};

void change_file(const std::string& name, void (*change)(std::vector<uint8_t>&)) {
  std::vector<uint8_t> bytes = file_bytes(in_dir(name));
  change(bytes);
  write_bytes(name, bytes);
}

void flip_a_record_byte(std::vector<uint8_t>& b) { b[b.size() / 2] ^= 0x5A; }
// Another character's file of the same size: another name in the record.
void another_characters_save(std::vector<uint8_t>& b) { std::memcpy(b.data() + 4, "Bera", 4); }
void never_saved_with_sums(std::vector<uint8_t>& b) { b[offsetof(PlayerRecord, saved_with_sums)] = 0; }

// The record of another character's directory: its sums name that one's files.
void other_characters_record() {
  CommitRecord record;
  ASSERT_TRUE(read_commit_record("TESTER", record));
  for (FileSum& f : record.sums) {
    if (f.name.rfind("TESTER.", 0) == 0) f.name = "BERA" + f.name.substr(6);
  }
  ASSERT_TRUE(write_commit_record("TESTER", record));
}

// A full disk while the game changes a file between saves: the record cannot
// be written, so neither it nor the file changes.
void change_on_a_full_disk() {
  ASSERT_TRUE(load_character());
  CreatureRecord hare;
  ASSERT_TRUE(read_creature_slot(0, &hare));
  hare.visit_count += 1;
  struct rlimit before;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  auto previous = signal(SIGXFSZ, SIG_IGN);
  struct rlimit full = before;
  full.rlim_cur = 256;  // less than the record
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  bool written = write_creature_slot(0, hare);
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
}

// A record whose sums name the object kinds twice, as the save of a
// character named Constantin wrote it.
void name_a_file_twice() {
  CommitRecord record;
  ASSERT_TRUE(read_commit_record("TESTER", record));
  for (const FileSum& f : record.sums) {
    if (f.name == "CONSTANT.OBJ") {
      record.sums.push_back(f);
      break;
    }
  }
  ASSERT_TRUE(write_commit_record("TESTER", record));
}

// The program killed right after entry, before any move, and then one byte
// of a file entry wrote changed: entry's own writes are summed as they are made.
void killed_after_entry_then_changed(const char* name) {
  ASSERT_EQ(enter_world(), game_running);
  change_file(name, flip_a_record_byte);
}

// A character made while the prompt took the name: its objects and the
// object kinds are one file, CONSTANT.OBJ, whichever was written last.
void character_named_constantin() {
  ASSERT_TRUE(harness::write_fixture_directory("Constantin"));
  ASSERT_STREQ(character_stem, "CONSTANT");
}

// The same change once there is room again, and the program stopped before the
// next save: the failed write put the sum's mark back, so this change marks it
// again in the record, and the next entry takes the changed file.
void change_again_after_a_full_disk() {
  change_on_a_full_disk();
  CreatureRecord hare;
  ASSERT_TRUE(read_creature_slot(0, &hare));
  hare.visit_count += 2;
  ASSERT_TRUE(write_creature_slot(0, hare));
}

// A stand-in local-map builder: a forest map with a creature placed from its
// template, so that entering the map gives it a slot of the creature file.
int lay_map_with_a_hare(int world_x, int world_y, int) {
  if (zoom_index_find(world_x, world_y) != 0) return 0;
  ZoomMap_Clear();
  local_map_buffer.terrain_plane[5][5] = 99;
  local_map_buffer.entries[0] = harness::entry(entry_creature, 10, 10, harness::fixture_animal_kind, 1);
  save_zoommap(world_x, world_y, 1);
  return 0;
}

// The program killed right after a zoom into a block never visited (its maps
// stored, its creatures given slots as the map was entered), before any save,
// and then one of the files the zoom wrote damaged: entry checks them as
// strictly as after a save.
void killed_after_a_zoom_then_changed(const char* name, void (*change)(std::vector<uint8_t>&)) {
  ASSERT_EQ(enter_world(), game_running);
  set_local_map_builder(lay_map_with_a_hare);
  terrain_map(map_mode_zoom, 0);
  GetMap(0);
  set_local_map_builder(nullptr);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  change_file(name, change);
}

// The same after a search for tracks on the world map, which maps the land
// around first.
void killed_after_a_track_search_then_changed(const char* name, void (*change)(std::vector<uint8_t>&)) {
  ASSERT_EQ(enter_world(), game_running);
  set_local_map_builder(lay_map_with_a_hare);
  search_tracks_world(0);
  set_local_map_builder(nullptr);
  ASSERT_NE(zoom_index_find(player_x + 1, player_y), 0) << "the land around was not mapped";
  change_file(name, change);
}

void cut_in_half(std::vector<uint8_t>& b) { b.resize(b.size() / 2); }
void zeroed(std::vector<uint8_t>& b) { std::fill(b.begin(), b.end(), 0); }

// A record whose renames name the object kinds twice.
void name_a_rename_twice() {
  CommitRecord record;
  ASSERT_TRUE(read_commit_record("TESTER", record));
  const JournalRename twice{std::string("CONSTANT.OBJ") + whole_file_temp_mark + "a1B2c3", "CONSTANT.OBJ"};
  record.renames = {twice, twice};
  ASSERT_TRUE(write_commit_record("TESTER", record));
}

const WayRound ways_round[] = {
    {.what = "one byte of the record changed, another character's save over this one's",
     .make =
         [] {
           change_file(save_journal_name, flip_a_record_byte);
           change_file("TESTER.TRS", another_characters_save);
         },
     .enters = false,
     .told = "The save record JOURNAL.DAT of this character is damaged",
     .removed = ""},
    {.what = "another character's record",
     .make = other_characters_record,
     .enters = false,
     .told = "JOURNAL.DAT of this character belongs to another character, BERA",
     .removed = ""},
    {.what = "the record removed",
     .make = [] { std::filesystem::remove(in_dir(save_journal_name)); },
     .enters = false,
     .told = "The save record JOURNAL.DAT of this character is missing",
     .removed = ""},
    {.what = "the record removed, another character's save over this one's",
     .make =
         [] {
           std::filesystem::remove(in_dir(save_journal_name));
           change_file("TESTER.TRS", another_characters_save);
         },
     .enters = false,
     .told = "The save record JOURNAL.DAT of this character is missing",
     .removed = ""},
    {.what = "no record for a character saved before the sums",
     .make =
         [] {
           std::filesystem::remove(in_dir(save_journal_name));
           change_file("TESTER.TRS", never_saved_with_sums);
         },
     .enters = true,
     .told = "",
     .removed = ""},
    {.what = "the record cannot be rewritten when a file changes",
     .make = change_on_a_full_disk,
     .enters = true,
     .told = "The save record JOURNAL.DAT could not be written",
     .removed = "",
     .make_changes_nothing = true},
    {.what = "a change after the record could not be rewritten, the program stopped before the next save",
     .make = change_again_after_a_full_disk,
     .enters = true,
     .told = "The save record JOURNAL.DAT could not be written",
     .removed = ""},
    {.what = "the player's own copies beside a leftover of a save",
     .make =
         [] {
           for (const char* name :
                {"TESTER.TRS.backup", "WORLD.DAT.bak001", "TESTER.TRS.abcdef", "TESTER.TRS.~tarnveld-a1B2c3"})
             harness::write_file(in_dir(name), "x");
         },
     .enters = true,
     .told = "",
     .removed = "TESTER.TRS.~tarnveld-a1B2c3"},
    {.what = "the save file cannot be read",
     .make =
         [] {
           std::filesystem::remove(in_dir("TESTER.TRS"));
           std::filesystem::create_directory(in_dir("TESTER.TRS"));
         },
     .enters = false,
     .told = "The file TESTER.TRS of this character cannot be read",
     .removed = ""},
    {.what = "the record cannot be read",
     .make =
         [] {
           std::filesystem::remove(in_dir(save_journal_name));
           std::filesystem::create_directory(in_dir(save_journal_name));
         },
     .enters = false,
     .told = "The save record JOURNAL.DAT of this character cannot be read",
     .removed = ""},
    {.what = "a record that names a file twice",
     .make = name_a_file_twice,
     .enters = false,
     .told = "The save record JOURNAL.DAT of this character is damaged (it names the file CONSTANT.OBJ twice)",
     .removed = ""},
    {.what = "killed right after entry, then a same-size change to CONSTANT.OBJ",
     .make = [] { killed_after_entry_then_changed("CONSTANT.OBJ"); },
     .enters = false,
     .told = "The file CONSTANT.OBJ of this character is damaged (its bytes are not those the last save wrote)",
     .removed = ""},
    {.what = "killed right after entry, then a same-size change to HERBLORE.DAT",
     .make = [] { killed_after_entry_then_changed("HERBLORE.DAT"); },
     .enters = false,
     .told = "The file HERBLORE.DAT of this character is damaged (its bytes are not those the last save wrote)",
     .removed = ""},
    {.what = "a record that names a rename twice",
     .make = name_a_rename_twice,
     .enters = false,
     .told = "The save record JOURNAL.DAT of this character is damaged (it names the file CONSTANT.OBJ twice)",
     .removed = ""},
    {.what = "killed right after a zoom, then one byte of the creature file changed",
     .make = [] { killed_after_a_zoom_then_changed("TESTER.CRS", flip_a_record_byte); },
     .enters = false,
     .told = "The file TESTER.CRS of this character is damaged (its bytes are not those the last save wrote)",
     .removed = ""},
    {.what = "killed right after a zoom, then the creature file zeroed",
     .make = [] { killed_after_a_zoom_then_changed("TESTER.CRS", zeroed); },
     .enters = false,
     .told = "The file TESTER.CRS of this character is damaged (its bytes are not those the last save wrote)",
     .removed = ""},
    {.what = "killed right after a zoom, then the creature file cut in half",
     .make = [] { killed_after_a_zoom_then_changed("TESTER.CRS", cut_in_half); },
     .enters = false,
     .told = "The file TESTER.CRS of this character is damaged (it holds",
     .removed = ""},
    {.what = "killed right after a zoom, then the index of the local maps cut in half",
     .make = [] { killed_after_a_zoom_then_changed("ZOOMINDEX.DAT", cut_in_half); },
     .enters = false,
     .told = "The file ZOOMINDEX.DAT of this character is damaged (it holds",
     .removed = ""},
    {.what = "killed right after a zoom, then the maps of the store changed",
     .make = [] { killed_after_a_zoom_then_changed("ZOOMMAPS.DAT", flip_a_record_byte); },
     .enters = false,
     .told = "The file ZOOMMAPS.DAT of this character is damaged (its bytes are not those the last save wrote)",
     .removed = ""},
    {.what = "killed right after a search for tracks on the world map, then the index of the local maps cut in half",
     .make = [] { killed_after_a_track_search_then_changed("ZOOMINDEX.DAT", cut_in_half); },
     .enters = false,
     .told = "The file ZOOMINDEX.DAT of this character is damaged (it holds",
     .removed = ""},
    {.what = "a character named Constantin, made before such names were refused",
     .make = character_named_constantin,
     .enters = false,
     .told = "The character CONSTANT cannot be played, because one of its own files would be the game's file "
             "CONSTANT.OBJ",
     .removed = ""},
};

class WaysRound : public DamagedFiles, public ::testing::WithParamInterface<WayRound> {};

TEST_P(WaysRound, AreRefusedByNameOrKeepThePlayersFiles) {
  const WayRound& w = GetParam();
  std::map<std::string, Seen> saved_state = directory_state();
  message_buffer[0] = '\0';
  w.make();
  std::string told = message_buffer;
  std::map<std::string, Seen> before = directory_state();
  if (w.make_changes_nothing) {
    EXPECT_EQ(before, saved_state) << "the failed change changed a file";
  }
  message_buffer[0] = '\0';
  EXPECT_EQ(load_character(), w.enters);
  told += message_buffer;
  if (w.told[0] != '\0') {
    EXPECT_NE(told.find(w.told), std::string::npos) << told;
  } else {
    EXPECT_EQ(told.find("of this character"), std::string::npos) << told;
  }
  if (w.removed[0] != '\0') {
    EXPECT_EQ(before.erase(w.removed), 1u);
    EXPECT_EQ(harness::file_size(in_dir(w.removed)), -1);
  }
  EXPECT_EQ(directory_state(), before);
}

INSTANTIATE_TEST_SUITE_P(When, WaysRound, ::testing::ValuesIn(ways_round),
                         [](const ::testing::TestParamInfo<WayRound>& info) { return row_name(info.param.what); });

// The files the game reads from its own directory, damaged five ways each:
// entry names the file before anything of the character is read, and the
// character's files stay as they were. A flip is of a byte the format holds
// (a digit, a line end, a key's mark): a flipped letter in a name is a name.
// A text cut anywhere is a shorter text its reader reads whole, so a cut is
// none of the five.
struct GameFile {
  const char* row;
  const char* name;
  const char* flip_near;    // the flipped byte is the first of this text (none: no flip)...
  int flip_at;              // ...and this many bytes on
  bool garbage_is_comment;  // lines outside the format's blocks are comment
};

const GameFile game_files[] = {
    {"Rays", "linedist.arr", "1", 0, false},
    {"MensNames", "eastm.dat", "\n", 0, false},
    {"WomensNames", "eastf.dat", "\n", 0, false},
    {"WildFlora", "flora_wild.txt", "[CARB:", 6, true},
    {"FieldFlora", "flora_fields.txt", "[CARB:", 6, true},
    {"CoreMessages", "messages/trv_core.txt", "/\n.", 2, false},
    {"PlantNames", "messages/trv_uname_flora.txt", "\n", 0, false},
    {"Notes", "NOTES.STD", "*", 0, false},
    {"Skills", "ini_skills.txt", "\n.", 1, false},
    // A changed letter of a scenario, a definition or a ritual is a text
    // they read; garbage typed over a definition file or a ritual is comment
    // and ritual text.
    {"Scenario", "RNDCAMP.0", nullptr, 0, false},
    {"Tools", "diy_tools.txt", nullptr, 0, true},
    {"Buildings", "biy_buildings.txt", nullptr, 0, true},
    {"Dishes", "cookery_dishes.txt", nullptr, 0, true},
    {"MakeMenu", "menudef_make.txt", nullptr, 0, true},
    {"HuntingRitual", "HUNT.RIT", nullptr, 0, true},
};

std::vector<uint8_t> garbage(std::vector<uint8_t>) {
  std::string text = "garbage\ntyped over the file by someone who meant well and had no idea what it held\n";
  return std::vector<uint8_t>(text.begin(), text.end());
}

void PrintTo(const GameFile& file, std::ostream* out) { *out << file.name; }

class DamagedGameFiles : public DamagedFiles, public ::testing::WithParamInterface<GameFile> {};

TEST_P(DamagedGameFiles, AreNamedBeforeTheCharacterIsRead) {
  const GameFile& g = GetParam();
  for (const GameFile& f : game_files) harness::copy_game_file(f.name);
  harness::copy_game_file("messages");
  const std::vector<uint8_t> whole = file_bytes(g.name);
  ASSERT_FALSE(whole.empty()) << g.name;
  std::string text(whole.begin(), whole.end());
  seed_random(72);
  std::vector<std::vector<uint8_t>> damaged;
  for (const Damage& d : damages) {
    if (std::strcmp(d.what, "cut in half") != 0) damaged.push_back(d.apply(whole));
  }
  // Garbage in a flora file is comment to its reader: it is read as a file of
  // no plants, and entry goes on.
  if (!g.garbage_is_comment) damaged.push_back(garbage(whole));
  if (g.flip_near) {
    std::size_t flip = text.find(g.flip_near);
    ASSERT_NE(flip, std::string::npos) << g.name;
    damaged.push_back(whole);
    damaged.back()[flip + static_cast<std::size_t>(g.flip_at)] ^= 0xFF;
  }
  const std::map<std::string, Seen> before = directory_state();
  for (const std::vector<uint8_t>& bytes : damaged) {
    SCOPED_TRACE(std::string(g.name) + ", damage " + std::to_string(&bytes - damaged.data()));
    harness::write_file(g.name, std::string(bytes.begin(), bytes.end()));
    message_buffer[0] = '\0';
    EXPECT_EQ(enter_world(), game_save_refused);
    std::string named = std::string("The game file ") + g.name + " is damaged";
    EXPECT_NE(std::strstr(message_buffer, named.c_str()), nullptr) << message_buffer;
    EXPECT_EQ(directory_state(), before);
  }
  harness::write_file(g.name, text);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedGameFiles, ::testing::ValuesIn(game_files),
                         [](const ::testing::TestParamInfo<GameFile>& info) { return std::string(info.param.row); });

// A refused entry takes its "Bringing the character into Tarnveld ... Wait a
// moment" box away before the player reads why, leaving the menu as it was.
TEST_F(DamagedFiles, ARefusedEntryTakesTheLoadingBoxAway) {
  for (const char* name :
       {"eastm.dat", "eastf.dat", "flora_wild.txt", "flora_fields.txt", "messages", "NOTES.STD", "linedist.arr"})
    harness::copy_game_file(name);
  harness::HeadlessScreen screen;
  create_offscreen_surfaces();  // as the game's start-up makes them
  struct Case {
    const char* damaged;
  };
  const Case cases[] = {{"flora_wild.txt"}, {"TESTER/TESTER.TRS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damaged);
    const std::vector<uint8_t> whole = file_bytes(c.damaged);
    harness::write_file(c.damaged, "garbage\x01\n");
    fill_rect(0, 0, 799, 599, map_rgb(0, 90, 0));
    flip_screen();
    SDL_Surface* menu = harness::screen_copy();
    EXPECT_EQ(enter_world(), game_save_refused);
    EXPECT_TRUE(harness::same_on_screen(menu, 590, 10, 205, 125)) << "the box stays over the menu";
    SDL_FreeSurface(menu);
    harness::write_file(c.damaged, std::string(whole.begin(), whole.end()));
  }
}

// The game changes files between saves (a cell of the world, a creature's slot,
// a stored local map). A file it writes whole (the world) keeps a sum, that of
// its new bytes; one written in place is checked for size at entry, and the
// next save gives it its sum again.
TEST_F(DamagedFiles, FilesChangedBetweenSavesAreEnteredAndSummedAtTheNextSave) {
  ASSERT_TRUE(load_character());
  ASSERT_TRUE(set_world_cell(1001, 701, 3));
  CreatureRecord hare;
  ASSERT_TRUE(read_creature_slot(0, &hare));
  hare.visit_count += 1;
  ASSERT_TRUE(write_creature_slot(0, hare));
  ZoomMap_Clear();
  ASSERT_TRUE(save_zoommap(1002, 700, 1));
  auto known_of = [](const char* name) {
    for (const FileSum& f : known_sums()) {
      if (f.name == name) return f.known;
    }
    return false;
  };
  for (const char* name : {"TESTER.CRS", "ZOOMMAPS.DAT", "ZOOMINDEX.DAT"}) EXPECT_FALSE(known_of(name)) << name;
  EXPECT_TRUE(known_of("TESTER.TRS"));
  EXPECT_TRUE(known_of("WORLD.DAT"));
  message_buffer[0] = '\0';
  EXPECT_TRUE(load_character()) << message_buffer;
  ASSERT_TRUE(save_character(0));
  for (const char* name : {"WORLD.DAT", "TESTER.CRS", "ZOOMMAPS.DAT", "ZOOMINDEX.DAT"})
    EXPECT_TRUE(known_of(name)) << name;
  EXPECT_TRUE(load_character());
}

// The opens of each file of the character directory while `run` runs, by
// base name, as the kernel reports them: the game needs no seam of its own.
std::map<std::string, int> opens_during(void (*run)()) {
  std::map<std::string, int> opens;
  int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  EXPECT_GE(watch, 0);
  if (watch < 0) return opens;
  EXPECT_GE(inotify_add_watch(watch, character_stem, IN_OPEN), 0);
  run();
  alignas(inotify_event) char events[1 << 16];
  for (ssize_t n; (n = read(watch, events, sizeof events)) > 0;) {
    for (char* at = events; at < events + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(at);
      EXPECT_EQ(e->mask & IN_Q_OVERFLOW, 0u) << "opens were lost";
      if (e->len > 0) ++opens[e->name];
      at += sizeof(inotify_event) + e->len;
    }
  }
  close(watch);
  return opens;
}

// Entry reads every table, layer and marker file of the character once: the
// check that sums it and the loader that reads it share the one read, and
// each build of the object kinds reads back what the last one wrote from memory.
TEST_F(DamagedFiles, EntryOpensEachFileItReadsOnce) {
  std::map<std::string, int> opens = opens_during([] { ASSERT_EQ(enter_world(), game_running); });
  for (const char* name : {"TESTER.TRS", "TESTER.OBJ", "CONSTANT.OBJ", "CONSTANT.CRE", "kulttuuri.dat", "MARKER.DAT",
                           "EXTRAMARKER.DAT", "WORLD.DAT", "WORLD.PLM", "DATA.DAT", "HERBLORE.DAT"}) {
    EXPECT_EQ(opens[name], 1) << name;
  }
}

// What entry writes (the object kinds, the plant knowledge, and whatever the
// catch-up of the creatures and the map at entry change) is summed as it is
// written: killed at any moment after entry, no file is left to its size.
TEST_F(DamagedFiles, EntryLeavesEveryFileOfTheRecordSummed) {
  ASSERT_EQ(enter_world(), game_running);
  CommitRecord record;
  ASSERT_TRUE(read_commit_record("TESTER", record));
  for (const FileSum& f : record.sums) EXPECT_TRUE(f.known) << f.name;
  for (const FileSum& f : known_sums()) EXPECT_TRUE(f.known) << f.name;
}

// A character saved before the sums: its files are checked for the sizes the
// game writes and, in the local-map store, for maps that match their index.
struct OldDamage {
  const char* file;
  const char* what;
  long keep;  // bytes kept; -1 zeroes the whole file
};

const OldDamage old_damages[] = {
    {"WORLD.DAT", "emptied", 0},
    {"DATA.DAT", "cut in a row", 1000},
    {"kulttuuri.dat", "cut", 100},
    {"TESTER.CRS", "emptied", 0},
    {"HERBLORE.DAT", "cut in a row", 500},
    {"ZOOMINDEX.DAT", "zeroed", -1},
    {"ZOOMMAPS.DAT", "cut to one map", static_cast<long>(sizeof(ZoomMapRecord))},
};

TEST(DamagedOldFiles, ACharacterWithoutSumsIsCheckedBySizeAndStore) {
  harness::TempWorkDir dir;
  harness::RecordedWaits waits;
  for (const OldDamage& d : old_damages) {
    SCOPED_TRACE(std::string(d.file) + " " + d.what);
    ASSERT_TRUE(harness::write_fixture_directory());
    harness::write_file(in_dir("HERBLORE.DAT"), std::string(2 * sizeof(PlantKnowledge), '\0'));
    for (int x : {1001, 1002}) {
      ZoomMap_Clear();
      ASSERT_TRUE(save_zoommap(x, 700, 1));
    }
    std::vector<uint8_t> bytes = file_bytes(in_dir(d.file));
    if (d.keep < 0) {
      std::memset(bytes.data(), 0, bytes.size());
    } else {
      bytes.resize(static_cast<std::size_t>(d.keep));
    }
    write_bytes(d.file, bytes);
    std::map<std::string, Seen> before = directory_state();
    message_buffer[0] = '\0';
    EXPECT_FALSE(load_character());
    EXPECT_NE(std::strstr(message_buffer, d.file), nullptr) << message_buffer;
    EXPECT_EQ(directory_state(), before);
  }
}

// A save of the version before the sums, cut short after its record: entry
// still carries it out, and leaves a record of today's format with no save
// pending.
TEST(DamagedOldFiles, ARecordOfTheFirstFormatIsCarriedOut) {
  harness::TempWorkDir dir;
  harness::RecordedWaits waits;
  ASSERT_TRUE(harness::write_fixture_directory());
  std::vector<uint8_t> staged = file_bytes(in_dir("TESTER.TRS"));
  staged[100] ^= 0x5A;
  harness::write_file(in_dir("TESTER.TRS.abcdef"), std::string(staged.begin(), staged.end()));
  std::string record("TVJRNL01", 8);
  const int32_t counts[2] = {0, 1};
  record.append(reinterpret_cast<const char*>(counts), sizeof counts);
  char rename_row[128] = "TESTER.TRS.abcdef";
  std::memcpy(rename_row + 64, "TESTER.TRS", 11);
  record.append(rename_row, sizeof rename_row);
  uint32_t fnv = 2166136261u;
  for (char c : record) fnv = (fnv ^ static_cast<uint8_t>(c)) * 16777619u;
  const uint32_t end[2] = {fnv, static_cast<uint32_t>(record.size())};
  record += std::string("TVJEND01", 8) + std::string(reinterpret_cast<const char*>(end), sizeof end);
  harness::write_file(in_dir(save_journal_name), record);

  ASSERT_TRUE(load_character());
  EXPECT_EQ(file_bytes(in_dir("TESTER.TRS")), staged);
  EXPECT_EQ(harness::file_size(in_dir("TESTER.TRS.abcdef")), -1);
  CommitRecord settled;
  ASSERT_TRUE(read_commit_record("TESTER", settled));
  EXPECT_FALSE(commit_record_pending(settled));
  std::vector<uint8_t> now = file_bytes(in_dir(save_journal_name));
  ASSERT_GE(now.size(), 8u);
  EXPECT_EQ(std::string(now.begin(), now.begin() + 8), "TVJRNL02");
}

}  // namespace
