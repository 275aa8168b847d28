// The two pages of the main game screen's keyboard commands. Most lines are
// the command table's own help lines, so the list always matches the keys the
// dispatcher knows.
#include <cstring>

#include "core/actions.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/markup.h"
#include "screen/snapshots.h"
#include "screen/window.h"

namespace {

// One window style for every section box on both pages.
constexpr int box_style = window_light;

// A help line of the command table, or a fixed key-cap line.
struct CommandLine {
  // The row's y; the x comes from the draw_lines call, so each box's lines share one column.
  int y;
  int key;  // the help line of this key, when text is null
  // Entries given only y and key keep this null and show the command table's help line for that
  // key.
  const char* text = nullptr;
};

// Draws every entry as a key-cap label at x and its own y, using the fixed text when there is one
// and the key's help line otherwise.
void draw_lines(int x, const CommandLine* lines, int count) {
  for (int n = 0; n < count; ++n)
    draw_keycap_label(x, lines[n].y, lines[n].text ? lines[n].text : command_help_line(lines[n].key));
}

// Takes the count from the array's type, so a caller cannot pass a count that differs from the
// table.
template <int N>
void draw_lines(int x, const CommandLine (&lines)[N]) {
  draw_lines(x, lines, N);
}

// The full-screen window and its introduction paragraph, drawn again on each pass of the page loop
// so the new page covers the old one.
void draw_frame() {
  draw_window(0, 0, screen_width, screen_height, "LIST OF GAME COMMANDS", window_stone);
  clear_words();
  add_words(0, "From the main game-screen (the screen that was up just a moment ago) the game is controlled by");
  add_words(0, "keyboard commands (which are upper and lower case sensitive!). When character actions,");
  add_words(0,
            "sub-screens and menus are activated, there's also possibility to use mouse to point and click desired "
            "options.<br>");
  draw_markup_text(10, 30, 780, 200, colour_white(), 1);
}

// The movement keys around the arrow; the degree sign is the font's byte 248.
void draw_moving_box() {
  draw_window(5, 80, 790, 165, "MOVING YOUR CHARACTER", box_style);
  draw_text(100, 110, "Move forwards", 0, 0);
  draw_keycap_label(145, 120, "<\x18>");
  draw_text(20, 130, "Turn 90\xf8 left", 0, 0);
  draw_keycap_label(125, 125, "7");
  draw_text(15, 145, "Turn 45\xf8 left", 0, 0);
  draw_keycap_label(125, 140, "<\x1b>");
  draw_text(12, 160, "Turn 180\xf8 left", 0, 0);
  draw_keycap_label(125, 155, "1");
  draw_text(100, 180, "Move backwards", 0, 0);
  draw_keycap_label(145, 160, "<\x19>");
  draw_keycap_label(165, 125, "9");
  draw_text(-1, -1, "Turn 90\xf8 right", 0, 0);
  draw_keycap_label(165, 140, "<\x1a>");
  draw_text(-1, -1, " Turn 45\xf8 right", 0, 0);
  draw_keycap_label(165, 155, "3");
  draw_text(-1, -1, "Turn 180\xf8 right", 0, 0);
  clear_words();
  add_words(0, "You can move your character by using the keys above either from");
  add_words(0, "a numeric keypad (remember to switch numlock off) or by stantard");
  add_words(0, "cursor keys. Most of the time you only need to use the highlighted keys.");
  add_words(0, "Movement system may feel tricky at first, but once you get used to it");
  add_words(0, "you'll find it handy and realistic.");
  draw_markup_text(10, 200, 780, 200, 0, 0);
  // Five help lines at x 350, 15 pixels apart, beside the movement keys.
  static constexpr CommandLine keys[] = {{110, '.'}, {125, '-'}, {140, 'R'}, {155, 'h'}, {170, key_enter}};
  draw_lines(350, keys);
}

// The movement box, then the profile keys, the looking-around keys and the item-moving keys, each
// in its own window.
void draw_first_page() {
  draw_moving_box();
  draw_window(5, 250, 790, 145, "CHARACTER AND ADDITIONAL PROFILES", box_style);
  static constexpr CommandLine profiles[] = {
      {280, 's'},
      {295, 0, "L.Log - show your character's log"},
      {310, 0, "A.Armour coverage - show your armour coverage profile"},
      {325, key_f4},
      {340, 0, "F5.Game course information - show progress and next task within the selected game course"},
      {355, key_f6},
      {370, 0, "SPACE.Main character profile - all the profiles above can be accessed from here also"},
  };
  draw_lines(10, profiles);
  draw_window(5, 400, 790, 173, "LOOKING AROUND, MISCELLANOUS, PICKING UP AND MOVING ITEMS", box_style);
  // The '#' line is built from three parts: the fixed "#.or" label, an "e" key-cap beside it, and
  // the command table's help text for '#' laid out as wrapped markup from x 80.
  static constexpr CommandLine looking[] = {{425, ':'}, {440, 'x'}, {455, key_f3}, {470, 0, "#.or"}};
  draw_lines(10, looking);
  draw_keycap_label(51, 470, "e");
  clear_words();
  add_words(0, command_help_text('#'));
  draw_markup_text(80, 475, 750, 200, 0, 0);
  draw_keycap_label(10, 490, "o.Open a door");
  draw_keycap_label(400, 490, "c.Close a door");
  static constexpr CommandLine moving_items[] = {{505, ','}, {520, ';'}, {535, 'm'}, {550, 'p'}};
  draw_lines(10, moving_items);
}

// Item commands, combat commands and system commands; fixed lines stand where a help line is not
// used.
void draw_second_page() {
  draw_window(5, 80, 790, 220, "ITEMS AND USING THEM", box_style);
  static constexpr CommandLine items[] = {
      {110, 'a'},
      {125, 'E'},
      {140, 'q'},
      {155, 'd'},
      {170, 'i'},
      {185, 'w'},
      {200, 0, "X.Exchange weapons - exchange primary and secondary weapon (you can wield two weapons)"},
      {215, 0, "W.Wear - wear (dress) armours and clothes"},
      {230, 'T'},
      {245, 'M'},
      {260, 0, "D.Discard items - get rid of items unnecessary to you"},
      {275, 0, "r.Repeat - repeat the last action (that is shown in the main-game screen)"},
  };
  draw_lines(10, items);
  draw_window(5, 305, 790, 130, "COMBAT COMMANDS", box_style);
  static constexpr CommandLine combat[] = {
      {335, '1'},
      {350, 0, "2.Attack with your secondary weapon"},
      {365, 0, "0.Kick something/trigger a trap"},
      {380, 0, "9.Punch"},
      {395, 't'},
      {410, 0, "3.Repeat previous attack maneuver"},
  };
  draw_lines(10, combat);
  draw_window(5, 440, 790, 80, "GAME SYSTEM COMMANDS", box_style);
  static constexpr CommandLine system[] = {{470, 0, "Q.Quit and optionally save the game"}, {495, key_f1}};
  draw_lines(10, system);
}

// Sets the key-cap colour and outline for the two footer labels and puts both back to 0 after, so
// labels drawn later come out plain.
void draw_footer(int page) {
  keycap_text_colour = map_rgb(176, 196, 222);
  keycap_text_outline = 1;
  draw_keycap_label(10, 575, "ESC.Exit");
  // The label tells what SPACE does from this page: page 1 leads to page 2, page 2 back to page 1.
  draw_keycap_label(90, 575, page == 1 ? "SPACE.Next page" : "SPACE.First page");
  keycap_text_colour = 0;
  keycap_text_outline = 0;
}

}  // namespace

// Saves the screen to slot 1, draws the current page and waits for a key. ESC or a quit request
// leaves, and any other key switches pages. On leaving, the screen is redrawn from snapshot 1.
void command_list_screen() {
  save_screen_to_slot(1);
  clear_screen();
  int page = 1;
  for (;;) {
    draw_frame();
    if (page == 1)
      draw_first_page();
    else
      draw_second_page();
    draw_footer(page);
    flip_screen();
    int key = get_key();
    // Mouse movement turns nothing; a closed window leaves as ESC does.
    while ((key == key_none || key == key_mouse_moved) && !quit_requested) key = get_key();
    if (key == key_escape || quit_requested) break;
    // Every key other than ESC switches the page, not only SPACE, once mouse movement and no-key
    // results are skipped.
    page = page == 1 ? 2 : 1;
  }
  redraw_from_snapshot_1(0);
}
