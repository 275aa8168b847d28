// The side panel for the fixture character: cell texts and bars, the posture
// word and activity picture, the command and repeat lines.
#include <gtest/gtest.h>

#include <cstring>

#include "core/actions.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "panel_fixture.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"
#include "screen_fixture.h"
#include "support/builders.h"

namespace {

using harness::pixel_rgb;

class SidePanel : public PanelScreenTest {
 protected:
  void SetUp() override {
    PanelScreenTest::SetUp();
    harness::carry_load(0, 23.5f);
    player_record.total_pain = 25;
    player_record.blood_loss = 24;
    player_record.endurance = 12;
    player_record.body_weight = 160;
    player_record.starvation = 0;
    player_record.posture = posture_upright;
    player_record.movement_mode = 0;
    running = 0, sneaking = 0, sleeping = 0;
    work_picture_shown = 0;
    last_action = {0, 0, ""};
    build_side_panel();
    refresh_side_panel();
  }
  // The red run of a bar cell: the last red pixel's offset from the cell's x, 0 for none.
  static int bar_end(int index) {
    int x = cell_position[index][0], y = cell_position[index][1];
    int end = 0;
    for (int dx = 1; dx <= 48; ++dx)
      if (pixel_rgb(x + dx, y + 4) == rgb(168, 0, 0)) end = dx;
    return end;
  }
};

TEST_F(SidePanel, CellsSitWhereThePanelPutsThem) {
  const int expected[][3] = {{0, 513, 47}, {1, 594, 47},   {2, 513, 70},   {3, 594, 70},  {4, 513, 94},
                             {5, 594, 94}, {11, 513, 117}, {12, 594, 117}, {7, 594, 141}, {6, 513, 164}};
  for (const auto& e : expected) {
    EXPECT_EQ(cell_position[e[0]][0], e[1]) << "cell " << e[0];
    EXPECT_EQ(cell_position[e[0]][1], e[2]) << "cell " << e[0];
  }
  save_screenshot("panel");
}

TEST_F(SidePanel, CellsShowTheCharactersValues) {
  EXPECT_TRUE(text_at(522, 47, "23.5", text_code_colour(14)));
  EXPECT_TRUE(text_at(607, 47, "-4%", text_code_colour(4)));     // 23.5 lb at ENDURANCE 12
  EXPECT_TRUE(text_at(603, 71, "None", text_code_colour(14)));   // no fatigue
  EXPECT_TRUE(text_at(603, 94, "-25%", text_code_colour(4)));    // the pain
  EXPECT_TRUE(text_at(603, 118, "None", text_code_colour(14)));  // no starvation
  EXPECT_TRUE(text_at(603, 141, "-29%", text_code_colour(12)));  // pain and load
  // every label whole: no field or icon cuts its descenders
  const struct {
    int x, y;
    const char* label;
    int code;
  } labels[] = {{513, 36, "Carrying", 1007},  {594, 36, "Penalty:", 1015},    {513, 59, "Fatigue", 1007},
                {513, 83, "Injury", 1007},    {513, 106, "Starvation", 1007}, {594, 130, "Total:", 1015},
                {513, 153, "Bloodloss", 1007}};
  for (const auto& l : labels) EXPECT_TRUE(text_at(l.x, l.y, l.label, text_code_colour(l.code))) << l.label;
  EXPECT_TRUE(text_at(565, 47, "Lbs", text_code_colour(1014)));
  EXPECT_EQ(bar_end(2), 0);   // fatigue 0: an empty field
  EXPECT_EQ(bar_end(4), 12);  // 25 of 100: 12 of 48 pixels
  EXPECT_EQ(bar_end(6), 24);  // 24 of 4 x 12
}

// The pack changed behind the stored weight (a refused job put things back):
// the panel still shows what is carried, and burdens by it.
TEST_F(SidePanel, CarryingIsWhatThePackWeighsNow) {
  harness::carry_load(0, 43.5f);
  player_record.carried_weight = 23.5f;
  refresh_side_panel();
  EXPECT_TRUE(text_at(522, 47, "43.5", text_code_colour(14)));
  EXPECT_TRUE(text_at(607, 47, "-8%", text_code_colour(4)));     // 43.5 lb at ENDURANCE 12
  EXPECT_TRUE(text_at(603, 141, "-33%", text_code_colour(12)));  // pain and load
}

TEST_F(SidePanel, BarsFollowTheirShareAndNeverDivideByZero) {
  struct Case {
    int value, maximum, end;
  } cases[] = {
      {1, 1020, 0},               // over 1,000 and below a twentieth: no bar
      {60, 1020, 3},              // a bar of 3 pixels
      {100, 100, 46},             // the whole value ends one short of the field's edge
      {47, 48, 47},   {5, 0, 0},  // endurance 0
      {0, 100, 0},
  };
  for (const Case& c : cases) {
    set_cell(6, "", c.value, c.maximum);
    EXPECT_EQ(bar_end(6), c.end) << c.value << " of " << c.maximum;
  }
  player_record.endurance = 0;
  player_record.blood_loss = 10;
  fill_status_values();
  EXPECT_EQ(bar_end(6), 0);
}

// The hunger bar shows the hunger level less 30 of 225, the thirst bar the
// thirst less 150 of 2,850; each row sits on one side of the pixel where the
// bar first shows, reaches its middle, or fills.
TEST_F(SidePanel, HungerAndThirstBarsFillByTheirShare) {
  struct Case {
    const char* what;
    int hunger, thirst;  // hunger level (the stomach's emptiness at an energy of 1,600), thirst
    int hunger_pixels, thirst_pixels;
  } cases[] = {
      {"fed and watered", 0, 0, 0, 0},    {"just short of the first pixel", 32, 178, 0, 0},
      {"the first pixel", 33, 179, 1, 1}, {"just short of the middle", 142, 1575, 37, 37},
      {"the middle", 143, 1576, 38, 38},  {"one pixel short of full", 252, 2971, 74, 74},
      {"full", 253, 2972, 75, 75},        {"starving and parched", 255, 3000, 75, 75},
  };
  // The coloured run of a bar 75 wide drawn at (678, y): its pixels from x 679 on.
  auto bar_pixels = [](int y) {
    int n = 0;
    for (int x = 679; x <= 754; ++x)
      if (pixel_rgb(x, y + 5) != 0) ++n;
    return n;
  };
  player_record.energy = 1600;  // the stomach's emptiness is then the hunger level itself
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player_record.stomach = static_cast<uint8_t>(255 - c.hunger);
    player_record.thirst = c.thirst;
    ASSERT_EQ(hunger_value(-1), c.hunger);
    refresh_side_panel();
    EXPECT_EQ(bar_pixels(211), c.hunger_pixels);
    EXPECT_EQ(bar_pixels(224), c.thirst_pixels);
  }
}

