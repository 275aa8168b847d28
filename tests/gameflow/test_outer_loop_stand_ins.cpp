// The outer loop's menu, leaving and death behave as the loop relies on, even
// before the menus exist.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "core/player_record.h"
#include "gameflow/gameflow.h"
#include "support/fixture_character.h"
#include "support/harness.h"

namespace {

void make_character(const std::string& name, bool with_save) {
  std::filesystem::create_directory(name);
  if (!with_save) return;
  std::FILE* file = std::fopen((name + "/" + name + ".ZAS").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  static const PlayerRecord blank{};
  std::fwrite(&blank, sizeof blank, 1, file);
  std::fclose(file);
}

}  // namespace

TEST(MainMenu, LeavesWhenNoCharacterIsSaved) {
  harness::FreshGame game{harness::Outward::recorded_only};
  make_character("EMPTY", false);
  game_state = game_running;
  main_menu();
  EXPECT_EQ(game_state, game_leave);
  EXPECT_EQ(in_menus, 1);
  EXPECT_STREQ(character_stem, "");
}

TEST(MainMenu, ChoosesTheFirstSavedCharacterInNameOrder) {
  harness::FreshGame game{harness::Outward::recorded_only};
  ASSERT_TRUE(harness::write_fixture_directory("Zeta"));
  ASSERT_TRUE(harness::write_fixture_directory("Beta"));
  make_character("ALPHA", false);           // no save file
  make_character("AAAAAAAAA", true);        // longer than a stem may be
  make_character("A..", true);              // not a safe name
  game_state = game_leave;
  main_menu();
  EXPECT_EQ(game_state, game_running);
  EXPECT_STREQ(character_stem, "BETA");
  // Once the character has left the game, the player leaves the program.
  main_menu();
  EXPECT_EQ(game_state, game_leave);
}

TEST(LeavingAndDeath, QuitAlwaysLeavesAndDeathEndsTheGame) {
  quit_requested = 1;
  in_menus = 1;
  EXPECT_NE(quit_game(), 0);
  EXPECT_EQ(quit_requested, 0);
  EXPECT_EQ(in_menus, 0);

  game_state = game_running;
  character_death("You drowned.");
  EXPECT_EQ(game_state, game_character_died);
}

TEST(LeavingAndDeath, OutroEndsTheProgramCleanly) {
  EXPECT_EXIT(show_outro(), testing::ExitedWithCode(0), "^$");
}
