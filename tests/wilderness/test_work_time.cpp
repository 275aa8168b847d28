// Work time by tools and roll, and the wilderness skills' option menus.
#include <gtest/gtest.h>

#include <cstring>

#include "core/actions.h"
#include "core/player_record.h"
#include "screen/choice_menu.h"
#include "screen/screen_fixture.h"
#include "support/harness.h"
#include "wilderness/wilderness.h"

namespace {

// TYOAIKA_mod scales the minutes by the tool, then by the roll, and rounds up.
TEST(WorkTime, ToolsAndRollStretchOrShortenTheMinutes) {
  struct Case {
    int minutes, quality, roll, expected;
  };
  // The cases show the factors. A quality q in 1..149 scales by 100/q, so 80 turns 60 into 75.
  // Roll 0 multiplies by 1.5, roll 1 by 1.25, roll 2 by 1 and roll 3 by 0.75. So 60 at quality 80
  // and roll 1 gives 60 × 1.25 = 75 × 1.25 = 93.75, which rounds up to 94.
  const Case cases[] = {
      {60, 80, 1, 94},                     // 75 for the tool, then 93.75 for the failure
      {30, 100, 2, 30},                    // the right tool and a plain success
      {30, 150, 2, 30},                    // 150 and more is no tool rating at all
      {30, 0, 2, 30},                      // nor is 0 or less
      {30, -5, 2, 30},   {30, 50, 0, 90},  // twice as long, then half again
      {10, 100, 3, 8},                     // 7.5 rounded up
      {30, 100, 5, 30},                    // an unknown roll scales nothing
      {30, 100, -1, 30}, {0, 100, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TYOAIKA_mod(c.minutes, c.quality, c.roll), c.expected)
        << c.minutes << " min, quality " << c.quality << ", roll " << c.roll;
}

// The minutes become minutes × 100 / percent, rounded up: 144 at 200% gives 72, and 100 at 30%
// gives 333.3, so 334. A percent of zero or below leaves the minutes unchanged.
TEST(WorkTime, ByPercentWithoutUpperBoundAndPlainForNoPercent) {
  struct Case {
    int minutes, percent, expected;
  };
  const Case cases[] = {
      {144, 200, 72}, {144, 100, 144}, {100, 30, 334}, {144, 0, 144}, {144, -20, 144},
  };
  for (const Case& c : cases)
    EXPECT_EQ(work_time_by_percent(c.minutes, c.percent), c.expected) << c.minutes << " min at " << c.percent << "%";
}

// The menus run with the map name ZOOMMAP. The eight bytes copied include the terminator.
class SkillMenus : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    std::memcpy(player_record.map_name, "ZOOMMAP", 8);
  }
};

// The menu is answered by one key; whatever the chosen work then asks for is
// cancelled.
void choose(void (*menu)(), SDLKey key) {
  // Resetting here means a menu that starts nothing leaves code 0, which is what the cancel test
  // reads.
  last_action = LastAction{0, 0, ""};
  // The first key answers the menu. The four Escapes back out of whatever the chosen work then
  // asks.
  harness::KeysWhenIdle keys({key, SDLK_ESCAPE, SDLK_ESCAPE, SDLK_ESCAPE, SDLK_ESCAPE});
  menu();
  // Leftover Escapes are dropped so they cannot reach the next menu.
  harness::clear_events();
}

