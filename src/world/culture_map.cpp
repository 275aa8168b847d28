// Which people live where: one culture number per 32 x 32 block of world cells.
#include "creatures/creature_generation.h"
#include "world/layers.h"

uint8_t culture_map[CULTURE_MAP_ROWS][CULTURE_MAP_COLUMNS];

namespace {

bool inside_world(int world_x, int world_y) {
  return world_x >= 0 && world_x < WORLD_WIDTH && world_y >= 0 && world_y < WORLD_HEIGHT;
}

}  // namespace

int culture_of_world_cell(int world_x, int world_y) {
  if (!inside_world(world_x, world_y)) return CULTURE_NONE;
  int culture = culture_map[world_y >> 5][world_x >> 5];
  // A damaged culture file must not name a people the game does not know.
  return culture < CULTURE_COUNT ? culture : CULTURE_NONE;
}

int culture_at(int map_x, int map_y) { return culture_of_world_cell(world_x_of(map_x), world_y_of(map_y)); }

void set_culture_at(int map_x, int map_y, int culture) {
  int world_x = world_x_of(map_x);
  int world_y = world_y_of(map_y);
  if (!inside_world(world_x, world_y)) return;
  culture_map[world_y >> 5][world_x >> 5] = static_cast<uint8_t>(culture);
}

const char* culture_adjective(int culture) {
  // The stem generated names are built on is the people's adjective.
  return culture_row(culture).stem;
}
