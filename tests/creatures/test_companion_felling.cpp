// A companion told to fell trees where trees can be felled.
#include <gtest/gtest.h>

#include <cstring>

#include "core/object_codes.h"
#include "core/objects.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/goal_codes.h"
#include "creatures/talk.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

// Spruce is laid over x and y 220..239, around the companion at (232, 230). The expected result is
// four fell-tree goals in slots 0..3, slot 4 empty, one spoken line, and the talk marked over.
TEST(CompanionFelling, FourFellGoalsAreQueuedAndTheRunEnds) {
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::creature_map();
  for (int x = 220; x < 240; ++x)
    for (int y = 220; y < 240; ++y) set_terrain(x, y, terrain_spruce);
  CreatureRecord& c = harness::put_creature(0, 232, 230, body_person);
  c.companion_flags = companion_bit;
  c.carried_ids[0] = harness::unique_object(20, category_weapon, "Axe");  // the tool felling needs
  // The item is made as a plain weapon, so both its kind and its skill text are set here.
  unique_object_table[20].ESINE = type_axe;
  std::strcpy(unique_object_table[20].Skill, "AXE");
  // A wander goal in slot 0 must be overwritten, showing that the queued goals replace the old
  // ones rather than follow them.
  c.goal_codes[0] = goal_wander;
  talk_state.partner = 0;
  // Set to 0 first, so the 1 checked afterwards can only come from act_on_reply.
  talk_state.over = 0;
  act_on_reply("[FELL COMMAND]");
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(c.goal_codes[slot], goal_fell_tree) << slot;
  EXPECT_EQ(c.goal_codes[4], goal_none);
  EXPECT_EQ(harness::spoken_by(0), (std::vector<std::string>{"Very well. I go fell some good, big trunks down."}));
  EXPECT_EQ(talk_state.over, 1);
}

}  // namespace
