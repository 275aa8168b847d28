// Loading the three sheets and deriving their variants: the untinted copy,
// the grey and white tile sheets and the red, green, white and black big sprites.
#include <SDL_image.h>

#include <cstdio>

#include "gameflow/fatal_exit.h"
#include "screen/draw.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"

namespace {

constexpr const char* tile_sheet_file = "truegfx/tile.png";
constexpr const char* bigavatar_file = "truegfx/bigavatar.png";
constexpr const char* bigsprite_file = "truegfx/bigsprite.png";

// The big-sprite variants depend on the untinted sprite sheet only, so they
// are painted once per loaded sheet, not at every rebuild of the tiles.
SDL_Surface* bigsprite_variants_source = nullptr;

void free_surface(SDL_Surface*& s) {
  if (s != nullptr) SDL_FreeSurface(s);
  s = nullptr;
}

Uint32 raw_pixel(SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
  switch (s->format->BytesPerPixel) {
    case 4:
      return *reinterpret_cast<const Uint32*>(p);
    case 3:
      return SDL_BYTEORDER == SDL_BIG_ENDIAN ? (p[0] << 16 | p[1] << 8 | p[2]) : (p[0] | p[1] << 8 | p[2] << 16);
    case 2:
      return *reinterpret_cast<const Uint16*>(p);
    default:
      return *p;
  }
}

void put_raw_pixel(SDL_Surface* s, int x, int y, Uint32 v) {
  Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
  switch (s->format->BytesPerPixel) {
    case 4:
      *reinterpret_cast<Uint32*>(p) = v;
      break;
    case 3:
      if (SDL_BYTEORDER == SDL_BIG_ENDIAN) {
        p[0] = (v >> 16) & 0xFF, p[1] = (v >> 8) & 0xFF, p[2] = v & 0xFF;
      } else {
        p[0] = v & 0xFF, p[1] = (v >> 8) & 0xFF, p[2] = (v >> 16) & 0xFF;
      }
      break;
    case 2:
      *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(v);
      break;
    default:
      *p = static_cast<Uint8>(v);
  }
}

// The sheets' colour key is whatever colour their pixel (1, 1) has.
void key_from_pixel_1_1(SDL_Surface* s) {
  SDL_LockSurface(s);
  Uint32 key = raw_pixel(s, 1, 1);
  SDL_UnlockSurface(s);
  SDL_SetColorKey(s, SDL_SRCCOLORKEY, key);
}

// Loads a sheet the map cannot be drawn without; a missing one ends the program.
SDL_Surface* load_sheet(const char* file) {
  SDL_Surface* loaded = IMG_Load(file);
  if (loaded == nullptr) {
    char message[160];
    std::snprintf(message, sizeof message, "ZaV couldn't open %s", file);
    fatal_exit(message);
  }
  // In the screen's own format the many blits of a redraw need no conversion.
  if (SDL_GetVideoSurface() != nullptr && loaded->format->BytesPerPixel != 4) {
    SDL_Surface* converted = SDL_DisplayFormat(loaded);
    if (converted != nullptr) {
      SDL_FreeSurface(loaded);
      loaded = converted;
    }
  }
  key_from_pixel_1_1(loaded);
  return loaded;
}

SDL_Surface* copy_of(SDL_Surface* source) {
  SDL_Surface* copy = SDL_ConvertSurface(source, source->format, SDL_SWSURFACE);
  if (copy == nullptr) fatal_exit("ZaV couldn't copy a picture sheet");
  key_from_pixel_1_1(copy);
  return copy;
}

// Copies the pixels of one sheet over another of the same size and format.
void copy_pixels(SDL_Surface* from, SDL_Surface* to) {
  SDL_SetAlpha(from, 0, 255);
  Uint32 key_flags = from->flags & SDL_SRCCOLORKEY;
  Uint32 key = from->format->colorkey;
  SDL_SetColorKey(from, 0, 0);
  SDL_BlitSurface(from, nullptr, to, nullptr);
  if (key_flags) SDL_SetColorKey(from, SDL_SRCCOLORKEY, key);
}

// Every pixel of `source` that is not its pixel (1, 1) colour becomes, in each
// target, the colour made from its grey level; key pixels stay key pixels.
struct GreyTarget {
  SDL_Surface* surface;
  int r_of_grey, g_of_grey, b_of_grey;  // 1 = the grey level, 0 = 0, 2 = 255
};

int channel(int how, int grey) { return how == 1 ? grey : (how == 2 ? 255 : 0); }

void repaint_by_grey(SDL_Surface* source, const GreyTarget* targets, int count) {
  SDL_LockSurface(source);
  for (int i = 0; i < count; ++i) SDL_LockSurface(targets[i].surface);
  Uint8 kr, kg, kb;
  SDL_GetRGB(raw_pixel(source, 1, 1), source->format, &kr, &kg, &kb);
  for (int y = 0; y < source->h; ++y) {
    for (int x = 0; x < source->w; ++x) {
      Uint8 r, g, b;
      SDL_GetRGB(raw_pixel(source, x, y), source->format, &r, &g, &b);
      if (r == kr && g == kg && b == kb) continue;
      int grey = (r + g + b) / 3;
      for (int i = 0; i < count; ++i) {
        const GreyTarget& t = targets[i];
        put_raw_pixel(t.surface, x, y,
                      SDL_MapRGB(t.surface->format, channel(t.r_of_grey, grey), channel(t.g_of_grey, grey),
                                 channel(t.b_of_grey, grey)));
      }
    }
  }
  for (int i = 0; i < count; ++i) SDL_UnlockSurface(targets[i].surface);
  SDL_UnlockSurface(source);
}

void derive_bigsprite_variants() {
  copy_pixels(bigsprite_sheet, bigsprite_red);
  copy_pixels(bigsprite_sheet, bigsprite_green);
  copy_pixels(bigsprite_sheet, bigsprite_white);
  copy_pixels(bigsprite_sheet, bigsprite_black);
  const GreyTarget targets[] = {
      {bigsprite_red, 1, 0, 0}, {bigsprite_green, 0, 1, 0}, {bigsprite_white, 2, 2, 2}, {bigsprite_black, 0, 0, 0}};
  repaint_by_grey(bigsprite_sheet, targets, 4);
  bigsprite_variants_source = bigsprite_sheet;
}

}  // namespace

