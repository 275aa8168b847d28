// The layers themselves, the map mode, and reading and writing single cells.
#include "world/layers.h"

#include <cstring>

#include "core/bits.h"
#include "core/course_events.h"
#include "core/player_record.h"
#include "gameflow/gameflow.h"
#include "screen/sprite_rows.h"
#include "world/map_files.h"
#include "world/terrain.h"
#include "worldgen/worldgen.h"

WorldLayers world_layers;
// Rewritten as a side effect of every is_world_map call, including those made inside set_terrain,
// height_at and store_world_memory.
uint8_t map_mode = MAP_MODE_WORLD;

namespace {

// Cells outside the layers read as this and take no writes.
int read_layer(const uint8_t* layer, int x, int y, int outside) {
  int i = layer_index(x, y);
  return i < 0 ? outside : layer[i];
}

void write_layer(uint8_t* layer, int x, int y, int value) {
  int i = layer_index(x, y);
  if (i >= 0) layer[i] = static_cast<uint8_t>(value);
}

// The box of cells marked since the marks were last cleared: things are drawn
// only in the view, so clearing the box replaces clearing the whole layer.
struct MarkedCells {
  // An empty box is kept as x2 < x1; the defaults hold x1 = 0 and x2 = -1.
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
};
MarkedCells marked_cells;

void widen_marked_cells(int x, int y) {
  MarkedCells& m = marked_cells;
  // The first mark after a clear starts a one-cell box rather than widening the empty one.
  if (m.x2 < m.x1) {
    m = MarkedCells{x, y, x, y};
    return;
  }
  m.x1 = x < m.x1 ? x : m.x1;
  m.y1 = y < m.y1 ? y : m.y1;
  m.x2 = x > m.x2 ? x : m.x2;
  m.y2 = y > m.y2 ? y : m.y2;
}

}  // namespace

// Row-major order: cell (3, 2) is at 2 * LAYER_WIDTH + 3. Every reader and writer turns a -1 here
// into its outside value or a skipped write.
int layer_index(int x, int y) {
  if (x < 0 || x >= LAYER_WIDTH || y < 0 || y >= LAYER_HEIGHT) return -1;
  return y * LAYER_WIDTH + x;
}

int is_world_map() {
  // The name compared with its terminating zero: "BIGMAP2" is a local map.
  if (std::memcmp(player_record.map_name, "BIGMAP", 7) == 0) {
    map_mode = MAP_MODE_WORLD;
    return 1;
  }
  map_mode = MAP_MODE_LOCAL;
  // Every call on a local map raises this course event, not only the first.
  course_task_event(course_local_map_query);
  return 0;
}

int get_terrain(int x, int y) { return read_layer(world_layers.terrain_layer, x, y, terrain_unexplored); }
int terrain_at(int x, int y) { return get_terrain(x, y); }

void set_terrain(int x, int y, int code) {
  // On the world map writes go through set_world_cell and never reach the terrain layer.
  if (is_world_map()) {
    set_world_cell(x, y, code);
  } else {
    write_layer(world_layers.terrain_layer, x, y, code);
  }
}

int world_terrain_at(int world_x, int world_y) {
  return read_layer(world_layers.world_terrain, world_x, world_y, terrain_unexplored);
}

int world_memory_at(int world_x, int world_y) {
  return read_layer(world_layers.world_memory, world_x, world_y, terrain_unexplored);
}

void store_world_memory() {
  if (!is_world_map()) return;
  // The whole current memory layer replaces the world memory, and only while the world map is
  // loaded.
  std::memcpy(world_layers.world_memory, world_layers.memory_layer, LAYER_CELLS);
}

// Cells off the layer read as ':' for visibility and as 32 for the display layer.
int visibility_at(int x, int y) { return read_layer(world_layers.visibility_layer, x, y, ':'); }
void set_seen_cell(int x, int y, int code) { write_layer(world_layers.seen_layer, x, y, code); }
int seen_cell_at(int x, int y) { return read_layer(world_layers.seen_layer, x, y, 0); }
void set_display_cell(int x, int y, int code) { write_layer(world_layers.display_layer, x, y, code); }
int display_cell_at(int x, int y) { return read_layer(world_layers.display_layer, x, y, 32); }
void set_mark_cell(int x, int y, int code) {
  // Checked before widening, so marks off the layer never grow the box.
  if (layer_index(x, y) < 0) return;
  write_layer(world_layers.marks_layer, x, y, code);
  widen_marked_cells(x, y);
}

