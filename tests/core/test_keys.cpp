// The key reader: SDL events in, game key codes out.
#include <gtest/gtest.h>

#include <csignal>

#include "core/game_state.h"
#include "core/keys.h"
#include "core/platform.h"
#include "gameflow/fatal_exit.h"
#include "support/harness.h"

namespace {

// One row of the table: the SDL key, modifiers and unicode character to push, and what get_key
// must return.
struct KeyCase {
  const char* what;
  SDLKey sym;
  int mod;
  uint16_t unicode;
  int expected;
};

// A short name so the numlock rows fit on one line.
constexpr int numlock = KMOD_NUM;

// The character comes from the unicode value, so shifted keys on other layouts give their own
// character. Arrows, Home, End, Page and F keys give codes above 1000. Without numlock, the keypad
// digits read as those movement codes. Alt or meta on a letter gives 2000 plus its place in the
// alphabet: 'a' is 2000, 'q' is 2016 and 'z' is 2025. Keys with no code, and events with no
// character, give 0.
const KeyCase key_cases[] = {
    {"backspace", SDLK_BACKSPACE, 0, 8, 8},
    {"return", SDLK_RETURN, 0, 13, 13},
    {"keypad enter", SDLK_KP_ENTER, 0, 13, 13},
    {"escape", SDLK_ESCAPE, 0, 27, 27},
    {"space", SDLK_SPACE, 0, ' ', 32},
    {"hash", SDLK_HASH, 0, '#', 35},
    {"asterisk", SDLK_ASTERISK, 0, '*', 42},
    {"keypad asterisk", SDLK_KP_MULTIPLY, 0, '*', 42},
    {"plus", SDLK_PLUS, 0, '+', 43},
    {"equals reads as plus", SDLK_EQUALS, 0, '=', 43},
    {"keypad plus", SDLK_KP_PLUS, 0, '+', 43},
    {"comma", SDLK_COMMA, 0, ',', 44},
    {"minus", SDLK_MINUS, 0, '-', 45},
    {"keypad minus", SDLK_KP_MINUS, 0, '-', 45},
    {"period", SDLK_PERIOD, 0, '.', 46},
    {"colon", SDLK_COLON, 0, ':', 58},
    {"question", SDLK_QUESTION, 0, '?', 63},
    {"backslash", SDLK_BACKSLASH, 0, '\\', 92},
    {"keypad divide", SDLK_KP_DIVIDE, 0, '/', '/'},
    {"up", SDLK_UP, 0, 0, 1072},
    {"down", SDLK_DOWN, 0, 0, 1080},
    {"right", SDLK_RIGHT, 0, 0, 1077},
    {"left", SDLK_LEFT, 0, 0, 1075},
    {"home", SDLK_HOME, 0, 0, 1071},
    {"end", SDLK_END, 0, 0, 1079},
    {"page up", SDLK_PAGEUP, 0, 0, 1073},
    {"page down", SDLK_PAGEDOWN, 0, 0, 1081},
    {"F1", SDLK_F1, 0, 0, 1059},
    {"F6", SDLK_F6, 0, 0, 1064},
    {"F7 has no code", SDLK_F7, 0, 0, 0},
    {"insert", SDLK_INSERT, 0, 0, 0},
    {"numlock", SDLK_NUMLOCK, numlock, 0, 0},
    {"capslock", SDLK_CAPSLOCK, 0, 0, 0},
    {"keypad 0 off", SDLK_KP0, 0, 0, 0},
    {"keypad 0 on", SDLK_KP0, numlock, '0', '0'},
    {"keypad 1 off", SDLK_KP1, 0, 0, 1079},
    {"keypad 1 on", SDLK_KP1, numlock, '1', '1'},
    {"keypad 2 off", SDLK_KP2, 0, 0, 1080},
    {"keypad 2 on", SDLK_KP2, numlock, '2', '2'},
    {"keypad 3 off", SDLK_KP3, 0, 0, 1081},
    {"keypad 4 off", SDLK_KP4, 0, 0, 1075},
    {"keypad 5 off", SDLK_KP5, 0, 0, 0},
    {"keypad 5 on", SDLK_KP5, numlock, '5', '5'},
    {"keypad 6 off", SDLK_KP6, 0, 0, 1077},
    {"keypad 7 off", SDLK_KP7, 0, 0, 1071},
    {"keypad 8 off", SDLK_KP8, 0, 0, 1072},
    {"keypad 8 on", SDLK_KP8, numlock, '8', '8'},
    {"keypad 9 off", SDLK_KP9, 0, 0, 1073},
    {"keypad 9 on", SDLK_KP9, numlock, '9', '9'},
    {"keypad period off", SDLK_KP_PERIOD, 0, 0, 266},
    {"keypad period on", SDLK_KP_PERIOD, numlock, '.', '.'},
    {"letter", SDLK_a, 0, 'a', 'a'},
    {"shifted letter", SDLK_a, KMOD_LSHIFT, 'A', 'A'},
    {"digit", SDLK_1, 0, '1', '1'},
    {"alt q", SDLK_q, KMOD_LALT, 'q', 2016},
    {"alt a", SDLK_a, KMOD_RALT, 'a', 2000},
    {"meta z", SDLK_z, KMOD_LMETA, 'z', 2025},
    {"alt 1 stays a digit", SDLK_1, KMOD_LALT, '1', '1'},
    {"alt on a non-letter gives the character", SDLK_SLASH, KMOD_LALT, '/', '/'},
    {"shifted '?' on another layout", SDLK_MINUS, KMOD_LSHIFT, '?', '?'},
    {"shifted '+' on another layout", SDLK_0, KMOD_LSHIFT, '+', '+'},
    {"shifted ';' on another layout", SDLK_COMMA, KMOD_LSHIFT, ';', ';'},
    {"shifted ':' on another layout", SDLK_PERIOD, KMOD_LSHIFT, ':', ':'},
    {"apostrophe", SDLK_QUOTE, 0, '\'', '\''},
    {"Latin-1 letter has no code", SDLK_WORLD_68, 0, 0xE4, 0},
    {"no character at all", SDLK_a, 0, 0, 0},
};

// Each test reads input from a headless screen.
class KeyInput : public ::testing::Test {
 protected:
  harness::HeadlessScreen screen;
};

// Fails the test if SDL refuses the event.
void push_event_of_type(SDL_Event& event) { ASSERT_EQ(SDL_PushEvent(&event), 0); }

void push_motion(int x, int y, int xrel, int yrel) {
  SDL_Event event = harness::motion_event(x, y, xrel, yrel);
  push_event_of_type(event);
}

void push_timer_tick() {
  SDL_Event event = harness::idle_tick_event();
  push_event_of_type(event);
}

// Each row is pushed and read alone, so one row cannot affect the next.
TEST_F(KeyInput, TranslatesEveryKeyOfTheTable) {
  for (const KeyCase& c : key_cases) {
    harness::push_key(c.sym, static_cast<SDLMod>(c.mod), c.unicode);
    EXPECT_EQ(get_key(), c.expected) << c.what;
  }
}

// A left click reads as 13 and sets the click flag. The next typed key clears the flag back to 0.
TEST_F(KeyInput, LeftClickIsEnterEvenAfterATypedCharacter) {
  harness::push_text("?");
  EXPECT_EQ(get_key(), '?');
  harness::push_click(10, 20);
  EXPECT_EQ(get_key(), 13);
  EXPECT_EQ(mouse_clicked(), 1);
  harness::push_text("x");
  EXPECT_EQ(get_key(), 'x');
  EXPECT_EQ(mouse_clicked(), 0);
}

// Clicks other than the left button are skipped while waiting, so the first value returned is the
// typed 'k'.
TEST_F(KeyInput, RightAndMiddleClicksAreIgnoredWhileWaiting) {
  harness::push_click(10, 20, SDL_BUTTON_RIGHT);
  harness::push_click(10, 20, SDL_BUTTON_MIDDLE);
  harness::push_text("k");
  EXPECT_EQ(get_key(), 'k');
}

// Motion returns -1 and records the pointer position. A second motion with the same relative step
// (3, 4) is not reported, and the position stays at 100.
TEST_F(KeyInput, MouseMotionIsReportedUnlessItRepeatsTheLastOne) {
  push_motion(100, 50, 3, 4);
  EXPECT_EQ(get_key(), -1);
  EXPECT_EQ(mouse_x(), 100);
  EXPECT_EQ(mouse_y(), 50);
  push_motion(103, 54, 3, 4);  // the same relative motion again
  harness::push_text("m");
  EXPECT_EQ(get_key(), 'm');
  EXPECT_EQ(mouse_x(), 100);
  push_motion(110, 60, 7, 6);
  EXPECT_EQ(get_key(), -1);
  EXPECT_EQ(mouse_x(), 110);
}

// One motion read drops the motions still queued but keeps the key among them. After the 'z', only
// the tick is left.
TEST_F(KeyInput, MotionDropsTheWaitingMotionsButNotTheKeys) {
  push_motion(100, 50, 1, 1);
  push_motion(104, 52, 4, 2);
  harness::type_ahead(SDLK_z, 'z');
  push_motion(110, 60, 6, 8);
  EXPECT_EQ(get_key(), -1);
  EXPECT_EQ(get_key(), 'z') << "a key typed while the mouse moved is kept";
  push_timer_tick();
  EXPECT_EQ(get_key(), -2) << "the later motions went with the first";
}

// A timer tick reaches the caller as -2.
TEST_F(KeyInput, TimerTickPassesUnchanged) {
  push_timer_tick();
  EXPECT_EQ(get_key(), -2);
}

// The idle animation's tick is the wait itself running out on the clock: no
// timer thread, and a key that comes within the interval is read as usual.
TEST_F(KeyInput, AnIdleTickEndsAWaitThatSawNoEvent) {
  // With a 333 ms idle tick, an empty wait ends after exactly 333 ms and returns -2. A key
  // arriving within the interval is returned and adds no waiting time. A tick of 0 turns the idle
  // tick off.
  harness::RecordedWaits clock;
  set_idle_tick(333);
  harness::let_idle_tick();
  EXPECT_EQ(get_key(), -2);
  EXPECT_EQ(clock.total_ms(), 333);
  {
    harness::KeysWhenIdle keys{SDLK_k};
    EXPECT_EQ(get_key(), 'k');
  }
  EXPECT_EQ(clock.total_ms(), 333);
  set_idle_tick(0);
  harness::push_text("x");
  EXPECT_EQ(get_key(), 'x');
}

// Losing focus clears the held Alt, so the next 'q' reads as 'q' and not as the alt code 2016.
TEST_F(KeyInput, FocusChangeReleasesHeldAlt) {
  SDL_SetModState(KMOD_LALT);
  SDL_Event event = {};
  event.type = event.active.type = SDL_ACTIVEEVENT;
  event.active.state = SDL_APPINPUTFOCUS;
  push_event_of_type(event);
  harness::push_text("q");
  EXPECT_EQ(get_key(), 'q');
  EXPECT_EQ(SDL_GetModState(), KMOD_NONE);
}

// The tick and the keys that translate to 0 (Insert, F7) are skipped. The call ends on 'w' with
// every press consumed.
TEST_F(KeyInput, WaitAnyKeySkipsMotionTicksAndMeaninglessKeys) {
  push_timer_tick();
  harness::push_key(SDLK_INSERT);
  harness::push_key(SDLK_F7);
  harness::push_text("w");
  wait_any_key();
  EXPECT_EQ(harness::presses_unread(), 0);
}

// poll_key returns 0 on an empty queue and 1 when it consumes a key. A key-up is dropped with 0. A
// right click, which get_key skips, counts for poll_key.
TEST_F(KeyInput, PollKeyNeverWaitsAndConsumesOneKeyOrClick) {
  EXPECT_EQ(poll_key(), 0);
  harness::type_ahead(SDLK_ESCAPE, 27);
  SDL_Event up = {};
  up.type = up.key.type = SDL_KEYUP;
  push_event_of_type(up);
  EXPECT_EQ(poll_key(), 1);
  EXPECT_EQ(polled_key_sym(), 27);
  EXPECT_EQ(poll_key(), 0);  // the key-up is dropped
  EXPECT_EQ(poll_key(), 0);
  SDL_Event click = {};
  click.type = click.button.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_RIGHT;
  push_event_of_type(click);
  EXPECT_EQ(poll_key(), 1);
  EXPECT_EQ(mouse_clicked(), 1);
}

// Outside the menus, a window close makes each later read return Escape at once and sets
// quit_requested. That flag is reset so later tests start clear.
TEST_F(KeyInput, WhileACloseIsPendingEveryReadAnswersEscapeAtOnce) {
  in_menus = 0;
  harness::push_window_close();
  // A wait after the close would end the test: none may come.
  harness::KeysWhenIdle none({});
  EXPECT_EQ(get_key(), key_escape);
  EXPECT_EQ(get_key(), key_escape);
  EXPECT_EQ(quit_requested, 1);
  quit_requested = 0;
}

// Keys the player types after closing the window wait behind the close; the
// game itself drops them, so they never answer the quit command's questions.
TEST_F(KeyInput, KeysBehindAWindowCloseAreDroppedByTheGame) {
  // The typed "ab" is consumed along with the close. Only the key that comes after quit_requested
  // is reset reaches the caller.
  in_menus = 0;
  harness::push_window_close();
  harness::push_text("ab");
  harness::KeysWhenIdle later({SDLK_z});
  EXPECT_EQ(get_key(), key_escape);
  EXPECT_EQ(harness::presses_unread(), 0);
  quit_requested = 0;
  EXPECT_EQ(get_key(), 'z');
}

// Throwing instead of exiting lets the test survive the end of the program and check that it
// happened.
struct ProgramEnded {};
[[noreturn]] void throw_program_end(const char*) { throw ProgramEnded{}; }

// Each signal is raised and then a read is made. The read must throw through the fatal exit
// handler. SIGTERM is checked through poll_key as well as get_key. Afterwards the default handlers
// are restored for every end signal.
TEST_F(KeyInput, AnEndSignalEndsTheProgramAtTheNextLookAtTheQueue) {
  struct Case {
    int signal_number;
    int (*reader)();
  };
  const Case cases[] = {
      {SIGTERM, get_key}, {SIGHUP, get_key}, {SIGINT, get_key}, {SIGQUIT, get_key}, {SIGTERM, poll_key}};
  in_menus = 0;
  catch_end_signals();
  fatal_exit_handler = throw_program_end;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal_number);
    std::raise(c.signal_number);
    harness::KeysWhenIdle none({});
    EXPECT_THROW(c.reader(), ProgramEnded);
  }
  fatal_exit_handler = nullptr;
  for (int number : end_signals) std::signal(number, SIG_DFL);
}

// In the menus, a window close ends the process with exit code 0. EXPECT_EXIT runs this in a child
// process.
TEST_F(KeyInput, ClosingTheWindowInTheMenusEndsTheProgram) {
  EXPECT_EXIT(
      {
        in_menus = 1;
        harness::push_window_close();
        get_key();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
