// Sprite geometry, the variant sheets and tints, and pictures of "truegfx/".
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "screen/draw.h"
#include "screen/screen_state.h"
#include "screen/snapshots.h"
#include "screen/sprite_rows.h"
#include "screen/sprites.h"
#include "screen_fixture.h"

namespace {

// Inputs of one sprite_geometry call (sheet row and column, position, flags, the one-draw offset
// and half height) and the source rectangle and target it must give.
struct GeometryCase {
  int row, column, x, y, flags, offset_x, offset_y, half;
  int sx, sy, sw, sh, tx, ty;
};

// Sheet cells are 54 by 60 after a one-pixel gutter, so cell (row r, column k) starts at (55k -
// 54, 61r - 60) and its 18 by 20 middle 18 and 20 further in: row 3, column 2 gives (74, 143). Map
// cell (x, y) puts a middle at (18(x - 1), 20(y - 1)), a whole cell 18 and 20 up-left: map cell
// (13, 12) gives (216, 220), plus offset (3, -2) gives (219, 218).
const GeometryCase geometry_cases[] = {
    // middle part of a tile at map cell (1, 1) lands at (0, 0)
    {3, 2, 1, 1, 0x44, 0, 0, 0, 55 * 2 - 36, 61 * 3 - 40, 18, 20, 0, 0},
    // the whole cell centred on map cell (1, 1) starts off the view
    {3, 2, 1, 1, 0x04, 0, 0, 0, 55 * 2 - 54, 61 * 3 - 60, 54, 60, -18, -20},
    // big sprite rows: 40 a middle part, 41 a whole cell
    {40, 1, 5, 6, 0x20, 0, 0, 0, 19, 61 * 40 - 40, 18, 20, 72, 100},
    {41, 1, 5, 6, 0x20, 0, 0, 0, 1, 61 * 41 - 60, 54, 60, 54, 80},
    // an absolute whole-cell big sprite puts its middle part at the position
    {62, 1, 100, 100, 0x28, 0, 0, 0, 1, 61 * 62 - 60, 54, 60, 82, 80},
    {40, 1, 100, 100, 0x28, 0, 0, 0, 19, 61 * 40 - 40, 18, 20, 100, 100},
    // the offset moves map-cell sprites, not absolute ones
    {10, 1, 13, 12, 0x50, 3, -2, 0, 19, 61 * 10 - 40, 18, 20, 219, 218},
    {10, 1, 200, 40, 0x5A, 3, -2, 0, 19, 61 * 10 - 40, 18, 20, 200, 40},
    // upper and lower two thirds, half height
    {5, 1, 13, 12, 0x84, 0, 0, 0, 1, 61 * 5 - 60, 54, 40, 198, 200},
    {5, 1, 13, 12, 0x104, 0, 0, 0, 1, 61 * 5 - 40, 54, 40, 198, 200},
    {2, 1, 13, 12, 0x50, 0, 0, 1, 19, 61 * 2 - 40, 18, 10, 216, 220},
};

TEST(SpriteGeometry, FollowsTheFlagRules) {
  for (const GeometryCase& c : geometry_cases) {
    sprite_offset_x = c.offset_x, sprite_offset_y = c.offset_y, sprite_half_height = c.half;
    SpriteGeometry g = sprite_geometry(c.row, c.column, c.x, c.y, c.flags);
    SCOPED_TRACE(testing::Message() << "row " << c.row << " flags " << c.flags);
    EXPECT_TRUE(g.draws);
    EXPECT_EQ(g.source.x, c.sx);
    EXPECT_EQ(g.source.y, c.sy);
    EXPECT_EQ(g.source.w, c.sw);
    EXPECT_EQ(g.source.h, c.sh);
    EXPECT_EQ(g.target_x, c.tx);
    EXPECT_EQ(g.target_y, c.ty);
  }
  sprite_offset_x = sprite_offset_y = sprite_half_height = 0;
  EXPECT_FALSE(sprite_geometry(3, 1, 1, 1, 0x40).draws);
  EXPECT_FALSE(sprite_geometry(3, 1, 1, 1, 0x0A).draws);
}

// A small display-format sheet of 3 x 3 cells: key everywhere, each cell's
// middle part in its own colour and the rest of the cell in a darker one.
SDL_Surface* make_sheet(SDL_Surface*& slot) {
  // Any earlier sheet in the slot is freed first. Width 3 * 55 + 1 = 166 and height 3 * 61 + 1 =
  // 184 hold three cells each way plus the gutter column and row at 0.
  if (slot) SDL_FreeSurface(slot);
  SDL_Surface* raw = SDL_CreateRGBSurface(SDL_SWSURFACE, 3 * 55 + 1, 3 * 61 + 1, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  slot = SDL_DisplayFormat(raw);
  SDL_FreeSurface(raw);
  SDL_FillRect(slot, nullptr, map_rgb_on(255, 0, 255, slot));
  for (int r = 1; r <= 3; ++r)
    for (int k = 1; k <= 3; ++k) {
      // For r = 2, k = 3 the cell starts at (111, 62) and its middle part at (129, 82).
      SDL_Rect cell{static_cast<Sint16>(55 * k - 54), static_cast<Sint16>(61 * r - 60), 54, 60};
      SDL_FillRect(slot, &cell, map_rgb_on(20 * r, 20 * k, 60, slot));
      SDL_Rect mid{static_cast<Sint16>(cell.x + 18), static_cast<Sint16>(cell.y + 20), 18, 20};
      SDL_FillRect(slot, &mid, map_rgb_on(90, 30 * k, 10 * r, slot));
    }
  // a transparent hole in cell (1, 1)'s middle part; pixel (1, 1) gives the key
  SDL_Rect hole{19 + 2, 21 + 2, 3, 3};
  // The hole covers x 21 to 23 and y 23 to 25, two pixels into the middle part that starts at (19,
  // 21).
  SDL_FillRect(slot, &hole, map_rgb_on(255, 0, 255, slot));
  SDL_Rect key_pixel{1, 1, 1, 1};
  SDL_FillRect(slot, &key_pixel, map_rgb_on(255, 0, 255, slot));
  SDL_SetColorKey(slot, SDL_SRCCOLORKEY, map_rgb_on(255, 0, 255, slot));
  return slot;
}

void rgb_at(SDL_Surface* s, int x, int y, Uint8& r, Uint8& g, Uint8& b) {
  SDL_LockSurface(s);
  SDL_GetRGB(get_surface_pixel(x, y, s), s->format, &r, &g, &b);
  SDL_UnlockSurface(s);
}

uint32_t rgb_of(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b;
  rgb_at(s, x, y, r, g, b);
  // Packing as 0xRRGGBB makes the result independent of the surface's channel order, so
  // expectations are plain hex colours.
  return (r << 16) | (g << 8) | b;
}

class SpriteSheetTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The offscreen surfaces are created once and kept across tests; the three test sheets replace
    // whatever was loaded, the variants are derived from them, and the blend globals are set to
    // full tile alpha, no silhouette and no jitter.
    if (map_view_surface == nullptr) create_offscreen_surfaces();
    free_sheets();
    make_sheet(tile_sheet);
    make_sheet(bigsprite_sheet);
    make_sheet(bigavatar_sheet);
    derive_tile_variants();
    SDL_FillRect(map_view_surface, nullptr, 0);
    tile_alpha = 255, silhouette_alpha = 0, sprite_jitter = 0;
  }
};

