// Traps that spring: what each catches, walking into one, holding and letting go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "health/health.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/step_fixture.h"
#include "wilderness/trap_entries.h"
#include "wilderness/traps.h"
#include "wilderness/wilderness.h"
#include "world/terrain_codes.h"

namespace {

// Each case sets up its own entries, so the fixture only builds the creature map.
class Traps : public ::testing::Test {
 protected:
  harness::FreshGame game_{harness::Outward::recorded_only};
  void SetUp() override { harness::creature_map(); }
};

TEST_F(Traps, WhatEachConstructionCatches) {
  struct Case {
    const char* what;
    int body_class;
    float pounds;
    int grade;
    bool lever, small, big, heavy, pit, staked;
  };
  // Within these cases, the lever holds 2 to 5 lb, the small deadfall 4 to 7, the big deadfall 11
  // to 45, the heavy deadfall 31 and up, and both pits 30 and up. Nothing holds 8 to 10 lb, a
  // person fits only the pits, and grade 0 holds nothing.
  const Case cases[] = {
      {"2 lb", 2, 2, 3, true, false, false, false, false, false},
      {"3 lb", 2, 3, 3, true, false, false, false, false, false},
      {"4 lb", 2, 4, 3, true, true, false, false, false, false},
      {"5 lb", 2, 5, 3, true, true, false, false, false, false},
      {"6 lb", 2, 6, 3, false, true, false, false, false, false},
      {"7 lb", 2, 7, 3, false, true, false, false, false, false},
      {"8 lb", 2, 8, 3, false, false, false, false, false, false},
      {"10 lb", 2, 10, 3, false, false, false, false, false, false},
      {"11 lb", 2, 11, 3, false, false, true, false, false, false},
      {"30 lb", 2, 30, 3, false, false, true, false, true, true},
      {"31 lb", 2, 31, 3, false, false, true, true, true, true},
      {"40 lb", 2, 40, 3, false, false, true, true, true, true},
      {"45 lb", 2, 45, 3, false, false, true, true, true, true},
      {"46 lb", 2, 46, 3, false, false, false, true, true, true},
      {"300 lb", 2, 300, 3, false, false, false, true, true, true},
      {"a person", body_person, 150, 3, false, false, false, false, true, true},
      {"grade 0", 2, 40, 0, false, false, false, false, false, false},
  };
  const int kinds[] = {trap_light_lever, trap_small_deadfall, trap_big_deadfall, trap_heavy_deadfall_bear,
                       trap_pit,         trap_pit_with_stakes};
  for (const Case& c : cases) {
    // The weight and body class are given only through current_creature, and trap_can_catch is
    // called with -1.
    current_creature = CreatureRecord{};
    current_creature.body_class = static_cast<uint8_t>(c.body_class);
    current_creature.Paino = c.pounds;
    const bool expected[] = {c.lever, c.small, c.big, c.heavy, c.pit, c.staked};
    for (int k = 0; k < 6; ++k) {
      // The table is emptied before each kind so that only one trap stands on (240, 240).
      harness::only_entries({});
      const int row = trap_entry_at(240, 240, kinds[k], c.grade);
      EXPECT_EQ(trap_can_catch(row, -1), expected[k] ? 1 : 0) << c.what << ", kind " << kinds[k];
    }
  }
}

TEST_F(Traps, ThePlayerSpringsALeverTrapAndIsNeverHeld) {
  harness::only_entries({});
  const int row = trap_entry_at(player_x, player_y, trap_light_lever, 3);
  // -1 is the player here. The walk springs the trap and returns 1.
  EXPECT_EQ(walk_into_trap(-1, player_x, player_y), 1);
  EXPECT_EQ(crdata[row].Activity, activity_trap_triggered);
  EXPECT_STREQ(last_injury_cause, "Walked into a light lever trap");
  EXPECT_EQ(walk_into_trap(-1, player_x, player_y), 0) << "a sprung trap springs no more";
  // The player is never held, even by a sprung trap.
  EXPECT_EQ(trap_holds(row, -1), 0);
  EXPECT_EQ(release_trap(row), 1);
  EXPECT_EQ(crdata[row].Activity, activity_none);
  // A second release finds nothing sprung and returns 0.
  EXPECT_EQ(release_trap(row), 0);
}

TEST_F(Traps, AHeldAnimalNeedsAGradeOfTwo) {
  struct Case {
    int grade;
    float pounds;
    int held;
  };
  // A big deadfall of grade 1 does not hold 40 lb, while grades 2 and 5 do. 8 lb is below the big
  // deadfall's range, so grade 3 does not hold it either.
  for (const Case& c : {Case{1, 40, 0}, Case{2, 40, 1}, Case{5, 40, 1}, Case{3, 8, 0}}) {
    harness::only_entries({});
    CreatureRecord& animal = harness::put_creature(0, 240, 240);
    animal.Paino = c.pounds;
    const int row = trap_entry_at(240, 240, trap_big_deadfall, c.grade);
    // The trap is marked sprung directly, so only the hold rule is checked.
    crdata[row].Activity = activity_trap_triggered;
    EXPECT_EQ(trap_holds(row, 0), c.held) << "grade " << c.grade << ", " << c.pounds << " lb";
  }
}

TEST_F(Traps, AnAnimalTooHeavyForItNeverSpringsIt) {
  harness::only_entries({});
  CreatureRecord& bear = harness::put_creature(0, 239, 240);
  bear.Paino = 300;
  const int row = trap_entry_at(240, 240, trap_big_deadfall, 3);
  // 300 lb is above the big deadfall's 45 lb limit, so the walk returns 0 and the trap stays
  // armed.
  EXPECT_EQ(walk_into_trap(0, 240, 240), 0);
  EXPECT_EQ(crdata[row].Activity, activity_trap_armed);
}

// The player walking onto a lever trap takes one blunt hit; a person falling
// into a staked pit is pierced by one to four stakes.
TEST_F(Traps, WalkingInHurts) {
  struct Case {
    int who;
    int kind;
    int least_hits, most_hits;
    int wound_kind;
  };
  // The player on a lever trap takes exactly one wound of kind 1. A 150 lb person in a staked pit
  // takes one to four wounds of kind 3.
  for (const Case& c : {Case{-1, trap_light_lever, 1, 1, 1}, Case{0, trap_pit_with_stakes, 1, 4, 3}}) {
    int fewest = 99, most = 0;
    // Thirty seeds are tried, and the fewest and most hits seen across them must equal the
    // expected bounds exactly.
    for (int seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(seed);
      seed_random(seed);
      harness::only_entries({});
      reset_message_window();
      // The wound arrays are cleared for every seed so that only this walk's wounds are counted.
      std::memset(player_record.wound_kind, 0, sizeof player_record.wound_kind);
      std::memset(player_record.wound_pain, 0, sizeof player_record.wound_pain);
      // The person starts beside the trap square and walks onto (240, 240). The player walks onto
      // its own square.
      if (c.who >= 0) harness::put_creature(c.who, 241, 240, body_person).Paino = 150;
      const int x = c.who >= 0 ? 240 : player_x, y = c.who >= 0 ? 240 : player_y;
      const int row = trap_entry_at(x, y, c.kind, 3);
      ASSERT_EQ(walk_into_trap(c.who, x, y), 1);
      EXPECT_EQ(crdata[row].Activity, activity_trap_triggered);
      int hits = 0;
      // All 20 wound slots are read. Each non-empty slot is one hit and must be of the expected
      // kind.
      for (int slot = 0; slot < 20; ++slot) {
        const WoundRecord w = read_wound(c.who, slot);
        if (w.kind == 0) continue;
        ++hits;
        EXPECT_EQ(w.kind, c.wound_kind);
      }
      fewest = std::min(fewest, hits);
      most = std::max(most, hits);
    }
    EXPECT_EQ(fewest, c.least_hits) << c.kind;
    EXPECT_EQ(most, c.most_hits) << c.kind;
  }
}

}  // namespace
