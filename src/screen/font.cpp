// The bitmap font and one line of text drawn with it.
#include "screen/font.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "screen/draw.h"

uint8_t font_glyphs[font_file_size] = {};
uint32_t text_fill_once = 0;

namespace {
// The code-page-437 homes of the Latin-1 letters the game writes.
struct FontCodeRow {
  unsigned char latin1;
  unsigned char font_code;
};
constexpr FontCodeRow latin1_font_codes[] = {
    {0xE4, 132},  // ä
    {0xF6, 148},  // ö
    {0xC4, 142},  // Ä
};

// Colours of draw_text_palette codes beyond the palette, as (r, g, b).
struct TextCodeRow {
  int code;
  int r, g, b;
};
constexpr TextCodeRow text_code_colours[] = {
    {255, 224, 208, 160},  // the scheme's label text
    {256, 56, 88, 120},    // the scheme's blue
    {257, 40, 40, 240},   {258, 40, 160, 40}, {260, 240, 40, 40}, {270, 248, 248, 248}, {271, 168, 172, 176},
};

constexpr int outline_code_base = 1000;
constexpr int outline_code_last = 1300;

// The text as drawn: cut to the longest text handled, the Latin-1 letters mapped.
void font_copy(const char* text, char (&copy)[draw_text_max + 1]) {
  int n = 0;
  for (; n < draw_text_max && text[n]; ++n)
    copy[n] = static_cast<char>(latin1_to_font_code(static_cast<unsigned char>(text[n])));
  copy[n] = 0;
}

void draw_line_of_text(int x, int y, const char* text, uint32_t colour, bool outline) {
  char copy[draw_text_max + 1];
  font_copy(text, copy);
  if (x == -1) x = text_cursor_x();
  if (y == -1) y = text_cursor_y();
  if (get_text_background() != 0) text_fill_once = get_text_background();
  if (text_fill_once != 0) fill_rect(x - 2, y - 2, x + text_width(copy), y + 10, text_fill_once);
  set_draw_colour(colour);
  if (outline) {
    set_draw_colour(0);
    plot_text(x, y - 1, copy);
    plot_text(x, y + 1, copy);
    plot_text(x - 1, y, copy);
    plot_text(x + 1, y, copy);
    set_draw_colour(colour);
  }
  if (x >= 0) set_text_cursor(x, y);
  plot_text(x, y, copy);
  text_fill_once = 0;
  set_text_cursor(text_cursor_x() + text_width(copy), y);
}
}  // namespace

unsigned char latin1_to_font_code(unsigned char c) {
  for (const auto& row : latin1_font_codes)
    if (row.latin1 == c) return row.font_code;
  return c;
}

void load_font() {
  std::FILE* file = std::fopen("TARNVELD.FNT", "rb");
  if (!file) return;
  // A short file fills the glyphs it covers; the rest stay empty.
  (void)std::fread(font_glyphs, 1, sizeof font_glyphs, file);
  std::fclose(file);
}

void draw_text(int x, int y, const char* text, uint32_t colour, int outline) {
  draw_line_of_text(x, y, text, colour, outline == 1);
}

uint32_t text_code_colour(int code) {
  if (code >= outline_code_base && code <= outline_code_last) code -= outline_code_base;
  if (code > outline_code_last) return static_cast<uint32_t>(code);
  if (code <= 0) return 0;
  if (code <= 254) return palette_colour(code);
  for (const auto& row : text_code_colours)
    if (row.code == code) return map_rgb(row.r, row.g, row.b);
  return 0;  // codes without a row: no caller uses them, black is the harmless choice
}

void draw_text_palette(int x, int y, const char* text, int code) {
  bool outline = code >= outline_code_base && code <= outline_code_last;
  if (y != -1) y = snap_to_text_row(y);
  draw_line_of_text(x, y, text, text_code_colour(code), outline);
}

int text_width(const char* text) { return glyph_width * static_cast<int>(std::strlen(text)); }

int line_height() { return glyph_height; }

// The grid lines are ceil(k * 11.75); a y is moved down to the first line at or below it on
// the screen, so a y already on a line (12, 24, 47, ...) stays where it is.
int snap_to_text_row(int y) {
  constexpr double row = 11.75;
  int k = static_cast<int>(std::ceil(y / row));
  if (k > 0 && static_cast<int>(std::ceil((k - 1) * row)) >= y) --k;
  return static_cast<int>(std::ceil(k * row));
}

void reset_text_cursor() { set_text_cursor(0, 0); }
