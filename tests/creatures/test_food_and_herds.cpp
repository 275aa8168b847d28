// Hungry animals finding food, herds keeping together and sharing goals, and
// pets following the player.
#include <gtest/gtest.h>

#include <vector>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "health/health.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

constexpr int32_t eats_small_game = 0x2;
constexpr int32_t eats_carrion = 0x10000;
constexpr int32_t eats_any_food = 0x200000;

class FoodAndHerds : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    harness::creature_map();
    seed_random(7);
  }
  // A hungry wolf at (230, 240) with the two diet words.
  CreatureRecord& wolf(int row, int32_t diet1, int32_t diet2, int x = 230, int y = 240) {
    // The wolf is returned by reference, so each test can change its weight, state or energy after
    // it is placed. The same row can be placed again once the entry table is emptied.
    CreatureRecord& c = harness::put_creature(row, x, y, body_wolf);
    c.kind_code = creature_kind_wolf;
    c.ruokavalio[0] = diet1;
    c.ruokavalio[1] = diet2;
    // Energy -1 lies below every hunger line the tests check, for example 1400 and 2660 for an 80
    // lb wolf, so a freshly made wolf always counts as hungry.
    c.energy = -1;
    c.Pakene = 1;  // fights back: no passive kind
    return c;
  }
  // A step of the creature's turn; the turn's bookkeeping then reads where it stands.
  template <typename Fn>
  void turn_of(int row, Fn step) {
    // The step runs first, and only then are current_x and current_y copied from the entry's
    // crdata cell. Copying them before the step would leave the fields one move behind.
    step();
    creature_table[row].current_x = crdata[harness::entry_of(row)].x;
    creature_table[row].current_y = crdata[harness::entry_of(row)].y;
  }
  int food_on_ground(int x, int y) {
    // Each call registers the bread as unique object 1 and puts it in the first crdata row whose
    // TYPE is entry_empty. The scan expects such a row to exist, and the placed entry's index is
    // returned.
    int id = harness::unique_object(1, category_food, "bread");
    int r = 0;
    while (crdata[r].TYPE != entry_empty) ++r;
    return harness::place_entry(r, entry_item, x, y, id);
  }
};

