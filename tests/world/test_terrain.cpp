// The terrain table against the game's own table, and the queries on it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/player_record.h"
#include "support/harness.h"
#include "world/terrain.h"

namespace {

// One expected row of the summer table. centre is 0 or 1 and stands for a centre_only of 0 or 64,
// and habitat_words goes through habitat_bits_from_words, so the expected bits need not be written
// out.
struct ExpectedRow {
  int code;
  const char* name;
  uint64_t flags;
  int tile;
  int floor;
  int centre;
  int draw_class;
  int style;
  const char* habitat_words;
};

// Summer rows: the name, look and habitat each kind of ground has in the game.
const ExpectedRow EXPECTED[] = {
    {3, "Lichenous pine forest", 1098, 100, 250, 0, 0, 2, "barren"},
    {4, "Fireplace", 2060, 4, 95, 0, 2, 0, ""},
    {8, "Rowan", 70, 8, 250, 0, 1, 0, ""},
    {10, "Birch", 78, 10, 250, 0, 1, 2, ""},
    {12, "Young spruce", 1094, 12, 250, 0, 1, 2, ""},
    {13, "Spruce", 1102, 13, 250, 0, 1, 2, ""},
    {15, "Conifereous forest", 1098, 15, 250, 0, 0, 2, "fresh"},
    {16, "Grove", 74, 62, 250, 0, 0, 2, "grove"},
    {17, "Young pine", 70, 17, 250, 0, 1, 2, ""},
    {18, "Pine", 70, 18, 250, 0, 1, 2, ""},
    {19, "Sleeping bunk", 2050, 77, 95, 0, 0, 0, ""},
    {20, "High cliff", 12, 72, 250, 0, 0, 0, ""},
    {21, "Hole in the ground", 2, 14, 250, 0, 0, 0, ""},
    {22, "Open door", 2050, 19, 95, 0, 2, 0, ""},
    {23, "Shutter", 2052, 20, 95, 0, 0, 0, ""},
    {24, "Alder", 70, 21, 250, 0, 1, 0, ""},
    {28, "Bench", 2050, 5, 95, 0, 0, 0, ""},
    {30, "Camp", 10, 78, 250, 0, 0, 0, ""},
    {31, "Shelter", 2058, 22, 250, 0, 0, 0, ""},
    {32, "", 0, 74, 0, 1, 0, 0, ""},
    {39, "Big rock", 12, 9, 250, 0, 0, 2, ""},
    {40, "Inside of a kota", 2050, 73, 0, 1, 0, 0, "settlement meadow clearing"},
    {41, "Framework", 2050, 41, 250, 0, 3, 0, ""},
    {42, "Fence", 516, 75, 250, 0, 0, 0, ""},
    {43, "Kota doorway", 10, 44, 250, 0, 1, 0, ""},
    {46, "Road", 2, 7, 250, 0, 0, 0, "mountain settlement clearing"},
    {47, "Pasture", 2, 102, 250, 0, 0, 0, "settlement meadow clearing"},
    {58, "Surface of the Earth", 2, 61, 0, 1, 0, 0, "settlement meadow clearing"},
    {60, "Cave", 8202, 76, 250, 0, 0, 0, ""},
    {81, "Cellar", 2, 79, 250, 0, 0, 0, ""},
    {82, "Prepared soil", 2, 70, 250, 1, 0, 2, ""},
    {86, "Settlement", 2, 91, 250, 1, 0, 0, "grove settlement"},
    {91, "Hill", 10, 68, 250, 0, 0, 2, "dryish clearing"},
    {93, "Cliff", 8202, 101, 250, 0, 0, 2, "barren cliff"},
    {94, "Mountain", 8202, 3, 250, 0, 0, 2, "barren mountain"},
    {95, "Inside of a building", 2050, 73, 0, 1, 0, 0, "settlement meadow clearing"},
    {96, "Cave floor", 2050, 73, 0, 1, 0, 0, "settlement meadow clearing"},
    {97, "'Armory'", 2060, 85, 250, 0, 2, 0, ""},
    {98, "'Weaponsmith'", 2060, 84, 250, 0, 2, 0, ""},
    {99, "Food storehouse", 2060, 83, 250, 0, 2, 0, ""},
    {100, "Fish storehouse", 2060, 81, 250, 0, 2, 0, ""},
    {101, "'Fishing shed'", 2060, 86, 250, 0, 2, 0, ""},
    {102, "'Bowyer'", 2060, 87, 250, 0, 2, 0, ""},
    {103, "'Hideworker'", 2060, 88, 250, 0, 2, 0, ""},
    {105, "Granary", 2060, 82, 250, 0, 2, 0, ""},
    {106, "'Goods shed'", 2060, 89, 250, 0, 2, 0, ""},
    {108, "'Metalsmith'", 2060, 90, 250, 0, 2, 0, ""},
    {136, "Western wall of a kota", 12, 24, 250, 0, 3, 0, ""},
    {138, "North-west corner of a kota", 12, 30, 250, 0, 3, 0, ""},
    {139, "North-east corner of a kota", 12, 27, 250, 0, 3, 0, ""},
    {140, "South-west corner of a kota", 12, 29, 250, 0, 3, 0, ""},
    {141, "South-east corner of a kota", 12, 28, 250, 0, 3, 0, ""},
    {142, "Northern wall of a kota", 12, 25, 250, 0, 3, 0, ""},
    {143, "Southern wall of a kota", 12, 26, 250, 0, 3, 0, ""},
    {144, "Eastern wall of a kota", 12, 23, 250, 0, 3, 0, ""},
    {177, "Rapids", 37044, 53, 0, 1, 0, 1, ""},
    {178, "River", 4276, 54, 0, 1, 0, 1, "river"},
    {180, "Sea", 180, 92, 0, 1, 0, 1, ""},
    {181, "Sea", 180, 93, 0, 1, 0, 1, ""},
    {182, "Water", 180, 94, 0, 1, 0, 1, "lake"},
    {183, "Water", 180, 95, 0, 1, 0, 1, "lake"},
    {188, "Eastern wall", 2060, 31, 250, 1, 0, 0, ""},
    {191, "North-east corner", 2060, 35, 250, 0, 1, 0, ""},
    {192, "South-west corner", 2060, 37, 250, 0, 1, 0, ""},
    {196, "Northern wall", 2060, 33, 95, 0, 1, 0, ""},
    {200, "Western wall", 2060, 32, 250, 1, 0, 0, ""},
    {208, "Southern wall", 2060, 34, 250, 0, 2, 0, ""},
    {210, "Fortified village", 2, 103, 250, 0, 0, 0, "settlement"},
    {211, "Settlement", 2, 91, 250, 1, 0, 0, "grove settlement"},
    {217, "South-east corner", 2060, 36, 250, 0, 1, 0, ""},
    {218, "North-west corner", 2060, 38, 250, 0, 2, 0, ""},
    {228, "Thicket", 74, 63, 250, 0, 0, 2, "grove"},
    {233, "Open mire", 258, 66, 250, 0, 0, 2, "open_mire"},
    {235, "Spruce mire", 1098, 64, 250, 0, 2, 2, "spruce_mire"},
    {236, "Pine mire", 258, 65, 250, 0, 0, 2, "pine_mire"},
    {237, "Bushes", 2, 67, 250, 0, 0, 2, "fresh clearing"},
    {238, "Heathland", 74, 2, 250, 0, 0, 2, "dry"},
    {239, "Village", 2, 1, 250, 0, 0, 0, "settlement"},
    {240, "Table", 2048, 6, 95, 0, 0, 0, ""},
    {244, "Water", 148, 39, 0, 1, 0, 1, "lake"},
    {247, "Water", 180, 40, 0, 1, 0, 1, "lake"},
    {250, "Ground", 2, 61, 0, 1, 0, 0, "settlement meadow clearing"},
    {251, "Field", 2, 80, 250, 0, 0, 0, "settlement field"},
    {254, "Door", 2060, 71, 250, 0, 1, 0, ""},
};

class TerrainTable : public ::testing::Test {
 protected:
  // The table is built for month 7, when the waters are open; see_through_mode is cleared first
  // because terrain_has_flag reads it, and TearDown clears it again for later tests.
  void SetUp() override {
    see_through_mode = 0;
    build_terrain_table(7);
  }
  void TearDown() override { see_through_mode = 0; }
};

// Every listed code must match its expected row exactly, and every code left out must hold the
// default row.
TEST_F(TerrainTable, EveryRowHoldsItsGroundsValues) {
  std::set<int> listed;
  for (const ExpectedRow& e : EXPECTED) {
    // The code goes on every failure message, so a mismatch names its row.
    SCOPED_TRACE(e.code);
    listed.insert(e.code);
    const TerrainType& row = terrain_table[e.code];
    EXPECT_STREQ(row.name, e.name);
    EXPECT_EQ(row.flags, e.flags);
    EXPECT_EQ(row.tile, e.tile);
    EXPECT_EQ(row.floor_code, e.floor);
    EXPECT_EQ(row.centre_only, e.centre ? 64 : 0);
    EXPECT_EQ(row.draw_class, e.draw_class);
    EXPECT_EQ(row.surface_style, e.style);
    EXPECT_EQ(row.habitat, habitat_bits_from_words(e.habitat_words));
  }
  // Every other code is the default row.
  for (int code = 0; code < 256; ++code) {
    if (listed.count(code)) continue;
    SCOPED_TRACE(code);
    const TerrainType& row = terrain_table[code];
    EXPECT_STREQ(row.name, "");
    EXPECT_EQ(row.flags, 0u);
    EXPECT_EQ(row.tile, 0);
    EXPECT_EQ(row.floor_code, 250);
    EXPECT_EQ(row.centre_only, 0);
    EXPECT_EQ(row.habitat, 0u);
    EXPECT_EQ(row.freezes, 0);
    // Only the first south slot is checked for the unlisted codes; EdgeRulesOfDoorsAndShutters
    // counts the used slots over the whole table.
    EXPECT_EQ(row.edge_rules[EDGE_SOUTH][0].variant, 0);
  }
}

// Codes 177 (rapids) and 180 (open sea) are water too but stay out of this set: they never freeze
// and take no water tint.
TEST_F(TerrainTable, OnlyTheLakesRiverAndInlandSeaFreezeAndTakeTheWaterTint) {
  const std::set<int> freezing = {178, 181, 182, 183, 244, 247};
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    int expected = freezing.count(code) ? 1 : 0;
    EXPECT_EQ(terrain_table[code].freezes, expected);
    EXPECT_EQ(terrain_table[code].tint_kind, expected * 2);
  }
}

