// The whole program from start-up through the outer loop to its end.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/file_utils.h"
#include "core/platform.h"
#include "core/startup.h"
#include "support/fixture_character.h"
#include "support/fixture_world.h"
#include "support/harness.h"

namespace {

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"truegfx", "ZAV.FNT", "palette.nfo", "zavicon.bmp", "linedist.arr",
                             "messages/zav_uname_flora.txt"})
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

TEST_F(Program, WithoutACharacterItStartsCleansUpAndLeavesWithStatusZero) {
  fixture::write_bytes("debug_old.txt", "x", 1);
  fixture::write_bytes("debug_creatures.txt", "x", 1);
  EXPECT_EXIT(run_program(), ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(file_exists("debug_old.txt"));
  EXPECT_FALSE(file_exists("debug_creatures.txt"));
  EXPECT_EQ(read_file("audio.txt"), "start\n");
}

TEST_F(Program, TheFixtureCharacterPlaysUntilTheWindowIsClosed) {
  ASSERT_TRUE(harness::write_fixture_directory());
  EXPECT_EXIT(
      {
        // The player's keys come once the window is open: at the first paced wait.
        set_wait_hook([](int) {
          static bool typed = false;
          if (typed) return;
          typed = true;
          harness::push_key(SDLK_PERIOD);
          harness::push_key(SDLK_LEFT);
          harness::push_window_close();
        });
        run_program();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
