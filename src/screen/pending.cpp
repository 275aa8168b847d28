// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "screen/audio.h"

// No mixer is opened until the audio is built, so there is nothing to close.
void close_audio() {}

// --- message window ---
#include <cstdint>

#include "screen/messages.h"

uint8_t messages_muted = 0;
void show_message(const char*) {}
#include "screen/sky_and_date.h"

// Nothing is drawn above the map view yet.
void draw_date_time() {}
void draw_sky() {}

// --- side panel and sky box, used by the map view ---
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"

int screen_value = 0;
// The sky box is not drawn yet, so there is nothing to forget.
void force_sky_redraw() {}

#include "screen/logs.h"
#include "screen/messages.h"

// No prompt can be answered before the message window exists; the game goes on.
void more_pause() {}
// Debug logging is off until the logs are built.
void debug_log(const char*, const char*) {}
#include "screen/audio.h"

// Silence until the mixer is built: no caller waits on a sound.
void play_sound(const char*, int) {}

// --- message window, templates, words and debug lines used by the object code ---
#include <cstddef>

#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "screen/words.h"

int more_prompt_off = 0;
void show_message3(const char*, const char*, const char*) {}
int debug_messages_on = 0;
void debug_message(const char*) {}
MessageContext message_context = {-1, 0, 0, 0, -1, 0, 0, 0};
// No templates are read yet: every key has an empty text.
const char* msg(const char*) { return ""; }
void time_of_day_word(int, char* buffer, size_t size) {
  if (size > 0) buffer[0] = 0;
}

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

uint8_t message_line_count = 0;
void load_notes() {}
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
// The word as it is until the grammar exists.
const char* plural_of(const char* word) { return word; }
CombatTexts combat_texts = {1, "none", "none", "none", "none", "none", "none", "none", "none", "none"};
// --- words, entering messages and the frame flash used by map changes ---
#include <cstdio>
#include <cstring>

#include "screen/logs.h"
#include "screen/words.h"

// The article is part of what the player reads, so it is given in full.
const char* with_article(const char* text) {
  static char buffer[1024];
  if (text[0] == 0 || std::strncmp(text, "a ", 2) == 0 || std::strncmp(text, "an ", 3) == 0 ||
      (text[0] >= '0' && text[0] <= '9')) {
    return text;
  }
  bool vowel = std::strchr("aeiouAEIOU", text[0]) != nullptr;
  std::snprintf(buffer, sizeof buffer, vowel ? "an %s" : "a %s", text);
  return buffer;
}
void name_list_clear() {}
void name_list_add(const char*) {}
const char* name_list_text() { return ""; }
void show_entering(const char*) {}
void flash_map_frame() {}
