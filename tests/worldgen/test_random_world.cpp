#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <vector>

#include "support/harness.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "worldgen/random_world.h"
#include "worldgen/world_preview.h"
#include "worldgen/worldgen.h"
#include "worldgen_fixture.h"

namespace {

std::vector<uint8_t> generated_files(unsigned seed, const std::string& dir) {
  std::srand(seed);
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
  for (int row = 0; row < LAYER_HEIGHT; ++row) ASSERT_EQ(first[row * LAYER_WIDTH + WORLD_WIDTH], 0) << row;
  for (int column = 0; column < LAYER_WIDTH; ++column)
    ASSERT_EQ(first[WORLD_HEIGHT * LAYER_WIDTH + column], 0) << column;
  harness::save_screen_bmp(shot_path("worldgen_progress.bmp"));
  EXPECT_TRUE(first == generated_files(4242, "B"));
  free_work_grid();
}
