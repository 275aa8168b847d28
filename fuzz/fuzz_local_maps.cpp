// The local-map store ("ZOOMMAPS.DAT" and its index "ZOOMINDEX.DAT"), changed
// by the input, then read by the map load on zooming in, written on zooming
// out, and rewritten whole by the map maintenance.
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
  fuzz::zoom_if_asked(data, size);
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
