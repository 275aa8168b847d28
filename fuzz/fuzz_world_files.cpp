// The world files of the character directory (terrain, what the player
// remembers of it, the world's entries and the culture map), changed by the
// input and entered.
#include "fuzz_character_dir.h"
#include "fuzz_support.h"

namespace {
const char* const files[] = {"WORLD.DAT",  "WORLD.PLM",   "DATA.DAT",    "kulttuuri.dat",
                             "BIGMAP.DAT", "ZOOMMAP.DAT", "HERBLORE.DAT"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::enter_patched(data, size, files, false);
  return 0;
}
