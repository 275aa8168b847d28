// Applying carried tools, and what happens now and then on the wilderness map.
#include <gtest/gtest.h>

#include <cstring>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "wilderness/outdoor_work.h"
#include "wilderness/wilderness.h"
#include "woodcraft_fixture.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

// The pit square is east of the player's start.
constexpr int pit_x = 231, pit_y = 230;

class ToolUse : public Woodcraft {
 protected:
  // Returns the inventory slot the shovel was put into.
  static int shovel() { return carry_tool(10, category_weapon, "Shovel", type_shovel_310); }
};

TEST_F(ToolUse, AShovelDigsAPitAndFillsItAgain) {
  const int slot = shovel();
  harness::put_terrain(pit_x, pit_y, terrain_ground);
  struct Step {
    int terrain;
    const char* said;
  };
  for (const Step& step :
       {Step{terrain_hole_in_the_ground, "You managed to dig a pit."}, Step{terrain_ground, "You filled the hole."}}) {
    harness::choose_squares({{pit_x, pit_y}});
    const int start = player_record.total_minutes;
    apply_tool(slot);
    EXPECT_EQ(player_record.total_minutes - start, 108) << "STRENGTH 12 with the right shovel";
    EXPECT_EQ(get_terrain(pit_x, pit_y), step.terrain);
    EXPECT_TRUE(harness::shown(step.said)) << step.said;
  }
  // The 108 minutes are 144 less 3 for each point of STRENGTH 12. At 50 percent, the same work
  // takes 216 minutes, twice as long.
  EXPECT_EQ(work_time_by_percent(144 - 3 * 12, 50), 216) << "a shovel half as good";
}

TEST_F(ToolUse, ASwordIsNoTool) {
  const int slot = carry_tool(10, category_weapon, "Sword", 0, "SWORD");
  apply_tool(slot);
  EXPECT_TRUE(harness::shown("That's not a tool!"));
  // The refused sword stays in the slot with its count of 1.
  EXPECT_EQ(player_record.inventory_counts[slot], 1);
}

TEST_F(ToolUse, ALightWithoutFuelStaysOut) {
  const int slot = carry_tool(10, category_tool, "Torch", 0, "tuntematon", sub_light);
  // An octype of 0 leaves the torch unlit even with a fire entry next to the player, and its
  // use_state stays 0.
  unique_object_table[10].octype = 0;
  harness::only_entries({harness::entry(entry_fire, pit_x, pit_y, 0, 10)});
  apply_tool(slot);
  EXPECT_TRUE(harness::shown("Your torch has burnt out and can't be lighted."));
  ObjectRecord torch{};
  get_object_record(&torch, player_record.inventory_ids[slot]);
  EXPECT_EQ(torch.use_state, 0);
}

TEST_F(ToolUse, SkisOffWhileSkiingPutsThePlayerOnFoot) {
  const int slot = carry_tool(10, category_tool, "Skis", 0, "SKIING", sub_skis);
  // The skis start worn (use_state 1) while the player is skiing.
  unique_object_table[10].use_state = 1;
  player_record.movement_mode = movement_skiing;
  auto worn = [slot] {
    ObjectRecord skis{};
    get_object_record(&skis, player_record.inventory_ids[slot]);
    return skis.use_state;
  };
  // Taking the skis off puts the player on foot. Putting them back on marks them worn but leaves
  // the mode at walking.
  apply_tool(slot);
  EXPECT_TRUE(harness::shown("You take off your skis."));
  EXPECT_EQ(worn(), 0);
  EXPECT_EQ(player_record.movement_mode, movement_walking);
  apply_tool(slot);
  EXPECT_EQ(worn(), 1);
  EXPECT_EQ(player_record.movement_mode, movement_walking);
}

