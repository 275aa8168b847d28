// "MENULIST.SAV": the list kept across a nested screen, read back, drawn,
// highlighted, hit by the mouse and run with the arrow keys.
#include <SDL.h>

#include "fuzz_support.h"
#include "screen/list_widget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  MenuList = MenuListRecord{};
  fuzz::write_file("MENULIST.SAV", data, size);
  if (list_load_file() != 1) return 0;
  list_draw();
  for (int i = -1; i <= list_count(); ++i) {
    list_draw_highlight(i, 0);
    list_draw_highlight(i, 1);
  }
  for (int y = -20; y < 640; y += 23)
    for (int x = -20; x < 840; x += 31) list_hit_test_at(x, y);
  for (ListDirection d : {list_dir_up, list_dir_down, list_dir_left, list_dir_right}) list_nearest_entry(d);
  list_step_back(0);
  list_step_forward(0);
  // The arrows, a click and ENTER, which always ends the run.
  MenuList.header.return_on_move = 0;
  for (int sym : {SDLK_DOWN, SDLK_RIGHT, SDLK_UP, SDLK_LEFT, SDLK_DOWN}) fuzz::push_key(sym);
  fuzz::push_click(400, 300);
  fuzz::push_key(SDLK_RETURN, 13);
  LIST_GO();
  list_save_file();
  return 0;
}
