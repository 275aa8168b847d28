// The world files of a character directory: loading with the fallbacks,
// saving whole, single-cell writes, the culture map, local arrivals.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/player_record.h"
#include "creatures/creatures.h"
#include "support/builders.h"
#include "support/fixture_world.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"

namespace {

using harness::file_bytes;
using harness::file_size;

// Tests for loading, saving and single-cell writing of a character directory's world files, and
// for placing the player on arrival at a local map. The `WorldFiles` fixture builds the terrain
// table, points `character_stem` at "hero", writes the fixture world files there and names BIGMAP
// as the current map; each test then edits or removes files before calling `load_map`, `save_map`
// or `set_world_cell`. Several tests read the layers as 3073 cells per row, so cell (x, y) sits at
// index y * 3073 + x. The saved world files are expected to be 6296577 bytes, which is 3073 *
// 2049.
constexpr const char* HERO = "hero";

// Zeroing the whole field first leaves no bytes from an earlier, longer name. `strncpy` with the
// full size leaves no terminator if the name fills the field.
void set_map_name(const char* name) {
  std::memset(player_record.map_name, 0, sizeof player_record.map_name);
  std::strncpy(player_record.map_name, name, sizeof player_record.map_name);
}

class WorldFiles : public ::testing::Test {
 protected:
  // The terrain table is built before the fixture files are written. `character_stem` makes every
  // `path` below resolve inside the "hero" directory.
  void SetUp() override {
    build_terrain_table(7);
    std::strcpy(character_stem, HERO);
    fixture::write_world_files(HERO);
    set_map_name("BIGMAP");
  }
  std::string path(const char* name) const { return std::string(HERO) + "/" + name; }

