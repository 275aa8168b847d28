// The local-map builder: elevation, the build passes, the terrain generators,
// rocks and plant patches.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/entry_kinds.h"
#include "core/file_utils.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/ground_codes.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/zoom_store.h"
#include "worldgen/local_elevation.h"
#include "worldgen/local_map_builder.h"
#include "worldgen/terrain_generators.h"
#include "worldgen/vegetation.h"
#include "worldgen/worldgen.h"

namespace {

// Tests the local-map builder against fixed numbers: height bands and elevation, flooding, whole
// builds through terrain_make and rndhouse_main, the entry table, single terrain generators, rock
// scattering and plant patches. The LocalMaps fixture fills every world cell with coniferous
// forest, points the build at cell (1000, 700) and uses the "hero" directory where stored maps are
// kept. flat_map gives a cleared map of one height and ground 0, on which single generators are
// run. Draws are fixed either by seed_random or by a ScriptedRandom that hands out exact values
// while it lives.
constexpr int cell_x = 1000;
constexpr int cell_y = 700;
// The object kind slot that make_test_plant overwrites with a plant of the test's own.
constexpr int test_plant_kind = 380;

class LocalMaps : public ::testing::Test {
 protected:
  void SetUp() override {
    build_terrain_table(7);
    std::strcpy(character_stem, "hero");
    mkdir("hero", 0755);
    std::memset(world_layers.world_terrain, terrain_coniferous_forest, LAYER_CELLS);
    define_object_kinds();
    local_map_build.world_x = cell_x;
    local_map_build.world_y = cell_y;
  }
  void set_world(int x, int y, int code) { world_layers.world_terrain[layer_index(x, y)] = static_cast<uint8_t>(code); }
  // Clears the zoom map, then sets every height to the same value and every ground cell to 0;
  // memset stores the low byte, so heights must lie in 0..255.
  void flat_map(int height) {
    ZoomMap_Clear();
    std::memset(local_map_buffer.height_plane, height, sizeof local_map_buffer.height_plane);
    std::memset(local_map_buffer.ground_plane, 0, sizeof local_map_buffer.ground_plane);
  }
  // A plant kind of our own, not read from any flora file.
  void make_test_plant(int patch_size) {
    ObjectRecord& r = object_kind_table[test_plant_kind];
    r = {};
    r.TYPE = category_plant;
    std::strcpy(r.ocdescr, "Testberry");
    r.Prot1 = static_cast<uint8_t>(patch_size);
    r.Prot3 = 20;
  }
  // The field entries of the buffer, in table order; fields are the plant patches.
  std::vector<CrdataEntry> crops() const {
    std::vector<CrdataEntry> out;
    for (const CrdataEntry& e : local_map_buffer.entries) {
      if (e.TYPE == entry_field) out.push_back(e);
    }
    return out;
  }
  harness::FreshGame game_{harness::Outward::recorded_only};
};

using Terrain = uint8_t[64][64];
// Counts the cells of a 64 by 64 plane that hold the given code.
int count_code(const Terrain& t, int code) {
  int n = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) n += t[y][x] == code ? 1 : 0;
  return n;
}

// --- Elevation -------------------------------------------------------------------

TEST(LocalElevation, BandsOfHeights) {
  // Pairs of a height and its band: the bands run from 1 at height 0 up to 43 at height 255, so no
  // height gives band 0.
  const int cases[][2] = {{0, 1},    {3, 1},    {4, 2},    {47, 11},  {170, 28}, {171, 29}, {191, 32},
                          {221, 36}, {222, 37}, {223, 38}, {229, 39}, {249, 42}, {255, 43}};
  for (const auto& c : cases) EXPECT_EQ(band_of_height(c[0]), c[1]) << c[0];
}

// Both ends of every band of the height table.
TEST(LocalElevation, EveryBandFromItsFirstToItsLastHeight) {
  struct Band {
    int first, last, band;
  };
  // Bands 1..10 span four heights each and most later ones span eight. Bands 28, 32, 37 and 38
  // hold a single height each.
  const Band bands[] = {
      {0, 3, 1},      {4, 7, 2},      {8, 11, 3},     {12, 15, 4},    {16, 19, 5},    {20, 23, 6},    {24, 27, 7},
      {28, 31, 8},    {32, 35, 9},    {36, 39, 10},   {40, 47, 11},   {48, 55, 12},   {56, 63, 13},   {64, 71, 14},
      {72, 79, 15},   {80, 87, 16},   {88, 95, 17},   {96, 103, 18},  {104, 111, 19}, {112, 119, 20}, {120, 127, 21},
      {128, 131, 22}, {132, 139, 23}, {140, 147, 24}, {148, 155, 25}, {156, 161, 26}, {162, 169, 27}, {170, 170, 28},
      {171, 177, 29}, {178, 183, 30}, {184, 190, 31}, {191, 191, 32}, {192, 199, 33}, {200, 207, 34}, {208, 215, 35},
      {216, 221, 36}, {222, 222, 37}, {223, 223, 38}, {224, 229, 39}, {230, 237, 40}, {238, 241, 41}, {242, 249, 42},
      {250, 255, 43},
  };
  for (const Band& b : bands) {
    EXPECT_EQ(band_of_height(b.first), b.band) << b.first;
    EXPECT_EQ(band_of_height(b.last), b.band) << b.last;
  }
}

