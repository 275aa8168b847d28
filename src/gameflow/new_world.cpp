// The new character's world and files: the random world, the start-up
// scenario, the start position, the object kinds, the empty creature file and
// the creature templates; then the choice of the game course.
#include <cstdio>

#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_file.h"
#include "creatures/creatures.h"
#include "gameflow/creation.h"
#include "gameflow/creation_modes.h"
#include "gameflow/fatal_exit.h"
#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "screen/markup.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "worldgen/random_world.h"
#include "worldgen/worldgen.h"

namespace {

constexpr int start_facing = 3;  // north-west
// Stored as the player record's map name by `set_start_position`.
constexpr const char* world_map_name = "BIGMAP";

// Removes the .MAP, .DAT and .PLM files from the character directory before a new world is
// generated, so no file from an earlier world is left. The pattern is cut at 63 characters.
void clear_old_world_files(const char* directory) {
  char pattern[64];
  for (const char* suffix : {"*.MAP", "*.DAT", "*.PLM"}) {
    std::snprintf(pattern, sizeof pattern, "%s/%s", directory, suffix);
    remove_matching_files(pattern);
  }
}

// One course on the selection screen: its key, the hotspot text, the picture with its size, the
// panel's top y, and the width of its description.
struct CoursePanel {
  int key;
  const char* spot;
  const char* picture;
  int y;
  int text_width;
  const char* text;
};

// clang-format off
constexpr CoursePanel course_panels[] = {
  {'1', "1.THE TARNVELD", "coursepic_1.png 380x160", 30, 380,
   "This is a free game-course where you have no tasks or duties except the ones you decide to "
   "do or try out by yourself. Everything is up to you. This is the ultimate way of gaming for experienced, "
   "freedom desiring players - but suitable also for rookies to get to know the game mechanics first before "
   "trying task based game-courses."},
  {'2', "2.LIVING IN THE WILD", "coursepic_2.png 380x160", 200, 380,
   "Tasks to teach you the basics of wilderness survival and to test your survival skills as you roam across "
   "the land and explore the wide world. This game-course starts with easy and fundamental wilderness survival "
   "tasks and slowly gets you accustomed to living in the wild, eventually bringing you among people and ways of "
   "more settled life."},
  {'3', "3.ADVANCED ADVENTURES", "coursepic_3.png 380x160", 370, 365,
   "Varying tasks from more advanced wilderness survival and hunting techniques to encounters with the Tarnveld "
   "in whole; the regions near and far, the people of familiar cultures and far-away countries, the spirit "
   "world and more deeply entering into the living and making your livelihood in the far north. This is a "
   "game-course for more experienced players."},
};
// clang-format on

void draw_course_panels() {
  // `picture_outline` is forced on for the three course pictures and then restored, so other
  // screens keep their own setting.
  draw_window(0, 0, screen_width, screen_height, "SELECT A GAME COURSE", window_smoke | window_double);
  const int outline = picture_outline;
  picture_outline = 1;
  for (const CoursePanel& panel : course_panels) {
    show_picture(panel.picture, 15, panel.y);
    // The description is staged with `add_words` and then laid out by `draw_markup_text` in a
    // 160-pixel-high box beside the picture.
    add_words(1, panel.text);
    draw_markup_text(400, panel.y + 5, panel.text_width, 160, map_rgb(252, 252, 84), 1);
  }
  picture_outline = outline;
  list_begin(map_rgb(252, 252, 84), "", 0, 0, 780, 600, list_frame_hotspots);
  list_set_text_style(1, 1);
  // The hotspots sit over each panel's title, at the panel's y, so clicking a title or pressing
  // 1–3 gives that course's key.
  for (const CoursePanel& panel : course_panels) list_add_textspot(panel.key, 20, panel.y + 5, panel.spot);
}

// Chosen in every mode: the quick mode, too, leaves the course to the player.
int chosen_course_key() {
  // Loops until key 1, 2 or 3. A negative `LIST_GO` result or any other key asks again, unless a
  // quit has been requested.
  for (;;) {
    const int chosen = LIST_GO();
    const int key = chosen >= 0 ? list_entry_key(chosen) : 0;
    if (key == '1' || key == '2' || key == '3') return key;
    // A closed window cannot choose: the game goes on (or ends) in free play.
    if (quit_requested) return '1';
  }
}

// Fills the progress bar to 100 and waits for a key, except in quick mode, which goes straight on.
void finish_progress() {
  add_creation_progress("Objects and creatures randomized and created.");
  draw_creation_progress();
  draw_bar(20, 560, 755, 100);
  update_display();
  draw_keycap_label(20, 573, " Press a key to continue ");
  update_display();
  if (creation_mode != creation_quick) get_key();
}

}  // namespace

// Writes the facing and the position into both the live values and the saved record, so a save
// made right away holds the same start. It reads `generation_state.start_x`/`start_y`, so the
// world must be generated first.
void set_start_position() {
  player_record.saved_facing = start_facing;
  facing = start_facing;
  player_x = player_record.saved_x = generation_state.start_x;
  player_y = player_record.saved_y = generation_state.start_y;
  copy_text(player_record.map_name, sizeof player_record.map_name, world_map_name);
}

// Order matters: old files cleared, world generated, scenario chosen, start position set, then
// `InitObj` writes the object kinds into `new_directory_name`. Only after that are the creature
// file and templates written; any failure here ends the program.
void create_world_and_objects() {
  clear_old_world_files(new_directory_name);
  random_world_screen(new_directory_name);
  add_creation_progress("Random world created.");
  copy_text(player_record.story_dir, sizeof player_record.story_dir, choose_startup_scenario());
  add_creation_progress("Start-up scenario selected.");
  set_start_position();
  draw_creation_splash();
  draw_creation_progress();
  creation_info_text("Creating objects and randomizing creatures....");
  update_display();
  InitObj(new_directory_name);
  // Both go through temporary files: a failure leaves no half-written file
  // and no character that would be loaded with one.
  if (!create_creature_file(creature_file_first_slots)) fatal_exit("Failed to save character!");
  if (!write_creature_templates(new_directory_name)) fatal_exit("Failed to save character!");
  finish_progress();
}

void select_game_course() {
  // The screen is pushed under the name "gamecourse", and the same name is passed to
  // `Palauta_Ruutu` when the choice is made.
  push_named_screen("gamecourse");
  draw_course_panels();
  creation_info_text(
      "Now choose and select a desired game course. All the game courses except the first one, Tarnveld, give "
      "you different kind of tasks and duties to perform. As you advance you'll be rewarded with bonus features "
      "and additions that are unique for each game course.");
  switch (chosen_course_key()) {
    case '2':
      start_basic_course();
      break;
    case '3':
      start_advanced_course();
      break;
    default:
      // Course 1, and the fallback after a quit request, mean free play: no course task, marked by
      // -1.
      player_record.course_task = -1;
      break;
  }
  Palauta_Ruutu("gamecourse");
}
