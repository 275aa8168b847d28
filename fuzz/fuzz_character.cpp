// The character's own files (the save, its unique objects, its creatures, the
// object kinds and creature templates), changed by the input and entered the
// way the game enters a character.
#include "fuzz_character_dir.h"
#include "fuzz_support.h"

namespace {
const char* const files[] = {".TRS", ".OBJ", ".CRS", "CONSTANT.OBJ", "CONSTANT.CRE"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::enter_patched(data, size, files, false);
  return 0;
}
