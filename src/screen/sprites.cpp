// The picture sheets and draw_sprite: cells of the tile, avatar and sprite
// sheets blitted into the map view or onto the screen.
#include "screen/sprites.h"

#include <SDL_image.h>

#include <cstdio>

#include "core/random.h"
#include "gameflow/fatal_exit.h"
#include "screen/draw.h"
#include "screen/snapshots.h"

// Each sheet is drawn through ready_sheet, so a draw may be the moment a sheet gets decoded.
SDL_Surface* tile_sheet = nullptr;
SDL_Surface* bigavatar_sheet = nullptr;
SDL_Surface* bigsprite_sheet = nullptr;

int tile_alpha = 255;
int white_overlay_alpha = 255;
int red_overlay_alpha = 255;
int green_overlay_alpha = 255;
int black_overlay_alpha = 255;
// At 0 no silhouette pass runs. The four overlay alphas work the other way: at 255 their derived
// pass is skipped.
int silhouette_alpha = 0;
// Only the value 1 shakes sprites, and the shake moves the target only, never the source
// rectangle.
int sprite_jitter = 0;
int sprite_offset_x = 0;
int sprite_offset_y = 0;
// The two offsets and the half height last for one draw_sprite call, which sets them back to 0
// when it returns.
int sprite_half_height = 0;
int picture_outline = 0;

namespace {

// Big-sprite rows drawn as the whole 54 x 60 cell. Every other big-sprite row draws only its
// middle 18 x 20 map cell.
constexpr int whole_cell_bigsprite_rows[] = {36, 37, 41, 43, 53, 62, 63, 64, 65};

// Blits with a per-surface alpha; 255 blits opaque (only the colour key applies).
void blit_with_alpha(SDL_Surface* sheet, const SDL_Rect& source, SDL_Surface* target, int x, int y, int alpha) {
  if (sheet == nullptr || target == nullptr) return;
  // The alpha setting stays on the sheet surface, so every blit sets it again; otherwise the last
  // draw's alpha would leak into this one. Alpha below 0 is clamped to 0.
  if (alpha >= 255) {
    SDL_SetAlpha(sheet, 0, 255);
  } else {
    SDL_SetAlpha(sheet, SDL_SRCALPHA, static_cast<Uint8>(alpha < 0 ? 0 : alpha));
  }
  SDL_Rect from = source;
  // The destination's width and height are ignored by SDL_BlitSurface; only its x and y matter.
  SDL_Rect to{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(sheet, &from, target, &to);
}

void blit_opaque(SDL_Surface* sheet, const SDL_Rect& source, SDL_Surface* target, int x, int y) {
  blit_with_alpha(sheet, source, target, x, y, 255);
}

// The same rectangle of a derived variant, from the cell that holds it.
void blit_derived(DerivedSheet& variant, const SpriteGeometry& g, SDL_Surface* target, int x, int y, int alpha) {
  SDL_Rect area;
  SDL_Surface* cell = derived_cell(variant, g.row, g.column, area);
  if (cell == nullptr) return;
  // The geometry gives the source in whole-sheet coordinates. The derived cell only covers `area`,
  // so the origin of `area` is subtracted.
  SDL_Rect source = g.source;
  source.x = static_cast<Sint16>(source.x - area.x);
  source.y = static_cast<Sint16>(source.y - area.y);
  blit_with_alpha(cell, source, target, x, y, alpha);
}

void draw_on_screen(const SpriteGeometry& g, int flags, int x, int y) {
  if (flags & SPR_AVATAR) blit_opaque(ready_sheet(bigavatar_sheet), g.source, screen_surface, x, y);
  if (flags & SPR_BIGSPRITE) blit_opaque(ready_sheet(bigsprite_sheet), g.source, screen_surface, x, y);
  // Screens that draw tiles (item and choice lists) expect them opaque, whatever
  // alpha the last map-view draw left on the tile sheet.
  if (flags & SPR_TILE) blit_opaque(ready_sheet(tile_sheet), g.source, screen_surface, x, y);
}

void draw_in_map_view(const SpriteGeometry& g, int flags, int variant, int x, int y) {
  SDL_Surface* view = map_view_surface;
  if (flags & SPR_AVATAR) blit_with_alpha(ready_sheet(bigavatar_sheet), g.source, view, x, y, tile_alpha);
  // The plain big sprite is drawn first, then each tint is laid over it in the order white, red,
  // green, black.
  if (flags & SPR_BIGSPRITE) {
    blit_opaque(ready_sheet(bigsprite_sheet), g.source, view, x, y);
    if (white_overlay_alpha != 255) blit_derived(bigsprite_white, g, view, x, y, white_overlay_alpha);
    if (red_overlay_alpha != 255) blit_derived(bigsprite_red, g, view, x, y, red_overlay_alpha);
    if (green_overlay_alpha != 255) blit_derived(bigsprite_green, g, view, x, y, green_overlay_alpha);
    if (black_overlay_alpha != 255) blit_derived(bigsprite_black, g, view, x, y, black_overlay_alpha);
  }
  if (flags & SPR_TILE) {
    // The grey variant replaces the normal tile draw rather than lying over it. The silhouette
    // below is drawn on top of either one.
    if (variant == SPRITE_VARIANT_GREY) {
      blit_derived(tile_sheet_grey, g, view, x, y, tile_alpha);
    } else {
      blit_with_alpha(ready_sheet(tile_sheet), g.source, view, x, y, tile_alpha);
    }
    if (silhouette_alpha > 0) blit_derived(tile_sheet_white, g, view, x, y, silhouette_alpha);
  }
}

}  // namespace

bool is_whole_cell_bigsprite(int row) {
  for (int r : whole_cell_bigsprite_rows) {
    if (r == row) return true;
  }
  return false;
}

SpriteGeometry sprite_geometry(int row, int column, int x, int y, int flags) {
  SpriteGeometry g{};
  const bool whole_sheet_cell = (flags & (SPR_TILE | SPR_AVATAR)) != 0;
  const bool big = (flags & SPR_BIGSPRITE) != 0;
  g.draws = whole_sheet_cell || big;
  if (!g.draws) return g;
  g.row = row, g.column = column;
  // Example with SPR_TILE at row 2, column 3, x 4, y 5: sx = 111, sy = 62, tx = 36, ty = 60. The
  // target is 18 * (x - 2), so the 3 x 3 cell is centred on map cell x - 1.
  int sx = SHEET_PITCH_W * column - 54, sy = SHEET_PITCH_H * row - 60;
  int w = SHEET_CELL_W, h = SHEET_CELL_H;
  int tx = MAP_CELL_W * x - 36, ty = MAP_CELL_H * y - 40;
  bool whole_big = false;
  // With SPR_MIDDLE the same example gives sx 129, sy 82, tx 54, ty 80: only the centre map cell
  // of the sheet cell.
  if (whole_sheet_cell && (flags & SPR_MIDDLE)) {
    sx += 18, sy += 20, w = MAP_CELL_W, h = MAP_CELL_H, tx += 18, ty += 20;
  }
  if (big) {
    // The big-sprite branch recomputes every value, so SPR_MIDDLE has no effect when SPR_BIGSPRITE
    // is also set.
    sx = SHEET_PITCH_W * column - 54, sy = SHEET_PITCH_H * row - 60;
    w = SHEET_CELL_W, h = SHEET_CELL_H;
    tx = MAP_CELL_W * x - 36, ty = MAP_CELL_H * y - 40;
    whole_big = is_whole_cell_bigsprite(row);
    if (!whole_big) {
      sx = SHEET_PITCH_W * column - 36, sy = SHEET_PITCH_H * row - 40;
      w = MAP_CELL_W, h = MAP_CELL_H;
      tx = MAP_CELL_W * (x - 1), ty = MAP_CELL_H * (y - 1);
    }
  }
  // Offsets are added before SPR_ABSOLUTE, which overwrites tx and ty, so absolute draws ignore
  // them.
  tx += sprite_offset_x, ty += sprite_offset_y;
  if (flags & SPR_UPPER) h -= 20;
  // SPR_LOWER moves the source down but not the target, so the lower part lands at the top of the
  // target. With both flags, h shrinks by 40.
  if (flags & SPR_LOWER) h -= 20, sy += 20;
  if (flags & SPR_ABSOLUTE) {
    tx = x, ty = y;
    // For a whole-cell big sprite, (x, y) names the corner of its middle map cell.
    if (big && whole_big) tx = x - 18, ty = y - 20;
  }
  // Halving comes after the upper and lower cuts and uses integer division: 60 becomes 30, 20
  // becomes 10.
  if (sprite_half_height) h /= 2;
  g.source = SDL_Rect{static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w < 0 ? 0 : w),
                      static_cast<Uint16>(h < 0 ? 0 : h)};
  g.target_x = tx;
  g.target_y = ty;
  return g;
}