// Each case pairs a menu and its key with the code and argument left in last_action. Survival's s
// and traps' f both give code 240 and differ only in the argument.
TEST_F(SkillMenus, EachKeyStartsItsAction) {
  struct Case {
    void (*menu)();
    SDLKey key;
    int code, argument;
  };
  const Case cases[] = {
      {timbercraft_menu, SDLK_f, 1, 0},  {timbercraft_menu, SDLK_c, 3, 0},  {timbercraft_menu, SDLK_s, 4, 0},
      {timbercraft_menu, SDLK_l, 2, 0},  {timbercraft_menu, SDLK_b, 6, 0},  {timbercraft_menu, SDLK_p, 5, 0},
      {survival_menu, SDLK_c, 32, 0},    {survival_menu, SDLK_b, 33, 0},    {survival_menu, SDLK_s, 240, 31},
      {survival_menu, SDLK_h, 35, 0},    {hidework_menu, SDLK_s, 36, 0},    {hidework_menu, SDLK_c, 43, 0},
      {hidework_menu, SDLK_u, 37, 0},    {hidework_menu, SDLK_t, 38, 0},    {hidework_menu, SDLK_d, 39, 0},
      {agriculture_menu, SDLK_s, 30, 0}, {agriculture_menu, SDLK_p, 31, 0}, {agriculture_menu, SDLK_h, 29, 0},
      {agriculture_menu, SDLK_t, 28, 0}, {agriculture_menu, SDLK_g, 27, 0}, {fishing_menu, SDLK_1, 500, 0},
      {fishing_menu, SDLK_2, 501, 0},    {fishing_menu, SDLK_3, 502, 0},    {traps_menu, SDLK_1, 392, 0},
      {traps_menu, SDLK_2, 393, 0},      {traps_menu, SDLK_3, 394, 0},      {traps_menu, SDLK_4, 395, 0},
      {traps_menu, SDLK_5, 396, 0},      {traps_menu, SDLK_6, 397, 0},      {traps_menu, SDLK_f, 240, 42},
      {traps_menu, SDLK_b, 402, 0},      {traps_menu, SDLK_r, 400, 0},      {traps_menu, SDLK_d, 391, 0},
  };
  for (const Case& c : cases) {
    choose(c.menu, c.key);
    // Letter and digit key codes equal their characters, so the cast prints the key itself.
    EXPECT_EQ(last_action.code, c.code) << "key " << static_cast<char>(c.key);
    EXPECT_EQ(last_action.argument, c.argument) << "key " << static_cast<char>(c.key);
  }
}

// Here Escape is the answer to the menu itself.
TEST_F(SkillMenus, CancellingStartsNothing) {
  for (void (*menu)() : {timbercraft_menu, survival_menu, hidework_menu, agriculture_menu, fishing_menu, traps_menu}) {
    choose(menu, SDLK_ESCAPE);
    EXPECT_EQ(last_action.code, 0);
  }
}

// choice_menu still holds the entries of the last menu shown after choose returns, so they can be
// inspected afterwards.
TEST_F(SkillMenus, HelpTopicsOfTheEntries) {
  choose(hidework_menu, SDLK_ESCAPE);
  for (int i = 0; i < choice_menu.count; ++i) EXPECT_STREQ(choice_menu.entries[i].topic, "HIDEWORKING");
  choose(timbercraft_menu, SDLK_ESCAPE);
  for (int i = 0; i < choice_menu.count; ++i) EXPECT_STREQ(choice_menu.entries[i].topic, "");
  choose(traps_menu, SDLK_ESCAPE);
  struct Case {
    int key;
    const char* topic;
  };
  const Case cases[] = {{'1', "LIGHT LEVER TRAP"}, {'4', "HEAVY DEADFALL BEAR TRAP"},
                        {'6', "TRAP-PIT"},         {'8', "LOOP SNARE"},
                        {'F', "TRAP-FENCE"},       {'?', "TRAPPING"}};
  for (const Case& c : cases) {
    const ChoiceEntry* found = nullptr;
    // The scan takes the last entry with the key. A key that is missing leaves found null, and the
    // assert then stops the test.
    for (int i = 0; i < choice_menu.count; ++i)
      if (choice_menu.entries[i].key == c.key) found = &choice_menu.entries[i];
    ASSERT_NE(found, nullptr) << static_cast<char>(c.key);
    EXPECT_STREQ(found->topic, c.topic) << static_cast<char>(c.key);
  }
}

}  // namespace
