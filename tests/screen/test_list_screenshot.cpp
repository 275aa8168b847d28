// A picture of a list in a window, saved for the eye (build/test/shots/).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graphics_screen.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "screen/markup.h"
#include "screen/window.h"
#include "support/harness.h"

namespace {

// The path is the build directory plus "shots". create_directories makes any missing folders and
// does nothing if they exist.
std::string shot_path(const char* name) {
  std::filesystem::path dir = std::filesystem::path(TARNVELD_BINARY_DIR) / "shots";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// Two windows as the game shows them: a chosen list on a light panel with a
// help paragraph, a birch-bark menu with its highlight, and a row of key hints.
TEST(ListScreenshot, WindowWithAListLooksRight) {
  // The screen must exist before any drawing call has a surface to paint on.
  GraphicsScreen screen;
  draw_screen_border();

  draw_window(40, 40, 360, 300, "", window_light | window_double);
  // With list_frame_none, the list adds no frame; the window from draw_window supplies the
  // backdrop.
  list_begin(-1, "Pack basket", 60, 56, 320, 170, list_frame_none);
  list_add('A', "A.Smoked salmon|(3 left)");
  list_add('B', "B.Birch-bark box");
  // Key -1 with an empty label gives a separator row.
  list_add(-1, "");
  list_add('C', "C.Flint and steel");
  list_add('D', "D.Wool mittens");
  list_disable_key('D');
  list_add('<', "<E>at now");
  list_add(27, "ESC.Cancel");
  list_set_options(map_rgb(0, 0, 168), "", "", 1, 0);
  // Index 3 is "C.Flint and steel", because the separator takes index 2.
  list_set_selection(3);
  list_draw();
  // The highlight is drawn after list_draw, since drawing the list paints its rows afresh.
  list_draw_highlight(3, 0);
  add_words(1,
            "The basket holds <green>dry things</green> only. Wet furs <red>rot <black> in it. <br> Choose with the "
            "keys or the mouse.");
  draw_markup_text(60, 250, 320, 80, 0, 0);

  list_begin(-1, "Village", 440, 40, 320, 140, list_frame_bark_window);
  list_add('T', "T.Talk");
  list_add('R', "R.Trade");
  list_add('L', "L.Leave");
  list_draw();
  list_draw_highlight(1, 0);

  draw_window(440, 220, 320, 120, "Stone panel", window_stone | window_double);
  draw_dialog_frame(440, 370, 320, 120, "A dialog frame");
  draw_keycap_label(460, 400, "ENTER.Select");
  // These keycap settings stay in effect until reset, so they are set back to 0 right after
  // "ESC.Exit" to leave "<Y>es" and later labels plain.
  keycap_text_colour = map_rgb(176, 196, 222);
  keycap_text_outline = 1;
  draw_keycap_label(600, 400, "ESC.Exit");
  keycap_text_colour = 0;
  keycap_text_outline = 0;
  draw_keycap_label(460, 440, "<Y>es");
  draw_label_field(560, 450, 120, "Sunken field", map_rgb(224, 208, 160));
  draw_window(40, 370, 360, 200, "Smoke wall", window_smoke);
  list_begin(-1, "", 50, 380, 340, 180, 0);
  // The list draws with no frame of its own, over the smoke window just drawn.
  list_set_colours(map_rgb(240, 230, 140), 1);
  list_add('1', "1.Sit by the fire");
  list_add('2', "2.Sleep");
  list_draw();

  // ASSERT makes a failure to write the BMP fail the test.
  ASSERT_TRUE(harness::save_screen_bmp(shot_path("list_window.bmp")));
}

}  // namespace