// The colour of a derived variant at sheet pixel (x, y), from the cell holding it.
uint32_t variant_rgb(DerivedSheet& variant, int x, int y) {
  SDL_Rect area;
  // The cell comes from the sheet pixel: x 19, y 21 gives column (19 - 1) / 55 + 1 = 1 and row (21
  // - 1) / 61 + 1 = 1; area places the cell in the sheet so the pixel is read at its offset inside
  // it.
  SDL_Surface* cell = derived_cell(variant, (y - 1) / 61 + 1, (x - 1) / 55 + 1, area);
  EXPECT_NE(cell, nullptr) << x << "," << y;
  return cell ? rgb_of(cell, x - area.x, y - area.y) : 0;
}

TEST_F(SpriteSheetTest, VariantsAreGreyAndWhiteAndKeepTransparency) {
  // cell (1, 1)'s middle is (90, 30, 10): grey (90 + 30 + 10) / 3 = 43
  EXPECT_EQ(variant_rgb(tile_sheet_grey, 19, 21), 0x2B2B2Bu);
  EXPECT_EQ(variant_rgb(tile_sheet_white, 19, 21), 0xFFFFFFu);
  // The red and green variants carry the grey value 0x2B in their own channel only; the sheet has
  // three rows, so row 4 and column 0 give no cell.
  EXPECT_EQ(variant_rgb(bigsprite_red, 19, 21), 0x2B0000u);
  EXPECT_EQ(variant_rgb(bigsprite_green, 19, 21), 0x002B00u);
  EXPECT_EQ(variant_rgb(bigsprite_white, 19, 21), 0xFFFFFFu);
  EXPECT_EQ(variant_rgb(bigsprite_black, 19, 21), 0x000000u);
  for (DerivedSheet* d : {&tile_sheet_grey, &tile_sheet_white, &bigsprite_red, &bigsprite_black})
    EXPECT_EQ(variant_rgb(*d, 22, 23), 0xFF00FFu) << "the hole stays transparent";
  SDL_Rect area;
  EXPECT_EQ(derived_cell(bigsprite_red, 4, 1, area), nullptr) << "a row below the sheet";
  EXPECT_EQ(derived_cell(bigsprite_red, 1, 0, area), nullptr);
}

