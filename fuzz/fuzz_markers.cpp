// The marker and area-effect tables, changed by the input, entered, and
// asked as the map and the hunt ask them. A whole zoom with them changed is
// fuzz_map_change's.
#include "fuzz_character_dir.h"
#include "fuzz_support.h"
#include "world/markers.h"

namespace {
const char* const files[] = {"MARKER.DAT", "EXTRAMARKER.DAT"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!fuzz::enter_patched(data, size, files, true)) return 0;
  count_markers();
  for (int dx = -2; dx <= 2; ++dx) {
    marker_day_at(1000 + dx, 700);
    area_kill_count(1000 + dx, 700, 600);
    area_boost_count(1000, 700 + dx, 600);
  }
  expire_area_effects();
  note_kill_here(600);
  return 0;
}
