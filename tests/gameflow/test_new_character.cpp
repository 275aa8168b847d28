// A new character from the main menu into the world: the real program run
// with a key script from a clean working directory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/game_state.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "creatures/creature_record.h"
#include "gameflow/course.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* stem = "ANDER";
constexpr const char* facts_file = "facts.txt";

// What the program's own files and tables held at a moment of the run, noted
// by the running program for the test to read once it has ended.
void note(const std::string& key, long value) {
  std::FILE* f = std::fopen(facts_file, "a");
  if (!f) return;
  std::fprintf(f, "%s %ld\n", key.c_str(), value);
  std::fclose(f);
}

std::map<std::string, long> read_facts() {
  std::map<std::string, long> facts;
  std::ifstream in(facts_file);
  std::string key;
  long value;
  while (in >> key >> value) facts[key] = value;
  return facts;
}

std::string in_dir(const char* name) { return std::string(stem) + "/" + name; }

std::string shot(const char* name) { return std::string(TARNVELD_BINARY_DIR) + "/screenshots/" + name; }

// Positions as "x,y" words; the test counts the different ones.
void note_position(const char* where) {
  note(std::string(where) + ":" + std::to_string(player_x) + "," + std::to_string(player_y), 1);
}
void note_world_position() {
  if (!is_world_map()) return;
  note_position("world");
  harness::save_screen_bmp(shot("new_character_world.bmp"));
}
void note_local_position() {
  if (is_world_map()) return;
  note_position("local");
  harness::save_screen_bmp(shot("new_character_local.bmp"));
}

void note_files_after_creation() {
  for (const char* name : {"ANDER.TRS", "ANDER.OBJ", "ANDER.CRS", "CONSTANT.CRE", "CONSTANT.OBJ", "WORLD.DAT",
                           "kulttuuri.dat", "names.dat", "story.txt", "taskdata.trv"})
    note(std::string("size:") + name, harness::file_size(in_dir(name)));
  std::vector<uint8_t> crs = harness::file_bytes(in_dir("ANDER.CRS"));
  long occupied = 0;
  for (std::size_t at = 0; at < crs.size(); at += 1384) occupied += crs[at] != 0;
  note("crs_records_with_a_body", occupied);
  note("same_kinds", harness::file_bytes(in_dir("CONSTANT.OBJ")) == harness::file_bytes("CONSTANT.OBJ"));
  std::ifstream story(in_dir("story.txt"));
  std::string first, second;
  std::getline(story, first);
  std::getline(story, second);
  note("story_names_the_title", first == "Scenario: A village beside you");
  note("story_second_line_is_the_picture", second == "scenario_1.png");
  note("start_x", player_x);
  note("start_y", player_y);
  note("start_facing", facing);
  note("event_at_first_timer_page", player_record.scenario_event);
}

void note_after_first_pass() {
  note_position("world");
  note("event_after_first_pass", player_record.scenario_event);
  note("village_north", world_terrain_at(player_x, player_y - 1));
  note("field_north_east", world_terrain_at(player_x + 1, player_y - 1));
}

void note_shown_lines() {
  std::ofstream out("shown.txt");
  for (const std::string& line : harness::shown_lines()) out << line << "\n";
}

// One key of a script played from the title screen: a look at the game before
// it, and the typed character where it is not the key's own, given or worked
// out at the time.
struct ScriptKey {
  SDLKey key;
  void (*before)() = nullptr;
  uint16_t unicode = 0;
  uint16_t (*typed)() = nullptr;
};

// Key n of the script, one each time the program waits with nothing queued.
// Past its end the window is closed, which in the main menu leaves at once; a
// run that will not end fails.
template <std::size_t N>
void give_script_key(const ScriptKey (&script)[N], int n) {
  if (n >= static_cast<int>(N)) {
    if (n > static_cast<int>(N) + 20) std::_Exit(EXIT_FAILURE);
    return harness::push_window_close();
  }
  const ScriptKey& k = script[n];
  if (k.before) k.before();
  const uint16_t typed = k.typed ? k.typed() : k.unicode;
  if (typed >= 'A' && typed <= 'Z')
    return harness::push_key(static_cast<SDLKey>(typed - 'A' + 'a'), KMOD_LSHIFT, typed);
  if (typed) return harness::push_key(k.typed ? static_cast<SDLKey>(typed) : k.key, KMOD_NONE, typed);
  return harness::push_key(k.key, KMOD_NONE, k.key < 128 ? static_cast<uint16_t>(k.key) : 0);
}