TEST_F(SpriteSheetTest, DrawsIntoTheMapViewWithGreyAndSilhouette) {
  // Row 1, column 2's middle is (90, 60, 10); map cells (1, 1) to (4, 1) put it at x 0, 18, 36 and
  // 54. At (39, 3) the draw at x 36 lies over the hole, so the black view shows through.
  draw_sprite(1, 2, 1, 1, 0, 0x44);
  EXPECT_EQ(rgb_of(map_view_surface, 0, 0), 0x5A3C0Au);  // middle of cell (1, 2): (90, 60, 10)
  draw_sprite(1, 2, 2, 1, SPRITE_VARIANT_GREY, 0x44);
  EXPECT_EQ(rgb_of(map_view_surface, 18, 0), 0x353535u);  // (90 + 60 + 10) / 3 = 53
  draw_sprite(1, 1, 3, 1, 0, 0x44);
  EXPECT_EQ(rgb_of(map_view_surface, 36 + 3, 3), 0u) << "the key colour is not drawn";
  silhouette_alpha = 128;
  draw_sprite(1, 2, 4, 1, 0, 0x44);
  Uint8 r, g, b;
  rgb_at(map_view_surface, 54, 0, r, g, b);
  EXPECT_GT(g, 60) << "the white silhouette lightens the tile";
  EXPECT_GT(r, 90);
  silhouette_alpha = 0;
  // the whole cell is clipped at the view's top left
  SDL_FillRect(map_view_surface, nullptr, 0);
  // With the whole cell at (-18, -20), view pixel (0, 0) is the first middle pixel (90, 30, 10)
  // and (18, 0) the outer part beside it, (20, 20, 60).
  draw_sprite(1, 1, 1, 1, 0, 0x04);
  EXPECT_EQ(rgb_of(map_view_surface, 0, 0), 0x5A1E0Au);
  EXPECT_EQ(rgb_of(map_view_surface, 18, 0), 0x14143Cu);
}

