// Whole scenes, a local map in summer and in winter and the world map, drawn and saved as
// screenshots (build/test/view_*.bmp) to be looked at as a player would.
#include <cstdio>

#include "core/object_codes.h"
#include "core/objects.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "support/builders.h"
#include "view_fixture.h"
#include "world/terrain_codes.h"

namespace {

class Showcase : public ViewRender {
 protected:
  int n_ = 0;
  void thing(int x, int y, int type, int data, int count = 1) { harness::place_entry(n_++, type, x, y, data, count); }
  int beast(int row, int picture, int facing_to) {
    CreatureRecord& c = harness::creature(row, 3);
    c.sprite_tile = picture;
    c.facing = facing_to;
    return 1000 + row;
  }
  void local_scene() {
    seed_random(7);
    fill(188, 189, 197, 195, terrain_coniferous_forest, 85);  // spruce forest to the north-west
    fill(198, 189, 204, 192, terrain_spruce_mire, 80);        // spruce mire
    fill(205, 189, 212, 192, terrain_open_mire, 90);          // open mire
    fill(203, 193, 209, 197, terrain_water_182);              // a pond
    fill(188, 196, 193, 198, terrain_field);                  // a field
    fill(194, 196, 197, 198, terrain_thicket, 60);            // thicket
    fill(188, 203, 195, 211, terrain_grove, 70);              // grove south-west
    for (int x = 188; x <= 199; ++x) put(x, 200, 42);         // fence
    house(203, 201, 209, 206);
    fill(211, 193, 212, 211, terrain_river);  // a river
    put(200, 196, 13), put(198, 203, 18), put(201, 208, 10), put(197, 205, 8);
    for (int y = 208; y <= 211; ++y)
      for (int x = 198; x <= 209; ++x) world_layers.height_layer[idx(x, y)] = static_cast<uint8_t>(16 + (y - 208) * 3);
    thing(199, 198, entry_fire, 0, 100);                 // a camp fire
    thing(192, 206, entry_creature, beast(1, 1051, 4));  // an elk in the grove
    thing(205, 198, entry_creature, beast(2, 1035, 6));  // a wolf by the pond
    thing(207, 209, entry_creature, beast(3, 1056, 0));  // a hare
    thing(196, 201, entry_creature, beast(4, 1049, 0));  // a bear at the fence
    thing(201, 199, entry_item, item(1, 124));           // an axe
    thing(202, 201, entry_item, item(2, 92), 4);         // firewood
    thing(200, 202, entry_blood, 0);                     // blood
  }
  int item(int row, int symbol) {
    ObjectRecord r{};
    r.SYMBOL = static_cast<uint8_t>(symbol);
    r.TYPE = category_weapon;
    unique_object_table[row] = r;
    return kUniqueIdBase + row;
  }
};

// As from a tree top (see-through on), so the whole scene is in sight.
TEST_F(Showcase, LocalMap) {
  see_through_mode = 1;
  local_scene();
  update_view_all_directions();
  facing = 2;
  update_view();
  see_through_mode = 0;
  save_view_screenshot();
}

// The same place in the snows of late January: tints from the terrain table.
TEST_F(Showcase, LocalMapInWinter) {
  player_record.month = 1;
  player_record.day = 25;
  init_terrain_types();
  see_through_mode = 1;
  local_scene();
  update_view_all_directions();
  facing = 2;
  update_view();
  see_through_mode = 0;
  save_view_screenshot();
}

TEST_F(Showcase, WorldMap) {
  seed_random(11);
  see_through_mode = 1;
  set_map_name("BIGMAP");
  player_x = 1000, player_y = 700;
  fill(985, 685, 1015, 715, terrain_coniferous_forest, 100);
  fill(985, 685, 998, 695, terrain_lichenous_pine_forest, 90);
  fill(1004, 686, 1015, 694, terrain_mountain);
  fill(1004, 695, 1015, 697, terrain_hill, 70);
  fill(986, 700, 995, 712, terrain_water_182);
  fill(1001, 703, 1012, 712, terrain_open_mire, 90);
  fill(1003, 706, 1008, 710, terrain_pine_mire, 80);
  fill(996, 699, 999, 704, terrain_heathland, 80);
  for (int y = 685; y <= 715; ++y) put(1000 + (y % 3 == 0 ? 1 : 0), y, 178);
  put(1002, 699, 239), put(1003, 700, 239), put(997, 706, 210);
  fill(1001, 698, 1004, 701, terrain_field, 60);
  put(999, 700, 16), put(1000, 700, 250);
  update_view_all_directions();
  facing = 6;
  update_view();
  see_through_mode = 0;
  save_view_screenshot();
}

}  // namespace
