// Start-up scenarios: the list of "RNDCAMP.%d" files a new character picks
// from, the story copied into the character's "story.txt", and the story
// screen shown at every entry into the world.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_utils.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "gameflow/creation.h"
#include "gameflow/creation_modes.h"
#include "gameflow/fatal_exit.h"
#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/markup.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "world/weather.h"

namespace {

// Buffer size including the terminator, so read_line_cut keeps at most 299 characters per line.
constexpr int scenario_line_size = 300;  // 299 characters
// Added to the scenario number when a scenario is chosen. show_first_timer_info treats a value of
// 100 or more as a first entry and subtracts the offset back out.
constexpr int first_event_offset = 100;
// Quick creation takes scenario 1 when at least two scenarios exist, and scenario 0 otherwise.
constexpr int quick_scenario = 1;
constexpr int list_top = 40;
// List rows fall at y 40, 85, 130 and so on.
constexpr int list_step = 45;
constexpr const char* story_file_name = "story.txt";

uint32_t khaki() { return map_rgb(240, 230, 140); }
uint32_t steel_blue() { return map_rgb(176, 196, 222); }

// Example: n = 3 gives "RNDCAMP.3", read from the working directory.
void scenario_file_name(char* out, std::size_t size, int n) { std::snprintf(out, size, "RNDCAMP.%d", n); }

// A scene painted in summer would belie a winter start: where a snowy copy
// of the picture ("scenario_9_winter.png") is there, a winter start shows it.
// The season list's winter begins in November, before the calendar's winter,
// so frost counts as well.
void choose_season_picture(char* picture, std::size_t size) {
  if (!is_winter() && player_record.outdoor_temperature >= 0.0f) return;
  // The extension ends at the first space, because a picture line may carry a size after the name.
  const std::size_t name_end = std::strcspn(picture, " ");  // a size may follow the name
  const char* dot = std::strrchr(picture, '.');
  // A last dot that lies after the name (in the size part, say) or no dot at all means no winter
  // copy is looked for.
  if (!dot || static_cast<std::size_t>(dot - picture) >= name_end) return;
  const int stem = static_cast<int>(dot - picture);
  const int extension = static_cast<int>(name_end) - stem;
  char path[scenario_line_size + 24];
  // Example: "scene.png 300" gives stem 5 and extension ".png", so the path checked is
  // "truegfx/scene_winter.png".
  std::snprintf(path, sizeof path, "truegfx/%.*s_winter%.*s", stem, picture, extension, dot);
  std::error_code missing;
  // The error_code overload reports failure instead of throwing, so an unreadable directory counts
  // as no winter copy.
  if (!std::filesystem::exists(path, missing)) return;
  char winter[sizeof path + scenario_line_size];
  // The name is written back without the "truegfx/" prefix, and any size part is kept:
  // "scene_winter.png 300".
  std::snprintf(winter, sizeof winter, "%s%s", path + std::strlen("truegfx/"), picture + name_end);
  copy_text(picture, size, winter);
}

// Returns false for a story_dir that fails is_safe_file_name, and also when the path would be
// truncated (n at least size).
bool story_path(char* out, std::size_t size) {
  if (!is_safe_file_name(player_record.story_dir)) return false;
  int n = std::snprintf(out, size, "%s/%s", player_record.story_dir, story_file_name);
  return n > 0 && static_cast<std::size_t>(n) < size;
}

// Title and summary of a scenario file; false when it does not open.
bool read_scenario_head(int n, char* title, char* summary) {
  char name[32];
  scenario_file_name(name, sizeof name, n);
  std::FILE* file = std::fopen(name, "r");
  if (!file) return false;
  if (!read_line_cut(title, scenario_line_size, file)) title[0] = '\0';
  if (!read_line_cut(summary, scenario_line_size, file)) summary[0] = '\0';
  std::fclose(file);
  return true;
}

// Draws the list; the number of scenarios, which end at the first missing file.
int draw_scenario_list() {
  clear_screen();
  draw_window(0, 0, screen_width, screen_height, "start-up scenarios", window_smoke | window_double);
  list_begin(colour_white(), "", 0, 0, screen_width, screen_height, list_frame_hotspots);
  int count = 0;
  char title[scenario_line_size], summary[scenario_line_size];
  for (int y = list_top; count < list_max_entries && read_scenario_head(count, title, summary); y += list_step) {
    draw_text(20, y, title, khaki(), 1);
    list_add_hotspot(0, 15, y - 5, 230, 18);
    add_words(1, summary);
    draw_markup_text(270, y, 500, 100, steel_blue(), 1);
    ++count;
  }
  return count;
}

// The scenario chosen from the list: its number.
int pick_scenario() {
  // Redraws and asks again whenever LIST_GO returns an index outside 0..count-1.
  for (;;) {
    const int count = draw_scenario_list();
    // Without the plain start there is nothing to choose and nothing to play.
    if (count == 0) fatal_exit("No start-up scenario found: the file RNDCAMP.0 is missing!");
    creation_info_text(
        "Now pick and select a start-up scenario you wish to start with. All the other scenarios except the first "
        "one, The Tarnveld, give you a rough background and a plot you can start to follow.");
    // Quick creation draws the list but returns without waiting for a choice.
    if (creation_mode == creation_quick) return count > quick_scenario ? quick_scenario : 0;
    const int chosen = LIST_GO();
    if (chosen >= 0 && chosen < count) return chosen;
  }
}

// "story.txt": the title line, then the picture and the story of the scenario.
bool write_story(int n) {
  char name[32];
  scenario_file_name(name, sizeof name, n);
  std::FILE* scenario = std::fopen(name, "r");
  if (!scenario) {
    std::printf("Tarnveld internal error -- couldn't open %s\n", name);
    fatal_exit(name);
  }
  char path[256];
  WholeFile out;
  // The scenario file is closed on this failure path as well as on success.
  if (!story_path(path, sizeof path) || !begin_whole_file(out, path)) {
    std::fclose(scenario);
    return false;
  }
  char line[scenario_line_size];
  if (!read_line_cut(line, sizeof line, scenario)) line[0] = '\0';
  std::fprintf(out.file, "Scenario: %s\n", line);
  read_line_cut(line, sizeof line, scenario);
  while (read_line_cut(line, sizeof line, scenario)) std::fprintf(out.file, "%s\n", line);
  std::fclose(scenario);
  return finish_whole_file(out);
}

}  // namespace