  harness::FreshGame game;
};

TEST_F(WorldFiles, LoadingTheWorldMapFillsTheLayersFromTheFiles) {
  const fixture::FixtureWorld& w = fixture::fixture_world();
  load_map("BIGMAP");
  EXPECT_EQ(std::memcmp(world_layers.terrain_layer, w.terrain.data(), LAYER_CELLS), 0);
  EXPECT_EQ(std::memcmp(world_layers.world_terrain, w.terrain.data(), LAYER_CELLS), 0);
  EXPECT_EQ(std::memcmp(world_layers.memory_layer, w.memory.data(), LAYER_CELLS), 0);
  EXPECT_EQ(std::memcmp(world_layers.world_memory, w.memory.data(), LAYER_CELLS), 0);
  // Entry 1 comes from the fixture entries file. `world_crdata` must match the live table after
  // the load.
  EXPECT_EQ(crdata[1].x, 1002);
  EXPECT_EQ(crdata[1].DATA, 605);
  EXPECT_EQ(std::memcmp(world_crdata, crdata, sizeof world_crdata), 0);
  // The culture map holds one value per 32 by 32 block: (1000, 700) reads `culture_map[21][31]`.
  EXPECT_EQ(culture_of_world_cell(1000, 700), 6);
  EXPECT_EQ(world_layers.visibility_layer[5], ':');
  EXPECT_EQ(world_layers.ground_layer[5], 0);
}

TEST_F(WorldFiles, FallbacksOfTheWorldFiles) {
  // The lower-case world file serves when the upper-case one is missing.
  std::rename(path("WORLD.DAT").c_str(), path("world.dat").c_str());
  std::remove(path("WORLD.PLM").c_str());
  std::remove(path("DATA.DAT").c_str());
  // Marking entry 7 before the load shows that the load clears the table rather than leaving old
  // entries.
  crdata[7].TYPE = entry_item;
  load_map("BIGMAP");
  EXPECT_EQ(world_terrain_at(999, 702), terrain_grove);
  // No memory file: the whole world is unseen.
  EXPECT_EQ(world_layers.memory_layer[700 * 3073 + 1000], 32);
  EXPECT_EQ(world_memory_at(1000, 700), 32);
  // No entries file: the world has none, and the next save writes the file.
  EXPECT_EQ(crdata[7].TYPE, entry_empty);
  EXPECT_EQ(world_crdata[7].TYPE, entry_empty);
  // A load writes none of the character's files.
  EXPECT_EQ(file_size(path("DATA.DAT")), -1);
  EXPECT_EQ(file_size(path("WORLD.DAT")), -1);
}

// `EXPECT_EXIT` runs the load in a child process. The program must exit with code 1 and print the
// failed path.
TEST_F(WorldFiles, MissingWorldFileEndsTheProgram) {
  std::remove(path("WORLD.DAT").c_str());
  EXPECT_EXIT(load_map("BIGMAP"), testing::ExitedWithCode(1), "Tarnveld couldn't open characterpath/WORLD.DAT");
}

TEST_F(WorldFiles, ShortFilesFillOnlyWhatTheyHold) {
  // Two full rows of 3073 cells: rows 0 and 1 come from the file, and row 2 takes the default
  // ground.
  std::vector<uint8_t> terrain(3073 * 2, 91);
  fixture::write_bytes(path("WORLD.DAT").c_str(), terrain.data(), terrain.size());
  std::vector<uint8_t> cultures(96, 3);  // only the top row of blocks
  fixture::write_bytes(path("kulttuuri.dat").c_str(), cultures.data(), cultures.size());
  load_map("BIGMAP");
  EXPECT_EQ(world_terrain_at(5, 1), terrain_hill);
  EXPECT_EQ(world_terrain_at(5, 2), terrain_ground);
  EXPECT_EQ(culture_of_world_cell(40, 10), 3);
  // The rows the short culture file did not reach read 255.
  EXPECT_EQ(culture_map[1][0], 255);
  EXPECT_EQ(culture_of_world_cell(40, 40), 10);  // never past the table
}

TEST_F(WorldFiles, MissingCultureFileKeepsTheMap) {
  std::remove(path("kulttuuri.dat").c_str());
  // This is block (31, 21), the block holding cell (1000, 700). A load without the file must keep
  // what is already in memory.
  culture_map[21][31] = 4;
  load_map("BIGMAP");
  EXPECT_EQ(culture_of_world_cell(1000, 700), 4);
}

TEST_F(WorldFiles, SavingTheWorldMapWritesEveryWorldFileWhole) {
  load_map("BIGMAP");
  world_layers.terrain_layer[700 * 3073 + 1000] = terrain_shelter;
  world_layers.memory_layer[700 * 3073 + 1000] = 31;
  crdata[5].TYPE = entry_item;
  crdata[5].DATA = 50001;
  player_record.day_counter = 77;
  ASSERT_TRUE(save_map("BIGMAP"));
  // The whole 3073 by 2049 layer is written, not only the changed cell. The entries files are
  // 360000 bytes each.
  EXPECT_EQ(file_size(path("WORLD.DAT")), 6296577);
  EXPECT_EQ(file_size(path("WORLD.PLM")), 6296577);
  EXPECT_EQ(file_size(path("DATA.DAT")), 360000);
  EXPECT_EQ(file_size(path("BIGMAP.DAT")), 360000);
  EXPECT_EQ(std::memcmp(world_layers.world_terrain, world_layers.terrain_layer, LAYER_CELLS), 0);
  EXPECT_EQ(std::memcmp(world_layers.world_memory, world_layers.memory_layer, LAYER_CELLS), 0);
  // A save records the current day as the day the world was saved.
  EXPECT_EQ(player_record.world_saved_day, 77);
  EXPECT_EQ(world_crdata[5].DATA, 50001);
  // What was saved comes back.
  std::memset(world_layers.terrain_layer, 0, LAYER_CELLS);
  std::memset(crdata, 0, sizeof(CrdataEntry) * WORLD_CRDATA_ROWS);
  load_map("BIGMAP");
  EXPECT_EQ(world_terrain_at(1000, 700), terrain_shelter);
  EXPECT_EQ(world_memory_at(1000, 700), 31);
  EXPECT_EQ(crdata[5].DATA, 50001);
}

TEST_F(WorldFiles, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
  load_map("BIGMAP");
  std::vector<uint8_t> before = file_bytes(path("WORLD.DAT"));
  world_layers.terrain_layer[0] = terrain_shelter;
  // A full disk: no file may grow beyond 1 MB.
  struct rlimit old_limit;
  getrlimit(RLIMIT_FSIZE, &old_limit);
  struct rlimit small = old_limit;
  // `RLIMIT_FSIZE` caps any file this process writes at 1 MB. `SIGXFSZ` is ignored, so an oversize
  // write fails with an error instead of killing the test.
  small.rlim_cur = 1 << 20;
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  bool saved = save_map("BIGMAP");
  bool cell_written = set_world_cell(5, 5, 94);
  // The limit and handler are restored before any check, so a failed expectation cannot leave them
  // in force.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(saved);
  EXPECT_FALSE(cell_written);
  // The old `WORLD.DAT` must be byte-for-byte unchanged, and `WORLD.PLM` must still be full size.
  EXPECT_TRUE(file_bytes(path("WORLD.DAT")) == before);
  EXPECT_EQ(file_size(path("WORLD.PLM")), 6296577);
}

TEST_F(WorldFiles, UnsafeMapNameNeverBecomesAPath) {
  load_map("BIGMAP");
  EXPECT_FALSE(save_map("../ESCAPE"));
  // Nothing may be created outside the character directory.
  EXPECT_EQ(file_size("ESCAPE.DAT"), -1);
  // A twelve-byte name without its end is cut, not read past.
  std::memcpy(player_record.map_name, "ZOOMMAPZOOMM", 12);
  EXPECT_TRUE(save_map(player_record.map_name));
  EXPECT_EQ(file_size(path("ZOOMMAPZOOMM.DAT")), 360000);
}

TEST_F(WorldFiles, SetWorldCellOnALocalMap) {
  load_map("BIGMAP");
  set_map_name("ZOOMMAP");
  // On a local map, `set_world_cell` writes the world copy and the file. The live terrain layer
  // shows the local map, so it must stay untouched.
  int before = world_layers.terrain_layer[700 * 3073 + 1000];
  ASSERT_TRUE(set_world_cell(1000, 700, 94));
  EXPECT_EQ(world_terrain_at(1000, 700), terrain_mountain);
  EXPECT_EQ(world_layers.terrain_layer[700 * 3073 + 1000], before);
  // Code 94 reads back as `terrain_mountain` through `world_terrain_at`.
  EXPECT_EQ(file_bytes(path("WORLD.DAT"))[700 * 3073 + 1000], 94);
  set_map_name("BIGMAP");
  ASSERT_TRUE(set_world_cell(1001, 700, 94));
  EXPECT_EQ(world_layers.terrain_layer[700 * 3073 + 1001], 94);
  // x = 3073 is one past the last column (0 to 3072), so the call reports failure.
  EXPECT_FALSE(set_world_cell(3073, 0, 94));  // outside the world: nothing written
}

TEST_F(WorldFiles, CultureMapRoundTrip) {
  culture_map[3][4] = 11;
  ASSERT_TRUE(write_culture_map());
  // 6144 bytes is 96 block columns by 64 block rows.
  EXPECT_EQ(file_size(path("kulttuuri.dat")), 6144);
  culture_map[3][4] = 0;
  read_culture_map();
  EXPECT_EQ(culture_map[3][4], 11);
}

TEST_F(WorldFiles, AnUnknownMapIsEmptyGround) {
  set_map_name("SCENE1");
  crdata[3].TYPE = entry_item;
  load_map("SCENE1");
  EXPECT_EQ(terrain_at(232, 232), terrain_ground);
  EXPECT_EQ(terrain_at(0, 0), terrain_ground);
  EXPECT_EQ(crdata[3].TYPE, entry_empty);
  // An unknown map also leaves the memory layer unseen, at 32.
  EXPECT_EQ(world_layers.memory_layer[232 * 3073 + 232], 32);
}

TEST_F(WorldFiles, ArrivalPlacesOnTheLocalBlock) {
  struct Case {
    const char* what;
    int start_x;
    int saved_x, saved_y;
    int step_direction;
    bool on_side;
    int facing_now;
    int request_mode, request_x, request_y;
    int x, y;
  };
  // The local block occupies x and y from 200 to 263 in these cases. The arrival request (10, 20)
  // lands at (210, 220), and the tiled block's middle is (232, 232).
  const Case cases[] = {
      {"site entry after a step east", -1, 0, 0, 0, false, 0, 0, 0, 0, 202, 231},
      {"zoom-in with nothing stored", 500, 0, 0, -1, false, 0, 0, 0, 0, 232, 232},
      {"stored position", 500, 250, 260, -1, false, 0, 0, 0, 0, 250, 260},
      {"stored position past the block", 500, 393, 250, 4, false, 0, 0, 0, 0, 262, 231},
      {"the land ahead was described", 500, 0, 0, -1, true, 5, 0, 0, 0, 207, 257},
      {"arrival request", 500, 250, 250, -1, false, 0, 8, 10, 20, 210, 220},
  };
  // Each case resets every input that `load_map` reads for an arrival. This keeps one case's
  // leftovers from steering the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_map_name("ZOOMMAP");
    player_record.block_world_x = 1000;
    player_record.block_world_y = 700;
    player_x = c.start_x;
    player_record.saved_local_x = c.saved_x;
    player_record.saved_local_y = c.saved_y;
    last_step_direction = c.step_direction;
    arrival_on_side = c.on_side ? 1 : 0;
    facing = c.facing_now;
    arrival_request = ArrivalRequest{c.request_mode, 0, c.request_x, c.request_y};
    load_map("ZOOMMAP");
    EXPECT_EQ(player_x, c.x);
    EXPECT_EQ(player_y, c.y);
    // Each arrival clears the on-side flag and switches to local mode.
    EXPECT_EQ(arrival_on_side, 0);
    EXPECT_EQ(map_mode, MAP_MODE_LOCAL);
  }
}

