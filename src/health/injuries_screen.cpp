// The INJURIES screen: the player's wounds and diseases with their prognosis,
// treatment and pain, each wound marked on the body figure.
#include <cstdio>
#include <cstring>

#include "core/keys.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "gameflow/gameflow.h"
#include "gameflow/screen_templates.h"
#include "health/health.h"
#include "health/treatment_codes.h"
#include "health/wound_codes.h"
#include "health/wound_marks.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/logs.h"
#include "screen/markup.h"
#include "screen/snapshots.h"
#include "screen/window.h"
#include "screen/words.h"

namespace {

constexpr int first_line_y = 49;
constexpr int line_step = 11;
// The hot spot of the line of slot s answers to this key + s.
constexpr int slot_key_base = 3000;
constexpr int pain_scale = 24;
constexpr const char* saved_screen_name = "injuries";

struct StateColour {
  int state;
  int palette_index;
};
// clang-format off
constexpr StateColour state_colours[] = {
    {prognosis_very_serious, 45}, {prognosis_serious, 59},       {prognosis_uncertain, 56},
    {prognosis_uncertain_slow, 56}, {prognosis_average, 32},     {prognosis_average_slow, 32},
    {prognosis_good, 196},        {prognosis_very_good, 10},     {prognosis_healing, 2},
};
// The legend's rows, from critical to healing.
constexpr int legend_states[] = {prognosis_very_serious, prognosis_serious, prognosis_uncertain, prognosis_average,
                                 prognosis_good, prognosis_very_good, prognosis_healing};
// clang-format on

// -1 for a state without a colour.
int state_palette_index(int state) {
  for (const StateColour& c : state_colours)
    if (c.state == state) return c.palette_index;
  return -1;
}

void colour_square(int x1, int y1, int x2, int y2, uint32_t colour) {
  fill_rect(x1, y1, x2, y2, colour);
  set_draw_colour(0);
  draw_rect_outline(x1, y1, x2, y2);
}

void draw_line_of(int slot, int y) {
  const WoundRecord w = read_wound(-1, slot);
  list_add_hotspot(slot_key_base + slot, 52, y - 3, 290, 14);
  draw_wound_mark(w.location, w.side, w.kind, w.severity, slot);
  char text[160];
  if (debug_messages_on)
    std::snprintf(text, sizeof text, "#%d - %s (E:%d) (YH:%d)", slot, wound_description(-1, slot), w.state,
                  static_cast<int>(player_record.wound_herb_treatment[slot]));
  else
    copy_text(text, sizeof text, wound_description(-1, slot));
  // A long description ("... (bleeding)") would run under the injury bar.
  constexpr int description_chars = (345 - 55) / glyph_width;
  if (static_cast<int>(std::strlen(text)) > description_chars) shorten_with_dots(text, description_chars);
  draw_text(55, y, text, w.bleeding ? colour_red() : colour_white(), 0);
  const int index = state_palette_index(w.state);
  if (index >= 0) colour_square(30, y, 38, y + 9, palette_colour(index));
  const int applied = count_bits16(static_cast<uint32_t>(player_record.wound_treatment_bits[slot]));
  const int needed = count_bits16(static_cast<uint32_t>(needed_treatments(w.kind, w.severity)));
  // A kind outside the needs table (a damaged save) needs nothing: no bar to divide by.
  if (applied != 0 && needed != 0) {
    bar_colour_preset = static_cast<int>(bar_colour(50 - 50 * (applied / needed)));
    draw_ratio_bar(425, y, 20, applied, needed);
  }
  if (w.pain) draw_ratio_bar(345, y - 1, 50, w.pain, pain_scale);
}

}  // namespace

constexpr int legend_x = 420;
constexpr int legend_label_gap = 6;

void draw_colour_legend(int x, int y, int count) {
  constexpr int shown = sizeof legend_states / sizeof legend_states[0];
  for (int i = 0; i < count; ++i) {
    const uint32_t colour = i < shown ? palette_colour(state_palette_index(legend_states[i])) : 0;
    colour_square(x, y + 15 * i, x + 14, y + 15 * i + 14, colour);
  }
}

// Beside the squares, not from a fixed left edge: labels laid out from the
// left ran across the squares.
void draw_legend_labels(int x, std::initializer_list<LegendLabel> labels, uint32_t colour) {
  for (const LegendLabel& label : labels)
    draw_text(x - legend_label_gap - text_width(label.text), label.y, label.text, colour, 1);
}

void draw_wounds_screen() {
  draw_body_screen_frame("WOUNDS, INJURIES AND DISEASES", "woundscreen.jpg");
  draw_title_bar(10, 30, 460, "STATE      WOUND DESCRIPTION             INJURY  TREATED", 4);
  draw_window(10, 400, 460, 135, "", 4);
  load_screen_info("WOUNDS");
  // The help text stops short of the legend's labels.
  draw_markup_text(20, 410, legend_x - legend_label_gap - 100, 100, map_rgb(238, 232, 170), 1);
  draw_colour_legend(legend_x, 405, 7);
  draw_legend_labels(legend_x, {{"CRITICAL", 420}, {"SERIOUS", 455}, {"MINOR", 490}}, map_rgb(255, 255, 224));
}

void injuries_list() {
  int line = 0;
  for (int slot = 0; slot < wound_slot_count; ++slot) {
    if (player_record.wound_kind[slot] == ailment_free) continue;
    draw_line_of(slot, first_line_y + line_step * line);
    ++line;
  }
}

int injuries_screen() {
  push_named_screen(saved_screen_name);
  clear_screen();
  draw_wounds_screen();
  set_mark_skin_colour(get_pixel(668, 100));
  play_music("music_chant.ogg", -1);
  list_begin(map_rgb(252, 252, 84), "", 10, 40, 490, 540, list_frame_hotspots);
  injuries_list();
  list_add_textspot(key_escape, 10, 375, "ESC.Exit");
  info_hint_bar("INJURIES", "", 0);
  flip_screen();
  int picked = -1;
  for (;;) {
    const int chosen = LIST_GO();
    if (chosen < 0) continue;
    const int key = list_entry_key(chosen);
    if (key == key_f1) {
      const int selection = list_selection();
      list_save_file();
      open_info_browser("FILE");
      list_load_file();
      list_set_selection(selection);
      continue;
    }
    if (key == key_escape) break;
    if (key >= slot_key_base && key < slot_key_base + wound_slot_count) {
      picked = key - slot_key_base;
      break;
    }
  }
  Palauta_Ruutu(saved_screen_name);
  stop_music();
  return picked;
}
