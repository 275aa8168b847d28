// Snapshot slots, named snapshots, screen files and fades.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "screen/draw.h"
#include "screen/snapshots.h"
#include "screen_fixture.h"

using SnapshotTest = ScreenTest;

namespace {
bool file_exists(const char* name) {
  struct stat st;
  return stat(name, &st) == 0;
}
}  // namespace

// shown has five entries so it can be indexed by slot number 1 to 4; restoring in a shuffled order
// shows each slot keeps its own copy.
TEST_F(SnapshotTest, NumberedSlotsRestoreExactly) {
  std::vector<std::vector<uint32_t>> shown(5);
  for (int n = 1; n <= 4; ++n) {
    draw_test_pattern(n);
    shown[n] = screen_pixels();
    save_screen_to_slot(n);
  }
  for (int n : {2, 4, 1, 3}) {
    clear_screen();
    show_slot(n);
    EXPECT_EQ(screen_pixels(), shown[n]) << n;
  }
  draw_test_pattern(9);
  std::vector<uint32_t> now = screen_pixels();
  save_screen_to_slot(5);
  // Showing slot 0 leaves the screen as it is, so the picture drawn just before still matches.
  show_slot(0);
  EXPECT_EQ(screen_pixels(), now) << "slot 0 only flips";
  show_slot(5);
  EXPECT_EQ(screen_pixels(), now);

  // The rectangle is 50 wide and 20 high from (100, 100), spanning x 100 to 149 and y 100 to 119;
  // its corners come from slot 4, while (150, 120), one past both edges, keeps the screen. Indexes
  // are y * 800 + x.
  restore_rect_from_slot_4(100, 100, 50, 20);
  for (auto [x, y] : {std::pair{100, 100}, {149, 119}}) EXPECT_EQ(get_pixel(x, y), shown[4][y * 800 + x]);
  EXPECT_EQ(get_pixel(150, 120), now[120 * 800 + 150]);
}

// The second save_screen_3_once, made before any restore, keeps pattern 1; restore_screen_3 clears
// slot_3_saved but not the snapshot, which a later restore shows again.
TEST_F(SnapshotTest, SlotThreeKeepsTheFirstSnapshotUntilRestored) {
  draw_test_pattern(1);
  std::vector<uint32_t> first = screen_pixels();
  save_screen_3_once();
  draw_test_pattern(2);
  save_screen_3_once();
  restore_screen_3();
  EXPECT_EQ(screen_pixels(), first);
  EXPECT_EQ(slot_3_saved, 0);
  draw_test_pattern(3);
  restore_screen_3();
  EXPECT_EQ(screen_pixels(), first) << "a second restore shows the same snapshot";
}

// Pattern 3 is drawn before each mode, so each of modes 0, 1 and 2 must repaint the whole screen
// from the background stored by save_screen_1.
TEST_F(SnapshotTest, SlotOneRedrawsThroughSlotTwo) {
  draw_test_pattern(1);
  std::vector<uint32_t> background = screen_pixels();
  save_screen_1();
  draw_test_pattern(2);
  for (int mode : {0, 1, 2}) {
    draw_test_pattern(3);
    redraw_from_snapshot_1(mode);
    EXPECT_EQ(screen_pixels(), background) << mode;
  }
}

// The same name may be stored twice and restores take the oldest entry first; four entries fit, so
// the fifth push stores nothing and its name finds no match.
TEST_F(SnapshotTest, NamedSnapshotsRestoreInOrderOfStoring) {
  draw_test_pattern(1);
  std::vector<uint32_t> earlier = screen_pixels();
  push_named_screen("poimi");
  draw_test_pattern(2);
  std::vector<uint32_t> later = screen_pixels();
  push_named_screen("poimi");
  push_named_screen("askcount");
  push_named_screen("gamecourse");
  draw_test_pattern(3);
  push_named_screen("infobrowser");  // a fifth: nothing stored
  std::vector<uint32_t> current = screen_pixels();

  Palauta_Ruutu("infobrowser");
  EXPECT_EQ(screen_pixels(), current) << "a name not stored leaves the screen";
  Palauta_Ruutu("poimi");
  EXPECT_EQ(screen_pixels(), earlier);
  Palauta_Ruutu("poimi");
  EXPECT_EQ(screen_pixels(), later);
  EXPECT_EQ(named_snapshots[0].name[0], 0);
  EXPECT_EQ(named_snapshots[1].name[0], 0);
}

