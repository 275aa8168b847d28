// A headless screen opened through init_graphics, with the game's font and
// palette, in a fresh game; and small readers of what was drawn.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "screen/draw.h"
#include "screen/font.h"
#include "support/harness.h"

class ScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    harness::copy_game_file("TARNVELD.FNT");
    harness::copy_game_file("palette.nfo");
    graphics_initialised = 0;  // a fresh SDL screen each test
    init_graphics(0);
    ASSERT_NE(screen_surface, nullptr);
    fill_rect(0, 0, screen_width - 1, screen_height - 1, 0);
    set_text_cursor(0, 0);
    set_draw_colour(0);
    set_text_background(0);
  }

  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
};

// Whether glyph `code` stands at (x, y): its ink in `ink`, the rest of its cell not.
inline bool glyph_at(int x, int y, int code, uint32_t ink) {
  const uint8_t* glyph = font_glyphs + code * glyph_bytes;
  for (int row = 0; row < glyph_height; ++row)
    for (int col = 0; col < glyph_width; ++col) {
      bool inked = get_pixel(x + col, y + row) == ink;
      if (inked != (glyph[row * glyph_width + col] == 1)) return false;
    }
  return true;
}

// Whether the text stands at (x, y) in the ink, glyph by glyph; blanks are not looked at.
inline bool text_at(int x, int y, const char* text, uint32_t ink) {
  for (int i = 0; text[i]; ++i)
    if (text[i] != ' ' && !glyph_at(x + 8 * i, y, static_cast<unsigned char>(text[i]), ink)) return false;
  return true;
}

inline int count_pixels(uint32_t colour, int x1 = 0, int y1 = 0, int x2 = screen_width - 1,
                        int y2 = screen_height - 1) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += get_pixel(x, y) == colour;
  return n;
}

// The whole screen as it stands, for exact comparisons.
inline std::vector<uint32_t> screen_pixels() {
  std::vector<uint32_t> pixels;
  pixels.reserve(screen_width * screen_height);
  for (int y = 0; y < screen_height; ++y)
    for (int x = 0; x < screen_width; ++x) pixels.push_back(get_pixel(x, y));
  return pixels;
}

// A picture no two screens of a test share by chance.
inline void draw_test_pattern(int seed) {
  for (int i = 0; i < 40; ++i)
    fill_rect(i * 20, (i * 37 + seed * 11) % 560, i * 20 + 15, (i * 37 + seed * 11) % 560 + 30,
              map_rgb(i * 6 + seed, 255 - i * 5, seed * 40));
}