// Each case checks one slot on one side of a code: the neighbour codes as a byte string, the
// variant drawn and the underlay code. An empty string with variant 0 is an unused slot.
TEST_F(TerrainTable, EdgeRulesOfDoorsAndShutters) {
  struct Case {
    int code;
    EdgeSide side;
    int slot;
    const char* neighbours;
    int variant;
    int underlay;
  };
  const Case cases[] = {
      {22, EDGE_SOUTH, 0, "\xBC\xD9", 1, 0},
      {22, EDGE_SOUTH, 2, "\x5F\x04\x1C\x13\xF0", 3, 250},
      {22, EDGE_WEST, 1, "\xC4\xBF", 3, 250},
      {23, EDGE_NORTH, 1, "\xC8\xDA", 2, 250},
      {23, EDGE_WEST, 2, "\x5F\x13\x1C\xF0\x04", 1, 250},
      {254, EDGE_WEST, 0, "\xC4\xDA", 3, 95},
      {254, EDGE_WEST, 1, "\x5F\x04\x13\x1C", 1, 0},
      {23, EDGE_WEST, 1, "", 0, 0},  // the shutter leaves west slot 1 empty
      {254, EDGE_EAST, 1, "", 0, 0},
  };
  for (const Case& c : cases) {
    // The trace packs the code, side and slot into one number as code * 100 + side * 10 + slot.
    SCOPED_TRACE(c.code * 100 + c.side * 10 + c.slot);
    const EdgeRule& rule = terrain_table[c.code].edge_rules[c.side][c.slot];
    EXPECT_STREQ(rule.neighbours, c.neighbours);
    EXPECT_EQ(rule.variant, c.variant);
    EXPECT_EQ(rule.underlay, c.underlay);
  }
  // This counts used slots (variant not 0) over all 256 rows and every side, so a rule gained or
  // lost on any code changes the total of 22.
  int rows_with_rules = 0;
  for (const TerrainType& row : terrain_table) {
    for (const auto& side : row.edge_rules)
      for (const EdgeRule& rule : side) rows_with_rules += rule.variant != 0;
  }
  EXPECT_EQ(rows_with_rules, 22);
}

