// The font file, glyph placement, outlines, colour codes and the text-row grid.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "screen/draw.h"
#include "screen/font.h"
#include "screen_fixture.h"

using FontTest = ScreenTest;

namespace {
// Only a byte of exactly 1 counts as ink, which matches the 0-or-1 bytes that the font file must
// hold; the scan covers the glyph_bytes entries starting at code * glyph_bytes.
bool glyph_has_ink(int code) {
  for (int i = 0; i < glyph_bytes; ++i)
    if (font_glyphs[code * glyph_bytes + i] == 1) return true;
  return false;
}
}  // namespace

TEST(FontFile, HoldsTheGameLettersInCodePage437Order) {
  std::ifstream file(harness::game_file("TARNVELD.FNT"), std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // 256 character codes of 80 bytes each make 256 * 80 = 20480, so the file must hold every code
  // of the 8-bit set and nothing more.
  ASSERT_EQ(bytes.size(), 20480u);
  for (char b : bytes) ASSERT_TRUE(b == 0 || b == 1);
  // Each glyph is 80 bytes, an 8 x 10 grid with one byte per pixel, so code 65 ('A') spans bytes
  // 5200 to 5279.
  auto glyph = [&](int code) { return std::string(bytes.begin() + code * 80, bytes.begin() + code * 80 + 80); };
  // In code page 437, 132, 148, 142 and 153 are a, o, A and O with umlauts, and 24 to 27 are the
  // four arrows, so each of them must carry ink.
  for (int code : {int('A'), int('z'), int('0'), 132, 148, 142, 153, 24, 25, 26, 27})
    EXPECT_NE(glyph(code), std::string(80, '\0')) << code;
  EXPECT_EQ(glyph(' '), std::string(80, '\0'));
  EXPECT_NE(glyph(132), glyph('a')) << "the umlaut differs from the plain letter";
  EXPECT_NE(glyph(24), glyph(25));
}

TEST_F(FontTest, TextIsPlacedGlyphByGlyphAndMovesTheCursor) {
  uint32_t c = colour_white();
  draw_text(10, 20, "abc", c, 0);
  EXPECT_TRUE(glyph_at(10, 20, 'a', c));
  EXPECT_TRUE(glyph_at(18, 20, 'b', c));
  EXPECT_TRUE(glyph_at(26, 20, 'c', c));
  // Each glyph advances the cursor by 8 pixels, so three glyphs from x 10 leave it at 10 + 3 * 8 =
  // 34, with y unchanged.
  EXPECT_EQ(text_cursor_x(), 34);
  EXPECT_EQ(text_cursor_y(), 20);
  EXPECT_EQ(get_draw_colour(), c);
  // The position -1, -1 continues at the current cursor, so 'd' lands where "abc" ended.
  draw_text(-1, -1, "d", c, 0);
  EXPECT_TRUE(glyph_at(34, 20, 'd', c));

  draw_text(100, 100, "ab\ncd", c, 0);
  // 'a' and 'b' fill columns 100 to 115, so any ink from column 116 onward would come from "cd"
  // after the newline.
  EXPECT_EQ(count_pixels(c, 116, 100, 200, 109), 0) << "plotting stops at the newline";
  // All five characters, the newline included, move the cursor: 100 + 5 * 8 = 140.
  EXPECT_EQ(text_cursor_x(), 140) << "the cursor moves by the whole text";
}

TEST_F(FontTest, LatinOneLettersMapToTheirFontGlyphs) {
  uint32_t c = colour_white();
  draw_text(0, 0, "\xE4\xF6\xC4\xD6", c, 0);
  EXPECT_TRUE(glyph_at(0, 0, 132, c));
  EXPECT_TRUE(glyph_at(8, 0, 148, c));
  EXPECT_TRUE(glyph_at(16, 0, 142, c));
  // E4, F6 and C4 are turned into the code page 437 codes, but D6 keeps glyph 214 rather than
  // becoming 153.
  EXPECT_TRUE(glyph_at(24, 0, 214, c)) << "Latin-1 \xD6 is drawn as it stands";
}

TEST_F(FontTest, OutlineOneDrawsBlackCopiesAroundTheText) {
  // The grey fill makes black pixels stand out, so any black pixel here can only come from an
  // outline.
  fill_rect(0, 0, 799, 599, colour_grey());
  uint32_t c = colour_white();
  draw_text(50, 50, "H", c, 2);
  EXPECT_EQ(count_pixels(0), 0) << "outline 2 is no outline";

  draw_text(50, 80, "H", c, 1);
  EXPECT_TRUE(glyph_at(50, 80, 'H', c));
  int black = 0, expected = 0;
  const uint8_t* g = font_glyphs + 'H' * glyph_bytes;
  // ink() treats every cell outside the 8 x 10 glyph as blank, which lets the scan below look at a
  // one-pixel border around the glyph.
  auto ink = [&](int col, int row) { return col >= 0 && col < 8 && row >= 0 && row < 10 && g[row * 8 + col] == 1; };
  for (int row = -1; row <= 10; ++row)
    for (int col = -1; col <= 8; ++col) {
      // Only the four direct neighbours count, so the outline must have no diagonal corners. The
      // black count must match this exactly, with nothing missing and nothing extra.
      bool next_to_ink = ink(col - 1, row) || ink(col + 1, row) || ink(col, row - 1) || ink(col, row + 1);
      expected += !ink(col, row) && next_to_ink;
      black += get_pixel(50 + col, 80 + row) == 0;
    }
  // This guards against a blank 'H' glyph, which would make the equality below pass trivially.
  EXPECT_GT(expected, 0);
  EXPECT_EQ(black, expected);
}

TEST_F(FontTest, ColourCodesPickPaletteSchemeAndOutline) {
  struct Case {
    int code;
    uint32_t colour;
    bool outlined;
  } cases[] = {
      {0, 0, false},
      {4, palette_colour(4), false},
      {14, palette_colour(14), false},
      {255, map_rgb(224, 208, 160), false},
      {256, map_rgb(56, 88, 120), false},
      {257, map_rgb_vga(10, 10, 60), false},
      {258, map_rgb_vga(10, 40, 10), false},
      {260, map_rgb_vga(60, 10, 10), false},
      {270, map_rgb_vga(62, 62, 62), false},
      {271, map_rgb_vga(42, 43, 44), false},
      {1014, palette_colour(14), true},
      {1255, map_rgb(224, 208, 160), true},
      {5000, 5000u, false},
  };
  for (const Case& c : cases) {
    // The light red backdrop differs from both the black outline and the tested ink colours.
    fill_rect(0, 0, 799, 599, colour_light_red());
    draw_text_palette(100, 100, "H", c.code);  // snapped to row 106
    EXPECT_TRUE(glyph_at(100, 106, 'H', c.colour)) << c.code;
    // A black pixel one column left of the glyph at its fourth row, or one row above its top row,
    // means an outline was drawn.
    bool outlined = get_pixel(99, 106 + 3) == 0 || get_pixel(100, 105) == 0;
    // When the ink itself is black, it cannot be told apart from an outline, so the outline check
    // is skipped.
    if (c.colour != 0) {
      EXPECT_EQ(outlined, c.outlined) << c.code;
    }
  }
}

TEST_F(FontTest, TextRowGridSnapsUpwards) {
  // Rows snap up to the next line of the grid: 12, 24, 36, then 47 and 59. So from 36 on the step
  // is 11, not 12.
  for (int y = 1; y <= 12; ++y) EXPECT_EQ(snap_to_text_row(y), 12) << y;
  for (int y = 13; y <= 24; ++y) EXPECT_EQ(snap_to_text_row(y), 24) << y;
  for (int y = 25; y <= 36; ++y) EXPECT_EQ(snap_to_text_row(y), 36) << y;
  for (int y = 37; y <= 47; ++y) EXPECT_EQ(snap_to_text_row(y), 47) << y;
  // 0 and 130 stay as they are, so the snapping covers only the grid lines tested here.
  EXPECT_EQ(snap_to_text_row(0), 0);
  EXPECT_EQ(snap_to_text_row(48), 59);
  EXPECT_EQ(snap_to_text_row(130), 130);

  uint32_t white = colour_white();
  fill_rect(0, 0, 799, 599, white);
  draw_text_palette(5, 13, "H", 0);
  // draw_text_palette snaps its y, so the glyph asked for at 13 is drawn at 24.
  EXPECT_TRUE(glyph_at(5, 24, 'H', 0));
  set_text_cursor(200, 13);
  draw_text_palette(-1, -1, "H", 0);
  EXPECT_TRUE(glyph_at(200, 13, 'H', 0)) << "the cursor's y is not snapped";
}

TEST_F(FontTest, OneShotFillCoversTheTextBoxOnce) {
  uint32_t box = colour_blue();
  text_fill_once = box;
  draw_text(100, 100, "abc", colour_white(), 0);
  // The one-shot fill clears itself after a single text.
  EXPECT_EQ(text_fill_once, 0u);
  int box_pixels = count_pixels(box) + count_pixels(colour_white());
  // The box spans x - 2 to x + 24 and y - 2 to y + 10, which is 27 columns by 13 rows = 351
  // pixels. Glyph pixels replace box pixels one for one, so the two colours together count the
  // whole box.
  EXPECT_EQ(box_pixels, (8 * 3 + 3) * 13) << "x - 2 .. x + 24, y - 2 .. y + 10";
  EXPECT_EQ(get_pixel(98, 98), box);
  EXPECT_EQ(get_pixel(124, 110), box);
  // One column past the box's right edge, the pixel stays black.
  EXPECT_EQ(get_pixel(125, 110), 0u);

  draw_text(100, 200, "abc", colour_white(), 0);
  EXPECT_EQ(count_pixels(box, 0, 190, 799, 215), 0) << "the second text has no box";

  // Unlike text_fill_once, this background stays set and fills every later text.
  set_text_background(colour_red());
  draw_text(100, 300, "a", colour_white(), 0);
  draw_text(100, 400, "a", colour_white(), 0);
  EXPECT_EQ(get_pixel(98, 298), colour_red());
  EXPECT_EQ(get_pixel(98, 398), colour_red()) << "the persistent background fills every text";
}

TEST_F(FontTest, LongTextsAreCut) {
  std::string long_text(1000, '\xDB');
  // Starting at 8 - 8 * draw_text_max puts the last glyph that is kept at x 0, so white ink from
  // column 9 on would mean the cut let more through.
  draw_text(8 - 8 * draw_text_max, 50, long_text.c_str(), colour_white(), 1);
  EXPECT_TRUE(glyph_at(0, 50, 0xDB, colour_white()));
  EXPECT_EQ(count_pixels(colour_white(), 9, 40, 799, 70), 0);
  // With a negative x the cursor is not moved to x; it only gains the width of the draw_text_max
  // kept glyphs.
  EXPECT_EQ(text_cursor_x(), 8 * draw_text_max) << "a negative x leaves the cursor x and adds the width";
}

TEST_F(FontTest, MissingOrShortFontLeavesGlyphsEmpty) {
  // An 80-byte file of 1s holds exactly one full glyph, code 0.
  std::ofstream("TARNVELD.FNT", std::ios::binary) << std::string(80, '\1');
  // Clearing first stops ink left from an earlier load from passing the checks.
  std::fill(std::begin(font_glyphs), std::end(font_glyphs), 0);
  load_font();
  EXPECT_TRUE(glyph_has_ink(0));
  EXPECT_FALSE(glyph_has_ink('A'));
  draw_text(10, 10, "A", colour_white(), 1);
  EXPECT_EQ(count_pixels(0), 800 * 600) << "no ink, not even the outline";

  std::remove("TARNVELD.FNT");
  std::fill(std::begin(font_glyphs), std::end(font_glyphs), 0);
  load_font();
  // With no file, load_font leaves all 256 glyphs blank.
  for (int code = 0; code < 256; ++code) ASSERT_FALSE(glyph_has_ink(code));
}
