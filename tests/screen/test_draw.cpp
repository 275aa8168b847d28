// Colours, the palette, pixels, lines, rectangles, the flood fill and bars on the headless screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "screen/draw.h"
#include "screen/snapshots.h"
#include "screen_fixture.h"

using DrawTest = ScreenTest;

TEST_F(DrawTest, MapRgbHoldsComponentsAndVgaScalesBySix) {
  // Both out-of-range components, 300 and -1, end up as 255.
  EXPECT_EQ(map_rgb(300, -1, 128), map_rgb(255, 255, 128));
  // VGA components are multiplied by four: 63 gives 252, and 171 gives 684, of which the low byte
  // is 172.
  EXPECT_EQ(map_rgb_vga(63, 63, 63), map_rgb(252, 252, 252));
  EXPECT_EQ(map_rgb_vga(2, 171, 0), map_rgb(8, 172, 0));  // low 8 bits of 684
  // Equal corners fill exactly one pixel, which lets the colour be read back as RGB.
  fill_rect(0, 0, 0, 0, colour_brown());
  EXPECT_EQ(harness::pixel_rgb(0, 0), 0xAB5700u);
}

TEST_F(DrawTest, PaletteComesFromTheFileAndIsZeroWhenMissingOrShort) {
  // The file holds 12-byte entries of three 32-bit components, so entry 14 starts at byte 168.
  std::ifstream file("palette.nfo", std::ios::binary);
  int32_t entry[3];
  file.seekg(14 * 12);
  file.read(reinterpret_cast<char*>(entry), sizeof entry);
  EXPECT_EQ(palette_colour(14), map_rgb(entry[0], entry[1], entry[2]));
  EXPECT_NE(palette_colour(15), 0u);

  std::remove("palette.nfo");
  load_palette();
  for (int n : {1, 15, 115, 255}) EXPECT_EQ(palette_colour(n), 0u) << n;

  // 3071 bytes is one short of the 256 entries × 12 bytes that a full table needs.
  std::ofstream("palette.nfo", std::ios::binary) << std::string(3071, '\x7F');
  load_palette();
  EXPECT_EQ(palette_colour(1), 0u) << "a short file leaves the table zeroed";
}

// The screen is 800×600: coordinates outside 0..799 and 0..599 are skipped when written and read
// back as 0.
TEST_F(DrawTest, PixelsOffTheScreenAreIgnoredAndReadAsZero) {
  uint32_t c = colour_white();
  put_pixel(-1, 5, c);
  put_pixel(800, 5, c);
  put_pixel(5, 600, c);
  EXPECT_EQ(count_pixels(c), 0);
  put_pixel(799, 599, c);
  EXPECT_EQ(get_pixel(799, 599), c);
  EXPECT_EQ(get_pixel(800, 0), 0u);
  EXPECT_EQ(get_pixel(0, -1), 0u);
}

TEST_F(DrawTest, LinesAreBresenhamWithBothEndsAndNothingOffScreen) {
  uint32_t c = colour_white();
  draw_line(0, 0, 799, 599, c);
  // The line is wider than it is tall, so it gets one pixel per column: 800 in all.
  EXPECT_EQ(count_pixels(c), 800);
  EXPECT_EQ(get_pixel(0, 0), c);
  EXPECT_EQ(get_pixel(799, 599), c);

  fill_rect(0, 0, 799, 599, 0);
  // The end at x 800 is off screen, and the whole line is dropped, including its on-screen pixels
  // in row 0.
  draw_line(0, 0, 800, 0, c);
  EXPECT_EQ(count_pixels(c), 0);
  draw_line(5, 5, 5, 5, c);
  EXPECT_EQ(count_pixels(c), 1);

  fill_rect(0, 0, 799, 599, 0);
  // dx 4 and dy 2 give one pixel per column, with y stepping at 11 and 13 as traced below.
  draw_line(10, 10, 14, 12, c);
  EXPECT_EQ(count_pixels(c), 5);
  for (auto [x, y] : {std::pair{10, 10}, {11, 11}, {12, 11}, {13, 12}, {14, 12}}) EXPECT_EQ(get_pixel(x, y), c);
  draw_line(30, 30, 28, 20, c);  // steep, drawn backwards
  // A steep line is stepped along y, so the 10-row span gives 11 pixels whatever the direction of
  // drawing.
  EXPECT_EQ(count_pixels(c, 27, 19, 31, 31), 11);
}

