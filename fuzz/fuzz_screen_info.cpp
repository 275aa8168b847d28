// "gameinfo/trv_scrinfo.txt": a section of screen help poured into the word
// stream and drawn as a paragraph.
#include "core/game_file_checks.h"
#include "fuzz_support.h"
#include "screen/draw.h"
#include "screen/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::write_file("gameinfo/trv_scrinfo.txt", data, size);
  char why[400];
  start_up_files_are_sound(why, sizeof why);
  for (const char* key : {"WOUNDS", "SKILLS", "", "%s%n", "***"}) {
    clear_words();
    load_screen_info(key);
    draw_markup_text(10, 10, 780, 0, colour_white(), 0);
    draw_markup_text(10, 10, 200, -1, colour_white(), 1);
  }
  return 0;
}