// The middle local map is frozen water of code 183 (depth class 0) but for its
// last column, Ground (class 1): a poled raft arriving with no stored position
// starts at the first cell of class 1 found along the arrival row, the last one
// of the map's 64; a paddled craft starts in the middle.
TEST_F(WorldFiles, APoledRaftArrivesWhereTheWaterIsOfTheMiddleClass) {
  struct Case {
    unsigned char vessel;
    int x;
  };
  // The pole case expects x = 263, which is 200 + 63, the ground column. The paddle case expects
  // the middle, 232.
  for (const Case& c : {Case{vessel_pole, 263}, Case{vessel_paddle, 232}}) {
    SCOPED_TRACE(static_cast<int>(c.vessel));
    ZoomMap_Clear();
    std::memset(local_map_buffer.terrain_plane, terrain_water_183, sizeof local_map_buffer.terrain_plane);
    for (int y = 0; y < 64; ++y) local_map_buffer.terrain_plane[y][63] = terrain_ground;
    // The edited buffer is stored as the local map for block (1000, 700) before the arrival loads
    // it.
    ASSERT_TRUE(save_zoommap(1000, 700, 1));
    set_map_name("ZOOMMAP");
    player_record.block_world_x = 1000;
    player_record.block_world_y = 700;
    player_x = 500;
    player_record.saved_local_x = 0;
    player_record.saved_local_y = 0;
    player_record.month = 1;  // the ice bears him wherever he starts
    vessel_mode = c.vessel;
    load_map("ZOOMMAP");
    EXPECT_EQ(player_x, c.x);
    EXPECT_EQ(player_y, 232);
  }
}

