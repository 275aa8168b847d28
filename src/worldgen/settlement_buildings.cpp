// Settlement buildings: each is drawn into the stamp and pasted onto level,
// dry, empty ground; patches and palisades.
#include <cstring>

#include "core/entry_kinds.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "health/health.h"
#include "world/culture_codes.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"
#include "worldgen/local_map_builder.h"
#include "worldgen/settlements.h"

// Stamp that each builder draws into before pasting, indexed [row][column]. A cell of 0 is empty
// and is never pasted. Every builder calls clear_stamp first, so nothing carries over from one
// building to the next.
unsigned char building_stamp[stamp_size][stamp_size];
// Per-layout state that begin_settlement resets. culture picks pen animals and household kinds,
// dwellings sets how many wanderer tries a village gets, and pens picks which animal a pen holds.
SettlementState settlement_state;

namespace {

constexpr int map_size = 64;
// stamp_fits rejects a spot when any cell under the stamp square, empty ones included, has a
// height at or below this.
constexpr int lowest_building_height = 6;  // ground this low is too wet to build on
// Random retries find_building_spot makes after the spot it was asked for fails.
constexpr int spot_tries = 1000;
// Each retry is clamped to spot_low..spot_high on each axis; a draw of 2 or less becomes 3.
constexpr int spot_low = 3;
constexpr int spot_high = 61;
// The palisade square has its sides at 2 and 61 on both axes, and palisade_gate is the cross
// coordinate of its three-cell opening.
constexpr int palisade_near = 2;
constexpr int palisade_far = 61;
constexpr int palisade_gate = 32;

int R(int n) { return random_below(n); }

bool on_map(int x, int y) { return x >= 0 && y >= 0 && x < map_size && y < map_size; }

// Indexed [y][x], so callers pass x first while the plane stores rows by y.
uint8_t& terrain_at(int x, int y) { return local_map_buffer.terrain_plane[y][x]; }

// Takes row before column, the reverse of the x, y order that terrain_at uses.
void stamp(int row, int column, int code) { building_stamp[row][column] = static_cast<unsigned char>(code); }

// Walls of a house of columns 0..w and rows 0..h + 1; the inside is rows
// 1..h, columns 1..w - 1.
void draw_house(int w, int h) {
  stamp(0, 0, terrain_north_west_corner);
  for (int r = 1; r <= h; ++r) stamp(r, 0, terrain_western_wall);
  stamp(h + 1, 0, terrain_south_west_corner);
  // Each column stamps inside cells down to column w; the east wall loop and the corner stamps
  // after it overwrite that column. For example, w 4 and h 3 give a 5 by 5 footprint whose inside
  // is columns 1..3 and rows 1..3.
  for (int c = 1; c <= w; ++c) {
    stamp(0, c, terrain_northern_wall);
    for (int r = 1; r <= h; ++r) stamp(r, c, terrain_inside_of_a_building);
    stamp(h + 1, c, terrain_southern_wall);
  }
  stamp(0, w, terrain_north_east_corner);
  for (int r = 1; r <= h; ++r) stamp(r, w, terrain_eastern_wall);
  stamp(h + 1, w, terrain_south_east_corner);
}

// A door in the south wall with the road leading out of it.
void door_with_road(int row, int column) {
  // Callers pass the south wall row, h + 1, so the road lands on the row just outside the house.
  stamp(row, column, terrain_door);
  stamp(row + 1, column, terrain_road);
}

// True only for a plain inside cell, so a wall or a piece of furniture already stamped there reads
// false.
bool inside(int row, int column) { return building_stamp[row][column] == terrain_inside_of_a_building; }

void add_creature(int kind, int x, int y) { add_zoom_entry(x, y, entry_creature, kind, 1); }

// clang-format off
constexpr PenAnimals pen_animal_table[] = {
  {culture_kaumolainen,   {pen_sheep, pen_pigs, pen_sheep},          pen_dogs},
  {culture_driikilainen,  {pen_cattle, pen_pigs, pen_sheep},         pen_dogs},
  {culture_kiesselainen,  {pen_cattle, pen_pigs, pen_sheep},         pen_dogs},
  {culture_reemilainen,   {pen_cattle, pen_pigs, pen_sheep},         pen_dogs},
  {culture_sartolainen,   {pen_cattle, pen_pigs, pen_sheep},         pen_dogs},
  {culture_islander,      {pen_sheep, pen_pigs, pen_sheep},          pen_dogs},
  {culture_koivulainen,   {pen_cattle, pen_pigs, pen_sheep},         pen_dogs},
  {culture_kuikka_tribe,  {pen_reindeer, pen_reindeer, pen_reindeer}, pen_dogs},
  {culture_owl_tribe,     {pen_reindeer, pen_reindeer, pen_reindeer}, pen_dogs},
  {culture_seal_tribe,    {pen_reindeer, pen_reindeer, pen_reindeer}, pen_dogs},
  {culture_vagabond,      {pen_dogs, pen_dogs, pen_dogs},            pen_dogs},
  {culture_rozadev,       {pen_cattle, pen_pigs, pen_sheep},         pen_dogs},
  {culture_foreigner,     {pen_dogs, pen_pigs, pen_sheep},           pen_dogs},
  {culture_forester,      {pen_none, pen_none, pen_none},            pen_dogs},
};

// A pen holding animal gets count creatures of kind, plus 0..2 of extra_kind when extra_kind is
// not 0.
struct PenKind {
  PenAnimal animal;
  int kind;
  int extra_kind;  // up to two of these besides, 0 none
};
constexpr PenKind pen_kinds[] = {
  {pen_cattle,   creature_kind_cow,      creature_kind_bull},
  {pen_pigs,     creature_kind_pig,      0},
  {pen_sheep,    creature_kind_sheep,    creature_kind_ram},
  {pen_dogs,     creature_kind_dog,      0},
  {pen_reindeer, creature_kind_reindeer, 0},
};

// A scatter row picks one of ten codes with equal odds, so repeated codes come up more often. In
// row 0, for example, a pine comes up 5 times in 10.
constexpr int scatter_table[3][10] = {
  {terrain_big_rock, terrain_big_rock, terrain_big_rock, terrain_pine, terrain_pine, terrain_pine, terrain_pine,
   terrain_road, terrain_road, terrain_pine},
  {terrain_big_rock, terrain_birch, terrain_birch, terrain_prepared_soil, terrain_pine, terrain_road, terrain_road,
   terrain_thicket, terrain_rowan, terrain_thicket},
  {terrain_road, terrain_road, terrain_road, terrain_birch, terrain_rowan, terrain_thicket, terrain_big_rock,
   terrain_prepared_soil, terrain_road, terrain_rowan},
};

// A try lays its code when R(100) is above threshold: a threshold of 30 passes 69 draws in 100,
// and 60 passes 39.
struct PatchTry {
  int threshold;
  int code;
};
constexpr PatchTry water_patch[] = {
  {50, terrain_big_rock}, {60, terrain_big_rock}, {60, terrain_big_rock}, {30, terrain_rowan},
  {30, terrain_rowan},    {30, terrain_birch},    {40, terrain_birch},    {60, terrain_rowan},
  {30, terrain_road},     {30, terrain_road},     {30, terrain_road},
};
constexpr PatchTry shelter_patch[] = {
  {30, terrain_big_rock}, {30, terrain_big_rock}, {30, terrain_pine},  {30, terrain_pine},
  {30, terrain_young_spruce}, {30, terrain_birch}, {30, terrain_birch}, {30, terrain_rowan},
  {30, terrain_road},     {30, terrain_road},     {30, terrain_road},
};
// clang-format on

void place_patch(const PatchTry (&tries)[11], int centre_code) {
  clear_stamp();
  for (const PatchTry& t : tries) {
    if (R(100) > t.threshold) {
      // The row is drawn into its own variable so that it is drawn before the column. As two
      // arguments of one call, their order of evaluation would be unspecified and the random
      // sequence could differ.
      int r = R(5);
      stamp(r, R(5), t.code);
    }
  }
  // Stamped last, so the centre of the 5 by 5 patch always holds centre_code even when a try
  // landed there.
  stamp(2, 2, centre_code);
  Spot s = random_edge_spot();
  // Patch mode writes only onto ground cells, so a patch never covers a building or any terrain
  // already placed.
  paste_stamp(s.x, s.y, paste_patch);
}

// The whole stamp square must lie on the map above lowest_building_height, empty cells included.
// Non-empty cells must also sit on ground and all share the height of the first non-empty cell
// met. A reference of 0 means not yet set; any height that reaches that line is above 6, so it can
// never be 0.
bool stamp_fits(int x, int y) {
  int reference = 0;
  for (int r = 0; r < stamp_size; ++r) {
    for (int c = 0; c < stamp_size; ++c) {
      if (!on_map(x + c, y + r)) return false;
      int height = local_map_buffer.height_plane[y + r][x + c];
      if (height <= lowest_building_height) return false;
      // An empty cell is exempt only from the ground and level checks, not from the map and height
      // checks above.
      if (building_stamp[r][c] == 0) continue;
      if (terrain_at(x + c, y + r) != terrain_ground) return false;
      if (reference == 0) reference = height;
      if (height != reference) return false;
    }
  }
  return true;
}

}  // namespace

