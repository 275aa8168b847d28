// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "screen/audio.h"

// No mixer is opened until the audio is built, so there is nothing to close.
void close_audio() {}

#include "screen/sky_and_date.h"

// Nothing is drawn above the map view yet.
void draw_date_time() {}
void draw_sky() {}
// The compass shows no sound marks until it is built.
void sound_direction_indicator(int, int) {}

// --- side panel and sky box, used by the map view ---
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"

int screen_value = 0;
// The sky box is not drawn yet, so there is nothing to forget.
void force_sky_redraw() {}

#include "screen/audio.h"

// Silence until the mixer is built: no caller waits on a sound.
void play_sound(const char*, int) {}

// --- prompts and the side panel ---
#include "screen/prompts.h"
#include "screen/side_panel.h"

MapSquare target_square = {0, 0};
// No prompt can be answered yet: nothing is chosen, and every question is answered no.
int choose_location(const char*) {
  target_square = {0, 0};
  return 0;
}
int ask_yes_no(const char*) { return 0; }
void refresh_side_panel() {}

// --- notes, panel redraw and the loading box used by map entry ---
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"

void redraw_game_screen() {}
void show_loading_map(int) {}
// --- prompts and words used by the developer console ---
#include <cstdint>

#include "core/keys.h"
#include "screen/prompts.h"
#include "screen/templates.h"
#include "screen/words.h"

// Nothing is drawn: the keys are read and the line kept until the real prompt exists.
const char* input_line(uint32_t, int maximum) {
  static char line[100];
  int length = 0;
  line[0] = 0;
  if (maximum > 99) maximum = 99;
  for (;;) {
    int key = get_key();
    if (key == 13) break;
    if (key == 27) {
      line[0] = 27;
      line[1] = 0;
      return line;
    }
    if (key == 8 && length > 0) line[--length] = 0;
    if (key >= 32 && key <= 153 && length < maximum) {
      line[length++] = static_cast<char>(key);
      line[length] = 0;
    }
    if (key == -1) break;
  }
  return line;
}
// No target can be chosen yet.
int choose_map_target(const char*) {
  target_square = {0, 0};
  return 0;
}

// The sound switch and the position of the next sound, until the audio is built.
#include "screen/audio.h"

int sound_on = 1;
void set_sound_position(int, int) {}