// Fills the 13 by 13 cells around the centre with five codes in a fixed pattern, so neighbouring
// cells differ in base height.
TEST_F(LocalMaps, ElevationIsTheSameEveryTimeAndFollowsTheCell) {
  const int codes[] = {terrain_hill, terrain_water_183, terrain_open_mire, terrain_mountain, terrain_field};
  for (int y = cell_y - 6; y <= cell_y + 6; ++y)
    for (int x = cell_x - 6; x <= cell_x + 6; ++x) set_world(x, y, codes[(x * 7 + y * 3) % 5]);
  // Collects the 64 by 64 heights of the cell at offset (dx, dy) from the block's centre, row by
  // row.
  auto block = [](int dx, int dy) {
    std::vector<int> h;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) h.push_back(local_height_at(dx, dy, x, y));
    return h;
  };
  make_local_elevation(cell_y - 3, cell_x - 3);
  std::vector<int> first = block(1, 0);
  for (int v : first) ASSERT_TRUE(v >= 1 && v <= 43);
  // A second run over the same world must give the same heights, so elevation depends only on the
  // world, not on earlier calls.
  make_local_elevation(cell_y - 3, cell_x - 3);
  EXPECT_EQ(block(1, 0), first);
  // The centre moves one cell east: the same world cell is now at dx 0.
  make_local_elevation(cell_y - 3, cell_x - 2);
  EXPECT_EQ(block(0, 0), first);
  // With water at the centre, its middle point takes the water base height 1. The test expects 0
  // at offset dx 4, beyond the offsets the elevation holds.
  set_world(cell_x, cell_y, terrain_water_183);
  make_local_elevation(cell_y - 3, cell_x - 3);
  EXPECT_EQ(local_height_at(0, 0, 32, 32), 1);
  EXPECT_EQ(local_height_at(4, 0, 0, 0), 0);
}

// A plain forest (base height 80 all round) at x + y = 1700: the squares of
// half 8 keep the roughness 4, since their parent's half 16 is not below the
// threshold 16. Worked through the rules step by step, the point (24, 24) comes out 81, band 16;
// with the roughness halved at the threshold it would be 79, band 15.
TEST_F(LocalMaps, AWorkedHeightOfAPlainForest) {
  // Every world cell holds coniferous forest after SetUp, so the cell and all its neighbours share
  // base height 80.
  make_local_elevation(cell_y - 3, cell_x - 3);
  EXPECT_EQ(local_height_at(0, 0, 24, 24), 16);
}

TEST_F(LocalMaps, BaseHeightOfEveryWorldCode) {
  const struct {
    int height;
    std::vector<int> codes;
  } rows[] = {
      {120, {terrain_lichenous_pine_forest, terrain_cliff}},
      {80, {terrain_coniferous_forest}},
      {70, {terrain_road, terrain_fortified_village, terrain_settlement_211, terrain_village, terrain_field}},
      {230, {terrain_cave}},
      {180, {terrain_hill}},
      {250, {terrain_mountain}},
      {1,
       {terrain_rapids, terrain_river, terrain_sea_180, terrain_sea_181, terrain_water_182, terrain_water_183,
        terrain_water_247}},
      {46, {terrain_open_mire, terrain_pine_mire}},
      {60, {terrain_spruce_mire}},
      {100, {terrain_heathland}},
      {50, {terrain_grove, terrain_thicket, terrain_bushes, terrain_ground, terrain_pasture}},
  };
  // base_height_of_code takes the row before the column, like make_local_elevation.
  for (const auto& row : rows)
    for (int code : row.codes) {
      set_world(cell_x, cell_y, code);
      EXPECT_EQ(base_height_of_code(cell_y, cell_x), row.height) << terrain_name(code);
    }
}

// --- The builder ----------------------------------------------------------------------

