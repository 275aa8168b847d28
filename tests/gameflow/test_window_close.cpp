// Closing the window, or an end signal, wherever the game is: a dialog or the
// information browser ends, the character is saved (after the quit command's
// questions for a close, without them for a signal) and the saved files load
// with the play up to that moment. In character creation nothing is in play
// yet, and the program ends at once.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/character_files.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "core/text_utils.h"
#include "creatures/creature_states.h"
#include "game_graphics.h"
#include "gameflow/fatal_exit.h"
#include "gameflow/gameflow.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"

namespace {

using map_change_test::pass_with_key;

// Added to a character's scenario until its first entry into the world.
constexpr int new_character_mark = 100;

// The program's end, caught so that the test can look at what it left.
struct ProgramEnded : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void throw_program_end(const char* message) { throw ProgramEnded(message ? message : ""); }

// Input given one piece each time the game waits with nothing queued: a key,
// a window close or a signal, each after everything before it was handled.
using Input = std::function<void()>;
Input key(SDLKey k) {
  return [k] { harness::push_key(k, KMOD_NONE, k < 128 ? static_cast<uint16_t>(k) : 0); };
}
Input window_close() { return harness::push_window_close; }
Input end_signal(int number) {
  return [number] { std::raise(number); };
}

class WhenIdle {
 public:
  explicit WhenIdle(std::vector<Input> inputs) {
    inputs_() = std::move(inputs);
    next_() = 0;
    set_input_queue_empty_hook(give_next);
  }
  ~WhenIdle() {
    set_input_queue_empty_hook(nullptr);
    inputs_().clear();
  }
  WhenIdle(const WhenIdle&) = delete;
  WhenIdle& operator=(const WhenIdle&) = delete;

 private:
  static std::vector<Input>& inputs_() {
    static std::vector<Input> inputs;
    return inputs;
  }
  static std::size_t& next_() {
    static std::size_t next = 0;
    return next;
  }
  static void give_next() {
    if (next_() >= inputs_().size()) {
      ADD_FAILURE() << "the game waits for input after the script";
      std::_Exit(EXIT_FAILURE);
    }
    inputs_()[next_()++]();
  }
};

class WindowClose : public ::testing::Test {
 protected:
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
  harness::RecordedWaits waits_;

  void SetUp() override {
    harness::copy_game_file("linedist.arr");
    harness::copy_game_file("messages");
    harness::copy_game_file("NOTES.STD");
    harness::copy_game_file("GAME.NFO");
    harness::copy_game_file("gameinfo");
    map_change_test::plain_map_terrain = terrain_coniferous_forest;
    set_local_map_builder(map_change_test::lay_plain_map);
    ASSERT_TRUE(harness::write_fixture_directory("Alice"));
    character_stem[0] = '\0';
    fatal_exit_handler = throw_program_end;
  }
  void TearDown() override {
    fatal_exit_handler = nullptr;
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    set_local_map_builder(nullptr);
  }

  static void load_alice() {
    {
      harness::KeysWhenIdle keys{SDLK_RETURN, SDLK_RETURN};
      main_menu();
    }
    harness::KeysWhenIdle story_read{SDLK_SPACE};
    ASSERT_EQ(enter_world(), game_running);
    // As the outer loop does before its game loop.
    reset_game_flags();
    entering_world = 0;
  }

  // A step north on the world map: play that only a save keeps.
  static int step_north() {
    pass_with_key(SDLK_UP);
    return player_y;
  }

