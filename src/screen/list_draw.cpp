// Drawing the list: its frame and title, its rows and buttons, the highlight bar.
#include <cstring>

#include "core/keys.h"
#include "core/text_utils.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/window.h"

namespace {

// Rows start 29 pixels below the list's top and are 12 apart, so row 2 sits at the top plus 53.
constexpr int row_top = 29;
constexpr int row_spacing = 12;
// The stored label of a text spot whose label has no '.'; button_highlight checks it to keep such
// buttons highlighted over their full rectangle.
constexpr const char* plain_button_label = "NOTEXTSPOT";

enum FrameKind { frame_nothing, frame_bevel, frame_dialog, frame_window, frame_red_bevel };
enum TitleKind { title_none, title_field, title_in_frame };

// Frame types of an ordinary list: what surrounds it and where its title goes.
struct FrameRow {
  int type;
  FrameKind frame;
  // The bevel set for frame_bevel and the window style for frame_window; unused by the other
  // kinds.
  uint32_t bevel_set_or_flags;
  TitleKind title;
  int title_code;  // colour code of the title field; 0 = yellow
};
constexpr int yellow_title = 0;
constexpr FrameRow frame_rows[] = {
    {list_frame_bevel_last_set, frame_bevel, bevel_set_first + 3, title_field, 255},
    {list_frame_none, frame_nothing, 0, title_field, yellow_title},
    {list_frame_dialog, frame_dialog, 0, title_in_frame, 0},
    {list_frame_bevel_first_set, frame_bevel, bevel_set_first, title_field, yellow_title},
    {list_frame_smoke_window, frame_window, window_smoke, title_in_frame, 0},
    {list_frame_light_window, frame_window, window_light, title_in_frame, 0},
    {list_frame_bark_window, frame_window, window_bark, title_in_frame, 0},
    {list_frame_stone_window, frame_window, window_stone, title_in_frame, 0},
};
constexpr FrameRow other_frame = {list_frame_red_bevel, frame_red_bevel, 0, title_field, yellow_title};

// Any type missing from frame_rows gets the red bevel with a yellow title field.
const FrameRow& find_frame(int type) {
  for (const FrameRow& row : frame_rows)
    if (row.type == type) return row;
  return other_frame;
}

uint32_t yellow() { return map_rgb(252, 252, 84); }
uint32_t light_steel_blue() { return map_rgb(176, 196, 222); }

void draw_title_field(const MenuListHeader& head, int code) {
  if (code == yellow_title) code = static_cast<int>(yellow());
  draw_sunken_field(head.x + 3, head.y + 3, head.w - 6, 14);
  draw_text_palette(head.x + 5, head.y + 3, head.title, code);
}

void draw_frame(const MenuListHeader& head) {
  const FrameRow& f = find_frame(head.frame_type);
  const int x2 = head.x + head.w - 1, y2 = head.y + head.h - 1;
  switch (f.frame) {
    case frame_nothing:
      break;
    case frame_bevel:
      draw_bevel_box(head.x, head.y, x2, y2, f.bevel_set_or_flags);
      break;
    case frame_dialog:
      draw_dialog_frame(head.x, head.y, head.w, head.h, head.title);
      break;
    case frame_window:
      draw_window(head.x, head.y, head.w, head.h, head.title, static_cast<int>(f.bevel_set_or_flags));
      break;
    case frame_red_bevel:
      draw_bevel_box(head.x, head.y, x2, y2, map_rgb(168, 0, 0));
      break;
  }
  // For title_in_frame types the title was already passed to the dialog or window drawing.
  if (f.title == title_field) draw_title_field(head, f.title_code);
}

// Key caps take the list's text colour and outline, then go back to black.
void draw_keycap_in_list_colours(int x, int y, const char* label) {
  // draw_keycap_label reads these globals, so they are reset to 0 afterwards and caps drawn later
  // outside a list come out black.
  keycap_text_colour = MenuList.header.text_colour;
  keycap_text_outline = MenuList.header.outlined;
  draw_keycap_label(x, y, label);
  keycap_text_colour = 0;
  keycap_text_outline = 0;
}

void draw_entry(int index) {
  const MenuListHeader& head = MenuList.header;
  MenuListEntry& e = MenuList.entries[index];
  // An entry left at x 0 is placed on the row grid and keeps that place for later draws and
  // highlights: index 3 of a list at (100, 50) gets (108, 115).
  if (e.x == 0) {
    e.y = head.y + row_top + row_spacing * index;
    e.x = head.x + 8;
  }
  // Entries keyed key_f1 are not drawn here; list_draw_highlight treats them as buttons.
  if (e.key == key_f1) return;
  // Caps are drawn 6 pixels higher than plain text, because their letters sit 5 pixels into the
  // cap.
  if (e.key != 0)
    draw_keycap_in_list_colours(e.x, e.y - 6, e.label);
  else
    // An outlined list's plain rows are outlined too: its pale text on birch
    // bark or smoke cannot be read otherwise.
    draw_text(e.x, e.y - 1, e.label, head.text_colour, head.outlined ? 1 : 0);
  if (e.note[0]) draw_text(e.x + text_width(e.label) + 15, e.y - 1, e.note, light_steel_blue(), 0);
}

void draw_layout_borders() {
  set_draw_colour(yellow());
  for (int i = 0; i < MenuList.header.count; ++i) {
    const MenuListEntry& e = MenuList.entries[i];
    draw_rect_outline(e.x, e.y, e.x + e.w - 1, e.y + e.h - 1);
  }
}

bool has_angle_bracket(const char* label) { return std::strchr(label, '<') != nullptr; }

// Bar of a button or hot spot: its rectangle, or with the text-spot highlight only its text.
void button_highlight(const MenuListEntry& e, uint32_t colour, int alpha) {
  int bx = e.x, by = e.y, bw = e.w, bh = e.h;
  // With the text-spot highlight, keyed entries get a 13-pixel bar over their text only, starting
  // past the cap; plain buttons keep the whole rectangle.
  if (e.key != 0 && MenuList.header.text_spot_highlight && std::strcmp(e.label, plain_button_label) != 0) {
    bx = e.x + e.cap_width + 1;
    by = e.y + 1;
    bw = e.w - e.cap_width - 2;
    bh = 13;
  }
  fill_rect_alpha(bx, by, bw, bh, colour, alpha);
  set_draw_colour(0);
  draw_rect_outline(bx, by, e.x + e.w - 1, by + bh - 1);
}

// Bar of a row: from just past its key cap to 10 pixels short of the list's right edge.
void row_highlight(const MenuListEntry& e, uint32_t colour, int alpha) {
  const MenuListHeader& head = MenuList.header;
  int bx = e.x - 3;
  int key_end = keycap_key_end(e.label);
  // Only labels with both a key and a text move the bar past the cap. For "A.Attack", key_end is
  // 1, so the bar starts at x + 21; the two hidden angle brackets take off 16 more.
  if (e.key != 0 && e.label[key_end] == '.') {
    bx = e.x - 3 + 8 * (key_end + 2);
    if (has_angle_bracket(e.label)) bx -= 16;
  }
  // The width runs from the bar's start to 10 pixels short of the list's right edge.
  fill_rect_alpha(bx, e.y - 4, head.x + head.w - bx - 10, 14, colour, alpha);
  set_draw_colour(0);
  draw_rect_outline(bx, e.y - 4, head.x + head.w - 11, e.y + 9);
}

}  // namespace