// The water level of a lake map comes from its border heights: their middle,
// lowered by 2 on an even border and by 1 for a spread of 5, at most 10.
// Heights below the level flood, and heights up to 7 in any case.
TEST_F(LocalMaps, LowGroundFloodsBelowTheBorderLevel) {
  struct Case {
    int border, border_peak, highest_flooded;
    const char* what;
  } cases[] = {
      {12, 12, 9, "an even border at 12 floods up to 10 less 2"},
      {10, 10, 7, "an even border at 10 floods up to 8 less 2"},
      {14, 14, 9, "an even border at 14 is held at level 10"},
      {8, 13, 8, "border heights 8 and 13 spread by 5: level 10 less 1"},
  };
  for (const Case& c : cases) {
    // Every border height equals c.border, except the one raised at (0, 30), which sets the spread
    // of the last case.
    flat_map(c.border);
    local_map_buffer.height_plane[0][30] = static_cast<uint8_t>(c.border_peak);
    // Row 20 cycles through the heights 1..15, with 0 at x 16, 32 and 48, so each case tests every
    // height against its level.
    for (int x = 1; x < 63; ++x) local_map_buffer.height_plane[20][x] = static_cast<uint8_t>(x % 16);
    flood_low_ground(terrain_water_183);
    for (int x = 1; x < 63; ++x) {
      int h = x % 16;
      EXPECT_EQ(local_map_buffer.terrain_plane[20][x] == terrain_water_183, h <= c.highest_flooded)
          << c.what << ": height " << h;
    }
    // The border itself floods only if its own height is at most the level: in the case with
    // border 8 and level 8, cell (0, 0) turns to water.
    EXPECT_EQ(local_map_buffer.terrain_plane[0][0] == terrain_water_183, c.border <= c.highest_flooded) << c.what;
  }
}

// With heathland on all four sides, a forest build must leave no cell of the kept strip's memory
// plane set to 1.
TEST_F(LocalMaps, AForestBlendsNothing) {
  for (int d = -1; d <= 1; d += 2) {
    set_world(cell_x + d, cell_y, terrain_heathland);
    set_world(cell_x, cell_y + d, terrain_heathland);
  }
  flat_map(20);
  terrain_make("CONIFEREOUS", "ZOOM", "0", "7");
  EXPECT_EQ(count_code(KeptStripBuffer.memory_plane, 1), 0);
}

TEST_F(LocalMaps, ALakeKeepsTheHeathlandsPinesOnTheStripsLand) {
  set_world(cell_x, cell_y, terrain_water_183);
  set_world(cell_x, cell_y - 1, terrain_heathland);
  set_world(cell_x, cell_y + 1, terrain_water_183);
  set_world(cell_x + 1, cell_y, terrain_water_183);
  set_world(cell_x - 1, cell_y, terrain_coniferous_forest);  // no generator: an empty strip
  seed_random(5);
  // Rows 8..63 have height 3, which always floods, so they must end as lake. Rows 0..7 have height
  // 20 and stay land, where the heathland strip to the north grows its pines.
  flat_map(3);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 64; ++x) local_map_buffer.height_plane[y][x] = 20;
  terrain_make("WATER", "ZOOM", "0", "7");
  const Terrain& t = local_map_buffer.terrain_plane;
  int pines = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      bool pine = t[y][x] == terrain_pine || t[y][x] == terrain_young_pine;
      if (pine) ++pines;
      if (y >= 8) {
        EXPECT_FALSE(pine) << x << "," << y;
        EXPECT_EQ(t[y][x], terrain_water_183) << x << "," << y;
      }
    }
  }
  EXPECT_GT(pines, 50);
}

// RNDHOUSE.DAT is what rndhouse_main reads: the environment word with its '#' mark, the mode, then
// two numbers.
void write_rndhouse(const std::string& text) { harness::write_file("RNDHOUSE.DAT", text); }

TEST_F(LocalMaps, AKnownCellKeepsItsStoredTerrain) {
  ZoomMap_Clear();
  std::memset(local_map_buffer.terrain_plane, terrain_birch, sizeof local_map_buffer.terrain_plane);
  // Stores the all-birch map under the cell before rndhouse_main runs, so the cell counts as
  // known.
  ASSERT_TRUE(save_zoommap(cell_x, cell_y, 1));
  write_rndhouse("CONIFEREOUS#\nENCOUNTER\n605\n7\n");
  rndhouse_main(cell_x, cell_y, 605);
  ASSERT_EQ(load_zoommap(cell_x, cell_y), zoom_loaded);
  // An ENCOUNTER run over a known cell must leave its stored terrain untouched: all 4096 cells are
  // still birch.
  EXPECT_EQ(count_code(local_map_buffer.terrain_plane, terrain_birch), 64 * 64);
}

TEST_F(LocalMaps, AStoredMapThatCannotBeReadIsNotBuiltOver) {
  ZoomMap_Clear();
  ASSERT_TRUE(save_zoommap(cell_x, cell_y, 1));
  // zoom_index_find returns 0 when the cell has no record, so a positive index means the map was
  // stored.
  int n = zoom_index_find(cell_x, cell_y);
  ASSERT_GT(n, 0);
  std::FILE* f = std::fopen("hero/ZOOMMAPS.DAT", "r+b");
  ASSERT_NE(f, nullptr);
  const int32_t wrong = 5;
  // Overwrites the first four bytes of record n in the store file, so the stored map can no longer
  // be read as saved.
  std::fseek(f, static_cast<long>(n) * static_cast<long>(sizeof(ZoomMapRecord)), SEEK_SET);
  std::fwrite(&wrong, sizeof wrong, 1, f);
  std::fclose(f);
  std::vector<uint8_t> before = harness::file_bytes("hero/ZOOMMAPS.DAT");
  write_rndhouse("CONIFEREOUS#\nZOOM\n0\n7\n");
  rndhouse_main(cell_x, cell_y, 0);
  // rndhouse_main must leave the unreadable record in place: the store file is byte for byte the
  // same as before.
  EXPECT_EQ(harness::file_bytes("hero/ZOOMMAPS.DAT"), before);
}

