// Building and refreshing the side panel, its command and repeat lines, and
// the redraw of the whole game screen.
#include "screen/side_panel.h"

#include <cstdio>
#include <cstring>

#include "core/actions.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/messages.h"
#include "screen/sky_and_date.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "world/terrain.h"
#include "world/view.h"

int screen_value = screen_plain;

namespace {

// Longer commands show their first 20 characters and "..", 22 in all.
constexpr int command_text_max = 22;
// Longer names show their first 23 characters and "..".
constexpr int repeat_name_max = 24;

struct PostureShown {
  const char* word;
  int r, g, b;
  int activity;
};

// The posture word, its colour and the activity picture from the posture,
// then the movement mode and flags in the order they override it.
PostureShown posture_shown() {
  PostureShown shown = {"Walking", 171, 171, 171, 1};
  switch (player_record.posture) {
    case 1:
      shown = sleeping ? PostureShown{"Sleeping", 255, 87, 87, 6} : PostureShown{"Fallen", 255, 87, 87, 3};
      break;
    case 3:
      shown = {"Shocked", 168, 0, 0, 6};
      break;
    case 4:
      shown = {"Fainted", 87, 87, 87, 6};
      break;
    default:
      // Standing, and any posture without a word of its own.
      if (running) shown = {"Running", 100, 255, 255, 5};
      break;
  }
  // The mode and flag lines run after the posture, and each later one wins: sneaking in mode 3
  // shows Watercraft, sneaking in mode 9 shows Hiding.
  int mode = player_record.movement_mode;
  if (mode == 9) shown = {"Hauling", 255, 255, 255, 1};
  if (mode == 7) shown = {"Skiing", 255, 255, 255, 5};
  if (sneaking) {
    shown = {"Hiding", 84, 252, 84, 2};
    // Hiding also clears the global running flag, not just the word.
    running = 0;
  }
  if (mode == 3) shown = {"Watercraft", 100, 149, 237, 4};
  // Swimming changes only the word and activity, so its colour is whatever was chosen above,
  // Hiding's green when sneaking.
  if (mode == 2) shown.word = "Swimming", shown.activity = 204;
  return shown;
}

void draw_title() {
  draw_bevel_box(505, 7, 790, 22, bevel_set_first);
  char title[64];
  // At most 13 characters of the name and 18 of the culture, centred on x = 652.
  std::snprintf(title, sizeof title, "%.13s %.18s", player_record.name, player_record.culture_name);
  draw_text_palette(505 + 147 - text_width(title) / 2, 9, title, 1014);
}

void draw_key_hints() {
  // The keycap colour is set only around these two labels and put back to 0.
  keycap_text_colour = map_rgb(176, 196, 222);
  draw_keycap_label(500, 570, "?.Commands");
  draw_keycap_label(600, 570, "F1.Game-info browser");
  keycap_text_colour = 0;
}

}  // namespace

void build_side_panel() {
  // 999 makes the next activity picture draw again; the panel picture goes first, everything else
  // is drawn over it, and there is one flip at the end.
  shown_activity = 999;
  message_end[0] = message_end[1] = 0;
  show_picture("statscr.png", 472, 0);
  clear_message_window();
  show_command_line("INIT");
  show_repeat(0);
  draw_key_hints();
  draw_title();
  draw_bevel_box(505, 25, 660, 185, map_rgb(87, 87, 87));
  build_status_cells();
  draw_mobility();
  draw_wielded_box(0);
  draw_nutrition_box(0);
  flip_screen();
}

void refresh_side_panel() {
  reset_text_cursor();
  set_text_background(0);
  normalize_clock();
  fill_status_values();
  PostureShown shown = posture_shown();
  // The posture picks the activity code; show_activity_picture(0) then keeps that code.
  activity_code = shown.activity;
  show_activity_picture(0);
  char word[32];
  std::snprintf(word, sizeof word, "   %s", shown.word);
  draw_label_field(670, 155, 115, word, map_rgb(shown.r, shown.g, shown.b));
  draw_mobility();
  show_starvation_cells();
  draw_wielded_box(1);
  draw_nutrition_box(1);
  flip_screen();
}

void show_command_line(const char* text) {
  // "INIT" draws the frame and label only; any other text clears just the text field and redraws
  // it.
  if (std::strcmp(text, "INIT") == 0) {
    draw_window(500, 526, 295, 15, "", window_smoke);
    draw_text(505, 530, "Command: ", map_rgb(240, 230, 140), 1);
    return;
  }
  char shown[command_text_max + 1];
  copy_text(shown, sizeof shown, text);
  if (std::strlen(text) > command_text_max) std::strcpy(shown + command_text_max - 2, "..");
  fill_rect(570, 528, 790, 538, 0);
  draw_text(575, 530, shown, map_rgb(176, 196, 222), 0);
}

void show_repeat(int redraw) {
  if (redraw == 0) {
    draw_keycap_label(500, 545, "r.Repeat:");
    draw_title_bar(580, 545, 215, "", 4);
  }
  // With no action yet the name field is left untouched, even on redraw 1.
  if (last_action.code == 0) return;
  const char* name =
      last_action.code == action_build_structure ? terrain_name(last_action.argument) : action_name(last_action.code);
  char shown[repeat_name_max + 2];
  copy_text(shown, sizeof shown, name);
  if (std::strlen(name) > repeat_name_max) std::strcpy(shown + repeat_name_max - 1, "..");
  fill_rect(582, 547, 792, 557, 0);
  draw_text(585, 549, shown, map_rgb(252, 252, 84), 1);
}

void redraw_game_screen() {
  // While a map is entered, nothing past the map view setup is drawn; right after entering the
  // world, the map area is filled black instead of drawing the view.
  if (screen_value != screen_entering_map) clear_screen();
  setup_map_view();
  if (screen_value == screen_entering_map) return;
  build_side_panel();
  refresh_side_panel();
  draw_heading();
  if (screen_value == screen_entering_world) {
    fill_rect(15, 90, 464, 549, 0);
  } else {
    update_view();
  }
  after_screen_restore();
}

void draw_screen_title(const char* title) {
  show_picture("statscr.png", 472, 0);
  draw_title_bar(5, 5, 790, title, 5);
}

void fade_map_area() {
  // Grey levels 58 down to 6: 53 fills, each shown with a flip.
  for (int level = 58; level >= 6; --level) {
    fill_rect(15, 90, 464, 549, map_rgb_vga(level, level, level));
    flip_screen();
  }
}
