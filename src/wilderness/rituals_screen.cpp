// The rituals screen: the known rituals over their background, the highlighted
// one explained in the hint bar, and the same screen greeting a new character,
// teaching a ritual from the spirits and showing a course reward's rituals.
#include <cstring>

#include "core/course_events.h"
#include "core/keys.h"
#include "core/player_record.h"
#include "gameflow/creation_modes.h"
#include "gameflow/gameflow.h"
#include "gameflow/screen_templates.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/snapshots.h"
#include "screen/window.h"
#include "wilderness/ritual_codes.h"
#include "wilderness/rituals.h"
#include "wilderness/wilderness.h"

namespace {

// Returned when the screen is left with Escape or skipped in quick creation. Known ritual codes
// are bytes, so 1000 cannot be mistaken for one.
constexpr int no_choice = 1000;
// The names are drawn at y = 58 + 11 * i.
constexpr int names_x = 15;
constexpr int first_name_y = 58;
constexpr int row_step = 11;
// Each hotspot starts 3 pixels left of and above its name. It is 14 pixels tall on an 11-pixel
// step, so neighbouring rows overlap slightly: row 2 has its name at y 80 and its spot at y 77 to
// 91.
constexpr int spot_x = 12;
constexpr int first_spot_y = 55;
constexpr int spot_width = 290;
constexpr int spot_height = 14;
constexpr int help_x = 545;
// In mark_new mode learn_random_ritual is tried this many times; any try may add nothing.
constexpr int learn_tries_in_reward = 3;
constexpr const char* ritual_music = "music_ritual.ogg";
constexpr const char* saved_screen_name = "rituals";

// The lines of the help window, by screen mode.
struct HelpLine {
  int mode;
  int y;
  const char* text;
};
// draw_help draws only the lines whose mode matches, at screen y positions inside the help window.
constexpr HelpLine help_lines[] = {
    {rituals_screen_perform, 40, "Here you can see a list of"},
    {rituals_screen_perform, 50, "rituals known to you. Choose"},
    {rituals_screen_perform, 60, "and select a ritual to"},
    {rituals_screen_perform, 70, "perform it."},
    {rituals_screen_creation, 40, "You start with these rituals"},
    {rituals_screen_creation, 50, "and other ways to communicate"},
    {rituals_screen_creation, 60, "with the spirits and the"},
    {rituals_screen_creation, 70, "otherworld. You'll learn more"},
    {rituals_screen_creation, 80, "during your life."},
    {rituals_screen_creation, 100, "Exit this menu when you are"},
    {rituals_screen_creation, 110, "ready to continue character"},
    {rituals_screen_creation, 120, "creation or take a moment to"},
    {rituals_screen_creation, 130, "learn more about the rituals."},
    {rituals_screen_mark_new, 40, "Here you can see a list of"},
    {rituals_screen_mark_new, 50, "rituals now known to you."},
    {rituals_screen_learn, 40, "You are about to learn a new"},
    {rituals_screen_learn, 50, "ritual. To find out the right"},
    {rituals_screen_learn, 60, "words and manners to be able"},
    {rituals_screen_learn, 70, "to perform this new"},
    {rituals_screen_learn, 80, "incantation you need to talk"},
    {rituals_screen_learn, 90, "to a healer, wise man or sage."},
    {rituals_screen_learn, 110, "Exit this menu now."},
};

// The known rituals end at the first empty slot.
int known_count() {
  // Counting stops at the first zero code, so any nonzero entries after a gap are neither listed
  // nor selectable.
  int n = 0;
  while (n < ritual_slot_count && player_record.known_rituals[n] != 0) ++n;
  return n;
}

bool any_marked() {
  // Scans every slot, including slots past the first empty ritual.
  for (uint8_t mark : player_record.rituals_untaught)
    if (mark != 0) return true;
  return false;
}

void draw_help(int mode) {
  draw_window(535, 30, 255, 120, "", window_bark | window_double);
  const uint32_t khaki = map_rgb(238, 232, 170);
  for (const HelpLine& line : help_lines)
    if (line.mode == mode) draw_text(help_x, line.y, line.text, khaki, 1);
}

// The hint bar of the highlighted ritual, or nothing when the highlight is on
// the hint bar's own F1 spot or a key spot.
void show_hint(int selection) {
  // Selections past the known rituals are the R and ESC text spots, which have no ritual to
  // explain.
  if (selection < 0 || selection >= known_count()) return;
  if (list_entry_key(selection) == key_f1) return;
  const int code = player_record.known_rituals[selection];
  // The name is copied into a list-sized buffer, which truncates names longer than list_text_size.
  char name[list_text_size];
  std::strncpy(name, ritual_text(code, 0), sizeof name - 1);
  name[sizeof name - 1] = '\0';
  info_hint_bar(name, ritual_text(code, 1), 0);
}

// Loops until Escape is chosen or, in perform mode, a taught ritual is chosen. Every other choice
// keeps the screen open.
int run_list(int mode) {
  for (;;) {
    const int remembered = list_selection();
    show_hint(remembered);
    const int chosen = LIST_GO();
    // A negative result means nothing was chosen, so the list runs again.
    if (chosen < 0) continue;
    const int key = list_entry_key(chosen);
    if (key == 'R' || key == key_f1) {
      // The list is saved and reloaded around the info browser, and the remembered selection is
      // put back, so the screen returns as it was.
      list_save_file();
      open_info_browser(key == 'R' ? "RITUALS" : "FILE");
      list_load_file();
      list_set_selection(remembered);
      continue;
    }
    if (key == key_escape) {
      // In creation mode the music keeps playing after the screen is left.
      if (mode != rituals_screen_creation) stop_music();
      return no_choice;
    }
    // Outside perform mode a ritual row does nothing, and so does any index past the known
    // rituals.
    if (mode != rituals_screen_perform || chosen >= known_count()) continue;
    stop_music();
    // A ritual revealed by the spirits but not yet taught cannot be performed:
    // the screen stays, in silence.
    if (player_record.rituals_untaught[chosen] != 0) continue;
    // Returns the ritual's code, not its slot index.
    return player_record.known_rituals[chosen];
  }
}

}  // namespace

