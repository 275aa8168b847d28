// The kind of creature met: weights by region, kills and arrivals in the
// area, the predators' mode and no kind twice running.
#include <gtest/gtest.h>

#include <set>
#include <vector>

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

// The fixture's helper passes the player's world position, so kills and boosts noted "here" count
// for every choice.
class EncounterKinds : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override { harness::creature_map(); }
  int chosen(int region, int mode) { return choose_encounter_kind(region, player_world_x(), player_world_y(), mode); }
};

// Over 40 seeds the predators mode must give each of the four predator kinds at least once and
// nothing else.
TEST_F(EncounterKinds, PredatorsModeGivesOnlyPredators) {
  const std::set<int> predators = {creature_kind_glutton, creature_kind_bear, creature_kind_lynx, creature_kind_wolf};
  std::set<int> seen;
  for (int seed = 1; seed <= 40; ++seed) {
    seed_random(seed);
    seen.insert(chosen(region_eastern, encounter_predators));
  }
  EXPECT_EQ(seen, predators);
}

// In the west a draw of 8 from 9 sets threshold 9. Plainly only the squirrel reaches it, but nine
// boar boosts bring in the boar at weight 0. One squirrel kill leaves no candidate, and the choice
// gives 0.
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
    // A second fresh game per case, so boosts and kills of one case do not carry into the next.
    harness::FreshGame fresh{harness::Outward::recorded_only};
    harness::creature_map();
    for (int i = 0; i < k.boosts_of_boar; ++i) boost_encounters_here(creature_kind_wild_boar);
    for (int i = 0; i < k.squirrel_kills; ++i) note_kill_here(creature_kind_squirrel);
    // The threshold 9, then the draw among the one candidate.
    harness::ScriptedRandom script(k.kind ? harness::draws_giving({{8, 9}, {0, 1}}) : harness::draws_giving({{8, 9}}));
    EXPECT_EQ(chosen(region_western, encounter_any), k.kind);
  }
}

// The kinds that can come at each threshold 1..9 in each region are those
// whose weight there reaches it (no season or water rule on this map).
TEST_F(EncounterKinds, EachRegionsWeightsDecideWhatCanCome) {
  // Expected weights per region; a kind can come at threshold t when its weight there is at least
  // t.
  struct Row {
    int kind;
    int weight[3];  // eastern, western, northern
  };
  // clang-format off
  const Row rows[] = {
      //  kind                                east west north
      {creature_kind_bear,                  {3,   2,   3}},
      {creature_kind_wild_boar,             {1,   0,   0}},
      {creature_kind_wild_sow,              {1,   0,   0}},
      {creature_kind_lynx,                  {2,   3,   3}},
      {creature_kind_wolf,                  {2,   1,   2}},
      {creature_kind_stag,                  {5,   4,   1}},
      {creature_kind_elk,                   {5,   4,   1}},
      {creature_kind_squirrel,              {9,   9,   9}},
      {creature_kind_hare,                  {7,   6,   7}},
      {creature_kind_fox,                   {6,   5,   5}},
      {creature_kind_snake,                 {2,   3,   1}},
      {creature_kind_beaver,                {4,   4,   1}},
      {creature_kind_glutton,               {2,   1,   3}},
      {creature_kind_forest_reindeer,       {4,   6,   7}},
      {creature_kind_black_grouse,          {8,   6,   6}},
      {creature_kind_capercaillie,          {6,   6,   6}},
      {creature_kind_swan,                  {7,   7,   7}},
      {creature_kind_mallard,               {8,   7,   7}},
      {creature_kind_tufted_duck,           {7,   6,   5}},
      {creature_kind_ermine,                {4,   3,   4}},
      {creature_kind_weasel,                {3,   3,   3}},
      {creature_kind_polecat,               {1,   2,   1}},
      {creature_kind_pine_marten,           {3,   2,   2}},
      {creature_kind_badger,                {5,   4,   3}},
      {creature_kind_arctic_fox,            {2,   0,   5}},
      {creature_kind_rozadev_warrior,       {2,   1,   0}},
      {creature_kind_foreign_trader,        {2,   3,   1}},
      {creature_kind_adventurer,            {3,   3,   2}},
      {creature_kind_woodsman,              {3,   1,   3}},
  };
  // clang-format on
  const int regions[] = {region_eastern, region_western, region_northern};
  for (int r = 0; r < 3; ++r) {
    for (int threshold = 1; threshold <= 9; ++threshold) {
      SCOPED_TRACE(testing::Message() << "region " << regions[r] << ", threshold " << threshold);
      std::set<int> expected;
      for (const Row& row : rows)
        if (row.weight[r] >= threshold) expected.insert(row.kind);
      // The draw j picks place j modulo the number of candidates: one draw
      // more than the kinds expected shows every candidate, and one too many.
      std::set<int> seen;
      for (int j = 0; j <= static_cast<int>(expected.size()); ++j) {
        // Clears the last kind chosen, so the rule against the same kind twice running cannot hide
        // a candidate from this sweep.
        encounter_memory.last_kind = 0;
        harness::Draws draws = harness::draws_giving({{threshold - 1, 9}});
        // After the threshold draw, j + 1 and j feed the candidate choice, and the zeros answer
        // any further draws.
        draws.insert(draws.end(), {j + 1, j, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        harness::ScriptedRandom script(draws);
        seen.insert(chosen(regions[r], encounter_any));
      }
      EXPECT_EQ(seen, expected);
    }
  }
}

// Nine boar boosts bring the boar into the western choices beside the rest; over 30 seeded choices
// no result is 0 and none repeats the one before.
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
