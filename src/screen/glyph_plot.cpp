// Plotting glyphs of the font in the drawing colour.
#include "screen/draw.h"
#include "screen/font.h"

void plot_glyph(int x, int y, int code) {
  // Masking keeps the index within the 256 glyphs, so code 300 draws glyph 44.
  const uint8_t* glyph = font_glyphs + (code & 0xFF) * glyph_bytes;
  uint32_t colour = get_draw_colour();
  for (int row = 0; row < glyph_height; ++row)
    for (int column = 0; column < glyph_width; ++column)
      if (glyph[row * glyph_width + column] == 1) put_pixel(x + column, y + row, colour);
}

void plot_text(int x, int y, const char* text) {
  // Stops at the terminator, a newline or plot_text_max characters, with each glyph 8 pixels right
  // of the one before.
  for (int i = 0; i < plot_text_max && text[i] && text[i] != '\n'; ++i)
    plot_glyph(x + i * glyph_width, y, static_cast<unsigned char>(text[i]));
}