TEST_F(ToolUse, StepsAlongTheAxes) {
  // The distances along the two axes are summed and compared with the limit, which itself counts.
  // So 4 plus 4 passes at 8, and 5 plus 4 fails.
  EXPECT_EQ(within_steps(10, 10, 14, 14, 8), 1);
  EXPECT_EQ(within_steps(10, 10, 15, 14, 8), 0);
  EXPECT_EQ(within_steps(10, 10, 2, 10, 8), 1);
}

class Happenings : public Woodcraft {
 protected:
  void SetUp() override {
    Woodcraft::SetUp();
    // All of the wilderness map is heathland, and template 7 is the kind that group entries below
    // refer to.
    harness::flat_world_map(terrain_heathland);
    // The roaming group's kind: a wolf pack.
    creature_templates[7] = CreatureRecord{};
    creature_templates[7].body_class = 2;
    std::strcpy(creature_templates[7].kind_name, "wolf");
  }
  // Counts the wound slots holding kind 10, the wound the influenza test expects to appear once.
  static int influenza_slots() {
    int n = 0;
    for (int slot = 0; slot < wound_slot_count; ++slot) n += player_record.wound_kind[slot] == 10 ? 1 : 0;
    return n;
  }
  // A group entry of template 7, placed at the given offset from the player.
  static CrdataEntry group_at(int dx, int dy) { return harness::entry(entry_group, player_x + dx, player_y + dy, 7); }
};

TEST_F(Happenings, ADistantSoundOfAGroupWithinEightSteps) {
  struct Case {
    int roll;
    int dx, dy;
    bool heard;
  };
  // The draw is the roll less 1 out of 100. A roll up to 20 is heard when the group is within 8
  // steps, so 5 plus 3 is heard and 5 plus 4 is not, and a roll of 21 is never heard.
  const Case cases[] = {
      {20, 5, 3, true},
      {20, 5, 4, false},  // nine steps away
      {21, 5, 3, false},
  };
  for (const Case& c : cases) {
    harness::forget_shown();
    harness::only_entries({group_at(c.dx, c.dy)});
    harness::ScriptedRandom script(then_quiet({{c.roll - 1, 100}}));
    random_happening();
    EXPECT_EQ(harness::shown("Far off to the"), c.heard) << c.roll << " at " << c.dx << ", " << c.dy;
  }
}

TEST_F(Happenings, ACompanionInTheLastRowStaysWhereItIs) {
  // The last live row holds a companion. The sound still comes from the group 2 squares east, the
  // row before the companion's is cleared afterwards, and the companion's row is untouched.
  CreatureRecord& companion = creature_table[kLiveCreatureRows - 1];
  companion.body_class = body_person;
  std::strcpy(companion.kind_name, "Companion");
  harness::only_entries({group_at(2, 0)});
  harness::ScriptedRandom script(then_quiet({{0, 100}}));
  random_happening();
  EXPECT_TRUE(harness::shown("Far off to the E you hear the sounds of"));
  EXPECT_STREQ(creature_table[kLiveCreatureRows - 1].kind_name, "Companion");
  EXPECT_EQ(creature_table[kLiveCreatureRows - 2].body_class, 0) << "the scratch row is cleared again";
}

TEST_F(Happenings, InfluenzaOnceAndNeverTwiceAndNothingOnALocalMap) {
  // Rolls 95 and 96 both report that something happens, yet the influenza wound stays in a single
  // slot and its message is shown only once.
  for (const int roll : {95, 96}) {
    harness::ScriptedRandom script(then_quiet({{roll - 1, 100}}));
    random_happening();
    EXPECT_TRUE(harness::shown("Something happens..."));
    EXPECT_EQ(influenza_slots(), 1) << roll;
  }
  EXPECT_EQ(harness::times_shown("You have caught influenza"), 1);
  // On a local map, a roll of 95 brings no happening.
  harness::flat_local_map(terrain_ground);
  harness::forget_shown();
  harness::ScriptedRandom script(then_quiet({{94, 100}}));
  random_happening();
  EXPECT_FALSE(harness::shown("Something happens..."));
}

}  // namespace
