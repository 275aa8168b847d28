// The choice menu: how choices are labelled, and runs answered by scripted keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/actions.h"
#include "core/player_record.h"
#include "graphics_screen.h"
#include "screen/choice_menu.h"
#include "screen/list_widget.h"
#include "screen/messages.h"
#include "screen_fixture.h"
#include "support/harness.h"

namespace {

// Each label is the key, a dot, then the text. Key 0 takes the text's first letter in upper case
// ('e' gives 'E'). A 40-character text is cut to a 34-character label ending in "..". An action
// label keeps its full length and stores its action code. An entry with key -1 and empty text
// keeps -1 as its key.
TEST(ChoiceLabels, FirstLetterKeysCutLabelsAndGaps) {
  choice_clear();
  choice_add(0, "eat the berries");
  choice_add('A', "a text of forty characters, all of them!");  // 40 characters
  choice_add(-1, "");
  choice_add_action('T', "a long action label that is never cut by the menu", 450);
  ASSERT_EQ(choice_menu.count, 4);
  EXPECT_EQ(choice_menu.entries[0].key, 'E');
  EXPECT_STREQ(choice_menu.entries[0].label, "E.eat the berries");
  EXPECT_EQ(std::strlen(choice_menu.entries[1].label), 34u);
  EXPECT_STREQ(choice_menu.entries[1].label + 32, "..");
  EXPECT_EQ(choice_menu.entries[2].key, -1);
  EXPECT_STREQ(choice_menu.entries[3].label, "T.a long action label that is never cut by the menu");
  EXPECT_EQ(choice_menu.entries[3].action_code, 450);
}

TEST(ChoiceLabels, AFullMenuAndAnOverlongInfoTextDropWhatDoesNotFit) {
  choice_clear();
  // Sixty additions cycle through the letters, but the count stops at choice_entry_count, so the
  // extra entries are dropped and do not overwrite earlier ones.
  for (int i = 0; i < 60; ++i) choice_add('a' + i % 26, "x");
  EXPECT_EQ(choice_menu.count, choice_entry_count);
  std::string half(600, 'w');
  choice_add_info(half.c_str());
  choice_add_info(half.c_str());  // would pass 1,023 characters: dropped whole
  // Only the first 600 characters remain, so the info text is never cut part-way.
  EXPECT_EQ(std::strlen(choice_menu.info_text), 600u);
}

// The picture stored on entry 0, and its action argument, both come out as 77, the item's last
// argument, not any of the three values passed to choice_set_picture.
TEST(ChoiceLabels, PicturesOfBuildingsTakeTheirTerrainCode) {
  choice_clear();
  choice_add_item('B', "", 240, 77);
  choice_set_picture(515, 482, 0);
  EXPECT_EQ(choice_menu.entries[0].picture, 77);
  EXPECT_EQ(choice_menu.entries[0].action_argument, 77);
}

// Each run test starts with no recorded action, a set map name and three choices, of which only
// 'F' carries an action code (33).
class ChoiceRun : public ::testing::Test {
 protected:
  GraphicsScreen screen;
  void SetUp() override {
    last_action = LastAction{0, 0, ""};
    // Eight bytes copy the seven letters and their terminating NUL.
    std::memcpy(player_record.map_name, "ZOOMMAP", 8);
    choice_clear();
    choice_add('A', "Apples");
    choice_add('B', "Bread");
    choice_add_action('F', "Build a fire", 33);
  }
};

// ESC returns 0 and performs nothing.
TEST_F(ChoiceRun, EscapeCancelsWithoutAnAction) {
  harness::push_key(SDLK_ESCAPE);
  EXPECT_EQ(choice_run("FOOD"), 0);
  EXPECT_EQ(last_action.code, 0);
  // Three choices and no info text: 96 pixels high, ESC.Cancel the fifth row.
  EXPECT_EQ(MenuList.header.h, 96);
  // Row 4 holds key 27, the ESC code.
  EXPECT_EQ(list_entry_key(4), 27);
}

// A plain choice returns its key and performs nothing. The action choice returns 'F' and performs
// code 33, with ESC answering the follow-up question. It also writes "title: label" into the
// message buffer and records its index 2 in choice_last_index.
TEST_F(ChoiceRun, AKeyChoosesAndAnActionChoiceIsPerformed) {
  harness::push_text("b");
  EXPECT_EQ(choice_run("FOOD"), 'B');
  EXPECT_EQ(last_action.code, 0);
  harness::push_text("f");
  harness::push_key(SDLK_ESCAPE);  // the fire asks where: nowhere
  EXPECT_EQ(choice_run("FOOD"), 'F');
  EXPECT_EQ(last_action.code, 33);
  EXPECT_NE(std::strstr(message_buffer, "FOOD: Build a fire"), nullptr) << message_buffer;
  EXPECT_EQ(choice_last_index, 2);
}

TEST_F(ChoiceRun, MovingTheHighlightKeepsTheMenuOpen) {
  // DOWN moves the highlight from 'A' to 'B', and RETURN then picks the highlighted entry within
  // the same run.
  harness::push_key(SDLK_DOWN);
  harness::push_key(SDLK_RETURN);
  EXPECT_EQ(choice_run("FOOD"), 'B');
}

TEST_F(ChoiceRun, TheScreenUnderTheMenuComesBack) {
  draw_test_pattern(3);
  std::vector<uint32_t> before = screen_pixels();
  harness::push_key(SDLK_ESCAPE);
  choice_run("FOOD");
  // Every pixel must match after the menu closes, so the area under the menu is restored.
  EXPECT_TRUE(before == screen_pixels());
}

TEST_F(ChoiceRun, OnlyTwentyFiveEntriesAreShown) {
  choice_clear();
  for (int i = 0; i < 26; ++i) choice_add('A' + i, "choice");
  harness::push_key(SDLK_ESCAPE);
  choice_run("MANY");
  // Running the menu trims the count from 26 to 25, so the 26th key 'Z' is absent from the list.
  EXPECT_EQ(choice_menu.count, 25);
  EXPECT_EQ(list_find_key('Z'), -1);
}

}  // namespace
