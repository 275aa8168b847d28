// The character profile: who the character is, his attributes as bars, his
// phobia and his frame; and the menu of the further profiles behind it.
#include <cstddef>
#include <cstdio>

#include "core/game_state.h"
#include "core/keys.h"
#include "core/player_record.h"
#include "gameflow/armour_screen_modes.h"
#include "gameflow/creation.h"
#include "gameflow/gameflow.h"
#include "gameflow/profile_screens.h"
#include "gameflow/screen_templates.h"
#include "health/health.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/logs.h"
#include "screen/markup.h"
#include "screen/side_panel.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "wilderness/wilderness.h"

namespace {

// Each entry ties a psyche value from the player record to the phobia name and short text that
// draw_personality prints under PSYCHE; phobia_of looks entries up by that value, not by position
// in the table.
struct Phobia {
  int psyche;
  const char* name;
  const char* description;
};
// clang-format off
constexpr Phobia phobias[] = {
    {1,  "ACROPHOBIA",   "fear of heights"},
    {2,  "AGORAPHOBIA",  "fear of open spaces"},
    {3,  "AILUROPHOBIA", "fear of felines"},
    {4,  "CYNOPHOBIA",   "fear of canines"},
    {5,  "DEMOPHOBIA",   "fear of people/crowds"},
    {6,  "EQUIPHOBIA",   "fear of horses etc."},
    {7,  "HAEMOPHOBIA",  "fear of blood"},
    {8,  "HYDROPHOBIA",  "fear of water/drowning"},
    {9,  "MARTIOPHOBIA", "weapons/combat aversion"},
    {10, "MUSOPHOBIA",   "fear of mice and rodents"},
};
// clang-format on

const Phobia* phobia_of(int psyche) {
  // A linear search over the ten entries; the first entry whose psyche equals the argument wins.
  for (const Phobia& p : phobias)
    if (p.psyche == psyche) return &p;
  // Any psyche outside 1..10, including 0 or a negative value, finds nothing; phobia_name and
  // phobia_description turn that into an empty string.
  return nullptr;
}

// The width of each of the four windows draw_profile_background draws at x 160.
constexpr int profile_box_width = 200;
// The value that fills an attribute bar: with 40 inner pixels, a value of 9 gives a bar 20 pixels
// wide and 18 fills it.
constexpr int attribute_maximum = 18;
// The sunken field is 42 pixels wide; the fill runs from x + 1 to x + w, leaving the field's
// one-pixel edges uncovered.
constexpr int bar_inner_width = 40;
// The selection ask_whether_kept stores in creation_state after a No, so the next time the prompt
// is drawn the list opens on that entry.
constexpr int prompt_reroll_entry_after_no = 0;
// attribute_profile's modes: 2 waits for a key under the raised attributes, 1 asks whether to keep
// the profile, and any other value, such as the 0 from character_profile_loop, only draws.
constexpr int profile_reward_mode = 2;
constexpr int profile_question_mode = 1;
// What profiles_menu returns on ESC; it differs from the 1 returned after an action, and only this
// value makes character_profile_loop restore screen 3.
constexpr int menu_left_with_escape = 27;
// The screen under the menu is kept by a name of its own: the screens the menu
// opens use the numbered slots for their own dialogs.
constexpr const char* kept_screen_name = "profiles";

// Draws back the screen kept under the menu's name and pushes it again, so the next sub-screen the
// menu opens still has that screen to come back to.
void restore_kept_screen() {
  Palauta_Ruutu(kept_screen_name);
  push_named_screen(kept_screen_name);
}

// One titled window of the profile background: its top y and height, with x and width shared by
// all.
struct ProfileBox {
  const char* title;
  int y;
  int height;
};
// Drawn top to bottom with five pixels between: APPEARANCE ends at 50 + 190 = 240, PERSONALITY
// starts at 245 and ends at 335, PHYSICAL PROFILE at 340 ends at 465, FRAME/PHYSIQUE starts at
// 470.
constexpr ProfileBox profile_boxes[] = {
    {"APPEARANCE", 50, 190},
    {"PERSONALITY", 245, 90},
    {"PHYSICAL PROFILE", 340, 125},
    {"FRAME/PHYSIQUE", 470, 125},
};

// The text colour of the note window at the right.
uint32_t khaki_text() { return map_rgb(238, 232, 170); }

// Nine attribute rows with bars, drawn inside the PHYSICAL PROFILE window.
void draw_physical_rows() {
  const PlayerRecord& p = player_record;
  const struct {
    const char* label;
    int value;
  } rows[] = {
      {"STRENGTH", p.strength}, {"ENDURANCE", p.endurance}, {"DEXTERITY", p.dexterity}, {"AGILITY", p.agility},
      {"SPEED", p.speed},       {"EYESIGHT", p.eyesight},   {"HEARING", p.hearing},     {"SMELL/TASTE", p.smell_taste},
      {"TOUCH", p.touch},
  };
  // Rows are 10 pixels apart, so the ninth, TOUCH, lands at 370 + 8 * 10 = 450, inside the window
  // that ends at 465.
  int y = 370;
  for (const auto& row : rows) {
    draw_attribute_row(168, y, row.label, row.value);
    y += 10;
  }
}

// INTELLIGENCE and WILL as bars, then the phobia's name and description; a psyche without a table
// entry prints two empty lines.
void draw_personality() {
  const PlayerRecord& p = player_record;
  draw_attribute_row(168, 270, "INTELLIGENCE", p.intelligence);
  draw_attribute_row(168, 280, "WILL", p.will);
  draw_text(168, 293, "PSYCHE", 0, 0);
  draw_text(170, 308, phobia_name(p.psyche), colour_white(), 1);
  draw_text(170, 318, phobia_description(p.psyche), map_rgb(171, 171, 171), 1);
}

// The x inside the frame box's cell of each build class.
int build_cell_x(int build) {
  // The cells' x positions for builds 1 to 5 in order; build 3, for example, gives cells[2] = 245.
  constexpr int cells[] = {183, 213, 245, 275, 306};
  // Any build outside 1..5 falls back to the first cell, so the array is never indexed out of
  // range.
  return build >= 1 && build <= 5 ? cells[build - 1] : cells[0];
}

// Height and weight as text in title bars, then the frame picture with the character's build cell
// filled.
void draw_frame_and_physique() {
  const PlayerRecord& p = player_record;
  // One buffer serves both lines: height_text fills it, its bar is drawn, then weight_text
  // overwrites it.
  char text[64];
  draw_text(170, 500, "HEIGHT", 0, 0);
  height_text(text, sizeof text, p.height);
  draw_title_bar(225, 495, 120, text, window_bark);
  draw_text(170, 515, "WEIGHT", 0, 0);
  weight_text(text, sizeof text, p.body_weight);
  draw_title_bar(225, 510, 120, text, window_bark);
  draw_text(170, 530, "PHYSIQUE", 0, 0);
  draw_picture("framebox.jpg", 165, 540, 0, 0, 0);
  // get_pixel reads the colour at (175, 548) after the picture is drawn, and the fill starts in
  // the build's cell at y 548 and paints blue over that colour.
  flood_fill(build_cell_x(p.physique), 548, map_rgb(0, 0, 255), get_pixel(175, 548));
}

// The window of texts at the right; the word stream holds its paragraph.
void draw_note_window() {
  // The text comes from the word stream, so each caller clears it and adds its paragraph before
  // calling.
  draw_window(540, 30, 245, 170, "", window_bark);
  draw_markup_text(550, 40, 230, 100, khaki_text(), 1);
}

// Sets creation_state.profile_accepted to 1 on Yes and 0 on No; the entry with key -1 and no text
// is a blank line between the two choices.
void ask_whether_kept() {
  clear_words();
  add_words(0, "Your cultural background and startup selections are now completed, and your");
  add_words(0, "character profile looks like this. Are you happy with these attributes?");
  draw_note_window();
  list_begin(map_rgb(255, 255, 224), "", 590, 100, 130, 100, 0);
  list_set_text_style(1, 0);
  list_add('Y', "<Y>es.Continue");
  list_add(-1, "");
  list_add('N', "<N>o.Reroll");
  // The list opens on the selection kept in creation_state from the previous prompt.
  list_set_selection(creation_state.profile_prompt_selection);
  list_draw();
  const int chosen = LIST_GO();
  // A negative result returns at once and leaves profile_accepted as it was.
  if (chosen < 0) return;
  const int key = list_entry_key(chosen);
  if (key == 'N') {
    creation_state.profile_accepted = 0;
    creation_state.profile_prompt_selection = prompt_reroll_entry_after_no;
  } else if (key == 'Y') {
    creation_state.profile_accepted = 1;
  }
}

void show_raised_attributes() {
  clear_words();
  add_words(0, "Your physical and mental attributes now look like this.");
  add_words(0, "Press any key to continue.");
  draw_note_window();
  // attribute_profile has already flipped the profile; the note window is drawn after that flip,
  // so a second flip is needed to show it.
  flip_screen();
  // A closed window leaves the wait as a key does.
  while (get_key() <= 0 && !quit_requested) {
  }
}

// A hotspot list whose keys match the cases of profiles_menu's switch; ESC is the one key that
// leaves the menu without an action.
void draw_profiles_menu() {
  draw_window(540, 30, 245, 200, "ADDITIONAL CHARACTER PROFILES", window_bark);
  list_begin(map_rgb(255, 255, 224), "", 530, 30, 230, 200, list_frame_hotspots);
  list_set_text_style(1, 1);
  list_add_textspot('S', 580, 60, "S.Skills");
  list_add_textspot('W', 580, 80, "W.Wounds and injuries");
  list_add_textspot('A', 580, 100, "A.Armour analysis");
  list_add_textspot('L', 580, 120, "L.Character log");
  list_add_textspot('R', 580, 140, "R.Rituals");
  list_add_textspot('M', 580, 160, "M.Map of known areas");
  list_add_textspot(key_escape, 580, 200, "ESC.Exit");
  list_draw();
  flip_screen();
}

}  // namespace

