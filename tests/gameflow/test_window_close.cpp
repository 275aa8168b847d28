// Closing the window, or an end signal, wherever the game is: a dialog or the
// information browser ends, the character is saved (after the quit command's
// questions for a close, without them for a signal) and the saved files load
// with the play up to that moment. In character creation nothing is in play
// yet, and the program ends at once, taking along the directory the creation
// made unless its first save is in it.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/character_files.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/left_record.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/save_journal.h"
#include "core/startup.h"
#include "core/text_utils.h"
#include "creatures/creature_states.h"
#include "game_graphics.h"
#include "gameflow/ancestors.h"
#include "gameflow/creation.h"
#include "gameflow/fatal_exit.h"
#include "gameflow/gameflow.h"
#include "screen/messages.h"
#include "support/fixture_character.h"
#include "support/full_disk.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/layers.h"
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
    if (next_() >= inputs_().size()) return harness::script_ran_out();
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
    for (int number : end_signals) std::signal(number, SIG_DFL);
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

// Every file of the character's directory by name: wholly the old save or
// wholly the new one, never a mix, and no temporary file beside them.
using Files = std::map<std::string, std::vector<uint8_t>>;
Files character_directory() {
  Files files;
  for (const auto& e : std::filesystem::directory_iterator("ALICE")) {
    files[e.path().filename().string()] = harness::file_bytes(e.path().string());
  }
  return files;
}

// What the player reads on the error output when the signal's save found no room.
constexpr char no_room_told[] = "Your character could not be saved; every file keeps its last save.";

// Where the game waits when the end signal comes, the input that takes it
// there, and whether the disk has room for the save. A map change under way
// when the signal comes goes on to its end first, and the save holds it whole.
struct SignalPlace {
  const char* what;
  std::vector<Input> opening;
  bool disk_full;
  bool inside_a_map_change = false;
};

// Enter, with the message window full enough that a line inside the change
// waits for more: a zoom's arrival text ("Zooming in" fills the window), or
// the "Zooming out" that comes once the followers are in the transport list.
Input map_change_command() {
  return [] {
    message_line_count = is_world_map() ? lines_before_more_prompt - 1 : lines_before_more_prompt;
    harness::push_key(SDLK_RETURN, KMOD_NONE, '\r');
  };
}

// The quit command, whose save fails on a full disk: the game goes on, and
// its next wait is the more-prompt of the failure's messages or the next command.
Input quit_command() {
  return [] {
    harness::answer_yes_no({1, 1});
    harness::push_key(SDLK_q, KMOD_LSHIFT, 'Q');
  };
}

class EndSignal : public WindowClose, public ::testing::WithParamInterface<SignalPlace> {};

