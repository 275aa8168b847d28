// Caves: rooms painted from templates over a mountain base, a tunnel out to
// the open ground with one exit, and what lives or lies inside.
#include "core/entry_kinds.h"
#include "core/object_kinds.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"
#include "worldgen/local_map_builder.h"
#include "worldgen/terrain_generators.h"

namespace {

// Shorter templates leave their later rows as null pointers, which end painting.
constexpr int cave_template_rows = 9;
// '#' wall, '.' floor, ' ' leaves the cell; row 0 first.
constexpr const char* CAVE_TEMPLATES[4][cave_template_rows] = {
    {" ######", "##..#.##", "#...#..#", "#.....##", "###...#", "#....##", "######"},
    {"  ####", " ##..#", "##...##", "#.....#", "##...##", " ##...#", "  #####"},
    {" ##### ####", "##...###..##", "#..........#", "###.......##", "  #########"},
    {" ####", "##..#", "#...#", "#..##", "#..#", "#..#", "#..##", "##..#", " ####"},
};

constexpr int cave_base_east_x = 44;
constexpr int cave_base_west_x = 20;
constexpr int cave_base_y = 27;

// Places the template's top-left at x0, y0 and skips cells off the map. A '#' never overwrites
// floor, so overlapping rooms keep their floors joined.
void paint_cave_room(int x0, int y0, int shape) {
  uint8_t(&t)[64][64] = local_map_buffer.terrain_plane;
  for (int r = 0; r < cave_template_rows; ++r) {
    const char* row = CAVE_TEMPLATES[shape][r];
    if (row == nullptr) break;
    for (int c = 0; row[c] != 0; ++c) {
      int x = x0 + c;
      int y = y0 + r;
      if (x < 0 || x > 63 || y < 0 || y > 63) continue;
      if (row[c] == '#' && t[y][x] != terrain_cave_floor) t[y][x] = terrain_high_cliff;
      if (row[c] == '.') t[y][x] = terrain_cave_floor;
    }
  }
}

// Pairs a value of stock_cave's draw with the creature kind placed for it.
struct CaveDweller {
  int draw;
  int kind;
};
constexpr CaveDweller CAVE_DWELLERS[] = {
    {0, creature_kind_lynx},
    {1, creature_kind_bear},
    {2, creature_kind_fox},
    {3, creature_kind_adventurer},
    {4, creature_kind_rozadev_warrior},
};

}  // namespace

// Side 1 builds at the east base and tunnels east; any other side builds at the west base and
// tunnels west. Rooms after the first shift by a draw below 10, less 5, from the base. The tunnel
// runs along row base_y + 3 from base_x + 4, turning cliff into floor. At the first hill or ground
// cell, the cell before it becomes the single exit.
void make_cave(int side) {
  int rooms = 2 + random_below(8);
  int base_x = side == 1 ? cave_base_east_x : cave_base_west_x;
  int base_y = cave_base_y;
  int x0 = base_x;
  int y0 = base_y;
  for (int room = 0; room < rooms; ++room) {
    paint_cave_room(x0, y0, random_below(4));
    x0 = base_x + random_below(10) - 5;
    y0 = base_y + random_below(10) - 5;
  }
  uint8_t(&t)[64][64] = local_map_buffer.terrain_plane;
  int step = side == 1 ? 1 : -1;
  int y = base_y + 3;
  for (int x = base_x + 4; x >= 0 && x <= 63; x += step) {
    if (t[y][x] == terrain_hill || t[y][x] == terrain_ground) {
      t[y][x - step] = terrain_surface_of_the_earth;
      break;
    }
    if (t[y][x] == terrain_high_cliff) t[y][x] = terrain_cave_floor;
  }
  stock_cave();
}

// A draw below 15 of 0 to 4 places that dweller on a cave floor cell and stops. Otherwise 1 plus a
// draw below 10 is taken, and only 1 to 3 gives items, each of the kind looked up by that name.
void stock_cave() {
  int draw = random_below(15);
  for (const CaveDweller& d : CAVE_DWELLERS) {
    if (d.draw == draw) {
      add_zoom_entry_on_terrain(terrain_cave_floor, entry_creature, d.kind, 1);
      return;
    }
  }
  int n = 1 + random_below(10);
  if (n > 3) return;
  int kind = find_kind_by_name("*RANDOM*", 0);
  for (int i = 0; i < n; ++i) add_zoom_entry_on_terrain(terrain_cave_floor, entry_item, kind, 1);
}