// Never returns null: an unknown psyche gives an empty string, so draw_text always gets text.
const char* phobia_name(int psyche) {
  const Phobia* p = phobia_of(psyche);
  return p ? p->name : "";
}

const char* phobia_description(int psyche) {
  const Phobia* p = phobia_of(psyche);
  return p ? p->description : "";
}

// In whole numbers: a height read from a damaged save may be any int, and its
// centimetres need not fit one.
void height_text(char* out, std::size_t size, int inches) {
  // 70 inches gives 70 * 254 / 100 = 17780 / 100 = 177 cm; the integer division truncates rather
  // than rounds.
  std::snprintf(out, size, "%d\" / %lld cm", inches, static_cast<long long>(inches) * 254 / 100);
}

void weight_text(char* out, std::size_t size, int pounds) {
  // 150 pounds gives 150 * 0.453 = 67.95, which the cast truncates to 67 kgs.
  std::snprintf(out, size, "%d lbs/%d kgs", pounds, static_cast<int>(pounds * 0.453));
}

// The bar width is value * 40 / maximum in float: 9 of 18 gives 20 pixels, 18 gives the full 40.
void draw_attribute_bar(int x, int y, int value, int maximum) {
  draw_sunken_field(x, y, 42, 9);
  // A zero value leaves the field empty, and a maximum of zero or less never reaches the division.
  if (value == 0 || maximum <= 0) return;
  const int w = static_cast<int>(value * (static_cast<float>(bar_inner_width) / static_cast<float>(maximum)));
  fill_rect(x + 1, y + 1, x + w, y + 7, map_rgb(255, 187, 0));
}

