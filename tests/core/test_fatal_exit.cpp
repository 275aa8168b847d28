#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "core/platform.h"
#include "gameflow/fatal_exit.h"
#include "screen/draw.h"
#include "support/harness.h"

TEST(FatalExit, EmptyMessageIsTheWindowCloseAndEndsCleanly) {
  EXPECT_EXIT(fatal_exit(""), testing::ExitedWithCode(0), "^$");
}

TEST(FatalExit, RealFailureEndsWithErrorStatusAndCutMessage) {
  EXPECT_EXIT(fatal_exit("Tarnveld couldn't open linedist.arr"), testing::ExitedWithCode(1), "linedist.arr");
  std::string long_text(150, 'x');
  std::string cut(100, 'x');
  EXPECT_EXIT(fatal_exit((long_text + "TAIL").c_str()), testing::ExitedWithCode(1), "^Tarnveld: " + cut + "\n$");
}

// A screen open with its font, where the fatal message waits for a key.
struct FatalScreen {
  harness::TempWorkDir dir;
  harness::HeadlessScreen screen;
  FatalScreen() {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    harness::copy_game_file("TARNVELD.FNT");
    graphics_initialised = 0;
    init_graphics(0);
  }
};

// With the screen open the message waits on the screen for a key (or the window
// closing) before the program ends.
TEST(FatalExit, OnAnOpenScreenWaitsForAKeyThenEnds) {
  FatalScreen screen;
  // The message waits on SDL's own queue, outside the game's key reader.
  harness::type_ahead(SDLK_SPACE, ' ');
  EXPECT_EXIT(fatal_exit("Failed to save character!"), testing::ExitedWithCode(1), "Failed to save character!");
  harness::clear_events();
  harness::close_window_ahead();
  EXPECT_EXIT(fatal_exit("ini_skills.txt missing"), testing::ExitedWithCode(1), "ini_skills.txt missing");
}

// Nobody may be there to press the key: an end signal ends the fatal screen's
// wait at once, with the failure's status and its one line on the error output.
struct FatalSignal {
  const char* name;
  int number;
};

class FatalScreenSignal : public ::testing::TestWithParam<FatalSignal> {};

int fatal_signal = 0;

TEST_P(FatalScreenSignal, EndsTheWaitWithTheFailuresStatusAndLine) {
  FatalScreen screen;
  fatal_signal = GetParam().number;
  auto signal_at_the_screen = [] {
    catch_end_signals();
    set_input_queue_empty_hook([] { std::raise(fatal_signal); });
    fatal_exit("ERROR! Couldn't write CONSTANT.OBJ");
  };
  EXPECT_EXIT(signal_at_the_screen(), testing::ExitedWithCode(1), "^Tarnveld: ERROR! Couldn't write CONSTANT\\.OBJ\n$");
}

INSTANTIATE_TEST_SUITE_P(Signals, FatalScreenSignal,
                         ::testing::Values(FatalSignal{"Sigterm", SIGTERM}, FatalSignal{"Sighup", SIGHUP},
                                           FatalSignal{"Sigint", SIGINT}, FatalSignal{"Sigquit", SIGQUIT}),
                         [](const auto& info) { return std::string(info.param.name); });
