// Composing the map view: every pass walks the 25 x 23 cells around the
// player and draws each through draw_cell.
#include "world/view.h"

#include <SDL.h>

#include "core/game_loop.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/timed_activity.h"
#include "creatures/creature_states.h"
#include "screen/messages.h"
#include "screen/outward.h"
#include "screen/snapshots.h"
#include "screen/sprite_rows.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_objects.h"
#include "world/terrain.h"
#include "world/vision.h"
#include "world/weather.h"

namespace {

// The shade own_shade gives a cell whose visibility byte is ':', the byte the field of vision
// leaves on cells it did not see.
constexpr int GREY_SHADE = ':' - 50;
// Alpha for class-1 standing terrain in the front pass when the cell north of it is marked.
constexpr int FRONT_ALPHA = 136;

// Only the low byte of a code indexes terrain_table.
const TerrainType& row_of(int code) { return terrain_table[code & 0xFF]; }
int displayed(int x, int y) { return display_cell_at(x, y); }
// Visibility bytes are shifted down by 50: '4' (52) gives 2, 'C' (67) gives 17.
int own_shade(int x, int y) { return visibility_at(x, y) - 50; }
bool is_water_cell(int x, int y) { return terrain_has_flag(terrain_at(x, y), T_WATER) != 0; }

// Cells that layer_index rejects read as 0, so off-layer neighbours count as height 0.
int layer_byte(const uint8_t* layer, int x, int y) {
  int i = layer_index(x, y);
  return i < 0 ? 0 : layer[i];
}
int local_height(int x, int y) { return layer_byte(world_layers.height_layer, x, y); }

// Visits every view cell that lies on the world's cells 1..3071 x 1..2047.
template <typename Visit>
void for_each_view_cell(Visit visit) {
  // Column col maps to x = player_x + col - 13, so column 1 is 12 cells west of the player. Cells
  // off the world are skipped, not drawn blank.
  for (int row = 1; row <= VIEW_ROWS; ++row)
    for (int col = 1; col <= VIEW_COLUMNS; ++col) {
      int x = player_x + col - VIEW_PLAYER_COLUMN, y = player_y + row - VIEW_PLAYER_ROW;
      if (x < 1 || x > WORLD_WIDTH - 1 || y < 1 || y > WORLD_HEIGHT - 1) continue;
      visit(x, y, col, row);
    }
}

// A variant of 0 means no edge rule matched; an underlay_tile of 0 means no underlay is drawn.
struct EdgeChoice {
  int variant = 0;
  int underlay_tile = 0;
};

// The set is read for at most 10 bytes or up to its first zero byte, so a code of 0 never matches.
bool code_in_set(const char* set, int code) {
  for (int i = 0; i < 10 && set[i] != 0; ++i)
    if (static_cast<uint8_t>(set[i]) == code) return true;
  return false;
}

// Tries all three rule slots on each of the four sides. A later match overwrites an earlier one,
// so the last matching rule in slot-then-side order wins. An underlay is replaced only by a rule
// that names one.
EdgeChoice edge_variant(int code, int x, int y) {
  EdgeChoice choice;
  const TerrainType& t = row_of(code);
  struct Side {
    int side, dx, dy;
  };
  constexpr Side sides[4] = {{EDGE_NORTH, 0, -1}, {EDGE_SOUTH, 0, 1}, {EDGE_WEST, -1, 0}, {EDGE_EAST, 1, 0}};
  for (int slot = 0; slot < 3; ++slot)
    for (const Side& s : sides) {
      const EdgeRule& rule = t.edge_rules[s.side][slot];
      if (rule.variant == 0 || !code_in_set(rule.neighbours, displayed(x + s.dx, y + s.dy))) continue;
      choice.variant = rule.variant;
      if (rule.underlay != 0) choice.underlay_tile = row_of(rule.underlay).tile;
    }
  return choice;
}

// For each neighbour lower than this cell, draws the overlay chosen by the drop h - nh into that
// side's column; the south and east pieces add f. Water cells get no slopes. The tile alpha is
// reset at the end.
void draw_slopes(int x, int y, int col, int row, int h, int shade, int f) {
  if (is_water_cell(x, y)) return;
  struct Slope {
    int dx, dy, column, flags;
  };
  const Slope slopes[4] = {
      {0, -1, 5, SPR_TILE}, {0, 1, 6, f + SPR_TILE}, {-1, 0, 3, SPR_TILE}, {1, 0, 4, f + SPR_TILE}};
  for (const Slope& s : slopes) {
    int nh = local_height(x + s.dx, y + s.dy);
    if (nh < h) draw_sprite(ground_overlay_tile(x, y, h - nh, 1), s.column, col, row, shade, s.flags);
  }
  tile_alpha = 255;
}

// Cover 11, 104 and 105 are shaded by height. North and south edge pieces appear only where the
// neighbour's cover differs and its height is equal; west and east edges ignore height.
void draw_ground_cover(int x, int y, int col, int row, int h, int variant, int shade, int f) {
  const int cover = ground_overlay_tile(x, y, 0, 0);
  if (cover == 0) return;  // bits that name no cover draw nothing
  if (cover == 11 || cover == 104 || cover == 105) silhouette_alpha = height_shade(height_at(x, y));
  draw_sprite(cover, variant + 1, col, row, shade, SPR_TILE | SPR_MIDDLE);
  if (ground_overlay_tile(x, y - 1, 0, 0) != cover && local_height(x, y - 1) == h)
    draw_sprite(cover, 5, col, row, shade, SPR_TILE);
  if (ground_overlay_tile(x, y + 1, 0, 0) != cover && local_height(x, y + 1) == h)
    draw_sprite(cover, 6, col, row, shade, f + SPR_TILE);
  if (ground_overlay_tile(x - 1, y, 0, 0) != cover) draw_sprite(cover, 3, col, row, shade, SPR_TILE);
  if (ground_overlay_tile(x + 1, y, 0, 0) != cover) draw_sprite(cover, 4, col, row, shade, f + SPR_TILE);
  silhouette_alpha = 0;
}

// Land lying over the edges of a water cell, on the sides and the corners.
void draw_shores(int x, int y, int col, int row, int shade) {
  // A corner piece needs the side, the next side and the diagonal between them all to be land; for
  // example, column 4 needs west, south-west and south.
  auto land = [&](int dx, int dy) { return !is_water_cell(x + dx, y + dy); };
  auto shore = [&](int column) { draw_sprite(tile_ground, column, col, row, shade, SPR_TILE | SPR_MIDDLE); };
  if (land(-1, 0)) {
    shore(3);
    if (land(-1, 1) && land(0, 1)) shore(4);
  }
  if (land(0, 1)) {
    shore(5);
    if (land(1, 0) && land(1, 1)) shore(6);
  }
  if (land(1, 0)) {
    shore(7);
    if (land(1, -1) && land(0, -1)) shore(8);
  }
  if (land(0, -1)) {
    shore(9);
    if (land(-1, -1) && land(-1, 0)) shore(10);
  }
}

void draw_precipitation(int x, int y, int col, int row) {
  if (!precipitating) return;
  // No dots on unexplored cells, cells the last field did not see (':'), or built cells; winter
  // passes 1 to the scatter.
  if (displayed(x, y) == terrain_unexplored || visibility_at(x, y) == ':') return;
  if (terrain_has_flag(seen_cell_at(x, y), T_BUILT)) return;
  scatter_dots_in_cell(col, row, is_winter() ? 1 : 0);
}

// Cells whose view scratch byte has the fire bit are skipped in both modes. Only terrain with a
// floor code has a standing part. The standing mode draws it whole, and the front mode redraws it
// by draw class.
void standing_or_front(bool front) {
  for_each_view_cell([front](int x, int y, int col, int row) {
    if (layer_byte(world_layers.view_scratch, x, y) & view_scratch_fire_bit) return;
    int code = displayed(x, y);
    int override_code = 0;
    // In the dream world, about one seen cell in ten borrows the terrain of a random cell in its 3
    // x 3 block, which may be itself.
    if (!front && player_record.dream_world && visibility_at(x, y) != ':' && random_below(10) == 0) {
      code = displayed(x + random_below(3) - 1, y + random_below(3) - 1);
      override_code = row_of(code).tile;
    }
    const TerrainType& t = row_of(code);
    if (t.floor_code != 0) {
      if (!front) {
        draw_cell(x, y, override_code, 0, t.centre_only, PASS_STANDING);
      } else if (t.draw_class == 1) {
        // A class-1 cell is translucent when the cell north of it is marked, and a marked cell is
        // not redrawn at all.
        tile_alpha = mark_cell_at(x, y - 1) ? FRONT_ALPHA : 255;
        if (!mark_cell_at(x, y)) draw_cell(x, y, 0, 0, SPR_UPPER, PASS_STANDING);
      } else if (t.draw_class == 2) {
        draw_cell(x, y, 0, 0, SPR_UPPER, PASS_STANDING);
      } else if (t.draw_class == 3) {
        draw_cell(x, y, 0, 0, 0, PASS_STANDING);
      }
      tile_alpha = 255;
    }
    if (!front) draw_precipitation(x, y, col, row);
  });
}

}  // namespace

