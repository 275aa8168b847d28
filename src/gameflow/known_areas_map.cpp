// The map of known areas: the world as the player remembers it, a 400 x 400
// window of world cells at one pixel each, with his places marked, the
// cultural regions on request and a small overview of the whole world.
#include <algorithm>

#include "core/keys.h"
#include "gameflow/gameflow.h"
#include "gameflow/profile_screens.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/side_panel.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "worldgen/world_preview.h"

// The one state shared by the drawing functions and `known_areas_key`: the window origin in world
// cells and the two show/hide toggles. `open_known_areas_view` resets it on each visit.
KnownAreasView known_areas_view;

namespace {

// The map shows a square of 400 x 400 world cells, one pixel per cell, with its top-left pixel at
// (`map_left`, `map_top`).
constexpr int window_cells = 400;
// Origins start as multiples of 128 and pans move by exactly 128, so the origin always stays on
// this grid; `draw_world_overview` relies on that.
constexpr int pan_step = 128;
constexpr int map_left = 40;
constexpr int map_top = 50;
constexpr int last_world_x = WORLD_WIDTH - 1;
constexpr int last_world_y = WORLD_HEIGHT - 1;
// A memory code that is drawn only if its preview colour is non-zero. Otherwise it gets no
// fallback colour and the grey background shows through.
constexpr int never_seen = 32;
constexpr int marker_alpha = 200;
constexpr int legend_width = 235;
constexpr int legend_height = 140;
constexpr int dim_alpha = 128;
constexpr int overview_left = 192;
constexpr int overview_top = 500;
constexpr int overview_columns = 96;
constexpr int overview_rows = 64;
// The overview samples every 32nd cell, so 96 x 64 pixels stand for 3072 x 2048 world cells, and
// one 128-cell pan step is 4 overview pixels.
constexpr int overview_cell = 32;  // world cells per overview pixel

uint32_t yellow() { return map_rgb(252, 252, 84); }
uint32_t brown() { return map_rgb(171, 87, 0); }
uint32_t light_red() { return map_rgb(255, 87, 87); }
uint32_t player_red() { return map_rgb(168, 0, 0); }
uint32_t dark_grey() { return map_rgb(87, 87, 87); }

// A terrain code in the player's world memory that gets a marker square: grey for caves, yellow
// otherwise, `size` pixels across.
struct RememberedPlace {
  int terrain;
  bool cave;
  int size;
};
// clang-format off
constexpr RememberedPlace remembered_places[] = {
    {terrain_camp,              false, 6},
    {terrain_settlement,        false, 6},
    {terrain_settlement_211,    false, 6},
    {terrain_fortified_village, false, 8},
    {terrain_village,           false, 8},
    {terrain_cave,              true,  8},
};
// clang-format on

const RememberedPlace* remembered_place(int terrain) {
  // Linear search; any code not in the table yields nullptr and is skipped by
  // `draw_remembered_places`.
  for (const RememberedPlace& p : remembered_places)
    if (p.terrain == terrain) return &p;
  return nullptr;
}

// One legend line: the vertical offset inside the legend window, the swatch colour and its label.
// The colours repeat those used by the marker functions.
struct LegendRow {
  int y;
  int r, g, b;
  const char* text;
};
// clang-format off
constexpr LegendRow marker_legend_rows[] = {
    {30,  168,   0,   0, "You"},
    {50,  252, 252,  84, "Village/settlement"},
    {65,  171,  87,   0, "Your settlement/shelter"},
    {80,  255,  87,  87, "Trap"},
    {95,  255, 255, 255, "Net"},
    {110,  87,  87,  87, "Cave"},
};
// clang-format on

void draw_cells() {
  const KnownAreasView& v = known_areas_view;
  // Colours are worked out once per code here rather than for each of the 160000 pixels.
  uint32_t terrain_colours[256];
  uint32_t unknown_colours[256];
  for (int code = 0; code < 256; ++code) {
    terrain_colours[code] = terrain_preview_colour(code, 0);
    // Fallback for remembered codes without a preview colour: blue for water codes, green for
    // everything else.
    unknown_colours[code] = terrain_has_flag(code, T_WATER | T_MAP_WATER) ? map_rgb(0, 0, 168) : map_rgb(0, 168, 0);
  }
  uint32_t culture_colours[CULTURE_COUNT];
  for (int culture = 0; culture < CULTURE_COUNT; ++culture) culture_colours[culture] = culture_colour(culture);
  for (int row = 0; row < window_cells; ++row)
    for (int column = 0; column < window_cells; ++column) {
      const int x = v.origin_x + column;
      const int y = v.origin_y + row;
      // The origin can sit up to 127 cells short of the world edge plus the window width, so cells
      // past the last row or column are painted black.
      if (x > last_world_x || y > last_world_y) {
        put_pixel(map_left + column, map_top + row, 0);
        continue;
      }
      // Only the low byte is used, which keeps the index inside the 256-entry tables.
      const int m = world_memory_at(x, y) & 0xFF;
      uint32_t colour = terrain_colours[m];
      if (colour == 0 && m != never_seen) colour = unknown_colours[m];
      // When regions are shown, a non-zero culture colour replaces the terrain colour; culture
      // colour 0 leaves the terrain visible.
      if (v.regions_shown && culture_colours[culture_of_world_cell(x, y)] != 0)
        colour = culture_colours[culture_of_world_cell(x, y)];
      // Colour 0 means nothing is drawn, so the dark grey fill from `draw_known_areas` stays.
      if (colour != 0) put_pixel(map_left + column, map_top + row, colour);
    }
}

// Scans the same window as `draw_cells`, putting a square on every remembered place that
// `remembered_place` recognises.
void draw_remembered_places() {
  const KnownAreasView& v = known_areas_view;
  for (int row = 0; row < window_cells; ++row)
    for (int column = 0; column < window_cells; ++column) {
      const int x = v.origin_x + column;
      const int y = v.origin_y + row;
      if (x > last_world_x || y > last_world_y) continue;
      const RememberedPlace* place = remembered_place(world_memory_at(x, y));
      if (!place) continue;
      uint32_t colour = place->cave ? dark_grey() : yellow();
      // Later rules win: the rozadev culture colour overrides grey or yellow, and a marker with
      // non-zero state turns the square yellow again.
      if (culture_of_world_cell(x, y) == culture_rozadev) colour = culture_colour(culture_rozadev);
      const int marker = find_marker(x, y);
      if (marker >= 0 && marker_table[marker].state != 0) colour = yellow();
      marker_square(x, y, colour, place->size);
    }
}

// These squares come from the marker table, not from world memory, so they show the player's own
// sites wherever they lie in the window.
void draw_own_places() {
  const KnownAreasView& v = known_areas_view;
  for (const MarkerRecord& m : marker_table) {
    const int x = m.world_x, y = m.world_y;
    // A record with `world_x` 0 is skipped. The range test is loose by one cell, and
    // `marker_square` does the exact clipping.
    if (x == 0 || x < v.origin_x || x > v.origin_x + window_cells || y < v.origin_y || y > v.origin_y + window_cells)
      continue;
    // Drawn in this order on the same cell: site in brown (6 pixels for shelter or framework, 8
    // otherwise), then a white net, then a red trap on top.
    if (m.site_flags != 0) marker_square(x, y, brown(), m.site_flags & (site_shelter | site_framework) ? 6 : 8);
    if (m.trap_flags & marker_net) marker_square(x, y, colour_white(), 8);
    if (m.trap_flags & marker_trap) marker_square(x, y, light_red(), 8);
  }
}

// A full-screen hotspot list: arrow spots at the map's four edges and the M, C and ESC spots.
// Their keys are exactly the ones `known_areas_key` acts on.
void build_list() {
  list_begin(yellow(), "", 0, 0, 780, 600, list_frame_hotspots);
  list_set_text_style(1, 1);
  list_add_textspot(key_left, 15, 230, "\x1b");
  list_add_textspot(key_right, 445, 230, "\x1a");
  list_add_textspot(key_up, 230, 25, "\x18");
  list_add_textspot(key_down, 230, 455, "\x19");
  list_add_textspot('M', 550, 380, "M.Show/hide map markers");
  list_add_textspot('C', 550, 400, "C.Show/hide cultural regions");
  list_add_textspot(key_escape, 550, 420, "ESC.Exit");
}

}  // namespace