// A culture missing from the table gets the first row.
const PenAnimals& pen_animals_of(int culture) {
  for (const PenAnimals& p : pen_animal_table)
    if (p.culture == culture) return p;
  return pen_animal_table[0];
}

void clear_stamp() { std::memset(building_stamp, 0, sizeof building_stamp); }

// memset fills byte by byte, which works because each terrain cell is a single uint8_t.
void clear_to_ground() {
  std::memset(local_map_buffer.terrain_plane, terrain_ground, sizeof local_map_buffer.terrain_plane);
}

// Doorway clearances are stamped as terrain_keep_clear. While building goes on, stamp_fits sees
// them as non-ground and keeps later buildings off them. Here, at the end, they become ground
// again.
void finish_ground() {
  for (auto& row : local_map_buffer.terrain_plane)
    for (uint8_t& cell : row)
      if (cell == terrain_keep_clear) cell = terrain_ground;
}

// Returns 1 only when paste_fit is asked for and the stamp does not fit; otherwise it pastes and
// returns 0. Cells that fall off the map are skipped in every mode, and paste_patch also skips
// cells that are not ground.
int paste_stamp(int x, int y, PasteMode mode) {
  if (mode == paste_fit && !stamp_fits(x, y)) return 1;
  for (int r = 0; r < stamp_size; ++r) {
    for (int c = 0; c < stamp_size; ++c) {
      if (building_stamp[r][c] == 0 || !on_map(x + c, y + r)) continue;
      if (mode == paste_patch && terrain_at(x + c, y + r) != terrain_ground) continue;
      terrain_at(x + c, y + r) = building_stamp[r][c];
    }
  }
  return 0;
}