TEST_F(SpriteSheetTest, OffsetAndHalfHeightLastOneDraw) {
  // Both settings act on the next draw and are then reset: map cell (2, 2) lands at (18, 20) moved
  // by (3, -2), and with half height map cell (5, 5) at (72, 80) draws rows 80 to 89, 10 of the
  // 20.
  sprite_offset_x = 3, sprite_offset_y = -2;
  draw_sprite(1, 2, 2, 2, 0, 0x44);
  EXPECT_EQ(sprite_offset_x, 0);
  EXPECT_EQ(sprite_offset_y, 0);
  EXPECT_EQ(rgb_of(map_view_surface, 18 + 3, 20 - 2), 0x5A3C0Au);
  sprite_half_height = 1;
  draw_sprite(1, 2, 5, 5, 0, 0x44);
  EXPECT_EQ(sprite_half_height, 0);
  EXPECT_EQ(rgb_of(map_view_surface, 72, 80 + 9), 0x5A3C0Au);
  EXPECT_EQ(rgb_of(map_view_surface, 72, 80 + 10), 0u);
}

TEST_F(SpriteSheetTest, ScreenTilesAreOpaqueWhateverTheViewLeft) {
  // tile_alpha 40 is in force for a map-view draw, yet the screen draw at (300, 300) still gives
  // the sheet colour exactly.
  tile_alpha = 40;
  draw_sprite(1, 2, 1, 1, 0, 0x44);
  draw_sprite_at(1, 2, 300, 300, 0x44);
  EXPECT_EQ(get_pixel(300, 300), map_rgb(90, 60, 10));
  tile_alpha = 255;
}

TEST_F(SpriteSheetTest, OverlaysTintBigSprites) {
  // The plain middle of cell (1, 1) is (90, 30, 10); the red overlay at 128 brings green below 30,
  // and the overlay is set back to 255 afterwards.
  draw_sprite(1, 1, 2, 2, 0, 0x20);
  uint32_t plain = rgb_of(map_view_surface, 18, 20);
  red_overlay_alpha = 128;
  draw_sprite(1, 1, 3, 2, 0, 0x20);
  red_overlay_alpha = 255;
  Uint8 r, g, b;
  rgb_at(map_view_surface, 36, 20, r, g, b);
  EXPECT_EQ(plain, 0x5A1E0Au);
  EXPECT_LT(g, 30) << "the red variant pulls green down";
}

TEST_F(SpriteSheetTest, TintPaintsTheStripAndKeepsItsHoles) {
  // This pixel lies 25 rows into row 2's cells; after tinting cell (1, 1) it, the key hole and the
  // gutter pixel (0, 5) must be unchanged while the middle lightens.
  uint32_t outside = rgb_of(tile_sheet, 1, 61 + 1 + 25);
  tint_tile_cell(1, 1, map_rgb(255, 255, 255), 128, 0, 0);
  Uint8 r, g, b;
  rgb_at(tile_sheet, 19, 21, r, g, b);
  EXPECT_GT(g, 100) << "the strip is lightened";
  EXPECT_EQ(rgb_of(tile_sheet, 22, 23), 0xFF00FFu) << "transparent pixels stay transparent";
  EXPECT_EQ(rgb_of(tile_sheet, 0, 5), 0xFF00FFu);
  EXPECT_EQ(rgb_of(tile_sheet, 1, 61 + 1 + 25), outside) << "the next row is untouched";
}

// A missing sheet ends the program when it is asked for, though the big sheets
// are decoded only when first drawn.
TEST(SpriteSheets, MissingSheetEndsNamingTheFile) {
  // The temporary directory has no truegfx folder; EXPECT_EXIT runs each load in a child process
  // that must exit with code 1 and write the file's path to stderr.
  harness::TempWorkDir dir;
  free_sheets();
  EXPECT_EXIT(load_tiles(), testing::ExitedWithCode(1), "truegfx/tile.png");
  EXPECT_EXIT(load_sprites(), testing::ExitedWithCode(1), "truegfx/bigavatar.png");
}