// One event each time the program waits with nothing queued.
void play_a_new_character() {
  static int step = 0;
  const int n = step++;
  static const ScriptKey script[] = {
      {SDLK_SPACE, nullptr},  // the intro
      {SDLK_DOWN, nullptr},
      {SDLK_RETURN, nullptr},  // CREATE
      {SDLK_q, nullptr},       // Quick
      {SDLK_a, nullptr},
      {SDLK_n, nullptr},
      {SDLK_d, nullptr},
      {SDLK_e, nullptr},
      {SDLK_r, nullptr},
      {SDLK_RETURN, nullptr},                    // the name
      {SDLK_1, nullptr},                         // the free game
      {SDLK_ESCAPE, note_files_after_creation},  // leaves the first-timer page
      {SDLK_SPACE, nullptr},                     // the story
      {SDLK_DOWN, note_after_first_pass},        // steps on the world map: back, turn, ahead
      {SDLK_LEFT, note_world_position},
      {SDLK_UP, note_world_position},
      {SDLK_RETURN, note_world_position},  // into the local map
      {SDLK_UP, note_local_position},      // a step ahead, or a turn and a step, till one is free
      {SDLK_LEFT, note_local_position},
      {SDLK_UP, note_local_position},
      {SDLK_LEFT, note_local_position},
      {SDLK_UP, note_local_position},
      {SDLK_LEFT, note_local_position},
      {SDLK_UP, note_local_position},
      {SDLK_q, note_shown_lines, 'Q'},  // quit and save
      {SDLK_y, nullptr},
      {SDLK_y, nullptr},
      {SDLK_SPACE, nullptr},
  };
  give_script_key(script, n);
}

// Only the game's own files, as a newcomer's game directory holds them.
void lay_out_game_directory() {
  for (const auto& entry : fs::directory_iterator(TARNVELD_SOURCE_DIR "/data"))
    harness::copy_game_file(entry.path().filename().string());
  for (const char* name : {"truegfx", "audio", "TARNVELD.FNT", "palette.nfo", "trvicon.bmp", "linedist.arr"})
    harness::copy_game_file(name);
}

// The real program run from a clean game directory with the time's seed pinned
// and a key script; what the run noted.
std::map<std::string, long> run_from_title_screen(int seed, void (*script)()) {
  lay_out_game_directory();
  harness::PinnedTimeSeed pinned(seed);
  harness::RecordedWaits waits;
  fs::create_directories(shot(""));
  EXPECT_EXIT(
      {
        set_input_queue_empty_hook(script);
        run_program();
      },
      ::testing::ExitedWithCode(0), "");
  return read_facts();
}

TEST(NewCharacter, IsCreatedFromTheMenuAndWalksTheWorldAndALocalMapAndIsSaved) {
  harness::FreshGame game;
  std::map<std::string, long> facts = run_from_title_screen(2024, play_a_new_character);
  ASSERT_FALSE(facts.empty()) << "the program never reached the first-timer page";
  EXPECT_EQ(facts["size:ANDER.TRS"], 5716);
  EXPECT_GT(facts["size:ANDER.OBJ"], 0);
  EXPECT_EQ(facts["size:ANDER.CRS"], 4152000);
  EXPECT_EQ(facts["crs_records_with_a_body"], 0);
  EXPECT_EQ(facts["size:CONSTANT.CRE"], 1384000);
  EXPECT_EQ(facts["same_kinds"], 1);
  for (const char* name : {"size:WORLD.DAT", "size:kulttuuri.dat", "size:names.dat", "size:story.txt"})
    EXPECT_GT(facts[name], 0) << name;
  EXPECT_EQ(facts["size:taskdata.trv"], -1) << "the free game writes no task file";
  EXPECT_EQ(facts["story_names_the_title"], 1);
  EXPECT_EQ(facts["story_second_line_is_the_picture"], 1) << "no summary in the story";
  EXPECT_EQ(facts["start_facing"], 3);
  EXPECT_EQ(facts["event_at_first_timer_page"], 1);
  EXPECT_EQ(facts["event_after_first_pass"], 0);
  EXPECT_EQ(facts["village_north"], terrain_village);
  EXPECT_EQ(facts["field_north_east"], terrain_field);
  auto positions = [&](const std::string& where) {
    int n = 0;
    for (const auto& [key, value] : facts) n += key.rfind(where + ":", 0) == 0;
    return n;
  };
  EXPECT_GT(positions("world"), 1) << "steps on the world map";
  EXPECT_GT(positions("local"), 1) << "steps on the local map; the messages shown:\n"
                                   << std::ifstream("shown.txt").rdbuf();

  std::vector<uint8_t> cre = harness::file_bytes(in_dir("CONSTANT.CRE"));
  ASSERT_EQ(cre.size(), 1384000u);
  // Record 0 is the cleared record: no culture, the usual Kerroin.
  EXPECT_EQ(cre[offsetof(CreatureRecord, culture)], 255);
  EXPECT_EQ(cre[offsetof(CreatureRecord, Kerroin)], 30);
  PlayerRecord saved{};
  std::vector<uint8_t> trs = harness::file_bytes(in_dir("ANDER.TRS"));
  ASSERT_EQ(trs.size(), sizeof saved);
  std::memcpy(&saved, trs.data(), sizeof saved);
  EXPECT_EQ(saved.scenario_event, 0);
  EXPECT_STREQ(saved.story_dir, stem);
  EXPECT_STREQ(saved.map_name, "ZOOMMAP") << "saved on the local map";
}

