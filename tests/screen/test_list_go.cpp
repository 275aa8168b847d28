// LIST_GO driven by scripted keys and clicks, as the player would run a list.
#include <gtest/gtest.h>

#include <string>

#include "core/character_files.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/platform.h"
#include "core/save_batch.h"
#include "graphics_screen.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "support/harness.h"

namespace {

class ListGo : public ::testing::Test {
 protected:
  GraphicsScreen screen;

  // An ordinary list of rows at (100, 100), 300 x 200, in the light-textured window.
  static void begin_rows() { list_begin(-1, "Choose", 100, 100, 300, 200, list_frame_light_window); }

  // Where list_draw puts row i.
  static int row_y(int i) { return 100 + 29 + 12 * i; }
};

void push(SDLKey sym) { harness::push_key(sym); }

TEST_F(ListGo, TypedKeysChooseTheirRowsInEitherCase) {
  begin_rows();
  list_add('A', "A.Apple");
  list_add('B', "B.Bread");
  list_draw();
  harness::push_text("b");
  EXPECT_EQ(LIST_GO(), 1);
  list_set_selection(0);
  harness::push_text("B");
  EXPECT_EQ(LIST_GO(), 1);
}

// Keys pressed before the list came up are dropped: a key pressed twice on one
// menu does not choose in the next. A window closed meanwhile still counts.
TEST_F(ListGo, KeysTypedBeforeTheListIsUpAreDropped) {
  begin_rows();
  list_add('A', "A.Apple");
  list_add('B', "B.Bread");
  list_draw();
  harness::type_ahead(SDLK_b, 'b');
  harness::type_ahead(SDLK_DOWN);
  push(SDLK_RETURN);
  EXPECT_EQ(LIST_GO(), 0);
}

TEST_F(ListGo, AWindowClosedAmongDroppedKeysStillLeavesTheList) {
  begin_rows();
  list_add('A', "A.Apple");
  list_add(key_escape, "ESC.Cancel");
  list_draw();
  harness::type_ahead(SDLK_a, 'a');
  SDL_Event close = {};
  close.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&close), 0);
  EXPECT_EQ(LIST_GO(), 1);
  EXPECT_EQ(quit_requested, 1);
}

// An end signal waiting for a save to end, or a window close pending, makes
// every key read give ESC: a list with an ESC entry leaves by it, but one
// without (the main menu, a yes/no question) waits for the player's own key
// or click instead of reading ESC again and again (the harness fails a game
// that does so at once). A click chooses the row under the mouse, and a click
// on no row chooses nothing, whatever row is highlighted.
struct WaitingEnd {
  const char* what;
  void (*begin)();
  void (*end)();
};
const WaitingEnd waiting_ends[] = {
    {"ASignalWaitsForASave",
     [] {
       begin_save_batch();
       end_signal_waiting = 1;
     },
     [] {
       EXPECT_EQ(end_signal_waiting, 1) << "the signal still waits for the save";
       forget_save_batch();
       end_signal_waiting = 0;
     }},
    {"AWindowCloseIsPending", [] { quit_requested = 1; }, [] { quit_requested = 0; }},
};

class ListGoWhileAnEndWaits : public ListGo, public ::testing::WithParamInterface<WaitingEnd> {
 protected:
  void SetUp() override {
    GetParam().begin();
    begin_rows();
    list_add('A', "A.Apple");
    list_add('B', "B.Bread");
    list_add('C', "C.Cheese");
    list_draw();
  }
  void TearDown() override { GetParam().end(); }
};

TEST_P(ListGoWhileAnEndWaits, AListWithoutAnEscEntryWaitsForTheKeyOfThePlayer) {
  harness::push_text("b");
  EXPECT_EQ(LIST_GO(), 1);
}

TEST_P(ListGoWhileAnEndWaits, AClickChoosesTheRowUnderTheMouseOrNothing) {
  GraphicsScreen::place_mouse(200, row_y(2));
  harness::push_click(200, row_y(2));
  EXPECT_EQ(LIST_GO(), 2) << "the click chose another row than the one it hit";
  list_set_selection(0);
  GraphicsScreen::place_mouse(30, 30);  // nowhere near the list
  harness::push_click(30, 30);
  harness::push_text("b");
  EXPECT_EQ(LIST_GO(), 1) << "a click on no row chose the highlighted one";
}

INSTANTIATE_TEST_SUITE_P(ListGo, ListGoWhileAnEndWaits, ::testing::ValuesIn(waiting_ends),
                         [](const auto& info) { return std::string(info.param.what); });

// Once the list is up every key counts, whatever else the same look at the
// queue brings first: Shift going down with its letter (as fast typists and
// key tools send them), a mouse move, a tick of the idle animation, a key no
// entry answers.
struct SameRead {
  const char* name;
  SDL_Event (*first)();
};
const SameRead same_reads[] = {
    {"ShiftPress", [] { return harness::key_event(SDLK_LSHIFT, KMOD_LSHIFT); }},
    {"MouseMove", [] { return harness::motion_event(5, 5, 3, 2); }},
    {"IdleTick", harness::idle_tick_event},
    {"KeyOfNoEntry", [] { return harness::key_event(SDLK_x, KMOD_NONE, 'x'); }},
};

