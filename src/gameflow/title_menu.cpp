// The intro sequence, the title panels and the main menu with its load list.
#include "gameflow/title_menu.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "gameflow/ancestors.h"
#include "gameflow/creation_modes.h"
#include "gameflow/gameflow.h"
#include "gameflow/setup_file.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "screen/window.h"

const char* const game_version_text = "0.9";

namespace {

constexpr int poll_step_ms = 10;
constexpr int fade_steps = 63;
constexpr std::size_t stem_max = 8;
constexpr int load_list_max = 98;
constexpr const char* menu_snapshot = "mainmenu";

enum MainChoice : int { choice_load = 0, choice_create = 1, choice_setup = 2, choice_ancestors = 3, choice_quit = 4 };

const char* const MYTH_LINES[] = {
    "There are countless stories, legends and myths about The First Winter.",
    "During The First Winter, the Inehmo became many.",
    "Men, wives, children, the heroes and the wise ones walked the Earth.",
    "The heroes made the fire, they made the bow and the arrow and they "
    "hunted.",
    "They made cloths, they made tools and shelters, they made skis,",
    "and they made drums and the kantele.",
    "When The First Winter was over,",
    "Inehmoes could not understand The Wind singing,",
    "nor The Bear and The Forest humming.",
    "The wise ones among the people said that The World was no longer real.",
    "The World was Tarnveld.",
};

// Our own credits: three blocks of the panel, line by line.
const char* const CREDITS_MAKER[] = {"Tarnveld team", "2026"};
const char* const CREDITS_THANKS[] = {"Made with SDL"};
const char* const CREDITS_STORY[] = {
    "A wilderness survival roleplaying game of the Iron-Age North.",
    "Hunt, gather, build and endure the long winter. Death is for ever,",
    "but the ancestors remember.",
};

uint32_t yellow() { return map_rgb(252, 252, 84); }
uint32_t khaki() { return map_rgb(240, 230, 140); }
// Black names on birch bark read best under a deep blue highlight.
uint32_t bark_highlight() { return map_rgb(0, 0, 168); }

void draw_lines(int x, int y, const char* const* lines, int count, uint32_t colour) {
  for (int i = 0; i < count; ++i) draw_text(x, y + i * 10, lines[i], colour, 1);
}

// The grey of a fade step: the 6-bit palette scale times four.
uint32_t fade_grey(int step) { return map_rgb(step * 4, step * 4, step * 4); }

// A directory that holds the character's ".TRS"; `readable` tells whether it
// can be read, so that a character locked away is listed with the reason
// rather than left out.
bool is_listed_character(const char* name, bool& readable) {
  if (std::strlen(name) > stem_max || !is_safe_file_name(name)) return false;
  struct stat info {};
  if (stat(name, &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  char save[2 * stem_max + 8];
  std::snprintf(save, sizeof save, "%s/%s.TRS", name, name);
  if (!file_exists(save)) return false;
  readable = file_can_be_read(save);
  return true;
}

void run_creation_choice() {
  // The sub-list is narrower than the main list: fresh panels keep the main
  // list's red box from showing beside it.
  draw_title_panels();
  list_begin(-1, "CHARACTER GENERATION", 610, 80, 180, 125, list_frame_bark_window);
  list_add('Q', "Q.Quick and easy");
  list_add('C', "C.Custom");
  list_add(0, "");
  list_add('E', "E.Custom - easy");
  list_add('T', "T.Custom - too easy");
  list_add(0, "");
  list_add(key_escape, "ESC.Exit");
  list_set_options(bark_highlight(), "", "", 0, 0);
  list_draw();
  int chosen = LIST_GO();
  switch (chosen >= 0 ? list_entry_key(chosen) : key_escape) {
    case 'Q':
      create_character(creation_quick);
      break;
    case 'C':
      create_character(creation_custom);
      break;
    case 'E':
      create_character(creation_custom_easy);
      break;
    case 'T':
      create_character(creation_custom_too_easy);
      break;
    default:
      break;
  }
}

// A line of text fading in changes only its own cells, their outline and the
// text's background, which reaches two pixels round them.
void flip_text_line(int x, int y, const char* text) {
  constexpr int margin = 2;
  flip_screen_area(x - margin, y - margin, text_width(text) + 2 * margin, glyph_height + 2 * margin);
}

// One step of a line fading in, outlined. The outline is the same black each
// step and the letters cover what they covered, so it is drawn with the first
// step only, unless a text background is filled under each step anew.
void draw_fading_text(int x, int y, const char* text, int step) {
  draw_text(x, y, text, fade_grey(step), step == 0 || get_text_background() != 0 ? 1 : 0);
}

}  // namespace

int fade_text_in_steps(int x, int y, const char* text) {
  for (int step = 0; step < fade_steps; ++step) {
    draw_fading_text(x, y, text, step);
    flip_text_line(x, y, text);
    wait_ms(1);
    if (poll_key()) return 0;
  }
  return 1;
}

int wait_key_or_timeout(int ms) {
  uint32_t start = ticks_ms();
  for (;;) {
    if (poll_key()) return 0;
    if (static_cast<int>(ticks_ms() - start) >= ms) return 1;
    wait_ms(poll_step_ms);
  }
}

void fade_in_text(int x, int y, const char* text) {
  for (int step = 0; step < fade_steps; ++step) {
    draw_fading_text(x, y, text, step);
    flip_text_line(x, y, text);
    wait_ms(2);
  }
  draw_text(x, y, text, yellow(), 1);
  flip_screen();
}

int centred_text_x(const char* text) {
  return screen_width / 2 - static_cast<int>(std::strlen(text)) * glyph_width / 2;
}

int play_myth_text() {
  int y = 400;
  for (const char* line : MYTH_LINES) {
    fade_in_text(centred_text_x(line), y, line);
    y += 10;
    if (!wait_key_or_timeout(3000)) return 0;
  }
  return 1;
}

void intro() {
  // Nothing is at stake yet: closing the window ends the program at once.
  in_menus = 1;
  for (int step = 0; step < 32; ++step) {
    fill_rect_alpha(0, 0, 800, 40, 0, 32);
    flip_screen();
    wait_ms(1);
    if (poll_key()) return;
  }
  if (!fade_text_in_steps(250, 400, "...into the far North we shall take you.")) return;
  if (!wait_key_or_timeout(3000)) return;
  if (!fade_text_in_steps(180, 420, "As far as we can by the means of computer roleplaying...")) return;
  if (!wait_key_or_timeout(2000)) return;
  fade_out(2.0f);
  show_picture("trvstart.jpg", 0, 0);
  fade_in(2.0f);
  if (!wait_key_or_timeout(3000)) return;
  draw_title_logo(300, 200);
  flip_screen();
  if (!wait_key_or_timeout(3000)) return;
  if (play_myth_text()) wait_any_key();
}

void draw_title_logo(int x, int y) {
  show_picture("trvlogo.png", x, y);
  draw_text(x + 10, y + 50, "  Tarnveld RPG", map_rgb(255, 215, 0), 1);
  char version[64];
  std::snprintf(version, sizeof version, " Version %s", game_version_text);
  draw_text(x + 10, y + 60, version, map_rgb(238, 232, 170), 1);
}

void draw_credits_panel() {
  draw_window(10, 520, 780, 75, "", window_bark);
  show_picture("quellamlogo.png", 605, 525);
  draw_lines(650, 530, CREDITS_MAKER, 2, map_rgb(176, 196, 222));
  draw_lines(620, 570, CREDITS_THANKS, 1, colour_white());
  draw_lines(20, 530, CREDITS_STORY, 3, khaki());
}

void draw_title_panels() {
  draw_credits_panel();
  draw_window(605, 5, 190, 205, "", window_bark | window_double);
  draw_title_logo(610, 10);
}

void build_main_menu_list() {
  list_begin(khaki(), "", 615, 80, 180, 115, list_frame_red_bevel);
  for (const char* entry : {"LOAD SAVED CHARACTER", "CREATE A CHARACTER", "SETUP", "ANCESTORS", "QUIT"})
    list_add(0, entry);
  list_set_options(colour_white(), "", "kling", 1, 0);
}

void load_character_list() {
  draw_title_panels();
  list_begin(-1, "LOAD SAVED CHARACTER", 610, 80, 180, 300, list_frame_bark_window);
  // The names as found, beside their upper-case labels.
  static char names[load_list_max][stem_max + 1];
  int listed = 0;
  for (int r = own_firstfile("*"); r == 0 && listed < load_list_max; r = own_nextfile()) {
    const char* name = glob_name();
    bool readable = true;
    if (!name || !is_listed_character(name, readable)) continue;
    copy_text(names[listed], sizeof names[listed], name);
    char label[stem_max + 16];
    copy_text(label, sizeof label, name);
    upper_in_place(label);
    if (!readable) append_text(label, sizeof label, " (unreadable)");
    list_add(0, label);
    ++listed;
  }
  release_file_list();
  if (listed == 0) {
    list_draw();
    draw_text_palette(620, 110, "No saved files!", 1255);
    draw_text_palette(620, 140, "Press a key...", 1255);
    wait_any_key();
    return;
  }
  list_add(0, "");
  list_add(key_escape, "<ESC>.Exit");
  list_set_options(bark_highlight(), "", "", 0, 0);
  list_draw();
  int chosen = LIST_GO();
  if (chosen < 0 || chosen >= listed) return;
  copy_text(character_stem, sizeof character_stem, names[chosen]);
}

void main_menu() {
  game_state = game_running;
  in_menus = 1;
  crossfade_to_picture("trvstar2.jpg", 1.0f);
  draw_credits_panel();
  flip_screen();
  stop_music();
  build_main_menu_list();
  bool done = false;
  while (!done) {
    draw_title_panels();
    list_draw();
    int chosen = LIST_GO();
    if (quit_requested) chosen = choice_quit;
    switch (chosen) {
      case choice_load:
      case choice_create:
        reset_character_play();
        push_named_screen(menu_snapshot);
        if (chosen == choice_load)
          load_character_list();
        else
          run_creation_choice();
        Palauta_Ruutu(menu_snapshot);
        done = character_stem[0] != '\0';
        build_main_menu_list();
        break;
      case choice_setup:
        push_named_screen(menu_snapshot);
        setup_screen();
        sound_init();
        Palauta_Ruutu(menu_snapshot);
        build_main_menu_list();
        break;
      case choice_ancestors:
        push_named_screen(menu_snapshot);
        ancestors_screen(0);
        stop_music();
        Palauta_Ruutu(menu_snapshot);
        build_main_menu_list();
        break;
      case choice_quit:
        game_state = game_leave;
        done = true;
        break;
      default:
        break;
    }
  }
}
