// Files of the game directory read during play: a ritual's words ("*.RIT"), a
// menu's categories ("menudef_*.txt") and the stored screens ("SCR.SAV",
// "GFX%d.SAV"). The first byte of the input picks the file, the rest is it.
#include <SDL.h>

#include <cstdio>

#include "fuzz_support.h"
#include "items/crafting_menus.h"
#include "screen/snapshots.h"
#include "wilderness/rituals.h"

namespace {

void ritual_text(const std::string& bytes) {
  fuzz::write_file("FUZZ.RIT", bytes);
  fuzz::push_key(SDLK_SPACE, ' ');
  show_ritual_text("FUZZ.RIT");
}

void menu_file(const std::string& bytes) {
  fuzz::write_file("menudef_fuzz.txt", bytes);
  for (const char* word : {"CARPENTRY", "HANDCRAFT", "", "%s"}) load_menu_categories(word);
  clear_menu_categories();
  std::remove("menudef_fuzz.txt");
}

void screen_file(const std::string& bytes) {
  fuzz::write_file("SCR.SAV", bytes);
  load_screen_file("SCR.SAV");
  restore_panel_from_file();
  restore_panel_strip_from_file();
}

void gfx_file(const std::string& bytes) {
  fuzz::write_file("GFX1.SAV", bytes);
  load_gfx_slot(1);
  show_slot(1);
}

void (*const readers[])(const std::string&) = {ritual_text, menu_file, screen_file, gfx_file};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::Bytes in{data, size};
  int which = in.byte() % static_cast<int>(sizeof readers / sizeof readers[0]);
  try {
    readers[which](in.rest());
  } catch (const fuzz::FatalExit&) {
  }
  fuzz::clear_events();
  return 0;
}
