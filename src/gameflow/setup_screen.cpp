// The setup screen: the six switches of "SETUP.TRV", toggled and written back.
#include <cstdio>

#include "core/keys.h"
#include "gameflow/setup_file.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/window.h"

namespace {

// One switch of the setup screen: its list entry, its panel line and up to five help lines. Unused
// help entries are null, and drawing stops at the first null.
struct SetupRow {
  SetupWord word;
  const char* list_label;   // the entry of the list
  const char* panel_label;  // the label on the status panel
  // The full-screen row's five help lines at 10-pixel spacing fill 400..440, which is why the next
  // row starts at 460.
  int panel_y;
  const char* help[5];
};

// In list order; the panel shows them by its own y.
constexpr SetupRow SETUP_ROWS[] = {
    {setup_word_general_audio, "GENERAL AUDIO", "GENERAL AUDIO", 320, {"General sound and music on/off setting."}},
    {setup_word_background_music,
     "BACKGROUND MUSIC",
     "BACKGROUND MUSIC",
     340,
     {"Background music in some menus sub-screens on/off."}},
    {setup_word_ambient_sounds,
     "AMBIENT SOUNDS",
     "AMBIENT SOUNDS",
     360,
     {"Ambient background game sounds like wind and rain on/off."}},
    {setup_word_movement_sounds,
     "MOVEMENT SOUNDS",
     "MOVEMENT SOUNDS",
     380,
     {"Toggle walking, running etc. movement sounds on/off."}},
    {setup_word_full_screen,
     "FULLSCREEN",
     "FULLSCREEN MODE",
     400,
     {"Whether you want to play in fullscreen or windowed (off) mode.",
      "Options for this are ON and OFF plus ON 2 and ON 3 which are",
      "alternative fullscreen init methods you can try if plain ON",
      "doesn't work for you. Game must be restarted for changes to",
      "take effect. Deleting SETUP.TRV will reset setup options."}},
    {setup_word_idle_animation,
     "IDLE ANIMATION",
     "IDLE ANIMATION",
     460,
     {"Toggle idle animation on/off. Animation can steal quite a", "bit of CPU usage on slower computers."}},
};
constexpr int setup_row_count = sizeof SETUP_ROWS / sizeof SETUP_ROWS[0];
// The values are OFF, ON, ON 2 and ON 3.
constexpr int full_screen_modes = 4;

// A full-screen value outside 0..3 is shown as OFF. For every other switch, any nonzero value is
// shown as ON.
const char* value_text(const SetupRow& row) {
  int value = setup_record.words[row.word];
  if (row.word == setup_word_full_screen) {
    static const char* const modes[full_screen_modes] = {"OFF", "ON", "ON 2", "ON 3"};
    return value >= 0 && value < full_screen_modes ? modes[value] : "OFF";
  }
  return value ? "ON" : "OFF";
}

void draw_status_panel() {
  draw_bevel_box(50, 300, 750, 525, bevel_set_first);
  for (const SetupRow& row : SETUP_ROWS) {
    draw_text(55, row.panel_y, row.panel_label, colour_white(), 1);
    draw_text(190, row.panel_y, value_text(row), map_rgb(252, 252, 84), 1);
    int y = row.panel_y;
    for (const char* help : row.help) {
      if (!help) break;
      draw_text(230, y, help, colour_scheme.label_text, 0);
      y += 10;
    }
  }
}

// Entries 0..5 match the SETUP_ROWS indexes, entry 6 is blank and entry 7 is ESC.
void build_setup_list() {
  list_begin(0, "TOGGLE SETUP OPTIONS", 605, 60, 190, 150, list_frame_smoke_window);
  for (const SetupRow& row : SETUP_ROWS) list_add(0, row.list_label);
  list_add(0, "");
  list_add(key_escape, "ESC.Exit");
}

}  // namespace

void toggle_setup_word(SetupWord word) {
  int32_t& value = setup_record.words[word];
  // The full-screen word cycles 0, 1, 2, 3, 0; for example, 3 steps back to 0. Every other switch
  // flips between 0 and 1.
  if (word == setup_word_full_screen)
    value = (value + 1) % full_screen_modes;
  else
    value = value ? 0 : 1;
  // The screen shows what is in memory; a file that cannot be written keeps
  // this run's values all the same.
  write_setup_file();
}

void setup_screen() {
  int selection = 0;
  for (;;) {
    build_setup_list();
    // The highlight stays on the switch just flipped.
    list_set_selection(selection);
    draw_status_panel();
    list_draw();
    int chosen = LIST_GO();
    // Choosing the blank entry loops again. The ESC entry or a negative result leaves the screen.
    if (chosen < 0 || chosen >= setup_row_count) {
      if (chosen >= 0 && list_entry_key(chosen) == key_escape) return;
      if (chosen < 0) return;
      continue;
    }
    selection = chosen;
    toggle_setup_word(SETUP_ROWS[chosen].word);
  }
}
