// The three sheets, decoded once per run in the screen's format, the tints of
// tile-sheet strips and the variants drawn from the sheets: the grey tiles, the
// white silhouettes and the red, green, white and black big sprites, each
// derived a cell at a time, the first time drawing asks for that cell.
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/file_utils.h"
#include "gameflow/fatal_exit.h"
#include "screen/draw.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"

namespace {

constexpr const char* tile_sheet_file = "truegfx/tile.png";
constexpr const char* bigavatar_file = "truegfx/bigavatar.png";
constexpr const char* bigsprite_file = "truegfx/bigsprite.png";

// A row of the tile sheet as it was decoded: the band of sheet rows
// 61 (row - 1) .. 61 row - 1, full width, saved before the row's first tint.
struct UntintedBand {
  int row;
  SDL_Surface* pixels;
};

struct SheetStore {
  bool tiles_from_file = false;
  bool sprites_from_file = false;
  // Asked for by load_sprites and not decoded yet: decoded when first drawn.
  bool tiles_wanted = false;
  bool sprites_wanted = false;
  std::vector<UntintedBand> untinted;
};
// Never destroyed: the surfaces it holds stay reachable until the process ends.
SheetStore& store = *new SheetStore;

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
Uint32 key_of(SDL_Surface* s) {
  SDL_LockSurface(s);
  Uint32 key = raw_pixel(s, 1, 1);
  SDL_UnlockSurface(s);
  return key;
}

void sheet_missing(const char* file) {
  char message[160];
  if (file_exists(file))
    std::snprintf(message, sizeof message, "The game file %s is damaged (it does not decode as a picture).", file);
  else
    std::snprintf(message, sizeof message, "Tarnveld couldn't open %s", file);
  fatal_exit(message);
}

// A sheet whose decoding waits for its first draw is checked at once: a missing
// one ends the program at start-up, not in the middle of play.
void check_sheet_there(const char* file) {
  std::FILE* f = std::fopen(file, "rb");
  if (f == nullptr) sheet_missing(file);
  std::fclose(f);
}

// Decodes a sheet the map cannot be drawn without; nullptr when it does not.
SDL_Surface* decode_sheet(const char* file) {
  SDL_Surface* loaded = IMG_Load(file);
  if (loaded == nullptr) return nullptr;
  // In the screen's own format the many blits of a redraw need no conversion.
  if (SDL_GetVideoSurface() != nullptr && loaded->format->BytesPerPixel != 4) {
    SDL_Surface* converted = in_screen_format(loaded);
    if (converted != nullptr) {
      SDL_FreeSurface(loaded);
      loaded = converted;
    }
  }
  SDL_SetColorKey(loaded, SDL_SRCCOLORKEY, key_of(loaded));
  return loaded;
}

// A sheet that is missing or does not decode ends the program.
SDL_Surface* load_sheet(const char* file) {
  SDL_Surface* loaded = decode_sheet(file);
  if (loaded == nullptr) sheet_missing(file);
  return loaded;
}

// An empty surface of the same pixel format as `like`.
SDL_Surface* surface_like(SDL_Surface* like, int w, int h) {
  const SDL_PixelFormat* f = like->format;
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
  if (s == nullptr) fatal_exit("Tarnveld couldn't copy a picture sheet");
  return s;
}

// Copies whole pixel rows between two surfaces of the same width and format.
void copy_rows(SDL_Surface* from, int from_y, SDL_Surface* to, int to_y, int count) {
  const int bytes = from->w * from->format->BytesPerPixel;
  for (int i = 0; i < count; ++i) {
    std::memcpy(static_cast<Uint8*>(to->pixels) + (to_y + i) * to->pitch,
                static_cast<const Uint8*>(from->pixels) + (from_y + i) * from->pitch, bytes);
  }
}

// The band of sheet pixel rows that tile row `row` owns, clipped to the sheet.
bool row_band(SDL_Surface* sheet, int row, int& y, int& h) {
  y = SHEET_PITCH_H * (row - 1);
  h = SHEET_PITCH_H;
  if (y < 0) h += y, y = 0;
  if (y + h > sheet->h) h = sheet->h - y;
  return h > 0;
}

// How a variant paints a visible pixel from its grey level: per channel the
// grey level, 0 or 255.
enum GreyUse : uint8_t { use_zero, use_grey, use_full };
int channel(uint8_t how, int grey) { return how == use_grey ? grey : (how == use_full ? 255 : 0); }

// Paints the rectangle (x, y, w, h) of `source` into `target` at (tx, ty):
// pixels of the key colour (the source's pixel (1, 1)) are copied as they are,
// every other pixel becomes the colour made from its grey level.
void paint_by_grey(SDL_Surface* source, int x, int y, int w, int h, SDL_Surface* target, int tx, int ty,
                   const uint8_t how[3]) {
  SDL_LockSurface(source);
  SDL_LockSurface(target);
  Uint8 kr, kg, kb;
  SDL_GetRGB(raw_pixel(source, 1, 1), source->format, &kr, &kg, &kb);
  // Pictures repeat colours in runs: the last colour's result is kept.
  Uint32 last_in = 0, last_out = 0;
  bool have_last = false;
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      Uint32 p = raw_pixel(source, x + i, y + j);
      if (!have_last || p != last_in) {
        Uint8 r, g, b;
        SDL_GetRGB(p, source->format, &r, &g, &b);
        last_in = p, have_last = true;
        if (r == kr && g == kg && b == kb) {
          last_out = p;
        } else {
          int grey = (r + g + b) / 3;
          last_out = SDL_MapRGB(target->format, channel(how[0], grey), channel(how[1], grey), channel(how[2], grey));
        }
      }
      put_raw_pixel(target, tx + i, ty + j, last_out);
    }
  }
  SDL_UnlockSurface(target);
  SDL_UnlockSurface(source);
}

