// "SETUP.TRV": its defaults, damaged files and the switches the setup screen
// flips.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gameflow/gameflow.h"
#include "gameflow/setup_file.h"
#include "screen/audio.h"
#include "support/harness.h"

namespace {

// Packs each value as four bytes, lowest first, so a SETUP.TRV record can be built from words; 'X'
// becomes the bytes 88, 0, 0, 0 and a negative value goes through uint32_t to keep its bit
// pattern.
std::string words_file(std::initializer_list<int32_t> words) {
  std::string bytes;
  for (int32_t w : words)
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((static_cast<uint32_t>(w) >> (8 * b)) & 0xFF));
  return bytes;
}

// The eight words 'X', 1, 1, 1, 0, 1, 1, 1 in that four-byte form; word n starts at byte 4n, so
// the full-screen word read below at byte 16 is word 4, here 0.
const std::vector<uint8_t> default_bytes = {'X', 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                            0,   0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

TEST(SetupFile, MissingShortOrUnmarkedFilesAreReplacedByTheDefaults) {
  struct Case {
    const char* what;
    bool present;
    std::string bytes;
  };
  // "short" has seven words, one fewer than the eight-word record, and "unmarked" has the right
  // length but 'Y' where the first word should be 'X'.
  const Case cases[] = {
      {"missing", false, ""},
      {"short", true, words_file({'X', 0, 0, 0, 1, 0, 0})},
      {"unmarked", true, words_file({'Y', 0, 0, 0, 1, 0, 0, 3})},
  };
  for (const Case& c : cases) {
    // A fresh game per case, so the defaults written by one case cannot make the next case's file
    // look valid.
    harness::FreshGame game{harness::Outward::recorded_only};
    if (c.present) harness::write_file("SETUP.TRV", c.bytes);
    read_setup(0);
    EXPECT_EQ(harness::file_bytes("SETUP.TRV"), default_bytes) << c.what;
    EXPECT_EQ(setup_full_screen_mode, 0) << c.what;
    EXPECT_EQ(setup_idle_animation, 1) << c.what;
    EXPECT_EQ(sound_on, 1) << c.what;
  }
}

TEST(SetupFile, ValuesReachTheirSwitchesAndABadSwitchWordTakesItsDefault) {
  harness::FreshGame game{harness::Outward::recorded_only};
  // Ambient sounds 7 is no value of its switch; word 7 is carried as it is.
  harness::write_file("SETUP.TRV", words_file({'X', 1, 0, 7, 2, 0, 0, 3}));
  read_setup(0);
  EXPECT_EQ(setup_record.words[setup_word_ambient_sounds], 1);
  EXPECT_EQ(ambient_on, 1);
  EXPECT_EQ(music_on, 0);
  EXPECT_EQ(movement_sounds_on, 0);
  EXPECT_EQ(setup_full_screen_mode, 2);
  EXPECT_EQ(setup_idle_animation, 0);
  // Any toggle writes the whole record back, so bytes of words it did not touch show what
  // read_setup kept.
  toggle_setup_word(setup_word_movement_sounds);
  EXPECT_EQ(harness::file_bytes("SETUP.TRV")[28], 3) << "word 7 is written back as read";
  // Byte 20 is word 5, read as 0 and written back as 1 by the toggle.
  EXPECT_EQ(harness::file_bytes("SETUP.TRV")[20], 1);
}

TEST(SetupFile, MusicFollowsItsWordOnlyWhileGeneralAudioIsOn) {
  harness::FreshGame game{harness::Outward::recorded_only};
  music_on = 1;
  // Word 1, at byte 4, is 0 here; word 5, at byte 20, is 1.
  harness::write_file("SETUP.TRV", words_file({'X', 0, 0, 1, 0, 1, 1, 1}));
  read_setup(0);
  EXPECT_EQ(music_on, 1) << "left as it was while general audio is off";
}

TEST(SetupFile, FullScreenPressedFourTimesIsOffAgainAfterFourWrites) {
  harness::FreshGame game{harness::Outward::recorded_only};
  read_setup(0);
  // From the default 0 each press adds one, and the press after 3 wraps to 0.
  for (int expected : {1, 2, 3, 0}) {
    harness::write_file("SETUP.TRV",
                        "");  // each press must write the file again
    toggle_setup_word(setup_word_full_screen);
    auto bytes = harness::file_bytes("SETUP.TRV");
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(bytes[16], expected);
  }
}

// Four downs reach the FULLSCREEN row, two presses take it from 0 to 2, one more down and a press
// take IDLE ANIMATION from 1 to 0, and ESC leaves.
TEST(SetupScreen, TheListTogglesTheChosenSwitchUntilEscape) {
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  read_setup(0);
  // Down to FULLSCREEN, chosen twice; then down to IDLE ANIMATION, chosen; then
  // ESC.
  for (SDLKey key :
       {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_RETURN, SDLK_DOWN, SDLK_RETURN, SDLK_ESCAPE})
    harness::push_key(key);
  setup_screen();
  auto bytes = harness::file_bytes("SETUP.TRV");
  ASSERT_EQ(bytes.size(), 32u);
  EXPECT_EQ(bytes[16], 2);
  EXPECT_EQ(bytes[24], 0);
  // Word 1 keeps its default 1 because no row before FULLSCREEN was chosen.
  EXPECT_EQ(bytes[4], 1);
}

}  // namespace
