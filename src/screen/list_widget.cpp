// Building the one list, reading it back, and keeping it across nested screens.
#include "screen/list_widget.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/file_utils.h"
#include "core/text_utils.h"
#include "screen/draw.h"

MenuListRecord MenuList;
int list_allow_duplicate_keys = 0;
ListMemory list_memory;

namespace {

constexpr const char* menulist_file = "MENULIST.SAV";
// Hot spots carry a label so that the arrow keys do not skip them as empty rows.
constexpr const char* hotspot_filler = "THIS IS TO DISABLE EMPTYTEXT SKIPPING IN LIST_GO";

// Every text of the list is cut to 99 characters and always terminated.
template <std::size_t N>
void copy_list_text(char (&to)[N], const char* from) {
  copy_text(to, N, from);
}

struct FrameColours {
  int frame_type;
  int r, g, b;  // text colour; such frames also get a white highlight and outlined texts
};
constexpr FrameColours frame_colours[] = {
    {6, 240, 230, 140},  // smoke wall: khaki
    {8, 238, 232, 170},  // birch bark: pale goldenrod
};

void apply_frame_colours(int frame_type) {
  for (const FrameColours& f : frame_colours) {
    if (f.frame_type != frame_type) continue;
    MenuList.header.text_colour = map_rgb(f.r, f.g, f.b);
    MenuList.header.highlight_colour = map_rgb(255, 255, 255);
    MenuList.header.outlined = 1;
  }
}

bool valid_index(int index) { return index >= 0 && index < list_max_entries; }

}  // namespace

void list_begin(int64_t text_colour, const char* title, int x, int y, int w, int h, int frame_type) {
  MenuList = MenuListRecord{};
  MenuListHeader& head = MenuList.header;
  head.x = x;
  head.y = y;
  head.w = w;
  head.h = h;
  head.text_colour = text_colour == -1 ? 0 : static_cast<uint32_t>(text_colour);
  copy_list_text(head.title, title);
  head.frame_type = frame_type;
  head.selectable_limit = list_max_entries;
  list_allow_duplicate_keys = 0;
  apply_frame_colours(frame_type);
}

void list_set_options(int64_t highlight, const char* move_sound, const char* choose_sound, int no_dim,
                      int return_on_move) {
  if (highlight >= 0) MenuList.header.highlight_colour = static_cast<uint32_t>(highlight);
  if (highlight == -2) MenuList.header.outlined = 1;
  copy_list_text(MenuList.header.move_sound, move_sound);
  copy_list_text(MenuList.header.choose_sound, choose_sound);
  MenuList.header.no_dim = no_dim;
  MenuList.header.return_on_move = return_on_move;
}

void list_set_text_style(int outlined, int text_spot_highlight) {
  MenuList.header.outlined = outlined;
  MenuList.header.text_spot_highlight = text_spot_highlight;
}

void list_set_colours(uint32_t text_colour, int outlined) {
  MenuList.header.text_colour = text_colour;
  MenuList.header.outlined = outlined;
}

void list_save_colours() {
  list_memory.saved_text_colour = MenuList.header.text_colour;
  list_memory.saved_outlined = MenuList.header.outlined;
}

void list_restore_colours() { list_set_colours(list_memory.saved_text_colour, list_memory.saved_outlined); }

void list_keep_case() { MenuList.header.keep_case = 1; }
void list_enable_scrolling() { MenuList.header.scrolling = 1; }

void list_add(int key, const char* text) {
  int index = MenuList.header.count;
  if (index >= list_max_entries) return;
  if (!text) text = "";
  MenuListEntry& entry = MenuList.entries[index];
  entry = MenuListEntry{};
  // "label|note": the label ends at the first bar.
  copy_list_text(entry.label, text);
  const char* bar = std::strchr(text, '|');
  if (bar && bar - text < list_text_size) entry.label[bar - text] = '\0';
  if (bar) copy_list_text(entry.note, bar + 1);
  entry.key = key == -1 ? 0 : key;
  entry.disabled = key == -1 ? 1 : 0;
  MenuList.header.count = index + 1;
}