void load_sprites() {
  free_surface(bigavatar_sheet);
  free_surface(bigsprite_sheet);
  bigavatar_sheet = load_sheet(bigavatar_file);
  bigsprite_sheet = load_sheet(bigsprite_file);
  bigsprite_variants_source = nullptr;
  load_tiles();
}

void load_tiles() {
  free_surface(tile_sheet);
  free_surface(tile_sheet_plain);
  free_surface(tile_sheet_grey);
  free_surface(tile_sheet_white);
  tile_sheet = load_sheet(tile_sheet_file);
  tile_sheet_plain = copy_of(tile_sheet);
  tile_sheet_grey = copy_of(tile_sheet);
  tile_sheet_white = copy_of(tile_sheet);
  if (bigsprite_sheet != nullptr && bigsprite_red == nullptr) {
    bigsprite_red = copy_of(bigsprite_sheet);
    bigsprite_green = copy_of(bigsprite_sheet);
    bigsprite_white = copy_of(bigsprite_sheet);
    bigsprite_black = copy_of(bigsprite_sheet);
  } else if (bigsprite_sheet != nullptr && bigsprite_variants_source != bigsprite_sheet) {
    free_surface(bigsprite_red);
    free_surface(bigsprite_green);
    free_surface(bigsprite_white);
    free_surface(bigsprite_black);
    bigsprite_red = copy_of(bigsprite_sheet);
    bigsprite_green = copy_of(bigsprite_sheet);
    bigsprite_white = copy_of(bigsprite_sheet);
    bigsprite_black = copy_of(bigsprite_sheet);
  }
}

void derive_tile_variants() {
  if (tile_sheet == nullptr) return;
  copy_pixels(tile_sheet, tile_sheet_grey);
  copy_pixels(tile_sheet, tile_sheet_white);
  const GreyTarget targets[] = {{tile_sheet_grey, 1, 1, 1}, {tile_sheet_white, 2, 2, 2}};
  repaint_by_grey(tile_sheet, targets, 2);
  if (bigsprite_sheet != nullptr && bigsprite_variants_source != bigsprite_sheet) derive_bigsprite_variants();
}

void tint_tile_cell(int column, int row, uint32_t colour1, int alpha1, uint32_t colour2, int alpha2) {
  if (tile_sheet == nullptr || alpha_scratch == nullptr) return;
  SDL_Rect strip{static_cast<Sint16>(SHEET_PITCH_W * (column - 1) + 1),
                 static_cast<Sint16>(SHEET_PITCH_H * (row - 1) + 1), 548, SHEET_CELL_H};
  const uint32_t colours[2] = {colour1, colour2};
  const int alphas[2] = {alpha1, alpha2};
  for (int i = 0; i < 2; ++i) {
    if (colours[i] == 0) continue;
    SDL_Rect fill{0, 0, strip.w, strip.h};
    SDL_FillRect(alpha_scratch, &fill, colours[i]);
    int a = alphas[i] < 0 ? 0 : (alphas[i] > 255 ? 255 : alphas[i]);
    SDL_SetAlpha(alpha_scratch, SDL_SRCALPHA, static_cast<Uint8>(a));
    SDL_Rect to = strip;
    SDL_BlitSurface(alpha_scratch, &fill, tile_sheet, &to);
  }
  // Tints must not paint over the transparent pixels.
  SDL_LockSurface(tile_sheet);
  SDL_LockSurface(tile_sheet_plain);
  const Uint32 key = tile_sheet->format->colorkey;
  const Uint32 plain_key = tile_sheet_plain->format->colorkey;
  for (int y = strip.y; y < strip.y + strip.h && y < tile_sheet->h; ++y) {
    for (int x = strip.x; x < strip.x + strip.w && x < tile_sheet->w; ++x) {
      if (raw_pixel(tile_sheet_plain, x, y) == plain_key) put_raw_pixel(tile_sheet, x, y, key);
    }
  }
  SDL_UnlockSurface(tile_sheet_plain);
  SDL_UnlockSurface(tile_sheet);
}