TEST_F(SidePanel, PostureWordAndActivityFollowTheCharacter) {
  struct Case {
    int posture, asleep, run, hide, mode;
    const char* word;
    int r, g, b, activity;
  } cases[] = {
      {0, 0, 0, 0, 0, "Walking", 171, 171, 171, 1},    {0, 0, 1, 0, 0, "Running", 100, 255, 255, 5},
      {1, 0, 0, 0, 0, "Fallen", 255, 87, 87, 3},       {1, 1, 0, 0, 0, "Sleeping", 255, 87, 87, 6},
      {3, 0, 0, 0, 0, "Shocked", 168, 0, 0, 6},        {4, 0, 0, 0, 0, "Fainted", 87, 87, 87, 6},
      {0, 0, 0, 0, 9, "Hauling", 255, 255, 255, 1},    {0, 0, 1, 0, 7, "Skiing", 255, 255, 255, 5},
      {0, 0, 1, 1, 0, "Hiding", 84, 252, 84, 2},       {0, 0, 0, 0, 3, "Watercraft", 100, 149, 237, 4},
      {0, 0, 0, 0, 2, "Swimming", 171, 171, 171, 204},
  };
  for (const Case& c : cases) {
    player_record.posture = static_cast<uint8_t>(c.posture);
    player_record.movement_mode = static_cast<uint8_t>(c.mode);
    sleeping = static_cast<unsigned char>(c.asleep);
    running = static_cast<unsigned char>(c.run);
    sneaking = static_cast<unsigned char>(c.hide);
    refresh_side_panel();
    EXPECT_EQ(activity_code, c.activity) << c.word;
    EXPECT_EQ(shown_activity, c.activity) << c.word;
    EXPECT_TRUE(text_at(673 + 24, 158, c.word, map_rgb(c.r, c.g, c.b))) << c.word;
    EXPECT_EQ(running, c.run && !c.hide ? 1 : 0) << c.word << ": hiding stops the running";
  }
  sneaking = 0;
}