// --- A trapper from the title screen: custom creation with the trapper's start
// and the basic course, its kit, its first task, a snare set on the local map,
// then saved, quit and loaded again.

constexpr const char* trapper_stem = "TRAPPER";
constexpr const char* snare_name = "Loop snare";

int carried_count(const char* name) {
  int n = 0;
  for (int slot = 0; slot < 100; ++slot) {
    if (player_record.inventory_ids[slot] == 0) continue;
    ObjectRecord r{};
    get_object_record(&r, player_record.inventory_ids[slot]);
    if (std::strcmp(r.ocdescr, name) == 0) n += player_record.inventory_counts[slot];
  }
  return n;
}

// The letter of the loop snare in the list of tools to apply, which lists the
// pack's tools in slot order.
uint16_t snare_letter() {
  int index = 0;
  for (int slot = 0; slot < 100; ++slot) {
    if (player_record.inventory_ids[slot] == 0) continue;
    ObjectRecord r{};
    get_object_record(&r, player_record.inventory_ids[slot]);
    if (r.TYPE != category_tool) continue;
    if (std::strcmp(r.ocdescr, snare_name) == 0) break;
    ++index;
  }
  return static_cast<uint16_t>(index < 26 ? 'a' + index : 'A' + index - 26);
}

// The state the save is to keep: place, map, pack, wounds, course, and the
// traps of the map with what they hold.
void note_state(const std::string& when) {
  note(when + ":x", player_x);
  note(when + ":y", player_y);
  note(when + ":block_x", player_record.block_world_x);
  note(when + ":block_y", player_record.block_world_y);
  note(when + ":world_map", is_world_map());
  note(when + ":course_task", player_record.course_task);
  note(when + ":scenario_event", player_record.scenario_event);
  note(when + ":total_minutes", player_record.total_minutes);
  unsigned long pack = 0;
  for (int slot = 0; slot < 100; ++slot)
    pack = pack * 31 + static_cast<unsigned long>(player_record.inventory_ids[slot]) * 7 +
           static_cast<unsigned long>(player_record.inventory_counts[slot]);
  note(when + ":pack", static_cast<long>(pack % 1000000007));
  note(when + ":snares_carried", carried_count(snare_name));
  int traps = 0;
  unsigned long trap_places = 0;
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_trap) continue;
    ++traps;
    trap_places = trap_places * 1009 + static_cast<unsigned long>(e.x * 401 + e.y);
    ObjectRecord r{};
    get_object_record(&r, e.DATA);
    if (std::strcmp(r.ocdescr, snare_name) == 0)
      note(when + ":snare_set_near", std::abs(e.x - player_x) <= 1 && std::abs(e.y - player_y) <= 1);
  }
  note(when + ":traps", traps);
  note(when + ":trap_places", static_cast<long>(trap_places % 1000000007));
}

void note_creation() {
  note("event_at_first_timer_page", player_record.scenario_event);
  note("course_task_at_first_timer_page", player_record.course_task);
}
void note_kit() {
  note("kit:loop_snare", carried_count(snare_name));
  note("kit:fox_trap", carried_count("\"K\xE4p\xE4l\xE4lauta\"-Fox trap"));
  note("kit:wooden_stakes", carried_count("Wooden stake"));
  note("kit:shovel", carried_count("Shovel"));
  note("kit:handaxe", carried_count("Handaxe"));
  note("event_after_first_pass", player_record.scenario_event);
  note("page_state_before", course_task_state);
}
void note_page() {
  note("page_state_on_page", course_task_state);
  harness::save_screen_bmp(shot("trapper_first_task.bmp"));
}
void note_before_save() {
  note_state("saved");
  harness::save_screen_bmp(shot("trapper_snare_set.bmp"));
}
void note_after_load() {
  note_state("loaded");
  harness::save_screen_bmp(shot("trapper_loaded.bmp"));
}

