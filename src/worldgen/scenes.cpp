// Fixed scenes that a start-up scenario asks for, laid on the map being built
// after its stored map, so they overwrite what they cover.
#include "worldgen/scenes.h"

#include <cstring>

#include "core/entry_kinds.h"
#include "core/object_kinds.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"
#include "worldgen/local_map_builder.h"

namespace {

void set_terrain(int x, int y, int code) { local_map_buffer.terrain_plane[y][x] = static_cast<uint8_t>(code); }

void add_creature(int kind, int x, int y) { add_zoom_entry_of_kind(entry_creature, x, y, kind, 1); }

// A name that matches no kind is left out rather than placed as kind 0.
void add_item(const char* name, int exact, int x, int y, int count) {
  int kind = find_kind_by_name(name, exact);
  if (kind > 0) add_zoom_entry_of_kind(entry_item, x, y, kind, count);
}

struct SceneCell {
  int x, y, code;
};

// clang-format off
constexpr SceneCell building_site_cells[] = {
  {28, 17, terrain_north_west_corner}, {29, 17, terrain_northern_wall},
  {28, 18, terrain_western_wall}, {28, 19, terrain_western_wall}, {28, 20, terrain_western_wall},
  {28, 21, terrain_south_west_corner}, {29, 21, terrain_southern_wall}, {30, 21, terrain_southern_wall},
  {31, 21, terrain_ground}, {32, 21, terrain_south_east_corner}, {32, 20, terrain_eastern_wall},
  {36, 27, terrain_north_west_corner}, {37, 27, terrain_shutter}, {38, 27, terrain_northern_wall},
  {39, 27, terrain_north_east_corner}, {36, 28, terrain_western_wall}, {36, 29, terrain_western_wall},
  {37, 28, terrain_inside_of_a_building}, {37, 29, terrain_inside_of_a_building},
  {36, 30, terrain_south_west_corner}, {37, 30, terrain_southern_wall},
  {30, 16, terrain_ground}, {31, 16, terrain_ground}, {32, 16, terrain_ground}, {38, 29, terrain_ground},
  {39, 30, terrain_ground}, {38, 31, terrain_ground}, {40, 27, terrain_ground}, {41, 27, terrain_ground},
  {40, 28, terrain_ground},
};

constexpr SceneItem building_site_items[] = {
  {.name = "LOG", .x = 30, .y = 16, .count = 10, .extra_below = 10},
  {.name = "BROAD AXE", .x = 31, .y = 16, .count = 1},
  {.name = "TREE TRUNK", .exact = 1, .x = 32, .y = 26, .count = 1},
  {.name = "BOARD", .x = 37, .y = 29, .count = 10, .extra_below = 20},
  {.name = "SLENDER TREE TRUNK", .x = 38, .y = 29, .count = 10, .extra_below = 20},
  {.name = "LOG", .x = 39, .y = 30, .count = 5, .extra_below = 10},
  {.name = "CARVING AXE", .exact = 1, .x = 38, .y = 31, .count = 1},
  {.name = "SPLITTING AXE", .exact = 1, .x = 40, .y = 27, .count = 1},
  {.name = "TREE TRUNK", .exact = 1, .x = 41, .y = 27, .count = 1},
  {.name = "LOG", .exact = 1, .x = 40, .y = 28, .count = 10, .extra_below = 20},
};

constexpr SceneItem shelter_items[] = {
  {.name = "FIREWOOD", .x = 26, .y = 26, .count = 30},
  {.name = "TREE TRUNK", .x = 27, .y = 26, .count = 1},
  {.name = "TREE TRUNK", .x = 26, .y = 28, .count = 1},
  {.name = "*RANDOM*", .x = 29, .y = 29, .count = 1},
  {.name = "*RANDOM*", .x = 29, .y = 28, .count = 1},
};
// clang-format on

void add_items(std::span<const SceneItem> items) {
  for (const SceneItem& item : items) {
    int count = item.count + (item.extra_below > 0 ? random_below(item.extra_below) : 0);
    add_item(item.name, item.exact, item.x, item.y, count);
  }
}

constexpr int scene_fence_top = 16;
constexpr int scene_fence_bottom = 47;
constexpr int scene_fence_pit_row = 32;

}  // namespace

std::span<const SceneItem> scene_items(int scene) {
  if (scene == 3) return shelter_items;
  if (scene == 5) return building_site_items;
  return {};
}

// A woodsman fallen to an animal: the animal, the man and his blood.
void make_scene_1() {
  constexpr int animals[] = {creature_kind_wolf, creature_kind_bear, creature_kind_glutton, creature_kind_lynx};
  int animal = animals[random_below(4)];
  int x = 32 - random_below(4);
  add_creature(creature_kind_woodsman, x, 30 - random_below(3));
  for (int i = 0; i < 4; ++i) {
    x = 34 + random_below(4);
    add_zoom_entry_of_kind(entry_blood, x, 30 - random_below(3), 1, 1);
  }
  x = 32 - random_below(10);
  add_creature(animal, x, 27 - random_below(10));
}

// A fence drifting east down the map, with pit traps along it.
void make_scene_2() {
  int x = 16 + random_below(16);
  for (int y = scene_fence_top; y <= scene_fence_bottom; ++y) {
    set_terrain(x, y, terrain_fence);
    if (y == scene_fence_pit_row || random_below(10) == 5) {
      set_terrain(x, y, terrain_hole_in_the_ground);
      add_zoom_entry_of_kind(entry_trap, x, y, trap_pit, 0);
    }
    x += random_below(2);
  }
}

// A shelter on a cleared square, with firewood and trunks.
void make_scene_3() {
  for (int y = camp_site_first; y <= camp_site_last; ++y)
    for (int x = camp_site_first; x <= camp_site_last; ++x) set_terrain(x, y, terrain_ground);
  set_terrain(28, 28, terrain_shelter);
  add_items(shelter_items);
}

// A half-built house and a hut with timber and axes around them.
void make_scene_5() {
  for (const SceneCell& c : building_site_cells) set_terrain(c.x, c.y, c.code);
  add_items(building_site_items);
}