// story_dir is set before writing so that story_path resolves into the new character's directory.
// Only N or n declines; no choice at all counts as yes, and quick creation returns 1 without
// waiting.
int write_story_and_confirm(int n) {
  copy_text(player_record.story_dir, sizeof player_record.story_dir, new_directory_name);
  if (!write_story(n)) fatal_exit("Failed to save character!");
  show_story();
  draw_text(10, 30, "Select this scenario? ", colour_white(), 0);
  list_begin(colour_white(), "", 0, 0, screen_width, screen_height, list_frame_hotspots);
  list_add_textspot('Y', 10, 60, "<Y>es");
  list_add_textspot('N', 50, 60, "<N>o");
  if (creation_mode == creation_quick) return 1;
  const int chosen = LIST_GO();
  const int key = chosen >= 0 ? list_entry_key(chosen) : 0;
  return key == 'N' || key == 'n' ? 0 : 1;
}

// Repeats until a scenario is confirmed. Each pass rewrites story.txt and scenario_event, so the
// last pick stands.
const char* choose_startup_scenario() {
  for (;;) {
    const int n = pick_scenario();
    // Example: scenario 2 stores 102.
    player_record.scenario_event = n + first_event_offset;
    if (write_story_and_confirm(n) == 1) return new_directory_name;
  }
}

// Returns silently when the path is refused or story.txt does not open, leaving the screen as it
// was.
void show_story() {
  char path[256];
  if (!story_path(path, sizeof path)) return;
  std::FILE* file = std::fopen(path, "r");
  if (!file) return;
  char title[scenario_line_size], picture[scenario_line_size], line[scenario_line_size];
  if (!read_line_cut(title, sizeof title, file)) title[0] = '\0';
  if (!read_line_cut(picture, sizeof picture, file)) picture[0] = '\0';
  choose_season_picture(picture, sizeof picture);
  clear_screen();
  draw_picture("aamu.jpg", 0, 0, 0, 0, 0);
  // The window is drawn without a fill so the background picture shows through. The previous fill
  // mode is put back for later windows.
  const int fill = frame_fill_mode;
  frame_fill_mode = frame_fill_none;
  draw_window(0, 0, screen_width, screen_height, title, window_double);
  frame_fill_mode = fill;
  const int outline = picture_outline;
  picture_outline = 1;
  if (picture[0]) show_picture(picture, 390, 25);
  picture_outline = outline;
  clear_words();
  while (read_line_cut(line, sizeof line, file)) {
    // A line beginning with two spaces starts a new paragraph.
    if (line[0] == ' ' && line[1] == ' ') add_words(0, "<br>");
    add_words(0, line);
  }
  std::fclose(file);
  draw_markup_text(10, 310, 780, 400, steel_blue(), 1);
}

void show_first_timer_info() {
  // Happens only on the first entry: the character is dressed if the day counter is 2 or less, and
  // the info browser opens. Subtracting the offset keeps this from repeating.
  if (player_record.scenario_event >= first_event_offset) {
    if (player_record.day_counter <= 2) wear_starting_clothes();
    player_record.scenario_event -= first_event_offset;
    open_info_browser("FIRST TIMER INFO");
  }
  show_story();
  add_words(1,
            "The story below is a description of your start-up scenario and a rough background of your character. "
            "You may find it interesting to follow or you can just ignore it. It only tells you what brought your "
            "character here - the rest is up to you. There are so many paths to follow, so many scenes to see, so "
            "many windbreezes to feel and ever so many secrets to find from the world around or within you...");
  // The intro text is drawn over the story screen's upper left, and then the call blocks until a
  // key is pressed.
  draw_markup_text(10, 30, 370, 200, colour_white(), 0);
  draw_keycap_label(200, 570, "Press a key to continue - The Tarnveld awaits ");
  flip_screen();
  get_key();
}

bool scenario_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size) {
  if (lines.size() < 3) {
    std::snprintf(fault, size, "it lacks its title, summary or picture line");
    return false;
  }
  const std::string picture = lines[2].substr(0, lines[2].find(' '));
  if (is_safe_file_name(picture.c_str())) return true;
  std::snprintf(fault, size, "line 3 names no picture file");
  return false;
}
