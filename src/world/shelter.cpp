// The shelter test: a flood fill from a cell inside a 21 x 21 window; a room
// is enclosed when the fill never reaches the window's edge.
#include "world/shelter.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/crdata.h"
#include "core/player_record.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/vision.h"

uint32_t Koko = 0;
uint32_t Lampo = 0;
uint8_t open_door_count = 0;
int32_t indoor_temperature = 0;

namespace {

constexpr int window_reach = 10;
constexpr int window_size = 2 * window_reach + 1;

// Kota walls are not here: a kota never encloses.
constexpr int shelter_wall_codes[] = {
    terrain_high_cliff,
    terrain_open_door,
    terrain_shutter,
    terrain_armory,
    terrain_weaponsmith,
    terrain_food_storehouse,
    terrain_fish_storehouse,
    terrain_fishing_shed,
    terrain_bowyer,
    terrain_hideworker,
    terrain_granary,
    terrain_goods_shed,
    terrain_metalsmith,
    terrain_eastern_wall,
    terrain_north_east_corner,
    terrain_south_west_corner,
    terrain_northern_wall,
    terrain_western_wall,
    terrain_southern_wall,
    terrain_south_east_corner,
    terrain_north_west_corner,
    terrain_door,
};

struct ShelterFill {
  int x, y;
  bool visited[window_size][window_size];
  bool escaped;
  bool fireplace_found;
};

void fill_from(ShelterFill& fill, int dx, int dy) {
  bool& visited = fill.visited[dx + window_reach][dy + window_reach];
  if (visited) return;
  int code = terrain_at(fill.x + dx, fill.y + dy);
  if (is_shelter_wall(code)) {
    if (code == terrain_open_door) ++open_door_count;
    return;
  }
  if (dx == -window_reach || dx == window_reach || dy == -window_reach || dy == window_reach) {
    fill.escaped = true;
    return;
  }
  visited = true;
  ++Koko;
  if (is_fireplace_code(code)) {
    fill.fireplace_found = true;
    Lampo += static_cast<uint32_t>(heat_source_at(fill.x + dx, fill.y + dy));
  }
  fill_from(fill, dx - 1, dy);
  fill_from(fill, dx, dy - 1);
  fill_from(fill, dx + 1, dy);
  fill_from(fill, dx, dy + 1);
}

// The room's own temperature before its fires: thick walls hold a little
// warmth in the cold and keep some heat out in summer.
int room_base_temperature(float t) {
  int base = static_cast<int>(t + 2);
  if (t >= 20) base = static_cast<int>(t - 5);
  if (t >= -10 && t < 0) base = 0;
  if (t >= -25 && t < -10) base = -3;
  if (t < -25) base = -5;
  if (open_door_count > 0) base = std::max(base - 10, static_cast<int>(t));
  return base;
}

int room_temperature(float t) {
  // A room of one or two cells counts as a third of a room of three, not as
  // none: the heat is shared by at least one third-part.
  uint32_t thirds = std::max<uint32_t>(Koko / 3, 1);
  return static_cast<int>(static_cast<float>(Lampo) / static_cast<float>(thirds) + room_base_temperature(t));
}

}  // namespace

int is_shelter_wall(int code) {
  return std::find(std::begin(shelter_wall_codes), std::end(shelter_wall_codes), code) != std::end(shelter_wall_codes)
             ? 1
             : 0;
}

uint8_t shelter_indoor_temperature(int x, int y) {
  static ShelterFill fill;
  std::memset(&fill, 0, sizeof fill);
  fill.x = x, fill.y = y;
  Koko = Lampo = 0;
  open_door_count = 0;
  indoor_temperature = 0;
  fill_from(fill, 0, 0);
  if (fill.escaped) return 0;
  if (Koko > 0) indoor_temperature = room_temperature(player_record.outdoor_temperature);
  return fill.fireplace_found ? 3 : 1;
}

int heat_source_at(int x, int y) {
  bool fireplace = is_fireplace_code(terrain_at(x, y)) != 0;
  int heat = 0;
  if (find_crdata_entry(entry_fire, x, y) >= 0) heat = fireplace ? 80 : 100;
  if (find_crdata_entry(entry_burnt_ground, x, y) >= 0) heat = fireplace ? 70 : 20;
  return heat;
}

float warmth_at(int x, int y) {
  uint8_t shelter = shelter_indoor_temperature(x, y);
  float warmth = shelter ? static_cast<float>(indoor_temperature) : player_record.outdoor_temperature;
  for (int cy = y - 2; cy <= y + 2; ++cy)
    for (int cx = x - 2; cx <= x + 2; ++cx) {
      if (shelter_indoor_temperature(cx, cy) != shelter) continue;
      int heat = heat_source_at(cx, cy);
      if (heat == 0) continue;
      if (shelter) heat = static_cast<int>((static_cast<float>(heat) + warmth) / 2);
      int distance = chebyshev_distance(x, y, cx, cy);
      if (distance > 0) heat /= distance;
      warmth += static_cast<float>(heat);
    }
  return warmth;
}
