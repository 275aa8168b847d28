/*
 * Runs the modal prompts of the lower right corner and the helpers that draw on map cells. A
 * square choice goes through choose_target and the outward table to read_target_choice, which
 * redraws its cursor for each key and leaves the result in target_square. Yes/no and count prompts
 * build hotspot lists and read one key through list_entry_key; a count may fall back to a line
 * from input_line, parsed by parse_typed_number. Map cells are 18 by 20 pixels, and the player's
 * square is drawn at (231, 310).
 */
#include "screen/prompts.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "core/keys.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "items/items.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/markup.h"
#include "screen/messages.h"
#include "screen/outward.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/view.h"
#include "world/vision.h"

MapSquare target_square = {0, 0};
// By the mouse arithmetic below, column 13 row 12 is the cell at pixel (231, 310), where the
// player's own square is drawn.
MapSquare target_cursor = {13, 12};
MapSquare target_cursor_origin = {0, 0};
char input_buffer[input_buffer_size] = "";

namespace {

uint32_t light_steel_blue() { return map_rgb(176, 196, 222); }

// What a direction key does: in the free cursor a move, next to the player the
// cell chosen at once.
struct DirectionKey {
  int digit;
  int cursor_key;
  int dx;
  int dy;
};
constexpr DirectionKey direction_keys[] = {
    {'8', key_up, 0, -1},    {'2', key_down, 0, 1},     {'4', key_left, -1, 0}, {'6', key_right, 1, 0},
    {'7', key_home, -1, -1}, {'9', key_page_up, 1, -1}, {'1', key_end, -1, 1},  {'3', key_page_down, 1, 1},
};

const DirectionKey* find_direction_key(int key) {
  for (const DirectionKey& row : direction_keys) {
    if (row.digit == key || row.cursor_key == key) return &row;
  }
  return nullptr;
}

// View cells are 1-based columns and rows counted from the player's cell: one column right of
// VIEW_PLAYER_COLUMN is the square east of the player.
MapSquare square_of_cursor(MapSquare cursor) {
  return {player_x + cursor.x - VIEW_PLAYER_COLUMN, player_y + cursor.y - VIEW_PLAYER_ROW};
}

// Column 0 marks no cell, since columns start at 1; an empty cursor is never drawn and never
// chosen.
bool cursor_empty(MapSquare cursor) { return cursor.x == 0; }

bool cursor_visible(MapSquare cursor) {
  if (cursor_empty(cursor)) return false;
  MapSquare square = square_of_cursor(cursor);
  return is_visible(square.x, square.y) != 0;
}

void draw_direction_pad() {
  draw_keycap_label(517, 335, "7");
  draw_keycap_label(537, 335, "\x18");
  draw_keycap_label(557, 335, "9");
  draw_keycap_label(517, 355, "\x1B");
  draw_keycap_label(557, 355, "\x1A");
  draw_keycap_label(517, 375, "1");
  draw_keycap_label(537, 375, "\x19");
  draw_keycap_label(557, 375, "3");
}

// Only the free cursor offers ENTER, because in the other modes a direction key chooses at once;
// the keycap colour and outline go back to 0 so that later labels draw as before.
void draw_target_box(int mode, const char* prompt) {
  draw_window(507, 305, 283, 130, mode == target_free_cursor ? "CHOOSE TARGET" : upper_copy(prompt),
              window_stone | window_double);
  draw_direction_pad();
  keycap_text_colour = light_steel_blue();
  keycap_text_outline = 1;
  draw_keycap_label(517, 410, "ESC.Exit");
  if (mode == target_free_cursor) draw_keycap_label(597, 410, "ENTER.Select");
  keycap_text_colour = 0;
  keycap_text_outline = 0;
}

void draw_target_text(int mode, const char* prompt) {
  if (mode == target_free_cursor) {
    add_words(1, "Choose target by pointing and clicking the location by mouse, or");
    add_words(0, "by moving the cursor using these cursor/numpad keys.");
    draw_markup_text(587, 335, 180, 0, colour_white(), 1);
    return;
  }
  char first[input_buffer_size + 16];
  fill_percent_s(first, sizeof first, "Select %s", prompt);
  add_words(1, first);
  add_words(0,
            "with these cursor/numpad keys representing the cardinal directions, or by clicking the location "
            "with the mouse.");
  draw_markup_text(587, 335, 195, 0, colour_white(), 1);
}

// The free cursor reopens on its last chosen cell while the player has not moved since it last
// opened, and otherwise on the player's cell; the other modes start empty.
MapSquare starting_cursor(int mode) {
  if (mode != target_free_cursor) return {0, 0};
  if (player_x != target_cursor_origin.x || player_y != target_cursor_origin.y)
    target_cursor = {VIEW_PLAYER_COLUMN, VIEW_PLAYER_ROW};
  target_cursor_origin = {player_x, player_y};
  return target_cursor;
}

// Keeps keys from walking the free cursor off the view's 1-based columns and rows.
MapSquare hold_in_view(MapSquare cursor) {
  if (cursor.x < 1) cursor.x = 1;
  if (cursor.x > VIEW_COLUMNS) cursor.x = VIEW_COLUMNS;
  if (cursor.y < 1) cursor.y = 1;
  if (cursor.y > VIEW_ROWS) cursor.y = VIEW_ROWS;
  return cursor;
}

// The cell under the mouse; next to the player only, or empty, outside the free cursor.
MapSquare cursor_under_mouse(int mode) {
  // Mouse (249, 310) gives column 234 / 18 + 1 = 14 and row 220 / 20 + 1 = 12; outside the free
  // cursor, anything but the eight neighbours, the player's own cell included, becomes empty.
  MapSquare cell = {(mouse_x() - 15) / 18 + 1, (mouse_y() - 90) / 20 + 1};
  if (mode == target_free_cursor) return cell;
  int dx = cell.x - VIEW_PLAYER_COLUMN;
  int dy = cell.y - VIEW_PLAYER_ROW;
  bool adjacent = (dx != 0 || dy != 0) && dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
  return adjacent ? cell : MapSquare{0, 0};
}

enum class TargetOutcome { pending, chosen, cancelled };

// Direction keys move the free cursor by one cell or, in the other modes, choose that neighbour at
// once; ENTER chooses only a non-empty cursor; any other key leaves the prompt open.
TargetOutcome apply_target_key(int mode, int key, MapSquare& cursor) {
  if (const DirectionKey* direction = find_direction_key(key)) {
    if (mode == target_free_cursor) {
      cursor = {cursor.x + direction->dx, cursor.y + direction->dy};
      return TargetOutcome::pending;
    }
    cursor = {VIEW_PLAYER_COLUMN + direction->dx, VIEW_PLAYER_ROW + direction->dy};
    return TargetOutcome::chosen;
  }
  if (key == key_enter) return cursor_empty(cursor) ? TargetOutcome::pending : TargetOutcome::chosen;
  if (key == key_escape) return TargetOutcome::cancelled;
  if (key == key_mouse_moved) cursor = cursor_under_mouse(mode);
  return TargetOutcome::pending;
}

void refuse_unseen_target() {
  restore_screen_2();
  show_message("!Please pick a direction where you can see!");
  target_square = {0, 0};
}

// --- how many --------------------------------------------------------------

void trace_count(bool trace, const char* text) {
  if (trace) log_item_use(text);
}

// Draws over the count list's window; a cancelled line is the single byte 27, which parses as 0.
int read_typed_amount(int x, int y, int total) {
  char title[64];
  std::snprintf(title, sizeof title, "HOW MANY? (OF TOTAL %d)", total);
  draw_window(x, y, 295, 55, title, window_stone);
  draw_title_bar(x + 5, y + 28, 285, " ", 4);
  draw_text(x + 10, y + 31, "Enter amount: ", colour_white(), 1);
  return parse_typed_number(input_line(light_steel_blue(), 10));
}

// Digit buttons for 1 up to min(total, 9) are right-aligned: with 3 they sit at x+230, x+250 and
// x+270; SPACE for a typed number is offered only above 9.
void build_count_list(int total, int x, int y, bool trace) {
  char title[64];
  std::snprintf(title, sizeof title, "HOW MANY? (OF TOTAL %d)", total);
  draw_window(x, y, 295, 55, title, window_stone);
  list_begin(colour_white(), "", x, y + 2, 300, 50, list_frame_hotspots);
  list_set_text_style(1, 1);
  list_add_textspot(key_enter, x + 5, y + 20, "ENTER.All");
  list_add_textspot(key_escape, x + 254, y + 34, "ESC");
  list_end_selectable();
  const int n = total < 9 ? total : 9;
  for (int i = 0; i < n; ++i) {
    char label[4];
    std::snprintf(label, sizeof label, "%d", i + 1);
    trace_count(trace, label);
    list_add_textspot('1' + i, x + 290 + 20 * i - 20 * n, y + 20, label);
  }
  if (total > 9) list_add_textspot(key_space, x + 5, y + 34, "SPACE.Number?");
}

// A total of 1 is taken without asking; ENTER gives all, ESC gives 0, a digit gives its value and
// SPACE a typed amount, and any other key is read again.
int count_prompt(int total, int x, int y, bool trace) {
  if (total == 1) return 1;
  push_named_screen("askcount");
  build_count_list(total, x, y, trace);
  trace_count(trace, "askcount while(!ok)");
  int result = 0;
  for (bool answered = false; !answered;) {
    int key = list_entry_key(LIST_GO());
    char line[16];
    std::snprintf(line, sizeof line, "c: %c", static_cast<char>(key & 0xFF));
    trace_count(trace, line);
    answered = true;
    if (key == key_enter)
      result = total;
    else if (key == key_escape)
      result = 0;
    else if (key >= '1' && key <= '9')
      result = key - '0';
    else if (key == key_space)
      result = read_typed_amount(x, y, total);
    else
      answered = false;
  }
  Palauta_Ruutu("askcount");
  // Anything outside 1..total becomes 0: with a total of 5, key 7 or a typed -3 both give 0.
  return result > total || result <= 0 ? 0 : result;
}

}  // namespace

