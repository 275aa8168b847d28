// The headless harness: temp working directories, scripted input, paced-wait
// recording and reading the screen back.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace harness {

// Runs the test inside a fresh temporary working directory, removed afterwards.
class TempWorkDir {
 public:
  TempWorkDir();
  ~TempWorkDir();
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// A file read whole (empty when missing), and its size (-1 when missing).
std::vector<uint8_t> file_bytes(const std::string& path);
long file_size(const std::string& path);
// Writes a fixture file whole; fails the test when it cannot.
void write_file(const std::string& path, const std::string& bytes);

// The name of a table test's row, from the words that describe it: "the save
// cut one byte short" -> "TheSaveCutOneByteShort", "eastm.dat" -> "EastmDat".
std::string row_name(const std::string& words);

// Path of a file in the laid-out game directory (data files and generated assets).
std::string game_file(const std::string& name);
// Copies a file (or directory) of the game directory into the working directory.
void copy_game_file(const std::string& name);
// The fixture directory (write_fixture_directory) with the game files that
// entering it reads: the pictures, the ray lengths of the view and the
// made-up plant names the object kinds are built with. False when a file
// could not be written.
bool write_enterable_fixture();

// Opens SDL headless with the 800 x 600 x 32 screen; closes it again afterwards.
class HeadlessScreen {
 public:
  HeadlessScreen();
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;
  SDL_Surface* surface() const;
};

// Scripted input, in order, as the player's would come: each event is handed
// to SDL's queue only when the game waits for input with none left, since a
// list drops what was typed before it came up. Inside a test's own hook for
// that moment (set_input_queue_empty_hook, KeysWhenIdle) they go onto the
// queue at once.
void push_key(SDLKey sym, SDLMod mod = KMOD_NONE, uint16_t unicode = 0);
// One key press per character: letters, digits, space and punctuation.
void push_text(const char* text);
void push_click(int x, int y, uint8_t button = SDL_BUTTON_LEFT);
// Events that come in one read of the input, as when Shift and a letter are
// pressed together: handed in together, in order, when the game waits.
void push_in_one_read(std::initializer_list<SDL_Event> events);
SDL_Event key_event(SDLKey sym, SDLMod mod = KMOD_NONE, uint16_t unicode = 0, bool down = true);
SDL_Event motion_event(int x, int y, int xrel, int yrel);
// A tick of the idle animation, as the key reader's timer makes it.
SDL_Event idle_tick_event();
// The window closed; what is scripted after it comes in the same read,
// behind the close, for the game to drop.
void push_window_close();
// At its turn in the script, one wait of the game ends on the clock with a
// tick of its idle animation, as when the player types nothing for a third of
// a second; the game must be animating then. Without it a wait with the script
// spent fails the test at once, whether or not the game animates.
void let_idle_tick();
// Drops the scripted events not yet handed in and everything on SDL's queue.
void clear_events();
// Drops the scripted events not yet handed in (a new process has none).
void forget_script();
// The key presses and clicks not yet read by the game: those the script still
// holds and those waiting on SDL's queue.
int presses_unread();
// A key press put on SDL's queue now, as a player typing ahead of the game:
// what a long activity's look at the keys sees, and what a list drops.
void type_ahead(SDLKey sym, uint16_t unicode = 0);
// The window closed now, while the game is busy: what a long activity's look
// at the keys sees.
void close_window_ahead();

// Keys that come only once the game waits for input with none left: one key
// each time, so each comes after everything queued before it has been handled
// (a window close drains the queue), however fast or busy the machine. A wait
// after the last of them fails the test (fail_left_waiting) instead of hanging.
class KeysWhenIdle {
 public:
  KeysWhenIdle(std::initializer_list<SDLKey> keys);
  ~KeysWhenIdle();
  KeysWhenIdle(const KeysWhenIdle&) = delete;
  KeysWhenIdle& operator=(const KeysWhenIdle&) = delete;
};

// The game waits for input that the test will never give. The test fails at
// once, naming the prompt the game waits at, and the wait ends by
// GameLeftWaiting thrown out through the game, so the test ends there instead
// of at its time limit.
struct GameLeftWaiting : std::runtime_error {
  GameLeftWaiting() : std::runtime_error("the game's wait for a key was ended there") {}
};
[[noreturn]] void fail_left_waiting();
// The test's script has nothing more to give at a wait of the game (every
// wait without a script or a hook of the test's own comes here too): unless
// the wait ends by itself without a screen to wait on, the game is left
// waiting (fail_left_waiting). An idle tick that the test did not script
// (let_idle_tick) does not count: it only leads back into the same wait.
void script_ran_out();
// The key reader answered a read with Escape itself (a close or an end signal
// pending), `in_a_row` times since it last waited: a game that reads on and on
// so fails the test at once, naming the prompt, as if left waiting.
void guard_answered_reads(int in_a_row);
// The prompt the game waits at now, in words: the question, the square prompt,
// the more-prompt or the list, else "a key"; with the last message shown.
std::string waiting_prompt();

// Records real-time waits instead of sleeping; a fake tick clock advances by them.
class RecordedWaits {
 public:
  RecordedWaits();
  ~RecordedWaits();
  RecordedWaits(const RecordedWaits&) = delete;
  RecordedWaits& operator=(const RecordedWaits&) = delete;
  long total_ms() const;
  int count() const;
};

// --- A fresh game ----------------------------------------------------------------------

// How the outward effects of the game reach the test.
enum class Outward {
  // Recorded, and drawn, played and read from the keys as in the game: for tests
  // with a screen that push keys.
  recorded_and_shown,
  // Recorded only: nothing drawn or played, prompts answered by the script alone
  // (no, nothing chosen once it runs out). For tests without a screen.
  recorded_only,
};

// Gives the test a fresh game for its lifetime: a fresh temporary working
// directory, every subsystem's run-time state reset, the outward effects
// recorded from here on; afterwards the state is reset again and the game's own
// outward table put back. Declare it before a HeadlessScreen.
class FreshGame {
 public:
  explicit FreshGame(Outward outward = Outward::recorded_and_shown);
  ~FreshGame();
  FreshGame(const FreshGame&) = delete;
  FreshGame& operator=(const FreshGame&) = delete;
  const std::string& path() const { return dir_.path(); }