void clear_mark_cells() {
  const MarkedCells& m = marked_cells;
  // Only the rows and columns of the box are zeroed. The x1 <= x2 test makes an empty box clear
  // nothing; the box is then reset to empty.
  for (int y = m.y1; y <= m.y2 && m.x1 <= m.x2; ++y)
    std::memset(world_layers.marks_layer + static_cast<std::size_t>(y) * LAYER_WIDTH + m.x1, 0,
                static_cast<std::size_t>(m.x2 - m.x1 + 1));
  marked_cells = MarkedCells{};
}
int mark_cell_at(int x, int y) { return read_layer(world_layers.marks_layer, x, y, 0); }

// Indexed by world size, not layer size, and only a value of exactly 1 counts as lit.
int is_lit_cell(int x, int y) {
  if (x < 0 || x >= WORLD_WIDTH || y < 0 || y >= WORLD_HEIGHT) return 0;
  return world_layers.lit_cells[y * WORLD_WIDTH + x] == 1 ? 1 : 0;
}

int height_at(int x, int y) {
  if (x < 0 || y < 0) return 0;
  // On the world map the height comes from base_height_of_code, called with y before x.
  if (is_world_map()) return base_height_of_code(y, x);
  return read_layer(world_layers.height_layer, x, y, 0);
}

int ground_layer_at(int x, int y) { return read_layer(world_layers.ground_layer, x, y, 0); }
// Ground byte 17 (binary 010001) has cover 1, lichen, and bedrock 2, crag.
int ground_cover_of(int ground_byte) { return get_bit_field(0, 2, ground_byte); }
int bedrock_of(int ground_byte) { return get_bit_field(3, 5, ground_byte); }
int with_ground_cover(int value, int ground_byte) { return put_bit_field(0, 2, ground_byte, value); }
int with_bedrock(int value, int ground_byte) { return put_bit_field(3, 5, ground_byte, value); }

void set_ground_cover(int x, int y, int value) {
  // Read, change, write: only bits 0-2 change, so the bedrock is kept.
  write_layer(world_layers.ground_layer, x, y, with_ground_cover(value, ground_layer_at(x, y)));
}

void clear_ground_cover(int x, int y) { set_ground_cover(x, y, 0); }

int soil_kind_at(int x, int y) {
  int bedrock = bedrock_of(ground_layer_at(x, y));
  if (bedrock != 0) return bedrock;
  // Without bedrock, the wet test uses the player's world cell, whatever x and y are.
  return terrain_has_flag(world_terrain_at(player_world_x(), player_world_y()), T_WET) ? 64 : 0;
}

int ground_overlay_tile(int x, int y, int step, int edge) {
  // Edge 1 gives slope tiles by step, and any step outside 0-2 gives the steepest tile. Otherwise
  // ground cover wins over bedrock, and 0 means no overlay.
  if (edge == 1) {
    constexpr int SLOPE_TILES[] = {tile_slope_low, tile_slope_middle, tile_slope_high};
    return step >= 0 && step <= 2 ? SLOPE_TILES[step] : tile_slope_steepest;
  }
  int ground = ground_layer_at(x, y);
  constexpr int COVER_TILES[] = {0, tile_lichen, tile_moss};       // none, lichen, moss
  constexpr int BEDROCK_TILES[] = {0, tile_base_rock, tile_crag};  // none, base rock, crag
  int cover = ground_cover_of(ground);
  if (cover >= 1 && cover <= 2) return COVER_TILES[cover];
  int bedrock = bedrock_of(ground);
  if (bedrock >= 1 && bedrock <= 2) return BEDROCK_TILES[bedrock];
  return 0;
}

// Heights up to 15 get no shade. For example 20 gives 40, 30 gives 75 and 40 gives 120. Height 35
// uses the middle factor and gives 87, because integer division drops the half.
int height_shade(int height) {
  if (height > 35) return 3 * height;
  if (height >= 26) return height * 5 / 2;
  if (height >= 16) return 2 * height;
  return 0;
}