TEST_F(LocalMaps, RndhouseLinesAreReadBoundedAndNeedTheMark) {
  struct Case {
    const char* what;
    std::string file;
    bool stored;
  };
  const Case cases[] = {
      {"built and stored", "HEATHLAND#\nZOOM\n0\n7\n", true},
      {"no mark: stored cleared", "HEATHLAND\nZOOM\n0\n7\n", true},
      {"a long first line loses its mark", std::string(300, 'A') + "#\nZOOM\n0\n7\n", true},
      {"a long mode line", "HEATHLAND#\n" + std::string(500, 'Z') + "\n1005\n7\n", true},
  };
  // Each case first deletes the cell's record, so a record found afterwards was written by this
  // call.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zoom_index_delete(cell_x, cell_y);
    write_rndhouse(c.file);
    EXPECT_EQ(rndhouse_main(cell_x, cell_y, 0), 0);
    EXPECT_EQ(zoom_index_find(cell_x, cell_y) != 0, c.stored);
  }
  // Without RNDHOUSE.DAT nothing is built and no record appears.
  std::remove("RNDHOUSE.DAT");
  zoom_index_delete(cell_x, cell_y);
  rndhouse_main(cell_x, cell_y, 0);
  EXPECT_EQ(zoom_index_find(cell_x, cell_y), 0);
  harness::write_file("lines.txt", std::string(100, 'x') + "\nsecond\n");
  std::FILE* f = std::fopen("lines.txt", "rb");
  char line[30];
  // A 30-byte buffer keeps 29 characters and the terminator. The rest of the overlong line is
  // dropped, because the next read returns the second line.
  ASSERT_NE(read_line_cut(line, sizeof line, f), nullptr);
  EXPECT_EQ(std::strlen(line), 29u);
  ASSERT_NE(read_line_cut(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "second");
  std::fclose(f);
}

TEST(EncounterKind, OnlyTemplateKindsOfCreatures) {
  const std::pair<const char*, int> cases[] = {{"605", 605}, {"500", 500}, {"999", 999}, {"499", 0},
                                               {"1000", 0},  {"1005", 0},  {"-3", 0},    {"x", 0}};
  // Only 500..999 pass through. Anything else, whether 499, 1000, a negative number or text, gives
  // 0.
  for (const auto& c : cases) EXPECT_EQ(encounter_kind(c.first), c.second) << c.first;
}

TEST_F(LocalMaps, EntriesStackOrTakeTheFirstFreeRow) {
  ZoomMap_Clear();
  // Items of the same kind on the same cell stack: COUNT 2 and 3 make 5 in row 0. Creatures and
  // fields each take a new row, so rows 1..4 fill and row 5 stays empty.
  add_zoom_entry(5, 6, entry_item, 77, 2);
  add_zoom_entry(5, 6, entry_item, 77, 3);
  add_zoom_entry(5, 6, entry_creature, 605, 1);
  add_zoom_entry(5, 6, entry_creature, 605, 1);
  add_zoom_entry(5, 6, entry_field, 50001, 4);
  add_zoom_entry(5, 6, entry_field, 50001, 4);
  const CrdataEntry* e = local_map_buffer.entries;
  EXPECT_EQ(e[0].COUNT, 5);
  EXPECT_EQ(e[1].TYPE, entry_creature);
  EXPECT_EQ(e[2].TYPE, entry_creature);
  EXPECT_EQ(e[3].TYPE, entry_field);
  EXPECT_EQ(e[4].TYPE, entry_field);
  EXPECT_EQ(e[5].TYPE, entry_empty);
  // 2100 more creatures, added at (-1, 0), fill the table up to the last build row and no further.
  // The rows from zoom_build_entries to zoom_map_entries stay type 0.
  for (int i = 0; i < 2100; ++i) add_zoom_entry(-1, 0, entry_creature, 600, 1);
  EXPECT_EQ(local_map_buffer.entries[zoom_build_entries - 1].TYPE, entry_creature);
  for (int row = zoom_build_entries; row < zoom_map_entries; ++row) EXPECT_EQ(local_map_buffer.entries[row].TYPE, 0);
  for (int row = 5; row < zoom_build_entries; ++row) {
    const CrdataEntry& r = local_map_buffer.entries[row];
    // Every creature added at (-1, 0) ends up in a row whose place lies within 1..63 on both axes.
    ASSERT_TRUE(r.x >= 1 && r.x <= 63 && r.y >= 1 && r.y <= 63);
  }
}

// --- Generators -----------------------------------------------------------------------

