// Character creation from the main menu to the first save, by scripted keys.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/player_record.h"
#include "game_graphics.h"
#include "gameflow/creation.h"
#include "gameflow/creation_modes.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "support/harness.h"
#include "world/culture_codes.h"

namespace {

namespace fs = std::filesystem;

class Creation : public ::testing::Test {
 protected:
  Creation() { harness::copy_game_file("ini_skills.txt"); }
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
  harness::RecordedWaits waits_;

  static PlayerRecord saved_record(const std::string &stem) {
    PlayerRecord record{};
    std::vector<uint8_t> bytes = harness::file_bytes(stem + "/" + stem + ".ZAS");
    if (bytes.size() == sizeof record) std::memcpy(&record, bytes.data(), sizeof record);
    return record;
  }
};

TEST(CreationNames, OnlyLettersAndNoTakenDirectory) {
  harness::FreshGame game(harness::Outward::recorded_only);
  fs::create_directory("ANDERSSO");
  struct Case {
    const char *name;
    int allowed;
  };
  const Case cases[] = {
      {"Al", 0},         {"Al Bo", 0},      {"a/b", 0},           {"A*B", 0},
      {"a.b", 0},        {"a?b", 0},        {"a[b", 0},           {"ab\x01", 0},
      {"..", 0},         {"Ander", 1},      {"\xC4nder", 1},      {"\x8Enderx", 1},
      {"ANDERSSONY", 0}, {"Anderssonx", 0}, {"Thirteenchars", 0}, {"abc", 1},
  };
  for (const Case &c : cases) EXPECT_EQ(name_allowed(c.name), c.allowed) << c.name;
}

TEST_F(Creation, AQuickCharacterIsSavedFromTheMainMenu) {
  {
    harness::KeysWhenIdle keys{SDLK_DOWN, SDLK_RETURN, SDLK_q, SDLK_a, SDLK_n, SDLK_d, SDLK_e, SDLK_r, SDLK_RETURN};
    main_menu();
  }
  EXPECT_STREQ(character_stem, "ANDER");
  EXPECT_EQ(harness::file_size("ANDER/ANDER.ZAS"), 5716);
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
  const char *first_portrait[] = {"east1.png", "west1.png", "east1.png", "east1.png"};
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
}

TEST_F(Creation, EscapeAtTheCultureAsksTheNameAgainAndAtTheNameCreatesNothing) {
  {
    harness::KeysWhenIdle keys{SDLK_a, SDLK_b, SDLK_c, SDLK_RETURN, SDLK_ESCAPE, SDLK_ESCAPE};
    create_character(creation_custom);
  }
  EXPECT_STREQ(character_stem, "");
  EXPECT_FALSE(fs::exists("ABC"));
  EXPECT_EQ(harness::file_size("ABC/ABC.ZAS"), -1);
}

TEST_F(Creation, ACustomCharacterWalksBackFromTheSeasonToTheFirstPortrait) {
  {
    harness::KeysWhenIdle keys{SDLK_a,      SDLK_b,      SDLK_c, SDLK_RETURN,  // name
                               SDLK_2,                                         // culture
                               SDLK_m,                                         // sex
                               SDLK_RIGHT,  SDLK_RETURN,                       // the second portrait
                               SDLK_ESCAPE,                                    // back from the season
                               SDLK_RETURN,                                    // the portrait again
                               SDLK_4,                                         // winter
                               SDLK_n,      SDLK_y,                            // no raise made: undoing is safe
                               SDLK_SPACE};                                    // the closing box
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
  for (int row = 0; row < initial_skill_count; ++row) EXPECT_EQ(r.skill_values[row], r.skill_start_values[row]);
}

}  // namespace