TEST_F(TerrainTable, FlagQueries) {
  // Codes outside 0 to 255 give 0 instead of reading past the table.
  EXPECT_EQ(terrain_has_flag(-1, T_WATER), 0);
  EXPECT_EQ(terrain_has_flag(256, T_WATER), 0);
  EXPECT_EQ(terrain_has_flag(terrain_sea_180, T_WATER), 1);
  EXPECT_EQ(terrain_has_flag(terrain_spruce, T_BLOCKS_SIGHT), 1);
  // A mask of several flags is true when any one of them is set.
  EXPECT_EQ(terrain_has_flag(terrain_spruce, T_TREES | T_WATER), 1);
  EXPECT_EQ(terrain_has_flag(terrain_ground, T_TREES | T_WATER), 0);
  // In see-through mode T_BLOCKS_SIGHT alone reads as clear, but a mask that also holds a flag the
  // code has, such as T_IMPASSABLE, still gives 1, and T_TREES is not affected.
  see_through_mode = 1;
  EXPECT_EQ(terrain_has_flag(terrain_spruce, T_BLOCKS_SIGHT), 0);
  EXPECT_EQ(terrain_has_flag(terrain_spruce, T_BLOCKS_SIGHT | T_IMPASSABLE), 1);
  EXPECT_EQ(terrain_has_flag(terrain_spruce, T_TREES), 1);
  see_through_mode = 0;
  EXPECT_EQ(terrain_passable(terrain_ground), 1);
  EXPECT_EQ(terrain_passable(terrain_spruce), 0);
  // Code 5 is an empty default row with no flags, so it counts as passable.
  EXPECT_EQ(terrain_passable(5), 1);
}

