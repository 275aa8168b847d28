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

#include "core/game_state.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "creatures/creature_record.h"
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
  for (const char* name : {"ANDER.ZAS", "ANDER.OBJ", "ANDER.CRS", "CONSTANT.CRE", "CONSTANT.OBJ", "WORLD.DAT",
                           "kulttuuri.dat", "names.dat", "story.txt", "taskdata.zav"})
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

// One event each time the program waits with nothing queued.
void play_a_new_character() {
  static int step = 0;
  const int n = step++;
  struct Key {
    SDLKey key;
    void (*before)();
    uint16_t unicode = 0;  // the typed character where it is not the key's own
  };
  static const Key script[] = {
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
  constexpr int script_length = static_cast<int>(sizeof script / sizeof script[0]);
  if (n < script_length) {
    if (script[n].before) script[n].before();
    const SDLKey key = script[n].key;
    const uint16_t typed = key < 128 ? static_cast<uint16_t>(key) : 0;
    if (script[n].unicode) return harness::push_key(key, KMOD_LSHIFT, script[n].unicode);
    return harness::push_key(key, KMOD_NONE, typed);
  }
  // Back in the main menu: closing the window leaves at once.
  if (n > script_length + 20) std::_Exit(EXIT_FAILURE);
  harness::push_window_close();
}

// Only the game's own files, as a newcomer's game directory holds them.
void lay_out_game_directory() {
  for (const auto& entry : fs::directory_iterator(TARNVELD_SOURCE_DIR "/data"))
    harness::copy_game_file(entry.path().filename().string());
  for (const char* name : {"truegfx", "audio", "ZAV.FNT", "palette.nfo", "zavicon.bmp", "linedist.arr"})
    harness::copy_game_file(name);
}

TEST(NewCharacter, IsCreatedFromTheMenuAndWalksTheWorldAndALocalMapAndIsSaved) {
  harness::FreshGame game;
  lay_out_game_directory();
  harness::PinnedTimeSeed seed(2024);
  harness::RecordedWaits waits;
  fs::create_directories(shot(""));
  EXPECT_EXIT(
      {
        set_input_queue_empty_hook(play_a_new_character);
        run_program();
      },
      ::testing::ExitedWithCode(0), "");
  std::map<std::string, long> facts = read_facts();
  ASSERT_FALSE(facts.empty()) << "the program never reached the first-timer page";
  EXPECT_EQ(facts["size:ANDER.ZAS"], 5716);
  EXPECT_GT(facts["size:ANDER.OBJ"], 0);
  EXPECT_EQ(facts["size:ANDER.CRS"], 4152000);
  EXPECT_EQ(facts["crs_records_with_a_body"], 0);
  EXPECT_EQ(facts["size:CONSTANT.CRE"], 1384000);
  EXPECT_EQ(facts["same_kinds"], 1);
  for (const char* name : {"size:WORLD.DAT", "size:kulttuuri.dat", "size:names.dat", "size:story.txt"})
    EXPECT_GT(facts[name], 0) << name;
  EXPECT_EQ(facts["size:taskdata.zav"], -1) << "the free game writes no task file";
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
  std::vector<uint8_t> zas = harness::file_bytes(in_dir("ANDER.ZAS"));
  ASSERT_EQ(zas.size(), sizeof saved);
  std::memcpy(&saved, zas.data(), sizeof saved);
  EXPECT_EQ(saved.scenario_event, 0);
  EXPECT_STREQ(saved.story_dir, stem);
  EXPECT_STREQ(saved.map_name, "ZOOMMAP") << "saved on the local map";
}

}  // namespace