class ListGoSameRead : public ListGo, public ::testing::WithParamInterface<SameRead> {};

TEST_P(ListGoSameRead, TheCapitalLetterThatComesWithItChooses) {
  begin_rows();
  list_add('E', "E.Eat");
  list_add('W', "W.Wait");
  list_draw();
  harness::push_in_one_read({GetParam().first(), harness::key_event(SDLK_w, KMOD_LSHIFT, 'W')});
  EXPECT_EQ(LIST_GO(), 1);
}

INSTANTIATE_TEST_SUITE_P(ListGo, ListGoSameRead, ::testing::ValuesIn(same_reads),
                         [](const ::testing::TestParamInfo<SameRead>& info) { return std::string(info.param.name); });

// A list that hands back each move is still up when it is run again: the key
// that came with the move is the next choice.
TEST_F(ListGo, AKeyThatCameWithAMoveIsTakenByTheNextRun) {
  begin_rows();
  list_add('A', "A.Apple");
  list_add('B', "B.Bread");
  list_add('C', "C.Cheese");
  list_set_options(-1, "", "", 1, 1);
  list_draw();
  harness::push_in_one_read({harness::key_event(SDLK_DOWN), harness::key_event(SDLK_c, KMOD_LSHIFT, 'C')});
  EXPECT_EQ(LIST_GO(), -1);
  EXPECT_EQ(LIST_GO(), 2);
}

TEST_F(ListGo, DownThenEnterChoosesTheNextRow) {
  begin_rows();
  list_add('A', "A.Apple");
  list_add('B', "B.Bread");
  list_draw();
  push(SDLK_DOWN);
  push(SDLK_RETURN);
  EXPECT_EQ(LIST_GO(), 1);
}

TEST_F(ListGo, KeepCaseMakesLowerCaseLettersMissUpperCaseKeys) {
  begin_rows();
  list_add('A', "A.Apple");
  list_add('B', "B.Bread");
  list_keep_case();
  list_draw();
  harness::push_text("bA");  // the b does nothing, the A chooses
  EXPECT_EQ(LIST_GO(), 0);
}

TEST_F(ListGo, AListOfLowerCaseKeysComparesExactly) {
  begin_rows();
  list_add('a', "a.apple");
  list_add('b', "b.bread");
  list_draw();
  harness::push_text("Bb");
  EXPECT_EQ(LIST_GO(), 1);
}

TEST_F(ListGo, ArrowsSkipSeparatorsAndDisabledRowsAndWrapBackToStart) {
  begin_rows();
  list_add('A', "A.Apple");
  list_add(-1, "---------");
  list_add('B', "B.Bread");
  list_add('C', "C.Cheese");
  list_disable_key('C');
  list_draw();
  push(SDLK_DOWN);  // over the separator to Bread
  push(SDLK_RETURN);
  EXPECT_EQ(LIST_GO(), 2);

  list_set_selection(2);
  push(SDLK_DOWN);  // past the disabled last row: back to where this run began
  push(SDLK_RETURN);
  EXPECT_EQ(LIST_GO(), 2);

  push(SDLK_UP);  // over the separator to Apple
  push(SDLK_RETURN);
  EXPECT_EQ(LIST_GO(), 0);
}

TEST_F(ListGo, DisabledRowsAreStillChosenByTheirKeys) {
  begin_rows();
  list_add('A', "A.Apple");
  list_add('B', "B.Bread");
  list_disable_key('B');
  list_draw();
  harness::push_text("b");
  EXPECT_EQ(LIST_GO(), 1);
}

TEST_F(ListGo, MeaninglessKeysAndTicksChooseNothing) {
  begin_rows();
  list_add(0, "A plain row");
  list_add('B', "B.Bread");
  list_draw();
  push(SDLK_INSERT);  // key code 0
  SDL_Event tick = {};
  tick.type = tick.user.type = SDL_USEREVENT;
  SDL_PushEvent(&tick);
  push(SDLK_ESCAPE);  // no ESC entry: nothing
  harness::push_text("b");
  EXPECT_EQ(LIST_GO(), 1);
}

TEST_F(ListGo, EnterOnAnEmptyListReturnsZero) {
  begin_rows();
  list_draw();
  push(SDLK_RETURN);
  EXPECT_EQ(LIST_GO(), 0);
}

TEST_F(ListGo, EndSelectableStopsTheArrowsButNotTheButtonKeys) {
  list_begin(-1, "", 100, 100, 300, 200, list_frame_light_window);
  list_add('A', "A.Apple");
  list_add('B', "B.Bread");
  list_add('C', "C.Cheese");
  list_end_selectable();
  list_add_textspot(13, 110, 250, "ENTER.All");
  list_add_textspot(27, 250, 250, "ESC");
  list_draw();
  push(SDLK_DOWN);
  push(SDLK_DOWN);
  push(SDLK_DOWN);
  push(SDLK_RETURN);
  EXPECT_EQ(LIST_GO(), 2);
  push(SDLK_ESCAPE);
  EXPECT_EQ(LIST_GO(), 4);
}