TEST_F(LocalMaps, ScatteredFeaturesNeverLandOnTheBorder) {
  // Each generator runs on a flat map of height 15 for seeds 1..10. None of the tree or bush codes
  // below may appear on the four border lines.
  void (*const generators[])() = {make_heathland, make_thicket, make_spruce_mire, make_lichen_pine_forest,
                                  make_pine_mire, fill_conifer, fill_grove,       make_field};
  const std::set<int> features = {terrain_pine,  terrain_young_pine, terrain_spruce, terrain_young_spruce,
                                  terrain_birch, terrain_alder,      terrain_rowan,  terrain_bushes};
  make_test_plant(3);
  for (auto make : generators) {
    for (int seed = 1; seed <= 10; ++seed) {
      seed_random(seed);
      flat_map(15);
      if (make != make_field) make();
      for (int i = 0; i < 64; ++i) {
        for (int cell : {local_map_buffer.terrain_plane[0][i], local_map_buffer.terrain_plane[63][i],
                         local_map_buffer.terrain_plane[i][0], local_map_buffer.terrain_plane[i][63]}) {
          ASSERT_EQ(features.count(cell), 0u) << "seed " << seed;
        }
      }
    }
  }
}

// A Cliff cell is the cliff's blobs of base rock, raised, with the heathland's
// pines grown around them: the first blob's core (22..41 on both axes) is
// rock at any draw.
TEST_F(LocalMaps, ACliffCellIsRaisedRockAmongPines) {
  set_world(cell_x, cell_y, terrain_cliff);
  seed_random(3);
  flat_map(20);
  terrain_make("CLIFF", "ZOOM", "0", "7");
  // Three points on the diagonal of the first blob's core: each must be base rock and raised above
  // the flat height 20.
  for (int at : {22, 32, 41}) {
    EXPECT_EQ(bedrock_of(local_map_buffer.ground_plane[at][at]), bedrock_base_rock) << at;
    EXPECT_GT(local_map_buffer.height_plane[at][at], 20) << at;
  }
  const Terrain& t = local_map_buffer.terrain_plane;
  EXPECT_GT(count_code(t, terrain_pine) + count_code(t, terrain_young_pine), 100);
}

// The base fill of a bush cell: 136 bushes drawn on flat cells, more than the
// 81 of open ground; a cell whose word names no fill gets none.
TEST_F(LocalMaps, ABushCellIsFilledWithBushes) {
  struct Case {
    const char* word;
    int least, most;
  };
  // Lichenous pine forest adds no bushes, so every bush counted comes from the fill that the
  // environment word names.
  set_world(cell_x, cell_y, terrain_lichenous_pine_forest);  // a generator without bushes
  for (const Case& c : {Case{"BUSHES", 82, 136}, Case{"LICHENOUS", 0, 0}}) {
    SCOPED_TRACE(c.word);
    seed_random(3);
    flat_map(20);
    terrain_make(c.word, "ZOOM", "0", "7");
    const int bushes = count_code(local_map_buffer.terrain_plane, terrain_bushes);
    EXPECT_GE(bushes, c.least);
    EXPECT_LE(bushes, c.most);
  }
}

TEST_F(LocalMaps, ACaveHasOneExitBesideItsFloor) {
  for (int seed = 1; seed <= 60; ++seed) {
    seed_random(seed);
    flat_map(40);
    make_mountain_base();
    make_cave(1);
    const Terrain& t = local_map_buffer.terrain_plane;
    // Exactly one exit cell on every seed. The search runs over 1..62, so all eight neighbours of
    // a found exit lie within the map.
    ASSERT_EQ(count_code(t, terrain_surface_of_the_earth), 1) << "seed " << seed;
    bool floor_beside = false;
    for (int y = 1; y < 63; ++y) {
      for (int x = 1; x < 63; ++x) {
        if (t[y][x] != terrain_surface_of_the_earth) continue;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) floor_beside |= t[y + dy][x + dx] == terrain_cave_floor;
      }
    }
    EXPECT_TRUE(floor_beside) << "seed " << seed;
    // Everything placed in the cave, items and creatures alike, must stand on cave floor.
    for (const CrdataEntry& e : local_map_buffer.entries) {
      if (e.TYPE != entry_empty) {
        EXPECT_EQ(t[e.y][e.x], terrain_cave_floor);
      }
    }
  }
}

// Moss grows up to height 34 and base rock lies above 33, whatever the blob.
TEST_F(LocalMaps, AMountainsMossAndRockFollowTheHeight) {
  struct Case {
    int x, height;
    bool moss, rock;
  };
  // On row 20, inside the core of the mountain's blob: 16..47 on both axes at any size.
  const Case cases[] = {{20, 33, true, false}, {21, 34, true, true}, {22, 35, false, true}};
  seed_random(1);
  flat_map(20);
  for (const Case& c : cases) local_map_buffer.height_plane[20][c.x] = static_cast<uint8_t>(c.height);
  make_mountain_base();
  for (const Case& c : cases) {
    const int g = local_map_buffer.ground_plane[20][c.x];
    EXPECT_EQ(ground_cover_of(g) == cover_moss, c.moss) << "height " << c.height;
    EXPECT_EQ(bedrock_of(g) == bedrock_base_rock, c.rock) << "height " << c.height;
  }
}

