// Fires on the map: what feeds them, how they go out and how they spread.
#include <cmath>
#include <cstring>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/creature_move.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"

namespace {

// Terrain that never catches fire, besides every water cell.
constexpr int UNBURNABLE_TERRAIN[] = {
    terrain_fireplace,   terrain_high_cliff,    terrain_camp,      terrain_big_rock,    terrain_framework,
    terrain_cave,        terrain_prepared_soil, terrain_hill,      terrain_mountain,    terrain_cave_floor,
    terrain_unnamed_127, terrain_open_mire,     terrain_pine_mire, terrain_unnamed_246, terrain_ground,
};
constexpr int MAX_FIRES_NEARBY = 25;
constexpr int FIRE_NEIGHBOURHOOD = 29;

// Kinds of entry a fire clears off its square.
constexpr int BURNT_AWAY[] = {entry_field,        entry_track,        entry_dormant_patch,
                              entry_picked_patch, entry_burnt_ground, entry_blood};

bool burns_away(int type) {
  for (int t : BURNT_AWAY) {
    if (t == type) return true;
  }
  return false;
}

bool has(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

// The fuel an item on the fire gives, by what it is made of; 0 for none.
double item_fuel(const ObjectRecord& o, double w) {
  double fuel = 0;
  int category = o.TYPE;
  if (category == 3 || category == 4 || category == 7) fuel += w / 2;
  if (category == 1 && !has(o.Skill, "SWORD") && !has(o.Skill, "DAGGER") && !has(o.Skill, "AXE") &&
      !has(o.ocdescr, "Rock")) {
    fuel += w;
  }
  if (has(o.ocdescr, "Wooden") || has(o.ocdescr, "Fur") || has(o.ocdescr, "Leather") || category == 8 ||
      (category == 6 && !has(o.ocdescr, "Shovel"))) {
    fuel += 2 * w;
  }
  return fuel;
}

bool burning_neighbour(int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if ((dx != 0 || dy != 0) && find_crdata_entry(entry_fire, x + dx, y + dy) >= 0) return true;
    }
  }
  return false;
}

int fires_near(int x, int y) {
  int count = 0;
  for (int row = 0; row < kCrdataRows && crdata[row].TYPE != entry_empty; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE == entry_fire && absolute(e.x - x) <= FIRE_NEIGHBOURHOOD && absolute(e.y - y) <= FIRE_NEIGHBOURHOOD) {
      ++count;
    }
  }
  return count;
}

bool may_spread(int x, int y) {
  if (!burning_neighbour(x, y)) return false;
  if (fires_near(x, y) > MAX_FIRES_NEARBY) return false;
  if (x < 3 || x > 3069 || y < 3 || y > 2045) return false;
  return random_below(50) != 1;
}

void catch_fire(int x, int y) {
  if (is_burnable_terrain(get_terrain(x, y)) || burn_items_at(x, y, 0) > 2) {
    add_crdata_entry(entry_fire, x, y, 0, 30 + random_below(30));
  }
}

// A fire that went out leaves burnt ground where the land could burn.
void scorch(int x, int y) {
  if (is_world_map()) {
    set_terrain(x, y, terrain_ground);
    zoom_index_delete(x, y);
  } else if (is_burnable_terrain(get_terrain(x, y))) {
    set_terrain(x, y, terrain_ground);
  }
}

}  // namespace

int is_burnable_terrain(int code) {
  if (terrain_has_flag(code, T_WATER)) return 0;
  for (int c : UNBURNABLE_TERRAIN) {
    if (c == code) return 0;
  }
  return 1;
}

namespace {

// More rows on one square than this are walked as the table lies.
constexpr int square_rows_room = 256;

// The rows at (x, y) before the first empty row, lowest first, gathered before
// burning takes the first away; square_rows_room when there may be more.
int rows_before_first_empty_at(int x, int y, int* rows) {
  if (!crdata_square_index_ready()) return square_rows_room;
  const int end = first_empty_crdata_row(0);
  int count = 0;
  first_crdata_row_at(x, y, [&](int row) {
    if (row >= end) return true;
    rows[count++] = row;
    return count == square_rows_room;
  });
  return count;
}

// Fuel of the row's thing at (x, y), taking it when `consume` says so.
double burn_row(int row, int x, int y, int consume) {
  CrdataEntry& e = crdata[row];
  if (e.x != x || e.y != y) return 0;
  if (consume && burns_away(e.TYPE)) {
    delete_crdata_entry(row);
    return 0;
  }
  if (e.TYPE != entry_item || e.Activity_Tick != 0) return 0;
  load_object(e.DATA);
  double fuel = item_fuel(current_object, e.COUNT * static_cast<double>(current_object.WT));
  if (consume && fuel > 0) delete_crdata_entry(row);
  return fuel;
}

}  // namespace

int burn_items_at(int x, int y, int consume) {
  double sum = 0;
  int rows[square_rows_room];
  const int found = rows_before_first_empty_at(x, y, rows);
  if (found < square_rows_room) {
    for (int n = 0; n < found; ++n) sum += burn_row(rows[n], x, y, consume);
  } else {
    for (int row = 0; row < kCrdataRows && crdata[row].TYPE != entry_empty; ++row) sum += burn_row(row, x, y, consume);
  }
  return static_cast<int>(std::ceil(sum));
}

void fire_burns_out(int row) {
  int x = crdata[row].x;
  int y = crdata[row].y;
  if (!is_world_map() && find_crdata_entry(entry_burnt_ground, x, y) < 0) {
    add_crdata_entry(entry_burnt_ground, x, y, 0, player_record.day_counter);
  }
  delete_crdata_entry(row);
  if (get_terrain(x, y) == terrain_fireplace) return;
  scorch(x, y);
  if (!may_spread(x, y)) return;
  if (y > 2) catch_fire(x, y - 1);
  if (y <= 2045) catch_fire(x, y + 1);
  if (x > 2) catch_fire(x - 1, y);
  if (x <= 3069) catch_fire(x + 1, y);
}