// save_screen_file returns 1 on success; three regular files means the directory holds only the
// font, the palette and the new save.
TEST_F(SnapshotTest, ScreenFilesRoundTripThroughBmp) {
  draw_test_pattern(1);
  std::vector<uint32_t> saved = screen_pixels();
  ASSERT_EQ(save_screen_file(), 1);
  EXPECT_TRUE(file_exists("SCR.SAV"));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) files += entry.is_regular_file();
  EXPECT_EQ(files, 3) << "the font, the palette and SCR.SAV; no temporary file left";
  draw_test_pattern(2);
  load_screen_file("SCR.SAV");
  EXPECT_EQ(screen_pixels(), saved);

  draw_test_pattern(3);
  std::vector<uint32_t> before = screen_pixels();
  // A missing file leaves slot 2 with the picture loaded from SCR.SAV, so that picture is shown
  // again.
  load_screen_file("NOSUCH.BMP");
  EXPECT_EQ(screen_pixels(), saved) << "a missing file shows slot 2 as it was";
  (void)before;

  // save_gfx_slot writes slot 1 to GFX7.SAV; loading it back replaces the pattern 5 stored just
  // before, so restoring slot 1 shows pattern 4.
  draw_test_pattern(4);
  std::vector<uint32_t> gfx = screen_pixels();
  save_screen_1();
  ASSERT_EQ(save_gfx_slot(7), 1);
  EXPECT_TRUE(file_exists("GFX7.SAV"));
  draw_test_pattern(5);
  save_screen_1();
  load_gfx_slot(7);
  restore_screen_1();
  EXPECT_EQ(screen_pixels(), gfx);
  load_gfx_slot(8);  // missing: slot 1 stays
  draw_test_pattern(6);
  restore_screen_1();
  EXPECT_EQ(screen_pixels(), gfx);
}

TEST_F(SnapshotTest, AFailedScreenFileWriteIsReported) {
  draw_test_pattern(1);
  EXPECT_EQ(save_screen_as("no/such/dir/PROFILEBG.BMP"), 0);
  EXPECT_EQ(save_screen_as("PROFILEBG.BMP"), 1);
}

// Only x 500 to 798 and y 300 to 399, 299 by 100 pixels, come from SCR.SAV; ASSERT stops at the
// first wrong pixel.
TEST_F(SnapshotTest, PanelRestoresChangeOnlyTheirRectangle) {
  draw_test_pattern(1);
  std::vector<uint32_t> stored = screen_pixels();
  ASSERT_EQ(save_screen_file(), 1);
  draw_test_pattern(2);
  std::vector<uint32_t> current = screen_pixels();
  restore_panel_strip_from_file();
  std::vector<uint32_t> after = screen_pixels();
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      bool inside = x >= 500 && x <= 798 && y >= 300 && y <= 399;
      ASSERT_EQ(after[y * 800 + x], (inside ? stored : current)[y * 800 + x]) << x << "," << y;
    }
  // The full panel reaches from y 10 to the same corner (798, 399); row 9 stays as drawn.
  restore_panel_from_file();
  after = screen_pixels();
  EXPECT_EQ(after[10 * 800 + 500], stored[10 * 800 + 500]);
  EXPECT_EQ(after[399 * 800 + 798], stored[399 * 800 + 798]);
  EXPECT_EQ(after[9 * 800 + 500], current[9 * 800 + 500]);
}

// The 450 by 460 view has its top left at (15, 90), so its far corner is (15 + 449, 90 + 459) =
// (464, 549).
TEST_F(SnapshotTest, MapViewIsShownAtItsPlace) {
  SDL_FillRect(map_view_surface, nullptr, colour_green());
  blit_map_view();
  EXPECT_EQ(count_pixels(colour_green()), 450 * 460);
  EXPECT_EQ(get_pixel(15, 90), colour_green());
  EXPECT_EQ(get_pixel(464, 549), colour_green());
}

// With zero seconds both fades end without a recorded wait: fade_in ends on the picture and
// fade_out leaves all 800 by 600 pixels at 0.
TEST_F(SnapshotTest, FadesOfZeroSecondsEndAtOnce) {
  harness::RecordedWaits waits;
  draw_test_pattern(1);
  std::vector<uint32_t> picture = screen_pixels();
  fade_in(0);
  EXPECT_EQ(screen_pixels(), picture);
  fade_out(0);
  EXPECT_EQ(count_pixels(0), 800 * 600);
  EXPECT_EQ(waits.count(), 0);
}

// RecordedWaits keeps adding across both fades, so after the half-second fade out the total must
// reach 1000 + 500 = 1500 ms.
TEST_F(SnapshotTest, FadesArePacedByTheClock) {
  harness::RecordedWaits waits;
  draw_test_pattern(1);
  std::vector<uint32_t> picture = screen_pixels();
  fade_in(1);
  EXPECT_EQ(screen_pixels(), picture) << "the fade in ends on the picture itself";
  EXPECT_GE(waits.total_ms(), 1000);
  EXPECT_LE(waits.total_ms(), 1000 + 33) << "at most a frame more";

  fade_out(0.5f);
  EXPECT_EQ(count_pixels(0), 800 * 600);
  EXPECT_GE(waits.total_ms(), 1500);
}

// The 0.2 s crossfade waits at least 200 ms and leaves the centre no longer red; a zero-second one
// shows the target at once.
TEST_F(SnapshotTest, CrossfadeEndsOnTheNewPicture) {
  harness::RecordedWaits waits;
  SDL_Surface* from = screen_snapshots[1];
  SDL_Surface* to = screen_snapshots[2];
  SDL_FillRect(from, nullptr, colour_red());
  SDL_FillRect(to, nullptr, colour_blue());
  crossfade_surfaces(screen_surface, from, to, 0.2f);
  EXPECT_GE(waits.total_ms(), 200);
  EXPECT_NE(get_pixel(400, 300), colour_red());
  crossfade_surfaces(screen_surface, from, to, 0);
  EXPECT_EQ(get_pixel(400, 300), colour_blue());
}