// Tries the asked-for spot, then up to spot_tries spots within 6 cells of it on each axis. For
// example, x 2 with R(13) of 0 gives -4, which is clamped to 3. When nothing fits it returns {}.
// Callers treat an x of 0 as failure, and the clamped retries never produce an x below 3.
Spot find_building_spot(int x, int y) {
  if (paste_stamp(x, y, paste_fit) == 0) return {x, y};
  for (int i = 0; i < spot_tries; ++i) {
    int nx = x - 6 + R(13);
    int ny = y - 6 + R(13);
    nx = nx <= 2 ? spot_low : (nx > spot_high ? spot_high : nx);
    ny = ny <= 2 ? spot_low : (ny > spot_high ? spot_high : ny);
    if (paste_stamp(nx, ny, paste_fit) == 0) return {nx, ny};
  }
  return {};
}

void build_dwelling(int x, int y, int size) {
  // Counted before a spot is searched for, so a dwelling that finds no room still adds a wanderer
  // try.
  ++settlement_state.dwellings;
  clear_stamp();
  // Both sides fall in 3..size + 2. With size 4, for example, the house is 3..6 wide.
  int w = R(size) + 3;
  int h = R(size) + 3;
  draw_house(w, h);
  // The door column falls in 1..w - 2, and the fireplace, on the top inside row, in 2..w - 1.
  int door = R(w - 2) + 1;
  door_with_road(h + 1, door);
  int c = R(w - 2) + 2;
  stamp(1, c, terrain_fireplace);
  // The bunk goes east of the fire unless that cell is the east wall, as it is when c is w - 1;
  // then it goes west.
  stamp(1, inside(1, c + 1) ? c + 1 : c - 1, terrain_sleeping_bunk);
  // Only houses with three inside rows get a bench under the fire, and a table beside it 39 times
  // in 100.
  if (h <= 3) {
    stamp(2, c, terrain_bench);
    if (R(100) > 60) stamp(2, inside(2, c + 1) ? c + 1 : c - 1, terrain_table_240);
  }
  if (w > 3) {
    int s;
    // Redraws until the shutter misses the door column. With w of 4, for example, the shutter
    // falls on column 2 or 3.
    do s = R(w - 2) + 2;
    while (s == door);
    stamp(h + 1, s, terrain_shutter);
  }
  // West wall shutter on a row in 1..h - 2.
  stamp(R(h - 2) + 1, 0, terrain_shutter);
  // Taller houses get an east wall shutter on a row in 2..h - 2, with a table just inside it and,
  // when the house is wider than 3, a bench beside the table.
  if (h > 3) {
    int r = R(h - 3) + 2;
    stamp(r, w, terrain_shutter);
    stamp(r, w - 1, terrain_table_240);
    if (w > 3) stamp(r, w - 2, terrain_bench);
  }
  // An extra bunk along the west wall on a row in 2..h - 1.
  if (size > 2) stamp(R(h - 2) + 2, 1, terrain_sleeping_bunk);
  Spot s = find_building_spot(x, y);
  // The household goes in only when a spot was found.
  if (s.x != 0) place_household(s.x, s.y);
}

