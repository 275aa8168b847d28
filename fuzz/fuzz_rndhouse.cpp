// The local-map builder's scratch file "RNDHOUSE.DAT", as the input gives it:
// the builder reads it for a cell already stored and for one not yet stored,
// and the map load reads what it stored.
#include <array>
#include <cstdint>
#include <cstring>
#include <map>

#include "fuzz_character_dir.h"
#include "fuzz_support.h"
#include "world/map_change.h"
#include "world/zoom_store.h"
#include "worldgen/worldgen.h"

namespace {

using HeightPlane = std::array<uint8_t, sizeof local_map_buffer.height_plane>;

// A cell's elevation does not depend on the input: its height plane is grown
// once, and each input hands the builder a copy.
void set_height_plane(int x) {
  static std::map<int, HeightPlane> grown;
  auto found = grown.find(x);
  if (found == grown.end()) {
    make_local_elevation(697, x - 3);
    compute_height_plane(0, 0);
    HeightPlane plane;
    std::memcpy(plane.data(), local_map_buffer.height_plane, plane.size());
    found = grown.emplace(x, plane).first;
  }
  std::memcpy(local_map_buffer.height_plane, found->second.data(), found->second.size());
}

}  // namespace

// The world is entered once; an input reads only its scratch file, so the
// store is all that is put back before it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const bool prepared = (fuzz::prepare_character(true), fuzz::restore_character(), fuzz::enter(), true);
  (void)prepared;
  fuzz::restore_character();
  for (int x : {1000, 1004}) {
    fuzz::write_file("RNDHOUSE.DAT", data, size);
    set_height_plane(x);
    rndhouse_main(x, 700, 0);
    load_zoommap(x, 700);
  }
  return 0;
}
