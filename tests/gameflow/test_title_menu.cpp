// The intro, the title screen and the main menu with its load list, driven by
// scripted keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/player_record.h"
#include "game_graphics.h"
#include "gameflow/gameflow.h"
#include "gameflow/title_menu.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

class TitleMenu : public ::testing::Test {
 protected:
  // ALICE has her save, BOB's directory has none, CAROL is a file and DORA's
  // save cannot be read (a directory stands in its place).
  static void write_fixtures() {
    fs::create_directory("ALICE");
    harness::write_file("ALICE/ALICE.TRS", std::string(16, 'x'));
    fs::create_directory("BOB");
    harness::write_file("BOB/notes.txt", "x");
    harness::write_file("CAROL", "x");
    fs::create_directories("DORA/DORA.TRS");
    fs::create_directory("TOOLONGNAME");
    harness::write_file("TOOLONGNAME/TOOLONGNAME.TRS", "x");
  }
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
  harness::RecordedWaits waits_;
};

TEST_F(TitleMenu, TheLoadListShowsOnlyDirectoriesWithTheirOwnSave) {
  write_fixtures();
  harness::KeysWhenIdle keys{SDLK_ESCAPE};
  load_character_list();
  EXPECT_STREQ(character_stem, "") << "ESC chooses nobody";
  ASSERT_EQ(list_count(), 4);
  EXPECT_STREQ(list_entry(0).label, "ALICE");
  EXPECT_STREQ(list_entry(1).label, "DORA (unreadable)") << "a save that cannot be read is listed with why";
  EXPECT_STREQ(list_entry(3).label, "<ESC>.Exit");
}

TEST_F(TitleMenu, WithNoSavedCharacterTheLoadListSaysSoAndWaitsForOneKey) {
  fs::create_directory("BOB");
  harness::KeysWhenIdle keys{SDLK_SPACE};
  load_character_list();
  EXPECT_STREQ(character_stem, "");
  EXPECT_EQ(list_count(), 0);
}

// The load list is narrower than the main list it opens over: the main list's
// red box must not show in the strip beside it.
TEST_F(TitleMenu, TheLoadListHidesTheMainListBesideIt) {
  write_fixtures();
  draw_title_panels();
  const uint32_t panel = get_pixel(792, 150);
  build_main_menu_list();
  list_draw();
  ASSERT_NE(get_pixel(792, 150), panel) << "the main list reaches the strip";
  harness::KeysWhenIdle keys{SDLK_ESCAPE};
  load_character_list();
  EXPECT_EQ(get_pixel(792, 150), panel);
}

TEST_F(TitleMenu, LoadChoosesACharacterAndQuitLeaves) {
  write_fixtures();
  {
    harness::KeysWhenIdle keys{SDLK_RETURN, SDLK_RETURN};
    main_menu();
  }
  EXPECT_EQ(game_state, game_running);
  EXPECT_EQ(in_menus, 1);
  EXPECT_STREQ(character_stem, "ALICE");
  EXPECT_EQ(harness::sounds_played(), (std::vector<std::string>{"kling"}));

  character_stem[0] = '\0';
  fs::remove_all("ALICE");
  {
    // LOAD finds nobody now: one key back to the main list; CREATE left with
    // ESC, SETUP left with ESC, ANCESTORS seen; then QUIT.
    harness::KeysWhenIdle keys{SDLK_RETURN, SDLK_SPACE,                                           // LOAD
                               SDLK_DOWN,   SDLK_RETURN, SDLK_ESCAPE,                             // CREATE
                               SDLK_DOWN,   SDLK_DOWN,   SDLK_RETURN, SDLK_ESCAPE,                // SETUP
                               SDLK_DOWN,   SDLK_DOWN,   SDLK_DOWN,   SDLK_RETURN, SDLK_SPACE,    // ANCESTORS
                               SDLK_DOWN,   SDLK_DOWN,   SDLK_DOWN,   SDLK_DOWN,   SDLK_RETURN};  // QUIT
    main_menu();
  }
  EXPECT_EQ(game_state, game_leave);
  EXPECT_STREQ(character_stem, "");
  EXPECT_EQ(harness::file_size("SETUP.TRV"), 32);
  EXPECT_EQ(harness::file_size("TARNVELD.HSC"), 1512);
}

TEST_F(TitleMenu, TheTitleScreenShowsItsPanelsAndMenu) {
  {
    harness::KeysWhenIdle keys{SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN};
    main_menu();
  }
  fs::create_directories(std::string(TARNVELD_BINARY_DIR) + "/screenshots");
  EXPECT_TRUE(harness::save_screen_bmp(std::string(TARNVELD_BINARY_DIR) + "/screenshots/title_menu.bmp"));
  // The menu's text in khaki, the title in gold, over the picture.
  EXPECT_NE(harness::pixel_rgb(700, 100), 0u);
}

TEST_F(TitleMenu, AnyKeyCutsTheIntroShort) {
  harness::type_ahead(SDLK_SPACE);
  intro();
  EXPECT_LT(waits_.total_ms(), 100) << "the first step found the key";
  harness::type_ahead(SDLK_SPACE);
  EXPECT_EQ(wait_key_or_timeout(3000), 0);
  EXPECT_EQ(wait_key_or_timeout(3000), 1);
}

// A line faded in ends as the line drawn once in the last step's grey with its
// outline, over a background that shows through everywhere else.
TEST_F(TitleMenu, ATextFadedInEndsOutlinedInItsLastGrey) {
  const char* line = "...into the far North we shall take you.";
  auto stripes = [] {
    for (int y = 380; y < 430; ++y) fill_rect(200, y, 600, y, map_rgb(10 * (y % 7), 90, 40 + y % 5));
  };
  auto band = [] {
    std::vector<uint32_t> pixels;
    for (int y = 380; y < 430; ++y)
      for (int x = 200; x < 600; ++x) pixels.push_back(harness::pixel_rgb(x, y));
    return pixels;
  };
  stripes();
  draw_text(250, 400, line, map_rgb(62 * 4, 62 * 4, 62 * 4), 1);
  const std::vector<uint32_t> expected = band();
  stripes();
  EXPECT_EQ(fade_text_in_steps(250, 400, line), 1);
  EXPECT_EQ(band(), expected);
}

TEST_F(TitleMenu, TheWholeIntroRunsItsMythToAKey) {
  harness::KeysWhenIdle keys{SDLK_SPACE};
  intro();
  EXPECT_GT(waits_.total_ms(), 11 * 3000) << "every line of the myth had its time";
}

}  // namespace