TEST_F(ListGo, ClicksChooseTheRowUnderTheMouseAndMissesAreIgnored) {
  begin_rows();
  list_add('A', "A.Apple");
  list_add('B', "B.Bread");
  list_add('C', "C.Cheese");
  list_draw();
  GraphicsScreen::place_mouse(200, row_y(2));
  harness::push_click(200, row_y(2));
  EXPECT_EQ(LIST_GO(), 2);

  GraphicsScreen::place_mouse(30, 30);  // nowhere near the list
  harness::push_click(30, 30);
  harness::push_text("a");
  EXPECT_EQ(LIST_GO(), 0);
}

TEST_F(ListGo, ReturnOnMoveHandsBackEachMoveAndKeepsTheBackground) {
  begin_rows();
  list_add('A', "A.Apple");
  list_add('B', "B.Bread");
  list_set_options(-1, "", "", 1, 1);
  list_draw();
  const uint32_t behind = harness::pixel_rgb(120, 290);
  push(SDLK_DOWN);
  EXPECT_EQ(LIST_GO(), -1);
  EXPECT_EQ(list_selection(), 1);
  EXPECT_EQ(MenuList.header.return_on_move, 2);

  // The caller draws over the list; the next run puts back the first background.
  fill_rect(100, 100, 399, 299, map_rgb(200, 0, 0));
  push(SDLK_RETURN);
  EXPECT_EQ(LIST_GO(), 1);
  EXPECT_EQ(harness::pixel_rgb(120, 290), behind);
}

TEST_F(ListGo, MouseOverARowSelectsIt) {
  begin_rows();
  list_add('A', "A.Apple");
  list_add('B', "B.Bread");
  list_set_options(-1, "", "", 0, 1);
  list_draw();
  // The mouse moves over the row while the list waits; the list sees where it
  // went at its next look, when the mouse moves on within the row.
  static int moves = 0;
  moves = 0;
  set_input_queue_empty_hook([] { SDL_WarpMouse(static_cast<Uint16>(200 + moves++), static_cast<Uint16>(row_y(1))); });
  EXPECT_EQ(LIST_GO(), -1);
  set_input_queue_empty_hook(nullptr);
  EXPECT_EQ(list_selection(), 1);
}

TEST_F(ListGo, HotSpotScreenGivesEnterToTheButtonBoundToIt) {
  list_begin(-1, "", 0, 0, 800, 600, list_frame_hotspots);
  list_add_hotspot('X', 100, 100, 50, 30);
  list_add_hotspot(13, 200, 100, 50, 30);
  push(SDLK_RETURN);
  EXPECT_EQ(LIST_GO(), 1);

  GraphicsScreen::place_mouse(120, 110);
  harness::push_click(120, 110);
  EXPECT_EQ(LIST_GO(), 0);
}

TEST_F(ListGo, HotSpotButtonChosenByKeyLeavesTheSelectionAtStart) {
  list_begin(-1, "", 0, 0, 800, 600, list_frame_hotspots);
  list_add_hotspot('X', 100, 100, 50, 30);
  list_add('Q', "Q.Quit");  // keyed but no rectangle
  harness::push_text("q");
  EXPECT_EQ(LIST_GO(), 1);
  EXPECT_EQ(list_selection(), 0);
}

TEST_F(ListGo, ScrollingMovesThroughAGrid) {
  list_begin(-1, "", 0, 0, 800, 600, list_frame_hotspots);
  list_enable_scrolling();
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) list_add_hotspot('a' + row * 3 + col, 100 + 60 * col, 100 + 40 * row, 50, 30);
  push(SDLK_RIGHT);
  push(SDLK_RIGHT);
  push(SDLK_DOWN);
  push(SDLK_LEFT);
  push(SDLK_RETURN);
  EXPECT_EQ(LIST_GO(), 4);
}

TEST_F(ListGo, ChoiceDimsTheListUnlessNoDim) {
  begin_rows();
  list_add('A', "A.Apple");
  list_add('B', "B.Bread");
  list_draw();
  const uint32_t before = harness::pixel_rgb(380, 280);
  harness::push_text("a");
  EXPECT_EQ(LIST_GO(), 0);
  EXPECT_NE(harness::pixel_rgb(380, 280), before);

  begin_rows();
  list_add('A', "A.Apple");
  list_set_options(-1, "", "", 1, 0);
  list_draw();
  const uint32_t undimmed = harness::pixel_rgb(380, 280);
  harness::push_text("a");
  EXPECT_EQ(LIST_GO(), 0);
  EXPECT_EQ(harness::pixel_rgb(380, 280), undimmed);
}

}  // namespace