void forget_cells(DerivedSheet& d) {
  for (int i = 0; d.cells != nullptr && i < d.columns * d.rows; ++i) free_surface(d.cells[i]);
  delete[] d.cells;
  d.cells = nullptr;
  d.columns = d.rows = 0;
  d.derived_from = nullptr;
}

void forget_cells_of_row(DerivedSheet& d, int row) {
  if (row < 1 || row > d.rows) return;
  for (int k = 0; k < d.columns; ++k) free_surface(d.cells[(row - 1) * d.columns + k]);
}

void forget_all_derived_cells() {
  for (DerivedSheet* d :
       {&tile_sheet_grey, &tile_sheet_white, &bigsprite_red, &bigsprite_green, &bigsprite_white, &bigsprite_black})
    forget_cells(*d);
}

void forget_untinted_bands() {
  for (UntintedBand& band : store.untinted) free_surface(band.pixels);
  store.untinted.clear();
}

// The tile variants of a row follow its pixels: their cells are derived again
// when next drawn.
void mark_row_changed(int row) {
  forget_cells_of_row(tile_sheet_grey, row);
  forget_cells_of_row(tile_sheet_white, row);
}

UntintedBand* untinted_band(int row) {
  for (UntintedBand& band : store.untinted)
    if (band.row == row) return &band;
  return nullptr;
}

// Keeps the decoded pixels of a row before its first tint.
UntintedBand* save_untinted_band(int row) {
  if (UntintedBand* band = untinted_band(row)) return band;
  int y, h;
  if (!row_band(tile_sheet, row, y, h)) return nullptr;
  SDL_Surface* pixels = surface_like(tile_sheet, tile_sheet->w, h);
  SDL_LockSurface(tile_sheet);
  copy_rows(tile_sheet, y, pixels, 0, h);
  SDL_UnlockSurface(tile_sheet);
  store.untinted.push_back({row, pixels});
  return &store.untinted.back();
}

void restore_untinted_rows() {
  SDL_LockSurface(tile_sheet);
  for (const UntintedBand& band : store.untinted) {
    int y, h;
    if (!row_band(tile_sheet, band.row, y, h)) continue;
    copy_rows(band.pixels, 0, tile_sheet, y, h);
    mark_row_changed(band.row);
  }
  SDL_UnlockSurface(tile_sheet);
}

}  // namespace

DerivedSheet tile_sheet_grey{.source = &tile_sheet, .how = {use_grey, use_grey, use_grey}, .cells = nullptr};
DerivedSheet tile_sheet_white{.source = &tile_sheet, .how = {use_full, use_full, use_full}, .cells = nullptr};
DerivedSheet bigsprite_red{.source = &bigsprite_sheet, .how = {use_grey, use_zero, use_zero}, .cells = nullptr};
DerivedSheet bigsprite_green{.source = &bigsprite_sheet, .how = {use_zero, use_grey, use_zero}, .cells = nullptr};
DerivedSheet bigsprite_white{.source = &bigsprite_sheet, .how = {use_full, use_full, use_full}, .cells = nullptr};
DerivedSheet bigsprite_black{.source = &bigsprite_sheet, .how = {use_zero, use_zero, use_zero}, .cells = nullptr};

