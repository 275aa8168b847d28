// Landing in water, leashing a pet and discarding items: the prompts scripted,
// the messages and the course's reports read back through the harness.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/course_events.h"
#include "core/crdata.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "support/builders.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

// Open water on the square: a lake in June.
void make_water(int x, int y) {
  // June is set and the terrain table built for it before the cell is written, so the code under
  // test reads flags from that month's table; the water code goes straight into the world layer,
  // not through set_terrain.
  player_record.month = 6;
  build_terrain_table(player_record.month);
  world_layers.terrain_layer[layer_index(x, y)] = terrain_water_182;
}

class LandingAndPrompts : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};

  // These are the defaults every test starts from: the messages file is copied so texts can be
  // shown, and the player walks on BIGMAP at 230,230 at noon. Tests that need another map or
  // square overwrite these after SetUp.
  void SetUp() override {
    harness::copy_game_file("messages");
    std::snprintf(player_record.map_name, sizeof player_record.map_name, "BIGMAP");
    player_x = 230;
    player_y = 230;
    player_record.movement_mode = movement_walking;
    player_record.hour = 12;
  }
};

TEST_F(LandingAndPrompts, ItemsInWaterFloatOrSink) {
  // The log is the first entry added to an empty table, so it sits at crdata[0], and the axe's row
  // is kept in sunk. Both land on one water square and each splashes, hence two sounds.
  int log = harness::unique_object(0, category_timber, "Log"), axe = harness::unique_object(1, category_weapon, "Axe");
  std::strcpy(unique_object_table[1].Skill, "AXE");
  make_water(150, 150);
  add_crdata_entry(entry_item, 150, 150, log, 1);
  int sunk = add_crdata_entry(entry_item, 150, 150, axe, 1);
  items_land_in_water(150, 150);
  EXPECT_EQ(crdata[0].TYPE, entry_item) << "the log floats";
  EXPECT_EQ(crdata[sunk].TYPE, entry_deleted) << "the axe sinks";
  EXPECT_EQ(harness::sounds_played(), (std::vector<std::string>{"splash", "splash"}));
}

TEST_F(LandingAndPrompts, ABogSwallowsEvenWhatFloats) {
  int log = harness::unique_object(0, category_timber, "Log");
  make_water(150, 150);
  build_terrain_table(player_record.month);
  int wet = 0;
  // This takes the first code from 1 up that is wet but not open water; the !wet test stops the
  // loop there, and the ASSERT fails the test if June's table has no such code.
  for (int code = 1; code < 256 && !wet; ++code)
    if (terrain_has_flag(code, T_WET) && !terrain_has_flag(code, T_WATER)) wet = code;
  ASSERT_NE(wet, 0);
  set_terrain(player_x, player_y, wet);  // the world cell under the player is a bog
  player_record.hour = 22;
  add_crdata_entry(entry_item, 150, 150, log, 1);
  items_land_in_water(150, 150);
  // The same log that floats in the lake case is deleted here, and exactly one course report,
  // course_item_lost_in_bog, is expected.
  EXPECT_EQ(crdata[0].TYPE, entry_deleted);
  EXPECT_TRUE(harness::shown("sinks into the bog"));
  EXPECT_EQ(harness::course_actions_reported(), (std::vector<int>{course_item_lost_in_bog}));
}

TEST_F(LandingAndPrompts, AThrownThingLandsAndMayFallIntoWater) {
  int stone = harness::unique_object(0, category_weapon, "Stone");
  unique_object_table[0].ESINE = type_stone;
  make_water(160, 160);
  // target_square holds where the thrown object ended. The stone, typed type_stone, falls into the
  // water at 160,160 and its entry is deleted.
  aseta_heitetty_esine(160, 160, stone);
  EXPECT_EQ(target_square.x, 160);
  EXPECT_EQ(crdata[0].TYPE, entry_deleted) << "a stone sinks";
  int arrow = harness::unique_object(1, category_weapon, "Arrow");
  unique_object_table[1].SPECIAL = 6;
  // 170,170 was never made water, so the arrow keeps an item entry on the square it hit, and that
  // entry's DATA is the arrow's id.
  aseta_heitetty_esine(170, 170, arrow);
  int landed = find_crdata_entry(entry_item, 170, 170);
  ASSERT_GE(landed, 0) << "an arrow stays where it hits";
  EXPECT_EQ(crdata[landed].DATA, arrow);
}