// Returns 0 for a cell outside the view: x = player_x + 12 gives 25, and player_x + 13 gives 0.
int view_column(int x) {
  int c = x - player_x + VIEW_PLAYER_COLUMN;
  return c >= 1 && c <= VIEW_COLUMNS ? c : 0;
}

int view_row(int y) {
  int r = y - player_y + VIEW_PLAYER_ROW;
  return r >= 1 && r <= VIEW_ROWS ? r : 0;
}

// Places the cell in the view and lets the pass choose the pieces. An override code replaces both
// the terrain code and the tile, and edge rules then come from the override.
void draw_cell(int x, int y, int override_code, int override_shade, int f, int pass) {
  const int col = view_column(x), row = view_row(y);
  if (col == 0 || row == 0) return;
  const int h = local_height(x, y);
  // Cover and slope passes draw nothing for unexplored overrides, for flat cells (slopes) or for
  // cells without ground cover.
  if ((pass == PASS_COVER || pass == PASS_SLOPE) && override_code == tile_unexplored) return;
  if (pass == PASS_SLOPE && h == 0) return;
  if (pass == PASS_COVER && ground_layer_at(x, y) == 0) return;
  const int shown = displayed(x, y);
  int shade = own_shade(x, y);
  int code = shown;
  int tile = row_of(code).tile;
  // Water has no standing part.
  if (pass == PASS_STANDING && terrain_has_flag(code, T_WATER)) return;
  if (override_code != 0) code = tile = override_code;
  // The override uses the visibility-byte scale, so it is shifted the same way as own_shade.
  if (override_shade != 0) shade = override_shade - 50;
  EdgeChoice edge = edge_variant(code, x, y);
  int variant = edge.variant;
  if (pass == PASS_STANDING || pass == PASS_GROUND) {
    const int style = row_of(shown).surface_style;
    // Style 1 picks a random variant on every draw for seen cells. Style 2 reduces to (x + y + 25)
    // % 3 == 0 because col and row carry the player's position; for example, x 10 and y 13 give
    // 48, which is variant 1.
    if (style == 1 && shade != GREY_SHADE) variant = random_below(2) == 0 ? 1 : 0;
    if (style == 2 && (player_x + player_y + col + row) % 3 == 0) variant = 1;
  }
  if (edge.underlay_tile != 0) draw_sprite(edge.underlay_tile, 1, col, row, shade, f + SPR_TILE + SPR_MIDDLE);
  if (player_record.dream_world && random_below(20) == 0) silhouette_alpha = random_below(255);
  if (pass == PASS_STANDING || pass == PASS_GROUND) {
    // Ground tiles above height 1 are tinted by their height.
    if (tile == tile_ground && h > 1) silhouette_alpha = height_shade(height_at(x, y));
    draw_sprite(tile, variant + 1, col, row, shade, f + SPR_TILE);
    silhouette_alpha = 0;
  }
  if (pass == PASS_SLOPE) draw_slopes(x, y, col, row, h, shade, f);
  if (pass == PASS_COVER) draw_ground_cover(x, y, col, row, h, variant, shade, f);
  // Shores are drawn onto water cells in the ground pass only, over the water tile.
  if (pass == PASS_GROUND && terrain_has_flag(shown, T_WATER)) draw_shores(x, y, col, row, shade);
}

