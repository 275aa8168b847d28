// The screen background templates: written at start-up, and drawn directly
// when their file cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_graphics.h"
#include "gameflow/gameflow.h"
#include "gameflow/screen_templates.h"
#include "screen/draw.h"
#include "support/harness.h"

namespace {

// Each test builds a fresh game, a headless screen and a GameGraphics member, in that member
// order.
class Templates : public ::testing::Test {
 protected:
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
};

TEST_F(Templates, TheRitualsTemplateIsKeptAndAMissingOneIsDrawnDirectly) {
  render_profile_backgrounds();
  // Each template file must exceed one 800x600 picture at three bytes a pixel, 1,440,000 bytes.
  for (const ScreenTemplateRow& row : SCREEN_TEMPLATE_ROWS)
    EXPECT_GT(harness::file_size(row.file_name), 800 * 600 * 3) << row.file_name;
  EXPECT_EQ(harness::pixel_rgb(400, 300), 0u) << "the screen is cleared afterwards";

  show_screen_template(template_rituals);
  // The centre pixel drawn from the file is the reference the direct drawing must match.
  uint32_t from_file = harness::pixel_rgb(400, 300);
  EXPECT_NE(from_file, 0u) << "the picture behind the rituals screen";
  // Clearing first means a pixel left from the file's drawing cannot pass the later check.
  clear_screen();
  std::filesystem::remove("RITUALSBG.BMP");
  show_screen_template(template_rituals);
  EXPECT_EQ(harness::pixel_rgb(400, 300), from_file) << "drawn again in place of the lost file";
}

}  // namespace