// Rounds down to the pan grid, then steps back one step unless already in the first step, so the
// player is not pinned at the window's top-left. Example: 300 → 256 → 128, leaving the player 172
// cells in; 100 → 0 stays 0.
int known_areas_origin(int world_coordinate) {
  int origin = world_coordinate / pan_step * pan_step;
  if (origin >= pan_step) origin -= pan_step;
  return origin;
}

// Value-initialises the view, which also resets both toggles, then centres it roughly on the
// player.
void open_known_areas_view() {
  known_areas_view = {};
  known_areas_view.origin_x = known_areas_origin(player_world_x());
  known_areas_view.origin_y = known_areas_origin(player_world_y());
}

// Returns 0 only for ESC, which ends the loop in `known_areas_map`; every other key returns 1. Up
// and left never take an origin below 0. Right and down pan only while the window's far edge has
// not passed the last cell, so the window may overhang the world by less than one step.
int known_areas_key(int key) {
  KnownAreasView& v = known_areas_view;
  switch (key) {
    case key_escape:
      return 0;
    case key_up:
      if (v.origin_y >= pan_step) v.origin_y -= pan_step;
      break;
    case key_left:
      if (v.origin_x >= pan_step) v.origin_x -= pan_step;
      break;
    case key_right:
      if (v.origin_x + window_cells <= last_world_x) v.origin_x += pan_step;
      break;
    case key_down:
      if (v.origin_y + window_cells <= last_world_y) v.origin_y += pan_step;
      break;
    case 'C':
      v.regions_shown = !v.regions_shown;
      break;
    case 'M':
      v.markers_shown = !v.markers_shown;
      break;
    default:
      break;
  }
  return 1;
}

