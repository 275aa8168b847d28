// Character creation from the main menu to the first save, by scripted keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/player_record.h"
#include "game_graphics.h"
#include "gameflow/creation.h"
#include "gameflow/creation_modes.h"
#include "gameflow/gameflow.h"
#include "gameflow/idle_script.h"
#include "gameflow/info_index.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "screen/markup.h"
#include "support/harness.h"
#include "wilderness/rituals.h"
#include "world/culture_codes.h"

namespace {

namespace fs = std::filesystem;

class Creation : public ::testing::Test {
 protected:
  Creation() {
    for (const char* name : {"ini_skills.txt", "messages/trv_uname_flora.txt", "flora_wild.txt", "flora_fields.txt"})
      harness::copy_game_file(name);
    for (int n = 0; n <= 10; ++n) harness::copy_game_file("RNDCAMP." + std::to_string(n));
  }
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
  harness::RecordedWaits waits_;

  static PlayerRecord saved_record(const std::string& stem) {
    PlayerRecord record{};
    std::vector<uint8_t> bytes = harness::file_bytes(stem + "/" + stem + ".TRS");
    if (bytes.size() == sizeof record) std::memcpy(&record, bytes.data(), sizeof record);
    return record;
  }
};

TEST(CreationNames, OnlyLettersAndNoTakenDirectory) {
  harness::FreshGame game(harness::Outward::recorded_only);
  fs::create_directory("ANDERSSO");
  harness::write_file("ANDERSSO/ANDERSSO.TRS", "saved");
  struct Case {
    const char* name;
    int allowed;
  };
  // Constantin: CONSTANT.OBJ would be both the character's objects and the object kinds.
  const Case cases[] = {
      {"Al", 0},        {"Al Bo", 0},      {"a/b", 0},        {"A*B", 0},         {"a.b", 0},
      {"a?b", 0},       {"a[b", 0},        {"ab\x01", 0},     {"..", 0},          {"Ander", 1},
      {"\xC4nder", 1},  {"\x8Enderx", 1},  {"ANDERSSONY", 0}, {"Anderssonx", 0},  {"Thirteenchars", 0},
      {"abc", 1},       {"Constantin", 0}, {"constant", 0},   {"CONSTANTINE", 0}, {"Constan", 1},
      {"Constanza", 1}, {"World", 1},      {"Herblore", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(name_allowed(c.name), c.allowed) << c.name;
  EXPECT_STREQ(name_refusal("Constantin"),
               "The first eight letters of that name, CONSTANT, are kept for the game's own files.");
}

// What lies where a new character's directory would go: the files laid out
// in it, the directories in it, or a file in its place; and why the name is
// refused, or null where the new character takes the directory over.
struct LeftDirectory {
  const char* what;
  std::vector<std::string> files;
  std::vector<std::string> directories = {};
  bool a_file_in_its_place = false;
  const char* refusal = nullptr;
};

class NameOfALeftDirectory : public Creation, public ::testing::WithParamInterface<LeftDirectory> {
 protected:
  // Every entry under the name, with its bytes (a directory's are empty).
  static std::map<std::string, std::vector<uint8_t>> left_there() {
    std::map<std::string, std::vector<uint8_t>> there;
    if (!fs::is_directory("ANDER")) {
      there["ANDER"] = harness::file_bytes("ANDER");
      return there;
    }
    for (const auto& e : fs::directory_iterator("ANDER"))
      there[e.path().filename().string()] = e.is_directory() ? std::vector<uint8_t>{} : harness::file_bytes(e.path());
    return there;
  }
};

// A directory that a creation or a death cut off left without a save holds
// nothing to load: the new character takes it over, and nothing left in it
// stays to him. A save, or anything that is not the game's own, keeps the
// name refused and the directory untouched.
TEST_P(NameOfALeftDirectory, IsTakenOverOnlyWithoutASaveOrAnythingOfThePlayers) {
  const LeftDirectory& left = GetParam();
  if (left.a_file_in_its_place) harness::write_file("ANDER", "notes");
  if (!left.a_file_in_its_place) fs::create_directory("ANDER");
  for (const std::string& name : left.files) harness::write_file("ANDER/" + name, "left " + name);
  for (const std::string& name : left.directories) fs::create_directory("ANDER/" + name);
  const auto before = left_there();
  std::string told;
  {
    // A quick creation: the name, then the free game; a refused name is left with Escape.
    constexpr std::size_t after_the_name = 6;
    IdleScript keys(
        {{SDLK_a}, {SDLK_n}, {SDLK_d}, {SDLK_e}, {SDLK_r}, {SDLK_RETURN}, {left.refusal ? SDLK_ESCAPE : SDLK_1}},
        [&](std::size_t n) {
          if (n == after_the_name) told = paragraph_text;
        });
    create_character(creation_quick);
  }
  if (left.refusal) {
    EXPECT_NE(told.find(left.refusal), std::string::npos) << told;
    EXPECT_STREQ(character_stem, "");
    EXPECT_TRUE(left_there() == before) << "the directory was touched";
    return;
  }
  EXPECT_STREQ(character_stem, "ANDER");
  EXPECT_EQ(harness::file_size("ANDER/ANDER.TRS"), 5716);
  for (const std::string& name : left.files) {
    const std::string laid = "left " + name;
    EXPECT_NE(harness::file_bytes("ANDER/" + name), std::vector<uint8_t>(laid.begin(), laid.end()))
        << name << " was left to the new character";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Creation, NameOfALeftDirectory,
    ::testing::Values(
        LeftDirectory{"an empty directory", {}},
        LeftDirectory{"the files of a creation cut off",
                      {"WORLD.DAT", "WORLD.PLM", "DATA.DAT", "kulttuuri.dat", "names.dat", "story.txt", "ANDER.CRS",
                       "CONSTANT.OBJ", "CONSTANT.CRE"}},
        LeftDirectory{"the files of a death cut off",
                      {"LOG", "LOG2", "EQUIP.DAT", "taskdata.trv", "JOURNAL.DAT", "ANDER.OBJ", "MARKER.DAT",
                       "ZOOMMAPS.DAT", "ZOOMINDEX.DAT", "ANDER.OBJ.~tarnveld-a1B2c3"}},
        LeftDirectory{
            "a save", {"ANDER.TRS", "ANDER.OBJ", "LOG"}, {}, false, "A character of that name is already saved."},
        LeftDirectory{"a file of the player's",
                      {"WORLD.DAT", "ANDER.TRS.backup"},
                      {},
                      false,
                      "The directory ANDER holds ANDER.TRS.backup, which is not the game's; the name cannot be used "
                      "while it is there."},
        LeftDirectory{"a directory of the player's",
                      {"WORLD.DAT"},
                      {"LOG"},
                      false,
                      "The directory ANDER holds LOG, which is not the game's; the name cannot be used while it is "
                      "there."},
        LeftDirectory{"a file in its place",
                      {},
                      {},
                      true,
                      "ANDER is a file, not a character's directory; the name cannot be used while it is there."}),
    [](const auto& info) { return harness::row_name(info.param.what); });

TEST_F(Creation, ARefusedNameIsClearedAndTheInfoBarSaysWhy) {
  std::string told;
  {
    // A name with a space, then a good one.
    IdleScript keys({{SDLK_DOWN},
                     {SDLK_RETURN},
                     {SDLK_q},
                     {SDLK_a},
                     {SDLK_SPACE},
                     {SDLK_b},
                     {SDLK_RETURN},
                     {SDLK_a},
                     {SDLK_n},
                     {SDLK_d},
                     {SDLK_e},
                     {SDLK_r},
                     {SDLK_RETURN},
                     {SDLK_1}},
                    [&](std::size_t n) {
                      if (n == 7) told = paragraph_text;
                    });
    main_menu();
  }
  EXPECT_NE(told.find("holds a space"), std::string::npos) << told;
  EXPECT_STREQ(character_stem, "ANDER");
}

TEST_F(Creation, AQuickCharacterIsSavedFromTheMainMenu) {
  {
    harness::KeysWhenIdle keys{SDLK_DOWN, SDLK_RETURN, SDLK_q, SDLK_a,      SDLK_n,
                               SDLK_d,    SDLK_e,      SDLK_r, SDLK_RETURN, SDLK_1};
    main_menu();
  }
  EXPECT_STREQ(character_stem, "ANDER");
  EXPECT_EQ(harness::file_size("ANDER/ANDER.TRS"), 5716);
  EXPECT_EQ(harness::file_size("ANDER/ANDER.OBJ"), 8582800);
  PlayerRecord r = saved_record("ANDER");
  EXPECT_EQ(r.save_version, 316);
  EXPECT_STREQ(r.name, "ander");
  EXPECT_EQ(r.day, 1);
  EXPECT_EQ(r.hour, 8);
  EXPECT_EQ(r.minute, 0);
  EXPECT_EQ(r.year, 16);
  EXPECT_EQ(r.month, 6);
  EXPECT_FLOAT_EQ(r.outdoor_temperature, 18.0f);
  EXPECT_EQ(r.sex, 1);
  EXPECT_LE(r.culture, culture_reemilainen);
  const char* first_portrait[] = {"east1.png", "west1.png", "east1.png", "east1.png"};
  EXPECT_STREQ(r.portrait, first_portrait[r.culture]);
  for (int row = 0; row < initial_skill_count; ++row) {
    EXPECT_STREQ(r.skill_names[row], initial_skill_name(row));
    int step = row == 0 ? 0 : r.skill_learning[row];
    EXPECT_EQ(r.skill_values[row], r.skill_start_values[row]);
    player_record = r;
    int start = read_skill_definition(-1, r.skill_names[row], 0) & 0xFF;
    EXPECT_EQ(r.skill_values[row], start + step > 255 ? 255 : start + step) << r.skill_names[row];
  }
  EXPECT_EQ(r.skill_names[initial_skill_count][0], '\0');
  const int rituals[] = {6, 2, 20, 1};
  EXPECT_EQ(r.known_rituals[0], rituals[r.culture]);
  EXPECT_NE(r.known_rituals[1], r.known_rituals[0]) << "the quick creation learns its second ritual too";
  EXPECT_STRNE(ritual_text(r.known_rituals[1], 0), "");
  EXPECT_EQ(r.known_rituals[2], 0);
}

TEST_F(Creation, EscapeAtTheCultureAsksTheNameAgainAndAtTheNameCreatesNothing) {
  {
    harness::KeysWhenIdle keys{SDLK_a, SDLK_b, SDLK_c, SDLK_RETURN, SDLK_ESCAPE, SDLK_ESCAPE};
    create_character(creation_custom);
  }
  EXPECT_STREQ(character_stem, "");
  EXPECT_FALSE(fs::exists("ABC"));
  EXPECT_EQ(harness::file_size("ABC/ABC.TRS"), -1);
}

TEST_F(Creation, ACustomCharacterWalksBackFromTheSeasonToTheFirstPortrait) {
  {
    harness::KeysWhenIdle keys{SDLK_a,      SDLK_b,      SDLK_c,    SDLK_RETURN,  // name
                               SDLK_DOWN,   SDLK_2,                               // the highlight moves first
                               SDLK_m,                                            // sex
                               SDLK_RIGHT,  SDLK_RETURN,                          // the second portrait
                               SDLK_ESCAPE,                                       // back from the season
                               SDLK_RETURN,                                       // the portrait again
                               SDLK_4,                                            // winter
                               SDLK_y,                                            // the profile kept
                               SDLK_ESCAPE,                                       // the rituals known
                               SDLK_PLUS,   SDLK_DOWN,   SDLK_PLUS,               // five skills one step up,
                               SDLK_DOWN,   SDLK_PLUS,   SDLK_DOWN,               // each to its limit
                               SDLK_PLUS,   SDLK_DOWN,   SDLK_PLUS,               //
                               SDLK_y,                                            // happy with it
                               SDLK_e,                                            // this world
                               SDLK_RETURN, SDLK_y,                               // the plain start
                               SDLK_SPACE,                                        // objects and creatures made
                               SDLK_1,                                            // the free game
                               SDLK_SPACE};                                       // the closing box
    create_character(creation_custom);
  }
  EXPECT_STREQ(character_stem, "ABC");
  PlayerRecord r = saved_record("ABC");
  EXPECT_EQ(r.culture, culture_kiesselainen);
  EXPECT_EQ(r.sex, 1);
  EXPECT_STREQ(r.portrait, "east1.png");
  EXPECT_EQ(r.month, 11);
  EXPECT_FLOAT_EQ(r.outdoor_temperature, -5.0f);
  EXPECT_EQ(r.known_rituals[0], 20);
  EXPECT_NE(r.known_rituals[1], 20) << "a second ritual besides the culture's";
  EXPECT_STRNE(ritual_text(r.known_rituals[1], 0), "");
  EXPECT_EQ(r.known_rituals[2], 0);
  int raised = 0;
  for (int row = 0; row < initial_skill_count; ++row) {
    const int initial = read_skill_definition(-1, initial_skill_name(row), definition_start_value) & 0xFF;
    if (r.skill_values[row] == initial) continue;
    EXPECT_EQ(r.skill_values[row], initial + r.skill_learning[row]) << r.skill_names[row];
    ++raised;
  }
  EXPECT_EQ(raised, 5) << "the five options spent on the skills screen";
}

// ESC back a step takes the left step's list or window away: the area looks
// as it did when the step before was first asked.
TEST_F(Creation, StepsWalkedBackLeaveNothingOfTheStepLeft) {
  struct Case {
    const char* step_left;
    std::vector<IdleKey> keys;  // ending with ESC back to the name and out
    std::size_t first_look;     // the key before which the step before is asked first
    std::size_t second_look;    // and again
    SDL_Rect area;
  };
  const Case cases[] = {
      {"culture",
       {{SDLK_a}, {SDLK_b}, {SDLK_c}, {SDLK_RETURN}, {SDLK_ESCAPE}, {SDLK_ESCAPE}},
       0,
       5,
       {15, 90, 170, 230}},
      {"sex",
       {{SDLK_a}, {SDLK_b}, {SDLK_c}, {SDLK_RETURN}, {SDLK_2}, {SDLK_ESCAPE}, {SDLK_ESCAPE}, {SDLK_ESCAPE}},
       4,
       6,
       {15, 325, 170, 85}},
      {"season",
       {{SDLK_a},
        {SDLK_b},
        {SDLK_c},
        {SDLK_RETURN},
        {SDLK_2},
        {SDLK_m},
        {SDLK_RETURN},
        {SDLK_ESCAPE},
        {SDLK_ESCAPE},
        {SDLK_ESCAPE},
        {SDLK_ESCAPE},
        {SDLK_ESCAPE}},
       6,
       8,
       {375, 30, 170, 105}},
  };
  for (const Case& c : cases) {
    SDL_Surface* first = nullptr;
    bool same = false;
    {
      IdleScript keys(c.keys, [&](std::size_t n) {
        if (n == c.first_look) first = harness::screen_copy();
        if (n == c.second_look) same = harness::same_on_screen(first, c.area.x, c.area.y, c.area.w, c.area.h);
      });
      create_character(creation_custom);
    }
    EXPECT_TRUE(same) << c.step_left;
    EXPECT_TRUE(creation_state.abandoned) << c.step_left;
    SDL_FreeSurface(first);
  }
}

}  // namespace

namespace {

TEST_F(Creation, SkillAdjustmentKeepsToTheModesLimits) {
  struct Case {
    const char* what;
    int max_lowering, max_raise, start;
    std::vector<int> directions;
    int value, options;
    int step = 10;
  };
  const std::vector<Case> cases = {
      {"custom: one raise locks", 0, 1, 20, {+1, +1}, 30, 4},
      {"custom: lowering undoes the raise", 0, 1, 20, {+1, -1}, 20, 5},
      {"custom: no lowering below the start", 0, 1, 20, {-1}, 20, 5},
      {"easy: two raises, then locked", 1, 2, 20, {+1, +1, +1}, 40, 3},
      {"easy: one step down", 1, 2, 20, {-1, -1}, 10, 6},
      {"too easy: two steps down", 2, 3, 30, {-1, -1, -1}, 10, 7},
      {"too easy: never below 0", 2, 3, 10, {-1, -1}, 0, 6},
      {"no raise above 99", 0, 1, 95, {+1}, 95, 5},
      {"a skill without a base costs nothing", 0, 1, 20, {+1}, 20, 5, 0},
  };
  for (const Case& c : cases) {
    std::memset(&player_record, 0, sizeof player_record);
    std::strcpy(player_record.skill_names[0], "DODGE");
    player_record.skill_values[0] = player_record.skill_start_values[0] = 30;
    player_record.skill_learning[0] = 10;
    std::strcpy(player_record.skill_names[1], "SWORD");
    player_record.skill_values[1] = player_record.skill_start_values[1] = static_cast<uint8_t>(c.start);
    player_record.skill_learning[1] = static_cast<uint8_t>(c.step);
    skill_adjustment = {};
    skill_adjustment.options = 5;
    skill_adjustment.max_raise = c.max_raise;
    skill_adjustment.max_lowering = c.max_lowering;
    for (int slot = 0; slot < 2; ++slot) skill_adjustment.start_levels[slot] = player_record.skill_values[slot];
    for (auto& name : locked_skill_names) name[0] = '\0';
    for (int direction : c.directions) {
      adjust_skill(1, direction);
      adjust_skill(0, direction);  // DODGE stays
    }
    EXPECT_EQ(player_record.skill_values[1], c.value) << c.what;
    EXPECT_EQ(skill_adjustment.options, c.options) << c.what;
    EXPECT_EQ(player_record.skill_values[0], 30) << c.what;
  }
}

TEST(CreationInfo, EveryCultureHasItsInformationPage) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::copy_game_file("GAME.NFO");
  load_topic_index();
  for (const char* topic : {"CULTURES", "KAUMOLAISET", "DRIIKIL\xC4ISET", "KIESSEL\xE4ISET", "REEMIL\xE4ISET",
                            "SARTOLAISET", "ISLANDERS", "KOIVULAISET", "KUIKKA-TRIBE", "OWL-TRIBE", "SEAL-TRIBE"})
    EXPECT_TRUE(info_topic_exists(topic)) << topic;
}

}  // namespace

namespace {

TEST_F(Creation, PortraitListsNameOurPictures) {
  list_portrait_files("fem");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(std::string(portrait_names[i]), "fem" + std::to_string(i + 1) + ".png");
  EXPECT_EQ(portrait_names[6][0], '\0');
  list_eastern_portraits();
  EXPECT_STREQ(pick_portrait(5), "east6.png");
  EXPECT_STREQ(pick_portrait(6), "");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(std::string(pick_portrait(-1)).rfind("east", 0), 0u);
  for (const char* set : {"east", "west", "north", "fem"})
    for (int n = 1; n <= 6; ++n)
      EXPECT_GT(harness::file_size("truegfx/" + std::string(set) + std::to_string(n) + ".png"), 0) << set << n;
  draw_creation_splash();
  uint32_t sky = harness::pixel_rgb(400, 60);  // the dawn sky of the picture, not a window texture
  EXPECT_GT(sky & 0xFF, (sky >> 16) & 0xFF) << std::hex << sky;
  EXPECT_GT(harness::file_size(harness::game_file("audio/music_birth.ogg")), 0);
}

// Each season of the list starts the clock in its month and the weather at its
// temperature.
TEST_F(Creation, EachSeasonStartsInItsMonthAndWeather) {
  struct Season {
    SDLKey key;
    int month;
    float temperature;
  };
  const Season seasons[] = {{SDLK_1, 4, 10.0f}, {SDLK_2, 6, 18.0f}, {SDLK_3, 8, 5.0f}, {SDLK_4, 11, -5.0f}};
  creation_mode = creation_custom;
  for (const Season& s : seasons) {
    {
      harness::KeysWhenIdle keys{s.key};
      EXPECT_EQ(choose_season(), 1);
    }
    EXPECT_EQ(player_record.month, s.month) << s.key;
    EXPECT_FLOAT_EQ(player_record.outdoor_temperature, s.temperature) << s.key;
  }
}

// Each custom mode on the skills screen of a new character: the first skill
// raised one step past the mode's limit, the next lowered one step past its
// own, and the options left spent a step each on the skills below; the saved
// character keeps the first two at their limits. A whole creation a mode, so
// each is a row of its own.
struct CustomMode {
  const char* what;
  int mode, max_raise, max_lowering;
};

class EachCustomMode : public Creation, public ::testing::WithParamInterface<CustomMode> {};

TEST_P(EachCustomMode, KeepsTheSkillsScreenToItsLimits) {
  const CustomMode& m = GetParam();
  std::vector<IdleKey> keys;
  // A name of its own, "ska" to "skd"; then culture, sex, portrait, season,
  // the profile kept and the rituals known, up to the skills.
  for (SDLKey k : {SDLK_s, SDLK_k, static_cast<SDLKey>(SDLK_a + m.mode), SDLK_RETURN, SDLK_2, SDLK_m, SDLK_RETURN,
                   SDLK_4, SDLK_y, SDLK_ESCAPE})
    keys.push_back({k});
  for (int i = 0; i <= m.max_raise; ++i) keys.push_back({SDLK_PLUS});
  keys.push_back({SDLK_DOWN});
  for (int i = 0; i <= m.max_lowering; ++i) keys.push_back({SDLK_MINUS});
  const int options_left = 5 - m.max_raise + m.max_lowering;  // the screen closes when none is left
  for (int i = 0; i < options_left; ++i) keys.insert(keys.end(), {{SDLK_DOWN}, {SDLK_PLUS}});
  for (SDLKey k : {SDLK_y, SDLK_e, SDLK_RETURN, SDLK_y, SDLK_SPACE, SDLK_1, SDLK_SPACE}) keys.push_back({k});
  {
    IdleScript script(keys);
    create_character(m.mode);
  }
  ASSERT_STRNE(character_stem, "");
  const PlayerRecord r = saved_record(character_stem);
  std::vector<int> steps_moved;
  for (int row = 0; row < initial_skill_count; ++row) {
    const int initial = read_skill_definition(-1, initial_skill_name(row), definition_start_value) & 0xFF;
    if (r.skill_values[row] == initial || r.skill_learning[row] == 0) continue;
    steps_moved.push_back((r.skill_values[row] - initial) / r.skill_learning[row]);
  }
  std::vector<int> wanted(options_left, 1);
  wanted.push_back(m.max_raise);
  if (m.max_lowering > 0) wanted.push_back(-m.max_lowering);
  std::sort(steps_moved.begin(), steps_moved.end());
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(steps_moved, wanted);
}

INSTANTIATE_TEST_SUITE_P(Creation, EachCustomMode,
                         ::testing::Values(CustomMode{"custom", creation_custom, 1, 0},
                                           CustomMode{"easy", creation_custom_easy, 2, 1},
                                           CustomMode{"too easy", creation_custom_too_easy, 3, 2}),
                         [](const auto& info) { return harness::row_name(info.param.what); });

}  // namespace
