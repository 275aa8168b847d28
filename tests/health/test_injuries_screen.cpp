// The injuries screen: a line per ailment with its state, treatment and pain,
// and the wound marks on the body figure.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/player_record.h"
#include "core/random.h"
#include "gameflow/screen_templates.h"
#include "health/health.h"
#include "health/treatment_codes.h"
#include "health/wound_codes.h"
#include "health/wound_marks.h"
#include "items/items_fixture.h"
#include "screen/draw.h"
#include "screen/list_widget.h"

namespace {

// Top y of each of the first five list lines, 11 pixels apart.
constexpr int line_y[] = {49, 60, 71, 82, 93};

class InjuriesScreen : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    harness::copy_game_file("GAME.NFO");
    harness::copy_game_file("gameinfo");
  }
  // Fills one ailment slot; the pain is always set to 6 so each line draws a pain bar.
  static void ailment(int slot, int kind, int severity, int location, int side, int bleeding = 0, int state = 0) {
    player_record.wound_kind[slot] = static_cast<uint8_t>(kind);
    player_record.wound_severity[slot] = static_cast<uint8_t>(severity);
    player_record.wound_location[slot] = static_cast<uint8_t>(location);
    player_record.wound_side[slot] = static_cast<uint8_t>(side);
    player_record.wound_bleeding[slot] = static_cast<uint8_t>(bleeding);
    player_record.wound_pain[slot] = 6;
    player_record.wound_state[slot] = static_cast<uint8_t>(state);
  }
  // The screen as the list shows it, without running the list.
  static void draw_lines() {
    clear_screen();
    draw_wounds_screen();
    // The skin colour is sampled from the figure so that marks land only on pixels of that colour.
    set_mark_skin_colour(get_pixel(668, 100));
    // Sets up the list with the screen's frame so injuries_list draws its lines without waiting
    // for keys.
    list_begin(map_rgb(252, 252, 84), "", 10, 40, 490, 540, list_frame_hotspots);
    injuries_list();
  }
  // The pixels of the figure's area.
  static std::vector<uint32_t> figure() {
    std::vector<uint32_t> pixels;
    for (int y = 90; y < 400; ++y)
      for (int x = 570; x < 768; ++x) pixels.push_back(get_pixel(x, y));
    return pixels;
  }
  static bool any_pixel(int x1, int y1, int x2, int y2, uint32_t colour) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (get_pixel(x, y) == colour) return true;
    return false;
  }
  // Counts entries 290 wide, the width a wound line has, so other entries in the list do not
  // count.
  static int wound_lines() {
    int n = 0;
    for (int i = 0; i < list_count(); ++i)
      if (list_entry(i).w == 290) ++n;
    return n;
  }
};

TEST_F(InjuriesScreen, NoAilmentsAnEmptyListAndEscape) {
  harness::KeysWhenIdle keys({SDLK_ESCAPE});
  EXPECT_EQ(injuries_screen(), -1);
  EXPECT_EQ(wound_lines(), 0);
}

TEST_F(InjuriesScreen, PickingALineGivesItsSlot) {
  ailment(4, ailment_blunt, 1, location_knee, side_right);
  ailment(9, ailment_cut, 2, location_forearm, side_left);
  harness::KeysWhenIdle keys({SDLK_DOWN, SDLK_RETURN});
  // Down moves to the second line, and the return is its slot, 9, not its place in the list.
  EXPECT_EQ(injuries_screen(), 9);
  EXPECT_EQ(wound_lines(), 2);
}

TEST_F(InjuriesScreen, LinesShowBleedingStateAndTreatment) {
  ailment(0, ailment_cut, 1, location_thigh, side_right, 2, prognosis_very_serious);
  ailment(1, ailment_influenza, 1, 0, side_none, 0, prognosis_good);
  ailment(2, ailment_cut, 1, location_calf, side_left, 0, prognosis_average);
  player_record.wound_treatment_bits[2] = treatment_need_clean | treatment_need_dress;
  ailment(3, ailment_burn, 2, location_hand, side_right);
  player_record.wound_treatment_bits[3] = treatment_need_clean;
  // An unknown kind still draws a line, but with no method to count, no treatment bar.
  ailment(4, 7, 1, location_hand, side_right);  // no such kind: a damaged save
  player_record.wound_treatment_bits[4] = treatment_need_clean;
  draw_lines();
  EXPECT_TRUE(any_pixel(55, line_y[0], 340, line_y[0] + 9, colour_red())) << "the bleeding cut";
  EXPECT_FALSE(any_pixel(55, line_y[2], 340, line_y[2] + 9, colour_red()));
  EXPECT_TRUE(any_pixel(55, line_y[1], 340, line_y[1] + 9, colour_white())) << "the disease has its line";
  EXPECT_TRUE(any_pixel(55, line_y[2], 340, line_y[2] + 9, colour_white()));
  EXPECT_EQ(get_pixel(34, line_y[0] + 4), palette_colour(45)) << "very serious";
  EXPECT_EQ(get_pixel(34, line_y[1] + 4), palette_colour(196)) << "good";
  // Slot 2 needs cleaning and dressing and slot 3 only cleaning, so their bars differ at x 444.
  EXPECT_EQ(get_pixel(444, line_y[2] + 5), bar_colour(0)) << "fully treated: a full bar";
  EXPECT_EQ(get_pixel(427, line_y[3] + 5), bar_colour(50)) << "one of two methods";
  EXPECT_EQ(get_pixel(444, line_y[3] + 5), 0u);
  EXPECT_NE(get_pixel(427, line_y[4] + 5), bar_colour(50)) << "nothing to divide by: no bar";
  EXPECT_EQ(get_pixel(351, line_y[0] + 4), colour_green()) << "the pain bar";
}

