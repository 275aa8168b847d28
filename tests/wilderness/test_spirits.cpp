// The spirits of forest and water: what acts do to the balances, what rituals
// make of them, and the night encounter with its offer to learn a ritual.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/course_events.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "creatures/creatures.h"
#include "screen/messages.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "support/step_fixture.h"
#include "wilderness/ritual_codes.h"
#include "wilderness/spirits.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

// Spirit kinds as passed to spirit_act and appease_spirits; the general sacrifice and the daily
// appeasement below pass 0 in this place instead.
constexpr int forest = 1;
constexpr int water = 2;

// Each test starts with both balances at 5, no acts counted, every act slot at 0 and no rituals
// known, so the numbers the tests check are counted from that state.
class Spirits : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  PlayerRecord& p = player_record;
  void SetUp() override {
    p.forest_balance = 5;
    p.water_balance = 5;
    p.spirit_acts = 0;
    std::memset(p.spirit_act_states, 0, sizeof p.spirit_act_states);
    std::memset(p.known_rituals, 0, sizeof p.known_rituals);
  }
  // The act slots are indexed by ritual code, so this returns a writable reference that tests use
  // both to preset a slot and to read it back.
  uint8_t& state(int slot) { return p.spirit_act_states[slot]; }
};

TEST_F(Spirits, KillsPassFourTimesThenOffendEveryFourth) {
  // forest balance and the kill slot's state after each kill
  struct Step {
    int balance, state;
  };
  // Traced: kills one to four only raise the slot from 1 to 4. The fifth offends, so the balance
  // drops to 4 and the slot jumps to 6. Kills six to eight raise it to 9, and the ninth offends
  // again, dropping the balance to 3 and the slot back to 6. After the first four kills, every
  // fourth kill costs a point.
  const Step steps[] = {{5, 1}, {5, 2}, {5, 3}, {5, 4}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {3, 6}};
  int kill = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(++kill);
    spirit_act(forest, ritual_newly_killed_animal);
    EXPECT_EQ(p.forest_balance, step.balance);
    EXPECT_EQ(state(ritual_newly_killed_animal), step.state);
  }
  EXPECT_EQ(p.water_balance, 5) << "the forest's kills leave the water spirits be";
  // Every spirit_act adds to spirit_acts, whether it offends or not, so nine kills give 9.
  EXPECT_EQ(p.spirit_acts, 9);
}

TEST_F(Spirits, ACatchOffendsTheWaterSpirits) {
  // The same count works on the water side: five catches cost the water spirits one point and
  // leave the forest alone.
  for (int i = 0; i < 5; ++i) spirit_act(water, ritual_fishers_catch_sacrifice);
  EXPECT_EQ(p.water_balance, 4);
  EXPECT_EQ(p.forest_balance, 5);
}

TEST_F(Spirits, APermissionCoversFiveTreesAndTheSixthIsThanked) {
  // Asking permission answers 1 and puts 200 in the fell slot. The five trees that follow change
  // no balance. The sixth raises the forest balance to 6 and clears the slot, so a seventh starts
  // a fresh count at 1.
  EXPECT_EQ(appease_spirits(forest, ritual_permission_to_fell), 1);
  EXPECT_EQ(state(ritual_permission_to_fell), 200);
  for (int tree = 1; tree <= 5; ++tree) spirit_act(forest, ritual_permission_to_fell);
  EXPECT_EQ(p.forest_balance, 5);
  spirit_act(forest, ritual_permission_to_fell);
  EXPECT_EQ(p.forest_balance, 6);
  EXPECT_EQ(state(ritual_permission_to_fell), 0);
  spirit_act(forest, ritual_permission_to_fell);
  EXPECT_EQ(state(ritual_permission_to_fell), 1) << "a seventh tree counts from the start";
  EXPECT_EQ(p.forest_balance, 6);
}

TEST_F(Spirits, TheGeneralSacrificeAnswersTheFirstPendingAct) {
  // Two acts are pending: the kill slot at 6, an offended state as in the first test, and the fell
  // slot at 3.
  state(ritual_newly_killed_animal) = 6;
  state(ritual_permission_to_fell) = 3;
  // Only the first pending slot is answered. The kill slot is cleared and the fell slot stays at
  // 3, while both balances rise by 2 and one act is counted.
  EXPECT_EQ(appease_spirits(0, ritual_general_sacrifice), 1);
  EXPECT_EQ(state(ritual_newly_killed_animal), 0);
  EXPECT_EQ(state(ritual_permission_to_fell), 3);
  EXPECT_EQ(state(ritual_general_sacrifice), 0);
  EXPECT_EQ(p.forest_balance, 7);
  EXPECT_EQ(p.water_balance, 7);
  EXPECT_EQ(p.spirit_acts, 1);
}