// Two rooms from the base point (44, 27), both of the first template; the
// second lies 5 cells west and north of it, or 4 east and south: the farthest
// each way. Each draw of random_below is scripted as two raw draws that differ.
TEST_F(LocalMaps, ACavesSecondRoomLiesWithinFiveCellsOfTheFirst) {
  struct Case {
    const char* what;
    int offset_draw;  // raw draw behind random_below(10)
    int corner_x, corner_y, outside_x, outside_y, beside_x, beside_y;
  };
  // The first cell of the top wall of a room at (39, 22) is (40, 22); the
  // first cell of the bottom wall of a room at (48, 31) is (48, 37).
  const Case cases[] = {
      {"the second room 5 west and 5 north", 10, 40, 22, 39, 22, 40, 21},
      {"the second room 4 east and 4 south", 19, 48, 37, 47, 37, 48, 38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flat_map(20);
    const int d = c.offset_draw;
    // For d 10 this gives 1, and for d 19 it gives 0: each is below 10 and differs from d.
    const int other = 1 - d % 2;  // differs from d below 10
    // 2 rooms; the first room's template 0; the second room's place and its
    // template 0; a further place, drawn but not used; nobody lives there and
    // nothing lies there.
    harness::ScriptedRandom script{1, 8, 1, 4, other, d, other, d, 1, 4, 1, 10, 1, 10, 0, 5, 0, 9};
    make_cave(1);
    // Every scripted draw must be used up, so make_cave made exactly the draws listed.
    EXPECT_EQ(script.left(), 0);
    const Terrain& t = local_map_buffer.terrain_plane;
    EXPECT_EQ(t[c.corner_y][c.corner_x], terrain_high_cliff);
    EXPECT_EQ(t[c.outside_y][c.outside_x], terrain_ground);
    EXPECT_EQ(t[c.beside_y][c.beside_x], terrain_ground);
    EXPECT_EQ(t[30][51], terrain_surface_of_the_earth) << "the tunnel out of the first room";
  }
}

// A cave where nobody lives holds n = 1 + random_below(10) things of one
// random kind when n is 3 or less, and nothing from 4 on.
TEST_F(LocalMaps, ACaveIsStockedWithThreeThingsAtMost) {
  seed_random(1);
  const int kind = find_kind_by_name("*RANDOM*", 0);
  ASSERT_GT(kind, 0);
  struct Case {
    int n;
    int things;
  };
  // With n 3, three items are expected; with n 4, none.
  for (const Case& c : {Case{3, 3}, Case{4, 0}}) {
    SCOPED_TRACE(c.n);
    flat_map(20);
    std::memset(local_map_buffer.terrain_plane, terrain_cave_floor, sizeof local_map_buffer.terrain_plane);
    // Nobody lives there (5 of 15); n; the kind; each thing's place.
    harness::Draws draws = harness::draws_giving({{5, 15}, {c.n - 1, 10}});
    if (c.things > 0) draws = harness::joined({draws, harness::draws_giving({{kind, kObjectKindCount}})});
    for (int i = 0; i < c.things; ++i)
      draws = harness::joined({draws, harness::draws_giving({{10 + i, 63}, {20, 63}})});
    harness::ScriptedRandom script(draws);
    stock_cave();
    // For n 4, no draw is scripted for the kind or for any place, so a fully used script also
    // shows that nothing further was drawn.
    EXPECT_EQ(script.left(), 0);
    int things = 0;
    for (const CrdataEntry& e : local_map_buffer.entries) {
      if (e.TYPE == entry_empty) continue;
      EXPECT_EQ(e.TYPE, entry_item);
      EXPECT_EQ(e.DATA, kind);
      EXPECT_EQ(e.COUNT, 1);
      EXPECT_EQ(e.y, 21);
      ++things;
    }
    EXPECT_EQ(things, c.things);
  }
}

TEST_F(LocalMaps, MiresWithoutRocksButSpruceMireHasThem) {
  const int rock = find_kind_by_name("ROCK", 1);
  const int stone = find_kind_by_name("STONE", 1);
  ASSERT_GT(rock, 0);
  struct Case {
    int code;
    bool rocks;
  };
  const Case cases[] = {{terrain_open_mire, false}, {terrain_pine_mire, false}, {terrain_spruce_mire, true}};
  for (const Case& c : cases) {
    set_world(cell_x, cell_y, c.code);
    int found = 0;
    // Eight seeds per mire code. A big rock cell or a rock or stone item on any of them counts as
    // rocks.
    for (int seed = 1; seed <= 8; ++seed) {
      seed_random(seed);
      flat_map(20);
      terrain_make("MIRE", "ZOOM", "0", "7");
      found += count_code(local_map_buffer.terrain_plane, terrain_big_rock);
      for (const CrdataEntry& e : local_map_buffer.entries) {
        if (e.TYPE == entry_item && (e.DATA == rock || e.DATA == stone)) ++found;
      }
    }
    EXPECT_EQ(found > 0, c.rocks) << terrain_name(c.code);
  }
}

// Rocks, stones and big rocks on Ground, out of 150 by the bedrock, more near
// water. Every draw of the script shows the same number d, so all 409 tries fall
// on cell (d % 64, d % 64) and each of the three chances is drawn as d: a thing
// comes exactly when d lies below its chance.
TEST_F(LocalMaps, RockChancesByBedrockAndWater) {
  const int rock = find_kind_by_name("ROCK", 1);
  const int stone = find_kind_by_name("STONE", 1);
  struct Row {
    int bedrock;
    bool water;
    int rock, stone, big_rock;
  };
  // Percent chances for rock, stone and big rock by bedrock, with and without water nearby. For
  // example, crag by water has rock 90, stone 70 and big rock 25.
  const Row rows[] = {
      {bedrock_none, false, 15, 5, 1},  {bedrock_base_rock, false, 15, 35, 20}, {bedrock_crag, false, 40, 30, 10},
      {bedrock_none, true, 65, 45, 16}, {bedrock_base_rock, true, 65, 75, 35},  {bedrock_crag, true, 90, 70, 25},
  };
  constexpr int draws = 30000;  // more than the 409 tries and the kind look-ups take
  for (const Row& row : rows) {
    for (int chance : {row.rock, row.stone, row.big_rock}) {
      // Just below the chance the thing must come, and at the chance it must not. For chance 15, d
      // 14 gives a rock and d 15 does not.
      for (int d : {chance - 1, chance}) {
        SCOPED_TRACE(testing::Message() << "bedrock " << row.bedrock << (row.water ? " by water" : "") << ", d " << d);
        const int c = d % 64;
        flat_map(20);
        for (auto& line : local_map_buffer.ground_plane)
          for (uint8_t& g : line) g = static_cast<uint8_t>(with_bedrock(row.bedrock, g));
        // Water two columns beside the tried cell, kept inside the map. For d 14, c is 14 and the
        // water goes at column 16; for c 40 it goes at column 38.
        if (row.water) local_map_buffer.terrain_plane[c][c < 32 ? c + 2 : c - 2] = terrain_water_183;
        {
          // The script is scoped so it ends before the checks and only scatter_rocks_and_wood
          // draws from it.
          harness::ScriptedRandom same(std::vector<int>(draws, d));
          scatter_rocks_and_wood(1);
        }
        bool rocks = false, stones = false;
        for (const CrdataEntry& e : local_map_buffer.entries) {
          if (e.TYPE != entry_item || e.x != c || e.y != c) continue;
          rocks |= e.DATA == rock;
          stones |= e.DATA == stone;
        }
        EXPECT_EQ(rocks, d < row.rock);
        EXPECT_EQ(stones, d < row.stone);
        EXPECT_EQ(local_map_buffer.terrain_plane[c][c] == terrain_big_rock, d < row.big_rock);
      }
    }
  }
}

// --- Plant patches ----------------------------------------------------------------------

TEST_F(LocalMaps, PatchCountsFollowTheFrequency) {
  make_test_plant(5);
  // Frequency, then the fewest and most patches allowed: 20 gives 16..20 patches and 50 gives
  // 38..49, over seeds 1..20.
  const int cases[][3] = {{20, 16, 20}, {50, 38, 49}};
  for (const auto& c : cases) {
    for (int seed = 1; seed <= 20; ++seed) {
      seed_random(seed);
      flat_map(20);
      PlantPlacement p;
      // Population 0..4 varies with the seed; the patch count must stay within the bounds whatever
      // it is.
      p.population = seed % 5;
      setplant_as(p, terrain_ground, c[0], test_plant_kind);
      int n = static_cast<int>(crops().size());
      EXPECT_TRUE(n >= c[1] && n <= c[2]) << "frequency " << c[0] << ": " << n;
      for (const CrdataEntry& e : crops()) {
        EXPECT_TRUE(e.COUNT >= 1 && e.COUNT <= 5);
        EXPECT_TRUE(is_unique_id(e.DATA));
      }
    }
  }
}

TEST_F(LocalMaps, PatchesKeepToTheirGround) {
  make_test_plant(2);
  struct Case {
    const char* what;
    const char* symbiosis;
    int target;
  };
  const Case cases[] = {
      {"rocky", "rocky", terrain_ground},
      {"beside birches", "BIRCH", terrain_ground},
      {"field crops", "", terrain_prepared_soil},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int seed = 1; seed <= 10; ++seed) {
      seed_random(seed);
      flat_map(20);
      // The cliff gives rocky bedrock and the field gives prepared soil. Twelve birches on a line
      // from (10, 5) in steps of (3, 4) give the birch case its neighbours.
      make_cliff();
      make_field();
      for (int i = 0; i < 12; ++i) local_map_buffer.terrain_plane[5 + i * 4][10 + i * 3] = terrain_birch;
      PlantPlacement p;
      std::strcpy(p.symbiosis, c.symbiosis);
      setplant_as(p, c.target, 50, test_plant_kind);
      for (const CrdataEntry& e : crops()) {
        int bedrock = bedrock_of(local_map_buffer.ground_plane[e.y][e.x]);
        // The check to use is picked by the case name: rocky patches lie on base rock or crag,
        // birch patches within 2 cells of a birch, and field crops on prepared soil.
        if (std::strcmp(c.what, "rocky") == 0) {
          EXPECT_TRUE(bedrock == bedrock_base_rock || bedrock == bedrock_crag);
        } else if (std::strcmp(c.what, "beside birches") == 0) {
          EXPECT_EQ(code_within(e.x, e.y, terrain_birch, 2), 1) << e.x << "," << e.y;
        } else {
          EXPECT_EQ(local_map_buffer.terrain_plane[e.y][e.x], terrain_prepared_soil);
        }
      }
    }
  }
}