SDL_Surface* derived_cell(DerivedSheet& d, int row, int column, SDL_Rect& area) {
  SDL_Surface* sheet = ready_sheet(*d.source);
  if (sheet == nullptr) return nullptr;
  if (d.derived_from != sheet || d.sheet_w != sheet->w || d.sheet_h != sheet->h) {
    forget_cells(d);
    d.derived_from = sheet;
    d.sheet_w = sheet->w, d.sheet_h = sheet->h;
    d.columns = (sheet->w + SHEET_PITCH_W - 2) / SHEET_PITCH_W;
    d.rows = (sheet->h + SHEET_PITCH_H - 2) / SHEET_PITCH_H;
    d.cells = new SDL_Surface*[static_cast<std::size_t>(d.columns) * d.rows]();
  }
  if (row < 1 || column < 1 || row > d.rows || column > d.columns) return nullptr;
  // The cell's pixels that lie on the sheet.
  int x = SHEET_PITCH_W * (column - 1) + 1, y = SHEET_PITCH_H * (row - 1) + 1;
  int w = SHEET_CELL_W, h = SHEET_CELL_H;
  if (x + w > sheet->w) w = sheet->w - x;
  if (y + h > sheet->h) h = sheet->h - y;
  if (w <= 0 || h <= 0) return nullptr;
  area = SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
  SDL_Surface*& cell = d.cells[(row - 1) * d.columns + column - 1];
  if (cell == nullptr) {
    cell = surface_like(sheet, w, h);
    paint_by_grey(sheet, x, y, w, h, cell, 0, 0, d.how);
    SDL_SetColorKey(cell, SDL_SRCCOLORKEY, key_of(sheet));
  }
  return cell;
}

// A 24-bit picture whose channels each fill one byte converts byte by byte:
// each byte's place in the 32-bit pixel is looked up. SDL's own converter
// takes the long way round for every pixel, slow on sheets of millions.
SDL_Surface* in_screen_format(SDL_Surface* picture) {
  SDL_Surface* screen = SDL_GetVideoSurface();
  if (screen == nullptr) return nullptr;
  const SDL_PixelFormat* from = picture->format;
  const SDL_PixelFormat* to = screen->format;
  auto byte_channel = [](Uint32 mask) { return mask == 0xFF || mask == 0xFF00 || mask == 0xFF0000; };
  const bool bytewise = from->BytesPerPixel == 3 && from->palette == nullptr && byte_channel(from->Rmask) &&
                        byte_channel(from->Gmask) && byte_channel(from->Bmask) && to->BytesPerPixel == 4 &&
                        (picture->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) == 0;
  if (!bytewise) return SDL_DisplayFormat(picture);
  SDL_Surface* out = SDL_CreateRGBSurface(screen->flags & SDL_HWSURFACE, picture->w, picture->h, 32, to->Rmask,
                                          to->Gmask, to->Bmask, to->Amask);
  if (out == nullptr) return nullptr;
  Uint32 place[3][256];
  for (int k = 0; k < 3; ++k) {
    for (Uint32 b = 0; b < 256; ++b) {
      const Uint32 v = b << (8 * k);
      place[k][b] = SDL_MapRGB(to, static_cast<Uint8>((v & from->Rmask) >> from->Rshift),
                               static_cast<Uint8>((v & from->Gmask) >> from->Gshift),
                               static_cast<Uint8>((v & from->Bmask) >> from->Bshift));
    }
  }
  // Bytes in memory order are the pixel value's bytes from the low end on a
  // little-endian machine, and from the high end on a big-endian one.
  const int first = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 2 : 0;
  SDL_LockSurface(picture);
  SDL_LockSurface(out);
  for (int y = 0; y < picture->h; ++y) {
    const Uint8* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
    Uint32* q = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < picture->w; ++x, p += 3) q[x] = place[first][p[0]] | place[1][p[1]] | place[2 - first][p[2]];
  }
  SDL_UnlockSurface(out);
  SDL_UnlockSurface(picture);
  return out;
}

