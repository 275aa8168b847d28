// The whole program from start-up through the outer loop to its end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/platform.h"
#include "core/startup.h"
#include "screen/draw.h"
#include "support/fixture_character.h"
#include "support/fixture_world.h"
#include "support/harness.h"

namespace {

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"truegfx", "TARNVELD.FNT", "palette.nfo", "trvicon.bmp", "linedist.arr", "messages/trv_uname_flora.txt"})
      harness::copy_game_file(name);
  }
  static std::string read_file(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  harness::FreshGame game_;
};

// The intro is cut short by a key pressed while it plays.
void skip_intro_on_first_wait(int) {
  static bool pressed = false;
  if (pressed || !in_menus) return;
  pressed = true;
  harness::type_ahead(SDLK_SPACE, ' ');
}

// Width and height of a BMP file, as its header stores them.
std::pair<int32_t, int32_t> bmp_size(const char* name) {
  std::vector<uint8_t> bytes = harness::file_bytes(name);
  if (bytes.size() < 26) return {0, 0};
  auto word = [&](int at) {
    return int32_t(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
  };
  return {word(18), word(22)};
}

void quit_from_the_menu() {
  set_wait_hook(skip_intro_on_first_wait);
  // QUIT is the fifth entry of the main list; the outro waits for a key.
  harness::KeysWhenIdle keys{SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_SPACE};
  run_program();
}

// Read back glyph by glyph against its band, the start-up line has no star
// running through its letters.
TEST_F(Program, TheStartUpLineReadsWholeOverTheStars) {
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;
  graphics_initialised = 0;
  init_graphics(0);
  show_startup_picture();
  EXPECT_EQ(harness::text_on_screen(10, 10, 41, 9, 9), "Entering into Tarnveld - please wait ...");
  screen_surface = nullptr;
}

TEST_F(Program, AKeySkipsTheIntroAndQuitFromTheMenuShowsTheOutroAndLeavesWithStatusZero) {
  fixture::write_bytes("debug_old.txt", "x", 1);
  fixture::write_bytes("debug_creatures.txt", "x", 1);
  EXPECT_EXIT(quit_from_the_menu(), ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(file_exists("debug_old.txt"));
  EXPECT_FALSE(file_exists("debug_creatures.txt"));
  EXPECT_EQ(read_file("audio.txt"), "start\n");
  EXPECT_EQ(harness::file_size("SETUP.TRV"), 32);
  for (const char* name : {"ARMOURBG.BMP", "WOUNDSBG.BMP", "SKILLSBG.BMP", "RITUALSBG.BMP", "PROFILEBG.BMP"})
    EXPECT_EQ(bmp_size(name), (std::pair<int32_t, int32_t>{800, 600})) << name;
}

// The player's input after the intro, one event each time the game waits: LOAD,
// the first character, a look and a step, then the window closed in play; yes
// to both quit questions; then a few keys for what may still ask; and the
// window closed again, now in the menu, which ends the program at once.
void play_then_close() {
  static int step = 0;
  const SDLKey script[] = {SDLK_RETURN, SDLK_RETURN, SDLK_PERIOD, SDLK_LEFT};
  int n = step++;
  if (n < 4) return harness::push_key(script[n], KMOD_NONE, script[n] < 128 ? script[n] : 0);
  if (n == 4) return harness::push_window_close();
  if (n <= 6) return harness::push_key(SDLK_y, KMOD_NONE, 'y');
  if (n <= 9) return harness::push_key(SDLK_SPACE, KMOD_NONE, ' ');
  if (n > 40) std::_Exit(EXIT_FAILURE);
  harness::push_window_close();
}

TEST_F(Program, TheFixtureCharacterIsLoadedPlaysAndIsSavedWhenTheWindowIsClosed) {
  ASSERT_TRUE(harness::write_fixture_directory());
  std::vector<uint8_t> before = harness::file_bytes("TESTER/TESTER.TRS");
  EXPECT_EXIT(
      {
        set_wait_hook(skip_intro_on_first_wait);
        set_input_queue_empty_hook(play_then_close);
        run_program();
      },
      ::testing::ExitedWithCode(0), "");
  std::vector<uint8_t> after = harness::file_bytes("TESTER/TESTER.TRS");
  EXPECT_EQ(after.size(), before.size()) << "saved by the quit, not lost";
  EXPECT_NE(after, before) << "the step and the time played were saved";
}

}  // namespace
