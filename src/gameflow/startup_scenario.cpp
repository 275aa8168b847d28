// The start-up scenario's event: on the first command of a new character the
// chosen scenario raises a village beside him, puts him into a Rozadev camp or
// onto a prepared scene, takes his gear and wounds him, or hands him a kit.
#include "gameflow/startup_scenario.h"

#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "gameflow/course.h"
#include "gameflow/gameflow.h"
#include "health/combat_codes.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "world/arrival.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/terrain_codes.h"
#include "world/view.h"
#include "worldgen/scenes.h"

uint8_t scene_victim_flag = 0;

namespace {

// Only the first half of the slots is walked; what lies further down moves up
// into it as the inventory closes up behind each item taken.
constexpr int walked_slots = 50;
constexpr int captive_weapons_kept = 1;
constexpr int captive_clothes_kept = 3;
constexpr float robbed_light_piece_lb = 3.0f;
constexpr int robbed_light_pieces_kept = 2;
constexpr int robbery_blows_most = 10;
constexpr int robbery_pain_enough = 70;

// Each item of the walked slots is judged by `keep`, given its category and
// weight; an item taken leaves the slot to the one that moves up into it.
template <typename Keep>
void strip_inventory(Keep keep) {
  PlayerRecord& p = player_record;
  int slot = 0;
  while (slot < walked_slots) {
    if (p.inventory_ids[slot] == 0) {
      ++slot;
      continue;
    }
    load_object(p.inventory_ids[slot]);
    if (keep(current_object.TYPE, current_object.WT)) {
      ++slot;
      continue;
    }
    p.inventory_ids[slot] = 0;
    p.inventory_counts[slot] = 0;
    compact_inventory();
  }
}

struct KitItem {
  const char* name;
  int exact;  // 1: the whole name must match
  int count;
};

// clang-format off
constexpr KitItem trapping_kit[] = {
    // name                                     exact  count
    {"Loop snare",                                  1,     1},
    {"\"K\xE4p\xE4l\xE4lauta\"-Fox trap",           1,     1},
    {"Wooden stake",                                1,    25},
    {"Shovel",                                      1,     1},
    {"Handaxe",                                     1,     1},
};
constexpr KitItem fishing_kit[] = {
    {"Fishing rod",                                 1,     1},
    {"Net",                                         1,     2},
    {"Club",                                        0,     1},
    {"Spear",                                       0,     1},
};
// clang-format on

template <std::size_t N>
void give_kit(const KitItem (&kit)[N]) {
  for (const KitItem& item : kit) give_item(find_kind_by_name(item.name, item.exact), item.count);
}

// A village of households who trade and tell news: wanderers without a
// culture pitch a single kota, and the Rozadev are raiders.
bool has_villagers(int culture) { return culture != culture_vagabond && culture != culture_rozadev; }

// The village north of the player, a pond west of it, its field east, and
// the road leading on north-east to the water. Where no people of a settled
// culture live, it is a village of the player's own people.
void village_beside() {
  const int x = player_x, y = player_y;
  if (!has_villagers(culture_of_world_cell(x, y - 1))) set_culture_at(x, y - 1, player_record.culture);
  // Six cells, one write of the world file.
  hold_world_file_writes();
  set_terrain(x, y - 1, terrain_village);
  set_terrain(x - 1, y - 1, terrain_water_247);
  set_terrain(x + 1, y - 1, terrain_field);
  set_terrain(x, y - 2, terrain_road);
  set_terrain(x + 1, y - 2, terrain_road);
  set_terrain(x + 2, y - 2, terrain_water_247);
  release_world_file_writes();
  update_view();
}

// The player's own cell becomes the raiders' camp, entered at once with his
// gear already taken.
void captive_in_rozadev_camp() {
  set_terrain(player_x, player_y, terrain_camp);
  strip_to_captive_gear();
  update_view();
  last_step_direction = -1;
  enter_site_here();
}

void robbed_and_wounded() {
  strip_to_robbed_gear();
  give_item(find_kind_by_name("Knife", 0), 1);
  wound_robbed_player();
  terrain_map(map_mode_zoom, 0);
}

// The local scenes of the builder, by their numbers.
void half_built_house() { terrain_map(map_mode_scene, 5); }
void trap_fence() { terrain_map(map_mode_scene, 2); }
// The newcomer starts in the camp's opening: around it the forest may be too
// dense to see the camp from a few squares off.
void camp_site() {
  arrival_request = ArrivalRequest{ARRIVAL_AT_CELL, 0, camp_site_start_x, camp_site_start_y};
  facing = camp_site_start_facing;
  terrain_map(map_mode_scene, 3);
}
void trapper() { give_kit(trapping_kit); }
void fisher() { give_kit(fishing_kit); }

struct ScenarioEventRow {
  int event;  // the scenario's number, as "RNDCAMP.%d" holds its story
  void (*happen)();
};

// clang-format off
constexpr ScenarioEventRow scenario_event_rows[] = {
    {1,  village_beside},
    {2,  captive_in_rozadev_camp},
    {3,  enter_victim_scene},
    {4,  half_built_house},
    {5,  robbed_and_wounded},
    {6,  trapper},
    {7,  fisher},
    {8,  trap_fence},
    {9,  camp_site},
    {10, give_agriculture_kit},
};
// clang-format on

}  // namespace

void strip_to_captive_gear() {
  int weapons = 0, clothes = 0;
  strip_inventory([&](int category, float) {
    if (category == category_weapon) return ++weapons <= captive_weapons_kept;
    if (category == category_clothing) return ++clothes <= captive_clothes_kept;
    return false;
  });
}

void strip_to_robbed_gear() {
  int light_pieces = 0;
  strip_inventory([&](int category, float weight) {
    if (category != category_clothing) return false;
    if (weight < robbed_light_piece_lb) ++light_pieces;
    return light_pieces <= robbed_light_pieces_kept;
  });
}

void wound_robbed_player() {
  constexpr int aspects[] = {aspect_class_blunt, aspect_class_point, aspect_class_edge};
  messages_muted = 1;
  for (int blow = 0; blow < robbery_blows_most; ++blow) {
    const int location = random_hit_location(zone_body, -1);
    const int side = last_hit_side;
    const int aspect = aspects[random_below(3)];
    const int dice = 1 + random_below(3);
    apply_wound(-1, aspect, roll_d6(dice), location, side, no_tactical_advantage);
    if (player_record.total_pain > robbery_pain_enough) break;
  }
  messages_muted = 0;
}

void enter_victim_scene() {
  terrain_map(map_mode_scene, 1);
  scene_victim_flag = 1;
}

void run_startup_scenario() {
  // Spent before it happens: the camp's entry saves the character on its way,
  // and that save must not bring the event back.
  const int event = player_record.scenario_event;
  player_record.scenario_event = 0;
  for (const ScenarioEventRow& row : scenario_event_rows)
    if (row.event == event) row.happen();
  // A kit given or gear taken, or wounds: the first screen already shows them,
  // not only after the first step.
  refresh_side_panel();
}
