// Action codes: names, what the repeat key remembers, the world-map refusals
// and the help lines of the command keys.
#include <gtest/gtest.h>

#include <cstring>

#include "core/actions.h"
#include "core/player_record.h"
#include "support/harness.h"

namespace {

void on_map(const char* name) { std::memcpy(player_record.map_name, name, std::strlen(name) + 1); }

class Actions : public ::testing::Test {
 protected:
  // The work actions ask for a square: nothing is chosen.
  harness::FreshGame game_{harness::Outward::recorded_only};
  void SetUp() override {
    last_action = LastAction{0, 0, ""};
    player_record.movement_mode = 0;
    on_map("ZOOMMAP");
  }
};

TEST_F(Actions, NamesByCode) {
  EXPECT_STREQ(action_name(1), "Fell a tree");
  EXPECT_STREQ(action_name(-1), "Craft an item");
  EXPECT_STREQ(action_name(353), "Leather leggins");
  EXPECT_STREQ(action_name(400), "Reset triggered trap construct.");
  EXPECT_STREQ(action_name(900), "");
  EXPECT_STREQ(action_name(12345), "");
}

TEST_F(Actions, WhatTheRepeatKeyRemembers) {
  struct Case {
    const char* map;
    int code;
    int movement_mode;
    int remembered;  // the code last_action holds afterwards (1 was there before)
  };
  const Case cases[] = {
      {"ZOOMMAP", 1, 0, 1},        // fell a tree
      {"ZOOMMAP", 424, 0, 1},      // a drop is not kept
      {"BIGMAP", 240, 0, 240},     // refused on the world map, still remembered
      {"BIGMAP", 700, 0, 1},       // hauling refused and not remembered
      {"ZOOMMAP", 700, 0, 1},      // hauling is never kept
      {"ZOOMMAP", 455, 2, 1},      // sleep while swimming: refused
      {"ZOOMMAP", 9999, 0, 9999},  // a code without a handler is still remembered
  };
  for (const Case& c : cases) {
    last_action = LastAction{1, 0, ""};
    on_map(c.map);
    player_record.movement_mode = static_cast<uint8_t>(c.movement_mode);
    perform_action(c.code, 7, "text");
    EXPECT_EQ(last_action.code, c.remembered) << c.code << " on " << c.map;
  }
}

TEST_F(Actions, TheRepeatKeyPassesTheRememberedTextBackIntact) {
  perform_action(-1, 3, "Spear");
  perform_action(last_action.code, last_action.argument, last_action.text);
  EXPECT_EQ(last_action.code, -1);
  EXPECT_EQ(last_action.argument, 3);
  EXPECT_STREQ(last_action.text, "Spear");
}

TEST_F(Actions, ALongTextIsCutWhenRemembered) {
  char text[300];
  std::memset(text, 'z', sizeof text - 1);
  text[sizeof text - 1] = '\0';
  perform_action(2, 0, text);
  EXPECT_EQ(std::strlen(last_action.text), 99u);
}

TEST_F(Actions, RefusalOnlyOnTheWorldMap) {
  on_map("BIGMAP");
  EXPECT_EQ(refuse_on_world_map(), 1);
  on_map("BIGMAP2");
  EXPECT_EQ(refuse_on_world_map(), 0);
}

TEST(CommandHelp, LinesWithTheirKeyPrefix) {
  EXPECT_STREQ(command_help_line(1059), "F1.Start game-info browser; a hypertext guide to Tarnveld");
  EXPECT_STREQ(command_help_line('.'), "..Pass a turn - stand still for one turn");
  EXPECT_STREQ(command_help_line(13), "ENTER.Zoom in/out between wilderness and terrain map");
  EXPECT_STREQ(command_help_line('E'), "E.Eat something");
  EXPECT_EQ(std::string(command_help_line('#')).rfind("#.Extended commands - talk, ", 0), 0u);
  EXPECT_STREQ(command_help_text('Z'), "some action");
}

}  // namespace
