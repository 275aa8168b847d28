// "asset_sums.txt": the sizes and sums of the font and the palette that the
// build wrote beside them, read at start-up.
#include "core/asset_sums.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::restore_game_file("TARNVELD.FNT");
  fuzz::restore_game_file("palette.nfo");
  fuzz::write_file(asset_sums_file, data, size);
  char why[200];
  (void)damaged_summed_file(why, sizeof why);
  return 0;
}
