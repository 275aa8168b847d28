// The field of vision: rays cast over the half-plane the player faces, the
// lights that lengthen them, and line of sight between two cells.
#include "world/vision.h"

#include <cstdlib>
#include <cstring>

#include "core/crdata.h"
#include "core/player_record.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/view.h"

uint8_t ray_patterns[RAY_COUNT][RAY_PATTERN_BYTES];
uint8_t lights_active = 0;
uint8_t settlement_sighted = 0;

namespace {

// Each ray: bit n set = step n + 1 also moves one cell along the secondary axis.
constexpr uint8_t ray_pattern_table[RAY_COUNT][RAY_PATTERN_BYTES] = {
    {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x08, 0x00}, {0x00, 0x02, 0x00, 0x00, 0x00},
    {0x00, 0x40, 0x00, 0x08, 0x00}, {0x01, 0x00, 0x04, 0x00, 0x10}, {0x04, 0x00, 0x40, 0x08, 0x00},
    {0x08, 0x02, 0x01, 0x00, 0x40}, {0x08, 0x08, 0x08, 0x08, 0x08}, {0x10, 0x20, 0x40, 0x80, 0x81},
    {0x10, 0x41, 0x02, 0x08, 0x20}, {0x20, 0x82, 0x10, 0x41, 0x08}, {0x21, 0x08, 0x21, 0x08, 0x42},
    {0x21, 0x10, 0x84, 0x42, 0x11}, {0x22, 0x21, 0x11, 0x08, 0x88}, {0x22, 0x22, 0x22, 0x22, 0x22},
    {0x44, 0x44, 0x88, 0x91, 0x11}, {0x44, 0x89, 0x12, 0x24, 0x48}, {0x48, 0x92, 0x44, 0x91, 0x24},
    {0x49, 0x24, 0x89, 0x24, 0x92}, {0x49, 0x25, 0x24, 0x92, 0x49}, {0x4A, 0x49, 0x49, 0x29, 0x25},
    {0x52, 0x52, 0x92, 0x94, 0x94}, {0x52, 0x94, 0xA5, 0x4A, 0x52}, {0x54, 0xA9, 0x4A, 0x95, 0x2A},
    {0x55, 0x2A, 0x95, 0x4A, 0xA5}, {0x55, 0x54, 0xAA, 0xA9, 0x55}, {0x55, 0x55, 0x55, 0x55, 0x55},
    {0xAA, 0xAA, 0xAA, 0xAA, 0xAA}, {0xAA, 0xAB, 0x55, 0x55, 0xAA}, {0xAA, 0xD5, 0x6A, 0xB5, 0x5A},
    {0xAB, 0x5A, 0xB5, 0x6A, 0xD6}, {0xAD, 0x6B, 0x5A, 0xD6, 0xB5}, {0xAD, 0xAD, 0xAD, 0xAD, 0xAD},
    {0xB6, 0xB6, 0xDB, 0x6B, 0x6D}, {0xB6, 0xDB, 0x6E, 0xDB, 0x6D}, {0xBB, 0x6E, 0xDB, 0xB6, 0xED},
    {0xBB, 0xB7, 0x76, 0xEE, 0xDD}, {0xDD, 0xDD, 0xDD, 0xDD, 0xDD}, {0xDD, 0xEF, 0x77, 0xBB, 0xDD},
    {0xDE, 0xFB, 0xDE, 0xF7, 0xDE}, {0xEF, 0xBE, 0xFB, 0xEF, 0xDF}, {0xEF, 0xEF, 0xEF, 0xDF, 0xDF},
    {0xFB, 0xFE, 0xFF, 0xBF, 0xEF}, {0xFE, 0xFF, 0xFD, 0xFF, 0xFB}, {0xFF, 0xFD, 0xFF, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
};

constexpr Octant octants[8] = {
    {+1, -1, true}, {+1, -1, false}, {-1, -1, false}, {-1, -1, true},
    {-1, +1, true}, {-1, +1, false}, {+1, +1, false}, {+1, +1, true},
};

bool inside_world(int x, int y) { return x >= 0 && x < WORLD_WIDTH && y >= 0 && y < WORLD_HEIGHT; }

// The cells the last field of vision marked seen, and the lights marked since
// it: the next field clears only these boxes instead of three whole 6 MB
// layers every turn. Until the layers are known clean (at start, after a
// reset) it clears them whole.
struct MarkedBox {
  int x1, y1, x2, y2;
  bool any;
};
// The display layer follows the memory layer: every cell the field marks is
// written to both, so once copied whole it needs only the view's cells copied
// again (a cell remembered there by other means shows at the next field).
// Whoever replaces the memory or display layer wholesale asks for a whole copy.
struct VisionMarks {
  bool layers_clean = false;
  bool display_follows_memory = false;
  MarkedBox seen{};
  MarkedBox lit{};
};
VisionMarks vision_marks;

void widen(MarkedBox& box, int x1, int y1, int x2, int y2) {
  if (!box.any) {
    box = MarkedBox{x1, y1, x2, y2, true};
    return;
  }
  box.x1 = x1 < box.x1 ? x1 : box.x1;
  box.y1 = y1 < box.y1 ? y1 : box.y1;
  box.x2 = x2 > box.x2 ? x2 : box.x2;
  box.y2 = y2 > box.y2 ? y2 : box.y2;
}

void clear_box(uint8_t* layer, int stride, const MarkedBox& box, uint8_t value) {
  if (!box.any) return;
  for (int y = box.y1; y <= box.y2; ++y)
    std::memset(layer + static_cast<std::size_t>(y) * stride + box.x1, value,
                static_cast<std::size_t>(box.x2 - box.x1 + 1));
}

void clear_marks_of_last_field() {
  VisionMarks& m = vision_marks;
  if (!m.layers_clean) {
    std::memset(world_layers.visibility_layer, ':', LAYER_CELLS);
    std::memset(world_layers.view_scratch, 0, LAYER_CELLS);
    std::memset(world_layers.lit_cells, 0, sizeof world_layers.lit_cells);
    m.layers_clean = true;
  } else {
    clear_box(world_layers.visibility_layer, LAYER_WIDTH, m.seen, ':');
    clear_box(world_layers.view_scratch, LAYER_WIDTH, m.seen, 0);
    clear_box(world_layers.lit_cells, WORLD_WIDTH, m.lit, 0);
  }
  m.seen = MarkedBox{};
  m.lit = MarkedBox{};
}

// The view's cells with a margin for the neighbours its edges look at.
constexpr int display_margin = 2;

void copy_memory_to_display() {
  VisionMarks& m = vision_marks;
  if (!m.display_follows_memory) {
    std::memcpy(world_layers.display_layer, world_layers.memory_layer, LAYER_CELLS);
    m.display_follows_memory = true;
    return;
  }
  const int x1 = player_x - VIEW_PLAYER_COLUMN - display_margin, x2 = player_x + VIEW_COLUMNS + display_margin;
  const int y1 = player_y - VIEW_PLAYER_ROW - display_margin, y2 = player_y + VIEW_ROWS + display_margin;
  const int cx1 = x1 < 0 ? 0 : x1, cx2 = x2 >= LAYER_WIDTH ? LAYER_WIDTH - 1 : x2;
  const int cy1 = y1 < 0 ? 0 : y1, cy2 = y2 >= LAYER_HEIGHT ? LAYER_HEIGHT - 1 : y2;
  if (cx1 > cx2 || cy1 > cy2) return;
  for (int y = cy1; y <= cy2; ++y) {
    const std::size_t start = static_cast<std::size_t>(y) * LAYER_WIDTH + cx1;
    std::memcpy(world_layers.display_layer + start, world_layers.memory_layer + start,
                static_cast<std::size_t>(cx2 - cx1 + 1));
  }
}

// Height without the map-mode query per cell: the caller knows the mode.
int cell_height(int x, int y, bool world) {
  if (x < 0 || y < 0) return 0;
  if (world) return height_at(x, y);
  int i = layer_index(x, y);
  return i < 0 ? 0 : world_layers.height_layer[i];
}

void mark_seen(int x, int y, int code) {
  int i = layer_index(x, y);
  if (world_layers.memory_layer[i] == terrain_unexplored &&
      (code == terrain_village || code == terrain_fortified_village))
    settlement_sighted = 1;
  world_layers.seen_layer[i] = static_cast<uint8_t>(code);
  world_layers.display_layer[i] = static_cast<uint8_t>(code);
  world_layers.visibility_layer[i] = '4';
  widen(vision_marks.seen, x, y, x, y);
  world_layers.memory_layer[i] = static_cast<uint8_t>(code);
}

struct Cell {
  int x, y;
};

// Casts ray i of an octant from (vx, vy). With a target returns 1 on reaching
// it and marks nothing, whatever cell it is; without one (nullptr) marks every
// visible cell.
int cast_ray(int ray, const Octant& o, int vx, int vy, const Cell* target, bool world) {
  const int viewer_height = cell_height(vx, vy, world);
  int horizon = viewer_height;
  int x = vx, y = vy;
  for (int t = 1; t <= RAY_MAX_CELLS; ++t) {
    const int bit = t - 1;
    const bool sideways = (ray_patterns[ray][bit / 8] >> (7 - bit % 8)) & 1;
    if (o.primary_x) {
      x += o.dx;
      if (sideways) y += o.dy;
    } else {
      y += o.dy;
      if (sideways) x += o.dx;
    }
    // A ray never reads or marks a cell beyond the world's layers.
    if (!inside_world(x, y)) return 0;
    const int code = get_terrain(x, y);
    const int h = cell_height(x, y, world);
    int v = code == terrain_cave_floor ? 0 : 1;
    if (lights_active && is_lit_cell(x, y)) v = 2;
    if (v != 2 && ray_lengths[ray] < t) v = 0;
    bool ends = code == terrain_cave_floor && v != 2;
    if (terrain_has_flag(code, T_BLOCKS_SIGHT) && (!world || h >= viewer_height)) ends = true;
    if (!terrain_has_flag(code, T_WATER)) {
      if (h < horizon && viewer_height < horizon) v = 0;
      if (h > horizon) horizon = h;
    }
    if (v != 0) {
      if (!target) {
        mark_seen(x, y, code);
      } else if (x == target->x && y == target->y) {
        return 1;
      }
    }
    if (ends) return 0;
  }
  return 0;
}

}  // namespace

Octant octant_of(int k) {
  if (k < 0) k += 8;
  if (k >= 8) k -= 8;
  return octants[k & 7];
}

void build_ray_patterns() { std::memcpy(ray_patterns, ray_pattern_table, sizeof ray_patterns); }

int chebyshev_distance(int x1, int y1, int x2, int y2) {
  int dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
  return dx > dy ? dx : dy;
}

int is_visible(int x, int y) {
  if (x <= 0 || y <= 0) return 0;
  if (std::abs(player_x - x) > 12 || std::abs(player_y - y) > 11) return 0;
  int i = layer_index(x, y);
  return i >= 0 && world_layers.visibility_layer[i] != ':' ? 1 : 0;
}

void mark_light(int x, int y, int r) {
  // Clipped to the lit layer, whatever the radius.
  int x1 = x - r < 0 ? 0 : x - r, x2 = x + r >= WORLD_WIDTH ? WORLD_WIDTH - 1 : x + r;
  int y1 = y - r < 0 ? 0 : y - r, y2 = y + r >= WORLD_HEIGHT ? WORLD_HEIGHT - 1 : y + r;
  if (x1 > x2 || y1 > y2) return;
  for (int yy = y1; yy <= y2; ++yy)
    for (int xx = x1; xx <= x2; ++xx) world_layers.lit_cells[yy * WORLD_WIDTH + xx] = 1;
  widen(vision_marks.lit, x1, y1, x2, y2);
  lights_active = 1;
}

int line_of_sight(int x1, int y1, int x2, int y2, int facing) {
  const bool world = is_world_map() == 1;
  const Cell target = {x2, y2};
  int first = facing < 0 ? 0 : facing - 2;
  int last = facing < 0 ? 7 : facing + 1;
  for (int k = first; k <= last; ++k) {
    const Octant o = octant_of(k);
    for (int ray = 0; ray < RAY_COUNT; ++ray)
      if (cast_ray(ray, o, x1, y1, &target, world)) return 1;
  }
  return 0;
}

void compute_field_of_vision() {
  const bool world = is_world_map() == 1;
  settlement_sighted = 0;
  clear_marks_of_last_field();
  copy_memory_to_display();
  lights_active = 0;
  update_lights();
  for (int k = facing - 2; k <= facing + 1; ++k) {
    const Octant o = octant_of(k);
    for (int ray = 0; ray < RAY_COUNT; ++ray) cast_ray(ray, o, player_x, player_y, nullptr, world);
  }
  int i = layer_index(player_x, player_y);
  if (i >= 0) {
    const uint8_t code = world_layers.terrain_layer[i];
    world_layers.display_layer[i] = code;
    world_layers.memory_layer[i] = code;
    world_layers.seen_layer[i] = code;
    world_layers.visibility_layer[i] = 'C';
    widen(vision_marks.seen, player_x, player_y, player_x, player_y);
  }
}

void forget_vision_marks() { vision_marks = VisionMarks{}; }

void forget_display_copy() { vision_marks.display_follows_memory = false; }
