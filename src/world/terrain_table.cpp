// The terrain table: one row per terrain code the game knows, rebuilt at
// character entry and every new day so the season shows on the map.
#include <cstddef>
#include <cstring>
#include <iterator>

#include "world/terrain.h"

// Indexed directly by terrain code. Codes without a row keep the default: no flags, an empty name,
// and terrain_ground as floor.
TerrainType terrain_table[256];
// Read by terrain_has_flag. While it is 1, sight-blocking queries report nothing.
uint8_t see_through_mode = 0;

namespace {

// Short local aliases keep each row of the table on few lines.
constexpr uint64_t OPEN = T_OPEN, IMPASSABLE = T_IMPASSABLE, BLOCKS_SIGHT = T_BLOCKS_SIGHT, DEEP = T_DEEP,
                   SURFACE = T_SURFACE, TREES = T_TREES, WATER = T_WATER, WET = T_WET, FENCE = T_FENCE,
                   CONIFER = T_CONIFER, BUILT = T_BUILT, FLOWING = T_FLOWING, ROCK = T_ROCK, RAPIDS = T_RAPIDS;

// 4 | 8 | 2048 = 2060. Building walls, corners and the closed door use this set as well as
// storehouses, so they block movement and sight and count as built.
constexpr uint64_t STOREHOUSE = IMPASSABLE | BLOCKS_SIGHT | BUILT;  // 2060
// 4 | 8 = 12. Without T_BUILT, kota walls are not built cells for is_built_cell.
constexpr uint64_t KOTA_WALL = IMPASSABLE | BLOCKS_SIGHT;           // 12
// 4 | 16 | 32 | 128 = 180. Rapids and River add FLOWING, and Rapids also adds RAPIDS, on top of
// this.
constexpr uint64_t SEA = IMPASSABLE | DEEP | SURFACE | WATER;       // 180

// Spelled names for the centre_only column, so a row reads yes or no rather than a bare bool.
constexpr bool yes = true, no = false;

// One source row per terrain code, copied into terrain_table by fill_row. Every int field except
// code is narrowed to uint8_t there, so it must lie in 0..255 to survive unchanged.
struct TerrainRow {
  int code;
  const char* name;
  uint64_t flags;
  int tile;
  // A value of 0 is written through as 0, replacing the terrain_ground default of set_default_row.
  // Water, ground and floor rows therefore have no floor drawn beneath them.
  int floor;  // 0 = none
  // fill_row stores true as 64 and false as 0 in TerrainType::centre_only.
  bool centre_only;
  int draw_class;
  // Rows with style 1 ripple in summer. Those that also have freezes 1 are flattened to 0 in ice
  // months.
  int style;
  uint32_t habitat;
  // A value of 1 makes the water plain in ice months. Sea 180 and Rapids have 0, so they keep
  // rippling all year.
  int freezes;
  // A value of 2 makes init_terrain_types paint the row's tile with the seasonal water tint. Every
  // row with 2 here also has freezes 1.
  int tint_kind;
};

// Summer values; the freezing waters change style in winter (below).
constexpr TerrainRow TERRAIN_ROWS[] = {
    // code, name, flags, tile, floor, centre, class, style, habitat, freezes, tint
    {terrain_lichenous_pine_forest, "Lichenous pine forest", OPEN | BLOCKS_SIGHT | TREES | CONIFER, 100, terrain_ground,
     no, 0, 2, H_BARREN, 0, 0},
    {terrain_fireplace, "Fireplace", IMPASSABLE | BLOCKS_SIGHT | BUILT, 4, terrain_inside_of_a_building, no, 2, 0, 0, 0,
     0},
    {terrain_rowan, "Rowan", OPEN | IMPASSABLE | TREES, 8, terrain_ground, no, 1, 0, 0, 0, 0},
    {terrain_birch, "Birch", OPEN | IMPASSABLE | BLOCKS_SIGHT | TREES, 10, terrain_ground, no, 1, 2, 0, 0, 0},
    {terrain_young_spruce, "Young spruce", OPEN | IMPASSABLE | TREES | CONIFER, 12, terrain_ground, no, 1, 2, 0, 0, 0},
    {terrain_spruce, "Spruce", OPEN | IMPASSABLE | BLOCKS_SIGHT | TREES | CONIFER, 13, terrain_ground, no, 1, 2, 0, 0,
     0},
    {terrain_coniferous_forest, "Conifereous forest", OPEN | BLOCKS_SIGHT | TREES | CONIFER, 15, terrain_ground, no, 0,
     2, H_FRESH, 0, 0},
    {terrain_grove, "Grove", OPEN | BLOCKS_SIGHT | TREES, 62, terrain_ground, no, 0, 2, H_GROVE, 0, 0},
    {terrain_young_pine, "Young pine", OPEN | IMPASSABLE | TREES, 17, terrain_ground, no, 1, 2, 0, 0, 0},
    {terrain_pine, "Pine", OPEN | IMPASSABLE | TREES, 18, terrain_ground, no, 1, 2, 0, 0, 0},
    {terrain_sleeping_bunk, "Sleeping bunk", OPEN | BUILT, 77, terrain_inside_of_a_building, no, 0, 0, 0, 0, 0},
    {terrain_high_cliff, "High cliff", IMPASSABLE | BLOCKS_SIGHT, 72, terrain_ground, no, 0, 0, 0, 0, 0},
    {terrain_hole_in_the_ground, "Hole in the ground", OPEN, 14, terrain_ground, no, 0, 0, 0, 0, 0},
    {terrain_open_door, "Open door", OPEN | BUILT, 19, terrain_inside_of_a_building, no, 2, 0, 0, 0, 0},
    {terrain_shutter, "Shutter", IMPASSABLE | BUILT, 20, terrain_inside_of_a_building, no, 0, 0, 0, 0, 0},
    {terrain_alder, "Alder", OPEN | IMPASSABLE | TREES, 21, terrain_ground, no, 1, 0, 0, 0, 0},
    {terrain_bench, "Bench", OPEN | BUILT, 5, terrain_inside_of_a_building, no, 0, 0, 0, 0, 0},
    {terrain_camp, "Camp", OPEN | BLOCKS_SIGHT, 78, terrain_ground, no, 0, 0, 0, 0, 0},
    {terrain_shelter, "Shelter", OPEN | BLOCKS_SIGHT | BUILT, 22, terrain_ground, no, 0, 0, 0, 0, 0},
    {terrain_unexplored, "", 0, 74, 0, yes, 0, 0, 0, 0, 0},
    {terrain_big_rock, "Big rock", IMPASSABLE | BLOCKS_SIGHT, 9, terrain_ground, no, 0, 2, 0, 0, 0},
    {terrain_kota_inside, "Inside of a kota", OPEN | BUILT, 73, 0, yes, 0, 0, H_SETTLEMENT | H_MEADOW | H_CLEARING, 0,
     0},
    {terrain_framework, "Framework", OPEN | BUILT, 41, terrain_ground, no, 3, 0, 0, 0, 0},
    {terrain_fence, "Fence", IMPASSABLE | FENCE, 75, terrain_ground, no, 0, 0, 0, 0, 0},
    {terrain_kota_doorway, "Kota doorway", OPEN | BLOCKS_SIGHT, 44, terrain_ground, no, 1, 0, 0, 0, 0},
    {terrain_road, "Road", OPEN, 7, terrain_ground, no, 0, 0, H_MOUNTAIN | H_SETTLEMENT | H_CLEARING, 0, 0},
    {terrain_pasture, "Pasture", OPEN, 102, terrain_ground, no, 0, 0, H_SETTLEMENT | H_MEADOW | H_CLEARING, 0, 0},
    {terrain_surface_of_the_earth, "Surface of the Earth", OPEN, 61, 0, yes, 0, 0, H_SETTLEMENT | H_MEADOW | H_CLEARING,
     0, 0},
    {terrain_cave, "Cave", OPEN | BLOCKS_SIGHT | ROCK, 76, terrain_ground, no, 0, 0, 0, 0, 0},
    {terrain_cellar, "Cellar", OPEN, 79, terrain_ground, no, 0, 0, 0, 0, 0},
    {terrain_prepared_soil, "Prepared soil", OPEN, 70, terrain_ground, yes, 0, 2, 0, 0, 0},
    {terrain_settlement, "Settlement", OPEN, 91, terrain_ground, yes, 0, 0, H_GROVE | H_SETTLEMENT, 0, 0},
    {terrain_hill, "Hill", OPEN | BLOCKS_SIGHT, 68, terrain_ground, no, 0, 2, H_DRYISH | H_CLEARING, 0, 0},
    {terrain_cliff, "Cliff", OPEN | BLOCKS_SIGHT | ROCK, 101, terrain_ground, no, 0, 2, H_BARREN | H_CLIFF, 0, 0},
    {terrain_mountain, "Mountain", OPEN | BLOCKS_SIGHT | ROCK, 3, terrain_ground, no, 0, 2, H_BARREN | H_MOUNTAIN, 0,
     0},
    {terrain_inside_of_a_building, "Inside of a building", OPEN | BUILT, 73, 0, yes, 0, 0,
     H_SETTLEMENT | H_MEADOW | H_CLEARING, 0, 0},
    {terrain_cave_floor, "Cave floor", OPEN | BUILT, 73, 0, yes, 0, 0, H_SETTLEMENT | H_MEADOW | H_CLEARING, 0, 0},
    {terrain_armory, "'Armory'", STOREHOUSE, 85, terrain_ground, no, 2, 0, 0, 0, 0},
    {terrain_weaponsmith, "'Weaponsmith'", STOREHOUSE, 84, terrain_ground, no, 2, 0, 0, 0, 0},
    {terrain_food_storehouse, "Food storehouse", STOREHOUSE, 83, terrain_ground, no, 2, 0, 0, 0, 0},
    {terrain_fish_storehouse, "Fish storehouse", STOREHOUSE, 81, terrain_ground, no, 2, 0, 0, 0, 0},
    {terrain_fishing_shed, "'Fishing shed'", STOREHOUSE, 86, terrain_ground, no, 2, 0, 0, 0, 0},
    {terrain_bowyer, "'Bowyer'", STOREHOUSE, 87, terrain_ground, no, 2, 0, 0, 0, 0},
    {terrain_hideworker, "'Hideworker'", STOREHOUSE, 88, terrain_ground, no, 2, 0, 0, 0, 0},
    {terrain_granary, "Granary", STOREHOUSE, 82, terrain_ground, no, 2, 0, 0, 0, 0},
    {terrain_goods_shed, "'Goods shed'", STOREHOUSE, 89, terrain_ground, no, 2, 0, 0, 0, 0},
    {terrain_metalsmith, "'Metalsmith'", STOREHOUSE, 90, terrain_ground, no, 2, 0, 0, 0, 0},
    {terrain_kota_western_wall, "Western wall of a kota", KOTA_WALL, 24, terrain_ground, no, 3, 0, 0, 0, 0},
    {terrain_kota_north_west_corner, "North-west corner of a kota", KOTA_WALL, 30, terrain_ground, no, 3, 0, 0, 0, 0},
    {terrain_kota_north_east_corner, "North-east corner of a kota", KOTA_WALL, 27, terrain_ground, no, 3, 0, 0, 0, 0},
    {terrain_kota_south_west_corner, "South-west corner of a kota", KOTA_WALL, 29, terrain_ground, no, 3, 0, 0, 0, 0},
    {terrain_kota_south_east_corner, "South-east corner of a kota", KOTA_WALL, 28, terrain_ground, no, 3, 0, 0, 0, 0},
    {terrain_kota_northern_wall, "Northern wall of a kota", KOTA_WALL, 25, terrain_ground, no, 3, 0, 0, 0, 0},
    {terrain_kota_southern_wall, "Southern wall of a kota", KOTA_WALL, 26, terrain_ground, no, 3, 0, 0, 0, 0},
    {terrain_kota_eastern_wall, "Eastern wall of a kota", KOTA_WALL, 23, terrain_ground, no, 3, 0, 0, 0, 0},
    {terrain_rapids, "Rapids", SEA | FLOWING | RAPIDS, 53, 0, yes, 0, 1, 0, 0, 0},
    {terrain_river, "River", SEA | FLOWING, 54, 0, yes, 0, 1, H_RIVER, 1, 2},
    {terrain_sea_180, "Sea", SEA, 92, 0, yes, 0, 1, 0, 0, 0},
    {terrain_sea_181, "Sea", SEA, 93, 0, yes, 0, 1, 0, 1, 2},
    {terrain_water_182, "Water", SEA, 94, 0, yes, 0, 1, H_LAKE, 1, 2},
    {terrain_water_183, "Water", SEA, 95, 0, yes, 0, 1, H_LAKE, 1, 2},
    {terrain_eastern_wall, "Eastern wall", STOREHOUSE, 31, terrain_ground, yes, 0, 0, 0, 0, 0},
    {terrain_north_east_corner, "North-east corner", STOREHOUSE, 35, terrain_ground, no, 1, 0, 0, 0, 0},
    {terrain_south_west_corner, "South-west corner", STOREHOUSE, 37, terrain_ground, no, 1, 0, 0, 0, 0},
    {terrain_northern_wall, "Northern wall", STOREHOUSE, 33, terrain_inside_of_a_building, no, 1, 0, 0, 0, 0},
    {terrain_western_wall, "Western wall", STOREHOUSE, 32, terrain_ground, yes, 0, 0, 0, 0, 0},
    {terrain_southern_wall, "Southern wall", STOREHOUSE, 34, terrain_ground, no, 2, 0, 0, 0, 0},
    {terrain_fortified_village, "Fortified village", OPEN, 103, terrain_ground, no, 0, 0, H_SETTLEMENT, 0, 0},
    {terrain_settlement_211, "Settlement", OPEN, 91, terrain_ground, yes, 0, 0, H_GROVE | H_SETTLEMENT, 0, 0},
    {terrain_south_east_corner, "South-east corner", STOREHOUSE, 36, terrain_ground, no, 1, 0, 0, 0, 0},
    {terrain_north_west_corner, "North-west corner", STOREHOUSE, 38, terrain_ground, no, 2, 0, 0, 0, 0},
    {terrain_thicket, "Thicket", OPEN | BLOCKS_SIGHT | TREES, 63, terrain_ground, no, 0, 2, H_GROVE, 0, 0},
    {terrain_open_mire, "Open mire", OPEN | WET, 66, terrain_ground, no, 0, 2, H_OPEN_MIRE, 0, 0},
    {terrain_spruce_mire, "Spruce mire", OPEN | BLOCKS_SIGHT | TREES | CONIFER, 64, terrain_ground, no, 2, 2,
     H_SPRUCE_MIRE, 0, 0},
    {terrain_pine_mire, "Pine mire", OPEN | WET, 65, terrain_ground, no, 0, 2, H_PINE_MIRE, 0, 0},
    {terrain_bushes, "Bushes", OPEN, 67, terrain_ground, no, 0, 2, H_FRESH | H_CLEARING, 0, 0},
    {terrain_heathland, "Heathland", OPEN | BLOCKS_SIGHT | TREES, 2, terrain_ground, no, 0, 2, H_DRY, 0, 0},
    {terrain_village, "Village", OPEN, 1, terrain_ground, no, 0, 0, H_SETTLEMENT, 0, 0},
    {terrain_table_240, "Table", BUILT, 6, terrain_inside_of_a_building, no, 0, 0, 0, 0, 0},
    {terrain_water_244, "Water", IMPASSABLE | DEEP | WATER, 39, 0, yes, 0, 1, H_LAKE, 1, 2},
    {terrain_water_247, "Water", SEA, 40, 0, yes, 0, 1, H_LAKE, 1, 2},
    {terrain_ground, "Ground", OPEN, 61, 0, yes, 0, 0, H_SETTLEMENT | H_MEADOW | H_CLEARING, 0, 0},
    {terrain_field, "Field", OPEN, 80, terrain_ground, no, 0, 0, H_SETTLEMENT | H_FIELD, 0, 0},
    {terrain_door, "Door", STOREHOUSE, 71, terrain_ground, no, 1, 0, 0, 0, 0},
};

// Each code has one row, so a code's name is written once.
constexpr bool one_row_per_code() {
  // The check runs at compile time over every pair, quadratic in the row count. Without it, a
  // repeated code would let the later row silently overwrite the earlier one in fill_row.
  for (std::size_t i = 0; i < std::size(TERRAIN_ROWS); ++i)
    for (std::size_t j = i + 1; j < std::size(TERRAIN_ROWS); ++j)
      if (TERRAIN_ROWS[i].code == TERRAIN_ROWS[j].code) return false;
  return true;
}
// A duplicated code stops the build instead of yielding a table that depends on row order.
static_assert(one_row_per_code(), "a terrain code has one row");

// side and slot pick edge_rules[side][slot], so slot must stay below 10. Slots need not be
// consecutive: the shutter's west side fills 0 and 2 and leaves slot 1 empty, with variant 0.
struct EdgeRuleRow {
  int code;
  EdgeSide side;
  int slot;
  // Holds at most five codes before the terminating 0. A code equal to 0 cannot be listed, since
  // it would end the list.
  uint8_t neighbours[6];  // ended by 0
  int variant;
  // 0 leaves underlay as none. Several rules name terrain_ground or terrain_inside_of_a_building
  // here instead.
  int underlay;  // 0 = none
};

// How doors and shutters join the walls and floors beside them.
constexpr EdgeRuleRow EDGE_RULE_ROWS[] = {
    {terrain_open_door, EDGE_SOUTH, 0, {terrain_eastern_wall, terrain_south_east_corner}, 1, 0},
    {terrain_open_door, EDGE_SOUTH, 1, {terrain_western_wall, terrain_south_west_corner}, 2, terrain_ground},
    {terrain_open_door,
     EDGE_SOUTH,
     2,
     {terrain_inside_of_a_building, terrain_fireplace, terrain_bench, terrain_sleeping_bunk, terrain_table_240},
     3,
     terrain_ground},
    {terrain_open_door, EDGE_NORTH, 0, {terrain_eastern_wall, terrain_north_east_corner}, 1, terrain_ground},
    {terrain_open_door, EDGE_EAST, 0, {terrain_inside_of_a_building, terrain_sleeping_bunk}, 2, terrain_ground},
    {terrain_open_door,
     EDGE_WEST,
     0,
     {terrain_inside_of_a_building, terrain_fireplace, terrain_bench, terrain_sleeping_bunk, terrain_table_240},
     1,
     terrain_ground},
    {terrain_open_door, EDGE_WEST, 1, {terrain_northern_wall, terrain_north_east_corner}, 3, terrain_ground},
    {terrain_shutter, EDGE_SOUTH, 0, {terrain_eastern_wall, terrain_south_east_corner}, 1, terrain_ground},
    {terrain_shutter, EDGE_SOUTH, 1, {terrain_western_wall, terrain_south_west_corner}, 2, terrain_ground},
    {terrain_shutter,
     EDGE_SOUTH,
     2,
     {terrain_inside_of_a_building, terrain_sleeping_bunk, terrain_fireplace, terrain_bench, terrain_table_240},
     3,
     terrain_ground},
    {terrain_shutter, EDGE_NORTH, 0, {terrain_eastern_wall, terrain_north_east_corner}, 1, 0},
    {terrain_shutter, EDGE_NORTH, 1, {terrain_western_wall, terrain_north_west_corner}, 2, terrain_ground},
    {terrain_shutter,
     EDGE_EAST,
     0,
     {terrain_inside_of_a_building, terrain_sleeping_bunk, terrain_bench, terrain_table_240, terrain_fireplace},
     2,
     terrain_ground},
    {terrain_shutter, EDGE_WEST, 0, {terrain_northern_wall, terrain_north_west_corner}, 3, terrain_ground},
    {terrain_shutter,
     EDGE_WEST,
     2,
     {terrain_inside_of_a_building, terrain_sleeping_bunk, terrain_bench, terrain_table_240, terrain_fireplace},
     1,
     terrain_ground},
    {terrain_door, EDGE_SOUTH, 0, {terrain_eastern_wall, terrain_south_east_corner}, 1, 0},
    {terrain_door, EDGE_SOUTH, 1, {terrain_western_wall, terrain_south_west_corner}, 2, 0},
    {terrain_door,
     EDGE_SOUTH,
     2,
     {terrain_inside_of_a_building, terrain_fireplace, terrain_bench, terrain_sleeping_bunk, terrain_table_240},
     3,
     terrain_ground},
    {terrain_door, EDGE_NORTH, 0, {terrain_eastern_wall, terrain_north_east_corner}, 1, 0},
    {terrain_door,
     EDGE_EAST,
     0,
     {terrain_inside_of_a_building, terrain_sleeping_bunk, terrain_bench, terrain_table_240, terrain_fireplace},
     2,
     terrain_ground},
    {terrain_door, EDGE_WEST, 0, {terrain_northern_wall, terrain_north_west_corner}, 3, terrain_inside_of_a_building},
    {terrain_door,
     EDGE_WEST,
     1,
     {terrain_inside_of_a_building, terrain_fireplace, terrain_sleeping_bunk, terrain_bench},
     1,
     0},
};

// strncpy copies at most 79 bytes and the next line always writes the terminator. A name of 80 or
// more characters is cut to 79, and a shorter name leaves no stale text because strncpy pads with
// zeros.
void set_terrain_name(int code, const char* name) {
  std::strncpy(terrain_table[code].name, name, sizeof terrain_table[code].name - 1);
  terrain_table[code].name[sizeof terrain_table[code].name - 1] = 0;
}

// Zeroes every field, edge rules included, so nothing from a previous build survives. Then
// terrain_ground is set as floor for codes that have no row.
void set_default_row(TerrainType& row) {
  row = TerrainType{};
  row.floor_code = terrain_ground;
}

// Overwrites every field except edge_rules, which set_default_row has just cleared and
// fill_edge_rule fills afterwards.
void fill_row(const TerrainRow& r) {
  TerrainType& row = terrain_table[r.code];
  row.flags = r.flags;
  set_terrain_name(r.code, r.name);
  row.tile = static_cast<uint8_t>(r.tile);
  row.floor_code = static_cast<uint8_t>(r.floor);
  // 64 is the value the header documents for middle-only drawing. Any other value means the full 3
  // x 3 picture.
  row.centre_only = r.centre_only ? 64 : 0;
  row.draw_class = static_cast<uint8_t>(r.draw_class);
  row.surface_style = static_cast<uint8_t>(r.style);
  row.habitat = r.habitat;
  row.freezes = static_cast<uint8_t>(r.freezes);
  row.tint_kind = static_cast<uint8_t>(r.tint_kind);
}

// Writes a single rule slot. Slots never named keep variant 0, which marks them empty.
void fill_edge_rule(const EdgeRuleRow& r) {
  EdgeRule& rule = terrain_table[r.code].edge_rules[r.side][r.slot];
  int n = 0;
  // Copies at most six codes, ending at the first 0, into a ten-byte array, so the terminator
  // written next always fits.
  for (; n < 6 && r.neighbours[n] != 0; ++n) rule.neighbours[n] = static_cast<char>(r.neighbours[n]);
  rule.neighbours[n] = 0;
  rule.variant = static_cast<uint8_t>(r.variant);
  rule.underlay = static_cast<uint8_t>(r.underlay);
}

// The waters lie still under ice from November to April.
void freeze_waters(int month) {
  // Ice covers months 11, 12 and 1 to 4: month 4 gives true and month 5 gives false. A value
  // outside 1..12 also counts as ice.
  bool ice = month < 5 || month > 10;
  // Only codes 0..249 are visited, so rows for codes 250..255 keep their summer style whatever
  // their freezes value.
  for (int code = 0; code < 250; ++code) {
    // Only surface_style changes and freezes stays 1. The next rebuild for a summer month restores
    // the row's style, because fill_row runs before this again.
    if (terrain_table[code].freezes == 1 && ice) terrain_table[code].surface_style = 0;
  }
}

}  // namespace

// The order matters. Defaults come first, clearing stale rows and edge rules. The rows follow and
// then the edge rules; both write into the cleared table, and edge rules are separate from the
// fields fill_row sets. Freezing comes last, because fill_row would otherwise restore the summer
// surface style it overrides.
void build_terrain_table(int month) {
  for (TerrainType& row : terrain_table) set_default_row(row);
  for (const TerrainRow& r : TERRAIN_ROWS) fill_row(r);
  for (const EdgeRuleRow& r : EDGE_RULE_ROWS) fill_edge_rule(r);
  freeze_waters(month);
}