 private:
  TempWorkDir dir_;
};

// Every subsystem's run-time state back to its start (FreshGame does this).
void reset_game_state();
// As a new process of the test program: the state reset, the draws of seed 1
// and every hook a test may install taken out (the main does this before
// each test).
void start_as_a_new_process();
// As a new run of the program that has picked the current character: every
// subsystem reset but the character's stem; the files stay.
void restart_with_character();

// Every line the message window showed since the fresh game began (or the last
// forget_shown), as shown: kind character first, capitalised.
const std::vector<std::string>& shown_lines();
// Whether a shown line holds the text, letters' case aside.
bool shown(const std::string& text);
// The number of shown lines that hold the text, letters' case aside.
int times_shown(const std::string& text);
void forget_shown();
// What was said in conversations since the fresh game began (or the last
// forget_spoken), in order: speaker 0 the partner, 1 the player, 2 narration.
std::vector<std::string> spoken_by(int speaker);
void forget_spoken();
// Every sound the game asked for, by the name it gave.
const std::vector<std::string>& sounds_played();
// The drawings of the map view.
int view_drawings();
// The marks of a heard sound's direction on the heading compass.
int sound_direction_marks();
// The forced more-prompts (more_pause) the messages made.
int more_pauses();

// The action codes reported to the game course since the fresh game began (or
// the last forget_course_actions), in order; the course counts them as well.
const std::vector<int>& course_actions_reported();
void forget_course_actions();

// Scripted answers, used in turn before the player's keys are read.
void answer_yes_no(std::initializer_list<int> answers);
// The next square prompts choose these squares.
void choose_squares(std::initializer_list<std::pair<int, int>> squares);
// Yes/no questions asked since the fresh game began.
int questions_asked();

// The screen surface read back: one pixel as 0xRRGGBB, and the whole as a BMP.
uint32_t pixel_rgb(int x, int y);
bool save_screen_bmp(const std::string& path);

// Text as drawn on the screen, read back with the game's font: `cells` glyph
// cells from (x, y), ink being every pixel unlike the one at
// (background_x, background_y). A cell that is no glyph reads as '~'; blanks
// at the end are cut.
std::string text_on_screen(int x, int y, int cells, int background_x, int background_y);
// The lines the message window shows, top to bottom, read from the screen.
std::vector<std::string> message_window_lines();
// Whether the message window shows the text (wrapped or not), letters' case aside.
bool message_window_shows(const std::string& text);
// Whether the screen's rectangle holds the same pixels as `before` held there
// (a copy of the screen made with screen_copy); SDL_FreeSurface the copy.
SDL_Surface* screen_copy();
bool same_on_screen(SDL_Surface* before, int x, int y, int w, int h);

}  // namespace harness