void list_add_hotspot(int key, int x, int y, int w, int h) {
  int index = MenuList.header.count;
  if (index >= list_max_entries) return;
  MenuListEntry& entry = MenuList.entries[index];
  entry = MenuListEntry{};
  copy_list_text(entry.label, hotspot_filler);
  entry.key = key;
  entry.x = x;
  entry.y = y;
  entry.w = w;
  entry.h = h;
  MenuList.header.count = index + 1;
}

void list_end_selectable() { MenuList.header.selectable_limit = MenuList.header.count; }
int list_selectable_count() { return MenuList.header.selectable_limit; }

void list_disable_key(int key) {
  for (MenuListEntry& entry : MenuList.entries)
    if (entry.key == key) entry.disabled = 1;
}

void list_enable_key(int key) {
  for (MenuListEntry& entry : MenuList.entries)
    if (entry.key == key) entry.disabled = 0;
}

int list_count() { return MenuList.header.count; }
int list_selection() { return MenuList.header.selection; }
void list_set_selection(int index) {
  if (valid_index(index)) MenuList.header.selection = index;
}

int list_entry_key(int index) { return valid_index(index) ? MenuList.entries[index].key : 0; }

int list_find_key(int key) {
  for (int i = 0; i < list_max_entries; ++i)
    if (MenuList.entries[i].key == key) return i;
  return -1;
}

const MenuListEntry& list_entry(int index) {
  static const MenuListEntry none{};
  return valid_index(index) ? MenuList.entries[index] : none;
}

int list_entry_y(int index) { return list_entry(index).y; }
int list_entry_right(int index) { return list_entry(index).x + list_entry(index).w; }

// Written whole under a temporary name and renamed over, so a failed write
// never leaves half a list behind.
int list_save_file() { return write_whole_file(menulist_file, &MenuList, sizeof MenuList) ? 1 : 0; }

namespace {

template <std::size_t N>
void terminate(char (&text)[N]) {
  text[N - 1] = '\0';
}

// A rectangle read from the file kept on the screen: its corner on it, its
// size no larger than what is left of the screen from there.
void clamp_to_screen(int32_t& x, int32_t& y, int32_t& w, int32_t& h) {
  x = std::clamp(x, 0, screen_width - 1);
  y = std::clamp(y, 0, screen_height - 1);
  w = std::clamp(w, 0, screen_width - x);
  h = std::clamp(h, 0, screen_height - y);
}

// Whatever the file held, the list read back stays inside its tables and its
// positions and sizes on the screen.
void make_sound(MenuListRecord& list) {
  MenuListHeader& head = list.header;
  head.count = std::clamp(head.count, 0, list_max_entries);
  head.selectable_limit = std::clamp(head.selectable_limit, 0, list_max_entries);
  if (!valid_index(head.selection)) head.selection = 0;
  clamp_to_screen(head.x, head.y, head.w, head.h);
  terminate(head.title);
  terminate(head.move_sound);
  terminate(head.choose_sound);
  for (MenuListEntry& entry : list.entries) {
    terminate(entry.label);
    terminate(entry.note);
    clamp_to_screen(entry.x, entry.y, entry.w, entry.h);
    entry.cap_width = std::clamp(entry.cap_width, 0, entry.w);
  }
}

}  // namespace

// Only a file of exactly the list's size is taken; anything else leaves the
// list in memory as it was.
int list_load_file() {
  std::FILE* file = std::fopen(menulist_file, "rb");
  if (!file) return 0;
  static MenuListRecord loaded;
  bool whole = std::fread(&loaded, sizeof loaded, 1, file) == 1 && std::fgetc(file) == EOF;
  std::fclose(file);
  if (!whole) return 0;
  make_sound(loaded);
  MenuList = loaded;
  return 1;
}
