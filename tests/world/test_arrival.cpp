// Arrival descriptions of world cells, and entering sites without zooming.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/game_loop.h"
#include "core/player_record.h"
#include "screen/messages.h"
#include "screen/window.h"
#include "support/map_change_fixture.h"
#include "world/arrival.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain_codes.h"

using map_change_test::builds;
using map_change_test::OnWorldMap;

namespace {

// The tail closer() appends to every full description in the cases.
constexpr const char* CLOSER = "you take a closer look at this area.";
constexpr const char* LAKE_AHEAD =
    "By this lake, where the surface of the water reflects images of both you and the skies above, ";

// One compose_arrival case. The position is always (1000, 700), with the cell ahead to the north
// and the cell stepped from to the south.
struct ArrivalCase {
  const char* what;
  int code;       // the player's cell
  int ahead;      // the cell north of him (he faces north); 0 leaves the forest
  int came_from;  // the cell south of him, where he stepped from; 0 leaves the forest
  // Passed straight to compose_arrival. The labelled cases use 1 for an encounter and 2 for a site
  // entered, and the site case's text ends without CLOSER.
  int mode;
  const char* text;  // nullptr: nothing printed
  // nullptr skips the stem check.
  const char* stem;
  // The expected picture and on_side values of the composed description.
  int picture;
  int on_side;
};

std::string closer(const char* start) { return std::string(start) + CLOSER; }

TEST(Arrival, DescriptionsFollowTheCellAndTheLandAhead) {
  const std::string lake = closer(LAKE_AHEAD);
  const std::string river = closer("You hear the river flowing peacefully ahead as ");
  const std::string grove = closer("There is grove here and ");
  const std::string village = closer(
      "You shake the needles from your shoulders and come forward among the people. You are entering a "
      "koivulais village...");
  const std::string cave = closer("The mountainside here reveals an entrance to cave.");
  const std::string mountain_encounter =
      "Here, by the mountains, where the bones of the earth rise high towards the sky you encounter something.";
  // The first two cases differ only in came_from. Stepping in from the same lake code leaves
  // on_side at 0.
  const ArrivalCase cases[] = {
      {"spruce mire, lake ahead", 235, 182, 0, 0, lake.c_str(), "jarvi", 1, 1},
      {"spruce mire, lake ahead, came from a lake", 235, 182, 182, 0, lake.c_str(), "jarvi", 1, 0},
      {"spruce mire, river ahead: the river's words win", 235, 178, 0, 0, river.c_str(), "joki", 1, 1},
      {"ground with land all around", 250, 0, 0, 0, nullptr, "", 0, 0},
      {"grove", 16, 0, 0, 0, grove.c_str(), "lehto", 1, 0},
      {"village", 239, 0, 0, 0, village.c_str(), nullptr, 1, 0},
      {"cave", 60, 182, 0, 0, cave.c_str(), "luola", 1, 0},
      {"camp: it has no landscape picture, so nothing is said", 30, 0, 0, 0, nullptr, nullptr, 0, 0},
      {"mountain, an encounter", 94, 0, 0, 1, mountain_encounter.c_str(), "vuori", 1, 0},
      {"grove, a site entered", 16, 0, 0, 2, "There is grove here and ", "lehto", 1, 0},
  };
  OnWorldMap world;
  for (const ArrivalCase& c : cases) {
    SCOPED_TRACE(c.what);
    world.set_cell(1000, 700, c.code);
    world.set_cell(1000, 699, c.ahead != 0 ? c.ahead : 15);
    // Cells left at 0 in the table are filled with 15 here, so the forest case can be told apart.
    world.set_cell(1000, 701, c.came_from != 0 ? c.came_from : 15);
    // The previous position one cell south is the step compose_arrival sees the player as having
    // come from.
    previous_x = 1000;
    previous_y = 701;
    ArrivalDescription a;
    int printed = compose_arrival(c.mode, &a);
    // With no expected text, only the zero return is checked.
    if (c.text == nullptr) {
      EXPECT_EQ(printed, 0);
      continue;
    }
    // The assert stops the case, since a.text is read next.
    ASSERT_EQ(printed, 1);
    EXPECT_STREQ(a.text, c.text);
    if (c.stem != nullptr) {
      EXPECT_STREQ(a.stem, c.stem);
    }
    EXPECT_EQ(a.picture, c.picture);
    EXPECT_EQ(a.on_side, c.on_side);
  }
}

TEST(Arrival, VillageOfTheIslandersTakesAn) {
  OnWorldMap world;
  world.set_cell(1000, 700, 239);
  // culture_map is indexed by 32-cell blocks, [y >> 5][x >> 5], which here is [21][31].
  culture_map[700 >> 5][1000 >> 5] = 5;
  ArrivalDescription a;
  ASSERT_EQ(compose_arrival(0, &a), 1);
  EXPECT_NE(std::string(a.text).find("entering an islander village...you take a closer look"), std::string::npos);
}

TEST(Arrival, ArrivalTextSetsTheSideArrivalAndNothingDuringARecentring) {
  OnWorldMap world;
  world.set_cell(1000, 700, 235);
  world.set_cell(1000, 699, 182);
  previous_x = 1000;
  previous_y = 701;
  // While a recentring is pending, arrival_text leaves arrival_on_side alone. Cleared, the same
  // call sets it and fills message_buffer.
  recentre_pending = 1;
  arrival_on_side = 0;
  arrival_text(0);
  EXPECT_EQ(arrival_on_side, 0);
  recentre_pending = 0;
  arrival_text(0);
  EXPECT_EQ(arrival_on_side, 1);
  EXPECT_STREQ(message_buffer, (std::string(LAKE_AHEAD) + CLOSER).c_str());
}

struct SiteCase {
  const char* what;
  int code;
  int entered;
  int picture_request;
};

// An entered cell queues 25 local-map builds, five by five, with the cell first. It switches to
// ZOOMMAP, marks the player's position as -1 until he is placed, and sets map_change_pending. A
// forest cell changes none of these.
TEST(SiteEntry, CampsCavesAndSettledCellsAreEnteredOrdinaryForestIsNot) {
  const SiteCase cases[] = {
      {"camp", 30, 1, 0}, {"cave", 60, 1, 0}, {"settlement", 86, 1, 1}, {"village", 239, 1, 1}, {"forest", 15, 0, 0},
  };
  for (const SiteCase& c : cases) {
    SCOPED_TRACE(c.what);
    OnWorldMap world(1000, 700);
    world.set_cell(1000, 700, c.code);
    // Reset before every case, so the request seen comes from this call.
    show_arrival_picture = 0;
    EXPECT_EQ(enter_site_here(), c.entered);
    if (!c.entered) {
      EXPECT_TRUE(builds.empty());
      EXPECT_EQ(map_change_pending, 0);
      EXPECT_EQ(player_x, 1000);
      continue;
    }
    EXPECT_EQ(show_arrival_picture, c.picture_request);
    ASSERT_FALSE(builds.empty());
    EXPECT_EQ(builds[0].world_x, 1000);
    EXPECT_EQ(builds[0].world_y, 700);
    EXPECT_EQ(builds[0].rndhouse, ">1000,700#\nZOOM\n0\n6\n1000,700\nTESTER\nTESTER\nBIGMAP\n");
    EXPECT_EQ(builds.size(), 25u);  // the cell itself, then its 24 neighbours: none is stored
    EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
    EXPECT_EQ(player_x, -1);
    EXPECT_EQ(player_y, -1);
    EXPECT_EQ(player_record.block_world_x, 1000);
    EXPECT_EQ(player_record.block_world_y, 700);
    EXPECT_EQ(map_change_pending, 1);
  }
}

TEST(SiteEntry, ThePlayersOwnSettlementIsEnteredWhateverItsTerrain) {
  OnWorldMap world(1000, 700);
  // The marker flagged as the player's settlement is entered even though the cell keeps the
  // default terrain OnWorldMap gave it.
  int m = marker_index(1000, 700);
  marker_table[m].world_x = 1000;
  marker_table[m].world_y = 700;
  marker_table[m].site_flags = site_player_settlement;
  EXPECT_EQ(enter_site_here(), 1);
  EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(show_arrival_picture, 0);
}

TEST(SiteEntry, NothingOffTheWorldMap) {
  OnWorldMap world;
  // Code 30 is entered on the world map in the site test, but under ZOOMMAP nothing is entered or
  // built.
  world.set_cell(1000, 700, 30);
  std::snprintf(player_record.map_name, sizeof player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(enter_site_here(), 0);
  EXPECT_TRUE(builds.empty());
}

TEST(Homestead, BuildingsNearOutsideAVillageOnly) {
  OnWorldMap world;
  std::snprintf(player_record.map_name, sizeof player_record.map_name, "ZOOMMAP");
  player_record.block_world_x = 1000;
  player_record.block_world_y = 700;
  player_x = 232;
  player_y = 232;
  // Cells 72..391 span the five 64-cell blocks of the local map, so everything around is plain
  // forest.
  for (int y = 72; y < 392; ++y)
    for (int x = 72; x < 392; ++x) world_layers.terrain_layer[layer_index(x, y)] = terrain_coniferous_forest;
  EXPECT_EQ(homestead_nearby(), 0);
  // A building 63 east and 64 north is close enough for homestead_nearby to see it.
  world_layers.terrain_layer[layer_index(232 + 63, 232 - 64)] = terrain_inside_of_a_building;
  EXPECT_EQ(homestead_nearby(), 1);
  // Inside the village's block, the same building does not count.
  player_record.block_world_y = 705;  // the village's block
  EXPECT_EQ(homestead_nearby(), 0) << location_name(player_x, player_y);
  std::snprintf(player_record.map_name, sizeof player_record.map_name, "BIGMAP");
  EXPECT_EQ(homestead_nearby(), 0);
}

}  // namespace

namespace {

// The lake case is drawn headless. The frame colour at (36, 101) must not be black, and x =
// 60..400 in steps of 20 gives 18 samples on row 250.
TEST(Arrival, ThePictureOfTheLandAheadIsShownInABevelledBox) {
  OnWorldMap world;
  harness::HeadlessScreen screen;
  harness::copy_game_file("truegfx");
  build_colour_scheme();
  world.set_cell(1000, 700, 235);
  world.set_cell(1000, 699, 182);
  previous_x = 1000;
  previous_y = 701;
  arrival_text(0);
  harness::save_screen_bmp("arrival.bmp");
  // If the variable is set, it names an extra path for a copy of the shot.
  if (const char* keep = std::getenv("TARNVELD_KEEP_SHOTS")) harness::save_screen_bmp(keep);
  uint32_t frame = harness::pixel_rgb(36, 101);
  EXPECT_NE(frame, 0u);
  int differing = 0;
  for (int x = 60; x < 420; x += 20) differing += harness::pixel_rgb(x, 250) != frame;
  EXPECT_GT(differing, 10);  // the photograph, not the box's fill
  // Left of the box, at (20, 250), the screen stays black.
  EXPECT_EQ(harness::pixel_rgb(20, 250), 0u);
}

}  // namespace
