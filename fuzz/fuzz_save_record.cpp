// The save's record ("JOURNAL.DAT"): the files' sums after a save, or a save
// cut short that entry carries out. Changed by the input, then entered.
#include "fuzz_character_dir.h"
#include "fuzz_support.h"

namespace {
const char* const files[] = {"JOURNAL.DAT"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::enter_patched(data, size, files, true, true);
  return 0;
}