// Goes through the outward table, so a test can answer in place of the player; a null prompt
// becomes empty.
int choose_target(int mode, const char* prompt) {
  if (!prompt) prompt = "";
  return outward->choose_target(mode, prompt);
}

// Snapshot 2 keeps the screen under the box and is put back on every exit; snapshot 1 keeps the
// drawn box and is restored each round to erase the old cursor.
int read_target_choice(int mode, const char* prompt) {
  save_screen_2();
  draw_target_box(mode, prompt);
  MapSquare cursor = starting_cursor(mode);
  draw_target_text(mode, prompt);
  save_screen_1();

  TargetOutcome outcome = TargetOutcome::pending;
  while (outcome == TargetOutcome::pending) {
    if (mode == target_free_cursor) cursor = hold_in_view(cursor);
    const MapSquare before = cursor;
    restore_screen_1();
    if (!cursor_empty(cursor)) {
      MapSquare square = square_of_cursor(cursor);
      draw_target_cursor(square.x, square.y, 0);
    }
    outcome = apply_target_key(mode, get_key(), cursor);
    // Any chosen cell out of sight is refused except in target_adjacent_any, including ENTER on an
    // unseen square in the free cursor.
    if (outcome == TargetOutcome::chosen && mode != target_adjacent_any && !cursor_visible(cursor)) {
      refuse_unseen_target();
      return 0;
    }
    // Next to the player the cursor may not rest on an unseen square.
    if (outcome == TargetOutcome::pending && mode == target_adjacent_visible && !cursor_visible(cursor))
      cursor = before;
  }
  restore_screen_2();
  show_map_view();
  if (outcome == TargetOutcome::cancelled || cursor_empty(cursor)) {
    target_square = {0, 0};
    return 0;
  }
  // A successful choice in any mode stores its cell in target_cursor and answers with the square's
  // terrain code.
  target_square = square_of_cursor(cursor);
  target_cursor = cursor;
  return terrain_at(target_square.x, target_square.y);
}

