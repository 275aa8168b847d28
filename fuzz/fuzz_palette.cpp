// "palette.nfo": 256 colours, used by the text colour codes.
#include "fuzz_support.h"
#include "screen/draw.h"
#include "screen/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::write_file("palette.nfo", data, size);
  load_palette();
  // The loop runs from -1 through palette_size inclusive, so one index below and one past the
  // range are asked too.
  for (int n = -1; n <= palette_size; ++n) palette_colour(n);
  // Codes step by 7 from 0 to 294.
  for (int code = 0; code < 300; code += 7) draw_text_palette(10, 100, "Tarnveld", code);
  return 0;
}
