// A trapping trip through the real game loop: the player makes a pit a trap
// pit, leaves the map for three days and finds a catch roaming near it on return.
#include <gtest/gtest.h>

#include "core/actions.h"
#include "core/character_files.h"
#include "core/crdata.h"
#include "core/object_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "items/requirements.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"

namespace {

class TrapTrip : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;

  void SetUp() override { ASSERT_TRUE(map_change_test::enter_with_plain_maps(terrain_ground)); }
  void TearDown() override { set_local_map_builder(nullptr); }
  static void carry(int code, int count) {
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      if (player_record.inventory_ids[slot] != 0) continue;
      player_record.inventory_ids[slot] = kind_meeting_requirement(code);
      player_record.inventory_counts[slot] = count;
      return;
    }
  }
};

TEST_F(TrapTrip, APitTrapCatchesWhileThePlayerIsAway) {
  using map_change_test::pass_with_key;
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_FALSE(is_world_map());
  const int tx = player_x + 1, ty = player_y;
  set_terrain(tx, ty, terrain_hole_in_the_ground);
  carry(req_slender_trunk, 3);
  carry(req_branch, 10);
  carry(req_spruce_twig, 10);
  harness::choose_squares({{tx, ty}});
  perform_action(trap_pit, 0, "");
  const int trap = find_crdata_entry(entry_trap, tx, ty);
  ASSERT_GE(trap, 0);
  crdata[trap].COUNT = 3;

  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_TRUE(is_world_map());
  player_record.day_counter += 3;
  // Draws under which the land sends an animal heavy enough for a pit.
  seed_random(4);
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_FALSE(is_world_map());

  // The catch came near the trap always active, and the map's catch-up for
  // the days away has let it walk on since.
  int caught = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    if (crdata[row].TYPE != entry_creature) continue;
    ++caught;
    EXPECT_EQ(creature_table[entry_creature_index(row)].daily_rhythm, rhythm_always);
  }
  EXPECT_EQ(caught, 1);
  EXPECT_GE(find_crdata_entry(entry_trap, tx, ty), 0);
}

}  // namespace
