// The harness itself, end to end: a headless screen, a key pushed as the player
// would press it and read back, keys that wait for an empty queue, pixels and
// the BMP of the screen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "core/keys.h"
#include "core/platform.h"
#include "support/harness.h"

TEST(Harness, PushedKeyComesBackFromTheHeadlessScreen) {
  harness::TempWorkDir dir;
  harness::HeadlessScreen screen;
  ASSERT_NE(screen.surface(), nullptr);
  EXPECT_EQ(screen.surface()->w, 800);
  EXPECT_EQ(screen.surface()->h, 600);

  harness::push_key(SDLK_a, KMOD_NONE, 'a');
  SDL_Event event;
  ASSERT_EQ(SDL_WaitEvent(&event), 1);
  EXPECT_EQ(event.type, SDL_KEYDOWN);
  EXPECT_EQ(event.key.keysym.sym, SDLK_a);

  SDL_FillRect(screen.surface(), nullptr, 0);
  SDL_Rect r = {10, 20, 5, 5};
  SDL_FillRect(screen.surface(), &r, SDL_MapRGB(screen.surface()->format, 200, 100, 50));
  EXPECT_EQ(harness::pixel_rgb(12, 22), 0xC86432u);
  EXPECT_EQ(harness::pixel_rgb(0, 0), 0x000000u);
  ASSERT_TRUE(harness::save_screen_bmp("shot.bmp"));
  struct stat st;
  ASSERT_EQ(stat("shot.bmp", &st), 0);
  EXPECT_GT(st.st_size, 800 * 600 * 3);
}

TEST(Harness, RecordedWaitsAdvanceTheFakeClockWithoutSleeping) {
  harness::RecordedWaits waits;
  uint32_t before = ticks_ms();
  wait_ms(30000);
  wait_ms(0);
  wait_ms(15);
  EXPECT_EQ(waits.total_ms(), 30015);
  EXPECT_EQ(waits.count(), 2);
  EXPECT_EQ(ticks_ms() - before, 30015u);
}

TEST(Harness, KeysWhenIdleComeAfterTheQueuedOnesAndNeverLeaveTheGameWaiting) {
  harness::HeadlessScreen screen;
  harness::push_key(SDLK_a, KMOD_NONE, 'a');
  harness::KeysWhenIdle later({SDLK_ESCAPE});
  EXPECT_EQ(wait_event(), SDLK_a);
  EXPECT_EQ(wait_event(), SDLK_ESCAPE);
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(wait_event(), ::testing::ExitedWithCode(1), "waits for a key after the last scripted one");
  GTEST_FLAG_SET(death_test_style, style);
}
