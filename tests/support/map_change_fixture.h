// A fixture character on the fixture world map, and a stand-in local-map
// builder that records each build with the "RNDHOUSE.DAT" it was given.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "support/harness.h"

namespace map_change_test {

struct Build {
  int world_x, world_y, extra;
  std::string rndhouse;  // the file as the builder found it
};
extern std::vector<Build> builds;

int record_build(int world_x, int world_y, int extra);

// The stand-in builder of the scripted runs: a cell the store does not hold yet
// becomes a map of plain_map_terrain (a forest unless a test says otherwise);
// every cell asked for is recorded in plain_built_cells.
extern int plain_map_terrain;
extern std::vector<std::pair<int, int>> plain_built_cells;
int lay_plain_map(int world_x, int world_y, int extra);
// The fixture character brought into its world as the game does (the story
// page read), with the stand-in builder laying maps of the terrain; false
// when its files could not be written or the entry failed.
bool enter_with_plain_maps(int terrain);
// One pass of the game loop with one key to read.
void pass_with_key(SDLKey key);
// After a pass that loaded a map, refused a change or stopped play, no change
// is marked as running: one left so would hold an end signal back for good.
void expect_no_change_left_running();
// The fixture character entered into the world in `month`, at `hour` when
// one is given (else at the fixture's own), its story read, and zoomed into
// the local map of its cell; use with ASSERT_NO_FATAL_FAILURE.
void enter_fixture_local_map(int month, int hour = -1);
std::string read_file(const char* path);

// A fresh game with the fixture character on the world map at (x, y), its
// world loaded; the recording builder in place.
class OnWorldMap {
 public:
  OnWorldMap(int x = 1000, int y = 700);
  ~OnWorldMap();
  void set_cell(int x, int y, int code);

 private:
  harness::FreshGame game_;
};

}  // namespace map_change_test