namespace {

// The decoded tile sheet in place of the one before.
void install_tiles(SDL_Surface* decoded) {
  store.tiles_wanted = false;
  forget_untinted_bands();
  free_surface(tile_sheet);
  tile_sheet = decoded;
  store.tiles_from_file = true;
  forget_cells(tile_sheet_grey);
  forget_cells(tile_sheet_white);
}

void install_sprites(SDL_Surface* avatars, SDL_Surface* sprites) {
  store.sprites_wanted = false;
  free_surface(bigavatar_sheet);
  free_surface(bigsprite_sheet);
  bigavatar_sheet = avatars;
  bigsprite_sheet = sprites;
  store.sprites_from_file = true;
}

}  // namespace

// The sheets are decoded when first drawn, not at start-up: decoding them is
// most of the work before the title, and the title and menus draw none of them.
void load_sprites() {
  if (!store.sprites_from_file) {
    check_sheet_there(bigavatar_file);
    check_sheet_there(bigsprite_file);
    store.sprites_wanted = true;
  }
  if (!store.tiles_from_file || tile_sheet == nullptr) {
    check_sheet_there(tile_sheet_file);
    store.tiles_wanted = true;
  } else {
    restore_untinted_rows();
  }
}

void load_tiles() {
  store.tiles_wanted = false;
  if (store.tiles_from_file && tile_sheet != nullptr) {
    restore_untinted_rows();
    return;
  }
  install_tiles(load_sheet(tile_sheet_file));
}

SDL_Surface* ready_sheet(SDL_Surface* const& sheet) {
  if (&sheet == &tile_sheet && store.tiles_wanted) load_tiles();
  if ((&sheet == &bigavatar_sheet || &sheet == &bigsprite_sheet) && store.sprites_wanted) {
    SDL_Surface* avatars = load_sheet(bigavatar_file);
    install_sprites(avatars, load_sheet(bigsprite_file));
  }
  return sheet;
}

const char* undecodable_sheet() {
  if (store.tiles_wanted) {
    SDL_Surface* tiles = decode_sheet(tile_sheet_file);
    if (tiles == nullptr) return tile_sheet_file;
    install_tiles(tiles);
  }
  if (store.sprites_wanted) {
    SDL_Surface* avatars = decode_sheet(bigavatar_file);
    if (avatars == nullptr) return bigavatar_file;
    SDL_Surface* sprites = decode_sheet(bigsprite_file);
    if (sprites == nullptr) {
      SDL_FreeSurface(avatars);
      return bigsprite_file;
    }
    install_sprites(avatars, sprites);
  }
  return nullptr;
}

// The variants' cells of every row tinted or given back since were dropped then;
// what is drawn next is derived from the sheet as it is now, which is decoded
// here if nothing has drawn from it yet.
void derive_tile_variants() { ready_sheet(tile_sheet); }

void free_sheets() {
  forget_all_derived_cells();
  forget_untinted_bands();
  for (SDL_Surface** s : {&tile_sheet, &bigavatar_sheet, &bigsprite_sheet}) free_surface(*s);
  store = {};
}

void tint_tile_cell(int column, int row, uint32_t colour1, int alpha1, uint32_t colour2, int alpha2) {
  if (ready_sheet(tile_sheet) == nullptr || alpha_scratch == nullptr) return;
  // Nothing painted leaves nothing to mend: every tint keeps the holes.
  if (colour1 == 0 && colour2 == 0) return;
  const UntintedBand* plain = save_untinted_band(row);
  if (plain == nullptr) return;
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
  int band_y, band_h;
  row_band(tile_sheet, row, band_y, band_h);
  SDL_LockSurface(tile_sheet);
  SDL_LockSurface(plain->pixels);
  const Uint32 key = tile_sheet->format->colorkey;
  for (int y = strip.y > band_y ? strip.y : band_y; y < strip.y + strip.h && y < band_y + band_h; ++y) {
    for (int x = strip.x > 0 ? strip.x : 0; x < strip.x + strip.w && x < tile_sheet->w; ++x) {
      if (raw_pixel(plain->pixels, x, y - band_y) == key) put_raw_pixel(tile_sheet, x, y, key);
    }
  }
  SDL_UnlockSurface(plain->pixels);
  SDL_UnlockSurface(tile_sheet);
  mark_row_changed(row);
}
