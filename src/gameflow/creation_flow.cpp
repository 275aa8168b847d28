// Character creation from the main menu's choice to the first save: the new
// record, the personal choices that can be walked back, the body and skills,
// the world and the first save of the character's files.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "core/character_files.h"
#include "core/file_utils.h"
#include "core/keys.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "core/unsaved_directory.h"
#include "gameflow/creation.h"
#include "gameflow/creation_modes.h"
#include "gameflow/fatal_exit.h"
#include "gameflow/gameflow.h"
#include "gameflow/profile_screens.h"
#include "health/health.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/markup.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "wilderness/wilderness.h"

// Runs one character creation from the chosen mode to the first save. create_character resets the
// shared creation_state and directory name, then walks the personal choices, and stops early when
// the name step abandons. Otherwise it prepares the character's directory, rerolls the body until
// a profile is accepted, then sets and adjusts the skills and builds the world and equipment.
// Last, it writes the object file and then the record file. While directory_made is 1,
// remove_abandoned_creation deletes the unfinished directory; progress lines gathered on the way
// are drawn on the closing splash.
int creation_mode = creation_custom;
CreationState creation_state;
char new_directory_name[new_directory_size] = {};

namespace {

constexpr int rituals_creation_mode = 10;
constexpr int profile_question_mode = 1;
constexpr int profile_reroll_entry = 2;

bool quick() { return creation_mode == creation_quick; }

// The steps of the personal choices, walked forward and back.
using ChoiceStep = int (*)();
constexpr ChoiceStep choice_steps[] = {choose_name, choose_culture, choose_sex, choose_portrait, choose_season};
constexpr int choice_step_count = static_cast<int>(sizeof choice_steps / sizeof choice_steps[0]);

void walk_choices() {
  int step = 0;
  while (step < choice_step_count) {
    int forward = choice_steps[step]();
    // Abandonment is checked only after the name step; a back answer there keeps step at 0 and
    // asks for the name again.
    if (step == 0 && creation_state.abandoned) return;
    step += forward ? 1 : -1;
    // Going back from step 0 is clamped, so the loop ends only when the season step answers
    // forward (step 4 becomes 5).
    if (step < 0) step = 0;
  }
}

void make_choices() {
  push_named_screen(creation_backdrop);
  // The backdrop stays pushed while the choices run and is dropped whether or not the name step
  // abandoned.
  walk_choices();
  drop_named_screen(creation_backdrop);
}

void roll_body_and_mind() {
  creation_state.profile_prompt_selection = 0;
  // In the non-quick branch this loop does not set profile_accepted itself; after the first
  // question the reroll entry is preselected.
  while (!creation_state.profile_accepted) {
    roll_physique();
    roll_attributes();
    if (quick()) {
      creation_state.profile_accepted = 1;
    } else {
      attribute_profile(profile_question_mode);
      creation_state.profile_prompt_selection = profile_reroll_entry;
    }
  }
}

void adjust_by_mode() {
  if (creation_mode == creation_quick) {
    raise_skills_one_step();
    return;
  }
  const SkillAdjustmentLimits limits = skill_adjustment_limits(creation_mode);
  // adjust_skills takes the lowering limit first, unlike the field order of the limits.
  adjust_skills(limits.max_lowering, limits.options, limits.max_raise);
}

void path_in_new_directory(char* out, std::size_t size, const char* suffix) {
  // The path is "<dir>/<dir><suffix>", e.g. ABCDEFGH and ".OBJ" give "ABCDEFGH/ABCDEFGH.OBJ";
  // 2*30+8 bytes hold two names of up to 29 letters, the slash and the suffix.
  std::snprintf(out, size, "%s/%s%s", new_directory_name, new_directory_name, suffix);
}

// Each file goes to a temporary name, is checked and renamed: a full disk never
// leaves a half-written character.
void first_save() {
  char path[2 * new_directory_size + 8];
  path_in_new_directory(path, sizeof path, ".OBJ");
  bool saved = write_unique_objects(path);
  set_save_version();
  path_in_new_directory(path, sizeof path, ".TRS");
  // The && skips the record when the object file failed, and either failure ends the program.
  saved = saved && write_player_record(path);
  if (!saved) fatal_exit("Failed to save character!");
}

}  // namespace

void new_player_record() {
  clear_player_record();
  // Cleared with the record, so give_starting_item does not skip kinds given in an earlier
  // creation.
  for (int& kind : given_kinds) kind = 0;
}