int choose_map_target(const char* prompt) { return choose_target(target_free_cursor, prompt); }
int choose_location(const char* prompt) { return choose_target(target_adjacent_visible, prompt); }

int choose_direction(const char* prompt, const char* allowed_codes) {
  int x = player_x + dir_dx(facing);
  int y = player_y + dir_dy(facing);
  int code = terrain_at(x, y);
  // The code != 0 test matters because strchr also finds the terminating zero of allowed_codes;
  // when the square in front fits, no prompt is shown.
  if (code != 0 && allowed_codes && std::strchr(allowed_codes, code)) {
    target_square = {x, y};
    return code;
  }
  return choose_target(target_adjacent_visible, prompt);
}

int choose_open_space(const char* prompt) {
  int code = choose_target(target_adjacent_visible, prompt);
  if (code == 0) return 0;
  if (terrain_passable(code)) return code;
  show_message("!That won't do! You need to pick an open space location.");
  return 0;
}

// A square 3 east and 1 north of the player draws at (285, 290), and style 1 shifts it 2 pixels up
// and left; only cells within 12 columns and 11 rows of the player are drawn.
void draw_target_cursor(int x, int y, int style) {
  const int d = style == 1 ? 2 : 0;
  const int sx = 18 * (x - player_x) - d + 231;
  const int sy = 20 * (y - player_y) - d + 310;
  if (sy < 90 || sx <= 14 || sx > 464 || sy >= 550) return;
  const uint32_t red = map_rgb(168, 0, 0);
  fill_rect_alpha(sx, sy, 18, 20, red, 64);
  // Outlines only: a thin black cross with a red one inside, so the square
  // under the cursor still shows through.
  const uint32_t before = get_draw_colour();
  set_draw_colour(0);
  draw_rect_outline(sx + 7, sy, sx + 10, sy + 19);
  draw_rect_outline(sx, sy + 7, sx + 17, sy + 11);
  set_draw_colour(red);
  draw_rect_outline(sx + 8, sy + 1, sx + 9, sy + 18);
  draw_rect_outline(sx + 1, sy + 8, sx + 16, sy + 10);
  set_draw_colour(before);
}