// Two inside rows and w in 2..size + 1. Returns the spot, so the caller can put people or items
// inside; its x is 0 when there was no room.
Spot build_storehouse(int x, int y, int size) {
  clear_stamp();
  int w = R(size) + 2;
  draw_house(w, 2);
  int door = R(w - 2) + 1;
  door_with_road(3, door);
  return find_building_spot(x, y);
}

void build_sauna(int x, int y, int size) {
  clear_stamp();
  int w = R(size) + 3;
  draw_house(w, 2);
  // The door and the stove columns each fall in 1..w - 1, with a bench under the stove.
  int door = R(w - 1) + 1;
  door_with_road(3, door);
  int stove = R(w - 1) + 1;
  stamp(1, stove, terrain_fireplace);
  stamp(2, stove, terrain_bench);
  Spot s = find_building_spot(x, y);
  if (s.x == 0) return;
  // The scoop and the tub are placed only once the sauna has a spot. The tub is a newly registered
  // object and is skipped when its kind is not found or registration returns 0.
  int scoop = find_kind_by_name("SAUNA SCOOP", 0);
  if (scoop > 0) add_zoom_entry(s.x + 2, s.y + 2, entry_item, scoop, 1);
  int tub_kind = find_kind_by_name("WOODEN TUB", 1);
  if (tub_kind <= 0) return;
  ObjectRecord tub;
  get_object_record(&tub, tub_kind);
  int tub_id = register_object(&tub);
  if (tub_id == 0) return;
  // The entry's kind is the value Sailioi gives for the new object id together with type_water.
  add_zoom_entry(s.x + 1, s.y + 2, entry_item, Sailioi(0, tub_id, type_water, 0), 1);
}

void build_workshop(int x, int y, int building_code) {
  clear_stamp();
  int h = R(1) + 2;
  int w = R(3) + 3;
  draw_house(w, h);
  // The door sits on the south wall row at a column in 2..w - 1, with building_code on the wall
  // cell just west of it.
  int c = R(w - 2) + 2;
  door_with_road(3, c);
  stamp(3, c - 1, building_code);
  if (R(100) > 30) stamp(1, 0, terrain_shutter);
  if (R(100) > 75) stamp(1, R(w - 2) + 1, terrain_bench);
  Spot s = find_building_spot(x, y);
  // The craftsman is added only when the workshop was placed.
  if (s.x != 0) add_creature(creature_kind_craftsman, s.x + 1, s.y + 1);
}

Spot build_kota(int x, int y, int size) {
  clear_stamp();
  // A kota is a square of rows and columns 0..n with its framework at the centre. Its doorway
  // depends on size: size 1 leaves the east side open (n is 2, so no east wall loop runs) with a
  // doorway on row 1; size 2 puts the doorway on the east wall at row 2; size 3 puts it on the
  // south wall at column 2. Each doorway has a keep-clear cell outside it.
  int n = size + 1;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) stamp(r, c, terrain_inside_of_a_building);
  stamp(n / 2, n / 2, terrain_framework);
  stamp(0, 0, terrain_kota_north_west_corner);
  for (int r = 1; r < n; ++r) stamp(r, 0, terrain_kota_western_wall);
  stamp(n, 0, terrain_kota_south_west_corner);
  for (int c = 1; c < n; ++c) stamp(n, c, terrain_kota_southern_wall);
  if (size == 3) {
    stamp(n, 2, terrain_kota_doorway);
    stamp(n + 1, 2, terrain_keep_clear);
  }
  stamp(n, n, terrain_kota_south_east_corner);
  if (n > 2) {
    for (int r = 1; r < n; ++r) stamp(r, n, terrain_kota_eastern_wall);
  } else {
    stamp(1, 2, terrain_kota_doorway);
    stamp(1, 3, terrain_keep_clear);
  }
  if (size == 2) {
    stamp(2, 3, terrain_kota_doorway);
    stamp(2, 4, terrain_keep_clear);
  }
  stamp(0, n, terrain_kota_north_east_corner);
  for (int c = 1; c < n; ++c) stamp(0, c, terrain_kota_northern_wall);
  Spot s = find_building_spot(x, y);
  if (s.x == 0) return s;
  // For size 3 the centre is n / 2 = 2, so the fire or burnt ground lands on the framework cell.
  if (size == 3) {
    if (R(2) != 0)
      add_zoom_entry(s.x + 2, s.y + 2, entry_fire, 0, 255);
    else
      add_zoom_entry(s.x + 2, s.y + 2, entry_burnt_ground, 0, 0);
  }
  // Kotas of size 2 and up hold a household, and they count as dwellings only once they are
  // placed.
  if (n > 2) {
    place_household(s.x + 1, s.y + 1);
    ++settlement_state.dwellings;
  }
  return s;
}