// Start-up asks for the sheets; each is decoded when something first draws from it.
TEST_F(ScreenTest, SheetsAreDecodedWhenFirstDrawn) {
  harness::copy_game_file("truegfx");
  free_sheets();
  load_sprites();
  EXPECT_EQ(tile_sheet, nullptr);
  EXPECT_EQ(bigavatar_sheet, nullptr);
  EXPECT_EQ(bigsprite_sheet, nullptr);
  struct Case {
    int flags, row;
    SDL_Surface* const* sheet;
  } cases[] = {{SPR_TILE, 61, &tile_sheet}, {SPR_BIGSPRITE, 124, &bigsprite_sheet}, {SPR_AVATAR, 35, &bigavatar_sheet}};
  for (const Case& c : cases) {
    fill_rect(0, 0, 799, 599, 0);
    draw_sprite_at(c.row, 1, 100, 100, c.flags);
    ASSERT_NE(*c.sheet, nullptr) << c.flags;
    // The same geometry with SPR_SCREEN and SPR_ABSOLUTE added says where the draw landed on the
    // screen, and every non-key source pixel must appear there unchanged.
    const SpriteGeometry g = sprite_geometry(c.row, 1, 100, 100, c.flags | SPR_SCREEN | SPR_ABSOLUTE);
    int drawn = 0;
    for (int y = 0; y < g.source.h; ++y)
      for (int x = 0; x < g.source.w; ++x) {
        const uint32_t sheet = rgb_of(*c.sheet, g.source.x + x, g.source.y + y);
        // Key-coloured pixels are not drawn, so they are skipped; drawn > 0 makes sure some pixels
        // were compared.
        if (sheet == 0xFF00FFu) continue;
        ++drawn;
        EXPECT_EQ(rgb_of(screen_surface, g.target_x + x, g.target_y + y), sheet) << x << "," << y;
      }
    EXPECT_GT(drawn, 0) << c.flags;
  }
  SDL_Surface* const decoded = tile_sheet;
  load_sprites();
  EXPECT_EQ(tile_sheet, decoded) << "decoded once a run";
}

TEST_F(ScreenTest, GameSheetsLoadKeyedAndVariantsKeepTransparency) {
  harness::copy_game_file("truegfx");
  if (map_view_surface == nullptr) create_offscreen_surfaces();
  load_sprites();
  derive_tile_variants();
  ASSERT_NE(ready_sheet(tile_sheet), nullptr);
  EXPECT_EQ(rgb_of(tile_sheet, 1, 1), 0xFF00FFu);
  // water tile row 94, grass row 61: drawn; their gutters transparent
  EXPECT_NE(rgb_of(tile_sheet, 19 + 5, 61 * 93 + 21 + 5), 0xFF00FFu);
  EXPECT_NE(variant_rgb(tile_sheet_grey, 19 + 5, 61 * 60 + 21 + 5), 0xFF00FFu);
  // Every 5th column and 7th row is sampled; gutter pixels at x = 55, 110, ... and y = 61, 122,
  // ... are skipped, and each other pixel must be key in all three sheets or in none.
  for (int y = 1; y < tile_sheet->h; y += 7)
    for (int x = 1; x < tile_sheet->w; x += 5) {
      if ((x - 1) % 55 == 54 || (y - 1) % 61 == 60) continue;  // the gutters belong to no cell
      bool key = rgb_of(tile_sheet, x, y) == 0xFF00FFu;
      ASSERT_EQ(key, variant_rgb(tile_sheet_grey, x, y) == 0xFF00FFu) << x << "," << y;
      ASSERT_EQ(key, variant_rgb(tile_sheet_white, x, y) == 0xFF00FFu) << x << "," << y;
    }
}