TEST_F(LandingAndPrompts, AStoneBouncesOffAWall) {
  build_terrain_table(player_record.month);
  int wall = 0, open = 0;
  // This looks for the first impassable and the first passable terrain that are not water, to
  // build a wall in open ground. Water is left out because a stone sinks there instead of
  // bouncing.
  for (int code = 1; code < 256; ++code) {
    bool blocks = terrain_has_flag(code, T_IMPASSABLE);
    if (code == 4) continue;  // a fireplace takes what falls on it
    if (blocks && !wall && !terrain_has_flag(code, T_WATER)) wall = code;
    if (!blocks && !open && !terrain_has_flag(code, T_WATER)) open = code;
  }
  ASSERT_TRUE(wall && open);
  std::snprintf(player_record.map_name, sizeof player_record.map_name, "ZOOMMAP");
  player_x = 183;  // the squares about the wall are in sight
  player_y = 180;
  // This lays a 3x3 block around 180,180 with the wall in the centre and open ground in the eight
  // cells around it, so wherever the stone falls back it lands on open ground.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) set_terrain(180 + dx, 180 + dy, dx == 0 && dy == 0 ? wall : open);
  int stone = harness::unique_object(0, category_weapon, "Stone");
  aseta_heitetty_esine(180, 180, stone);
  EXPECT_EQ(harness::sounds_played(), (std::vector<std::string>{"thump"}));
  // Only the column is bounded to within one of the wall; the row is left free. The item's entry
  // must sit exactly where target_square says.
  EXPECT_FALSE(target_square.x == 180 && target_square.y == 180) << "it fell back beside the wall";
  EXPECT_LE(std::abs(target_square.x - 180), 1);
  EXPECT_EQ(crdata[0].x, target_square.x);
  EXPECT_EQ(crdata[0].y, target_square.y);
}

TEST_F(LandingAndPrompts, ACrowdedMapWarnsAtMostOnceInElevenChecks) {
  std::snprintf(player_record.map_name, sizeof player_record.map_name, "ZOOMMAP");
  // Rows 0 through kLocalMapEntryLimit hold one more entry than the limit, all fires on one
  // square, so the map is over its limit with nothing it can purge.
  for (int row = 0; row <= kLocalMapEntryLimit; ++row) {
    crdata[row].TYPE = entry_fire;  // nothing there is worth purging
    crdata[row].x = crdata[row].y = 220;
  }
  auto warnings = [] { return harness::times_shown("cannot hold any more things"); };
  int checks = 0;
  // The loop checks at most 12 times until the first warning, so the result does not depend on
  // where the checking count starts; the ASSERT then pins that exactly one warning came.
  while (warnings() == 0 && checks < 12) {
    check_map_item_limit(220, 220);
    ++checks;
  }
  ASSERT_EQ(warnings(), 1);
  forget_last_message();  // the same warning again would be dropped as a repeat
  // Ten more checks stay silent and the eleventh warns again.
  for (int i = 0; i < 10; ++i) check_map_item_limit(220, 220);
  EXPECT_EQ(warnings(), 1);
  check_map_item_limit(220, 220);
  EXPECT_EQ(warnings(), 2);
  EXPECT_EQ(count_occupying_entries(220, 220), kLocalMapEntryLimit + 1) << "fires are never purged";
}

