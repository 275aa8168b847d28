// Headless renders of the map view on fixture layers: the expected tile at
// each view cell, read back from the view's pixels, and screenshots.
#include "view_fixture.h"

namespace {

// The fixture's layers are painted with put, then a single update_view renders every case at once.
// Each middle_mismatches check compares one view cell with a picture on a sheet and expects 0
// mismatches.
TEST_F(ViewRender, LocalCellsShowTheirTiles) {
  for (int y = PY - 8; y <= PY - 4; ++y)
    for (int x = PX - 10; x <= PX - 5; ++x) put(x, y, 182);  // a lake to the north-west
  put(PX + 4, PY - 5, 86);                                   // a settlement on open ground
  for (int y = PY + 10; y <= PY + 12; ++y)                   // a river remembered behind the player
    for (int x = PX + 11; x <= PX + 13; ++x) {
      put(x, y, 178);
      // The river is written to memory_layer as well as the terrain, so it counts as remembered
      // and not only as terrain.
      world_layers.memory_layer[idx(x, y)] = 178;
    }
  update_view();
  const int lake_x = PX - 8, lake_y = PY - 6;
  // The lake may be drawn from either of two sheet columns in any frame, so the smaller mismatch
  // count is taken. The check passes whichever ripple this render picked.
  const int ripple = std::min(middle_mismatches(tile_sheet, 94, 1, col(lake_x), row(lake_y)),
                              middle_mismatches(tile_sheet, 94, 2, col(lake_x), row(lake_y)));
  EXPECT_EQ(ripple, 0) << "lake water, either ripple";
  EXPECT_EQ(middle_mismatches(tile_sheet, 61, 1, col(PX + 2), row(PY - 3)), 0) << "open ground";
  EXPECT_EQ(middle_mismatches(tile_sheet, 91, 1, col(PX + 4), row(PY - 5)), 0) << "settlement";
  EXPECT_EQ(middle_mismatches(tile_sheet, 61, 3, col(PX - 10), row(PY - 6)), 0) << "the lake's western shore";
  EXPECT_EQ(middle_mismatches(tile_sheet, 61, 9, col(PX - 8), row(PY - 8)), 0) << "the lake's northern shore";
  // The grey river is addressed by raw view column 25 and row 23 rather than through col and row.
  EXPECT_EQ(middle_mismatches(tile_sheet_grey, 54, 1, 25, 23), 0) << "a remembered river is grey, column 1";
  EXPECT_EQ(middle_mismatches(tile_sheet_grey, 74, 1, col(PX), row(PY + 5)), 0) << "never seen";
  EXPECT_EQ(view_column(PX + 13), 0);
  EXPECT_EQ(view_row(PY + 12), 0);
}

TEST_F(ViewRender, RiverFlickersWhileSeen) {
  for (int y = PY - 5; y <= PY - 3; ++y)
    for (int x = PX - 3; x <= PX + 3; ++x) put(x, y, 178);
  int columns_seen = 0;
  // columns_seen is a bit mask: 1 is set when the river matches column 1 and 2 when it matches
  // column 2. The loop renders up to 12 frames and stops early once the mask reaches 3. The
  // flicker can repeat one column over several frames, so a single render would not show both.
  for (int i = 0; i < 12 && columns_seen != 3; ++i) {
    update_view();
    if (middle_mismatches(tile_sheet, 54, 1, col(PX), row(PY - 4)) == 0) columns_seen |= 1;
    if (middle_mismatches(tile_sheet, 54, 2, col(PX), row(PY - 4)) == 0) columns_seen |= 2;
  }
  EXPECT_EQ(columns_seen, 3);
}

TEST_F(ViewRender, DoorTakesItsEdgeVariant) {
  put(PX, PY - 4, 254);
  put(PX, PY - 3, 188);  // eastern wall south of it
  put(PX, PY - 5, 191);  // north-east corner north of it
  // The flag is on for this one render only and is reset right after, so later code does not draw
  // with it.
  see_through_mode = 1;  // the wall in front would hide the door
  update_view();
  see_through_mode = 0;
  // The door sits between the wall to its south and the corner to its north, and is expected to be
  // drawn from sheet column 2.
  EXPECT_EQ(middle_mismatches(tile_sheet, 71, 2, col(PX), row(PY - 4)), 0);
}

TEST_F(ViewRender, SlopesStepDownToLowerNeighbours) {
  // The fourth argument of put is the height. This cell is at 30 and its northern neighbour at 28,
  // a step of 2.
  put(PX + 3, PY - 6, 250, 30);
  put(PX + 3, PY - 7, 250, 28);
  put(PX - 3, PY - 6, 250, 0);
  update_view();
  SDL_Surface* v = map_view_surface;
  // View cells are 18 by 20 pixels and col and row are 1-based. For example, column 1 gives x0 = 0
  // and row 2 gives y0 = 20.
  const int x0 = 18 * (col(PX + 3) - 1), y0 = 20 * (row(PY - 6) - 1);
  const uint32_t edge = rgb(tile_sheet, 55 * 5 - 36 + 8, 61 * 108 - 40);
  EXPECT_EQ(rgb(v, x0 + 8, y0), edge) << "a step of 2 to the north";
  EXPECT_EQ(rgb(v, x0 + 8, y0 + 1), rgb(tile_sheet, 55 * 5 - 36 + 8, 61 * 108 - 39));
  EXPECT_NE(rgb(v, x0 + 8, y0 + 2), rgb(tile_sheet, 55 * 5 - 36 + 8, 61 * 109 - 38)) << "not the wider step";
  EXPECT_EQ(middle_mismatches(tile_sheet, 61, 1, col(PX - 3), row(PY - 6)), 0) << "flat ground has no edges";
}

TEST_F(ViewRender, TreesComeForwardInFrontOfThingsNorthOfThem) {
  put(PX, PY - 3, 13);  // a spruce
  update_view();
  // The box examined is the cell one row north of the spruce. Any pixel there that differs from
  // the compared sheet region is counted as spruce drawn into that cell.
  const int x0 = 18 * (col(PX) - 1), y0 = 20 * (row(PY - 4) - 1);
  int tree_pixels = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 18; ++x)
      tree_pixels += rgb(map_view_surface, x0 + x, y0 + y) != rgb(tile_sheet, 19 + x, 61 * 60 + 21 + y);
  EXPECT_GT(tree_pixels, 0) << "the spruce rises into the cell north of it";
}