void draw_sprite(int row, int column, int x, int y, int variant, int flags) {
  SpriteGeometry g = sprite_geometry(row, column, x, y, flags);
  if (g.draws) {
    int tx = g.target_x, ty = g.target_y;
    if (sprite_jitter == 1) {
      tx += random_below(4) - 2;
      ty += random_below(4) - 2;
    }
    if (flags & SPR_SCREEN) {
      draw_on_screen(g, flags, tx, ty);
    } else {
      draw_in_map_view(g, flags, variant, tx, ty);
    }
  }
  // These are reset even when nothing was drawn.
  sprite_half_height = 0;
  sprite_offset_x = 0;
  sprite_offset_y = 0;
}

void draw_sprite_at(int row, int column, int x, int y, int flags) {
  // Variant 1 is never grey. Here x and y are screen pixels.
  draw_sprite(row, column, x, y, 1, flags + SPR_SCREEN + SPR_ABSOLUTE);
}

void draw_sprite_in_text_cell(int column, int row, int sheet_row) {
  // Example: text column 3, row 2 places the sprite at (18, 10), always from sheet column 1.
  draw_sprite(sheet_row % 256, 1, 9 * (column - 1), 10 * (row - 1), 1, SPR_BIGSPRITE | SPR_ABSOLUTE | SPR_SCREEN);
}

void scatter_dots_in_cell(int column, int row, int mode) {
  if (map_view_surface == nullptr) return;
  // Mode 1 gives grey dots; any other mode gives dark blue.
  uint32_t colour = mode == 1 ? colour_grey() : map_rgb_on(0, 0, 128, map_view_surface);
  for (int i = 0; i < 10; ++i) {
    int dy = random_below(20);
    int dx = random_below(18);
    int px = MAP_CELL_W * (column - 1) + dx, py = MAP_CELL_H * (row - 1) + dy;
    // Dots that fall off the map view are skipped, so fewer than ten may appear.
    if (px < 0 || py < 0 || px >= map_view_surface->w || py >= map_view_surface->h) continue;
    put_surface_pixel(px, py, colour, map_view_surface);
  }
}