// An 80 lb wolf that eats no meat holds 35 energy a pound, 2800: hungry below
// half of it, 1400, and after a meal below 95 % of it, 2660.
TEST_F(FoodAndHerds, WhenAndHowFarAHungryAnimalLooksForFood) {
  // The result column reads as follows: 1 means a goal was set, 0 means no search was made (no
  // diet, or not hungry), and -1 means hungry with no food within reach.
  struct Case {
    const char* what;
    int32_t diet2;
    int mode;
    int energy;
    int food_dx;  // 0: no food on the ground
    int result;
  };
  const Case cases[] = {
      {"no diet at all", 0, 0, -1, 1, 0},
      {"energy at half the capacity is no hunger", eats_any_food, 0, 1400, 1, 0},
      {"one below half is", eats_any_food, 0, 1399, 1, 1},
      {"after a meal, energy at 95 % is no hunger", eats_any_food, 1, 2660, 1, 0},
      {"after a meal, one below 95 % is", eats_any_food, 1, 2659, 1, 1},
      {"food 100 cells away is still chosen", eats_any_food, 0, -1, 100, 1},
      {"food 101 cells away is not", eats_any_food, 0, -1, 101, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Emptying the entries first keeps the bread from an earlier case off the map, so each case
    // sees only its own food.
    harness::only_entries({});
    CreatureRecord& c = wolf(0, 0, k.diet2);
    c.Paino = 80;
    c.energy = static_cast<int16_t>(k.energy);
    // The food lies food_dx cells east on the wolf's row, so the cases at 100 and 101 mark the
    // outer edge of the search.
    if (k.food_dx) food_on_ground(230 + k.food_dx, 240);
    EXPECT_EQ(ravinnonhankinta(0, harness::entry_of(0), k.mode), k.result);
    // Goal slot 0 becomes goal_eat_food only on a result of 1; on 0 or -1 it stays goal_none.
    EXPECT_EQ(c.goal_codes[0], k.result == 1 ? goal_eat_food : goal_none);
  }
}

TEST_F(FoodAndHerds, CarrionThenPreyThenGroundFood) {
  struct Case {
    const char* what;
    bool carcass, prey;
    int goal;
  };
  // The bread lies 1 cell from the wolf, the live hare 10 cells and the carcass 20 cells. The
  // choice therefore follows the kind of food, carrion first, and not its distance.
  const Case cases[] = {
      {"carrion wins over prey and nearer food", true, true, goal_eat_carcass},
      {"prey wins over nearer food", false, true, goal_hunt},
      {"food on the ground last", false, false, goal_eat_food},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    wolf(0, eats_carrion | eats_small_game, eats_any_food);
    food_on_ground(231, 240);
    if (k.prey) harness::put_creature(1, 240, 240, body_hare).SOTU = 1001;
    if (k.carcass) {
      // A carcass needs both changes: the hare's state set to dead and its crdata entry retyped to
      // entry_carcass.
      harness::put_creature(2, 250, 240, body_hare).state = state_dead;
      crdata[harness::entry_of(2)].TYPE = entry_carcass;
    }
    EXPECT_EQ(ravinnonhankinta(0, harness::entry_of(0), 0), 1);
    EXPECT_EQ(creature_table[0].goal_codes[0], k.goal);
  }
}

TEST_F(FoodAndHerds, NoHuntNearASettlement) {
  wolf(0, eats_small_game, 0);
  harness::put_creature(1, 235, 240, body_hare);
  // Only the world terrain east of the player's block is switched between village and ground. The
  // same wolf and hare then give 0 and 1, so that cell alone decides the hunt.
  int i = layer_index(player_world_x() + 1, player_world_y());
  world_layers.world_terrain[i] = terrain_village;
  EXPECT_EQ(Saalista(0, 1), 0);
  world_layers.world_terrain[i] = terrain_ground;
  EXPECT_EQ(Saalista(0, 1), 1);
}

TEST_F(FoodAndHerds, HerdsFormKeepTogetherAndHuntTogether) {
  CreatureRecord& lone = wolf(0, eats_small_game, 0);
  // herd_leader on a wolf with no mates returns its own row and gives it a nonzero lauma.
  EXPECT_EQ(herd_leader(0), 0) << "a lone wolf leads a herd of one";
  EXPECT_NE(lone.lauma, 0);

  struct Case {
    int distance;
    int walks;
  };
  // A second wolf 11 cells east walks to keep up with the leader (returns 1), while one at 10
  // cells does not (returns 0).
  for (Case k : {Case{11, 1}, Case{10, 0}}) {
    SCOPED_TRACE(k.distance);
    harness::only_entries({});
    // Row 0 is reset to a default record so that the herd formed in the previous case does not
    // carry over.
    creature_table[0] = CreatureRecord{};
    wolf(0, eats_small_game, 0);
    wolf(1, eats_small_game, 0, 230 + k.distance, 240);
    EXPECT_EQ(herd_leader(0), 0);
    EXPECT_EQ(keep_up_with_herd(1, harness::entry_of(1)), k.walks);
  }

  harness::only_entries({});
  // Both wolves are reset, then a sleeping herd mate is put 3 cells from the leader and a hare 6
  // cells from it.
  creature_table[0] = creature_table[1] = CreatureRecord{};
  wolf(0, eats_small_game, 0);
  CreatureRecord& sleeper = wolf(1, eats_small_game, 0, 233, 240);
  sleeper.state = state_asleep;
  harness::put_creature(2, 236, 240, body_hare).SOTU = 1042;
  // The leader's Saalista also wakes the sleeping mate and gives it goal_hunt, with the same
  // hare's SOTU 1042 as the goal extra.
  ASSERT_EQ(Saalista(0, 1), 1);
  EXPECT_NE(sleeper.state, state_asleep);
  EXPECT_EQ(sleeper.goal_codes[0], goal_hunt);
  EXPECT_EQ(sleeper.goal_extras[0], 1042);
}

TEST_F(FoodAndHerds, PetsFollowTheirRange) {
  CreatureRecord& dog = harness::put_creature(0, 240, 230, body_dog);
  dog.kind_code = creature_kind_dog;
  dog.OMISTAJA = creature_the_player;
  for (int turn = 0; turn < 40; ++turn) {
    turn_of(0, [] { companion_follow(0, 1); });
  }
  // The larger of the two axis gaps, so a diagonal neighbour is at distance 1.
  int d = std::max(std::abs(dog.current_x - player_x), std::abs(dog.current_y - player_y));
  EXPECT_GE(d, 1);
  EXPECT_LE(d, 5) << "an obeying pet keeps within 1..5";

  // With the tied role, ten more turns bring the dog to within one cell of the player.
  dog.role_code = role_tied_pet;
  for (int turn = 0; turn < 10; ++turn) turn_of(0, [] { companion_follow(0, 1); });
  d = std::max(std::abs(dog.current_x - player_x), std::abs(dog.current_y - player_y));
  EXPECT_LE(d, 1) << "a leashed pet stays beside the player";
}

TEST_F(FoodAndHerds, AnObeyingPetsRangeIsOneMoreThanADrawBelowFive) {
  struct Case {
    const char* what;
    int distance;
    int steps;
  };
  const Case cases[] = {{"at the widest range", 5, 0}, {"one past it", 6, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    CreatureRecord& dog = harness::put_creature(0, player_x + k.distance, player_y, body_dog);
    dog.kind_code = creature_kind_dog;
    dog.OMISTAJA = creature_the_player;
    // Every draw but the second is 0.
    std::vector<int> raw(1000, 0);
    raw[1] = 9;  // the redraw gives 9 % 5 = 4: range 5
    harness::ScriptedRandom draws(raw);
    // With a range of 5, a dog 5 cells off takes no step and one 6 cells off takes one.
    EXPECT_EQ(companion_follow(0, 1), k.steps);
  }
}

TEST_F(FoodAndHerds, EatNowIsAnsweredByWhatThePetFinds) {
  struct Case {
    const char* what;
    bool fed;  // energy at its capacity, else -1
    bool food;
    const char* answer;
  };
  const Case cases[] = {
      {"not hungry", true, true, "turns its head away"},
      {"food near", false, true, "goes for the food"},
      {"nothing to eat", false, false, "finds nothing to eat"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    // The pet is built with the wolf helper, which gives it eats_any_food in its second diet word,
    // and is then given to the player.
    CreatureRecord& dog = wolf(0, 0, eats_any_food, 232, 230);
    dog.OMISTAJA = creature_the_player;
    // creature_energy_cap(0) puts energy exactly at capacity, which is the not-hungry case.
    dog.energy = static_cast<int16_t>(k.fed ? creature_energy_cap(0) : -1);
    if (k.food) food_on_ground(234, 230);
    // Each case shows a line containing "to eat" and then the one answer that fits the pet's
    // hunger and the food present.
    pet_eat_command(0);
    EXPECT_TRUE(harness::shown("to eat"));
    EXPECT_TRUE(harness::shown(k.answer));
  }
}

TEST_F(FoodAndHerds, AShoutOutOfSightIsHeardWithItsWords) {
  // The shouter cannot be seen, so its words are shown quoted after "Someone shouts:".
  harness::put_creature(0, 230, 215, body_person);  // out of the view, within hearing
  npc_shout(0, "Stop at once!");
  EXPECT_TRUE(harness::shown("Someone shouts: \"Stop at once!\""));
}

}  // namespace
