// The world files of the character directory (terrain, what the player
// remembers of it, the world's entries and the culture map), changed by the
// input and entered.
#include "fuzz_character_dir.h"
#include "fuzz_support.h"

namespace {
const char* const files[] = {"WORLD.DAT", "WORLD.PLM", "DATA.DAT", "kulttuuri.dat"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const bool prepared = (fuzz::prepare_character(false), true);
  (void)prepared;
  fuzz::restore_character();
  fuzz::patch_character_file(data, size, files, 4);
  if (fuzz::enter()) fuzz::zoom_in_and_out();
  return 0;
}
