// The world preview: one pixel per 1, 2 or 4 world cells, coloured by terrain
// or by culture, with the start marker and the zoom and scale status.
#include "worldgen/world_preview.h"

#include <cstdio>

#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/window.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "worldgen/random_world.h"

PreviewState preview_state;

namespace {

// Components are 6-bit values passed to map_rgb_vga. Rows are searched in order, and the first row
// with the code wins.
struct PreviewColourRow {
  int code;
  int r, g, b;  // 6-bit components
};

// clang-format off
constexpr PreviewColourRow preview_colour_rows[] = {
  // code                            r   g   b
  {terrain_lichenous_pine_forest,    0, 60,  0},
  {terrain_coniferous_forest,        0, 40,  0},
  {terrain_grove,                   60, 60, 60},
  {terrain_mountain,                60, 60, 60},
  {terrain_road,                     8,  8,  8},
  {terrain_pasture,                 60, 60, 32},
  {terrain_cave,                    16, 16, 16},
  {terrain_hill,                    50, 50, 50},
  {terrain_cliff,                   32, 32, 32},
  {terrain_rapids,                  55, 55, 60},
  {terrain_river,                   30, 30, 60},
  {terrain_water_247,                2,  2, 60},
  {terrain_field,                   63, 63, 32},
  {terrain_sea_180,                  2,  5, 50},
  {terrain_sea_181,                  2, 10, 60},
  {terrain_water_182,                2,  2, 54},
  {terrain_water_183,                2,  2, 62},
  {terrain_fortified_village,       63,  0, 63},
  {terrain_settlement_211,          63,  0, 32},
  {terrain_thicket,                  0, 32,  0},
  {terrain_spruce_mire,              0, 32,  0},
  {terrain_open_mire,                0, 10,  0},
  {terrain_pine_mire,                0, 20,  0},
  {terrain_bushes,                  32,  0,  0},
  {terrain_heathland,                0, 50,  0},
  {terrain_village,                 63,  0,  0},
  {terrain_ground,                   0,  0, 50},
};
// clang-format on

bool is_settled_code(int code) {
  // The only codes that keep a colour when settlements_only is set.
  return code == terrain_pasture || code == terrain_fortified_village || code == terrain_settlement_211 ||
         code == terrain_village || code == terrain_ground || code == terrain_field;
}

// The start marker is drawn half transparent and covers 50 world cells at any zoom.
constexpr int marker_alpha = 128;
constexpr int marker_cells = 50;

}  // namespace

// Returns 0 both for unlisted codes and for codes filtered out. The drawing treats 0 as nothing to
// draw.
uint32_t terrain_preview_colour(int code, int settlements_only) {
  if (settlements_only && !is_settled_code(code)) return 0;
  for (const PreviewColourRow& row : preview_colour_rows)
    if (row.code == code) return map_rgb_vga(row.r, row.g, row.b);
  return 0;
}

// Each preview pixel at column j shows world cell view_x + j * zoom, so at zoom 2 column 10 shows
// view_x + 20. Pixels outside the world are painted black. A pixel whose colour works out to 0 is
// left as it was.
void draw_world_preview(int view_x, int view_y, int zoom, int mode) {
  if (!live_screen_surface()) return;
  // Looked up once per drawing: the preview has 393,216 pixels.
  uint32_t terrain_colours[256];
  uint32_t plain_colours[256];
  // The mode is passed as settlements_only, so any nonzero mode, including preview_cultures,
  // limits terrain_colours to settled land. plain_colours ignores the mode.
  for (int code = 0; code < 256; ++code) {
    terrain_colours[code] = terrain_preview_colour(code, mode);
    plain_colours[code] = terrain_preview_colour(code, 0);
  }
  uint32_t culture_colours[CULTURE_COUNT];
  for (int culture = 0; culture < CULTURE_COUNT; ++culture) culture_colours[culture] = culture_colour(culture);
  const uint32_t black = map_rgb(0, 0, 0);
  for (int i = 0; i < preview_height; ++i)
    for (int j = 0; j < preview_width; ++j) {
      const int x = view_x + j * zoom;
      const int y = view_y + i * zoom;
      if (x < 0 || x >= WORLD_WIDTH || y < 0 || y >= WORLD_HEIGHT) {
        put_pixel(preview_left + j, preview_top + i, black);
        continue;
      }
      const int code = world_layers.world_terrain[y * LAYER_WIDTH + x];
      uint32_t colour = 0;
      // In culture mode the culture colour is tried first, then the settled terrain colour, then
      // the plain terrain colour.
      if (mode == preview_cultures) colour = culture_colours[culture_of_world_cell(x, y)];
      if (colour == 0) colour = terrain_colours[code];
      // Land nobody settled shows its terrain in culture mode too: left as it
      // was, it would keep a stale picture once the view scrolls or zooms.
      if (colour == 0 && mode == preview_cultures) colour = plain_colours[code];
      if (colour != 0) put_pixel(preview_left + j, preview_top + i, colour);
    }
}

// The marker side is 50 / zoom pixels: 12 at zoom 4 and 50 at zoom 1. It is centred on the start
// cell, clipped to the preview, and skipped when nothing of it stays inside.
void draw_start_marker(int view_x, int view_y, int zoom) {
  const int side = marker_cells / zoom;
  int left = (generation_state.start_x - view_x) / zoom - side / 2;
  int top = (generation_state.start_y - view_y) / zoom - side / 2;
  int right = left + side;
  int bottom = top + side;
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right > preview_width) right = preview_width;
  if (bottom > preview_height) bottom = preview_height;
  if (right <= left || bottom <= top) return;
  fill_rect_alpha(left + preview_left, top + preview_top, right - left, bottom - top, map_rgb(168, 0, 0), marker_alpha);
}

// The zoom shows as 100 / zoom percent, so zoom 4 shows 25%. The 100-pixel scale line is labelled
// zoom * 10 kilometers, so zoom 4 gives 40.
void draw_preview_status() {
  char text[64];
  draw_sunken_field(24, 520, 100, 12);
  std::snprintf(text, sizeof text, "Zoom: %d%%", 100 / preview_state.zoom);
  draw_text(30, 522, text, colour_white(), 0);
  draw_sunken_field(316, 520, 295, 12);
  draw_text(322, 522, "Scale: ", colour_white(), 0);
  draw_line(376, 526, 476, 526, colour_white());
  std::snprintf(text, sizeof text, " = %d kilometers", preview_state.zoom * 10);
  draw_text(476, 522, text, colour_white(), 0);
}

// The map is drawn first, then the marker over it, then the status. flip_screen shows the finished
// frame.
void draw_preview_screen() {
  draw_world_preview(preview_state.view_x, preview_state.view_y, preview_state.zoom, preview_state.mode);
  draw_start_marker(preview_state.view_x, preview_state.view_y, preview_state.zoom);
  draw_preview_status();
  flip_screen();
}