TEST(FixtureCharacterWorld, TheFixtureCharacterEntersItsWorld) {
  harness::FreshGame game;
  // This fixture character is built with table 6, not the 7 used by `WorldFiles`.
  build_terrain_table(6);
  ASSERT_TRUE(fixture::write_fixture_character_with_world("Tester"));
  // Creating the character also writes a full-size world file into its directory.
  EXPECT_EQ(file_size(std::string(character_stem) + "/WORLD.DAT"), 6296577);
  load_map(player_record.map_name);
  EXPECT_EQ(map_mode, MAP_MODE_WORLD);
  EXPECT_EQ(terrain_at(player_x, player_y), terrain_coniferous_forest);
  // Cell (999, 702) is a grove in both fixtures, here checked by its name.
  EXPECT_STREQ(terrain_name(terrain_at(999, 702)), "Grove");
}

TEST_F(WorldFiles, PurgeRemovesMovedAndEmptyItems) {
  // Entry 0 has type 88, entry 1 has type 1 with all other fields zero, and entry 2 has type 1
  // with 12 in the fifth argument. Only entry 2 must survive the purge.
  harness::place_entry(0, 88, 0, 0, 0, 0);
  harness::place_entry(1, 1, 0, 0, 0, 0);
  harness::place_entry(2, 1, 0, 0, 12, 0);
  purge_moved_objects();
  EXPECT_EQ(crdata[0].TYPE, entry_deleted);
  EXPECT_EQ(crdata[1].TYPE, entry_deleted);
  EXPECT_EQ(crdata[2].TYPE, entry_item);
}

}  // namespace