TEST_F(DrawTest, RectanglesHaveInclusiveCornersAndABlackOutline) {
  uint32_t red = colour_red();
  // Both corners are included: x 10..19 and y 20..24 give 10 × 5 pixels.
  fill_rect(10, 20, 19, 24, red);
  EXPECT_EQ(count_pixels(red), 10 * 5);
  fill_rect(30, 30, 29, 40, red);
  EXPECT_EQ(count_pixels(red), 50) << "x2 = x1 - 1 is empty";
  fill_rect(-100000, -100000, 100000, 100000, red);
  EXPECT_EQ(count_pixels(red), 800 * 600) << "far corners are clipped";

  fill_rect(0, 0, 799, 599, colour_white());
  // The 11×6 box has a 9×4 blue inside and a 30-pixel black border. Drawing it leaves the draw
  // colour set to black.
  draw_outlined_rect(100, 100, 110, 105, colour_blue());
  EXPECT_EQ(count_pixels(colour_blue()), 9 * 4);
  EXPECT_EQ(count_pixels(0), 11 * 6 - 9 * 4);
  EXPECT_EQ(get_draw_colour(), 0u);
}

TEST_F(DrawTest, FloodFillPaintsInsideTheBoundaryOnly) {
  uint32_t wall = colour_white(), paint = colour_green(), other = colour_blue();
  set_draw_colour(wall);
  // The outline spans x 100..200 and y 100..150, leaving a 99×49 inside.
  draw_rect_outline(100, 100, 200, 150);
  put_pixel(150, 120, other);  // neither colour: painted over
  flood_fill(120, 120, paint, wall);
  EXPECT_EQ(count_pixels(paint), 99 * 49);
  // The wall pixels are two rows of 101 and two columns of 49, all kept unchanged.
  EXPECT_EQ(count_pixels(wall), 2 * 101 + 2 * 49);
  EXPECT_EQ(get_pixel(99, 99), 0u);

  int before = count_pixels(paint);
  flood_fill(120, 120, paint, paint);
  EXPECT_EQ(count_pixels(paint), before) << "equal colours do nothing";
}

TEST_F(DrawTest, FloodFillStartedOnTheFillColourStillSpreads) {
  uint32_t wall = colour_white(), paint = colour_green();
  set_draw_colour(wall);
  // flood_fill_in_colour paints with the current draw colour. Here the start pixel already has
  // that colour, yet the fill still covers the whole 9×9 inside (x and y 11..19).
  draw_rect_outline(10, 10, 20, 20);
  put_pixel(15, 15, paint);
  set_draw_colour(paint);
  flood_fill_in_colour(15, 15, wall);
  EXPECT_EQ(count_pixels(paint), 9 * 9);
}

TEST_F(DrawTest, FloodFillOfTheWholeScreenFitsItsStack) {
  // With no wall pixel on the blank screen, all 480,000 pixels are filled.
  flood_fill(400, 300, colour_cyan(), colour_white());
  EXPECT_EQ(count_pixels(colour_cyan()), 800 * 600);
}

TEST_F(DrawTest, BarColourRampRunsFromGreenToRed) {
  struct Case {
    int p;
    uint32_t rgb;
  } cases[] = {{0, 0x50C800},  {32, 0xB09800}, {33, 0xB4AA00}, {50, 0xE6C300}, {59, 0xFFD100},
               {66, 0xFFDB00}, {67, 0xFFC400}, {80, 0xFF7800}, {100, 0xFF0000}};
  for (const Case& c : cases) {
    fill_rect(0, 0, 0, 0, bar_colour(c.p));
    EXPECT_EQ(harness::pixel_rgb(0, 0), c.rgb) << c.p;
  }
}

