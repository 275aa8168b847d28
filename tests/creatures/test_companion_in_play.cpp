// A hired companion through the real game loop: hired while in his house
// behind a shut door, he follows the player who walks off, opening the door,
// leaving the house and keeping beside him.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/game_loop.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/talk.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"
#include "world/vision.h"

namespace {

using map_change_test::pass_with_key;

// A live row no creature of the plain maps takes.
constexpr int hired_row = 40;

// A house of one room, x 238..242 and y 227..232 with its walls, its door in
// the south wall at (240, 232) and a road out of it.
constexpr int door_x = 240, door_y = 232;

void build_house() {
  for (int x = 238; x <= 242; ++x) {
    set_terrain(x, 227, terrain_northern_wall);
    set_terrain(x, 232, terrain_southern_wall);
    for (int y = 228; y <= 231; ++y) set_terrain(x, y, terrain_inside_of_a_building);
  }
  for (int y = 228; y <= 231; ++y) {
    set_terrain(238, y, terrain_western_wall);
    set_terrain(242, y, terrain_eastern_wall);
  }
  set_terrain(238, 227, terrain_north_west_corner);
  set_terrain(242, 227, terrain_north_east_corner);
  set_terrain(238, 232, terrain_south_west_corner);
  set_terrain(242, 232, terrain_south_east_corner);
  set_terrain(door_x, door_y, terrain_door);
  set_terrain(door_x, door_y + 1, terrain_road);
}

bool inside_the_house(int x, int y) { return x >= 238 && x <= 242 && y >= 227 && y <= 232; }

class CompanionInPlay : public ::testing::Test {
 protected:
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;

  void SetUp() override {
    for (const char* name : {"truegfx", "linedist.arr", "messages", "NOTES.STD"}) harness::copy_game_file(name);
    map_change_test::plain_map_terrain = terrain_ground;
    set_local_map_builder(map_change_test::lay_plain_map);
    ASSERT_NO_FATAL_FAILURE(map_change_test::enter_fixture_local_map(6, 12));
  }
  void TearDown() override { set_local_map_builder(nullptr); }

  // A villager at home with food for a working week in his pack.
  static CreatureRecord& villager(int x, int y) {
    CreatureRecord& c = harness::put_creature(hired_row, x, y, body_person);
    copy_text(c.kind_name, sizeof c.kind_name, "Peasant");
    copy_text(c.personal_name, sizeof c.personal_name, "Ahti");
    c.Paino = 150;
    c.disposition = 5;
    c.dex = 12;
    c.home_world_x = player_record.block_world_x;
    c.home_world_y = player_record.block_world_y;
    c.carried_ids[0] = harness::unique_object(30, category_food, "Dried meat");
    unique_object_table[30].point = 100;  // 2,000 kcal an item
    unique_object_table[30].WT = 1.0f;
    c.carried_counts[0] = 4;
    return c;
  }
};

TEST_F(CompanionInPlay, AHiredManFollowsThePlayerOutOfHisHouseThroughTheShutDoor) {
  seed_random(3);
  build_house();
  CreatureRecord& c = villager(door_x, door_y - 1);
  player_x = door_x;
  player_y = door_y + 2;
  facing = 6;  // south, away from the house

  // Hired for work the way the conversation does it; his food is enough.
  talk_state.partner = hired_row;
  talk_state.over = 0;
  {
    harness::KeysWhenIdle narration{SDLK_SPACE};
    act_on_reply("[RECRUIT WORK]");
  }
  ASSERT_TRUE(is_companion(hired_row)) << "he did not join";
  ASSERT_EQ(get_terrain(door_x, door_y), terrain_door);

  // The player walks off south, a step each command; the companion, as fast
  // as he is, keeps the lag he starts with: three cells, one more for the step
  // taken before his first turn, and one for the turn opening the door takes.
  int farthest = 0;
  for (int step = 0; step < 8; ++step) {
    pass_with_key(SDLK_UP);
    farthest = std::max(farthest, chebyshev_distance(creature_x(hired_row), creature_y(hired_row), player_x, player_y));
  }
  ASSERT_EQ(player_y, door_y + 10) << "the player did not walk off";
  EXPECT_EQ(get_terrain(door_x, door_y), terrain_open_door) << "he did not open his door";
  EXPECT_FALSE(inside_the_house(creature_x(hired_row), creature_y(hired_row))) << "he stayed in his house";
  EXPECT_LE(farthest, 5) << "he fell behind on the way";

  // The player waits: he comes up beside him and stays there.
  for (int rest = 0; rest < 5; ++rest) pass_with_key(SDLK_PERIOD);
  EXPECT_LE(chebyshev_distance(creature_x(hired_row), creature_y(hired_row), player_x, player_y), 1)
      << "he did not come up beside the player";
  EXPECT_NE(c.companion_flags & companion_bit, 0);
}

}  // namespace