TEST_F(InjuriesScreen, ALongDescriptionStopsBeforeTheInjuryColumn) {
  ailment(0, ailment_cut, 2, location_forearm, side_right, 2);
  player_record.wound_pain[0] = 0;  // no bar to hide what runs past
  // Slot −1 asks for the description of slot 0 as drawn, which must run past its 36 columns for
  // the test to mean anything.
  ASSERT_GT(std::strlen(wound_description(-1, 0)), 36u) << "a description longer than its column";
  draw_lines();
  EXPECT_TRUE(any_pixel(55, line_y[0], 340, line_y[0] + 9, colour_red()));
  // The red text stops before x 344, where the injury column begins.
  EXPECT_FALSE(any_pixel(344, line_y[0], 470, line_y[0] + 9, colour_red()));
}

TEST_F(InjuriesScreen, MarksFallOnSkinOnlyAndDiseasesHaveNone) {
  draw_lines();
  const std::vector<uint32_t> bare = figure();
  ailment(0, ailment_plague, 2, 0, side_none);
  draw_lines();
  // A disease gives the same figure pixels as no ailment at all.
  EXPECT_EQ(figure(), bare) << "a disease has no mark";
  const uint32_t skin = get_pixel(668, 100);
  struct Case {
    int kind, severity, location, side;
  };
  const Case cases[] = {
      {ailment_cut, 3, location_thorax, side_none},     {ailment_blunt, 2, location_skull, side_none},
      {ailment_puncture, 3, location_thigh, side_left}, {ailment_burn, 1, location_hand, side_right},
      {ailment_bite, 2, location_calf, side_right},     {ailment_bite, 3, location_upper_arm, side_left},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 100 + c.location);
    ailment(0, c.kind, c.severity, c.location, c.side);
    draw_lines();
    const std::vector<uint32_t> marked = figure();
    int changed = 0;
    for (size_t i = 0; i < bare.size(); ++i) {
      if (marked[i] == bare[i]) continue;
      ++changed;
      // Every changed pixel must have been skin in the bare figure, and each wound must change
      // more than 10.
      EXPECT_EQ(bare[i], skin) << "a mark pixel off the skin at " << i;
    }
    EXPECT_GT(changed, 10);
  }
}

// The marks are the same on every visit, and visiting leaves the game's own
// chances where they were.
TEST_F(InjuriesScreen, VisitsRepeatTheMarksAndLeaveTheGamesChances) {
  ailment(0, ailment_cut, 2, location_abdomen, side_none);
  ailment(5, ailment_blunt, 3, location_thigh, side_right);
  draw_lines();
  const std::vector<uint32_t> first = figure();
  draw_lines();
  // Drawing twice gives the same marks, so their placement does not depend on state left by a
  // draw.
  EXPECT_EQ(figure(), first);

  // Two screen visits between the same seed and the five draws must leave the game's random
  // sequence where it was.
  seed_random(77);
  std::vector<int> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(random_below(1000));
  seed_random(77);
  for (int visit = 0; visit < 2; ++visit) {
    harness::KeysWhenIdle keys({SDLK_ESCAPE});
    injuries_screen();
  }
  std::vector<int> after;
  for (int i = 0; i < 5; ++i) after.push_back(random_below(1000));
  EXPECT_EQ(after, expected);
}

// A cut, a bruise, a burn and a bite, saved for judging by eye.
TEST_F(InjuriesScreen, ScreenshotOfFourWounds) {
  ailment(0, ailment_cut, 2, location_forearm, side_right, 1, prognosis_serious);
  ailment(1, ailment_blunt, 2, location_thorax, side_none, 0, prognosis_average);
  ailment(2, ailment_burn, 2, location_thigh, side_left, 0, prognosis_good);
  ailment(3, ailment_bite, 3, location_calf, side_right, 0, prognosis_very_serious);
  player_record.wound_treatment_bits[1] = treatment_need_compress;
  ailment(4, ailment_influenza, 1, 0, side_none, 0, prognosis_healing);
  draw_lines();
  // Flips the drawn lines to the screen so the saved image holds them.
  flip_screen();
  EXPECT_TRUE(harness::save_screen_bmp(shot_path("injuries_screen.bmp")));
}

}  // namespace
