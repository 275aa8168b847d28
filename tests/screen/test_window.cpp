// Windows, frames and key caps on the headless screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics_screen.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/snapshots.h"
#include "screen/window.h"
#include "support/harness.h"

namespace {

class Windows : public ::testing::Test {
 protected:
  GraphicsScreen screen;
  uint32_t background = 0;

  void SetUp() override {
    background = map_rgb(10, 20, 30);
    fill_rect(0, 0, 799, 599, background);
  }
  static uint32_t texture_at(int x, int y) { return get_surface_pixel(x, y, texture_surface); }
};

TEST_F(Windows, TexturesAreLoadedWithWhiteAsTransparent) {
  ASSERT_NE(texture_surface, nullptr);
  EXPECT_TRUE(texture_surface->flags & SDL_SRCCOLORKEY);
  const uint32_t white = SDL_MapRGB(texture_surface->format, 255, 255, 255);
  EXPECT_EQ(texture_at(0, 0), white);    // around the key cap
  EXPECT_EQ(texture_at(18, 10), white);  // the unused columns of the cap picture
  EXPECT_NE(texture_at(10, 10), white);  // the cap's face
  for (int x : {40, 200, 400, 600}) EXPECT_NE(texture_at(x + 80, 80), white) << x;
  EXPECT_EQ(texture_at(300, 300), white);  // nothing below the textures
}

// Bark windows carry pale text outlined in black: every pixel of their body
// keeps to a middle tone, so no dark mark reads as an underscore under a
// letter and no patch of bark is as pale as the text.
TEST_F(Windows, BarkStaysBetweenTheOutlineAndThePaleText) {
  draw_window(0, 0, 400, 200, "", window_bark);
  int darkest = 255, palest = 0;
  for (int y = 10; y < 190; ++y) {
    for (int x = 10; x < 390; ++x) {
      uint8_t r, g, b;
      SDL_GetRGB(get_pixel(x, y), screen_surface->format, &r, &g, &b);
      const int lightness = (299 * r + 587 * g + 114 * b) / 1000;
      darkest = std::min(darkest, lightness);
      palest = std::max(palest, lightness);
    }
  }
  EXPECT_GE(darkest, 80) << "a dark mark under text reads as an underscore";
  EXPECT_LE(palest, 190) << "pale goldenrod text (lightness 228) must stand out";
}

TEST_F(Windows, StoneWindowTilesThreeByTwoWithCutTiles) {
  draw_window(0, 0, 400, 200, "", window_stone);
  // Away from the bevel: each tile starts again at the texture's corner.
  EXPECT_EQ(get_pixel(10, 10), texture_at(410, 10));
  EXPECT_EQ(get_pixel(170, 10), texture_at(410, 10));
  EXPECT_EQ(get_pixel(330, 10), texture_at(410, 10));
  EXPECT_EQ(get_pixel(395, 150), texture_at(475, 150));  // the third tile is 80 wide
  EXPECT_EQ(get_pixel(10, 170), texture_at(410, 10));
  EXPECT_EQ(get_pixel(10, 197), texture_at(410, 37));  // the second row is 40 high
  EXPECT_EQ(get_pixel(0, 100), 0u);                    // the black outline
  EXPECT_EQ(get_pixel(399, 199), 0u);
  EXPECT_EQ(get_pixel(401, 100), background);
}

TEST_F(Windows, SolidAndDoubleOutlinedPanels) {
  draw_window(10, 10, 100, 80, "", window_solid);
  EXPECT_EQ(get_pixel(50, 50), 0u);
  draw_window(200, 10, 100, 80, "", static_cast<int>(map_rgb(0, 0, 168)) + window_solid);
  EXPECT_EQ(get_pixel(250, 50), map_rgb(0, 0, 168));

  draw_window(400, 10, 200, 100, "Stone", 0x28);
  EXPECT_EQ(get_pixel(450, 12), 0u);  // the second outline
  EXPECT_EQ(get_pixel(450, 60), texture_at(400 + 50, 50));
  EXPECT_EQ(harness::pixel_rgb(420, 10 + 4 + 14), 0x385878u);  // style-1 title bar fill
}

TEST_F(Windows, FillModesFrameOnlyOrDarken) {
  frame_fill_mode = frame_fill_none;
  draw_window(10, 10, 200, 100, "", window_light);
  EXPECT_EQ(get_pixel(100, 60), background);
  EXPECT_EQ(get_pixel(10, 60), 0u);
  frame_fill_mode = frame_fill_translucent;
  draw_window(300, 10, 200, 100, "", window_light);
  frame_fill_mode = frame_fill_normal;
  uint32_t darkened = harness::pixel_rgb(400, 60);
  EXPECT_LT(darkened & 0xFF, 30u);
  EXPECT_NE(get_pixel(400, 60), background);
}

TEST_F(Windows, BevelBoxWithAPlainFillColour) {
  draw_bevel_box(10, 10, 50, 40, 5000);
  EXPECT_EQ(get_pixel(30, 25), 5000u);
  EXPECT_EQ(get_pixel(10, 25), 0u);
  EXPECT_EQ(get_pixel(11, 25), 0u);
  EXPECT_EQ(get_pixel(49, 25), 0u);
  draw_bevel_box(100, 10, 150, 40, 1000);
  EXPECT_EQ(harness::pixel_rgb(125, 25), 0x385878u);
  EXPECT_EQ(harness::pixel_rgb(101, 25), 0x304050u);
  EXPECT_EQ(harness::pixel_rgb(149, 25), 0x506080u);
}

struct CapCase {
  const char* label;
  int cap_width;
};

TEST_F(Windows, KeyCapWidthFollowsTheKey) {
  const CapCase cases[] = {{"ESC.Exit", 38}, {"OK.Fine", 30}, {"SPACE.Number?", 54}, {"<Y>es", 38}, {"..", 22}};
  int y = 10;
  for (const CapCase& c : cases) {
    draw_keycap_label(100, y, c.label);
    // The cap's last column (its drop shadow) and the first beyond it.
    EXPECT_NE(get_pixel(100 + c.cap_width - 1, y + 12), background) << c.label;
    EXPECT_EQ(get_pixel(100 + c.cap_width, y + 12), background) << c.label;
    y += 40;
  }
}

TEST_F(Windows, KeyCapTextCursorStandsAtTheTextPart) {
  draw_keycap_label(100, 100, "ESC.Exit");
  EXPECT_EQ(text_cursor_x(), 140);
  EXPECT_EQ(text_cursor_y(), 105);
  EXPECT_EQ(keycap_key_end("ESC.Exit"), 3);
  EXPECT_EQ(keycap_key_end(".."), 1);
  EXPECT_EQ(keycap_key_end("<Y>es"), 5);
}

TEST_F(Windows, LabelFieldOnTheRowGrid) {
  draw_label_field_palette(100, 10, 80, "Abc", 255);
  EXPECT_EQ(harness::pixel_rgb(120, 21), 0x202020u);  // the field's top edge
  EXPECT_EQ(get_pixel(120, 20), background);
  EXPECT_EQ(text_cursor_y(), 24);
}

TEST_F(Windows, DialogFrameHasBandAndBody) {
  draw_dialog_frame(100, 100, 200, 100, "Dialog");
  EXPECT_EQ(harness::pixel_rgb(101, 150), 0x5060A0u);  // middle outline in the band colour
  EXPECT_EQ(get_pixel(150, 116), 0u);
  EXPECT_EQ(harness::pixel_rgb(150, 117), 0x384858u);
  EXPECT_EQ(harness::pixel_rgb(250, 150), 0x384858u);
  EXPECT_EQ(harness::pixel_rgb(290, 5 + 100), 0x5060A0u);
}

}  // namespace
