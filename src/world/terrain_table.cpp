// The terrain table: one row per terrain code the game knows, rebuilt at
// character entry and every new day so the season shows on the map.
#include <cstring>

#include "world/terrain.h"

TerrainType terrain_table[256];
uint8_t see_through_mode = 0;

namespace {

constexpr uint64_t OPEN = T_OPEN, IMPASSABLE = T_IMPASSABLE, BLOCKS_SIGHT = T_BLOCKS_SIGHT,
                   DEEP = T_DEEP, SURFACE = T_SURFACE, TREES = T_TREES, WATER = T_WATER,
                   WET = T_WET, FENCE = T_FENCE, CONIFER = T_CONIFER, BUILT = T_BUILT,
                   FLOWING = T_FLOWING, ROCK = T_ROCK, RAPIDS = T_RAPIDS;

constexpr uint64_t STOREHOUSE = IMPASSABLE | BLOCKS_SIGHT | BUILT;  // 2060
constexpr uint64_t KOTA_WALL = IMPASSABLE | BLOCKS_SIGHT;           // 12
constexpr uint64_t SEA = IMPASSABLE | DEEP | SURFACE | WATER;       // 180

constexpr bool yes = true, no = false;

struct TerrainRow {
  int code;
  const char* name;
  uint64_t flags;
  int tile;
  int floor;  // 0 = none
  bool centre_only;
  int draw_class;
  int style;
  uint32_t habitat;
  int freezes;
  int tint_kind;
};

// Summer values; the freezing waters change style in winter (below).
constexpr TerrainRow TERRAIN_ROWS[] = {
    // code, name, flags, tile, floor, centre, class, style, habitat, freezes, tint
    {3, "Lichenous pine forest", OPEN | BLOCKS_SIGHT | TREES | CONIFER, 100, 250, no, 0, 2, H_BARREN, 0, 0},
    {4, "Fireplace", IMPASSABLE | BLOCKS_SIGHT | BUILT, 4, 95, no, 2, 0, 0, 0, 0},
    {8, "Rowan", OPEN | IMPASSABLE | TREES, 8, 250, no, 1, 0, 0, 0, 0},
    {10, "Birch", OPEN | IMPASSABLE | BLOCKS_SIGHT | TREES, 10, 250, no, 1, 2, 0, 0, 0},
    {12, "Young spruce", OPEN | IMPASSABLE | TREES | CONIFER, 12, 250, no, 1, 2, 0, 0, 0},
    {13, "Spruce", OPEN | IMPASSABLE | BLOCKS_SIGHT | TREES | CONIFER, 13, 250, no, 1, 2, 0, 0, 0},
    {15, "Conifereous forest", OPEN | BLOCKS_SIGHT | TREES | CONIFER, 15, 250, no, 0, 2, H_FRESH, 0, 0},
    {16, "Grove", OPEN | BLOCKS_SIGHT | TREES, 62, 250, no, 0, 2, H_GROVE, 0, 0},
    {17, "Young pine", OPEN | IMPASSABLE | TREES, 17, 250, no, 1, 2, 0, 0, 0},
    {18, "Pine", OPEN | IMPASSABLE | TREES, 18, 250, no, 1, 2, 0, 0, 0},
    {19, "Sleeping bunk", OPEN | BUILT, 77, 95, no, 0, 0, 0, 0, 0},
    {20, "High cliff", IMPASSABLE | BLOCKS_SIGHT, 72, 250, no, 0, 0, 0, 0, 0},
    {21, "Hole in the ground", OPEN, 14, 250, no, 0, 0, 0, 0, 0},
    {22, "Open door", OPEN | BUILT, 19, 95, no, 2, 0, 0, 0, 0},
    {23, "Shutter", IMPASSABLE | BUILT, 20, 95, no, 0, 0, 0, 0, 0},
    {24, "Alder", OPEN | IMPASSABLE | TREES, 21, 250, no, 1, 0, 0, 0, 0},
    {28, "Bench", OPEN | BUILT, 5, 95, no, 0, 0, 0, 0, 0},
    {30, "Camp", OPEN | BLOCKS_SIGHT, 78, 250, no, 0, 0, 0, 0, 0},
    {31, "Shelter", OPEN | BLOCKS_SIGHT | BUILT, 22, 250, no, 0, 0, 0, 0, 0},
    {32, "", 0, 74, 0, yes, 0, 0, 0, 0, 0},
    {39, "Big rock", IMPASSABLE | BLOCKS_SIGHT, 9, 250, no, 0, 2, 0, 0, 0},
    {40, "Inside of a kota", OPEN | BUILT, 73, 0, yes, 0, 0, H_SETTLEMENT | H_MEADOW | H_CLEARING, 0, 0},
    {41, "Framework", OPEN | BUILT, 41, 250, no, 3, 0, 0, 0, 0},
    {42, "Fence", IMPASSABLE | FENCE, 75, 250, no, 0, 0, 0, 0, 0},
    {43, "Kota doorway", OPEN | BLOCKS_SIGHT, 44, 250, no, 1, 0, 0, 0, 0},
    {46, "Road", OPEN, 7, 250, no, 0, 0, H_MOUNTAIN | H_SETTLEMENT | H_CLEARING, 0, 0},
    {47, "Pasture", OPEN, 102, 250, no, 0, 0, H_SETTLEMENT | H_MEADOW | H_CLEARING, 0, 0},
    {58, "Surface of the Earth", OPEN, 61, 0, yes, 0, 0, H_SETTLEMENT | H_MEADOW | H_CLEARING, 0, 0},
    {60, "Cave", OPEN | BLOCKS_SIGHT | ROCK, 76, 250, no, 0, 0, 0, 0, 0},
    {81, "Cellar", OPEN, 79, 250, no, 0, 0, 0, 0, 0},
    {82, "Prepared soil", OPEN, 70, 250, yes, 0, 2, 0, 0, 0},
    {86, "Settlement", OPEN, 91, 250, yes, 0, 0, H_GROVE | H_SETTLEMENT, 0, 0},
    {91, "Hill", OPEN | BLOCKS_SIGHT, 68, 250, no, 0, 2, H_DRYISH | H_CLEARING, 0, 0},
    {93, "Cliff", OPEN | BLOCKS_SIGHT | ROCK, 101, 250, no, 0, 2, H_BARREN | H_CLIFF, 0, 0},
    {94, "Mountain", OPEN | BLOCKS_SIGHT | ROCK, 3, 250, no, 0, 2, H_BARREN | H_MOUNTAIN, 0, 0},
    {95, "Inside of a building", OPEN | BUILT, 73, 0, yes, 0, 0, H_SETTLEMENT | H_MEADOW | H_CLEARING, 0, 0},
    {96, "Cave floor", OPEN | BUILT, 73, 0, yes, 0, 0, H_SETTLEMENT | H_MEADOW | H_CLEARING, 0, 0},
    {97, "'Armory'", STOREHOUSE, 85, 250, no, 2, 0, 0, 0, 0},
    {98, "'Weaponsmith'", STOREHOUSE, 84, 250, no, 2, 0, 0, 0, 0},
    {99, "Food storehouse", STOREHOUSE, 83, 250, no, 2, 0, 0, 0, 0},
    {100, "Fish storehouse", STOREHOUSE, 81, 250, no, 2, 0, 0, 0, 0},
    {101, "'Fishing shed'", STOREHOUSE, 86, 250, no, 2, 0, 0, 0, 0},
    {102, "'Bowyer'", STOREHOUSE, 87, 250, no, 2, 0, 0, 0, 0},
    {103, "'Hideworker'", STOREHOUSE, 88, 250, no, 2, 0, 0, 0, 0},
    {105, "Granary", STOREHOUSE, 82, 250, no, 2, 0, 0, 0, 0},
    {106, "'Goods shed'", STOREHOUSE, 89, 250, no, 2, 0, 0, 0, 0},
    {108, "'Metalsmith'", STOREHOUSE, 90, 250, no, 2, 0, 0, 0, 0},
    {136, "Western wall of a kota", KOTA_WALL, 24, 250, no, 3, 0, 0, 0, 0},
    {138, "North-west corner of a kota", KOTA_WALL, 30, 250, no, 3, 0, 0, 0, 0},
    {139, "North-east corner of a kota", KOTA_WALL, 27, 250, no, 3, 0, 0, 0, 0},
    {140, "South-west corner of a kota", KOTA_WALL, 29, 250, no, 3, 0, 0, 0, 0},
    {141, "South-east corner of a kota", KOTA_WALL, 28, 250, no, 3, 0, 0, 0, 0},
    {142, "Northern wall of a kota", KOTA_WALL, 25, 250, no, 3, 0, 0, 0, 0},
    {143, "Southern wall of a kota", KOTA_WALL, 26, 250, no, 3, 0, 0, 0, 0},
    {144, "Eastern wall of a kota", KOTA_WALL, 23, 250, no, 3, 0, 0, 0, 0},
    {177, "Rapids", SEA | FLOWING | RAPIDS, 53, 0, yes, 0, 1, 0, 0, 0},
    {178, "River", SEA | FLOWING, 54, 0, yes, 0, 1, H_RIVER, 1, 2},
    {180, "Sea", SEA, 92, 0, yes, 0, 1, 0, 0, 0},
    {181, "Sea", SEA, 93, 0, yes, 0, 1, 0, 1, 2},
    {182, "Water", SEA, 94, 0, yes, 0, 1, H_LAKE, 1, 2},
    {183, "Water", SEA, 95, 0, yes, 0, 1, H_LAKE, 1, 2},
    {188, "Eastern wall", STOREHOUSE, 31, 250, yes, 0, 0, 0, 0, 0},
    {191, "North-east corner", STOREHOUSE, 35, 250, no, 1, 0, 0, 0, 0},
    {192, "South-west corner", STOREHOUSE, 37, 250, no, 1, 0, 0, 0, 0},
    {196, "Northern wall", STOREHOUSE, 33, 95, no, 1, 0, 0, 0, 0},
    {200, "Western wall", STOREHOUSE, 32, 250, yes, 0, 0, 0, 0, 0},
    {208, "Southern wall", STOREHOUSE, 34, 250, no, 2, 0, 0, 0, 0},
    {210, "Fortified village", OPEN, 103, 250, no, 0, 0, H_SETTLEMENT, 0, 0},
    {211, "Settlement", OPEN, 91, 250, yes, 0, 0, H_GROVE | H_SETTLEMENT, 0, 0},
    {217, "South-east corner", STOREHOUSE, 36, 250, no, 1, 0, 0, 0, 0},
    {218, "North-west corner", STOREHOUSE, 38, 250, no, 2, 0, 0, 0, 0},
    {228, "Thicket", OPEN | BLOCKS_SIGHT | TREES, 63, 250, no, 0, 2, H_GROVE, 0, 0},
    {233, "Open mire", OPEN | WET, 66, 250, no, 0, 2, H_OPEN_MIRE, 0, 0},
    {235, "Spruce mire", OPEN | BLOCKS_SIGHT | TREES | CONIFER, 64, 250, no, 2, 2, H_SPRUCE_MIRE, 0, 0},
    {236, "Pine mire", OPEN | WET, 65, 250, no, 0, 2, H_PINE_MIRE, 0, 0},
    {237, "Bushes", OPEN, 67, 250, no, 0, 2, H_FRESH | H_CLEARING, 0, 0},
    {238, "Heathland", OPEN | BLOCKS_SIGHT | TREES, 2, 250, no, 0, 2, H_DRY, 0, 0},
    {239, "Village", OPEN, 1, 250, no, 0, 0, H_SETTLEMENT, 0, 0},
    {240, "Table", BUILT, 6, 95, no, 0, 0, 0, 0, 0},
    {244, "Water", IMPASSABLE | DEEP | WATER, 39, 0, yes, 0, 1, H_LAKE, 1, 2},
    {247, "Water", SEA, 40, 0, yes, 0, 1, H_LAKE, 1, 2},
    {250, "Ground", OPEN, 61, 0, yes, 0, 0, H_SETTLEMENT | H_MEADOW | H_CLEARING, 0, 0},
    {251, "Field", OPEN, 80, 250, no, 0, 0, H_SETTLEMENT | H_FIELD, 0, 0},
    {254, "Door", STOREHOUSE, 71, 250, no, 1, 0, 0, 0, 0},
};

struct EdgeRuleRow {
  int code;
  EdgeSide side;
  int slot;
  uint8_t neighbours[6];  // ended by 0
  int variant;
  int underlay;  // 0 = none
};

// How doors and shutters join the walls and floors beside them.
constexpr EdgeRuleRow EDGE_RULE_ROWS[] = {
    {22, EDGE_SOUTH, 0, {188, 217}, 1, 0},
    {22, EDGE_SOUTH, 1, {200, 192}, 2, 250},
    {22, EDGE_SOUTH, 2, {95, 4, 28, 19, 240}, 3, 250},
    {22, EDGE_NORTH, 0, {188, 191}, 1, 250},
    {22, EDGE_EAST, 0, {95, 19}, 2, 250},
    {22, EDGE_WEST, 0, {95, 4, 28, 19, 240}, 1, 250},
    {22, EDGE_WEST, 1, {196, 191}, 3, 250},
    {23, EDGE_SOUTH, 0, {188, 217}, 1, 250},
    {23, EDGE_SOUTH, 1, {200, 192}, 2, 250},
    {23, EDGE_SOUTH, 2, {95, 19, 4, 28, 240}, 3, 250},
    {23, EDGE_NORTH, 0, {188, 191}, 1, 0},
    {23, EDGE_NORTH, 1, {200, 218}, 2, 250},
    {23, EDGE_EAST, 0, {95, 19, 28, 240, 4}, 2, 250},
    {23, EDGE_WEST, 0, {196, 218}, 3, 250},
    {23, EDGE_WEST, 2, {95, 19, 28, 240, 4}, 1, 250},
    {254, EDGE_SOUTH, 0, {188, 217}, 1, 0},
    {254, EDGE_SOUTH, 1, {200, 192}, 2, 0},
    {254, EDGE_SOUTH, 2, {95, 4, 28, 19, 240}, 3, 250},
    {254, EDGE_NORTH, 0, {188, 191}, 1, 0},
    {254, EDGE_EAST, 0, {95, 19, 28, 240, 4}, 2, 250},
    {254, EDGE_WEST, 0, {196, 218}, 3, 95},
    {254, EDGE_WEST, 1, {95, 4, 19, 28}, 1, 0},
};

void set_terrain_name(int code, const char* name) {
  std::strncpy(terrain_table[code].name, name, sizeof terrain_table[code].name - 1);
  terrain_table[code].name[sizeof terrain_table[code].name - 1] = 0;
}

void set_default_row(TerrainType& row) {
  row = TerrainType{};
  row.floor_code = TERRAIN_GROUND;
}

void fill_row(const TerrainRow& r) {
  TerrainType& row = terrain_table[r.code];
  row.flags = r.flags;
  set_terrain_name(r.code, r.name);
  row.tile = static_cast<uint8_t>(r.tile);
  row.floor_code = static_cast<uint8_t>(r.floor);
  row.centre_only = r.centre_only ? 64 : 0;
  row.draw_class = static_cast<uint8_t>(r.draw_class);
  row.surface_style = static_cast<uint8_t>(r.style);
  row.habitat = r.habitat;
  row.freezes = static_cast<uint8_t>(r.freezes);
  row.tint_kind = static_cast<uint8_t>(r.tint_kind);
}

void fill_edge_rule(const EdgeRuleRow& r) {
  EdgeRule& rule = terrain_table[r.code].edge_rules[r.side][r.slot];
  int n = 0;
  for (; n < 6 && r.neighbours[n] != 0; ++n) rule.neighbours[n] = static_cast<char>(r.neighbours[n]);
  rule.neighbours[n] = 0;
  rule.variant = static_cast<uint8_t>(r.variant);
  rule.underlay = static_cast<uint8_t>(r.underlay);
}

// The waters lie still under ice from November to April.
void freeze_waters(int month) {
  bool ice = month < 5 || month > 10;
  for (int code = 0; code < 250; ++code) {
    if (terrain_table[code].freezes == 1 && ice) terrain_table[code].surface_style = 0;
  }
}

}  // namespace

void build_terrain_table(int month) {
  for (TerrainType& row : terrain_table) set_default_row(row);
  for (const TerrainRow& r : TERRAIN_ROWS) fill_row(r);
  for (const EdgeRuleRow& r : EDGE_RULE_ROWS) fill_edge_rule(r);
  freeze_waters(month);
}
