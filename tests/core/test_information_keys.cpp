// The information screens through the real game loop with the fixture
// character: F1 opens the encyclopedia at its start page, '?' the list of
// game commands, 's' the skills screen, whose PHYSICIAN opens the injuries
// screen; each gives the game screen back as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_loop.h"
#include "core/keys.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "core/text_utils.h"
#include "gameflow/gameflow.h"
#include "gameflow/idle_script.h"
#include "gameflow/info_browser.h"
#include "gameflow/skills_screen.h"
#include "screen/draw.h"
#include "screen/graphics_screen.h"
#include "screen/list_widget.h"
#include "screen/snapshots.h"
#include "support/fixture_character.h"
#include "support/harness.h"

namespace {

class InformationKeys : public ::testing::Test {
 protected:
  harness::FreshGame game;
  GraphicsScreen screen;
  void SetUp() override {
    for (const char* name : {"linedist.arr", "GAME.NFO", "gameinfo", "ini_skills.txt"}) harness::copy_game_file(name);
    harness::make_fixture_character();
    player_x = player_y = 230;
    reset_game_flags();
  }
};

TEST_F(InformationKeys, F1OpensTheStartPageWhereALinkAndBackWork) {
  std::vector<std::string> pages;
  harness::type_ahead(SDLK_F1);  // the command, read by the loop before the script runs
  {
    IdleScript script({{SDLK_RETURN}, {SDLK_BACKSPACE}, {SDLK_ESCAPE}},
                      [&](std::size_t) { pages.emplace_back(current_topic); });
    ASSERT_EQ(game_loop_pass(), 1);
    EXPECT_EQ(script.given(), 3u);
  }
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0], "START");
  EXPECT_NE(pages[1], "START") << "the first link of the start page";
  EXPECT_EQ(pages[2], "START");
}

TEST_F(InformationKeys, QuestionMarkShowsTheCommandListUntilEsc) {
  harness::type_ahead(SDLK_SLASH, '?');
  IdleScript script({{SDLK_SPACE}, {SDLK_ESCAPE}});
  ASSERT_EQ(game_loop_pass(), 1);
  EXPECT_EQ(script.given(), 2u);
}

// The key letter the skills screen gives the skill in that slot.
char skills_screen_key(int slot) {
  sort_skills_by_group();
  for (const SkillGroupList& group : skill_group_lists)
    for (int i = 0; i < skill_group_positions; ++i)
      if (group.slots[i] == slot) return group.keys[i];
  return 0;
}

TEST_F(InformationKeys, SOpensTheSkillsWherePhysicianOpensTheInjuries) {
  constexpr int physician = 5;
  copy_text(player_record.skill_names[physician], sizeof player_record.skill_names[physician], "PHYSICIAN");
  player_record.skill_values[physician] = 40;
  const char key = skills_screen_key(physician);
  ASSERT_NE(key, 0);
  bool injuries_up = false;
  harness::type_ahead(SDLK_s, 's');
  {
    IdleScript script({{static_cast<SDLKey>(key)}, {SDLK_ESCAPE}}, [&](std::size_t n) {
      // The injuries screen's exit button, drawn at (10, 375), answers clicks from (12, 376).
      const int exit = list_find_key(key_escape);
      if (n == 1) injuries_up = exit >= 0 && list_entry(exit).x == 12 && list_entry(exit).y == 376;
    });
    ASSERT_EQ(game_loop_pass(), 1);
    EXPECT_EQ(script.given(), 2u);
  }
  EXPECT_TRUE(harness::shown("Using: PHYSICIAN"));
  EXPECT_TRUE(injuries_up);
}

TEST_F(InformationKeys, ThePhysicianBringsBackItsOwnScreenNotAnOlderPrompt) {
  constexpr int physician = 5;
  copy_text(player_record.skill_names[physician], sizeof player_record.skill_names[physician], "PHYSICIAN");
  player_record.skill_values[physician] = 40;
  const char key = skills_screen_key(physician);
  ASSERT_NE(key, 0);
  // An earlier prompt (the target square of an attack) left its box in the
  // background snapshot it kept, and took the box away from the screen.
  SDL_Surface* before = harness::screen_copy();
  fill_rect(507, 305, 790, 435, map_rgb(200, 0, 0));
  save_screen_1();
  SDL_BlitSurface(before, nullptr, SDL_GetVideoSurface(), nullptr);
  harness::type_ahead(SDLK_s, 's');
  {
    IdleScript script({{static_cast<SDLKey>(key)}, {SDLK_ESCAPE}});
    ASSERT_EQ(game_loop_pass(), 1);
  }
  // The box's place above the message window.
  EXPECT_TRUE(harness::same_on_screen(before, 507, 305, 283, 88));
  SDL_FreeSurface(before);
}

TEST_F(InformationKeys, LWithAnEmptyLogSaysSoOnTheScreen) {
  harness::push_key(SDLK_l, KMOD_LSHIFT, 'L');
  ASSERT_EQ(game_loop_pass(), 1);
  EXPECT_TRUE(harness::message_window_shows("There isn't any entries in your log yet!"));
}

}  // namespace
