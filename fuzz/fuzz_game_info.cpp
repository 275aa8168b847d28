// "GAME.NFO": the topic index read at start-up and at every F1, its lookups and
// the hint bar that hands a topic on through "GFX.NFO".
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "core/game_file_checks.h"
#include "fuzz_support.h"
#include "gameflow/gameflow.h"
#include "gameflow/info_browser.h"
#include "gameflow/info_index.h"
#include "screen/list_widget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::write_file("GAME.NFO", data, size);
  char why[400];
  start_up_files_are_sound(why, sizeof why);
  load_topic_index();
  list_begin(0, "", 10, 10, 200, 100, list_frame_none);
  list_add('A', "A.Something");
  int checked = 0;
  for (int slot = 0; slot < topic_index_slots && checked < 40; ++slot) {
    const char* key = topic_index.keys[slot];
    if (!key[0]) continue;
    ++checked;
    // Every key read is found again, and its summary fits its field.
    if (!info_topic_exists(key)) std::abort();
    if (std::strlen(info_topic_summary(key)) >= topic_text_size) std::abort();
    info_hint_bar(key, "", 0);
  }
  info_hint_bar("START", "", 0);
  // The browser at the start page: HOME, a link or two, a typed keyword and
  // Back, then ESC; the notice of a missing page takes the first key.
  fuzz::clear_events();
  const int keys[] = {SDLK_HOME, SDLK_RIGHT, 13, 13, 8, ' ', 'q', 'u', 'i', 't', 13, 27, 27, 27};
  for (int key : keys) fuzz::push_key(key, key < 128 ? key : 0);
  open_info_browser("FILE");
  for (int slot = 0; slot < topic_index_slots; ++slot) {
    if (!topic_index.keys[slot][0]) continue;
    show_topic_page(topic_index.keys[slot]);
  }
  fuzz::clear_events();
  return 0;
}
