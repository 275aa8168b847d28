// A creature fighting the player wakes him when he chose to sleep; one who
// was overwhelmed by exhaustion is left helpless while the fight goes on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "core/file_utils.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_file.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/game_graphics.h"
#include "health/health.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "support/creature_turn_fixture.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "wilderness/wilderness.h"
#include "world/map_change.h"

namespace {

class SleepAttacked : public ::testing::Test {
 protected:
  harness::FreshGame game_{harness::Outward::recorded_only};
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
  harness::RecordedWaits waits_;

  void SetUp() override {
    harness::creature_map();
    ASSERT_TRUE(harness::write_fixture_directory("Tester"));
    copy_text(game_directory, sizeof game_directory, get_current_dir());
    harness::copy_game_file("NOTES.STD");
    load_notes();
    // On a local map, whose creatures the sleep's save and reload keep.
    std::memcpy(player_record.map_name, "ZOOMMAP", 8);
    player_x = player_y = 230;
    PlayerRecord& p = player_record;
    p.endurance = 40;  // shrugs off the shock of lying helpless
    p.body_weight = 160;
    p.energy = 5000;
    p.stomach = 255;
    p.thirst = 0;
    p.felt_warmth = 25;
    p.outdoor_temperature = 20.0f;
    std::memset(p.wound_kind, 0, sizeof p.wound_kind);
    p.total_pain = 0;
  }
};

TEST_F(SleepAttacked, AChosenSleeperWakesAForcedOneLiesHelpless) {
  struct Case {
    int mode;
    bool woken, helpless;
  };
  const Case cases[] = {{1, true, false}, {0, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    seed_random(9);
    harness::forget_shown();
    // A wolf of the bestiary fighting the player from the square east of him.
    generate_creature(creature_kind_wolf);
    const CreatureRecord made = current_creature;
    CreatureRecord& wolf = harness::put_creature(3, 231, 230, made.body_class);
    wolf = made;
    wolf.current_x = 231;
    wolf.current_y = 230;
    wolf.daily_rhythm = 1;
    wolf.state = state_fighting;
    wolf.opponent = -1;
    wolf.posture = posture_upright;
    wolf.movement_type = mover_ground;
    // Its own slot of the creature file, so that the sleep's save and reload keep it.
    creature_source_ids[3] = creature_file_id_base + 5;
    night_safety = 1;
    turn_spent = turn_free;
    player_record.posture = posture_upright;
    player_record.exhaustion = 1500;
    const int start = player_record.total_minutes;
    Sleep(c.mode);
    EXPECT_EQ(player_record.total_minutes - start, 2) << "the first step ends the sleep";
    EXPECT_EQ(harness::shown("You awake! You have been attacked."), c.woken);
    EXPECT_EQ(harness::shown("Slowly you come to your senses again."), c.helpless);
    if (c.woken) {
      EXPECT_EQ(turn_spent, turn_plain);
    }
    // Also after the forced sleep's early end: no "Sleeping" on the panel for
    // good, and no safe night carried over to the next sleep.
    EXPECT_EQ(sleeping, 0);
    EXPECT_EQ(night_safety, 0);
    EXPECT_EQ(messages_muted, 0);
    EXPECT_EQ(drawing_suspended, 0);
  }
}

}  // namespace
