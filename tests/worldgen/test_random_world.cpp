/*
 * Tests the random world generator from several sides. One seed must give byte-identical world
 * files of fixed sizes, and the generation stages, run in order, must keep the edges, sea border,
 * villages, roads, cultures and start cell right. Single helpers are also driven directly: a river
 * trace, road making between villages and the two band functions. Tests that build the work grid
 * release it with free_work_grid at their end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "core/random.h"
#include "support/harness.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "worldgen/random_world.h"
#include "worldgen/world_preview.h"
#include "worldgen/worldgen.h"
#include "worldgen_fixture.h"

namespace {

// Seeds, generates and writes into dir, then returns WORLD.DAT followed by kulttuuri.dat, so one
// comparison covers both files; mkdir's result is not checked, so an existing directory is reused.
std::vector<uint8_t> generated_files(unsigned seed, const std::string& dir) {
  seed_random(seed);
  EXPECT_EQ(generate_random_world(), 0);
  mkdir(dir.c_str(), 0700);
  write_world_files(dir.c_str());
  std::vector<uint8_t> bytes = harness::file_bytes(dir + "/WORLD.DAT");
  std::vector<uint8_t> cultures = harness::file_bytes(dir + "/kulttuuri.dat");
  bytes.insert(bytes.end(), cultures.begin(), cultures.end());
  return bytes;
}

}  // namespace

TEST(RandomWorld, OneSeedGivesTheSameWorldFilesAndTheyHaveTheirSizes) {
  WorldgenScreen screen;
  const std::vector<uint8_t> first = generated_files(4242, "A");
  EXPECT_EQ(harness::file_size("A/WORLD.DAT"), 6296577);
  EXPECT_EQ(harness::file_size("A/kulttuuri.dat"), 6144);
  ASSERT_EQ(first.size(), 6296577u + 6144u);
  // Read as rows LAYER_WIDTH apart, the column just past WORLD_WIDTH in every row and the row just
  // past WORLD_HEIGHT must hold 0.
  for (int row = 0; row < LAYER_HEIGHT; ++row) ASSERT_EQ(first[row * LAYER_WIDTH + WORLD_WIDTH], 0) << row;
  for (int column = 0; column < LAYER_WIDTH; ++column)
    ASSERT_EQ(first[WORLD_HEIGHT * LAYER_WIDTH + column], 0) << column;
  harness::save_screen_bmp(shot_path("worldgen_progress.bmp"));
  // A second run with the same seed, into B, must give the same bytes.
  EXPECT_TRUE(first == generated_files(4242, "B"));
  free_work_grid();
}

namespace {

bool is_start_code(int code) {
  return code == terrain_coniferous_forest || code == terrain_grove || code == terrain_thicket ||
         code == terrain_spruce_mire || code == terrain_heathland;
}

// The edge rows and columns the finishing pass must leave as they are.
std::vector<uint8_t> edges() {
  // Reads rows 0, 2046 and 2047 across and columns 0, 3070 and 3071 down, in a fixed order, so two
  // calls compare element by element.
  std::vector<uint8_t> cells;
  for (int row : {0, 2046, 2047})
    for (int column = 0; column < WORLD_WIDTH; ++column) cells.push_back(new_world_cell(row, column));
  for (int column : {0, 3070, 3071})
    for (int row = 0; row < WORLD_HEIGHT; ++row) cells.push_back(new_world_cell(row, column));
  return cells;
}

}  // namespace

// One test a seed, so that each stays short on a busy machine.
class GeneratedWorld : public ::testing::TestWithParam<unsigned> {};

TEST_P(GeneratedWorld, KeepsItsInvariants) {
  harness::FreshGame game(harness::Outward::recorded_only);
  seed_random(GetParam());
  // The stages run in this order, and the edges are captured only after make_cultures, so that
  // finalise_world alone is judged.
  ASSERT_TRUE(init_random_world());
  make_coastline();
  make_mountains();
  make_lakes();
  make_forests();
  make_rivers();
  make_cultures();
  const std::vector<uint8_t> before = edges();
  finalise_world();
  EXPECT_TRUE(before == edges());
  int not_sea = 0;
  // A column counts once when either its top or its bottom cell is not sea; with the left column
  // added, this must total 0.
  for (int column = 0; column < WORLD_WIDTH; ++column)
    not_sea += new_world_cell(0, column) != terrain_sea_180 || new_world_cell(2047, column) != terrain_sea_180;
  for (int row = 0; row < WORLD_HEIGHT; ++row) not_sea += new_world_cell(row, 0) != terrain_sea_180;
  EXPECT_EQ(not_sea, 0);
  // Every people settles but the foreigners, and some villages are joined by roads.
  int villages = 0;
  int roads = 0;
  for (int row = 0; row < WORLD_HEIGHT; ++row)
    for (int column = 0; column < WORLD_WIDTH; ++column) {
      villages += new_world_cell(row, column) == terrain_village;
      roads += new_world_cell(row, column) == terrain_road;
    }
  EXPECT_GT(villages, 100);
  EXPECT_GT(roads, 0);
  // A culture counts as settled when any block of culture_map holds it.
  for (int culture = 0; culture < CULTURE_COUNT; ++culture) {
    bool settled = false;
    for (const auto& block_row : culture_map)
      for (uint8_t block : block_row) settled = settled || block == culture;
    // The foreigners only trade; the vagabond's blocks are the land nobody settled.
    EXPECT_EQ(settled, culture != culture_foreigner) << culture;
  }
  pick_start_location();
  // new_world_cell takes the row first, so the start's y goes before its x.
  EXPECT_TRUE(is_start_code(new_world_cell(generation_state.start_y, generation_state.start_x)));
  free_work_grid();
}

// The test names come out as Seed11, Seed12 and Seed13.
INSTANTIATE_TEST_SUITE_P(Seed, GeneratedWorld, ::testing::Values(11u, 12u, 13u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// A river of 30 steps or fewer is never traced; one of 31 runs its whole length.
TEST(RandomWorld, ARiverIsTracedOnlyWhenLongerThanThirtySteps) {
  harness::FreshGame game(harness::Outward::recorded_only);
  for (int length : {30, 31}) {
    // Both lengths start from seed 3 and a fresh grid, so they differ only in length.
    seed_random(3);
    ASSERT_TRUE(init_random_world());
    trace_river(1000, 1000, length, 90, 90, 10, 0, 5, 0, 0, 0, 0);
    int water = 0;
    // River and rapids cells are counted in rows 990 to 1010 and columns 990 to 1100: 31 steps
    // must leave at least 31, and 30 steps none.
    for (int row = 990; row <= 1010; ++row)
      for (int column = 990; column <= 1100; ++column) {
        const int code = new_world_cell(row, column);
        water += code == terrain_river || code == terrain_rapids;
      }
    EXPECT_EQ(water >= 31, length == 31) << "length " << length << ", " << water << " cells of water";
    EXPECT_EQ(water == 0, length == 30) << "length " << length;
  }
  free_work_grid();
}

TEST(RandomWorld, RoadsJoinVillagesOfOneCultureOnlyOverDryLand) {
  harness::FreshGame game(harness::Outward::recorded_only);
  const struct {
    const char* what;
    int partner_row, partner_column;  // from the first village at (500, 500)
    bool lake_on_line;
    bool road;
  } cases[] = {
      {"dry land between", 10, 20, false, true},
      {"a lake cell on the line", 10, 20, true, false},
      {"the partner on the same row", 0, 20, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(init_random_world());
    // A heath square of rows and columns 400 to 599 holds the village at (500, 500) and its
    // partner.
    for (int row = 400; row < 600; ++row)
      for (int column = 400; column < 600; ++column) set_new_world_cell(row, column, terrain_heathland);
    set_new_world_cell(500, 500, terrain_village);
    set_new_world_cell(500 + c.partner_row, 500 + c.partner_column, terrain_village);
    // g = 20 columns, h = 10 rows: the line takes a row every second column.
    if (c.lake_on_line) set_new_world_cell(505, 510, terrain_water_182);
    // Blocks 14 to 17 span cells 448 to 575, which covers both villages: 500 and 520 fall in
    // blocks 15 and 16.
    for (int by = 14; by <= 17; ++by)
      for (int bx = 14; bx <= 17; ++bx) culture_map[by][bx] = culture_driikilainen;
    make_culture_roads(480, 480, 64, culture_driikilainen);
    int roads = 0;
    for (int row = 400; row < 600; ++row)
      for (int column = 400; column < 600; ++column) roads += new_world_cell(row, column) == terrain_road;
    // A road must appear only in the dry-land case; there it passes (505, 510), the cell the lake
    // case floods, and leaves the partner a village.
    EXPECT_EQ(roads > 0, c.road) << roads;
    if (c.road) {
      EXPECT_EQ(new_world_cell(505, 510), terrain_road);
      EXPECT_EQ(new_world_cell(500 + c.partner_row, 500 + c.partner_column), terrain_village);
    }
  }
  free_work_grid();
}

// Lake water by the work grid's value: the deep water reaches 4 in the lakes
// of the landscape and 3 in the lakes at the rivers' ends; above 13 no water.
TEST(RandomWorld, LakeWaterBandsFromEndToEnd) {
  const struct {
    int deep_limit, first, last, code;
  } bands[] = {
      {4, 0, 4, terrain_water_182}, {4, 5, 11, terrain_water_247}, {4, 12, 13, terrain_water_183}, {4, 14, 255, 0},
      {3, 0, 3, terrain_water_182}, {3, 4, 11, terrain_water_247}, {3, 12, 13, terrain_water_183}, {3, 14, 255, 0},
  };
  // Both ends of each band are checked, so each boundary is pinned from both sides; with deep
  // limit 3 the first band ends one value sooner, while 12 and 14 begin the same bands for both
  // limits.
  for (const auto& band : bands)
    for (int value : {band.first, band.last})
      EXPECT_EQ(lake_water_code(value, band.deep_limit), band.code) << value << " below " << band.deep_limit;
}

TEST(RandomWorld, ForestBandsFromEndToEnd) {
  const struct {
    int first, last, code;
  } bands[] = {
      {0, 9, terrain_open_mire},      {10, 39, terrain_pine_mire},
      {40, 119, terrain_spruce_mire}, {120, 159, terrain_coniferous_forest},
      {160, 229, terrain_heathland},  {230, 249, terrain_lichenous_pine_forest},
      {250, 253, terrain_hill},       {254, 255, terrain_mountain},
  };
  // The eight bands run from 0 to 255 without a gap, and both ends of each are checked.
  for (const auto& band : bands) {
    EXPECT_EQ(forest_code_of(band.first), band.code) << band.first;
    EXPECT_EQ(forest_code_of(band.last), band.code) << band.last;
  }
}
