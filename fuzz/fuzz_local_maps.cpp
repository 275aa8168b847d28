// The local-map store ("ZOOMMAPS.DAT" and its index "ZOOMINDEX.DAT"), changed
// by the input, then read as the world map's entry reads the maps around the
// player and as a map load reads one, and rewritten whole by the map
// maintenance. A whole zoom with a changed store is fuzz_map_change's.
#include <SDL.h>

#include "core/map_entry.h"
#include "fuzz_character_dir.h"
#include "fuzz_support.h"
#include "world/zoom_store.h"

namespace {
const char* const files[] = {"ZOOMMAPS.DAT", "ZOOMINDEX.DAT", "TEMPMAPS.DAT", "TEMPINDEX.DAT"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!fuzz::enter_patched(data, size, files, true)) return 0;
  for (int dx = -3; dx <= 3; ++dx) load_zoommap(1000 + dx, 700 + dx);
  // The maintenance window waits for a key before it starts.
  fuzz::push_key(SDLK_SPACE, ' ');
  try {
    map_maintenance();
  } catch (const fuzz::FatalExit&) {
  }
  fuzz::clear_events();
  return 0;
}