TEST_F(LandingAndPrompts, LeashingAPet) {
  int rope = harness::unique_object(0, category_tool, "Rope");
  // The rope is in inventory slot 0. The creature's entry is one square east of the player, and
  // its DATA 1007 names the creature whose row 7 the assertions read.
  player_record.inventory_ids[0] = rope;
  player_record.inventory_counts[0] = 1;
  creature_table[7].body_class = 8;
  creature_table[7].OMISTAJA = -1;
  creature_table[7].state = state_escaping;
  creature_source_ids[7] = 1234;
  crdata[0].TYPE = entry_creature;
  crdata[0].x = 231;
  crdata[0].y = 230;
  crdata[0].DATA = 1007;

  load_object(rope);
  harness::choose_squares({{229, 230}});
  leash_pet(0);
  EXPECT_TRUE(harness::shown("There is no creature there"));
  EXPECT_EQ(unique_object_table[0].use_state, 0);

  load_object(rope);
  // Tying stores the creature's source id 1234 in the rope's use_state and returns the escaping
  // creature to state_normal; untying below clears use_state and role_code.
  harness::choose_squares({{231, 230}});
  leash_pet(0);
  EXPECT_TRUE(harness::shown("You tie the rope around"));
  EXPECT_EQ(unique_object_table[0].use_state, 1234);
  EXPECT_EQ(creature_table[7].role_code, role_tied_pet);
  EXPECT_EQ(creature_table[7].attitude_class, 20);
  EXPECT_EQ(creature_table[7].temper_class, 2);
  EXPECT_EQ(creature_table[7].state, state_normal);
  EXPECT_EQ(harness::course_actions_reported(), (std::vector<int>{course_pet_leashed}));

  load_object(rope);
  leash_pet(0);  // the rope holds the pet: let it go
  EXPECT_TRUE(harness::shown("You untie the rope"));
  EXPECT_EQ(unique_object_table[0].use_state, 0);
  EXPECT_EQ(creature_table[7].role_code, 0);
}

TEST_F(LandingAndPrompts, AStrangerWillNotBeTied) {
  int rope = harness::unique_object(0, category_tool, "Rope");
  player_record.inventory_ids[0] = rope;
  creature_table[7].body_class = body_person;
  crdata[0].TYPE = entry_creature;
  crdata[0].x = 231;
  crdata[0].y = 230;
  crdata[0].DATA = 1007;
  load_object(rope);
  harness::choose_squares({{231, 230}});
  leash_pet(0);
  EXPECT_TRUE(harness::shown("the rope away"));
  EXPECT_EQ(creature_table[7].role_code, 0);
}

TEST_F(LandingAndPrompts, DiscardingOffersOnlyOwnThingsUnderfoot) {
  int bowl = harness::unique_object(0, category_container, "Bowl"),
      cup = harness::unique_object(1, category_container, "Cup"),
      boat = harness::unique_object(2, category_boat, "Punt");
  unique_object_table[2].SPECIAL = 13;
  // Three own objects and kind id 25 lie under the player, plus a bowl one square east, which is
  // not underfoot and so is not offered.
  add_crdata_entry(entry_item, 230, 230, bowl, 1);
  add_crdata_entry(entry_item, 230, 230, cup, 1);
  add_crdata_entry(entry_item, 230, 230, boat, 1);
  add_crdata_entry(entry_item, 230, 230, 25, 1);  // a kind: nobody's own
  add_crdata_entry(entry_item, 231, 230, bowl, 1);
  player_record.movement_mode = 3;
  // Answers are taken in offering order. The bowl gets yes and its row 0 is deleted; the cup gets
  // no and row 1 stays an item.
  harness::answer_yes_no({1, 0});
  discard_items();
  EXPECT_EQ(harness::questions_asked(), 2) << "the boat under the player and the kind are not offered";
  EXPECT_EQ(crdata[0].TYPE, entry_deleted);
  EXPECT_EQ(crdata[1].TYPE, entry_item);
  EXPECT_TRUE(harness::shown("#As you couldn't recycle these items they are now discarded forever."));

  player_x = 100;
  discard_items();
  EXPECT_TRUE(harness::shown("!There are no items to discard here!"));
}

}  // namespace