// Pictures come into the screen's format byte for byte as SDL's own converter
// makes them, whatever order their channels have.
TEST_F(ScreenTest, PicturesConvertToTheScreenFormatAsSDLDoes) {
  struct Case {
    const char* what;
    int bits;
    Uint32 r, g, b;
    Uint32 flags;
  } cases[] = {
      {"RGB bytes", 24, 0x0000FF, 0x00FF00, 0xFF0000, 0},
      {"BGR bytes", 24, 0xFF0000, 0x00FF00, 0x0000FF, 0},
      {"keyed", 24, 0x0000FF, 0x00FF00, 0xFF0000, SDL_SRCCOLORKEY},
      {"16 bits", 16, 0xF800, 0x07E0, 0x001F, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Width 37 makes a 24-bit row 111 bytes, so SDL pads the pitch and the fill covers the padding
    // too; i * 97 + 13 wraps in a byte and varies every byte.
    SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 37, 5, c.bits, c.r, c.g, c.b, 0);
    ASSERT_NE(picture, nullptr);
    SDL_LockSurface(picture);
    auto* bytes = static_cast<Uint8*>(picture->pixels);
    for (int i = 0; i < picture->pitch * picture->h; ++i) bytes[i] = static_cast<Uint8>(i * 97 + 13);
    SDL_UnlockSurface(picture);
    if (c.flags & SDL_SRCCOLORKEY) SDL_SetColorKey(picture, SDL_SRCCOLORKEY, SDL_MapRGB(picture->format, 255, 0, 255));
    SDL_Surface* ours = in_screen_format(picture);
    SDL_Surface* sdls = SDL_DisplayFormat(picture);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(sdls, nullptr);
    EXPECT_EQ(ours->format->BitsPerPixel, sdls->format->BitsPerPixel);
    EXPECT_EQ(ours->format->Rmask, sdls->format->Rmask);
    EXPECT_EQ(ours->format->Bmask, sdls->format->Bmask);
    EXPECT_EQ(ours->flags & SDL_SRCCOLORKEY, sdls->flags & SDL_SRCCOLORKEY);
    for (int y = 0; y < picture->h; ++y)
      for (int x = 0; x < picture->w; ++x)
        ASSERT_EQ(static_cast<Uint32*>(ours->pixels)[y * ours->pitch / 4 + x],
                  static_cast<Uint32*>(sdls->pixels)[y * sdls->pitch / 4 + x])
            << x << "," << y;
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
    SDL_FreeSurface(picture);
  }
}

// The colours of one tile's middle part, in the sheet and in the grey sheet.
std::vector<uint32_t> middle_of_row(int row) {
  // Each of the 18 by 20 middle pixels from (19, 61 * row - 40) is taken from the sheet and the
  // grey variant in turn, so one vector equality compares both.
  std::vector<uint32_t> colours;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 18; ++x) {
      colours.push_back(rgb_of(tile_sheet, 19 + x, 61 * row - 40 + y));
      colours.push_back(variant_rgb(tile_sheet_grey, 19 + x, 61 * row - 40 + y));
    }
  return colours;
}

// A new day's tints start from the tiles as decoded, whichever tints came
// before, and the grey sheet and silhouettes follow them.
TEST_F(ScreenTest, TintsStartFromTheDecodedTilesEveryDay) {
  harness::copy_game_file("truegfx");
  if (map_view_surface == nullptr) create_offscreen_surfaces();
  load_sprites();
  derive_tile_variants();
  const SDL_Surface* decoded = ready_sheet(tile_sheet);
  const int ground = tile_ground;
  const std::vector<uint32_t> plain = middle_of_row(ground);
  const uint32_t silhouette = variant_rgb(tile_sheet_white, 19 + 5, 61 * ground - 40 + 5);
  // A white tint at 200 changes the middle colours, while the white silhouette pixel keeps its
  // value after the variants are derived again.
  tint_tile_cell(1, ground, map_rgb(255, 255, 255), 200, 0, 0);
  derive_tile_variants();
  const std::vector<uint32_t> tinted = middle_of_row(ground);
  EXPECT_NE(tinted, plain);
  EXPECT_EQ(variant_rgb(tile_sheet_white, 19 + 5, 61 * ground - 40 + 5), silhouette);
  // load_tiles gives back the same surface with the tints undone; tinting again yields the first
  // tinted colours, and load_sprites undoes the tint the same way.
  load_tiles();
  derive_tile_variants();
  EXPECT_EQ(tile_sheet, decoded) << "given back, not decoded again";
  EXPECT_EQ(middle_of_row(ground), plain);
  tint_tile_cell(1, ground, map_rgb(255, 255, 255), 200, 0, 0);
  derive_tile_variants();
  EXPECT_EQ(middle_of_row(ground), tinted) << "the same tint again, not laid over the last";
  load_sprites();
  derive_tile_variants();
  EXPECT_EQ(tile_sheet, decoded);
  EXPECT_EQ(middle_of_row(ground), plain);
}