TEST_F(ViewRender, WorldMapHasNoReliefAndShowsThePlayer) {
  set_map_name("BIGMAP");
  player_x = 1000, player_y = 700;
  for (int y = 690; y <= 696; ++y)
    for (int x = 995; x <= 1005; ++x) put(x, y, 15);
  update_view();
  EXPECT_EQ(middle_mismatches(tile_sheet, 61, 1, col(1003), row(698)), 0);
  EXPECT_EQ(middle_mismatches(bigavatar_sheet, 1, 1, 13, 12), 0) << "the player at the view's centre";
  // View cell column 13, row 12 starts at x 18*12 and y 20*11, and +9 and +10 land in its middle.
  // On screen the same pixel is shifted by (15, 90).
  EXPECT_EQ(rgb(screen_surface, 15 + 18 * 12 + 9, 90 + 20 * 11 + 10), rgb(map_view_surface, 18 * 12 + 9, 20 * 11 + 10))
      << "the view is shown at (15, 90)";
}

}  // namespace

#include "screen/side_panel.h"

namespace {

TEST_F(ViewRender, SetupDrawsTheFrameUnlessAMapIsBeingEntered) {
  // The whole screen is first filled with a marker colour, so each check can tell whether
  // setup_map_view painted over that spot.
  fill_rect(0, 0, 799, 599, map_rgb(1, 2, 3));
  screen_value = screen_entering_map;
  setup_map_view();
  EXPECT_EQ(get_pixel(5, 5), map_rgb(1, 2, 3)) << "the frame is left alone";
  // The pixel at (14, 89) is one up and one left of the view's origin (15, 90), which is where the
  // outline lies.
  EXPECT_EQ(get_pixel(14, 89), 0u) << "the view is outlined";
  EXPECT_EQ(base_sight_radius, 20);
  screen_value = screen_plain;
  setup_map_view();
  EXPECT_NE(get_pixel(5, 5), map_rgb(1, 2, 3)) << "the frame picture";
  EXPECT_EQ(get_pixel(200, 300), 0u) << "the view area is black";
  set_map_name("BIGMAP");
  setup_map_view();
  EXPECT_EQ(base_sight_radius, 13);
  EXPECT_EQ(current_sight_radius, 13) << "noon in summer";
}

}  // namespace

#include "world/weather.h"

namespace {

// Counts the pixels of one colour inside a 1-based view cell. The cell is 18 by 20, so the count
// runs from 0 to 360.
int count_colour(int col, int row, uint32_t colour) {
  int n = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 18; ++x) n += rgb(map_view_surface, 18 * (col - 1) + x, 20 * (row - 1) + y) == colour;
  return n;
}

