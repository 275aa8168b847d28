// The per-cell byte layers of the map the player is on, the two map modes and
// the conversions between the world map and the 5 x 5 block of local maps.
#pragma once
#include <cstdint>

#include "core/crdata_entry.h"
#include "world/culture_codes.h"

constexpr int WORLD_WIDTH = 3072;
constexpr int WORLD_HEIGHT = 2048;
// One spare column and row beyond the world's cells.
constexpr int LAYER_WIDTH = 3073;
constexpr int LAYER_HEIGHT = 2049;
constexpr int LAYER_CELLS = LAYER_WIDTH * LAYER_HEIGHT;  // 6,296,577

// The local block: the middle local map covers 200..263, the block 72..391.
constexpr int LOCAL_MAP_SIZE = 64;
constexpr int BLOCK_MIDDLE = 200;
constexpr int BLOCK_LOW_EDGE = 72;
constexpr int BLOCK_HIGH_EDGE = 391;

constexpr int MAP_MODE_WORLD = 1;
constexpr int MAP_MODE_LOCAL = 2;

constexpr int CULTURE_MAP_COLUMNS = 96;
constexpr int CULTURE_MAP_ROWS = 64;

// Bit of view_scratch: a fire burns on open ground in the cell this frame.
constexpr uint8_t view_scratch_fire_bit = 2;

struct WorldLayers {
  uint8_t terrain_layer[LAYER_CELLS];
  uint8_t ground_layer[LAYER_CELLS];  // bits 0-2 ground cover, 3-5 bedrock
  uint8_t height_layer[LAYER_CELLS];
  uint8_t memory_layer[LAYER_CELLS];  // 32 = never seen
  uint8_t world_terrain[LAYER_CELLS];
  uint8_t world_memory[LAYER_CELLS];
  uint8_t display_layer[LAYER_CELLS];
  uint8_t seen_layer[LAYER_CELLS];
  uint8_t visibility_layer[LAYER_CELLS];  // ':' not seen, '4' seen, 'C' the player
  uint8_t marks_layer[LAYER_CELLS];
  uint8_t view_scratch[LAYER_CELLS];
  uint8_t lit_cells[WORLD_WIDTH * WORLD_HEIGHT];
};

extern WorldLayers world_layers;
extern uint8_t map_mode;
// One culture number per 32 x 32 block of world cells.
extern uint8_t culture_map[CULTURE_MAP_ROWS][CULTURE_MAP_COLUMNS];

// Index of cell (x, y) in a layer, or -1 outside it.
int layer_index(int x, int y);

// Map mode and layers.
int is_world_map();
int get_terrain(int x, int y);
int terrain_at(int x, int y);
void set_terrain(int x, int y, int code);
int world_terrain_at(int world_x, int world_y);
int world_memory_at(int world_x, int world_y);
void store_world_memory();
int visibility_at(int x, int y);
void set_seen_cell(int x, int y, int code);
int seen_cell_at(int x, int y);
void set_display_cell(int x, int y, int code);
int display_cell_at(int x, int y);
void set_mark_cell(int x, int y, int code);
int mark_cell_at(int x, int y);
// Clears every mark set since the last clear.
void clear_mark_cells();
int is_lit_cell(int x, int y);
int height_at(int x, int y);
int ground_layer_at(int x, int y);
int ground_cover_of(int ground_byte);
int bedrock_of(int ground_byte);
int with_ground_cover(int value, int ground_byte);
int with_bedrock(int value, int ground_byte);
void set_ground_cover(int x, int y, int value);
void clear_ground_cover(int x, int y);
int soil_kind_at(int x, int y);
int ground_overlay_tile(int x, int y, int step, int edge);
int height_shade(int height);

// Cell tests.
int water_depth_class(int x, int y);
int is_indoors_at(int x, int y);
int water_beside(int x, int y);
int near_terrain_codes(const char* codes);
int rect_has_code(int x1, int y1, int x2, int y2, int code);
void clear_items_at(int x, int y);
void cell_in_front(int creature, int* out_x, int* out_y);
int is_settlement_cell(int world_x, int world_y, int strict);
int settlement_within(int world_x, int world_y, int radius);
int player_in_settlement_area();

// Coordinates.
// The local map of the 5 x 5 block a coordinate lies in, -2..2; every
// coordinate outside the block counts as the last one. Inline: the map-table
// limit checks ask it for every row of the table.
constexpr int zoom_block_of_x(int block_x) {
  if (block_x >= 72 && block_x <= 135) return -2;
  if (block_x >= 136 && block_x <= 199) return -1;
  if (block_x >= 200 && block_x <= 263) return 0;
  if (block_x >= 264 && block_x <= 327) return 1;
  return 2;  // 328..391, and everything outside the block
}
constexpr int zoom_block_of_y(int block_y) { return zoom_block_of_x(block_y); }
int player_world_x();
int player_world_y();
int world_x_of(int map_x);
int world_y_of(int map_y);
int culture_of_world_cell(int world_x, int world_y);
int culture_at(int map_x, int map_y);
void set_culture_at(int map_x, int map_y, int culture);
const char* culture_adjective(int culture);
int dir_dx(int direction);
int dir_dy(int direction);

// Searches: the nearest cell found is left here for the caller.
struct NearestFound {
  int x, y;
  int distance;  // 1000 = none
  int direction;
};
extern NearestFound nearest_found;
int find_nearest_world_terrain(int code, int world_x, int world_y, int square_size, int inner_radius);
CrdataEntry* find_nearest_world_object(CrdataEntry* out, int type, int data, int world_x, int world_y, int square_size);
int land_extent(int world_x, int world_y);

// Names and the header.
const char* region_name(int x, int y, int form);
const char* location_name(int x, int y);
const char* landscape_stem(int world_x, int world_y);
void draw_map_header();
// The next draw_map_header draws, whatever it showed last.
void force_map_header_redraw();