TEST_F(ScreenTest, PicturesDrawScaledOrInTheirOwnSize) {
  harness::copy_game_file("truegfx");
  fill_rect(0, 0, 799, 599, 0);
  // A size after the name scales to 60 by 80 from (10, 10): (69, 89) is drawn, (70, 50) and (40,
  // 90) stay black. Without a size the picture keeps its own, drawn up to x offset 157 but not
  // 158.
  show_picture("ground_small.jpg 60x80", 10, 10);
  EXPECT_NE(get_pixel(10 + 59, 10 + 79), 0u);
  EXPECT_EQ(get_pixel(10 + 60, 10 + 40), 0u);
  EXPECT_EQ(get_pixel(10 + 30, 10 + 80), 0u);
  fill_rect(0, 0, 799, 599, 0);
  show_picture("ground_small.jpg\n", 100, 100);
  EXPECT_NE(get_pixel(100 + 157, 100 + 57), 0u) << "a name read with its line end loads the same picture";
  EXPECT_EQ(get_pixel(100 + 158, 100 + 20), 0u);
  picture_outline = 1;
  show_picture("ground_small.jpg", 300, 300);
  picture_outline = 0;
  EXPECT_EQ(get_pixel(300, 300), 0u);
  EXPECT_EQ(get_pixel(300 + 157, 300 + 57), 0u);
  fill_rect(0, 0, 799, 599, 0);
  // Stdout is captured because a failing load is reported there with an IMG_Load: prefix; a name
  // with a slash or .. is refused.
  testing::internal::CaptureStdout();
  show_picture("../truegfx/ground_small.jpg", 10, 10);
  show_picture("missing.png", 10, 10);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(get_pixel(20, 20), 0u) << "a name that leaves the folder is refused";
  EXPECT_NE(out.find("IMG_Load: "), std::string::npos);
  EXPECT_FALSE(picture_name_allowed("a/b.png"));
  EXPECT_FALSE(picture_name_allowed(".."));
  EXPECT_TRUE(picture_name_allowed("fem1.png"));
}

// Small pictures stay decoded between calls, so a fresh game (another working
// directory in the tests) must forget them.
TEST_F(ScreenTest, KeptPicturesAreForgottenWithTheScreenState) {
  mkdir("truegfx", 0755);
  // The lambda writes a 4 by 4 one-colour BMP under truegfx; rewriting it blue leaves the second
  // draw red, from the decoded copy, until reset_screen_run_state forgets it.
  auto write_picture = [](uint8_t r, uint8_t g, uint8_t b) {
    SDL_Surface* p = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(p, nullptr, SDL_MapRGB(p->format, r, g, b));
    ASSERT_EQ(SDL_SaveBMP(p, "truegfx/kept.bmp"), 0);
    SDL_FreeSurface(p);
  };
  write_picture(255, 0, 0);
  show_picture("kept.bmp", 10, 10);
  uint32_t red = get_pixel(11, 11);
  write_picture(0, 0, 255);
  show_picture("kept.bmp", 10, 10);
  EXPECT_EQ(get_pixel(11, 11), red) << "drawn from the decoded picture";
  reset_screen_run_state();
  show_picture("kept.bmp", 10, 10);
  EXPECT_NE(get_pixel(11, 11), red);
}

}  // namespace