// Unknown and out-of-range codes give an empty name and tile 0 instead of reading outside the
// table.
TEST_F(TerrainTable, NamesAndFieldsStayInsideTheTable) {
  EXPECT_STREQ(terrain_name(terrain_grove), "Grove");
  EXPECT_STREQ(terrain_name(5), "");
  EXPECT_STREQ(terrain_name(-3), "");
  EXPECT_STREQ(terrain_name(999), "");
  EXPECT_EQ(terrain_tile(terrain_ground), 61);
  EXPECT_EQ(terrain_tile(300), 0);
  EXPECT_EQ(terrain_freezes(terrain_water_182), 1);
  EXPECT_EQ(is_fireplace_code(terrain_fireplace), 1);
  EXPECT_EQ(is_fireplace_code(terrain_shelter), 0);
}

// Each month rebuilds the table; by the months tested, November to April give the freezing waters
// surface style 0 and May to October give them style 1.
TEST(TerrainSeasons, FreezingWatersLieStillFromNovemberToApril) {
  struct Case {
    int month;
    int style;
  };
  const Case cases[] = {{11, 0}, {12, 0}, {1, 0}, {4, 0}, {5, 1}, {7, 1}, {10, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month);
    build_terrain_table(c.month);
    for (int code :
         {terrain_river, terrain_sea_181, terrain_water_182, terrain_water_183, terrain_water_244, terrain_water_247})
      EXPECT_EQ(terrain_table[code].surface_style, c.style);
    EXPECT_EQ(terrain_table[177].surface_style, 1);  // rapids never freeze
    EXPECT_EQ(terrain_table[180].surface_style, 1);  // nor the open sea
  }
}

