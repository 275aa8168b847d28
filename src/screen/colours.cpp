// Colour values in the screen's pixel format, the named colours and the palette of "palette.nfo".
#include <cstdio>
#include <cstring>

#include "screen/draw.h"

PaletteEntry palette_table[palette_size] = {};

namespace {
// A copy, so a later change of video mode cannot leave it dangling.
SDL_PixelFormat palette_format = {};
bool palette_format_set = false;

Uint8 clamp_component(int c) {
  if (c >= 256) return 255;
  return static_cast<Uint8>(c & 0xFF);  // negatives keep their low 8 bits
}

Uint8 low_byte(int c) { return static_cast<Uint8>(c & 0xFF); }
}  // namespace

void capture_palette_format() {
  SDL_Surface* screen = live_screen_surface();
  if (!screen) return;
  palette_format = *screen->format;
  palette_format.palette = nullptr;  // 32-bit screens have none
  palette_format_set = true;
}

void load_palette() {
  std::memset(palette_table, 0, sizeof palette_table);
  std::FILE* file = std::fopen("palette.nfo", "rb");
  if (!file) return;
  PaletteEntry read[palette_size] = {};
  size_t got = std::fread(read, sizeof read, 1, file);
  std::fclose(file);
  // A short file would leave a half-read table; keep the zeroed one instead.
  if (got == 1) std::memcpy(palette_table, read, sizeof palette_table);
  capture_palette_format();
}

// Colours are asked for before the screen opens (tables built at start-up, tests
// without a window): they are black until there is a pixel format to map into.
static SDL_PixelFormat* screen_format() {
  SDL_Surface* screen = live_screen_surface();
  return screen ? screen->format : nullptr;
}

uint32_t map_rgb(int r, int g, int b) {
  SDL_PixelFormat* format = screen_format();
  if (!format) return 0;
  return SDL_MapRGB(format, clamp_component(r), clamp_component(g), clamp_component(b));
}

uint32_t map_rgb_vga(int r, int g, int b) { return map_rgb(low_byte(r * 4), low_byte(g * 4), low_byte(b * 4)); }

uint32_t map_rgb_on(int r, int g, int b, SDL_Surface* surface) {
  return SDL_MapRGB(surface->format, low_byte(r), low_byte(g), low_byte(b));
}

uint32_t palette_colour(int n) {
  if (n < 0 || n >= palette_size) return 0;
  const PaletteEntry& e = palette_table[n];
  SDL_PixelFormat* format = palette_format_set ? &palette_format : screen_format();
  if (!format) return 0;
  return SDL_MapRGB(format, low_byte(e.r), low_byte(e.g), low_byte(e.b));
}

uint32_t colour_white() { return map_rgb(255, 255, 255); }
uint32_t colour_blue() { return map_rgb(0, 0, 168); }
uint32_t colour_green() { return map_rgb(0, 168, 0); }
uint32_t colour_red() { return map_rgb(168, 0, 0); }
uint32_t colour_grey() { return map_rgb(171, 171, 171); }
uint32_t colour_light_red() { return map_rgb(255, 87, 87); }
uint32_t colour_dark_grey() { return map_rgb(87, 87, 87); }
uint32_t colour_cyan() { return map_rgb(0, 168, 168); }
uint32_t colour_brown() { return map_rgb(171, 87, 0); }
