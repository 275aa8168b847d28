// The fresh game and the outward table that records what the game showed,
// played and asked, and answers its prompts from the test's script.
#include <SDL.h>

#include <cctype>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/keys.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/save_journal.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/list_widget.h"
#include "screen/messages.h"
#include "screen/mixer.h"
#include "screen/outward.h"
#include "screen/prompts.h"
#include "screen/screen_state.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/world_state.h"
#include "worldgen/worldgen.h"

namespace harness {

namespace {

// True for Outward::recorded_and_shown: each recorder below then also forwards to the game's own
// drawing, sound or key reading; false leaves them only recording.
bool pass_through = true;
std::vector<std::string> lines;
std::vector<std::string> sounds;
std::vector<std::pair<int, std::string>> speech;
int drawings = 0;
int direction_marks = 0;
int pauses = 0;
int questions = 0;
std::deque<int> yes_no_script;
std::deque<std::pair<int, int>> square_script;
std::vector<int> course_actions;

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void record_line(const char* text) {
  lines.emplace_back(text);
  if (pass_through) draw_message_line(text);
}

void record_sound(const char* name, int loops) {
  sounds.emplace_back(name);
  if (pass_through) play_sound_on_mixer(name, loops);
}

// The game's own prompt that reads the player's keys now, in words, for a test
// left waiting at it; empty while none does.
std::string open_prompt;

class PromptOpen {
 public:
  explicit PromptOpen(const std::string& words) { open_prompt = words; }
  ~PromptOpen() { open_prompt.clear(); }
  PromptOpen(const PromptOpen&) = delete;
  PromptOpen& operator=(const PromptOpen&) = delete;
};

std::string quoted(const char* text) { return std::string("\"") + text + "\""; }

// Every question is counted, scripted or not. Scripted answers come first in order; once they run
// out a recorded-only game gets 0, while a shown game reads the player's keys with the question
// named as the open prompt.
int scripted_yes_no(const char* question) {
  ++questions;
  if (!yes_no_script.empty()) {
    int answer = yes_no_script.front();
    yes_no_script.pop_front();
    return answer;
  }
  if (!pass_through) return 0;
  PromptOpen open("the question " + quoted(question));
  return read_yes_no_answer(question);
}

// A scripted square sets target_square and answers with the terrain there. Unscripted in a
// recorded-only game, the choice is square (0, 0) with answer 0.
int scripted_target(int mode, const char* prompt) {
  if (!square_script.empty()) {
    auto [x, y] = square_script.front();
    square_script.pop_front();
    target_square = {x, y};
    return terrain_at(x, y);
  }
  if (pass_through) {
    PromptOpen open(prompt && prompt[0] ? "the square prompt " + quoted(prompt) : "the square prompt");
    return read_target_choice(mode, prompt);
  }
  target_square = {0, 0};
  return 0;
}

void record_view() {
  ++drawings;
  if (pass_through) draw_map_view();
}

void record_sound_direction(int x, int y) {
  ++direction_marks;
  if (pass_through) draw_sound_direction(x, y);
}

// Counted even when nothing is shown; only a shown game actually waits at the more-prompt.
void record_pause(int save_first, int x, int y) {
  ++pauses;
  if (!pass_through) return;
  PromptOpen open("the more-prompt");
  wait_for_more(save_first, x, y);
}

int record_speech(int speaker, const char* text) {
  speech.emplace_back(speaker, text);
  return pass_through ? draw_spoken_words(speaker, text) : 0;
}

void record_course_action(int action_code) {
  course_actions.push_back(action_code);
  // Forwarded to the game's own count whatever pass_through says, so the course counts the same
  // whether or not the test shows anything.
  count_course_action(action_code);
}

// Aggregate order must follow the fields of OutwardOps, since each entry fills the slot in its
// position.
const OutwardOps recording_ops = {record_line, record_sound,           scripted_yes_no, scripted_target,
                                  record_view, record_sound_direction, record_pause,    record_speech};

// A list names itself by its title, an untitled one (the buttons of a
// question) by the keys of its entries.
std::string key_in_words(int key) {
  if (key == key_escape) return "ESC";
  if (key == key_enter) return "ENTER";
  if (key == key_space) return "SPACE";
  // Printable characters from '!' to '~' read as themselves, for example 'n' -> "n"; any other key
  // reads as its number, for example 200 -> "200".
  return key > ' ' && key < 127 ? std::string(1, static_cast<char>(key)) : std::to_string(key);
}

std::string list_in_words() {
  if (MenuList.header.title[0]) return "the list " + quoted(MenuList.header.title);
  std::string keys;
  // Entries with key 0 are left out; keys 'y', 'n' and Escape give "the untitled list of keys y,
  // n, ESC".
  for (int i = 0; i < list_count(); ++i)
    if (list_entry_key(i) != 0) keys += (keys.empty() ? "" : ", ") + key_in_words(list_entry_key(i));
  return "the untitled list of keys " + keys;
}

void clear_records() {
  lines.clear();
  sounds.clear();
  speech.clear();
  drawings = 0;
  direction_marks = 0;
  pauses = 0;
  questions = 0;
  // The scripted answers are dropped as well, so answers left over from one test never reach the
  // next.
  yes_no_script.clear();
  square_script.clear();
  course_actions.clear();
}

}  // namespace

void reset_game_state() {
  reset_character_play();
  reset_core_run_state();
  reset_screen_run_state();
  reset_world_run_state();
  reset_health_run_state();
  reset_gameflow_run_state();
  reset_worldgen_run_state();
  reset_items_run_state();
}

void start_as_a_new_process() {
  // Hooks a test installs are taken out by the helper that installed them; one
  // that a failed assertion skipped must not reach the next test.
  set_wait_hook(nullptr);
  set_ticks_hook(nullptr);
  set_input_queue_empty_hook(nullptr);
  // Unlike the other hooks these guards are put back, not taken out, so a wait with the script
  // spent or an endless run of answered reads fails at once instead of hanging.
  set_input_wait_guard(script_ran_out);
  set_answered_read_guard(guard_answered_reads);
  forget_script();
  set_save_point_hook(nullptr);
  set_local_map_builder(nullptr);
  set_random_source(nullptr);
  set_mixer_ops(nullptr);
  set_outward_ops(nullptr);
  set_course_listener(nullptr);
  clear_records();
  reset_game_state();
  // The seed comes after the reset, so the draws start from seed 1 whatever the reset did.
  seed_random(1);
}

void restart_with_character() {
  // The stem is copied out before the reset and back after it, so only the character's stem
  // outlives the reset.
  char stem[sizeof character_stem];
  std::memcpy(stem, character_stem, sizeof stem);
  reset_game_state();
  std::memcpy(character_stem, stem, sizeof stem);
}

FreshGame::FreshGame(Outward outward) {
  reset_game_state();
  // The draws a new process starts with, so a test gives the same result run
  // alone or after others in one program.
  seed_random(1);
  // Events left over from an earlier test are dropped before recording starts.
  clear_events();
  clear_records();
  // pass_through is set before the table goes in, so the first outward call already follows the
  // chosen mode.
  pass_through = outward == Outward::recorded_and_shown;
  set_outward_ops(&recording_ops);
  set_course_listener(record_course_action);
}

FreshGame::~FreshGame() {
  // The recording table and listener are taken out first, then the records and the state cleared.
  set_outward_ops(nullptr);
  set_course_listener(nullptr);
  clear_records();
  reset_game_state();
}

// The game's own open prompt wins; else an answering list names itself; else "a key". A last
// message is added, as in "the more-prompt (the last message: "...")".
std::string waiting_prompt() {
  std::string prompt = open_prompt;
  if (prompt.empty() && list_memory.answering) prompt = list_in_words();
  if (prompt.empty()) prompt = "a key";
  if (message_buffer[0]) prompt += " (the last message: " + quoted(message_buffer) + ")";
  return prompt;
}

const std::vector<std::string>& shown_lines() { return lines; }

std::vector<std::string> spoken_by(int speaker) {
  std::vector<std::string> said;
  for (const auto& [who, text] : speech)
    if (who == speaker) said.push_back(text);
  return said;
}

void forget_spoken() { speech.clear(); }

int times_shown(const std::string& text) {
  const std::string sought = lower(text);
  int n = 0;
  // Lines are counted, not occurrences: a line holding the text twice adds one. Both sides are
  // lowered, so case never matters.
  for (const std::string& line : lines) n += lower(line).find(sought) != std::string::npos;
  return n;
}

bool shown(const std::string& text) { return times_shown(text) > 0; }
void forget_shown() { lines.clear(); }
const std::vector<std::string>& sounds_played() { return sounds; }
int view_drawings() { return drawings; }
int sound_direction_marks() { return direction_marks; }
int more_pauses() { return pauses; }

// Answers are appended behind any not yet used, never replacing them.
void answer_yes_no(std::initializer_list<int> answers) { yes_no_script.insert(yes_no_script.end(), answers); }
void choose_squares(std::initializer_list<std::pair<int, int>> squares) {
  square_script.insert(square_script.end(), squares);
}
int questions_asked() { return questions; }
const std::vector<int>& course_actions_reported() { return course_actions; }
void forget_course_actions() { course_actions.clear(); }

}  // namespace harness