// Nobody answers after the signal: the script ends with it, and the game
// neither waits for a key nor sleeps before it has saved, or failed to, and
// ended. The message window is full when the signal comes, so any line the
// save shows would call for a more-prompt.
TEST_P(EndSignal, SavesWithoutAskingAndEndsOnTheSignalAlone) {
  const SignalPlace& place = GetParam();
  ASSERT_NO_FATAL_FAILURE(load_alice());
  catch_end_signals();
  for (int number : end_signals) {
    SCOPED_TRACE(number);
    const int old_y = player_y;
    const Files old_save = character_directory();
    const int y = step_north();
    const bool on_world_map = is_world_map();
    int asked = -1;
    std::string ended = "not ended";
    long waited_at_signal = -1;
    bool changing_map_at_signal = false;
    {
      std::vector<Input> script = place.opening;
      script.push_back([&, signal = end_signal(number)] {
        waited_at_signal = waits_.total_ms();
        asked = harness::questions_asked();
        changing_map_at_signal = map_change_in_progress();
        if (!place.inside_a_map_change) message_line_count = lines_before_more_prompt;
        signal();
      });
      WhenIdle input(std::move(script));
      std::optional<harness::FullDisk> full;
      if (place.disk_full) full.emplace();
      try {
        while (game_loop_pass() != 0) {
        }
      } catch (const ProgramEnded& end) {
        ended = end.what();
      }
    }
    EXPECT_EQ(ended, place.disk_full ? no_room_told : "") << "what the error output tells";
    EXPECT_EQ(waits_.total_ms(), waited_at_signal) << "the game waited after the signal";
    EXPECT_EQ(harness::questions_asked(), asked);
    if (place.disk_full) {
      EXPECT_TRUE(character_directory() == old_save) << "the old save is not whole";
    }
    EXPECT_EQ(changing_map_at_signal, place.inside_a_map_change);
    ASSERT_NO_FATAL_FAILURE(load_again());
    if (place.inside_a_map_change && !place.disk_full) {
      // Zoomed in from the world map or out of the local block, and saved so.
      EXPECT_NE(is_world_map(), on_world_map) << "the save is not of the map the change went to";
      continue;
    }
    EXPECT_EQ(is_world_map(), on_world_map);
    EXPECT_EQ(player_y, place.disk_full ? old_y : y);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, EndSignal,
    ::testing::Values(SignalPlace{"TheGameScreen", {}, false},
                      SignalPlace{"TheExtendedCommandMenu", {key(SDLK_HASH)}, false},
                      SignalPlace{"TheInformationBrowser", {key(SDLK_F1)}, false},
                      SignalPlace{"TheGameScreenOnAFullDisk", {}, true},
                      SignalPlace{"TheExtendedCommandMenuOnAFullDisk", {key(SDLK_HASH)}, true},
                      SignalPlace{"AfterAQuitWhoseSaveFailedOnAFullDisk", {quit_command()}, true},
                      SignalPlace{"AMorePromptInsideAMapChange", {map_change_command()}, false, true},
                      SignalPlace{"AMorePromptInsideAMapChangeOnAFullDisk", {map_change_command()}, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

// The program's real end, in a process of its own: its exit status and what
// it writes on the error output, for each end signal with room for the save
// and without. The full disk leaves room for a line of the error output (which
// the test reads from a file) but for none of the character's files.
// A signal the program was started with ignored (nohup's SIGHUP, a background
// job's SIGINT and SIGQUIT) stays ignored: the game plays on, and a later
// SIGTERM saves the play up to it.
struct SignalEnd {
  const char* what;
  int number;
  bool disk_full;
  bool ignored_at_start = false;
};

class EndSignalExit : public WindowClose, public ::testing::WithParamInterface<SignalEnd> {};

TEST_P(EndSignalExit, EndsWithTheStatusAndLineOfItsSave) {
  const SignalEnd& end = GetParam();
  ASSERT_NO_FATAL_FAILURE(load_alice());
  step_north();
  const Files old_save = character_directory();
  auto signal_in_play = [&] {
    fatal_exit_handler = nullptr;
    if (end.ignored_at_start) std::signal(end.number, SIG_IGN);
    catch_end_signals();
    std::vector<Input> script = {end_signal(end.number)};
    // Nothing comes of an ignored signal, so the step comes with it, and a
    // second step after it: a signal caught after all would end the program
    // before that second step, with the first one saved.
    if (end.ignored_at_start) {
      script = {[signal = end_signal(end.number), step = key(SDLK_UP)] {
                  signal();
                  step();
                },
                key(SDLK_UP), end_signal(SIGTERM)};
    }
    WhenIdle input(std::move(script));
    std::optional<harness::FullDisk> full;
    if (end.disk_full) full.emplace(4096);
    while (game_loop_pass() != 0) {
    }
    std::_Exit(3);  // the game went on after the signal
  };
  if (end.disk_full) {
    EXPECT_EXIT(signal_in_play(), ::testing::ExitedWithCode(1),
                "^Tarnveld: Your character could not be saved; every file keeps its last save\\.\n");
    EXPECT_TRUE(character_directory() == old_save) << "the old save is not whole";
  } else {
    const int y = player_y;
    EXPECT_EXIT(signal_in_play(), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(character_directory() == old_save) << "the play was not saved";
    ASSERT_NO_FATAL_FAILURE(load_again());
    EXPECT_EQ(player_y, end.ignored_at_start ? y - 2 : y) << "the play after the signal";
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalExit,
                         ::testing::Values(SignalEnd{"Sigterm", SIGTERM, false}, SignalEnd{"Sighup", SIGHUP, false},
                                           SignalEnd{"Sigint", SIGINT, false}, SignalEnd{"Sigquit", SIGQUIT, false},
                                           SignalEnd{"SigtermOnAFullDisk", SIGTERM, true},
                                           SignalEnd{"SighupOnAFullDisk", SIGHUP, true},
                                           SignalEnd{"SigintOnAFullDisk", SIGINT, true},
                                           SignalEnd{"SigquitOnAFullDisk", SIGQUIT, true},
                                           SignalEnd{"SighupIgnoredByNohup", SIGHUP, false, true},
                                           SignalEnd{"SigintIgnoredInABackgroundJob", SIGINT, false, true},
                                           SignalEnd{"SigquitIgnoredInABackgroundJob", SIGQUIT, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// The disk fills the moment a save's record is whole: the zoom's record is
// the change now, and its renames need no room, but the new maps find none.
std::optional<harness::FullDisk> disk_filled;
void fill_the_disk_once_recorded(SavePoint point) {
  if (point == SavePoint::journal_written && !disk_filled) disk_filled.emplace(4096);
}

// Gives Space at every wait until the game waits where `at_the_end` says, and
// there the end.
Input read_on_until(bool (*at_the_end)(), Input end) {
  return [at_the_end, end] {
    if (at_the_end()) return end();
    harness::push_key(SDLK_SPACE, KMOD_NONE, ' ');
  };
}

bool play_stops_asked() { return harness::waiting_prompt().find("Play stops here") != std::string::npos; }

bool record_pending() {
  CommitRecord record;
  return read_commit_record("ALICE", record) && commit_record_pending(record);
}

// What the disk is like when the signal comes at the play-stops prompt.
enum class DiskAtSignal {
  full,                // the record cannot be finished
  room_again,          // the signal finishes it
  full_once_finished,  // a file written since finished it; no save finds room
};

// The end at the prompt: an end signal, or the window's close (number 0);
// or a close that came during the save itself, before play stopped.
struct PlayStopSignal {
  const char* what;
  int number;
  DiskAtSignal disk;
  bool during_the_save = false;
};

Input signal_or_close(int number) { return number ? end_signal(number) : window_close(); }

bool play_stops_asked_with_room() {
  if (!play_stops_asked()) return false;
  disk_filled.reset();
  return true;
}

bool play_stops_asked_once_finished() {
  if (!play_stops_asked()) return false;
  disk_filled.reset();
  finish_left_record();
  disk_filled.emplace(4096);
  return true;
}

// The window closed while the save ran, the moment its record was whole and
// the disk filled. The message window is full, so the failure's message waits
// for Space, and there the game reads the close, before play stops.
void fill_the_disk_and_close_once_recorded(SavePoint point) {
  if (point != SavePoint::journal_written || disk_filled) return;
  disk_filled.emplace(4096);
  message_line_count = lines_before_more_prompt;
  harness::push_window_close();
}

bool close_left_at_the_prompt() {
  if (play_stops_asked()) std::_Exit(4);  // the close was not taken when play stopped
  return false;
}

class EndSignalWhenPlayStops : public WindowClose, public ::testing::WithParamInterface<PlayStopSignal> {};

// A zoom into a block never visited, on a disk that fills once its record is
// whole: play stops, and the signal at that prompt ends the program at once,
// never saving memory, which may be in the middle of the change. Still
// without room it tells on the error output that the files are finished at
// the next entry; with room it finishes them and ends quietly, as it does
// when they were finished already. No quit command follows there, so the
// window's close ends the program in the same way, also one that came while
// the save ran.
TEST_P(EndSignalWhenPlayStops, EndsAtOnceWithTheFilesFinishedNowOrAtTheNextEntry) {
  const PlayStopSignal& end = GetParam();
  ASSERT_NO_FATAL_FAILURE(load_alice());
  bool (*at_the_signal)() = end.disk == DiskAtSignal::full         ? play_stops_asked
                            : end.disk == DiskAtSignal::room_again ? play_stops_asked_with_room
                                                                   : play_stops_asked_once_finished;
  auto zoom_and_signal = [&] {
    fatal_exit_handler = nullptr;
    catch_end_signals();
    std::vector<Input> script = {key(SDLK_RETURN)};
    for (int i = 0; i < 4; ++i) {
      script.push_back(end.during_the_save ? read_on_until(close_left_at_the_prompt, nullptr)
                                           : read_on_until(at_the_signal, signal_or_close(end.number)));
    }
    WhenIdle input(std::move(script));
    set_save_point_hook(end.during_the_save ? fill_the_disk_and_close_once_recorded : fill_the_disk_once_recorded);
    while (game_loop_pass() != 0) {
    }
    std::_Exit(3);  // play stopped, and the game went on after the signal
  };
  if (end.disk == DiskAtSignal::full) {
    EXPECT_EXIT(zoom_and_signal(), ::testing::ExitedWithCode(1),
                "^Tarnveld: Your character could not be saved whole; the save will be finished when you next enter "
                "the world\\.\n");
    EXPECT_TRUE(record_pending());
  } else {
    EXPECT_EXIT(zoom_and_signal(), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(record_pending()) << "the record was not finished";
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalWhenPlayStops,
                         ::testing::Values(PlayStopSignal{"SigtermOnAFullDisk", SIGTERM, DiskAtSignal::full},
                                           PlayStopSignal{"SighupOnAFullDisk", SIGHUP, DiskAtSignal::full},
                                           PlayStopSignal{"SigintOnAFullDisk", SIGINT, DiskAtSignal::full},
                                           PlayStopSignal{"SigtermWithRoomAgain", SIGTERM, DiskAtSignal::room_again},
                                           PlayStopSignal{"SigtermOnceTheFilesWereFinished", SIGTERM,
                                                          DiskAtSignal::full_once_finished},
                                           PlayStopSignal{"WindowCloseOnAFullDisk", 0, DiskAtSignal::full},
                                           PlayStopSignal{"WindowCloseWithRoomAgain", 0, DiskAtSignal::room_again},
                                           PlayStopSignal{"WindowCloseDuringTheSave", 0, DiskAtSignal::full, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// The waits of a death, in their order: the "You have died..." more-prompt,
// the death screen's pause, the removal error's key (when something of the
// player's own keeps his directory), "Press a key to continue" and the
// ancestors screen.
enum class DeathWaitPlace { you_have_died, the_pause, removal_error, press_a_key, ancestors_screen };

// The end at a wait of a death: an end signal, the window's close (0), or a
// kill (SIGKILL), which the game never sees.
struct DeathWait {
  const char* what;
  DeathWaitPlace place;
  int number = SIGTERM;
};

// The dead's directory: his last save whole, emptied of the game's files, or gone.
enum class DeadDirectory { whole, emptied, gone };

// What the disk holds of the dead: his entries among the ancestors, as the
// file holds them, and his directory.
struct DeadOnDisk {
  int entries;
  DeadDirectory directory;
  bool operator==(const DeadOnDisk&) const = default;
};

constexpr char cause_of_death[] = "You drowned.";

// Read from the files alone: reading the list through the game would fill
// its rows in memory.
DeadOnDisk dead_on_disk() {
  const std::vector<uint8_t> bytes = harness::file_bytes("TARNVELD.HSC");
  int entries = 0;
  for (std::size_t at = 0; at + sizeof(AncestorRow) <= bytes.size(); at += sizeof(AncestorRow)) {
    AncestorRow row;
    std::memcpy(&row, bytes.data() + at, sizeof row);
    entries += row.score != 0 && std::string(row.cause, strnlen(row.cause, sizeof row.cause)) == cause_of_death;
  }
  const DeadDirectory directory = !std::filesystem::exists("ALICE")            ? DeadDirectory::gone
                                  : std::filesystem::exists("ALICE/ALICE.TRS") ? DeadDirectory::whole
                                                                               : DeadDirectory::emptied;
  return {entries, directory};
}

// Before his directory's first file goes he is entered among the ancestors,
// and from the pause on he stays there whatever ends the program.
DeadOnDisk dead_at(DeathWaitPlace place) {
  switch (place) {
    case DeathWaitPlace::you_have_died:
      return {0, DeadDirectory::whole};
    case DeathWaitPlace::the_pause:
    case DeathWaitPlace::removal_error:
      return {1, DeadDirectory::emptied};
    default:
      return {1, DeadDirectory::gone};
  }
}

// The keys that lead to the wait: Space at each wait before it.
int keys_before(DeathWaitPlace place) {
  switch (place) {
    case DeathWaitPlace::you_have_died:
      return 0;
    case DeathWaitPlace::ancestors_screen:
      return 2;
    default:
      return 1;
  }
}

// The pause asks for no key: its end comes at a moment of the pause itself,
// this far into it. Once an end was given the game may wait no longer than a
// player calls at once, counted from the moment the end came.
constexpr long end_into_the_pause_ms = 1000;
constexpr long at_once_ms = 100;
Input given_in_the_pause;
bool end_given = false;
long paused_ms = 0;
long waited_after_end_ms = 0;

void wait_at_death(int ms) {
  if (end_given) {
    waited_after_end_ms += ms;
  } else if (given_in_the_pause && dead_on_disk().directory == DeadDirectory::emptied) {
    paused_ms += ms;
    if (paused_ms < end_into_the_pause_ms) return;
    Input end = std::move(given_in_the_pause);
    given_in_the_pause = nullptr;
    end();
    waited_after_end_ms = paused_ms - end_into_the_pause_ms;
  }
  if (waited_after_end_ms > at_once_ms) std::_Exit(5);  // the game waited on after the end
}

class EndSignalAtDeath : public WindowClose, public ::testing::WithParamInterface<DeathWait> {};

// From the first prompt of his death on nothing saves the dead: a signal or a
// close at any wait of it carries the death out, his entry among the
// ancestors written once and his directory removed, and ends the program
// quietly and at once. A kill, which nothing carries out, finds him entered
// among the ancestors from the pause on, and before it his last save whole:
// he is never in neither place. What the disk holds is read at the wait,
// before the end is sent, since the end itself finishes the death.
TEST_P(EndSignalAtDeath, CarriesTheDeathOutAndEndsQuietly) {
  const DeathWait& wait = GetParam();
  const bool killed = wait.number == SIGKILL;
  const bool removal_refused = wait.place == DeathWaitPlace::removal_error;
  ASSERT_NO_FATAL_FAILURE(load_alice());
  // As the setup's reading records it: where the dead's directory is removed.
  copy_text(game_directory, sizeof game_directory, std::filesystem::current_path().c_str());
  const Files last_save = character_directory();
  // Something of the player's own in the directory, which the game never removes.
  if (removal_refused) {
    std::filesystem::create_directory("ALICE/letters");
    harness::write_file("ALICE/letters/to_aino.txt", "x");
  }
  auto die_and_end = [&wait] {
    fatal_exit_handler = nullptr;
    catch_end_signals();
    end_given = false;
    paused_ms = 0;
    waited_after_end_ms = 0;
    const Input end = wait.place == DeathWaitPlace::the_pause && wait.number == 0 ? harness::close_window_ahead
                                                                                  : signal_or_close(wait.number);
    Input at_the_wait = [&wait, end] {
      if (!(dead_on_disk() == dead_at(wait.place))) std::_Exit(4);  // another wait, or the dead not yet entered
      end_given = true;
      end();
    };
    std::vector<Input> script(keys_before(wait.place), key(SDLK_SPACE));
    if (wait.place == DeathWaitPlace::the_pause)
      given_in_the_pause = std::move(at_the_wait);
    else
      script.push_back(std::move(at_the_wait));
    set_wait_hook(wait_at_death);
    WhenIdle input(std::move(script));
    character_death(cause_of_death);
    std::_Exit(3);  // the death went on after the end
  };
  // A save, failed or not, would end with its status and line; the refused
  // removal is told once, as it is. Whatever follows is the sanitizer's own,
  // at the exit, never a line of the game's.
  const char* told =
      removal_refused ? "^Tarnveld: can't remove character directory \"ALICE\": errno: [0-9]+\n($|[^T])" : "^($|[^T])";
  if (killed) {
    EXPECT_EXIT(die_and_end(), ::testing::KilledBySignal(SIGKILL), told);
  } else {
    EXPECT_EXIT(die_and_end(), ::testing::ExitedWithCode(0), told);
  }
  const DeadOnDisk carried_out = {1, removal_refused ? DeadDirectory::emptied : DeadDirectory::gone};
  EXPECT_TRUE(dead_on_disk() == (killed ? dead_at(wait.place) : carried_out)) << "the dead is not where he belongs";
  if (killed && wait.place == DeathWaitPlace::you_have_died) {
    EXPECT_TRUE(character_directory() == last_save) << "the last save is not whole";
  }
  if (removal_refused) {
    EXPECT_TRUE(std::filesystem::exists("ALICE/letters/to_aino.txt"));
  }
}

INSTANTIATE_TEST_SUITE_P(Waits, EndSignalAtDeath,
                         ::testing::Values(DeathWait{"YouHaveDied", DeathWaitPlace::you_have_died},
                                           DeathWait{"YouHaveDiedOnSighup", DeathWaitPlace::you_have_died, SIGHUP},
                                           DeathWait{"YouHaveDiedOnClose", DeathWaitPlace::you_have_died, 0},
                                           DeathWait{"YouHaveDiedKilled", DeathWaitPlace::you_have_died, SIGKILL},
                                           DeathWait{"ThePause", DeathWaitPlace::the_pause},
                                           DeathWait{"ThePauseOnClose", DeathWaitPlace::the_pause, 0},
                                           DeathWait{"ThePauseKilled", DeathWaitPlace::the_pause, SIGKILL},
                                           DeathWait{"TheRemovalError", DeathWaitPlace::removal_error},
                                           DeathWait{"TheRemovalErrorOnClose", DeathWaitPlace::removal_error, 0},
                                           DeathWait{"PressAKeyToContinue", DeathWaitPlace::press_a_key},
                                           DeathWait{"PressAKeyToContinueOnClose", DeathWaitPlace::press_a_key, 0},
                                           DeathWait{"PressAKeyToContinueKilled", DeathWaitPlace::press_a_key, SIGKILL},
                                           DeathWait{"TheAncestorsScreen", DeathWaitPlace::ancestors_screen},
                                           DeathWait{"TheAncestorsScreenOnClose", DeathWaitPlace::ancestors_screen, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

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

// A creation cut off once its directory is made: where, in which mode, and
// by what (an end signal, or the window's close for 0).
struct CreationCut {
  const char* what;
  SDLKey mode;
  std::vector<SDLKey> after_the_name;
  const char* waiting_at;  // the prompt the creation waits at, in words
  int number;
  bool files_at_the_end;  // the creation had written files into its directory
  bool first_save_written = false;
};

// The custom creation's choices from the culture up to the world-generation
// screen: a culture, male, the first portrait, winter, the profile kept, the
// rituals left, five skills one step up and kept.
std::vector<SDLKey> custom_choices(std::vector<SDLKey> then = {}) {
  std::vector<SDLKey> keys = {SDLK_RETURN, SDLK_DOWN,   SDLK_2,    SDLK_m,    SDLK_RETURN, SDLK_4,
                              SDLK_y,      SDLK_ESCAPE, SDLK_PLUS, SDLK_DOWN, SDLK_PLUS,   SDLK_DOWN,
                              SDLK_PLUS,   SDLK_DOWN,   SDLK_PLUS, SDLK_DOWN, SDLK_PLUS,   SDLK_y};
  keys.insert(keys.end(), then.begin(), then.end());
  return keys;
}

std::vector<std::string> names_in(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& e : std::filesystem::directory_iterator(directory, error))
    names.push_back(e.path().filename().string());
  return names;
}

// The world-generation screen's keys, and the game courses'.
constexpr char world_screen[] = "the untitled list of keys +, -, 1075, 1077, 1072, 1080, C, I, R, W, E";
constexpr char course_list[] = "the untitled list of keys 1, 2, 3";

class CreationCutOff : public WindowClose, public ::testing::WithParamInterface<CreationCut> {};

// The program ends at once, and the directory the creation made goes with it
// unless the first save is in it: a new character of the name is made at the
// next run. A saved character keeps his directory and his name.
TEST_P(CreationCutOff, TakesItsUnsavedDirectoryAlongAndFreesTheName) {
  const CreationCut& cut = GetParam();
  for (const char* name : {"ini_skills.txt", "messages/trv_uname_flora.txt", "flora_wild.txt", "flora_fields.txt"})
    harness::copy_game_file(name);
  for (int n = 0; n <= 10; ++n) harness::copy_game_file("RNDCAMP." + std::to_string(n));
  if (cut.number) catch_end_signals();
  std::string waiting;
  std::vector<std::string> left_at_the_end;
  std::string ended = "not ended";
  {
    std::vector<Input> script = {key(SDLK_DOWN), key(SDLK_RETURN), key(cut.mode), key(SDLK_a),
                                 key(SDLK_n),    key(SDLK_d),      key(SDLK_e),   key(SDLK_r)};
    for (SDLKey k : cut.after_the_name) script.push_back(key(k));
    script.push_back([&, end = signal_or_close(cut.number)] {
      waiting = harness::waiting_prompt();
      left_at_the_end = names_in("ANDER");
      end();
    });
    WhenIdle input(std::move(script));
    try {
      main_menu();
    } catch (const ProgramEnded& end) {
      ended = end.what();
    }
  }
  EXPECT_EQ(ended, "");
  EXPECT_EQ(waiting, cut.waiting_at);
  EXPECT_EQ(!left_at_the_end.empty(), cut.files_at_the_end) << "the creation was cut off elsewhere";
  if (cut.first_save_written) {
    EXPECT_EQ(harness::file_size("ANDER/ANDER.TRS"), 5716) << "the saved character lost his save";
    EXPECT_EQ(names_in("ANDER"), left_at_the_end);
    EXPECT_STREQ(name_refusal("Ander"), "A character of that name is already saved.");
    return;
  }
  EXPECT_FALSE(std::filesystem::exists("ANDER")) << "the cut-off creation left its directory";
  // The next run of the program: a quick character of the same name.
  harness::restart_with_character();
  character_stem[0] = '\0';
  {
    WhenIdle input({key(SDLK_DOWN), key(SDLK_RETURN), key(SDLK_q), key(SDLK_a), key(SDLK_n), key(SDLK_d), key(SDLK_e),
                    key(SDLK_r), key(SDLK_RETURN), key(SDLK_1)});
    main_menu();
  }
  EXPECT_STREQ(character_stem, "ANDER");
  EXPECT_EQ(harness::file_size("ANDER/ANDER.TRS"), 5716);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CreationCutOff,
    ::testing::Values(
        CreationCut{"TheWindowClosedOnTheWorldGenerationScreen", SDLK_c, custom_choices(), world_screen, 0, false},
        CreationCut{"SigtermOnTheWorldGenerationScreen", SDLK_c, custom_choices(), world_screen, SIGTERM, false},
        CreationCut{"TheWindowClosedAtTheQuickGameCourseList", SDLK_q, {SDLK_RETURN}, course_list, 0, true},
        CreationCut{"SighupAtTheQuickGameCourseList", SDLK_q, {SDLK_RETURN}, course_list, SIGHUP, true},
        CreationCut{"TheWindowClosedOnTheClosingBoxOnceSaved", SDLK_c,
                    custom_choices({SDLK_e, SDLK_RETURN, SDLK_y, SDLK_SPACE, SDLK_1}), "a key", 0, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
