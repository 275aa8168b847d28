// Look here: the listing of things on a square and the words for its ground.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/object_codes.h"
#include "core/player_record.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/look.h"
#include "world/markers.h"
#include "world/terrain.h"

namespace {

constexpr int X = 240, Y = 236;

class Look : public testing::Test {
 protected:
  harness::FreshGame game;

  void SetUp() override {
    std::strcpy(player_record.map_name, "ZOOMMAP");
    build_terrain_table(7);
    more_prompt_off = 1;  // nobody answers a more-prompt here
    player_x = X - 5, player_y = Y;
  }
  static void add(int row, int type, int activity = 0) {
    harness::place_entry(row, type, X, Y);
    crdata[row].Activity = static_cast<uint8_t>(activity);
  }
};

// A trap's text follows its Activity: 100 reads as set, and activity_none as triggered (sprung).
TEST_F(Look, OneThingIsSeenWithItsArticle) {
  add(3, entry_fire);
  EXPECT_EQ(describe_things_here(X, Y), 1);
  EXPECT_STREQ(message_buffer, "#You see a fire here.");
  // Clears every entry, so the trap added next is the only thing on the square.
  harness::only_entries({});
  add(0, entry_trap, 100);
  describe_things_here(X, Y);
  EXPECT_STREQ(message_buffer, "#You see a set useless old trap here.");
  crdata[0].Activity = activity_none;  // sprung
  describe_things_here(X, Y);
  EXPECT_STREQ(message_buffer, "#You see a triggered useless old trap here.");
}

TEST_F(Look, SeveralThingsAreListedLineByLine) {
  add(0, entry_fire);
  add(1, entry_blood);
  add(2, entry_burnt_ground);
  EXPECT_EQ(describe_things_here(X, Y), 3);
  // With three things the listing is plain lines under a header, and message_buffer keeps the last
  // line shown. The return value still counts entries (3). No repeat count is left behind.
  EXPECT_STREQ(message_buffer, "burnt-out fire");  // plain lines, no capitals
  EXPECT_EQ(repeat_messages, 0);
}

// Roach rows hold 2 and 3, so they merge into "5 roaches". Bread has a count of 1 and is shown
// without a number. The return is 3 because it counts entries, not lines.
TEST_F(Look, EqualFoodsBeingPreparedShareOneLine) {
  // Two unique objects of one name: the line goes by the name, not the id.
  const int roach = harness::unique_object(0, category_food, "Roach");
  const int other_roach = harness::unique_object(1, category_food, "Roach");
  const int bread = harness::unique_object(2, category_food, "Bread");
  harness::place_entry(0, entry_preparing, X, Y, roach, 2);
  harness::place_entry(1, entry_preparing, X, Y, bread, 1);
  harness::place_entry(2, entry_preparing, X, Y, other_roach, 3);
  // Drops earlier recorded lines, so only this listing is compared.
  harness::forget_shown();
  EXPECT_EQ(describe_things_here(X, Y), 3);
  EXPECT_EQ(harness::shown_lines(), (std::vector<std::string>{"#Things that are here:", "5 roaches (being prepared)",
                                                              "bread (being prepared)"}));
}

TEST_F(Look, AnEmptySquareDescribesItsGround) {
  set_terrain(X, Y, terrain_ground);
  // The ground byte packs bedrock 2 and cover 2, which read together as "Moss covered crag".
  world_layers.ground_layer[layer_index(X, Y)] = static_cast<uint8_t>(with_bedrock(2, with_ground_cover(2, 0)));
  // An empty square lists nothing and returns 0; look_at_cell then gives the ground words instead.
  EXPECT_EQ(describe_things_here(X, Y), 0);
  look_at_cell(X, Y);
  EXPECT_STREQ(message_buffer, "Moss covered crag");
}

// F3 (or '/') asks for squares one after another until none is chosen.
TEST_F(Look, TheDistantLookDescribesSquaresUntilNoneIsChosen) {
  harness::HeadlessScreen screen;
  add(0, entry_fire);
  set_terrain(X + 1, Y, terrain_ground);
  world_layers.ground_layer[layer_index(X + 1, Y)] = static_cast<uint8_t>(with_bedrock(2, with_ground_cover(2, 0)));
  // A chosen square of (0, 0) ends the look, so this first run shows nothing.
  harness::choose_squares({{0, 0}});
  dispatch_command_key('/');
  EXPECT_EQ(harness::shown_lines(), std::vector<std::string>{}) << "cancelled at once";
  // Each chosen square is described in turn: the fire at (X, Y), then the bare ground east of it,
  // until (0, 0) stops the look.
  harness::choose_squares({{X, Y}, {X + 1, Y}, {0, 0}});
  dispatch_command_key('/');
  EXPECT_EQ(harness::shown_lines(), (std::vector<std::string>{"#You see a fire here.", "Moss covered crag"}));
}

// Cover picks the first word (2 moss, 1 lichen, 0 none) and bedrock the soil (2 crag, 1 base
// rock). Codes 15 and 22 give their own terrain name whatever the layer bits hold.
TEST_F(Look, GroundWordsFollowCoverAndSoil) {
  struct Case {
    int code, cover, bedrock;
    const char* text;
  } cases[] = {
      {terrain_ground, 2, 2, "Moss covered crag"},
      {terrain_ground, 1, 1, "Lichen covered base rock"},
      {terrain_ground, 0, 2, "Crag"},
      {terrain_ground, 0, 1, "Base rock"},
      {15, 0, 0, "Conifereous forest"},
      {22, 0, 0, "Open door"},
  };
  for (const Case& c : cases) {
    set_terrain(X, Y, c.code);
    world_layers.ground_layer[layer_index(X, Y)] =
        static_cast<uint8_t>(with_bedrock(c.bedrock, with_ground_cover(c.cover, 0)));
    EXPECT_STREQ(describe_cell(X, Y), c.text) << c.code;
  }
}

// The digging class depends on bedrock alone: 1 gives -1, 2 gives 0, and 0 or 3 give 1.
TEST_F(Look, DiggingClassBySoil) {
  struct Case {
    int bedrock, diggable;
  } cases[] = {{1, -1}, {2, 0}, {0, 1}, {3, 1}};
  for (const Case& c : cases) {
    world_layers.ground_layer[layer_index(X, Y)] = static_cast<uint8_t>(with_bedrock(c.bedrock, 0));
    EXPECT_EQ(digging_class_at(X, Y), c.diggable) << c.bedrock;
  }
}

TEST_F(Look, WorldMapNotesComeFirstThenTheGround) {
  // The world map name makes the look consult the marker table for this cell.
  std::strcpy(player_record.map_name, "BIGMAP");
  clear_marker_table();
  int row = marker_index(1200, 800);
  marker_table[row].world_x = 1200;
  marker_table[row].world_y = 800;
  marker_table[row].site_flags = site_player_settlement;
  describe_things_here(1200, 800);
  EXPECT_STREQ(message_buffer, "#There's your settlement at this location.");
  // A net flag on the same marker changes the note shown.
  marker_table[row].trap_flags = marker_net;
  describe_things_here(1200, 800);
  EXPECT_STREQ(message_buffer, "#There is net(s) set for catch at this location.");
  // Clears the marker, so no later test finds a settlement at this cell.
  clear_marker_table();
}

}  // namespace