// The bar starts 100 pixels right of the label and is scaled against attribute_maximum.
void draw_attribute_row(int x, int y, const char* name, int value) {
  draw_text(x, y, name, 0, 0);
  draw_attribute_bar(x + 100, y, value, attribute_maximum);
}

void draw_profile_background() {
  show_picture("profile.jpg", 0, 0);
  draw_screen_title("CHARACTER PROFILE");
  for (const ProfileBox& box : profile_boxes)
    draw_window(160, box.y, profile_box_width, box.height, box.title, window_light);
  // Fills the rectangle from (165, 305) to (354, 329) with colour 0, inside the PERSONALITY window
  // where draw_personality prints the phobia lines at y 308 and 318.
  fill_rect(165, 305, 165 + 190 - 1, 305 + 25 - 1, 0);
}

// Draws the whole profile with flips held off, shows it with one flip, then runs the wait or the
// question that mode asks for.
void attribute_profile(int mode) {
  flips_suppressed = 1;
  show_screen_template(template_profile);
  char title[64];
  std::snprintf(title, sizeof title, "%s %s", player_record.name, player_record.culture_name);
  draw_title_bar(10, 30, 460, title, window_bark);
  draw_physical_rows();
  draw_personality();
  // The portrait goes inside the APPEARANCE window, which spans y 50 to 240.
  draw_picture(player_record.portrait, 180, 75, 0, 0, 1);
  draw_frame_and_physique();
  flips_suppressed = 0;
  flip_screen();
  if (mode == profile_reward_mode) show_raised_attributes();
  if (mode == profile_question_mode) ask_whether_kept();
}

// Keeps the current screen under its own name, then loops over the menu. ESC restores that screen
// and returns menu_left_with_escape, and a skill or ritual that acted returns 1. Any other
// sub-screen is followed by the kept screen and the menu drawn again.
int profiles_menu() {
  push_named_screen(kept_screen_name);
  draw_profiles_menu();
  for (;;) {
    const int chosen = LIST_GO();
    // A negative list result asks again; only ESC or an action ends the loop.
    if (chosen < 0) continue;
    const int key = list_entry_key(chosen);
    if (key == key_escape) {
      Palauta_Ruutu(kept_screen_name);
      return menu_left_with_escape;
    }
    // A skill used or a ritual performed is the game's action: back to the game at once.
    int acted = 0;
    switch (key) {
      case 'S':
        acted = use_skill_command();
        break;
      case 'W':
        injuries_screen();
        break;
      case 'A':
        armour_screen(armour_mode_worn);
        break;
      case 'L':
        log_view();
        break;
      case 'R':
        acted = rituals_command();
        break;
      case 'M':
        known_areas_map();
        break;
      // A key with no case goes back to the list without redrawing anything.
      default:
        continue;
    }
    if (acted) {
      // After an action the kept screen is dropped rather than drawn back, and the game continues
      // from the command.
      drop_named_screen(kept_screen_name);
      return 1;
    }
    // The sub-screen has drawn over the menu, so the kept screen and then the menu are put back
    // before the next choice.
    restore_kept_screen();
    draw_profiles_menu();
  }
}

// Clears slot_3_saved before save_screen_3_once, shows the profile in mode 0 (draw only), then
// runs the menu. Screen 3 is restored only when the menu was left with ESC; after an action the
// function returns without restoring it.
void character_profile_loop() {
  slot_3_saved = 0;
  save_screen_3_once();
  attribute_profile(0);
  if (profiles_menu() == menu_left_with_escape) restore_screen_3();
}
