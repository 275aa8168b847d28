#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/random.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "worldgen/place_names.h"
#include "worldgen/worldgen.h"

namespace {

std::string name_at(int x, int y, int form) {
  char out[64];
  place_name_at(x, y, form, out, sizeof out);
  return out;
}

void fill_block(int bx, int by, int code) {
  for (int y = by * 32; y < by * 32 + 32; ++y)
    for (int x = bx * 32; x < bx * 32 + 32; ++x) world_layers.world_terrain[y * LAYER_WIDTH + x] = code;
}

// The first `n` cells of block (0, 0), row by row, take the code.
void put_cells(int n, int code) {
  for (int i = 0; i < n; ++i) world_layers.world_terrain[(i / 32) * LAYER_WIDTH + i % 32] = code;
}

}  // namespace

TEST(PlaceNames, PartsJoinIntoBothWordings) {
  harness::FreshGame game(harness::Outward::recorded_only);
  build_name_parts();
  const struct {
    int first, second, form;
    const char* name;
  } cases[] = {
      {2, 3, 1, "Pike lake"},     {2, 8, 1, "Pike shore"},
      {20, 3, 1, "Iron lake"},    {20, 8, 1, "Ironshore"},
      {10, 8, 1, "Sestashore"},   {10, 0, 1, "Sesta sea"},
      {0, 0, 0, "Avomeri"},       {0, 0, 1, "Open sea"},
      {2, 3, 0, "Haukij\xE4rvi"}, {36, 83, 0, "K\xE4\xE4nt\xF6vuoret"},
  };
  for (const auto& c : cases) {
    names_grid[10][20] = static_cast<uint16_t>(c.first + c.second * 256);
    EXPECT_EQ(name_at(20 * 32 + 5, 10 * 32 + 31, c.form), c.name);
  }
}

TEST(PlaceNames, TheLandscapeOfABlockChoosesTheSecondPart) {
  harness::FreshGame game(harness::Outward::recorded_only);
  build_name_parts();
  const struct {
    const char* what;
    int ground, cells, code;  // the block's ground, then its first `cells` cells
    int low, high;            // the second part chosen
  } cases[] = {
      {"900 sea cells", terrain_heathland, 900, terrain_sea_180, 8, 14},
      {"forest with 3 mountain cells", terrain_coniferous_forest, 3, terrain_mountain, 80, 89},
      {"forest with 3 hill cells", terrain_coniferous_forest, 3, terrain_hill, 32, 41},
      {"all sea", terrain_sea_180, 0, terrain_sea_180, 0, 0},
  };
  for (unsigned seed = 1; seed <= 20; ++seed)
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      fill_block(0, 0, c.ground);
      put_cells(c.cells, c.code);
      seed_random(seed);
      assign_block_name(0, 0);
      const int second = names_grid[0][0] >> 8;
      EXPECT_GE(second, c.low);
      EXPECT_LE(second, c.high);
    }
  EXPECT_EQ(name_at(0, 0, 1), "Open sea");
}

TEST(PlaceNames, CellsOutsideTheWorldHaveNoName) {
  harness::FreshGame game(harness::Outward::recorded_only);
  build_name_parts();
  names_grid[0][95] = 2 + 3 * 256;
  EXPECT_EQ(name_at(3071, 0, 1), "Pike lake");
  EXPECT_EQ(name_at(3072, 0, 1), "  ");
  EXPECT_EQ(name_at(0, -1, 0), "  ");
}

TEST(PlaceNames, NamesFileHoldsTheGridAndDamagedOnesChangeNothing) {
  harness::FreshGame game(harness::Outward::recorded_only);
  mkdir("HERO", 0700);
  fill_block(95, 63, terrain_coniferous_forest);
  world_layers.world_terrain[2040 * LAYER_WIDTH + 3050] = terrain_mountain;
  world_layers.world_terrain[2041 * LAYER_WIDTH + 3050] = terrain_mountain;
  world_layers.world_terrain[2042 * LAYER_WIDTH + 3050] = terrain_mountain;
  ASSERT_TRUE(make_names_file("HERO"));
  const std::vector<uint8_t> bytes = harness::file_bytes("HERO/names.dat");
  ASSERT_EQ(bytes.size(), 12288u);
  EXPECT_GE(names_grid[63][95] >> 8, 80);
  EXPECT_EQ(bytes[12286], names_grid[63][95] & 0xFF);
  EXPECT_EQ(bytes[12287], names_grid[63][95] >> 8);

  // Read back whole into an emptied grid.
  const uint16_t last = names_grid[63][95];
  std::memset(names_grid, 0, sizeof names_grid);
  load_names_file("HERO");
  EXPECT_EQ(names_grid[63][95], last);

  // A cut file is told and leaves the grid as it was.
  harness::write_file("HERO/names.dat", std::string(reinterpret_cast<const char*>(bytes.data()), 100));
  names_grid[63][95] = 7;
  load_names_file("HERO");
  EXPECT_EQ(names_grid[63][95], 7);
  EXPECT_TRUE(harness::shown("names.dat"));

  // Fixed-name indexes: a stored row reads its name, one past the table reads nothing.
  build_name_parts();
  names_grid[0][0] = 0x8000 | 3;
  EXPECT_EQ(name_at(0, 0, 0), "JOKUMAA");
  for (uint16_t index : {255, 300, 0x7FFF}) {
    names_grid[0][0] = static_cast<uint16_t>(0x8000 | index);
    EXPECT_EQ(name_at(0, 0, 1), "  ") << index;
  }
}