TEST_F(Spirits, TheSacrificeLeavesTheOriginOfFireFlag) {
  // The origin-of-fire slot holding 1 is passed over. With nothing else pending, the sacrifice
  // answers 0 and changes nothing.
  state(ritual_origin_of_fire) = 1;
  EXPECT_EQ(appease_spirits(0, ritual_general_sacrifice), 0) << "nothing else pending: meaningless";
  EXPECT_EQ(state(ritual_origin_of_fire), 1);
  EXPECT_EQ(p.forest_balance, 5);
  // A slot further on than the flag's is still found. Its 2 is cleared and both balances gain
  // their 2 points, while the flag keeps its 1.
  state(ritual_safety_of_the_night + 20) = 2;  // a pending act beyond the flag's slot
  EXPECT_EQ(appease_spirits(0, ritual_general_sacrifice), 1);
  EXPECT_EQ(state(ritual_origin_of_fire), 1);
  EXPECT_EQ(state(ritual_safety_of_the_night + 20), 0);
  EXPECT_EQ(p.forest_balance, 7);
}

TEST_F(Spirits, ARitualForAFewActsIsAcceptedButEarnsNothing) {
  // state before, answer, state after, forest balance after
  struct Case {
    int before, answer, after, balance;
  };
  // Traced: with the slot at 0 the ritual is refused (0). At 3 it is accepted (1), but the slot
  // stays 3 and the balance 5. At 7 it is accepted, the slot is cleared and the balance becomes 6.
  const Case cases[] = {{0, 0, 0, 5}, {3, 1, 3, 5}, {7, 1, 0, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    // The balance is reset on each pass because the last case raises it.
    p.forest_balance = 5;
    state(ritual_newly_killed_animal) = static_cast<uint8_t>(c.before);
    EXPECT_EQ(appease_spirits(forest, ritual_newly_killed_animal), c.answer);
    EXPECT_EQ(state(ritual_newly_killed_animal), c.after);
    EXPECT_EQ(p.forest_balance, c.balance);
  }
}

TEST_F(Spirits, TheGreetingWorksOnceACharactersPlay) {
  // The first greeting in a play answers 1 and shows a line. A second greeting answers 0, leaves
  // the whole record byte for byte as it was and shows nothing, until reset_spirits_state starts a
  // new play.
  EXPECT_EQ(appease_spirits(forest, ritual_greet_the_guardian), 1);
  EXPECT_TRUE(harness::shown("You feel more comfortable."));
  const PlayerRecord before = p;
  harness::forget_shown();
  EXPECT_EQ(appease_spirits(forest, ritual_greet_the_guardian), 0);
  EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
  EXPECT_TRUE(harness::shown_lines().empty());
  reset_spirits_state();
  EXPECT_EQ(appease_spirits(forest, ritual_greet_the_guardian), 1)
      << "a new play (a new run, or another character from the menu) greets again";
}

TEST_F(Spirits, TheDailyAppeasement) {
  // Passing kind 0 and ritual 0 raises both balances by 2 and counts one act, like the general
  // sacrifice.
  EXPECT_EQ(appease_spirits(0, 0), 1);
  EXPECT_EQ(p.forest_balance, 7);
  EXPECT_EQ(p.water_balance, 7);
  EXPECT_EQ(p.spirit_acts, 1);
}

TEST_F(Spirits, SixteenActsAwayFromSettlementsCallTheSpirits) {
  harness::copy_game_file("messages");
  harness::flat_world_map(terrain_ground);
  // Fifteen kills leave the check quiet. The sixteenth makes it set pending_encounter to 3, which
  // is reset to 0 by hand before each check so that only this call's result is seen.
  for (int i = 0; i < 15; ++i) spirit_act(forest, ritual_newly_killed_animal);
  pending_encounter = 0;
  spirit_event_check();
  EXPECT_EQ(pending_encounter, 0);
  spirit_act(forest, ritual_newly_killed_animal);
  spirit_event_check();
  EXPECT_EQ(pending_encounter, 3);
  pending_encounter = 0;
  // A village on the square east of the player is enough to keep the check from setting the
  // encounter.
  world_layers.world_terrain[layer_index(player_x + 1, player_y)] = terrain_village;
  spirit_event_check();
  EXPECT_EQ(pending_encounter, 0) << "not beside a settlement";
}

TEST_F(Spirits, TheMoodLadder) {
  // A character who knows more rituals than his days allow learns none here.
  p.known_rituals[0] = ritual_general_sacrifice;
  p.day_counter = 0;
  struct Case {
    int balance;
    const char* mood;
  };
  // The mood line comes from the forest balance alone. The rows pin each band's edges: 6 to 10
  // comfortable, 11 to 15 comfortable and safe, 16 unity, -6 to -10 frightening, -11 to -15 very
  // scared, and -16 hostile. Both 5 and 0 give pleasant, and -5 gives a bit scary.
  const Case cases[] = {
      {5, "!You feel pleasant."},
      {6, "!You feel comfortable."},
      {10, "!You feel comfortable."},
      {11, "!You feel comfortable and safe."},
      {15, "!You feel comfortable and safe."},
      {16, "!You feel unity with the world."},
      {0, "!You feel pleasant."},
      {-5, "!You feel a bit scary."},
      {-6, "!The forest looks frightening."},
      {-10, "!The forest looks frightening."},
      {-11, "!You feel very scared and frightened."},
      {-15, "!You feel very scared and frightened."},
      {-16, "!The noctural forest around you looks extremely hostile."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    harness::forget_shown();
    reset_message_window();  // the same line twice in a row is shown once
    p.forest_balance = c.balance;
    p.spirit_acts = 20;
    spirit_event();
    std::string all;
    for (const std::string& line : harness::shown_lines()) all += line + "|";
    EXPECT_EQ(all, std::string(c.mood) + "|");
    EXPECT_EQ(p.spirit_acts, 0);
  }
}

TEST_F(Spirits, AnEncounterMayTeachARitualByTheDaysLived) {
  // known rituals, days lived, whether a ritual is revealed to be taught
  struct Case {
    int known, days;
    bool learns;
  };
  harness::HeadlessScreen screen;
  // Whether a ritual is offered depends on how many are known and how many days have passed. Five
  // known on day 30 learn, six known on day 30 do not, six known on day 36 do again, and none
  // known on day 0 also learns.
  const Case cases[] = {{5, 30, true}, {6, 30, false}, {6, 36, true}, {0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.known << " known on day " << c.days);
    harness::forget_course_actions();
    std::memset(p.known_rituals, 0, sizeof p.known_rituals);
    std::memset(p.rituals_untaught, 0, sizeof p.rituals_untaught);
    for (int i = 0; i < c.known; ++i) p.known_rituals[i] = static_cast<uint8_t>(ritual_general_sacrifice);
    p.day_counter = c.days;
    const int pauses = harness::more_pauses();
    {
      // The drawn ritual is the fox request; the screen is left with ESC.
      harness::ScriptedRandom script(harness::draws_giving({{ritual_fox_request - 1, 50}}));
      // ESC is queued only when the rituals screen is expected to open; on the other path no key
      // is waiting.
      if (c.learns) {
        harness::KeysWhenIdle keys{SDLK_ESCAPE};
        spirit_event();
      } else {
        spirit_event();
      }
    }
    // Both paths end in exactly one more-prompt pause.
    EXPECT_EQ(harness::more_pauses(), pauses + 1);
    // The revealed ritual goes into the first free slot, whose index is the count already known,
    // and that slot's untaught flag becomes 1. Only then is course_spirit_world reported.
    EXPECT_EQ(p.known_rituals[c.known], c.learns ? ritual_fox_request : ritual_none);
    EXPECT_EQ(p.rituals_untaught[c.known], c.learns ? 1 : 0) << "revealed, still to be taught";
    EXPECT_EQ(harness::course_actions_reported(),
              c.learns ? std::vector<int>{course_spirit_world} : std::vector<int>{});
  }
}

TEST_F(Spirits, AnUntaughtRitualKeepsTheSpiritsFromRevealingAnother) {
  p.known_rituals[0] = ritual_general_sacrifice;
  p.known_rituals[1] = ritual_fox_request;
  p.rituals_untaught[1] = 1;
  p.day_counter = 60;
  // While slot 1 is still untaught, the learn screen answers 0 and reveals nothing, even on day
  // 60, which is later than the days that allowed a third ritual above.
  EXPECT_EQ(rituals_screen(rituals_screen_learn), 0);
  EXPECT_EQ(p.known_rituals[2], ritual_none);
  EXPECT_TRUE(harness::course_actions_reported().empty());
}

}  // namespace