void play_a_trapper() {
  static int step = 0;
  const int n = step++;
  static const ScriptKey script[] = {
      {SDLK_SPACE, nullptr},  // the intro
      {SDLK_DOWN, nullptr},
      {SDLK_RETURN, nullptr},  // CREATE
      {SDLK_c, nullptr},       // Custom
      {SDLK_t, nullptr},
      {SDLK_r, nullptr},
      {SDLK_a, nullptr},
      {SDLK_p, nullptr},
      {SDLK_p, nullptr},
      {SDLK_e, nullptr},
      {SDLK_r, nullptr},
      {SDLK_RETURN, nullptr},  // the name
      {SDLK_DOWN, nullptr},    // the culture
      {SDLK_2, nullptr},
      {SDLK_m, nullptr},       // sex
      {SDLK_RETURN, nullptr},  // the first portrait
      {SDLK_4, nullptr},       // winter
      {SDLK_y, nullptr},       // the profile kept
      {SDLK_ESCAPE, nullptr},  // the rituals known
      {SDLK_PLUS, nullptr},    // five skills one step up
      {SDLK_DOWN, nullptr},
      {SDLK_PLUS, nullptr},
      {SDLK_DOWN, nullptr},
      {SDLK_PLUS, nullptr},
      {SDLK_DOWN, nullptr},
      {SDLK_PLUS, nullptr},
      {SDLK_DOWN, nullptr},
      {SDLK_PLUS, nullptr},
      {SDLK_y, nullptr},     // happy with them
      {SDLK_e, nullptr},     // this world
      {SDLK_DOWN, nullptr},  // the trapper, seventh in the list
      {SDLK_DOWN, nullptr},
      {SDLK_DOWN, nullptr},
      {SDLK_DOWN, nullptr},
      {SDLK_DOWN, nullptr},
      {SDLK_DOWN, nullptr},
      {SDLK_RETURN, nullptr},
      {SDLK_y, nullptr},             // this scenario
      {SDLK_SPACE, nullptr},         // objects and creatures made
      {SDLK_2, nullptr},             // the basic course
      {SDLK_SPACE, nullptr},         // the closing box
      {SDLK_ESCAPE, note_creation},  // leaves the first-timer page
      {SDLK_SPACE, nullptr},         // the story
      {SDLK_PERIOD, note_kit},       // the kit came on the first pass; commands till the task page
      {SDLK_PERIOD, nullptr},
      {SDLK_PERIOD, nullptr},
      {SDLK_PERIOD, nullptr},
      {SDLK_ESCAPE, note_page},  // the first task's page
      {SDLK_PERIOD, nullptr},
      {SDLK_RETURN, nullptr},              // into the local map
      {SDLK_a, nullptr},                   // apply
      {SDLK_a, nullptr, 0, snare_letter},  // the loop snare
      {SDLK_UP, nullptr},                  // the square north of the player, in his sight
      {SDLK_q, note_before_save, 'Q'},     // quit and save
      {SDLK_y, nullptr},
      {SDLK_y, nullptr},
      {SDLK_SPACE, nullptr},
      {SDLK_RETURN, nullptr},  // LOAD SAVED CHARACTER
      {SDLK_RETURN, nullptr},  // the trapper
      {SDLK_SPACE, nullptr},   // the story
      {SDLK_PERIOD, note_after_load},
      {SDLK_q, nullptr, 'Q'},  // quit and save again
      {SDLK_y, nullptr},
      {SDLK_y, nullptr},
      {SDLK_SPACE, nullptr},
  };
  give_script_key(script, n);
}

TEST(NewCharacter, ATrapperFromTheTitleScreenSetsASnareAndIsSavedAndLoadedAlike) {
  harness::FreshGame game;
  std::map<std::string, long> facts = run_from_title_screen(2025, play_a_trapper);
  ASSERT_FALSE(facts.empty()) << "the program never reached the first-timer page";
  EXPECT_EQ(facts["event_at_first_timer_page"], 6);
  EXPECT_EQ(facts["course_task_at_first_timer_page"], 0) << "the basic course's first task";
  EXPECT_EQ(facts["event_after_first_pass"], 0);
  for (const char* item : {"kit:loop_snare", "kit:fox_trap", "kit:shovel", "kit:handaxe"})
    EXPECT_GE(facts[item], 1) << item;
  EXPECT_GE(facts["kit:wooden_stakes"], 25);
  EXPECT_EQ(facts["page_state_before"], -1);
  EXPECT_EQ(facts["page_state_on_page"], 0) << "the first task's page";
  EXPECT_EQ(facts["saved:world_map"], 0) << "on the local map";
  EXPECT_EQ(facts["saved:snare_set_near"], 1) << "the snare beside the player";
  EXPECT_EQ(facts["saved:snares_carried"], facts["kit:loop_snare"] - 1);
  for (const char* what : {":x", ":y", ":block_x", ":block_y", ":world_map", ":course_task", ":scenario_event",
                           ":total_minutes", ":pack", ":snares_carried", ":traps", ":trap_places", ":snare_set_near"})
    EXPECT_EQ(facts[std::string("loaded") + what], facts[std::string("saved") + what]) << what;
}

}  // namespace