TEST_F(LocalMaps, ShoreDistanceAndNeighbourhoods) {
  flat_map(20);
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 30; ++x) local_map_buffer.terrain_plane[y][x] = terrain_water_183;
  // Water fills x and y 10..29, and the results match the cells to the nearest land. From x 12,
  // the land at x 9 is 3 away; from (20, 20), the land at 30 is 10 away; a land cell gives 0.
  EXPECT_EQ(shore_distance(5, 5), 0);
  EXPECT_EQ(shore_distance(12, 20), 3);
  EXPECT_EQ(shore_distance(20, 20), 10);
  // Within 2 cells means up to two steps on each axis: (8, 8) reaches the water at 10, but (7, 7)
  // does not. The same holds for the water flag at (31, 31) and (32, 32).
  EXPECT_EQ(code_within(8, 8, terrain_water_183, 2), 1);
  EXPECT_EQ(code_within(7, 7, terrain_water_183, 2), 0);
  EXPECT_EQ(flag_within(31, 31, 2, T_WATER), 1);
  EXPECT_EQ(flag_within(32, 32, 2, T_WATER), 0);
}

}  // namespace

namespace {

TEST_F(LocalMaps, PlantsGrowOnlyInTheirRegions) {
  set_world(cell_x, cell_y, terrain_heathland);
  PlantPlacement p;
  // The plant takes the heathland habitat and the world cell at the build position is heathland,
  // so the region alone decides the cases below.
  p.habitat = terrain_table[terrain_heathland].habitat;
  ASSERT_NE(p.habitat, 0u);
  struct Case {
    const char* region;
    int wx, wy;
    bool grows;
  };
  // An empty region grows anywhere. The other cases pin each region's limit with a pair of cells
  // one step apart, such as north at y 899 and 900.
  const Case cases[] = {
      {"", 10, 10, true},           {"north", 500, 899, true},
      {"north", 500, 900, false},   {"east", 1001, 851, true},
      {"east", 1000, 851, false},   {"east", 1500, 850, false},
      {"west", 1199, 851, true},    {"west", 1200, 851, false},
      {"south", 1000, 2047, false}, {"south north", 100, 100, true},
      {"East", 1500, 1500, true},
  };
  for (const Case& c : cases) {
    std::strcpy(p.region, c.region);
    EXPECT_EQ(plant_suits_cell(p, c.wx, c.wy), c.grows) << c.region << " " << c.wx << "," << c.wy;
  }
  p.region[0] = 0;
  p.habitat = H_WETLAND;
  set_world(cell_x, cell_y, terrain_water_183);
  // A lake cell with a land neighbour's habitat recorded suits a wetland plant.
  local_map_build.water_neighbour_habitat = terrain_table[terrain_heathland].habitat;
  EXPECT_TRUE(plant_suits_cell(p, 10, 10)) << "a lake with land neighbours suits wetland plants";
}

}  // namespace

#include "support/map_change_fixture.h"
#include "world/map_change.h"

namespace {

TEST(ZoomIntoUnstoredBlock, BuildsAndStoresEveryLocalMap) {
  map_change_test::OnWorldMap world(1000, 700);
  set_local_map_builder(nullptr);
  world.set_cell(1000, 700, terrain_heathland);
  // Zooming into the unstored block must build and store a map for every cell within two of (1000,
  // 700), all 25 of them.
  terrain_map(0, 0);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) EXPECT_NE(zoom_index_find(1000 + dx, 700 + dy), 0) << dx << "," << dy;
  ASSERT_EQ(load_zoommap(1000, 700), zoom_loaded);
  // The stored centre is heathland with more than 20 pines and no height below 1.
  EXPECT_GT(count_code(local_map_buffer.terrain_plane, terrain_pine), 20);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_TRUE(local_map_buffer.height_plane[y][x] >= 1);
}

}  // namespace
