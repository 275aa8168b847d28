// The conversation screen: the two speakers' panels, the narration box and the
// three writers that put words on them one at a time.
#include <cstdio>
#include <cstring>

#include "core/keys.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "creatures/talk.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/outward.h"
#include "screen/side_panel.h"
#include "screen/sprites.h"
#include "screen/window.h"

namespace {

// Every character is drawn as this many pixels wide, so a word's width is its length times eight.
constexpr int word_glyph_width = 8;
constexpr int text_line_step = 10;
constexpr int npc_pause_ms = 3;

// start_x is where a wrapped line begins and limit is the right edge; x and y point at the
// caller's stored position so it carries over between calls.
struct Pen {
  int start_x;
  int limit;
  int* x;
  int* y;
};

// The break character belongs to the word before it, so spaces and punctuation are drawn with that
// word.
bool is_word_end(char c) { return c == ' ' || c == '.' || c == ',' || c == '!' || c == '?'; }

void draw_piece(const char* text, int length, int x, int y, uint32_t colour, int outline) {
  char word[reply_text_size * 4];
  // Longer pieces are cut to fit the local buffer rather than overrunning it.
  if (length >= static_cast<int>(sizeof word)) length = sizeof word - 1;
  std::memcpy(word, text, static_cast<size_t>(length));
  word[length] = 0;
  draw_text(x, y, word, colour, outline);
}

// Draws the text word by word from the pen; each_word runs after every word.
// Returns the length of the rest after the last word end, drawn untested.
int write_words(const char* text, Pen pen, uint32_t colour, int outline, void (*each_word)()) {
  const char* start = text;
  for (const char* p = text; *p != 0; ++p) {
    if (!is_word_end(*p)) continue;
    // Includes the break character itself; for "big " the length is 4, or 32 pixels.
    int length = static_cast<int>(p - start) + 1;
    // With x at 280 and limit 299, a 4-character word would end at 312, so the pen moves to
    // start_x and down one line step first.
    if (*pen.x + word_glyph_width * length > pen.limit) {
      *pen.x = pen.start_x;
      *pen.y += text_line_step;
    }
    draw_piece(start, length, *pen.x, *pen.y, colour, outline);
    *pen.x += word_glyph_width * length;
    // The NPC passes pause_and_show here, which makes its words appear one at a time; the player's
    // text gets no callback and shows at once.
    if (each_word != nullptr) each_word();
    start = p + 1;
  }
  // Text after the last break, e.g. "Hello" with no end mark, is drawn as is without the wrap
  // test.
  int rest = static_cast<int>(std::strlen(start));
  draw_piece(start, rest, *pen.x, *pen.y, colour, outline);
  if (each_word != nullptr && rest > 0) each_word();
  return rest;
}

// Waits briefly and flips so each drawn word becomes visible before the next.
void pause_and_show() {
  wait_ms(npc_pause_ms);
  flip_screen();
}

const char* partner_name() { return creature_name(talk_state.partner, 4); }

}  // namespace

void npc_say(const char* text) {
  // When outward->speak returns false nothing is drawn and the pen stays put.
  if (!outward->speak(0, text)) return;
  int rest = write_words(text, {15, 299, &talk_state.npc_x, &talk_state.npc_y}, 0, 0, pause_and_show);
  // Moves past the unbroken rest plus one glyph, so the next npc_say starts one space after this
  // text.
  talk_state.npc_x += word_glyph_width * (rest + 1);
}

void npc_say_with(const char* format, const char* value) {
  char line[story_text_size];
  fill_percent_s(line, sizeof line, format, value);
  npc_say(line);
}

void player_say(const char* text) {
  if (!outward->speak(1, text)) return;
  int rest = write_words(text, {175, 458, &talk_state.player_x, &talk_state.player_y}, 0, 0, nullptr);
  talk_state.player_x += word_glyph_width * (rest + 1);
  // One flip after the whole line, since no per-word callback flips for the player.
  flip_screen();
}

void narrate(int with_name, const char* text) {
  // Twice the story size, leaving room for the partner's name before the text.
  char line[story_text_size * 2] = {};
  if (with_name) {
    copy_text(line, sizeof line, partner_name());
    append_text(line, sizeof line, " ");
  }
  append_text(line, sizeof line, text);
  if (!outward->speak(2, line)) return;
  draw_bevel_box(15, 450, 455, 570, bevel_set_first);
  int x = 30, y = 475;
  // Uses a local pen starting fresh at (30, 475) each call, so narration never continues earlier
  // text.
  write_words(line, {30, 430, &x, &y}, map_rgb(252, 252, 84), 1, nullptr);
  draw_keycap_label(70, 525, " Press [SPACE] or click mouse to continue. ");
  flip_screen();
  // Blocks until a key is pressed, so each narration holds the conversation until dismissed.
  get_key();
}

void draw_player_panel() {
  draw_window(7, 36, 460, 190, player_record.name, 34);
  draw_picture(player_record.portrait, 12, 60, 0, 0, 1);
}

void draw_partner_panel() {
  draw_window(7, 231, 460, 190, partner_name(), 34);
  draw_picture(creature_table[talk_state.partner].portrait, 302, 255, 0, 0, 1);
}

// Redrawing the panel erases earlier words; the pen reset matches the start_x of 15 used by
// npc_say.
void reset_npc_speech() {
  draw_partner_panel();
  talk_state.npc_x = 15;
  talk_state.npc_y = 255;
}

// Same for the player, whose pen starts at 175 to the right of the portrait.
void reset_player_speech() {
  draw_player_panel();
  talk_state.player_x = 175;
  talk_state.player_y = 60;
}

void draw_talk_screen() {
  draw_picture("map.jpg", 0, 0, 0, 0, 0);
  char title[reply_text_size * 2];
  std::snprintf(title, sizeof title, "%s talking with %s", player_record.name, partner_name());
  draw_screen_title(title);
  // Only the two frames below are drawn translucent; the mode is set back at once so later drawing
  // is normal.
  frame_fill_mode = frame_fill_translucent;
  draw_dialog_frame(7, 36, 460, 180, player_record.name);
  draw_dialog_frame(7, 231, 460, 180, partner_name());
  frame_fill_mode = frame_fill_normal;
  draw_picture(player_record.portrait, 9, 54, 0, 0, 0);
  draw_player_panel();
  draw_partner_panel();
}