// init_terrain_types is run in a temporary directory with the game's truegfx file and a headless
// screen, and takes the month from player_record, so each call rebuilds the table for that month.
TEST(TerrainSeasons, InitBuildsTheTableForTheClocksMonth) {
  harness::TempWorkDir dir;
  harness::copy_game_file("truegfx");
  harness::HeadlessScreen screen;
  player_record.month = 11;
  player_record.day = 1;
  init_terrain_types();
  EXPECT_EQ(terrain_table[178].surface_style, 0);
  EXPECT_STREQ(terrain_table[178].name, "River");
  player_record.month = 5;
  init_terrain_types();
  EXPECT_EQ(terrain_table[178].surface_style, 1);
}

// season_tint gives up to two tint layers for a target and a date, each with its own present flag;
// an alpha is checked only for a layer that is present.
TEST(TerrainSeasons, TintOpacitiesFollowTheDay) {
  struct Case {
    TintTarget target;
    int month, day;
    bool first;
    int first_alpha;
    bool second;
    int second_alpha;
  };
  const Case cases[] = {
      {TINT_GROUND, 1, 30, true, 248, true, 66}, {TINT_GROUND, 6, 30, true, 2, true, 15},
      {TINT_GROUND, 6, 1, true, 31, true, 0},    {TINT_GROUND, 7, 5, true, 30, true, 2},
      {TINT_GROUND, 5, 10, true, 22, false, 0},  {TINT_WATER, 5, 10, false, 0, false, 0},
      {TINT_WATER, 10, 10, true, 40, true, 20},  {TINT_WATER, 12, 3, true, 128, true, 167},
      {TINT_COVER, 10, 10, false, 0, false, 0},  {TINT_COVER, 11, 10, true, 40, true, 20},
      {TINT_COVER, 3, 30, true, 36, true, 104},
  };
  for (const Case& c : cases) {
    // The trace packs target, month and day as target * 1000 + month * 100 + day.
    SCOPED_TRACE(c.target * 1000 + c.month * 100 + c.day);
    TileTint t = season_tint(c.target, c.month, c.day);
    EXPECT_EQ(t.first.present, c.first);
    EXPECT_EQ(t.second.present, c.second);
    if (c.first) {
      EXPECT_EQ(t.first.alpha, c.first_alpha);
    }
    if (c.second) {
      EXPECT_EQ(t.second.alpha, c.second_alpha);
    }
  }
  TileTint june = season_tint(TINT_GROUND, 6, 1);
  EXPECT_EQ(june.first.b, 84);    // yellow
  EXPECT_EQ(june.second.r, 168);  // red
}

// Words are split on spaces or on a comma and a space, and their bits are ORed together. Only
// whole words match: "dryish meadow" lacks the 0x4 bit of "dry".
TEST(TerrainHabitat, WordsGiveTheirBits) {
  EXPECT_EQ(habitat_bits_from_words("dryish meadow"), 0x4002u);
  EXPECT_EQ(habitat_bits_from_words("dry"), 0x4u);
  EXPECT_EQ(habitat_bits_from_words("spruce_mire, river"), 0x20400u);
  EXPECT_EQ(habitat_bits_from_words(""), 0u);
}

}  // namespace
