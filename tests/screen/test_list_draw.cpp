// Drawing the list: row placement, notes, buttons and the highlight bars.
#include <gtest/gtest.h>

#include <cstring>

#include "graphics_screen.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/window.h"
#include "support/harness.h"

namespace {

// The fixture keeps a GraphicsScreen alive for each test and paints the whole screen a known
// non-black colour, so that drawn pixels, black included, show up.
class ListDraw : public ::testing::Test {
 protected:
  GraphicsScreen screen;
  uint32_t background = 0;

  void SetUp() override {
    background = map_rgb(10, 20, 30);
    fill_rect(0, 0, 799, 599, background);
  }

  // Whether any pixel of the rectangle has exactly this colour.
  static bool any_pixel(int x1, int y1, int x2, int y2, uint32_t rgb) {
    // The bounds are inclusive. The comparison uses harness::pixel_rgb, so colours are written as
    // 0xRRGGBB literals rather than mapped values.
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (harness::pixel_rgb(x, y) == rgb) return true;
    return false;
  }
  // untouched compares mapped pixel values against the fixture background, over inclusive bounds.
  bool untouched(int x1, int y1, int x2, int y2) const {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (get_pixel(x, y) != background) return false;
    return true;
  }
};

TEST_F(ListDraw, RowsArePlacedTwelvePixelsApartAndButtonsKeepTheirPlace) {
  list_begin(-1, "", 100, 50, 300, 200, 0);
  list_add('A', "A.Apple");
  list_add_hotspot('X', 300, 60, 20, 20);
  list_add(0, "plain");
  list_draw();
  // Rows start 8 pixels inside the list's x and 29 pixels below its y.
  EXPECT_EQ(list_entry(0).x, 108);
  EXPECT_EQ(list_entry_y(0), 50 + 29);
  EXPECT_EQ(list_entry(1).x, 300);
  // The row step follows the entry index, so the hotspot at index 1 still takes a 12-pixel step:
  // 79 + 2 * 12 = 103.
  EXPECT_EQ(list_entry_y(2), 50 + 29 + 24);
  // The right edge is the hotspot's x plus its width: 300 + 20.
  EXPECT_EQ(list_entry_right(1), 320);
}

TEST_F(ListDraw, NoteFollowsTheLabelInLightSteelBlue) {
  list_begin(map_rgb(255, 255, 255), "", 100, 50, 400, 200, 0);
  list_add(0, "Apples|(3 left)");
  list_draw();
  const int y = list_entry_y(0) - 1;
  // The note starts 15 pixels after the label's measured width. "Apples" is six glyphs, columns
  // 108 to 155.
  const int note_x = 108 + text_width("Apples") + 15;
  EXPECT_TRUE(any_pixel(108, y, 108 + 47, y + 9, 0xFFFFFF));        // the label in white
  EXPECT_TRUE(untouched(108 + 48, y, note_x - 1, y + 9));           // the 15-pixel gap
  // 0xB0C4DE is light steel blue. "(3 left)" is eight glyphs, so 64 pixels are searched.
  EXPECT_TRUE(any_pixel(note_x, y, note_x + 63, y + 9, 0xB0C4DE));  // the note
  EXPECT_FALSE(any_pixel(108, y, 108 + 47, y + 9, 0xB0C4DE));
}

// Pale rows on birch bark are outlined in black like the list's key caps, or
// the names of the load list could not be read; an unoutlined list stays plain.
TEST_F(ListDraw, PlainRowsOfAnOutlinedListAreOutlined) {
  for (int outlined : {0, 1}) {
    SCOPED_TRACE(outlined);
    // Repainting clears the first pass's outline, which would otherwise count in the second pass.
    fill_rect(0, 0, 799, 599, background);
    list_begin(map_rgb(238, 232, 170), "", 100, 50, 300, 200, 0);
    list_set_text_style(outlined, 0);
    list_add(0, "AINO");
    list_draw();
    const int y = list_entry_y(0) - 1;
    EXPECT_TRUE(any_pixel(108, y, 108 + 31, y + 9, 0xEEE8AA));
    // The searched box is the four glyphs of "AINO" (108 to 139) widened by one pixel on every
    // side, where an outline would fall.
    EXPECT_EQ(any_pixel(107, y - 1, 108 + 32, y + 10, 0x000000), outlined == 1);
  }
}

TEST_F(ListDraw, HelpEntryIsNeverDrawnAndHotSpotScreensDrawNothing) {
  list_begin(-1, "", 100, 50, 300, 200, 0);
  list_add(1059, "F1.Help");
  list_draw();
  // Key 1059 with "F1.Help" draws no row at all.
  EXPECT_TRUE(untouched(100, 50, 399, 249));

  list_begin(-1, "", 0, 0, 800, 600, list_frame_hotspots);
  list_add(13, "ENTER.Go");
  list_add_hotspot('X', 100, 100, 40, 20);
  list_draw();
  // In hotspot mode neither keyed rows nor buttons are painted.
  EXPECT_TRUE(untouched(0, 0, 799, 599));

  list_begin(-1, "BORDERS", 0, 0, 800, 600, list_frame_hotspots);
  list_add_hotspot('X', 100, 100, 40, 20);
  list_draw();
  // With the title "BORDERS", each hotspot's rectangle is outlined: 100..139 by 100..119 here,
  // with the interior left untouched.
  EXPECT_EQ(harness::pixel_rgb(100, 110), 0xFCFC54u);  // the layout aid outlines in yellow
  EXPECT_EQ(harness::pixel_rgb(139, 119), 0xFCFC54u);
  EXPECT_EQ(get_pixel(120, 110), background);
}

TEST_F(ListDraw, FrameTypesDrawTheirFramesAndTitles) {
  list_begin(-1, "Title", 100, 56, 300, 100, list_frame_bevel_last_set);
  list_draw();
  EXPECT_EQ(get_pixel(100, 100), 0u);                  // black outer bevel
  EXPECT_EQ(harness::pixel_rgb(300, 140), 0xA8744Cu);  // set 1003 fill
  // The title field's top edge lies 3 pixels below the list's y of 56.
  EXPECT_EQ(harness::pixel_rgb(200, 59), 0x202020u);   // the title field's top edge
  EXPECT_TRUE(any_pixel(105, 59, 150, 72, 0xE0D0A0));  // title in the label-text colour

  fill_rect(0, 0, 799, 599, background);
  list_begin(-1, "Red", 100, 56, 300, 100, 42);
  list_draw();
  // Frame type 42 fills with red and draws its title in yellow.
  EXPECT_EQ(harness::pixel_rgb(300, 140), 0xA80000u);
  EXPECT_TRUE(any_pixel(105, 59, 150, 72, 0xFCFC54));

  fill_rect(0, 0, 799, 599, background);
  list_begin(-1, "None", 100, 56, 300, 100, 0);
  list_draw();
  // Type 0 draws nothing, not even its title.
  EXPECT_TRUE(untouched(0, 0, 799, 599));
}

TEST_F(ListDraw, TextSpotRegistersAButtonAndRefusesDuplicateKeys) {
  list_begin(-1, "", 0, 0, 800, 600, list_frame_hotspots);
  list_add_textspot(13, 100, 100, "ENTER.All");
  list_add_textspot(27, 300, 100, "ESC");
  list_add_textspot('Y', 400, 100, "<Y>es");
  ASSERT_EQ(list_count(), 3);
  const MenuListEntry& all = list_entry(0);
  EXPECT_STREQ(all.label, "TEXTSPOT");
  // A textspot's box is moved by 2 pixels right and 1 down from the given point and is 18 pixels
  // high.
  EXPECT_EQ(all.x, 102);
  EXPECT_EQ(all.y, 101);
  EXPECT_EQ(all.h, 18);
  // The cap "ENTER" is five glyphs plus 10 = 50. The whole "ENTER.All" is nine glyphs plus 10 =
  // 82.
  EXPECT_EQ(all.cap_width, 8 * 5 + 10);
  EXPECT_EQ(all.w, 8 * 9 + 10);
  // A label with no text after its key is marked "NOTEXTSPOT".
  EXPECT_STREQ(list_entry(1).label, "NOTEXTSPOT");
  // In "<Y>es" the two brackets take no width: 5 * 8 + 10 - 16 = 34, and the whole label is cap.
  EXPECT_EQ(list_entry(2).w, 8 * 5 + 10 - 16);
  EXPECT_EQ(list_entry(2).cap_width, 8 * 5 + 10 - 16);

  fill_rect(0, 0, 799, 599, background);
  list_add_textspot(13, 100, 200, "ENTER.Again");
  EXPECT_EQ(list_count(), 3);                   // not added ...
  EXPECT_FALSE(untouched(100, 200, 200, 230));  // ... but drawn
  list_allow_duplicate_keys = 1;
  list_add_textspot(13, 100, 250, "ENTER.Again");
  EXPECT_EQ(list_count(), 4);
  list_add_textspot(1059, 100, 300, "F1.Help");
  list_add_textspot(1059, 100, 350, "F1.Help");
  // Even with duplicates allowed, a second 1059 entry is refused, so the count goes from 4 only to
  // 5.
  EXPECT_EQ(list_count(), 5);  // the help button never twice
}

TEST_F(ListDraw, HighlightBarsOfRowsAndButtons) {
  list_begin(-1, "", 100, 50, 300, 200, 0);
  list_set_options(map_rgb(255, 255, 255), "", "", 0, 0);
  list_add('A', "A.Apple");
  list_add(0, "plain");
  list_draw();
  // Repainting after list_draw leaves only the highlight differing from the background.
  fill_rect(0, 0, 799, 599, background);
  list_draw_highlight(0, 0);
  const int y = list_entry_y(0);
  // For a keyed row the bar starts three glyph widths right of the row's x minus 3, here at 129.
  const int bar_x = 108 - 3 + 8 * 3;   // just past the cap
  EXPECT_EQ(get_pixel(bar_x, y), 0u);  // the bar's black outline
  EXPECT_EQ(get_pixel(bar_x - 1, y), background);
  // The list spans 100 to 399, and the bar ends 10 pixels short of that, at 389.
  EXPECT_EQ(get_pixel(389, y), 0u);  // to 10 short of the right edge
  EXPECT_EQ(get_pixel(390, y), background);
  EXPECT_NE(get_pixel(200, y), background);  // the translucent body
  // The bar's black outline runs 4 rows above the row y and 9 rows below it, with a see-through
  // body in between.
  EXPECT_EQ(get_pixel(200, y - 4), 0u);
  EXPECT_EQ(get_pixel(200, y + 9), 0u);
  list_draw_highlight(1, 0);
  // A row with no key starts its bar at x - 3, with no cap to skip.
  EXPECT_EQ(get_pixel(108 - 3, list_entry_y(1)), 0u);

  MenuList.entries[1].disabled = 1;
  fill_rect(0, 0, 799, 599, background);
  list_draw_highlight(1, 0);
  // A disabled row gets no highlight.
  EXPECT_TRUE(untouched(100, 50, 399, 249));

  list_begin(-1, "", 0, 0, 800, 600, list_frame_hotspots);
  list_set_text_style(0, 1);
  list_add_textspot(13, 100, 100, "ENTER.All");
  list_add_textspot(27, 300, 100, "ESC");
  fill_rect(0, 0, 799, 599, background);
  list_draw_highlight(0, map_rgb(255, 0, 0));
  const MenuListEntry& all = list_entry(0);
  // For a textspot, the bar begins one pixel past the cap's width.
  EXPECT_EQ(get_pixel(all.x + all.cap_width + 1, all.y + 5), 0u);  // bar starts past the cap
  EXPECT_EQ(get_pixel(all.x + all.cap_width, all.y + 5), background);
  list_draw_highlight(1, map_rgb(255, 0, 0));  // "NOTEXTSPOT": the whole rectangle
  // A "NOTEXTSPOT" button has no text to skip, so its bar starts at the button's own x.
  EXPECT_EQ(get_pixel(list_entry(1).x, list_entry(1).y + 5), 0u);
}

}  // namespace
