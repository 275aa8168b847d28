// The list widget: nearly every menu, selection screen and button row of the
// game. There is one list at a time, MenuList; a screen that opens a nested
// screen with a list of its own saves its list to "MENULIST.SAV" first and
// loads it back afterwards, so the record's layout is a file format.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int list_max_entries = 100;
constexpr int list_text_size = 100;  // labels, notes, titles, sound names: 99 characters
// Frame types of a list: what surrounds it and where its title goes.
enum ListFrameType : int {
  list_frame_red_bevel = 1,  // also every type not listed
  list_frame_bevel_last_set = 2,
  list_frame_none = 3,
  list_frame_dialog = 4,
  list_frame_bevel_first_set = 5,
  list_frame_smoke_window = 6,
  list_frame_light_window = 7,
  list_frame_bark_window = 8,
  list_frame_stone_window = 9,
  list_frame_hotspots = 100,  // a screen of hotspots, no frame drawn
};

struct MenuListHeader {
  int32_t x;
  int32_t y;
  int32_t w;
  int32_t h;
  uint32_t text_colour;
  int32_t count;
  char title[list_text_size];
  int32_t outlined;             // entry texts drawn with the black outline
  int32_t text_spot_highlight;  // a key-cap button's highlight covers only its text
  int32_t frame_type;
  int32_t no_dim;  // not dimmed after a choice
  int32_t selection;
  int32_t return_on_move;    // 0 off, 1 return -1 on a move, 2 the same and returned once
  int32_t selectable_limit;  // the arrow keys stop before this index
  int32_t scrolling;         // arrow keys go to the nearest entry that way (grids)
  char move_sound[list_text_size];
  char choose_sound[list_text_size];
  uint32_t highlight_colour;
  uint8_t keep_case;  // typed letters are not upper-cased
  uint8_t padding[3];
};
static_assert(sizeof(MenuListHeader) == 364);

struct MenuListEntry {
  char label[list_text_size];  // "KEY.Text" for a keyed row, plain text otherwise
  char note[list_text_size];   // drawn after the label in light steel blue
  int32_t key;                 // game key code that chooses the entry; 0 none
  int32_t reserved;
  int32_t x;  // 0 = not placed yet
  int32_t y;
  int32_t w;  // clickable rectangle; 0 for rows
  int32_t h;
  int32_t disabled;   // skipped by the arrows, never highlighted
  int32_t cap_width;  // a key-cap button's cap + 10
};
static_assert(sizeof(MenuListEntry) == 232);

struct MenuListRecord {
  MenuListHeader header;
  MenuListEntry entries[list_max_entries];
};
static_assert(sizeof(MenuListRecord) == 23564);
static_assert(offsetof(MenuListRecord, entries) == 364);

extern MenuListRecord MenuList;
// Lets list_add_textspot add a button whose key another entry already has.
extern int list_allow_duplicate_keys;

// What the list widget keeps between calls; {} as at start.
struct ListMemory {
  // The mouse where the list last read it; the hit test looks there.
  int mouse_x = 0;
  int mouse_y = 0;
  // The colours list_save_colours kept for list_restore_colours.
  uint32_t saved_text_colour = 0;
  int32_t saved_outlined = 0;
  // 1 while LIST_GO waits for the player's answer: the list a test whose keys
  // ran out names as the prompt it was left at.
  int answering = 0;
};
extern ListMemory list_memory;

// Building a list. A text colour of -1 is black.
void list_begin(int64_t text_colour, const char* title, int x, int y, int w, int h, int frame_type);
// highlight >= 0 is the colour, -2 turns the outline on instead, other negatives change nothing.
void list_set_options(int64_t highlight, const char* move_sound, const char* choose_sound, int no_dim,
                      int return_on_move);
void list_set_text_style(int outlined, int text_spot_highlight);
void list_set_colours(uint32_t text_colour, int outlined);
void list_save_colours();
void list_restore_colours();
void list_keep_case();
void list_enable_scrolling();
// "label|note"; key -1 adds a disabled line with no key.
void list_add(int key, const char* text);
void list_add_hotspot(int key, int x, int y, int w, int h);
// Draws the label as a key cap and registers it as a button.
void list_add_textspot(int key, int x, int y, const char* label);
void list_end_selectable();
int list_selectable_count();
void list_disable_key(int key);
void list_enable_key(int key);

// Drawing and running.
void list_draw();
// mode 0 moving, 1 chosen, >= 2 the mode value is the colour.
void list_draw_highlight(int index, uint32_t mode);
// The chosen entry's index, or -1 when return-on-move is on and the selection moved.
int LIST_GO();

// Queries.
int list_count();
int list_selection();
void list_set_selection(int index);
int list_entry_key(int index);
int list_find_key(int key);
const MenuListEntry& list_entry(int index);
int list_entry_y(int index);
int list_entry_right(int index);
void read_mouse_position();
int list_hit_test();

// Saving around nested screens; 1 on success, 0 when nothing was written or read.
int list_save_file();
int list_load_file();

// The selection rules LIST_GO follows, on MenuList.
int list_step_back(int start);
int list_step_forward(int start);
enum ListDirection { list_dir_up, list_dir_down, list_dir_left, list_dir_right };
int list_nearest_entry(ListDirection direction);
int list_fold_key(int key);
int list_match_key(int key);
int list_hit_test_at(int mx, int my);
