// The kind of creature met: weights by region, kills and arrivals in the
// area, the predators' mode and no kind twice running.
#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creatures.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/markers.h"

namespace {

class EncounterKinds : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override { harness::creature_map(); }
  int chosen(int region, int mode) { return choose_encounter_kind(region, player_world_x(), player_world_y(), mode); }
};

TEST_F(EncounterKinds, PredatorsModeGivesOnlyPredators) {
  const std::set<int> predators = {creature_kind_glutton, creature_kind_bear, creature_kind_lynx, creature_kind_wolf};
  std::set<int> seen;
  for (int seed = 1; seed <= 40; ++seed) {
    seed_random(seed);
    seen.insert(chosen(region_eastern, encounter_predators));
  }
  EXPECT_EQ(seen, predators);
}

TEST_F(EncounterKinds, KillsAndArrivalsInTheAreaChangeTheWeights) {
  struct Case {
    const char* what;
    int boosts_of_boar;  // western weight 0
    int squirrel_kills;
    int kind;
  };
  const Case cases[] = {
      {"at threshold 9 only the squirrel", 0, 0, creature_kind_squirrel},
      {"a kind of weight 0 comes with boosts", 9, 9, creature_kind_wild_boar},
      {"kills take the squirrel away", 0, 1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::FreshGame fresh{harness::Outward::recorded_only};
    harness::creature_map();
    for (int i = 0; i < k.boosts_of_boar; ++i) boost_encounters_here(creature_kind_wild_boar);
    for (int i = 0; i < k.squirrel_kills; ++i) note_kill_here(creature_kind_squirrel);
    // The threshold 9, then the draw among the one candidate.
    harness::ScriptedRandom script(k.kind ? harness::draws_giving({{8, 9}, {0, 1}}) : harness::draws_giving({{8, 9}}));
    EXPECT_EQ(chosen(region_western, encounter_any), k.kind);
  }
}

TEST_F(EncounterKinds, NeverTheSameKindTwiceWhileAnotherCanCome) {
  for (int i = 0; i < 9; ++i) boost_encounters_here(creature_kind_wild_boar);
  seed_random(3);
  int last = chosen(region_western, encounter_any);
  for (int n = 0; n < 30; ++n) {
    int kind = chosen(region_western, encounter_any);
    ASSERT_NE(kind, 0);
    EXPECT_NE(kind, last);
    last = kind;
  }
}

}  // namespace