void list_draw() {
  const MenuListHeader& head = MenuList.header;
  // Hotspot lists draw no frame or rows; they outline every entry's rectangle only when the title
  // contains "BORDERS".
  if (head.frame_type == list_frame_hotspots) {
    if (std::strstr(head.title, "BORDERS")) draw_layout_borders();
    return;
  }
  if (head.frame_type > 0) draw_frame(head);
  for (int i = 0; i < head.count; ++i) draw_entry(i);
}

void list_draw_highlight(int index, uint32_t mode) {
  // Bounded by the table's size, not by the entry count.
  if (index < 0 || index >= list_max_entries) return;
  const MenuListEntry& e = MenuList.entries[index];
  if (e.disabled) return;
  // Modes 0 and 1 use the list's highlight colour, mode 1 at alpha 72 instead of 64; any mode of 2
  // or above is itself the colour.
  uint32_t colour = mode >= 2 ? mode : MenuList.header.highlight_colour;
  int alpha = mode == 1 ? 72 : 64;
  bool button = e.key == key_f1 || (MenuList.header.frame_type == list_frame_hotspots && e.w != 0);
  if (button)
    button_highlight(e, colour, alpha);
  else
    row_highlight(e, colour, alpha);
}

void list_add_textspot(int key, int x, int y, const char* label) {
  if (!label) label = "";
  // An entry counts as a duplicate only when its key is found among the counted entries.
  bool duplicate = list_find_key(key) >= 0 && list_find_key(key) < MenuList.header.count;
  bool allowed = list_allow_duplicate_keys && key != key_f1;
  // The cap is drawn before the checks, so a refused spot still shows but gets no entry.
  draw_keycap_in_list_colours(x, y, label);
  if ((duplicate && !allowed) || MenuList.header.count >= list_max_entries) return;

  MenuListEntry& e = MenuList.entries[MenuList.header.count++];
  e = MenuListEntry{};
  const char* dot = std::strchr(label, '.');
  // The stored label is a marker, not the text; button_highlight checks for plain_button_label.
  copy_text(e.label, sizeof e.label, dot ? "TEXTSPOT" : plain_button_label);
  e.key = key;
  e.x = x + 2;
  e.y = y + 1;
  e.h = 18;
  int cap_text = dot ? static_cast<int>(dot - label) : static_cast<int>(std::strlen(label));
  // The cap width is 8 pixels per key character plus 10. For "<A>.Attack" it is 34 - 16 = 18, and
  // w is 90 - 16 = 74.
  e.cap_width = 8 * cap_text + 10;
  e.w = text_width(label) + 10;
  if (has_angle_bracket(label)) {
    e.cap_width -= 16;
    e.w -= 16;
  }
}