// The surface is cleared, then each pass completes over all cells before the next one starts, so
// cover, slopes and standing terrain overdraw the ground pieces of neighbouring cells.
void draw_terrain_passes() {
  if (map_view_surface != nullptr) SDL_FillRect(map_view_surface, nullptr, 0);
  for_each_view_cell([](int x, int y, int, int) {
    const TerrainType& t = row_of(displayed(x, y));
    // Terrain with a floor code shows its floor here; its standing part comes in the last pass.
    if (t.floor_code == 0) {
      draw_cell(x, y, t.tile, 0, t.centre_only, PASS_GROUND);
    } else {
      draw_cell(x, y, row_of(t.floor_code).tile, 0, SPR_MIDDLE, PASS_GROUND);
    }
  });
  for_each_view_cell([](int x, int y, int, int) { draw_cell(x, y, row_of(displayed(x, y)).tile, 0, 0, PASS_COVER); });
  for_each_view_cell([](int x, int y, int, int) { draw_cell(x, y, row_of(displayed(x, y)).tile, 0, 0, PASS_SLOPE); });
  standing_or_front(false);
}

void draw_front_pass() { standing_or_front(true); }

// Sprite row 2 is for sex 2 and column 2 for lying. The figure jitters while a timed activity
// runs.
void draw_player_figure() {
  if (activity_run.activity_running) sprite_jitter = 1;
  if (player_record.movement_mode == movement_swimming) sprite_half_height = 1;
  draw_sprite(player_record.sex == 2 ? 2 : 1, player_record.posture == posture_lying ? 2 : 1, VIEW_PLAYER_COLUMN,
              VIEW_PLAYER_ROW, 0, SPR_AVATAR | SPR_MIDDLE);
  sprite_jitter = 0;
}

// The field of vision is computed even while drawing is held back, so visibility and memory stay
// current.
void update_view() {
  compute_field_of_vision();
  if (drawing_suspended || recentre_pending) return;
  outward->draw_view();
}

// Order matters: terrain, then things, then the player, then on local maps the tall terrain again
// so it covers them. The settlement notice follows the shown view.
void draw_map_view() {
  clear_map_view_flags();
  draw_terrain_passes();
  draw_map_objects();
  draw_player_figure();
  if (!is_world_map()) draw_front_pass();
  show_map_view();
  if (settlement_sighted) {
    show_message(":As you explore the wilderness a settlement comes into view up ahead!");
    more_pause();
  }
}

// Each facing's field clears the previous field's visibility marks, but the memory layer keeps
// what every facing saw. The facing is restored afterwards, while the visibility left behind is
// that of facing 7.
void update_view_all_directions() {
  const int kept = facing;
  for (int f = 0; f < 8; ++f) {
    facing = f;
    update_view();
  }
  facing = kept;
}