TEST_F(DrawTest, BarsFillTheirShareAndClearTheirPresets) {
  uint32_t green = colour_green();
  fill_rect(0, 0, 799, 599, colour_white());
  draw_bar(10, 10, 100, 0);
  // An empty 100-wide bar is a black box 102 × 11 pixels, counting its border.
  EXPECT_EQ(count_pixels(0), 102 * 11) << "an empty bar is the black box only";
  EXPECT_EQ(count_pixels(green), 0);

  draw_bar(10, 30, 100, 100);
  // A full bar fills a 100 × 9 inside, from x 11 to 110.
  EXPECT_EQ(count_pixels(green, 0, 30, 799, 45), 100 * 9);
  EXPECT_EQ(get_pixel(11, 31), green);
  EXPECT_EQ(get_pixel(110, 39), green);

  // One third is rounded up to 34 % (34 columns), and a value above its maximum is held at 100 %.
  draw_ratio_bar(10, 50, 100, 1, 3);  // 34 %
  EXPECT_EQ(count_pixels(green, 0, 50, 799, 65), 34 * 9);
  draw_ratio_bar(10, 70, 100, 5, 4);  // held at 100 %
  EXPECT_EQ(count_pixels(green, 0, 70, 799, 85), 100 * 9);

  draw_ratio_bar(200, 50, 100, 5, 0);  // no maximum: an empty bar, no division
  EXPECT_EQ(count_pixels(green, 200, 50, 799, 65), 0);
  // A value of two thousand million against a maximum of 1 still shows a full bar.
  draw_ratio_bar(200, 70, 100, 2000000000, 1);
  EXPECT_EQ(count_pixels(green, 200, 70, 799, 85), 100 * 9);

  // Preset -2 uses the ramp reversed, so a full bar is drawn in the 0 % colour, and drawing resets
  // the preset to 0.
  bar_colour_preset = -2;
  draw_bar(10, 90, 100, 100);
  EXPECT_EQ(get_pixel(50, 95), bar_colour(0)) << "the inverted ramp shows a full bar in green";
  EXPECT_EQ(bar_colour_preset, 0);
  bar_colour_preset = -1;
  draw_bar(10, 110, 100, 100);
  EXPECT_EQ(get_pixel(50, 115), bar_colour(100));

  // A 20 % ghost on a half bar darkens x 15 but not x 40, and is cleared to 0 after drawing.
  bar_ghost_percent = 20;
  draw_bar(10, 130, 100, 50);
  EXPECT_EQ(bar_ghost_percent, 0);
  EXPECT_NE(get_pixel(15, 135), green) << "the ghost darkens the start of the fill";
  EXPECT_EQ(get_pixel(40, 135), green);
}

TEST_F(DrawTest, TranslucentFillAndScrollingTheMessageLines) {
  fill_rect(0, 0, 799, 599, colour_white());
  // This call takes a width and height (5×5 from 10,10), so pixel 15,15 stays white. Black at
  // alpha 128 over white gives about 127 per channel.
  fill_rect_alpha(10, 10, 5, 5, 0, 128);
  uint32_t blended = harness::pixel_rgb(12, 12);
  EXPECT_NEAR(static_cast<int>(blended & 0xFF), 127, 2);
  EXPECT_EQ(harness::pixel_rgb(15, 15), 0xFFFFFFu);

  fill_rect(500, 411, 599, 411, colour_red());
  // Row 411 lands on row 400, so the region moves up by 11 rows.
  scroll_region_up(500, 400, 600, 450);
  EXPECT_EQ(count_pixels(colour_red(), 500, 400, 599, 400), 100);
}

