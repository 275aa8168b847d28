// The information screens through the real game loop with the fixture
// character: F1 opens the encyclopedia at its start page, '?' the list of
// game commands; each gives the game screen back as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_loop.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "gameflow/gameflow.h"
#include "gameflow/idle_script.h"
#include "gameflow/info_browser.h"
#include "screen/graphics_screen.h"
#include "support/fixture_character.h"
#include "support/harness.h"

namespace {

class InformationKeys : public ::testing::Test {
 protected:
  harness::FreshGame game;
  GraphicsScreen screen;
  void SetUp() override {
    for (const char* name : {"linedist.arr", "GAME.NFO", "gameinfo"}) harness::copy_game_file(name);
    harness::make_fixture_character();
    player_x = player_y = 230;
    reset_game_flags();
  }
};

TEST_F(InformationKeys, F1OpensTheStartPageWhereALinkAndBackWork) {
  std::vector<std::string> pages;
  harness::push_key(SDLK_F1);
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
  harness::push_key(SDLK_SLASH, KMOD_LSHIFT, '?');
  IdleScript script({{SDLK_SPACE}, {SDLK_ESCAPE}});
  ASSERT_EQ(game_loop_pass(), 1);
  EXPECT_EQ(script.given(), 2u);
}

}  // namespace
