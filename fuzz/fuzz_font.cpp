// "TARNVELD.FNT": the glyphs of every character, drawn plain and outlined.
#include "fuzz_support.h"
#include "screen/draw.h"
#include "screen/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::write_file("TARNVELD.FNT", data, size);
  load_font();
  char all[256];
  // Builds one string of every byte value from 1 to 255 in order, with slot 255 as its end; byte 0
  // is left out because it would end the string.
  for (int i = 1; i < 256; ++i) all[i - 1] = static_cast<char>(i);
  all[255] = '\0';
  draw_text(0, 0, all, colour_white(), 0);
  draw_text(-5, 590, all, colour_white(), 1);
  // Unlike the string above, this reaches code 0 as well, so every one of the 256 glyphs is
  // plotted.
  for (int c = 0; c < 256; ++c) plot_glyph(790, 595, c);
  return 0;
}
