// What each terrain code means: the terrain table and the small queries the
// whole game asks of it.
#pragma once
#include <cstdint>

#include "world/terrain_codes.h"

// Terrain flag bits.
constexpr uint64_t T_OPEN = 2;
constexpr uint64_t T_IMPASSABLE = 4;
constexpr uint64_t T_BLOCKS_SIGHT = 8;
constexpr uint64_t T_DEEP = 16;
constexpr uint64_t T_SURFACE = 32;
constexpr uint64_t T_TREES = 64;
constexpr uint64_t T_WATER = 128;
constexpr uint64_t T_WET = 256;
constexpr uint64_t T_FENCE = 512;
constexpr uint64_t T_CONIFER = 1024;
constexpr uint64_t T_BUILT = 2048;
constexpr uint64_t T_FLOWING = 4096;
constexpr uint64_t T_ROCK = 8192;
constexpr uint64_t T_MAP_WATER = 16384;
constexpr uint64_t T_RAPIDS = 32768;

// Habitat bits read by plant and creature placement.
constexpr uint32_t H_BARREN = 0x1;
constexpr uint32_t H_DRYISH = 0x2;
constexpr uint32_t H_DRY = 0x4;
constexpr uint32_t H_FRESH = 0x8;
constexpr uint32_t H_GROVE = 0x10;
constexpr uint32_t H_LAKE = 0x20;
constexpr uint32_t H_FIELD = 0x40;
constexpr uint32_t H_POND = 0x80;
constexpr uint32_t H_MOUNTAIN = 0x100;
constexpr uint32_t H_WETLAND = 0x200;
constexpr uint32_t H_SPRUCE_MIRE = 0x400;
constexpr uint32_t H_PINE_MIRE = 0x800;
constexpr uint32_t H_OPEN_MIRE = 0x1000;
constexpr uint32_t H_SETTLEMENT = 0x2000;
constexpr uint32_t H_MEADOW = 0x4000;
constexpr uint32_t H_CLEARING = 0x8000;
constexpr uint32_t H_CLIFF = 0x10000;
constexpr uint32_t H_RIVER = 0x20000;

// Sides of the edge rules, in the order the view tests them.
enum EdgeSide { EDGE_SOUTH = 0, EDGE_NORTH = 1, EDGE_EAST = 2, EDGE_WEST = 3 };

struct EdgeRule {
  char neighbours[10];  // neighbour terrain codes as bytes, zero-terminated
  uint8_t variant;      // 0 = empty slot
  uint8_t underlay;     // 0 = none
};

struct TerrainType {
  uint64_t flags;
  char name[80];
  uint8_t surface_style;  // 0 plain, 1 rippling water, 2 patterned
  uint8_t floor_code;     // drawn under the code; 0 = none
  uint8_t tile;           // row of the tile sheet
  uint8_t draw_class;     // which tall-object pass draws it
  uint8_t freezes;        // water that freezes in winter
  int32_t centre_only;    // 64 = only the middle of the 3 x 3 picture
  EdgeRule edge_rules[4][10];
  uint32_t habitat;
  uint8_t tint_kind;  // 2 = takes the water tint
};

extern TerrainType terrain_table[256];
// 1 while the player looks around from a tree top or a hillside.
extern uint8_t see_through_mode;

// Builds the table for the current date of the clock, with the seasonal
// tile tints.
void init_terrain_types();
// The table alone for a month (1..12), without touching the tile sheet.
void build_terrain_table(int month);

int terrain_has_flag(int code, uint64_t mask);
int terrain_passable(int code);
const char* terrain_name(int code);
int terrain_surface_style(int code);
int terrain_tile(int code);
int terrain_freezes(int code);
int is_fireplace_code(int code);
uint32_t habitat_bits_from_words(const char* text);

// Seasonal tints of the tile sheet: up to two colour layers over a tile.
struct TintLayer {
  bool present;
  uint8_t r, g, b;
  int alpha;
};
struct TileTint {
  TintLayer first, second;
};
enum TintTarget { TINT_GROUND = 0, TINT_WATER = 1, TINT_COVER = 2 };
TileTint season_tint(TintTarget target, int month, int day);

// Queries that look at the map layers.
int is_built_cell(int x, int y);
int is_wet_cell(int x, int y);
const char* place_name(int world_x, int world_y);
uint32_t world_cell_habitat(int world_x, int world_y);
int is_lone_lake(int world_x, int world_y);
int world_cell_suits_habitat(int world_x, int world_y, int habit);