void add_creation_progress(const char* text) {
  // Lines beyond the tenth are dropped without notice.
  if (creation_state.progress_count >= creation_progress_rows) return;
  copy_text(creation_state.progress[creation_state.progress_count++], creation_progress_size, text);
}

void draw_creation_progress() {
  // The keycap colour and outline are shared, so they are saved here and restored after the grey
  // rows, drawn 12 pixels apart from y 260.
  uint32_t colour = keycap_text_colour;
  int outline = keycap_text_outline;
  keycap_text_colour = map_rgb(171, 171, 171);
  keycap_text_outline = 1;
  for (int i = 0; i < creation_state.progress_count; ++i) {
    char label[creation_progress_size + 8];
    std::snprintf(label, sizeof label, "<X>.%s", creation_state.progress[i]);
    draw_keycap_label(50, 260 + 12 * i, label);
  }
  keycap_text_colour = colour;
  keycap_text_outline = outline;
}

void creation_info_text(const char* text) {
  add_words(1, text);
  creation_info_box(0);
}

void creation_info_box(int wait) {
  // In the quick mode a waiting call draws nothing at all, not even the text.
  if (wait && quick()) return;
  draw_window(5, 545, 790, 50, "", window_bark);
  draw_markup_text(10, 550, 785, 45, colour_white(), 1);
  if (!wait) return;
  draw_keycap_label(20, 573, " Press any key to continue ");
  get_key();
  // Redrawing the empty window clears the text and the key prompt.
  draw_window(5, 545, 790, 50, "", window_bark);
}

void draw_creation_splash() {
  draw_picture("crtplr.jpg", 0, 6, 0, 0, 0);
  int fill = frame_fill_mode;
  frame_fill_mode = frame_fill_none;  // the picture shows through the frame
  draw_window(0, 0, 800, 600, "A NEW CHARACTER WILL BE BROUGHT INTO THE TARNVELD ... ", window_double);
  frame_fill_mode = fill;
  update_display();
}

void create_character(int mode) {
  creation_mode = mode;
  // Nothing from an earlier creation survives; both names are emptied, so an abandoned creation
  // leaves no stem.
  creation_state = {};
  character_stem[0] = '\0';
  new_directory_name[0] = '\0';
  play_music("music_birth.ogg", -1);
  draw_creation_splash();
  new_player_record();
  make_choices();
  if (creation_state.abandoned) {
    character_stem[0] = '\0';
    new_directory_name[0] = '\0';
    before_screen_clear();
    stop_music();
    return;
  }
  // A directory left without a save by a creation or a death cut off is the
  // new character's: the name prompt let the name through for it.
  if (!remove_unsaved_directory(new_directory_name) || mkdir(new_directory_name, 0700) != 0)
    fatal_exit("COULDN'T _TMKDIR CHARDIR!");
  creation_state.directory_made = 1;
  roll_body_and_mind();
  set_initial_skills();
  rituals_screen(rituals_creation_mode);
  adjust_by_mode();
  // The start values are taken after the adjustment, so they hold the adjusted levels.
  std::memcpy(player_record.skill_start_values, player_record.skill_values, sizeof player_record.skill_values);
  add_creation_progress("Cultural and personal selections completed.");
  player_record.start_year = player_record.year;
  player_record.start_month = player_record.month;
  player_record.start_day = player_record.day;
  create_world_and_objects();
  select_game_course();
  add_creation_progress("Game course selected.");
  // The unique object table is emptied after the world is made and before the starting equipment
  // is given.
  for (ObjectRecord& object : unique_object_table) object = ObjectRecord{};
  give_starting_equipment();
  first_save();
  add_creation_progress("Character creation completed.");
  draw_creation_splash();
  draw_creation_progress();
  creation_info_text(
      "Character creation is completed!<br>Now you can bring "
      "him/her into The Tarnveld...");
  creation_info_box(1);
  clear_screen();
  // The stem is set only after the save succeeded, and clearing directory_made keeps
  // remove_abandoned_creation from deleting the finished directory.
  copy_text(character_stem, sizeof character_stem, new_directory_name);
  creation_state.directory_made = 0;
  before_screen_clear();
  stop_music();
}

void remove_abandoned_creation() {
  // Does nothing unless a creation is between making its directory and its end.
  if (!creation_state.directory_made) return;
  creation_state.directory_made = 0;
  // Once the first save is written the character can be loaded, and his
  // directory stays as it is.
  remove_unsaved_directory(new_directory_name);
}
