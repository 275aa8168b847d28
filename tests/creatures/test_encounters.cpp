// Encounters on the world map: none by settlements, one chance roll in four
// hours, roaming groups kept within reach, and small animals the player may
// let go.
#include <gtest/gtest.h>

#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "support/step_fixture.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain_codes.h"

namespace {

// Each test starts on a flat ground world map with the game's messages, seed 13, and no encounter
// pending.
class Encounters : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    harness::copy_game_file("messages");
    harness::flat_world_map(terrain_ground);
    seed_random(13);
    pending_encounter = 0;
  }
  // Counts group entries whose x offset or y offset from the player is at most reach.
  int groups_within(int reach) {
    int n = 0;
    for (const CrdataEntry& e : crdata)
      if (e.TYPE == entry_group && (std::abs(e.x - player_x) <= reach || std::abs(e.y - player_y) <= reach)) ++n;
    return n;
  }
};

// A village on the player's cell or on the cell east of it stops the group on his cell from being
// met; once the ground is back, encounter_check sets pending_encounter to 1.
TEST_F(Encounters, NoneOnOrBesideASettlement) {
  for (int dx : {0, 1}) {
    SCOPED_TRACE(dx);
    world_layers.world_terrain[layer_index(player_x + dx, player_y)] = terrain_village;
    harness::only_entries({harness::entry(entry_group, player_x, player_y, creature_kind_wolf, 0)});
    encounter_check();
    EXPECT_EQ(pending_encounter, 0);
    world_layers.world_terrain[layer_index(player_x + dx, player_y)] = terrain_ground;
  }
  encounter_check();
  EXPECT_EQ(pending_encounter, 1) << "away from it the group is met";
}

TEST_F(Encounters, OneChanceRollInFourHours) {
  harness::flat_local_map(terrain_ground);
  // One draw of 0 from 10; the hours 3 to 6 must not roll, or the single draw would be spent
  // before hour 7.
  harness::ScriptedRandom script(harness::draws_giving({{0, 10}}));  // one roll, and it comes up
  for (int hour = 3; hour <= 7; ++hour) {
    player_record.hour = static_cast<uint8_t>(hour);
    encounter_check();
    // Only hour 7 rolls, and its encounter is recorded as 2, unlike the 1 of a group met on the
    // player's cell.
    EXPECT_EQ(pending_encounter, hour == 7 ? 2 : 0) << hour;
  }
}

// A group 101 cells east is dropped while one at 100 east and 60 south is kept. Topping up then
// fills to 20 groups within reach 25, and a second top-up adds none.
TEST_F(Encounters, FarGroupsAreDroppedAndTheRestToppedUpToTwenty) {
  harness::only_entries({harness::entry(entry_group, player_x + 101, player_y, creature_kind_hare, 0),
                         harness::entry(entry_group, player_x + 100, player_y + 60, creature_kind_hare, 0)});
  drop_far_groups();
  EXPECT_LT(find_crdata_entry(entry_group, player_x + 101, player_y), 0);
  EXPECT_GE(find_crdata_entry(entry_group, player_x + 100, player_y + 60), 0);
  top_up_groups(encounter_any);
  EXPECT_EQ(groups_within(25), 20);
  top_up_groups(encounter_any);
  EXPECT_EQ(groups_within(25), 20) << "twenty are enough";
}

TEST_F(Encounters, NoAnimalComesWhenWaterSurroundsThePlayer) {
  // A threshold of 9 leaves only the squirrel, and its season never comes: the
  // kind is drawn and nothing comes, unless the water stops it before the draw.
  creature_templates[creature_kind_squirrel].first_month = 13;
  creature_templates[creature_kind_squirrel].last_month = 13;
  const int around[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  // Four wet neighbours still let the kind be drawn; five stop animal_encounter before any draw is
  // used.
  for (int wet : {4, 5}) {
    SCOPED_TRACE(wet);
    harness::flat_world_map(terrain_ground);
    harness::only_entries({});
    for (int i = 0; i < wet; ++i)
      world_layers.world_terrain[layer_index(player_x + around[i][0], player_y + around[i][1])] = terrain_water_182;
    harness::ScriptedRandom script(harness::draws_giving({{8, 9}}));
    animal_encounter();
    EXPECT_EQ(script.used() == 0, wet > 4) << "no draw: nothing comes";
  }
}

// A hare of Paino 15 asks one yes/no question; answering no shows the going-on message, makes no
// arrival of mode ARRIVAL_ENCOUNTER and plays only the "harr" sound.
TEST_F(Encounters, ASmallAnimalMayBeLetGo) {
  creature_templates[creature_kind_hare].body_class = body_hare;
  creature_templates[creature_kind_hare].Paino = 15.0f;
  harness::only_entries({harness::entry(entry_group, player_x, player_y, creature_kind_hare, 0)});
  harness::answer_yes_no({0});
  animal_encounter();
  EXPECT_EQ(harness::questions_asked(), 1);
  EXPECT_TRUE(harness::shown("Ok, you continue on your way."));
  EXPECT_NE(arrival_request.mode, ARRIVAL_ENCOUNTER);
  EXPECT_TRUE(harness::sounds_played().size() == 1 && harness::sounds_played()[0] == "harr");
}

}  // namespace
