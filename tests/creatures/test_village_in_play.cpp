// Generated villages as a player meets them: the village of the "village
// beside you" start holds households and stays a village to walk on and off,
// and in a village goods are traded and an animal bought through the
// conversation.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/game_loop.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/talk.h"
#include "gameflow/gameflow.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"

namespace {

using map_change_test::pass_with_key;

constexpr int first_goods_slot = 3;  // the slots a partner offers in a trade
constexpr int last_goods_slot = 12;

bool has_goods(const CreatureRecord& c) {
  for (int slot = first_goods_slot; slot <= last_goods_slot; ++slot)
    if (c.carried_ids[slot] != 0 && c.carried_counts[slot] > 0) return true;
  return false;
}

int carried_named(const char* name) {
  int n = 0;
  for (int slot = 0; slot < kInventorySlots; ++slot) {
    if (player_record.inventory_ids[slot] == 0) continue;
    ObjectRecord r{};
    get_object_record(&r, player_record.inventory_ids[slot]);
    if (std::strcmp(r.ocdescr, name) == 0) n += player_record.inventory_counts[slot];
  }
  return n;
}

// The player's pack holds only one thing of great worth, to pay with.
void carry_only_a_treasure() {
  std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
  std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
  ObjectRecord r = harness::object_named(category_jewellery, "Golden torc");
  r.Price = 100000;
  r.WT = r.full_weight = 0.5f;
  set_quality_grade(3, &r);
  give_item(add_unique_object(&r), 1);
}

class VillageInPlay : public ::testing::Test {
 protected:
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;
  void SetUp() override {
    for (const char* name : {"truegfx", "linedist.arr", "messages", "NOTES.STD"}) harness::copy_game_file(name);
    ASSERT_TRUE(harness::write_fixture_directory());
    {
      harness::KeysWhenIdle story_read{SDLK_SPACE};
      ASSERT_EQ(enter_world(), 0);
    }
    docreatures();   // the real kinds, as a new character's templates are
    seed_random(2);  // the fixture village then has a pen of animals
  }
  // A step ahead onto the settled cell and a rest there take the player into its local map.
  static void step_into_village() {
    harness::KeysWhenIdle arrival_picture{SDLK_SPACE, SDLK_F12, SDLK_F12};
    pass_with_key(SDLK_UP);
    pass_with_key(SDLK_PERIOD);
    pass_with_key(SDLK_F12);
  }
  // Live rows of the people of the middle local map.
  static std::vector<int> people() {
    std::vector<int> rows;
    for (int row = 0; row < kCrdataRows; ++row) {
      const CrdataEntry& e = crdata[row];
      if (e.TYPE != entry_creature || e.x < 200 || e.x > 263 || e.y < 200 || e.y > 263) continue;
      int c = live_row_of_reference(e.DATA);
      if (is_live_row(c) && creature_table[c].body_class == body_person) rows.push_back(c);
    }
    return rows;
  }
  // Talks to a person from beside him with the keys given.
  static void talk_to(int c, std::initializer_list<SDLKey> keys) {
    player_x = creature_x(c) - 1;
    player_y = creature_y(c);
    harness::choose_squares({{creature_x(c), creature_y(c)}});
    harness::KeysWhenIdle script(keys);
    talk_command(0);
  }
};

TEST_F(VillageInPlay, TheVillageBesideYouHoldsHouseholdsAndStaysAVillage) {
  set_culture_at(player_x, player_y - 1, CULTURE_NONE);  // wanderers' land, as much of the world is
  player_record.scenario_event = 1;
  run_startup_scenario();
  ASSERT_EQ(world_terrain_at(1000, 699), terrain_village);
  EXPECT_EQ(world_terrain_at(999, 699), terrain_water_247) << "the lake west";
  EXPECT_EQ(world_terrain_at(1001, 699), terrain_field) << "the field east";
  EXPECT_EQ(world_terrain_at(1000, 698), terrain_road) << "the road north";
  facing = 2;
  step_into_village();
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  int inside = 0;
  for (int y = 200; y <= 263; ++y)
    for (int x = 200; x <= 263; ++x) inside += get_terrain(x, y) == terrain_inside_of_a_building;
  EXPECT_GT(inside, 8) << "houses, not a lone kota";
  int villagers = 0, traders = 0;
  for (int c : people()) {
    villagers += creature_table[c].culture == player_record.culture;
    traders += has_goods(creature_table[c]);
  }
  EXPECT_GE(villagers, 3);
  EXPECT_GE(traders, 1) << "someone has goods to trade";

  leave_local_map(player_x, player_y, 1);
  pass_with_key(SDLK_F12);
  ASSERT_TRUE(is_world_map());
  EXPECT_EQ(world_terrain_at(1000, 699), terrain_village) << "a village still";
  harness::forget_shown();
  for (int walk = 0; walk < 3; ++walk) {
    pass_with_key(SDLK_DOWN);
    pass_with_key(SDLK_UP);
  }
  EXPECT_FALSE(harness::shown("You encounter")) << "walking on and off the village meets no one";
}

TEST_F(VillageInPlay, GoodsAreTradedAndAnAnimalBought) {
  player_y = 704;  // north of the fixture's village
  facing = 6;
  step_into_village();
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  int trader = -1;
  for (int c : people())
    if (trader < 0 && has_goods(creature_table[c])) trader = c;
  ASSERT_GE(trader, 0) << "someone in the village has goods to trade";

  carry_only_a_treasure();
  // Trade; "Yes." to the first goods; offer the torc; "Ok. It's a deal."; the narration; leave.
  talk_to(trader, {SDLK_t, SDLK_1, SDLK_1, SDLK_a, SDLK_1, SDLK_SPACE, SDLK_ESCAPE});
  EXPECT_EQ(carried_named("Golden torc"), 0) << "paid";
  int goods = 0;
  for (int slot = 0; slot < kInventorySlots; ++slot) goods += player_record.inventory_ids[slot] != 0;
  EXPECT_EQ(goods, 1) << "the goods bought";

  carry_only_a_treasure();
  // Buy an animal; the first one listed; offer the torc; "Ok. It's a deal."; the handing over.
  talk_to(trader, {SDLK_b, SDLK_1, SDLK_1, SDLK_a, SDLK_1, SDLK_SPACE, SDLK_SPACE, SDLK_ESCAPE});
  EXPECT_EQ(carried_named("Golden torc"), 0) << "paid";
  std::string said;
  for (const std::string& line : harness::spoken_by(0)) said += line + "\n";
  EXPECT_EQ(carried_named("Rope"), 1) << "a rope to leash it; said:\n" << said;
  int owned = 0;
  for (int c = 0; c < kLiveCreatureRows; ++c)
    owned += is_live_row(c) && creature_table[c].body_class != body_person && creature_table[c].OMISTAJA == -1;
  EXPECT_EQ(owned, 1) << "the animal is the player's";
}

}  // namespace