TEST_F(ViewRender, TallTerrainComesForwardUnlessSomethingLiesOnIt) {
  const int x = PX - 2, y = PY - 4;
  put(x, y, 18);  // a pine: drawn again in front, translucent over a thing north of it
  compute_field_of_vision();
  const int c = col(x), r = row(y);
  // The expected sheet column depends on the sum. For example, a sum of 603 gives 603 % 3 == 0, so
  // column 2; any other remainder gives column 1.
  const int column = (PX + PY + c + r) % 3 == 0 ? 2 : 1;
  int sx = -1, sy = -1;  // a pixel of the crown, in the upper two thirds of the picture
  // Scans the top 40 rows of the 54-pixel-wide picture and stops at the first pixel that is not
  // 0xFF00FF.
  for (int yy = 0; yy < 40 && sx < 0; ++yy)
    for (int xx = 0; xx < 54 && sx < 0; ++xx)
      if (rgb(tile_sheet, 55 * column - 54 + xx, 61 * 18 - 60 + yy) != 0xFF00FFu) sx = xx, sy = yy;
  ASSERT_GE(sx, 0);
  const uint32_t crown = rgb(tile_sheet, 55 * column - 54 + sx, 61 * 18 - 60 + sy);
  // The 54 by 60 picture is three cells wide and three tall. It is placed one cell left of and one
  // cell above the pine's cell, so 18*c - 36 = 18*(c-1) - 18.
  const int vx = 18 * c - 36 + sx, vy = 20 * r - 40 + sy;
  const uint32_t flat = 0x102030;
  auto front_over_flat = [&]() {
    SDL_FillRect(map_view_surface, nullptr, SDL_MapRGB(map_view_surface->format, 0x10, 0x20, 0x30));
    draw_front_pass();
    std::memset(world_layers.marks_layer, 0, LAYER_CELLS);
    return rgb(map_view_surface, vx, vy);
  };
  std::memset(world_layers.marks_layer, 0, LAYER_CELLS);
  EXPECT_EQ(front_over_flat(), crown) << "nothing around: opaque";
  set_mark_cell(x, y - 1, 1);
  const uint32_t half = front_over_flat();
  EXPECT_NE(half, crown) << "a thing north of it: translucent";
  // Translucent means a blend: the pixel differs from both the crown colour and the flat fill.
  EXPECT_NE(half, flat);
  set_mark_cell(x, y, 1);
  EXPECT_EQ(front_over_flat(), flat) << "a thing on its own cell: not drawn in front";
}

TEST_F(ViewRender, RainFallsOnOpenCellsInSight) {
  house(PX + 3, PY - 8, PX + 7, PY - 5);
  precipitating = 1;
  see_through_mode = 1;
  update_view();
  see_through_mode = 0;
  precipitating = 0;
  const uint32_t rain = 0x000080;
  int open_dots = 0;
  // Five open cells give up to 1800 pixels in total, and more than 20 of them must be rain
  // coloured.
  for (int x = PX - 6; x <= PX - 2; ++x) open_dots += count_colour(col(x), row(PY - 3), rain);
  EXPECT_GT(open_dots, 20);
  EXPECT_EQ(count_colour(col(PX + 5), row(PY - 6), rain), 0) << "no rain indoors";
  EXPECT_EQ(count_colour(col(PX), row(PY + 4), rain), 0) << "no rain on cells not in sight";
}

}  // namespace

#include "screen/outward.h"
#include "screen/prompts.h"
#include "support/builders.h"
#include "world/terrain_codes.h"

namespace {

// A young spruce beside the player is drawn in the very cell that the
// direction key picks for the tree commands ("Cut branches"), and nowhere else.
TEST_F(ViewRender, ATreeIsDrawnWhereTheTreeCommandsFindIt) {
  struct Case {
    const char* name;
    int dx, dy;
    SDLKey key;
  };
  const Case cases[] = {
      {"east", 1, 0, SDLK_RIGHT},
      {"south-east", 1, 1, SDLK_PAGEDOWN},
      {"south", 0, 1, SDLK_DOWN},
      {"north-east", 1, -1, SDLK_PAGEUP},
  };
  // With facing 0 (east), all four offsets tested below are expected to be in sight.
  facing = 0;  // east: the four cells are in sight
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int x = PX + c.dx, y = PY + c.dy;
    // Plain ground is drawn first and every view pixel is copied, row by row. The spruce render is
    // then compared with that copy, so only pixels the tree changed are counted.
    put(x, y, 250);
    update_view();
    std::vector<uint32_t> bare;
    for (int vy = 0; vy < map_view_surface->h; ++vy)
      for (int vx = 0; vx < map_view_surface->w; ++vx) bare.push_back(rgb(map_view_surface, vx, vy));
    put(x, y, terrain_young_spruce);
    update_view();
    const int left = 18 * (col(x) - 1), top = 20 * (row(y) - 1);
    int inside = 0, outside = 0;
    for (int vy = 0; vy < map_view_surface->h; ++vy)
      for (int vx = 0; vx < map_view_surface->w; ++vx) {
        // The index vy * w + vx follows the order in which bare was filled.
        if (rgb(map_view_surface, vx, vy) == bare[vy * map_view_surface->w + vx]) continue;
        const bool in_cell = vx >= left && vx < left + 18 && vy >= top && vy < top + 20;
        (in_cell ? inside : outside) += 1;
      }
    EXPECT_GT(inside, 20) << "the tree is drawn in its cell";
    EXPECT_EQ(outside, 0) << "and not in a neighbour's";
    harness::push_key(c.key);
    // The pushed key picks the neighbouring cell. The call must return the spruce's terrain code
    // and leave target_square on the spruce's own cell.
    EXPECT_EQ(read_target_choice(target_adjacent_visible, "preferred tree"), terrain_young_spruce);
    EXPECT_EQ(target_square.x, x);
    EXPECT_EQ(target_square.y, y);
    // The cell is put back to plain ground so the next case starts from a view without the tree.
    put(x, y, 250);
  }
}

}  // namespace
