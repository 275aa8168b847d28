// The list of game commands: two pages turned by any key, left with ESC, and
// the screen before it put back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_graphics.h"
#include "gameflow/gameflow.h"
#include "idle_script.h"
#include "screen/draw.h"
#include "support/harness.h"

namespace {

class CommandList : public ::testing::Test {
 protected:
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
};

// A summary of the whole screen, to tell pages apart.
uint64_t screen_sum() {
  uint64_t sum = 0;
  for (int y = 0; y < screen_height; y += 3)
    for (int x = 0; x < screen_width; x += 3) sum = sum * 1000003u + harness::pixel_rgb(x, y);
  return sum;
}

void push_mouse_motion() {
  SDL_Event event = {};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = 400;
  event.motion.y = 300;
  SDL_PushEvent(&event);
}

TEST_F(CommandList, AnyKeyTurnsThePageEscLeavesAndMouseMovesTurnNothing) {
  fill_rect(100, 100, 200, 200, map_rgb(10, 200, 30));
  flip_screen();
  const uint64_t before = screen_sum();
  std::vector<uint64_t> pages;
  IdleScript script({{SDLK_SPACE}, {SDLK_x}, {SDLK_ESCAPE}}, [&](std::size_t) {
    pages.push_back(screen_sum());
    push_mouse_motion();
  });
  script.shot_before(0, "command_list_1.bmp");
  script.shot_before(1, "command_list_2.bmp");
  command_list_screen();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(pages[0], pages[1]) << "SPACE turns to the second page";
  EXPECT_EQ(pages[2], pages[0]) << "x turns back to the first";
  EXPECT_NE(pages[0], before);
  EXPECT_EQ(screen_sum(), before) << "the screen before is back";
}

TEST_F(CommandList, AClosedWindowLeavesAsEscDoes) {
  harness::push_window_close();
  command_list_screen();
  SUCCEED();
}

}  // namespace
