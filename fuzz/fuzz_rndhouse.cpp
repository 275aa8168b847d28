// The local-map builder's scratch file "RNDHOUSE.DAT", as the input gives it:
// the builder reads it for a cell already stored and for one not yet stored,
// and the map load reads what it stored.
#include <cstdint>

#include "fuzz_character_dir.h"
#include "fuzz_support.h"
#include "world/map_change.h"
#include "world/zoom_store.h"
#include "worldgen/worldgen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const bool prepared = (fuzz::prepare_character(true), fuzz::restore_character(), fuzz::enter(), true);
  (void)prepared;
  fuzz::restore_character();
  if (!fuzz::enter_again()) return 0;
  for (int x : {1000, 1004}) {
    fuzz::write_file("RNDHOUSE.DAT", data, size);
    make_local_elevation(697, x - 3);
    compute_height_plane(0, 0);
    rndhouse_main(x, 700, 0);
    load_zoommap(x, 700);
  }
  fuzz::zoom_if_asked(data, size);
  return 0;
}
