// Running the list: the player moves the highlight and chooses an entry.
#include <SDL.h>

#include "core/game_state.h"
#include "core/keys.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "screen/snapshots.h"
#include "screen/window.h"

namespace {

bool hotspot_screen() { return MenuList.header.frame_type == list_frame_hotspots; }
bool has_label(int index) { return MenuList.entries[index].label[0] != '\0'; }

// The mouse over another entry with a label selects it.
void follow_mouse() {
  int hit = list_hit_test();
  if (hit >= 0 && hit != MenuList.header.selection && has_label(hit)) MenuList.header.selection = hit;
}

// ENTER from the keyboard chooses the highlight; a click chooses what is under
// the mouse, and nothing when it hit no entry.
bool enter_chooses(bool clicked) {
  if (!clicked) return true;
  if (list_hit_test() < 0) return false;
  follow_mouse();
  return true;
}

// One key of the player; true when it chose an entry.
bool handle_key(int key, bool clicked, int start) {
  MenuListHeader& head = MenuList.header;
  // On a hot-spot screen an entry bound to ENTER or an arrow takes that key over.
  bool entry_key_only = hotspot_screen() && !clicked && key != key_mouse_moved && list_match_key(key) >= 0;
  if (!entry_key_only) {
    switch (key) {
      case key_enter:
        return enter_chooses(clicked);
      case key_up:
        head.selection = head.scrolling ? list_nearest_entry(list_dir_up) : list_step_back(start);
        return false;
      case key_left:
        head.selection = head.scrolling ? list_nearest_entry(list_dir_left) : list_step_back(start);
        return false;
      case key_down:
        head.selection = head.scrolling ? list_nearest_entry(list_dir_down) : list_step_forward(start);
        return false;
      case key_right:
        head.selection = head.scrolling ? list_nearest_entry(list_dir_right) : list_step_forward(start);
        return false;
      case key_mouse_moved:
        follow_mouse();
        return false;
      default:
        break;
    }
  }
  int index = list_match_key(key);
  if (index < 0) return false;
  head.selection = index;
  return true;
}

void show_highlight() {
  const MenuListHeader& head = MenuList.header;
  play_sound(head.move_sound, 0);
  restore_rect_from_slot_4(head.x, head.y, head.w, head.h);
  list_draw_highlight(head.selection, 0);
  flip_screen();
}

void show_choice() {
  const MenuListHeader& head = MenuList.header;
  play_sound(head.choose_sound, 0);
  restore_rect_from_slot_4(head.x, head.y, head.w, head.h);
  if (!hotspot_screen() && head.no_dim != 1) {
    dim_rect(head.x, head.y, head.w - 1, head.h - 1);
    list_draw_highlight(head.selection, 1);
  }
}

// A pending window close, or an end signal waiting for a map change or a
// save, leaves a list as its ESC entry does, so that the quit command or the
// change's end can follow; a list without one (a yes/no question, the main
// menu) waits for the player's own answer, since no answer is safe to give for
// him, instead of reading ESC again and again.
int read_list_key() {
  const int key = get_key();
  if (!quit_requested && !end_signal_waiting) return key;
  if (list_match_key(key_escape) >= 0) return key_escape;
  return get_key_of_player();
}

}  // namespace

void read_mouse_position() { SDL_GetMouseState(&list_memory.mouse_x, &list_memory.mouse_y); }

int list_hit_test() { return list_hit_test_at(list_memory.mouse_x, list_memory.mouse_y); }

int LIST_GO() {
  MenuListHeader& head = MenuList.header;
  const int start = head.selection;
  // The list as the caller drew it; the highlight is redrawn over it.
  const bool coming_up = head.return_on_move != 2;
  if (coming_up) save_screen_4();
  show_highlight();
  // Keys pressed before the list came up are dropped, so that a key pressed
  // twice on one menu does not choose in the next. Once it is up, every key is
  // the player's answer to it: a Shift press, a mouse move or a tick read in
  // the same look at the queue as a letter must not cost the letter.
  if (coming_up) drop_typed_ahead();
  list_memory.answering = 1;
  bool redraw = false;
  bool chosen = false;
  while (!chosen) {
    if (redraw) show_highlight();
    read_mouse_position();
    int key = list_fold_key(read_list_key());
    // A click read for the player's own answer chooses what it hit, as ever.
    bool clicked = mouse_clicked() != 0;
    int before = head.selection;
    chosen = handle_key(key, clicked, start);
    redraw = head.selection != before;
    if (hotspot_screen() && !chosen && MenuList.entries[head.selection].w == 0) head.selection = start;
    if (head.return_on_move && !chosen && head.selection != start) {
      head.return_on_move = 2;
      list_memory.answering = 0;
      return -1;
    }
  }
  list_memory.answering = 0;
  show_choice();
  const int choice = head.selection;
  // A button chosen by its key leaves the highlight where it was.
  if (hotspot_screen() && MenuList.entries[choice].w == 0) head.selection = start;
  return choice;
}
