// The 8 x 10 bitmap font of 256 glyphs in code-page-437 order ("TARNVELD.FNT") and
// drawing one line of text with it.
#pragma once
#include <cstdint>

constexpr int glyph_width = 8;
constexpr int glyph_height = 10;
constexpr int glyph_bytes = glyph_width * glyph_height;
constexpr int font_file_size = 256 * glyph_bytes;  // 20,480
// Glyph n at byte n * 80: 10 rows of 8 bytes, top row first; a byte of exactly 1 is ink.
extern uint8_t font_glyphs[font_file_size];

// Background for the next draw_text or draw_text_palette only (0 = none).
extern uint32_t text_fill_once;

// Texts longer than this are cut.
constexpr int draw_text_max = 311;

// Reads "TARNVELD.FNT"; a missing or short file leaves the missing glyphs empty.
void load_font();
// One line at (x, y) (-1: the text cursor's x or y); outline 1 draws a black outline.
void draw_text(int x, int y, const char* text, uint32_t colour, int outline);
// The same with a colour code (0 black, 1..254 palette, 255.. the scheme colours,
// 1000..1300 outlined, above 1300 a mapped colour) and y on the text-row grid.
void draw_text_palette(int x, int y, const char* text, int code);
// The colour a code of draw_text_palette stands for (outline codes give their base colour).
uint32_t text_code_colour(int code);
int text_width(const char* text);
int line_height();
// The 11.75-pixel row grid of labels and the side panel: 1..12 -> 12, 13..24 -> 24, ...
int snap_to_text_row(int y);
void reset_text_cursor();
// Latin-1 letters the font holds elsewhere: ä, ö and Ä to their code-page-437 glyphs.
unsigned char latin1_to_font_code(unsigned char c);