void build_pen(int x, int y, int size) {
  ++settlement_state.pens;
  clear_stamp();
  int h = R(size) + 3;
  int w = R(size) + 4;
  // A fence rectangle of rows 0..h and columns 0..w; h is 3..size + 2 and w is 4..size + 3.
  for (int r = 0; r <= h; ++r)
    for (int c = 0; c <= w; ++c)
      if (r == 0 || r == h || c == 0 || c == w) stamp(r, c, terrain_fence);
  // The gate column falls in 1..w - 1, with a road cell outside the fence below it and another
  // inside.
  int gate = R(w - 1) + 1;
  stamp(h + 1, gate, terrain_road);
  stamp(h - 1, gate, terrain_road);
  // A pen is pasted at the exact spot, with no search. If it does not fit, no pen is built, but
  // pens has already been raised, so a failed first pen still makes the next one the second.
  if (paste_stamp(x, y, paste_fit) != 0) return;
  const PenAnimals& table = pen_animals_of(settlement_state.culture);
  PenAnimal animal;
  int count;
  // The second pen of a layout gets the culture's second animal, 2..4 head. Every other pen gets
  // one of the three first animals, R(size) + size / 2 + 1 head; size 4, for example, gives 3..6.
  if (settlement_state.pens == 2) {
    animal = table.second;
    count = R(3) + 2;
  } else {
    animal = table.first[R(3)];
    count = R(size) + size / 2 + 1;
  }
  // pen_none matches no row, so such a pen stays empty.
  for (const PenKind& k : pen_kinds) {
    if (k.animal != animal) continue;
    for (int i = 0; i < count; ++i) add_creature(k.kind, x + 2, y + 2);
    if (k.extra_kind != 0) {
      int extra = R(3);
      for (int i = 0; i < extra; ++i) add_creature(k.extra_kind, x + 2, y + 2);
    }
  }
}

void build_palisade(int kind) {
  // Written straight onto the terrain, whatever is there. The rocks palisade opens east, at x
  // 61..63 on row 32; the fence palisade opens north, at column 32 on y 1..3.
  int wall = kind == palisade_rocks ? terrain_big_rock : terrain_fence;
  for (int i = palisade_near; i <= palisade_far; ++i) {
    terrain_at(palisade_near, i) = static_cast<uint8_t>(wall);
    terrain_at(palisade_far, i) = static_cast<uint8_t>(wall);
    terrain_at(i, palisade_near) = static_cast<uint8_t>(wall);
    terrain_at(i, palisade_far) = static_cast<uint8_t>(wall);
  }
  for (int i = 0; i < 3; ++i) {
    if (kind == palisade_rocks)
      terrain_at(palisade_far + i, palisade_gate) = terrain_road;
    else
      terrain_at(palisade_gate, 1 + i) = terrain_road;
  }
}

Spot random_edge_spot() {
  // x falls in 0..44. y falls in 0..5, or in 40..45 when R(100) is above 50, which happens 49
  // times in 100. When x is 0..4 or 41..44, y is redrawn in 0..44, so spots fall along a top or
  // bottom band or a side strip.
  int x = R(45);
  int y = R(6);
  if (R(100) > 50) y += 40;
  if (x <= 4 || x > 40) y = R(45);
  return {x, y};
}

void place_water_patch() { place_patch(water_patch, terrain_water_247); }

void place_shelter_patch() { place_patch(shelter_patch, terrain_shelter); }

void scatter_patch(int row) {
  clear_stamp();
  // The loop runs while a fresh R(50) is above the count so far, so each extra try gets less
  // likely. Each try lays its code 79 times in 100, on a cell within a 15 by 15 square.
  for (int i = 0; R(50) > i; ++i) {
    int code = scatter_table[row][R(10)];
    if (R(100) > 20) {
      int r = R(15);
      stamp(r, R(15), code);
    }
  }
  Spot s = random_edge_spot();
  paste_stamp(s.x, s.y, paste_patch);
}

void scatter_cell(int row) {
  int x = R(64);
  int y = R(64);
  // Changes one random cell, and only when that cell is ground.
  if (terrain_at(x, y) == terrain_ground) terrain_at(x, y) = static_cast<uint8_t>(scatter_table[row][R(10)]);
}