// Draws a (size+1)-pixel square, centred on the cell, at alpha 200 with a black outline. The
// centre must lie inside both the window and the world. A square that would cross the map's left
// or top edge is skipped whole; for size 8 at `origin_x`+3, sx = 40+3-4 = 39, so it is not drawn.
void marker_square(int x, int y, uint32_t colour, int size) {
  const KnownAreasView& v = known_areas_view;
  if (x < v.origin_x || x >= v.origin_x + window_cells || y < v.origin_y || y >= v.origin_y + window_cells) return;
  if (x > last_world_x || y > last_world_y) return;
  const int sx = map_left + x - v.origin_x - size / 2;
  const int sy = map_top + y - v.origin_y - size / 2;
  if (sx <= map_left - 1 || sy <= map_top - 1) return;
  fill_rect_alpha(sx, sy, size + 1, size + 1, colour, marker_alpha);
  set_draw_colour(0);
  draw_rect_outline(sx, sy, sx + size, sy + size);
}

// A 10-pixel swatch with a black outline, and its label 15 pixels to the right.
void draw_legend_row(int x, int y, uint32_t colour, const char* text) {
  fill_rect(x, y, x + 10, y + 10, colour);
  set_draw_colour(0);
  draw_rect_outline(x, y, x + 10, y + 10);
  draw_text(x + 15, y + 2, text, 0, 0);
}

// When markers are hidden, the legend stays readable but is darkened by black at alpha 128.
void draw_marker_legend(int x, int y, int shown) {
  draw_window(x, y, legend_width, legend_height, "MAP MARKER INDICATORS", window_double | window_stone);
  for (const LegendRow& row : marker_legend_rows)
    draw_legend_row(x + 25, y + row.y, map_rgb(row.r, row.g, row.b), row.text);
  if (!shown) fill_rect_alpha(x, y, legend_width, legend_height, 0, dim_alpha);
}

// Samples the real terrain, not the player's memory, so the whole world is shown. The black box
// marks the window: origin / 128 steps of 4 pixels each, 16 pixels wide, clipped to the overview's
// last column and row.
void draw_world_overview(int origin_x, int origin_y) {
  set_draw_colour(0);
  draw_rect_outline(overview_left - 1, overview_top - 1, overview_left + overview_columns,
                    overview_top + overview_rows);
  for (int i = 0; i < overview_rows; ++i)
    for (int j = 0; j < overview_columns; ++j)
      put_pixel(overview_left + j, overview_top + i,
                terrain_preview_colour(world_terrain_at(overview_cell * j, overview_cell * i), 0));
  const int a = origin_x / pan_step, b = origin_y / pan_step;
  fill_rect(overview_left + 4 * a, overview_top + 4 * b, overview_left + std::min(4 * a + 16, overview_columns - 1),
            overview_top + std::min(4 * b + 16, overview_rows - 1), 0);
}

// Draw order: legends, grey background, cells, optional markers, then the player. The player's red
// square comes last, so it stays on top and shows even with markers hidden.
void draw_known_areas() {
  const KnownAreasView& v = known_areas_view;
  draw_marker_legend(545, 45, v.markers_shown);
  draw_region_legend(545, 190, v.regions_shown);
  fill_rect(map_left - 1, map_top - 1, map_left + window_cells, map_top + window_cells, dark_grey());
  draw_cells();
  if (v.markers_shown) {
    draw_remembered_places();
    draw_own_places();
  }
  marker_square(player_world_x(), player_world_y(), player_red(), 8);
}

// The picture's well is laid for the game screen's map view; this map, its
// arrows and the world overview reach above and below it, so they get a well
// of their own instead of lying half across the picture's frame.
namespace {
// Black fill with a bevel frame, from (10,24) to (472,572). It covers the 400-pixel map at
// (40,50), its edge arrows and the overview below.
void draw_known_areas_well() {
  fill_rect(10, 24, 472, 572, 0);
  draw_bevel_frame(10, 24, 472, 572, map_rgb(30, 22, 16), map_rgb(150, 120, 90), map_rgb(30, 22, 16),
                   map_rgb(150, 120, 90), 0);
}
}  // namespace

void known_areas_map() {
  // While flips are suppressed, the picture, the well and the title are put together and shown by
  // the single `flip_screen` that follows.
  flips_suppressed = 1;
  show_picture("map.jpg", 0, 0);
  draw_known_areas_well();
  draw_screen_title("MAP OF KNOWN AREAS");
  flips_suppressed = 0;
  flip_screen();
  play_music("music_chant.ogg", -1);
  // World memory is stored before the view opens, and the drawing functions read it on every pass.
  store_world_memory();
  open_known_areas_view();
  build_list();
  // Each pass redraws everything, then the list, then the overview over it. A negative choice from
  // `LIST_GO` only leads to a redraw; ESC leaves the loop and stops the music.
  for (;;) {
    flips_suppressed = 1;
    draw_known_areas();
    flips_suppressed = 0;
    list_draw();
    draw_world_overview(known_areas_view.origin_x, known_areas_view.origin_y);
    flip_screen();
    const int chosen = LIST_GO();
    if (chosen < 0) continue;
    if (!known_areas_key(list_entry_key(chosen))) break;
  }
  stop_music();
}
