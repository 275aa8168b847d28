// A fixture character on the fixture world map, and a stand-in local-map
// builder that records each build with the "RNDHOUSE.DAT" it was given.
#pragma once
#include <string>
#include <vector>

#include "support/harness.h"

namespace map_change_test {

struct Build {
  int world_x, world_y, extra;
  std::string rndhouse;  // the file as the builder found it
};
extern std::vector<Build> builds;

int record_build(int world_x, int world_y, int extra);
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
