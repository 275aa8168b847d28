// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/file_utils.h"
#include "core/character_files.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "gameflow/creation_modes.h"
#include "gameflow/fatal_exit.h"
#include "gameflow/gameflow.h"

void load_topic_index() {}
// The defaults stand (window mode, sounds as their owners start them).
void read_setup(int) {}
void render_profile_backgrounds() {}
void intro() {}

namespace {

// A stem is at most eight letters.
constexpr std::size_t stem_max = 8;

bool is_safe_character_name(const std::string& name) {
  return name.size() <= stem_max && is_safe_file_name(name.c_str());
}

bool has_save_file(const std::string& name) {
  std::string save = name + "/" + name + ".ZAS";
  std::FILE* file = std::fopen(save.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// The first directory of the working directory, in name order, that holds its
// own save file.
bool find_first_character_dir(char* out, std::size_t out_size) {
  std::error_code error;
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory(error)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (!is_safe_character_name(name) || !has_save_file(name)) continue;
    std::snprintf(out, out_size, "%s", name.c_str());
    return true;
  }
  return false;
}

}  // namespace

// Until the title and main menu exist: the first saved character of the
// working directory is the one chosen (game_state 0 and character_stem set),
// and with none the player leaves (game_state 1). Bringing the character into
// the world is the outer loop's job once it exists.
// The menu is offered once: after the character has left the game the player
// leaves the program, as he could not choose anything else.
namespace {
bool main_menu_offered = false;
}  // namespace

void main_menu() {
  game_state = game_running;
  in_menus = 1;
  character_stem[0] = '\0';
  if (main_menu_offered || !find_first_character_dir(character_stem, sizeof character_stem)) {
    game_state = game_leave;
    return;
  }
  main_menu_offered = true;
  load_character();
}
// No character can be made yet: nothing is created and the name stays empty;
// the mode is kept for the screens that creation runs.
int creation_mode = creation_custom;
void create_character(int mode) { creation_mode = mode; }
void show_outro() { fatal_exit(""); }

// Nothing can be saved yet, so leaving is never refused: the window-close
// request must still end the game.
int quit_game() {
  quit_requested = 0;
  in_menus = 0;
  return 1;
}
void character_death(const char*) { game_state = game_character_died; }

void run_startup_scenario() {}
void run_course_event() {}
void course_task_list_screen() {}
void course_task_event(int) {}
void course_completed_reward() {}

void character_profile_loop() {}
void command_list_screen() {}
void armour_screen(int) {}
void known_areas_map() {}
void show_first_timer_info() {}
void skill_hotkey(int) {}
int skills_screen(int) { return 1000; }
int info_topic_exists(const char*) { return 0; }
void info_hint_bar(const char*, const char*, int) {}
void open_info_browser(const char*) {}

// --- the game course's task flag, set by the developer console ---
#include "gameflow/gameflow.h"

int course_task_complete = 0;

// --- setup values and the course display read by start-up and the command reader ---
#include "gameflow/gameflow.h"

// A window and no idle animation until the setup is read; no course list.
int setup_full_screen_mode = 0;
int setup_idle_animation = 0;
int course_display_mode = 0;

// --- the subsystem's run-time state back to its start ---
void reset_gameflow_state() {
  course_task_complete = 0;
  creation_mode = creation_custom;
  course_display_mode = 0;
  main_menu_offered = false;
}