  // Loads Alice again as a new run of the program would.
  static void load_again() {
    harness::restart_with_character();
    character_stem[0] = '\0';
    load_alice();
  }
};

// The keys that open a dialog in play, and what the dialog is.
struct DialogCase {
  const char* what;
  SDLKey opening;
};

class WindowCloseInDialog : public WindowClose, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(WindowCloseInDialog, TheGameAsksSavesAndTheSaveHoldsThePlayUpToIt) {
  ASSERT_NO_FATAL_FAILURE(load_alice());
  const int y = step_north();
  harness::answer_yes_no({1, 1});  // sure, and save
  {
    WhenIdle input({key(GetParam().opening), window_close(), key(SDLK_SPACE), key(SDLK_SPACE)});
    int passes = 0;
    while (game_loop_pass() != 0) ASSERT_LT(++passes, 3) << "the close was never taken up";
  }
  EXPECT_EQ(harness::questions_asked(), 2);
  EXPECT_EQ(quit_requested, 0);
  ASSERT_NO_FATAL_FAILURE(load_again());
  EXPECT_EQ(player_y, y) << "the step before the close was saved";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, WindowCloseInDialog,
                         ::testing::Values(DialogCase{"the extended command menu", SDLK_HASH},
                                           DialogCase{"the information browser", SDLK_F1},
                                           DialogCase{"the command list", SDLK_QUESTION}),
                         [](const auto& info) { return harness::row_name(info.param.what); });

TEST_F(WindowClose, InTheFirstTimerBrowserTheFirstCommandAsksAndSaves) {
  // A new character's first entry opens the first-timer page of the browser.
  copy_text(character_stem, sizeof character_stem, "ALICE");
  player_record.scenario_event += new_character_mark;
  ASSERT_TRUE(harness::write_fixture_record());
  character_stem[0] = '\0';
  {
    harness::KeysWhenIdle keys{SDLK_RETURN, SDLK_RETURN};
    main_menu();
  }
  {
    WhenIdle input({window_close()});
    ASSERT_EQ(enter_world(), game_running);
  }
  EXPECT_NE(quit_requested, 0);
  harness::answer_yes_no({1, 1});
  {
    WhenIdle input({key(SDLK_SPACE), key(SDLK_SPACE)});
    EXPECT_EQ(game_loop_pass(), 0);
  }
  EXPECT_EQ(harness::questions_asked(), 2);
  ASSERT_NO_FATAL_FAILURE(load_again());
}

// Where the game waits when the end signal comes, and the keys that take it there.
struct SignalPlace {
  const char* what;
  std::vector<SDLKey> opening;
};

class EndSignal : public WindowClose, public ::testing::WithParamInterface<SignalPlace> {};

// Nobody answers after the signal: the script ends with it, and the game
// neither waits for a key nor sleeps before it has saved and ended.
TEST_P(EndSignal, SavesWithoutAskingAndEndsOnTheSignalAlone) {
  ASSERT_NO_FATAL_FAILURE(load_alice());
  catch_end_signals();
  for (int number : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(number);
    const int y = step_north();
    const int asked = harness::questions_asked();
    std::string ended = "not ended";
    long waited_at_signal = -1;
    {
      std::vector<Input> script;
      for (SDLKey k : GetParam().opening) script.push_back(key(k));
      script.push_back([&, signal = end_signal(number)] {
        waited_at_signal = waits_.total_ms();
        signal();
      });
      WhenIdle input(std::move(script));
      try {
        while (game_loop_pass() != 0) {
        }
      } catch (const ProgramEnded& end) {
        ended = end.what();
      }
    }
    EXPECT_EQ(ended, "") << "the program ended with status 0";
    EXPECT_EQ(waits_.total_ms(), waited_at_signal) << "the game waited after the signal";
    EXPECT_EQ(harness::questions_asked(), asked);
    ASSERT_NO_FATAL_FAILURE(load_again());
    EXPECT_EQ(player_y, y);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, EndSignal,
                         ::testing::Values(SignalPlace{"the game screen", {}},
                                           SignalPlace{"the extended command menu", {SDLK_HASH}},
                                           SignalPlace{"the information browser", {SDLK_F1}}),
                         [](const auto& info) { return harness::row_name(info.param.what); });

TEST_F(WindowClose, InCharacterCreationTheProgramEndsAtOnceWithNothingWritten) {
  bool ended = false;
  {
    // CREATE on the main menu, then the close on the first creation screen.
    WhenIdle input({key(SDLK_DOWN), key(SDLK_RETURN), window_close()});
    try {
      main_menu();
    } catch (const ProgramEnded& end) {
      ended = std::string(end.what()).empty();
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(character_stem[0], '\0');
}

TEST_F(WindowClose, ACharacterSavedLyingDownToSleepWakesAndGetsUpOnEntry) {
  copy_text(character_stem, sizeof character_stem, "ALICE");
  player_record.posture = posture_lying;
  ASSERT_TRUE(harness::write_fixture_record());
  character_stem[0] = '\0';
  ASSERT_NO_FATAL_FAILURE(load_alice());
  EXPECT_EQ(player_record.posture, posture_upright);
  EXPECT_TRUE(harness::shown("You wake up lying on the ground."));
}

}  // namespace
