// A map change with a damaged file of the character: any one of its files is
// changed by the input, the character entered, and ENTER zooms into the local
// map, the player steps about, and ENTER zooms out, saving on each change.
// Apart from the targets of each file family, which only enter: a map change
// costs several entries, and their inputs would mostly be spent on it.
#include "fuzz_character_dir.h"
#include "fuzz_support.h"

namespace {
const char* const files[] = {
    ".TRS",          "WORLD.DAT",    ".OBJ",          ".CRS",       "CONSTANT.OBJ",    "CONSTANT.CRE",
    "WORLD.PLM",     "DATA.DAT",     "kulttuuri.dat", "MARKER.DAT", "EXTRAMARKER.DAT", "ZOOMMAPS.DAT",
    "ZOOMINDEX.DAT", "TEMPMAPS.DAT", "TEMPINDEX.DAT"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (fuzz::enter_patched(data, size, files, true)) fuzz::zoom_in_and_out();
  return 0;
}