// Returns 1 for any square inside the view, whether or not its sprite was drawn.
int draw_sprite_on_cell(int x, int y, int sprite) {
  const int sx = 18 * (x - player_x) + 231;
  const int sy = 20 * (y - player_y) + 310;
  if (sx <= 14 || sy <= 89 || sx > 464 || sy > 549) return 0;
  if (is_visible(x, y)) draw_sprite_at(sprite, 1, sx, sy, SPR_BIGSPRITE);
  return 1;
}

// Shows the question in the message window with the "?" kind before the answer is read.
int ask_yes_no(const char* question) {
  if (!question) question = "";
  // The echo must show even when it repeats the last message, and bring no more-prompt.
  forget_last_message();
  message_line_count = 0;
  show_message3("?", question, "");
  return outward->answer_yes_no(question);
}

// Any key other than Y or y counts as no; the answer is echoed after the question at message_end,
// and then the screen is flipped.
int read_yes_no_answer(const char* question) {
  save_screen_1();
  draw_window(500, 543, 295, 55, question, window_stone);
  list_begin(colour_white(), "", 500, 545, 300, 50, list_frame_hotspots);
  list_set_text_style(1, 1);
  list_add_textspot('Y', 525, 570, "<Y>es");
  list_add_textspot('N', 585, 570, "<N>o");
  int key = list_entry_key(LIST_GO());
  redraw_from_snapshot_1(1);
  int answer = key == 'Y' || key == 'y' ? 1 : 0;
  draw_text(message_end[0], message_end[1], answer ? " Yes" : " No", 0, 0);
  keep_message_window_drawn();
  flip_screen();
  return answer;
}

int ask_count_at(int total, int x, int y) { return count_prompt(total, x, y, false); }

int AskCount(int total) {
  char line[32];
  std::snprintf(line, sizeof line, "AskCount (%d)", total);
  log_item_use(line);
  return count_prompt(total, 500, 543, true);
}

// The maximum is cut to the 99 characters input_buffer holds. The background is sampled 3 pixels
// below the start point and painted over the cursor after each key, and over the whole line on
// backspace.
const char* input_line(uint32_t colour, int maximum) {
  if (maximum > input_buffer_size - 1) maximum = input_buffer_size - 1;
  const int start_x = text_cursor_x();
  const int start_y = text_cursor_y();
  const uint32_t background = get_pixel(start_x, start_y + 3);
  input_buffer[0] = '\0';
  for (;;) {
    draw_text(start_x, start_y, input_buffer, colour, 0);
    const int cursor_x = start_x + text_width(input_buffer);
    draw_text(cursor_x, start_y, "_", colour, 0);
    int key = get_key();
    // F1 and F2 type the character codes 142 and 153, both inside the accepted range 32..153.
    if (key == key_f1) key = 142;
    if (key == key_f2) key = 153;
    fill_rect(cursor_x, start_y + 1, cursor_x + 8, start_y + 10, background);
    int length = static_cast<int>(std::strlen(input_buffer));
    if (key == key_enter) break;
    // A closed window cancels the line as ESC does.
    if (key == key_escape || quit_requested) {
      input_buffer[0] = 27;
      input_buffer[1] = '\0';
      break;
    }
    if (key == key_backspace && length > 0) {
      fill_rect(start_x, start_y, start_x + text_width(input_buffer) + 4, start_y + 10, background);
      input_buffer[length - 1] = '\0';
      set_draw_colour(colour);
    } else if (key >= 32 && key <= 153 && length < maximum) {
      input_buffer[length] = static_cast<char>(key);
      input_buffer[length + 1] = '\0';
    }
  }
  return input_buffer;
}

int parse_typed_number(const char* text) {
  if (!text) return 0;
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  long long value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    // Capping at INT_MAX + 1 keeps long long from overflowing on long digit runs and lets
    // "-2147483648" come out as INT_MIN exactly; "99999999999" gives INT_MAX.
    if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
