// The world layers, the map modes and conversions, the searches and names,
// on the fixture world filled straight into the layers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/crdata.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "screen/draw.h"
#include "support/builders.h"
#include "support/fixture_world.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain.h"

namespace {

void set_map_name(const char* name) {
  std::memset(player_record.map_name, 0, sizeof player_record.map_name);
  std::strncpy(player_record.map_name, name, sizeof player_record.map_name);
}

class FixtureLayers : public ::testing::Test {
 protected:
  harness::FreshGame game;

  void SetUp() override {
    build_terrain_table(7);
    player_record.month = 7;
    const fixture::FixtureWorld& w = fixture::fixture_world();
    std::memcpy(world_layers.world_terrain, w.terrain.data(), LAYER_CELLS);
    std::memcpy(world_layers.terrain_layer, w.terrain.data(), LAYER_CELLS);
    std::memcpy(culture_map, w.cultures.data(), sizeof culture_map);
    on_world_map(fixture::CENTRE_X, fixture::CENTRE_Y);
  }
  void on_world_map(int x, int y) {
    set_map_name("BIGMAP");
    player_x = x;
    player_y = y;
  }
  void on_local_map(int centre_x, int centre_y, int x, int y) {
    set_map_name("ZOOMMAP");
    player_record.block_world_x = centre_x;
    player_record.block_world_y = centre_y;
    player_x = x;
    player_y = y;
  }
};

TEST_F(FixtureLayers, AccessorsStayInsideTheLayers) {
  EXPECT_EQ(get_terrain(-1, 5), terrain_unexplored);
  EXPECT_EQ(get_terrain(3073, 5), terrain_unexplored);
  EXPECT_EQ(get_terrain(5, 2049), terrain_unexplored);
  world_layers.terrain_layer[2048 * 3073 + 3072] = 77;  // the spare corner cell
  EXPECT_EQ(get_terrain(3072, 2048), 77);
  EXPECT_EQ(world_terrain_at(-5, -5), terrain_unexplored);
  EXPECT_EQ(world_memory_at(4000, 0), 32);
  set_seen_cell(-1, 0, 9);
  set_display_cell(3073, 2049, 9);
  set_mark_cell(-7, 3, 1);
  EXPECT_EQ(seen_cell_at(-1, 0), 0);
  EXPECT_EQ(mark_cell_at(-7, 3), 0);
  EXPECT_EQ(visibility_at(99999, 0), ':');
  EXPECT_EQ(is_lit_cell(3072, 0), 0);
  EXPECT_EQ(height_at(-1, 4), 0);
}

TEST_F(FixtureLayers, MapModeFollowsTheExactMapName) {
  struct Case {
    const char* name;
    int world;
  };
  const Case cases[] = {{"BIGMAP", 1}, {"ZOOMMAP", 0}, {"BIGMAP2", 0}, {"SCENE1", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_map_name(c.name);
    EXPECT_EQ(is_world_map(), c.world);
    EXPECT_EQ(map_mode, c.world ? MAP_MODE_WORLD : MAP_MODE_LOCAL);
  }
  // A full twelve-byte name without its end is still a local map.
  std::memcpy(player_record.map_name, "BIGMAPBIGMAP", 12);
  EXPECT_EQ(is_world_map(), 0);
}

TEST_F(FixtureLayers, SetTerrainOnALocalMapTouchesOnlyTheLayer) {
  on_local_map(1000, 700, 232, 232);
  set_terrain(230, 230, terrain_shelter);
  EXPECT_EQ(terrain_at(230, 230), terrain_shelter);
  EXPECT_EQ(world_terrain_at(230, 230), terrain_coniferous_forest);
  set_terrain(-4, 9000, terrain_shelter);  // outside: dropped
}

TEST_F(FixtureLayers, BlocksOfTheLocalBlock) {
  struct Case {
    int coordinate, block;
  };
  const Case cases[] = {{50, 2},  {71, 2},  {72, -2}, {135, -2}, {136, -1}, {199, -1}, {200, 0},
                        {263, 0}, {264, 1}, {327, 1}, {328, 2},  {391, 2},  {392, 2},  {1000, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coordinate);
    EXPECT_EQ(zoom_block_of_x(c.coordinate), c.block);
    EXPECT_EQ(zoom_block_of_y(c.coordinate), c.block);
  }
}

TEST_F(FixtureLayers, ConversionsRoundTripAtTheBlockEdges) {
  on_local_map(1000, 700, 232, 232);
  for (int b = -2; b <= 2; ++b) {
    for (int i : {0, 63}) {
      int cell = BLOCK_MIDDLE + 64 * b + i;
      SCOPED_TRACE(cell);
      EXPECT_EQ(world_x_of(cell), 1000 + b);
      EXPECT_EQ(world_y_of(cell), 700 + b);
      // And back: the world cell's local map starts at the cell's block edge.
      EXPECT_EQ(BLOCK_MIDDLE + 64 * (world_x_of(cell) - 1000) + i, cell);
    }
  }
  player_x = 140;
  player_y = 390;
  EXPECT_EQ(player_world_x(), 999);
  EXPECT_EQ(player_world_y(), 702);
  on_world_map(1234, 567);
  EXPECT_EQ(player_world_x(), 1234);
  EXPECT_EQ(world_y_of(567), 567);
}

TEST_F(FixtureLayers, DirectionSteps) {
  const int dx[] = {1, 1, 0, -1, -1, -1, 0, 1};
  const int dy[] = {0, -1, -1, -1, 0, 1, 1, 1};
  for (int d = 0; d < 8; ++d) {
    EXPECT_EQ(dir_dx(d), dx[d]);
    EXPECT_EQ(dir_dy(d), dy[d]);
  }
  EXPECT_EQ(dir_dx(8), 0);
  EXPECT_EQ(dir_dy(-1), 0);
}

TEST_F(FixtureLayers, CulturesNeverFallOutsideTheTable) {
  EXPECT_EQ(culture_of_world_cell(1000, 700), 6);
  EXPECT_EQ(culture_of_world_cell(992, 703), 6);  // same 32 x 32 block
  EXPECT_EQ(culture_of_world_cell(1024, 700), 10);
  EXPECT_EQ(culture_of_world_cell(3072, 0), 10);
  EXPECT_EQ(culture_of_world_cell(-1, 0), 10);
  culture_map[0][0] = 255;  // what a short culture file leaves
  EXPECT_EQ(culture_of_world_cell(5, 5), 10);
  EXPECT_STREQ(culture_adjective(1), "driikil\xE4is");
  EXPECT_STREQ(culture_adjective(255), "vagabond");
  on_local_map(1000, 700, 232, 232);
  EXPECT_EQ(culture_at(232, 232), 6);
  set_culture_at(330, 232, 4);  // world cell (1002, 700): the same block
  EXPECT_EQ(culture_of_world_cell(1000, 700), 4);
}

TEST_F(FixtureLayers, NearestWorldTerrain) {
  // The lake lies at x 1003..1006, y 698..701. Diagonal steps weigh half, so
  // its north-west corner (3 east, 2 north) is nearer than (3 east, 0).
  EXPECT_EQ(find_nearest_world_terrain(terrain_water_182, 1000, 700, 20, 0), 16);
  EXPECT_EQ(nearest_found.x, 1003);
  EXPECT_EQ(nearest_found.y, 698);
  EXPECT_EQ(nearest_found.distance, 2);
  EXPECT_EQ(nearest_found.direction, 1);
  // With an inner radius the centre row and column are left out entirely.
  EXPECT_EQ(find_nearest_world_terrain(terrain_water_182, 1004, 700, 20, 1), 16 - 4 - 3);
  EXPECT_NE(nearest_found.y, 700);
  EXPECT_NE(nearest_found.x, 1004);
  // Nothing found.
  EXPECT_EQ(find_nearest_world_terrain(terrain_mountain, 1000, 700, 20, 0), 0);
  EXPECT_EQ(nearest_found.distance, 1000);
  EXPECT_EQ(nearest_found.x, -1);
  // The square reaches d = s / 2 back but stops short of d forward.
  EXPECT_EQ(find_nearest_world_terrain(terrain_water_182, 1000, 700, 6, 0), 0);
  EXPECT_EQ(find_nearest_world_terrain(terrain_water_182, 1000, 700, 8, 0), 4);
}

TEST_F(FixtureLayers, NearestWorldObjectOnTheWorldMap) {
  for (int row = 0; row < 3; ++row) {
    std::memcpy(&crdata[row], &fixture::fixture_world().entries[row * 36], 36);
  }
  CrdataEntry found;
  find_nearest_world_object(&found, 11, 605, 1000, 700, 40);
  EXPECT_EQ(found.x, 1002);
  EXPECT_EQ(found.y, 699);
  EXPECT_EQ(nearest_found.distance, 1);  // a diagonal counts half of both steps
  // The window is open: an entry on its edge is outside.
  find_nearest_world_object(&found, 11, 612, 1000, 700, 20);
  EXPECT_EQ(found.TYPE, entry_empty);
  find_nearest_world_object(&found, 11, 612, 1000, 700, 22);
  EXPECT_EQ(found.y, 690);
  find_nearest_world_object(&found, 11, 999, 1000, 700, 40);
  EXPECT_EQ(found.TYPE, 0);
}

TEST_F(FixtureLayers, LandExtent) {
  EXPECT_EQ(land_extent(1020, 700), 4);  // the island: the start cell four times
  EXPECT_EQ(land_extent(1004, 699), 0);  // in the lake
  EXPECT_EQ(land_extent(1500, 1500), 100);
  EXPECT_EQ(land_extent(1000, 699), 3 + 25 + 25 + 25);  // the lake begins 3 cells east
  // At the edges: west stops at x 1, north at y 1, east and south at the edge.
  EXPECT_EQ(land_extent(3, 0), 3 + 1 + 25 + 25);
  EXPECT_EQ(land_extent(3070, 2046), 25 + 25 + 2 + 2);
}

TEST_F(FixtureLayers, LocationNames) {
  on_local_map(999, 702, 232, 232);  // in the grove
  EXPECT_STREQ(location_name(5, 5), "Grove at ");
  on_local_map(1000, 705, 232, 232);  // in the koivulais village
  EXPECT_STREQ(location_name(5, 5), "Koivulais Village at ");
  world_layers.world_terrain[700 * 3073 + 1010] = 5;  // a code without a name
  on_local_map(1010, 700, 232, 232);
  EXPECT_STREQ(location_name(5, 5), region_name(1010, 700, 0));
  EXPECT_STREQ(place_name(999, 702), "Grove");
}

TEST_F(FixtureLayers, LandscapeStems) {
  struct Case {
    int code, month;
    const char* stem;
  };
  const Case cases[] = {
      {233, 1, "yleis_talvi"}, {233, 7, "neva"},   {91, 12, "maki_talvi"}, {91, 11, "maki"}, {16, 2, "metsa_talvi"},
      {16, 6, "lehto"},        {250, 1, "ground"}, {250, 7, "ground"},     {60, 1, "luola"}, {178, 7, "joki"},
      {177, 3, "joki_talvi"},  {182, 7, "jarvi"},  {239, 7, "kyla"},       {5, 1, "ground"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code * 100 + c.month);
    player_record.month = static_cast<uint8_t>(c.month);
    world_layers.world_terrain[100 * 3073 + 100] = static_cast<uint8_t>(c.code);
    EXPECT_STREQ(landscape_stem(100, 100), c.stem);
  }
  culture_map[100 >> 5][100 >> 5] = 8;  // owl-tribe live in kotas
  player_record.month = 7;
  world_layers.world_terrain[100 * 3073 + 100] = terrain_village;
  on_world_map(100, 100);
  EXPECT_STREQ(landscape_stem(100, 100), "kota");
}

TEST_F(FixtureLayers, CellInFrontOfThePlayerAndOfACreature) {
  on_local_map(1000, 700, 230, 240);
  facing = 3;  // north-west
  int x = 0, y = 0;
  cell_in_front(-1, &x, &y);
  EXPECT_EQ(x, 229);
  EXPECT_EQ(y, 239);
  harness::place_entry(40, 4, 250, 260, 1007, 0);
  creature_table[7].facing = 6;  // south
  cell_in_front(7, &x, &y);
  EXPECT_EQ(x, 250);
  EXPECT_EQ(y, 261);
}

TEST_F(FixtureLayers, GroundBytesAndShading) {
  EXPECT_EQ(ground_cover_of(0x0A), 2);
  EXPECT_EQ(bedrock_of(0x0A), 1);
  EXPECT_EQ(with_bedrock(2, 0x0A), 0x12);
  on_local_map(1000, 700, 232, 232);
  world_layers.ground_layer[layer_index(210, 210)] = 0x0A;
  EXPECT_EQ(ground_overlay_tile(210, 210, 0, 0), 11);  // moss hides the rock
  clear_ground_cover(210, 210);
  EXPECT_EQ(ground_layer_at(210, 210), 0x08);
  EXPECT_EQ(ground_overlay_tile(210, 210, 0, 0), 104);
  EXPECT_EQ(soil_kind_at(210, 210), 1);
  EXPECT_EQ(ground_overlay_tile(0, 0, 0, 1), 23);
  EXPECT_EQ(ground_overlay_tile(0, 0, 2, 1), 108);
  EXPECT_EQ(ground_overlay_tile(0, 0, -3, 1), 109);
  EXPECT_EQ(height_shade(15), 0);
  EXPECT_EQ(height_shade(16), 32);
  EXPECT_EQ(height_shade(27), 67);
  EXPECT_EQ(height_shade(36), 108);
}

TEST_F(FixtureLayers, SettlementsAndTerrainHabitats) {
  EXPECT_EQ(is_settlement_cell(1000, 705, 1), 1);
  world_layers.world_terrain[705 * 3073 + 1001] = terrain_field;
  EXPECT_EQ(is_settlement_cell(1001, 705, 1), 0);
  EXPECT_EQ(is_settlement_cell(1001, 705, 0), 1);
  EXPECT_EQ(settlement_within(1000, 700, 5), 1);
  EXPECT_EQ(settlement_within(1000, 700, 4), 0);
  EXPECT_TRUE(world_cell_habitat(1002, 700) & H_WETLAND);  // lake to its east
  EXPECT_FALSE(world_cell_habitat(1000, 690) & H_WETLAND);
  EXPECT_EQ(is_lone_lake(990, 690), 1);
  EXPECT_EQ(is_lone_lake(1004, 699), 0);
  EXPECT_EQ(is_lone_lake(1000, 700), 0);  // not water at all
  world_layers.world_terrain[692 * 3073 + 990] = terrain_water_183;
  world_layers.world_terrain[688 * 3073 + 988] = terrain_water_247;
  world_layers.world_terrain[690 * 3073 + 992] = terrain_water_183;  // four with itself
  EXPECT_EQ(is_lone_lake(990, 690), 0);
  EXPECT_EQ(world_cell_suits_habitat(1000, 700, 1), 0);
  EXPECT_EQ(world_cell_suits_habitat(1000, 700, 0), 1);
  on_local_map(1000, 700, 232, 232);
  EXPECT_EQ(world_cell_suits_habitat(1002, 700, 1), 0);  // never on a local map
}

}  // namespace

namespace {

bool scale_bar_drawn(int bar_y) { return harness::pixel_rgb(293, bar_y) == 0x000000; }

void fill_white() { fill_rect(0, 0, 799, 599, colour_white()); }

TEST_F(FixtureLayers, MapHeaderIsDrawnOnceForTheSamePlace) {
  harness::HeadlessScreen screen;
  graphics_initialised = 0;
  init_graphics(0);
  on_local_map(999, 702, 232, 232);
  fill_white();
  draw_map_header();
  EXPECT_TRUE(scale_bar_drawn(578));
  fill_white();
  draw_map_header();  // same place: nothing drawn again
  EXPECT_FALSE(scale_bar_drawn(578));
  on_local_map(1000, 705, 232, 232);  // the village has another name
  draw_map_header();
  EXPECT_TRUE(scale_bar_drawn(578));
  fill_white();
  on_world_map(1000, 700);  // the world map shows the region, here unnamed
  draw_map_header();
  EXPECT_TRUE(scale_bar_drawn(568));
}

}  // namespace