void draw_known_rituals() {
  // Flips are suppressed while the screen is composed, and the previous setting is restored
  // afterwards. The whole screen is then shown with a single flip.
  const int flips_before = flips_suppressed;
  flips_suppressed = 1;
  show_screen_template(template_rituals);
  draw_title_bar(10, 30, 460, "KNOWN RITUALS AND INCANTATIONS:", 4);
  const uint32_t red = map_rgb(168, 0, 0);
  const uint32_t yellow = map_rgb(252, 252, 84);
  const int n = known_count();
  for (int i = 0; i < n; ++i) {
    // Untaught rituals are drawn red and the others yellow.
    const bool marked = player_record.rituals_untaught[i] != 0;
    draw_text(names_x, first_name_y + row_step * i, ritual_text(player_record.known_rituals[i], 0),
              marked ? red : yellow, 1);
  }
  flips_suppressed = flips_before;
  flip_screen();
}

void add_ritual_list_entries() {
  const int n = known_count();
  // One keyless hotspot is added per known ritual, in slot order, so list index i is
  // known_rituals[i]. The R and ESC spots follow, which is why their indices are at least
  // known_count().
  for (int i = 0; i < n; ++i) list_add_hotspot(0, spot_x, first_spot_y + row_step * i, spot_width, spot_height);
  list_end_selectable();
  list_add_textspot('R', 10, 480, "R.General ritual information");
  list_add_textspot(key_escape, 10, 500, "ESC.Exit");
}

void draw_rituals_list() {
  list_begin(map_rgb(252, 252, 84), "", 10, 50, 500, 480, list_frame_hotspots);
  list_set_options(map_rgb(255, 255, 255), "", "", 0, 1);
  list_set_text_style(1, 1);
  add_ritual_list_entries();
  flip_screen();
}

// Returns a ritual code, no_choice or 0. Mode learn returns 0 without drawing while any ritual is
// still marked untaught, and also when nothing could be learned. The course event fires before
// that check, so it fires either way.
int rituals_screen(int mode) {
  PlayerRecord& p = player_record;
  // Clears every untaught mark before the check below, so in mark_new mode marked is always false.
  if (mode == rituals_screen_mark_new) std::memset(p.rituals_untaught, 0, sizeof p.rituals_untaught);
  const bool marked = any_marked();
  if (mode == rituals_screen_learn && marked) return 0;
  if (mode == rituals_screen_mark_new)
    for (int i = 0; i < learn_tries_in_reward; ++i) learn_random_ritual(0);
  if (!marked) {
    if (mode == rituals_screen_creation) learn_random_ritual(0);
    if (mode == rituals_screen_learn) {
      const int learned = learn_random_ritual(1);
      course_task_event(course_spirit_world);
      if (!learned) return 0;
    }
  }
  // In quick creation the ritual is learned but the screen is never shown.
  if (mode == rituals_screen_creation && creation_mode == creation_quick) return no_choice;
  // Whatever was on the screen comes back when it is left.
  push_named_screen(saved_screen_name);
  draw_known_rituals();
  draw_help(mode);
  flip_screen();
  play_music(ritual_music, -1);
  draw_rituals_list();
  const int chosen = run_list(mode);
  // Restores the screen saved under the same name before the list ran.
  Palauta_Ruutu(saved_screen_name);
  return chosen;
}
