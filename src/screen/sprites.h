// The three picture sheets (terrain tiles, big avatars, big sprites), their
// tinted, grey and silhouette variants, drawing sheet cells into the map view
// or onto the screen, and the loose pictures of "truegfx/".
#pragma once
#include <SDL.h>

#include <cstdint>

// Sheet geometry: 54 x 60 cells on a 55 x 61 pitch; a cell is 3 x 3 map cells of 18 x 20.
constexpr int SHEET_CELL_W = 54;
constexpr int SHEET_CELL_H = 60;
constexpr int SHEET_PITCH_W = 55;
constexpr int SHEET_PITCH_H = 61;
constexpr int MAP_CELL_W = 18;
constexpr int MAP_CELL_H = 20;

// draw_sprite flag bits.
constexpr int SPR_SCREEN = 0x02;
constexpr int SPR_TILE = 0x04;
constexpr int SPR_ABSOLUTE = 0x08;
constexpr int SPR_AVATAR = 0x10;
constexpr int SPR_BIGSPRITE = 0x20;
constexpr int SPR_MIDDLE = 0x40;
constexpr int SPR_UPPER = 0x80;
constexpr int SPR_LOWER = 0x100;

// Variant that draws tiles from the grey sheet (cells remembered, not seen now).
constexpr int SPRITE_VARIANT_GREY = 8;

// The sheets as drawn: the tile sheet with today's tints, the big avatars and
// the big sprites.
extern SDL_Surface* tile_sheet;
extern SDL_Surface* bigavatar_sheet;
extern SDL_Surface* bigsprite_sheet;

// A copy of a picture in the screen's pixel format (as SDL_DisplayFormat
// makes it), or nullptr without a screen.
SDL_Surface* in_screen_format(SDL_Surface* picture);

// A variant of a sheet, kept only for the cells drawing asks for: each cell is
// derived from the sheet the first time drawing asks for it, and kept until
// the sheet's pixels change. Visible pixels take, per channel, their grey
// level, 0 or 255 (`how`); pixels of the key colour stay the key colour.
struct DerivedSheet {
  SDL_Surface* const* source;
  uint8_t how[3];
  // By (row - 1) * columns + column - 1; a plain array, so that the cells stay
  // reachable until the process ends.
  SDL_Surface** cells = nullptr;
  int columns = 0, rows = 0;
  SDL_Surface* derived_from = nullptr;
  int sheet_w = 0, sheet_h = 0;
};
extern DerivedSheet tile_sheet_grey;   // tiles remembered, not seen now
extern DerivedSheet tile_sheet_white;  // silhouettes of the tiles
extern DerivedSheet bigsprite_red;     // grey level in the red channel
extern DerivedSheet bigsprite_green;   // grey level in the green channel
extern DerivedSheet bigsprite_white;   // silhouettes
extern DerivedSheet bigsprite_black;   // silhouettes
// The surface of cell (row, column) of a derived sheet, or nullptr when the
// cell lies off its sheet; `area` is the part of the sheet it covers.
SDL_Surface* derived_cell(DerivedSheet& sheet, int row, int column, SDL_Rect& area);

// Drawing state set by the map view and the side panel before draw_sprite.
extern int tile_alpha;
extern int white_overlay_alpha;
extern int red_overlay_alpha;
extern int green_overlay_alpha;
extern int black_overlay_alpha;
extern int silhouette_alpha;
extern int sprite_jitter;
extern int sprite_offset_x;
extern int sprite_offset_y;
extern int sprite_half_height;
extern int picture_outline;

// Where one draw_sprite call takes its pixels from and puts them; a pure
// function of the call and the offset and half-height state, without jitter.
struct SpriteGeometry {
  bool draws;       // false when no sheet flag is given
  int row, column;  // the sheet cell the source lies in
  SDL_Rect source;
  int target_x, target_y;
};
SpriteGeometry sprite_geometry(int row, int column, int x, int y, int flags);
// True for the big-sprite rows drawn as a whole 3 x 3 cell.
bool is_whole_cell_bigsprite(int row);

// Loading: the sheets must be there; a missing one ends the program naming the
// file. Each sheet is decoded once per run, load_sprites' the first time it
// is drawn (ready_sheet), load_tiles' at once: a later load_sprites keeps them,
// and a later load_tiles gives back the tile rows as they were before any tint.
void load_sprites();
void load_tiles();
// One of the three sheets above, decoded now if load_sprites asked for it and
// it has not been yet; nullptr before any load.
SDL_Surface* ready_sheet(SDL_Surface* const& sheet);
// Decodes the sheets load_sprites asked for and nothing has drawn yet; the
// first one that does not decode (the others then wait as before), or nullptr.
const char* undecodable_sheet();
// Brings the tile variants up to date with the tile rows tinted since (and
// the tile sheet decoded).
void derive_tile_variants();
// Frees every sheet and variant; the next load decodes the files again.
void free_sheets();
void tint_tile_cell(int column, int row, uint32_t colour1, int alpha1, uint32_t colour2, int alpha2);

void draw_sprite(int row, int column, int x, int y, int variant, int flags);
void draw_sprite_at(int row, int column, int x, int y, int flags);
void draw_sprite_in_text_cell(int column, int row, int sheet_row);
void scatter_dots_in_cell(int column, int row, int mode);

// Pictures under "truegfx/"; the small ones stay decoded for the next call.
void draw_picture(const char* name, int x, int y, int width, int height, int outline);
// After a picture failed to load: when the file is there (it does not
// decode), a line on stderr that names it damaged.
void name_damaged_picture(const char* path);
// The same after SDL's reason on standard output.
void report_picture_failure(const char* path);
// Frees the decoded pictures kept (the working directory may change).
void forget_kept_pictures();
void show_picture(const char* text, int x, int y);
// A picture name from a data file may name a file of "truegfx/" only.
bool picture_name_allowed(const char* name);