TEST_F(SidePanel, WorkPictureStaysUntilTheNextCommand) {
  show_activity_picture(102);  // felling
  EXPECT_EQ(shown_activity, 102);
  EXPECT_EQ(work_picture_shown, 1);
  refresh_side_panel();
  EXPECT_EQ(shown_activity, 102);
  work_picture_shown = 0;  // the game loop, before the next command
  refresh_side_panel();
  EXPECT_EQ(shown_activity, 1);
  EXPECT_STREQ(activity_picture(77), "act_standing.jpg");
  EXPECT_STREQ(activity_picture(4), "watercraft.png");
}

// Every activity's picture; a work picture is one that a plain posture picture
// may not replace before the next command.
TEST_F(SidePanel, EveryActivityShowsItsPicture) {
  struct Picture {
    int code;
    const char* file;
  };
  const Picture plain[] = {{1, "act_standing.jpg"},    {2, "act_hiding.jpg"},    {3, "act_fallen.jpg"},
                           {4, "watercraft.png"},      {5, "act_running.jpg"},   {6, "act_sleep.jpg"},
                           {100, "act_physician.jpg"}, {101, "act_ritual.jpg"},  {103, "act_archery.jpg"},
                           {106, "act_fish.jpg"},      {204, "act_swimming.jpg"}};
  const Picture work[] = {{102, "act_treefall.jpg"}, {104, "act_trapset.jpg"},  {105, "act_firemake.jpg"},
                          {107, "act_fireburn.jpg"}, {108, "act_woodwork.jpg"}, {109, "act_bigwoodwork.jpg"},
                          {110, "act_gotfish.jpg"},  {200, "act_harvest.jpg"},  {201, "act_shroomharvest.jpg"},
                          {202, "act_tanning.jpg"},  {203, "act_dry.jpg"}};
  const auto shows = [](const Picture& p, int is_work) {
    EXPECT_STREQ(activity_picture(p.code), p.file) << p.code;
    work_picture_shown = 0;
    show_activity_picture(p.code);
    EXPECT_EQ(shown_activity, p.code);
    EXPECT_EQ(work_picture_shown, is_work) << p.file;
  };
  for (const Picture& p : plain) shows(p, 0);
  for (const Picture& p : work) shows(p, 1);
}

// The chopping pictures, felling a tree and chopping a trunk into blocks, keep
// what is chopped inside their frame: no crown or log runs into the columns
// along its left and right edges, to be cut off there.
TEST_F(SidePanel, TheChoppingPicturesStayInsideTheirFrame) {
  for (int code : {102, 109}) {
    work_picture_shown = 0;
    show_activity_picture(code);
    int crown = 0, wood = 0;
    for (int y = 27; y <= 183; ++y) {
      for (int x : {667, 668, 669, 786, 787, 788}) {
        const uint32_t p = pixel_rgb(x, y);
        const int r = static_cast<int>(p >> 16), g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
        crown += g > r + 44 && g > b + 33;  // greener than the forest behind
        wood += r > g + 15 && r > b + 30;
      }
    }
    EXPECT_EQ(crown, 0) << activity_picture(code);
    EXPECT_EQ(wood, 0) << activity_picture(code);
  }
}

TEST_F(SidePanel, CommandAndRepeatLinesAreCutToFit) {
  uint32_t steel = map_rgb(176, 196, 222);
  show_command_line("Fell the tall spruce!!!");  // 23 characters
  EXPECT_TRUE(text_at(575, 530, "Fell the tall spruce..", steel));
  show_command_line("Look");
  EXPECT_TRUE(text_at(575, 530, "Look", steel));
  EXPECT_EQ(pixel_rgb(575 + 8 * 5 + 2, 534), 0u);  // the longer text is gone
  last_action = {240, 4, ""};                      // building: named by its terrain
  show_repeat(1);
  EXPECT_TRUE(text_at(585, 549, "Fireplace", map_rgb(252, 252, 84)));
}

}  // namespace
