// A dozen creatures living on a local map for a thousand turns of the world:
// they wander by day, sleep at night away from the player, and a dog that
// sees a wolf calls its alarm no more often than its pause allows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"

namespace {

constexpr int animals = 12;
constexpr int dog = 0, wolf = 1;
constexpr int turns_by_day = 500, turns_by_night = 500;
constexpr int alarm_pause = 5;
constexpr int sleep_away = 30;

class CreatureLife : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    seed_random(7);
    harness::creature_map();
    player_x = player_y = 100;
    harness::only_entries({});
    for (int n = 0; n < animals; ++n) {
      CreatureRecord& c = harness::put_creature(n, 260 + (n % 4) * 20, 260 + (n / 4) * 20);
      c.kind_code = 600 + n;
      c.Pakene = 30;
      c.habitat = n == animals - 1 ? habitat_flier : habitat_land;
    }
    creature_table[dog].kind_code = creature_kind_dog;
    creature_table[wolf].kind_code = creature_kind_wolf;
    creature_table[wolf].ruokavalio[0] = 0x2;
    crdata[harness::entry_of(wolf)].x = 266;
  }
  // One tick of the world; the turns on which the dog called.
  void tick(int turn, std::vector<int>& alarms) {
    record_noise(0, 0, 0, 0);
    CreatureMove();
    const NoiseEvent& n = perception_state.last_noise;
    if (n.level == 3 && n.source == dog) alarms.push_back(turn);
  }
};

TEST_F(CreatureLife, AThousandTurnsOfDayAndNight) {
  std::vector<int> alarms;
  std::vector<bool> moved(animals, false);
  std::vector<int> start_x(animals), start_y(animals);
  for (int n = 0; n < animals; ++n) start_x[n] = creature_x(n), start_y[n] = creature_y(n);

  for (int turn = 0; turn < turns_by_day; ++turn) {
    tick(turn, alarms);
    for (int n = 0; n < animals; ++n)
      if (creature_x(n) != start_x[n] || creature_y(n) != start_y[n]) moved[n] = true;
  }
  for (int n = 0; n < animals; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(moved[n]) << "it wandered by day";
    EXPECT_NE(creature_table[n].state, state_asleep) << "nobody sleeps at noon";
  }
  EXPECT_FALSE(alarms.empty()) << "the dog met the wolf";

  player_record.hour = 2;
  for (int turn = turns_by_day; turn < turns_by_day + turns_by_night; ++turn) tick(turn, alarms);
  for (int n = 0; n < animals; ++n) {
    SCOPED_TRACE(n);
    bool near_player = distance_to_player(creature_x(n), creature_y(n)) <= sleep_away;
    EXPECT_TRUE(creature_table[n].state == state_asleep || near_player) << "asleep at night";
  }
  for (size_t i = 1; i < alarms.size(); ++i) EXPECT_GE(alarms[i] - alarms[i - 1], alarm_pause) << alarms[i];
}

}  // namespace