TEST_F(DrawTest, PlotTextStopsAtANewlineAndCutsLongTexts) {
  set_draw_colour(colour_white());
  plot_text(100, 100, "ab\ncd");
  EXPECT_TRUE(glyph_at(100, 100, 'a', colour_white()));
  EXPECT_TRUE(glyph_at(108, 100, 'b', colour_white()));
  // Nothing is drawn after 'b' at x 108, so the newline ends the text.
  EXPECT_EQ(count_pixels(colour_white(), 116, 100, 140, 109), 0);

  // Character 310 lands at x 0 and character 311 would land at x 8.
  std::string long_text(400, '\xDB');  // the full block
  // Characters are 8 pixels apart, so with this start character plot_text_max - 1 lands at x 0. An
  // empty band from x 8 then shows that at most plot_text_max characters are drawn.
  plot_text(8 - 8 * plot_text_max, 200, long_text.c_str());
  EXPECT_TRUE(glyph_at(0, 200, 0xDB, colour_white()));
  EXPECT_EQ(count_pixels(colour_white(), 8, 200, 799, 209), 0);
}

TEST_F(DrawTest, SurfacePixelsOfEveryDepthRoundTrip) {
  struct Case {
    int bits;
    uint32_t value;
  } cases[] = {{8, 0xAB}, {16, 0xBEEF}, {24, 0x123456}, {32, 0x89ABCDEF}};
  for (const Case& c : cases) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 3, c.bits, 0, 0, 0, 0);
    ASSERT_NE(s, nullptr) << c.bits;
    SDL_FillRect(s, nullptr, 0);
    // The unchanged zero neighbours on both sides show that each depth writes only its own bytes.
    put_surface_pixel(2, 1, c.value, s);
    EXPECT_EQ(get_surface_pixel(2, 1, s), c.value) << c.bits;
    EXPECT_EQ(get_surface_pixel(1, 1, s), 0u) << c.bits;
    EXPECT_EQ(get_surface_pixel(3, 1, s), 0u) << c.bits;
    if (c.bits == 24) {
      // At 3 bytes per pixel, x 2 starts at byte 6 of row 1.
      const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + s->pitch + 6;
      EXPECT_EQ(p[0], 0x56) << "a 3-byte pixel is stored low byte first";
    }
    SDL_FreeSurface(s);
  }
}

TEST_F(DrawTest, ResettingTheVideoModeKeepsAScreenToDrawOn) {
  put_pixel(5, 5, colour_white());
  // Asking for 1024×768 still leaves an 800×600 window that is the SDL video surface. The shown
  // pixels survive, and later drawing still reaches the screen.
  reset_video_mode(1024, 768);
  ASSERT_EQ(screen_surface, SDL_GetVideoSurface());
  EXPECT_EQ(screen_surface->w, 800);
  EXPECT_EQ(screen_surface->h, 600);
  EXPECT_FALSE(screen_surface->flags & SDL_FULLSCREEN) << "a window stays a window";
  EXPECT_EQ(harness::pixel_rgb(5, 5), 0xFFFFFFu) << "what was shown stays";
  put_pixel(3, 3, colour_white());
  EXPECT_EQ(harness::pixel_rgb(3, 3), 0xFFFFFFu);
}

TEST(InitGraphics, WithoutVideoEndsWithTheMessage) {
  // Clearing the flag makes init_graphics run again. The unknown driver then makes it exit with
  // code 1 and the quoted message.
  graphics_initialised = 0;
  EXPECT_EXIT((setenv("SDL_VIDEODRIVER", "no-such-driver", 1), init_graphics(0)), testing::ExitedWithCode(1),
              "Unable to init video. SDL_GetError\\(\\) returned");
}

TEST(LiveScreen, DrawingFollowsTheOpenScreenAndStopsWhenItCloses) {
  { harness::HeadlessScreen first; }
  EXPECT_EQ(live_screen_surface(), nullptr);
  EXPECT_EQ(map_rgb(255, 255, 255), 0u);
  put_pixel(1, 1, 0xFFFFFF);  // nothing to draw on: ignored
  fill_rect(0, 0, 10, 10, 0xFFFFFF);
  EXPECT_EQ(get_pixel(1, 1), 0u);

  // The next headless screen becomes the drawing target at once.
  harness::HeadlessScreen second;
  fill_rect(0, 0, 9, 9, map_rgb(255, 0, 0));
  EXPECT_EQ(harness::pixel_rgb(5, 5), 0xFF0000u);
  EXPECT_EQ(screen_surface, second.surface());
}
