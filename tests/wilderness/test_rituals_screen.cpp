// The rituals screen in its four modes: choosing a ritual to perform, the
// rituals of a new character, a ritual revealed by the spirits and a course
// reward's new rituals; the game information from "R" and F1; and a greeting
// to the spirits chosen with F4 in the real game loop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/character_files.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "gameflow/creation_modes.h"
#include "gameflow/game_graphics.h"
#include "gameflow/gameflow.h"
#include "gameflow/idle_script.h"
#include "gameflow/info_browser.h"
#include "screen/audio.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "support/recording_mixer.h"
#include "wilderness/ritual_codes.h"
#include "wilderness/rituals.h"
#include "wilderness/spirits.h"
#include "wilderness/wilderness.h"
#include "world/map_change.h"

namespace {

// Tests rituals_screen in its perform, creation, learn and mark-new modes, the info topics opened
// from it, and a greeting chosen with F4 during a real game loop pass. The fixture sets what the
// player knows through known_rituals, a list ended by the first zero, and marks untaught rituals
// in rituals_untaught. IdleScript feeds keys one by one whenever the screen waits, and its
// callback runs before each key, so state and pixels are sampled while the screen is up. left is
// the answer the screen gives when it is left without a choice. The two colours are compared
// against pixels of the name rows.
constexpr int left = 1000;
constexpr uint32_t marked_red = 0xA80000;
constexpr uint32_t name_yellow = 0xFCFC54;

class RitualsScreen : public ::testing::Test {
 protected:
  RitualsScreen() {
    // The game info files must be loaded before R or F1 can open a topic.
    for (const char* name : {"GAME.NFO", "gameinfo"}) harness::copy_game_file(name);
    load_topic_index();
    creation_mode = creation_custom;
    know({ritual_general_sacrifice, ritual_fox_request, ritual_greet_the_guardian});
  }
  // Clears both arrays, then writes the codes in order, so the first zero after them ends the
  // list.
  static void know(const std::vector<int>& codes) {
    std::memset(player_record.known_rituals, 0, sizeof player_record.known_rituals);
    std::memset(player_record.rituals_untaught, 0, sizeof player_record.rituals_untaught);
    for (std::size_t i = 0; i < codes.size(); ++i) player_record.known_rituals[i] = static_cast<uint8_t>(codes[i]);
  }
  // Counts only up to the first empty slot, so known rituals after a gap are not counted.
  static int known() {
    int n = 0;
    while (n < ritual_slot_count && player_record.known_rituals[n] != 0) ++n;
    return n;
  }
  // Counts marks anywhere in the array, not only within the known list.
  static int marked() {
    int n = 0;
    for (uint8_t mark : player_record.rituals_untaught) n += mark != 0;
    return n;
  }
  // Whether the name row i is drawn in the colour anywhere along its first letters.
  static bool row_has(int i, uint32_t colour) {
    for (int x = 15; x < 120; ++x)
      for (int y = 58 + 11 * i; y < 58 + 11 * i + 10; ++y)
        if (harness::pixel_rgb(x, y) == colour) return true;
    return false;
  }
  // Every ritual of the table known but the first `missing`.
  static void know_all_but(int missing) {
    std::vector<int> codes;
    // Codes are gathered in ascending order from 1 to 50. With 16 named rituals, missing 13 leaves
    // the last 3 known.
    for (int code = 1; code <= 50; ++code)
      if (ritual_text(code, 0)[0] != '\0') codes.push_back(code);
    know(std::vector<int>(codes.begin() + missing, codes.end()));
  }
  // Declared in this order so the game exists before the screen and the graphics are set up.
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
};

TEST_F(RitualsScreen, AnUntaughtRitualIsRedAndCannotBeChosen) {
  player_record.rituals_untaught[1] = 1;
  bool red = false, yellow = false, last_not_red = false;
  // The first DOWN and RETURN land on the untaught row and must be ignored. The second DOWN and
  // RETURN choose the greeting, so all four keys are consumed.
  IdleScript script({{SDLK_DOWN}, {SDLK_RETURN}, {SDLK_DOWN}, {SDLK_RETURN}}, [&](std::size_t n) {
    // Sampled only before the first key, while the highlight still sits on row 0.
    if (n != 0) return;
    red = row_has(1, marked_red);
    // The first row is under the highlight; the last is as every taught one.
    yellow = row_has(2, name_yellow);
    last_not_red = !row_has(2, marked_red);
  });
  EXPECT_EQ(rituals_screen(rituals_screen_perform), ritual_greet_the_guardian);
  EXPECT_EQ(script.given(), 4u) << "choosing the untaught ritual left the screen up";
  EXPECT_TRUE(red);
  EXPECT_TRUE(yellow);
  EXPECT_TRUE(last_not_red);
}

TEST_F(RitualsScreen, ChoosingAnUntaughtRitualStopsTheMusicAndTheScreenStays) {
  recording_mixer::install();
  const int sound = sound_on, music = music_on;
  // Sound and music are switched on so the screen's music starts. The old settings are saved to be
  // restored after the test.
  sound_on = music_on = 1;
  player_record.rituals_untaught[1] = 1;
  int playing_before = -1, playing_after = -1;
  {
    IdleScript script({{SDLK_DOWN}, {SDLK_RETURN}, {SDLK_ESCAPE}}, [&](std::size_t n) {
      // Before the second key the music is playing, and after RETURN on the untaught row it has
      // stopped, although the screen stays until Escape.
      if (n == 1) playing_before = music_started;
      if (n == 2) playing_after = music_started;
    });
    EXPECT_EQ(rituals_screen(rituals_screen_perform), left);
  }
  stop_music();
  recording_mixer::uninstall();
  sound_on = sound;
  music_on = music;
  EXPECT_EQ(playing_before, 1);
  EXPECT_EQ(playing_after, 0);
}

TEST_F(RitualsScreen, WhatEachModeLearnsBeforeItIsLeft) {
  // mode, the rituals known before (all but `missing` of the table's 16), one
  // marked first or not; the answer, the rituals known and marked afterwards
  struct Case {
    int mode, missing;
    bool marked_first;
    int result, known_after, marked_after;
  };
  const Case cases[] = {
      {rituals_screen_perform, 13, false, left, 3, 0},
      {rituals_screen_creation, 13, false, left, 4, 0},
      {rituals_screen_learn, 13, false, left, 4, 1},
      {rituals_screen_mark_new, 10, true, left, 9, 0},   // three more, every mark cleared
      {rituals_screen_mark_new, 2, false, left, 16, 0},  // the table runs out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.missing << " missing");
    know_all_but(c.missing);
    if (c.marked_first) player_record.rituals_untaught[0] = 1;
    IdleScript script(std::vector<IdleKey>{{SDLK_ESCAPE}});
    EXPECT_EQ(rituals_screen(c.mode), c.result);
    EXPECT_EQ(known(), c.known_after);
    EXPECT_EQ(marked(), c.marked_after);
  }
}

TEST_F(RitualsScreen, TheSpiritsTeachNothingMoreWithoutShowingTheScreen) {
  // With every ritual known, or with one still untaught, mode 20 returns at once.
  for (bool all_known : {true, false}) {
    SCOPED_TRACE(all_known);
    // Five missing leaves room to learn, but the untaught mark on slot 2 still makes learn mode
    // return 0 without showing anything.
    know_all_but(all_known ? 0 : 5);
    if (!all_known) player_record.rituals_untaught[2] = 1;
    const int before = known();
    // No keys are given, so a screen that waited for input would stall the test.
    IdleScript script(std::vector<IdleKey>{});
    EXPECT_EQ(rituals_screen(rituals_screen_learn), 0);
    EXPECT_EQ(known(), before);
  }
}

TEST_F(RitualsScreen, AQuickCreationLearnsItsSecondRitualWithoutTheScreen) {
  creation_mode = creation_quick;
  know({ritual_fox_request});
  IdleScript script(std::vector<IdleKey>{});
  EXPECT_EQ(rituals_screen(rituals_screen_creation), left);
  EXPECT_EQ(known(), 2);
  // The second ritual learned must differ from the one already known.
  EXPECT_NE(player_record.known_rituals[1], ritual_fox_request);
}

TEST_F(RitualsScreen, RAndF1OpenTheGameInformationAndComeBack) {
  std::vector<std::string> topics;
  IdleScript script({{SDLK_r}, {SDLK_ESCAPE}, {SDLK_DOWN}, {SDLK_F1}, {SDLK_ESCAPE}, {SDLK_RETURN}},
                    [&](std::size_t n) {
                      // Keys 1 and 4 are the Escapes, so the topic is read while each info screen
                      // is open. R opens RITUALS, and F1 opens the highlighted ritual's name.
                      if (n == 1 || n == 4) topics.push_back(current_topic);
                    });
  EXPECT_EQ(rituals_screen(rituals_screen_perform), ritual_fox_request) << "the highlight kept its ritual";
  EXPECT_EQ(topics, (std::vector<std::string>{"RITUALS", "HUNTER'S REQUEST TO CATCH A FOX"}));
}

TEST_F(RitualsScreen, AClosedWindowLeavesAsEscDoes) {
  // A queued window close ends the screen with the same answer as Escape.
  harness::push_window_close();
  EXPECT_EQ(rituals_screen(rituals_screen_perform), left);
}

TEST_F(RitualsScreen, ScreenshotsOfPerformingStartingAndLearning) {
  // mode, picture
  struct Case {
    int mode;
    const char* shot;
  };
  const Case cases[] = {
      {rituals_screen_perform, "rituals_perform.bmp"},
      {rituals_screen_creation, "rituals_creation.bmp"},
      {rituals_screen_learn, "rituals_learn.bmp"},
  };
  for (const Case& c : cases) {
    know({ritual_general_sacrifice, ritual_fox_request, ritual_greet_the_guardian, ritual_oath_of_iron});
    IdleScript script({{SDLK_DOWN}, {SDLK_ESCAPE}});
    // The picture is taken before the Escape, after DOWN has moved the highlight.
    script.shot_before(1, c.shot);
    EXPECT_EQ(rituals_screen(c.mode), left) << c.shot;
  }
}

class RitualsLoop : public ::testing::Test {
 protected:
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  harness::RecordedWaits waits_;
  void SetUp() override {
    // The world needs its graphics, messages, info and greeting text before enter_world runs.
    for (const char* name : {"truegfx", "linedist.arr", "messages", "GAME.NFO", "gameinfo", "GREET.RIT"})
      harness::copy_game_file(name);
    load_topic_index();
    set_local_map_builder(map_change_test::lay_plain_map);
    ASSERT_TRUE(harness::write_fixture_directory());
    // The fixture character knows only the greeting, so it is the first row of the screen that F4
    // opens.
    std::memset(player_record.known_rituals, 0, sizeof player_record.known_rituals);
    std::memset(player_record.rituals_untaught, 0, sizeof player_record.rituals_untaught);
    player_record.known_rituals[0] = ritual_greet_the_guardian;
    ASSERT_TRUE(harness::write_fixture_record());
    // SPACE reads the story shown on entering the world.
    harness::KeysWhenIdle story_read{SDLK_SPACE};
    ASSERT_EQ(enter_world(), 0);
  }
  // Clears the map builder so later tests do not get the plain test map.
  void TearDown() override { set_local_map_builder(nullptr); }
  // F4, the greeting chosen, its words read (the screen saved under them):
  // the keys the pass took.
  static std::size_t greet(const char* words_shot) {
    IdleScript script({{SDLK_RETURN}, {SDLK_SPACE}});
    // The shot is taken before SPACE, while the words are on screen.
    script.shot_before(1, words_shot);
    map_change_test::pass_with_key(SDLK_F4);
    return script.given();
  }
};

TEST_F(RitualsLoop, F4GreetsTheSpiritsOnceInARun) {
  const int32_t start = player_record.total_minutes;
  EXPECT_EQ(greet("rituals_greeting_words.bmp"), 2u) << "the words waited for their key";
  // At least 10 minutes: the loop pass around the ritual may add more time.
  EXPECT_GE(player_record.total_minutes - start, 10) << "the ritual takes its ten minutes";
  EXPECT_TRUE(harness::shown("You feel more comfortable."));
  EXPECT_EQ(spirits_greeted, 1);
  EXPECT_FALSE(harness::shown("meaningless"));
  // Greeting again in the same run still takes both keys but only shows the meaningless message.
  EXPECT_EQ(greet("rituals_greeting_again.bmp"), 2u);
  EXPECT_TRUE(harness::shown("Doing this ritual feels meaningless."));
}

}  // namespace
