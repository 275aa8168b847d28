// Timed activities run minute by minute: refusals, interruptions and their
// questions, pacing, and what stays on the clock.
#include <gtest/gtest.h>

#include <cstring>

#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/objects.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/timed_activity.h"
#include "creatures/creature_states.h"
#include "screen/graphics_screen.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

// A scripted player: at a given wait of the pacing, something happens.
struct Script {
  // The waits counter is raised before the comparison, so its first value is 1 and 0 never fires.
  int wait_number = 0;  // 0: nothing
  void (*action)() = nullptr;
  // ticks moves forward by each requested wait, so code reading the time through the ticks hook
  // sees time pass without any real sleep.
  int waits = 0;
  long waited_ms = 0;
  uint32_t ticks = 0;
};
// A single global, because the wait and ticks hooks are plain function pointers with no state of
// their own; SetUp resets it for each test.
Script script;

// Counts each wait of the pacing and runs the scripted action on the chosen one, so an event lands
// in a known minute of the activity.
void scripted_wait(int ms) {
  ++script.waits;
  script.waited_ms += ms;
  script.ticks += static_cast<uint32_t>(ms);
  if (script.waits == script.wait_number && script.action) script.action();
}
uint32_t scripted_ticks() { return script.ticks; }

// SetUp loads the fixture character, puts it on ZOOMMAP at 230,230, clears the encounter and task
// state and installs both hooks. TearDown removes the hooks so later tests use the real wait and
// clock.
class TimedActivity : public ::testing::Test {
 protected:
  GraphicsScreen screen;
  void SetUp() override {
    harness::copy_game_file("linedist.arr");
    harness::make_fixture_character();
    // Eight bytes copy the seven letters and the terminator.
    std::memcpy(player_record.map_name, "ZOOMMAP", 8);
    player_x = player_y = 230;
    last_hour_seen = player_record.hour;
    game_state = game_running;
    pending_encounter = 0;
    task_state = task_none;
    script = Script{};
    set_wait_hook(scripted_wait);
    set_ticks_hook(scripted_ticks);
  }
  void TearDown() override {
    set_wait_hook(nullptr);
    set_ticks_hook(nullptr);
    pending_encounter = 0;
  }
  // total_minutes is the game clock these tests compare before and after an activity.
  static int32_t clock() { return player_record.total_minutes; }
  static void at_wait(int n, void (*action)()) {
    script.wait_number = n;
    script.action = action;
  }
};

// The limit is 720 minutes. Asking for 721 is refused with a message, the clock is unchanged and a
// plain turn is still spent; 720 runs in full and leaves no task or running activity behind.
TEST_F(TimedActivity, TwelveHoursRunAndOneMinuteMoreIsRefused) {
  int32_t start = clock();
  EXPECT_EQ(spend_time(721, "standing by"), 0);
  EXPECT_NE(std::strstr(message_buffer, "practically impossible"), nullptr) << message_buffer;
  EXPECT_EQ(clock(), start);
  EXPECT_EQ(turn_spent, turn_plain);
  EXPECT_EQ(spend_time(720, "standing by"), 1);
  EXPECT_EQ(clock(), start + 720);
  EXPECT_EQ(task_state, task_none);
  EXPECT_EQ(activity_run.activity_running, 0);
}

// Unlike the length refusal, a swimming refusal leaves turn_spent at turn_free, so no turn is
// taken.
TEST_F(TimedActivity, SwimmingRefusesWithoutATurn) {
  player_record.movement_mode = movement_swimming;
  int32_t start = clock();
  EXPECT_EQ(spend_time(30, "fishing"), 0);
  EXPECT_EQ(turn_spent, turn_free);
  EXPECT_EQ(clock(), start);
  player_record.movement_mode = 0;
}

// On foot the '-' command passes 720 minutes and leaves the pace at 1. Swimming passes no time,
// keeps pace 2, spends no turn, and leaves the refusal message checked after the loop.
TEST_F(TimedActivity, StandingByRestsTwelveHoursButNotInTheWater) {
  struct Case {
    const char* what;
    int mode;
    int minutes, pace;
    unsigned char turn;
  };
  const Case cases[] = {
      {"on foot", movement_walking, 720, 1, turn_plain},
      {"swimming", movement_swimming, 0, 2, turn_free},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player_record.movement_mode = static_cast<uint8_t>(c.mode);
    player_record.pace = 2;  // as every command begins
    turn_spent = turn_free;
    // Cleared so the message checked after the loop comes from the '-' command.
    forget_last_message();
    const int32_t start = clock();
    dispatch_command_key('-');
    EXPECT_EQ(clock() - start, c.minutes);
    EXPECT_EQ(player_record.pace, c.pace);
    EXPECT_EQ(turn_spent, c.turn);
  }
  EXPECT_STREQ(message_buffer, "!That's something you can not do while swimming!");
  player_record.movement_mode = 0;
}

// A single minute passes without any wait of the pacing.
TEST_F(TimedActivity, OneMinutePassesWithoutABox) {
  int32_t start = clock();
  EXPECT_EQ(spend_time(1, "looking"), 1);
  EXPECT_EQ(clock(), start + 1);
  EXPECT_EQ(script.waits, 0);
}

// Escape pressed at the third wait returns 0. The clock gains only the two finished minutes, while
// minutes_spent counts 3. The target square and current object changed during the activity are
// back to their values from before it.
TEST_F(TimedActivity, EscapeStopsAtOnceAndTheMinutesRunStayOnTheClock) {
  target_square = {5, 6};
  std::strcpy(current_object.ocdescr, "axe");
  at_wait(3, [] {
    target_square = {99, 99};
    std::strcpy(current_object.ocdescr, "something else");
    harness::type_ahead(SDLK_ESCAPE);
  });
  int32_t start = clock();
  EXPECT_EQ(spend_time(30, "felling"), 0);
  EXPECT_NE(std::strstr(message_buffer, "Task aborted!"), nullptr) << message_buffer;
  EXPECT_EQ(clock(), start + 2);  // the aborted third minute is not added
  EXPECT_EQ(activity_run.minutes_spent, 3);
  EXPECT_EQ(target_square.x, 5);
  EXPECT_EQ(target_square.y, 6);
  EXPECT_STREQ(current_object.ocdescr, "axe");
  EXPECT_EQ(task_state, task_none);
  EXPECT_EQ(activity_run.activity_running, 0);
}

// The injury raises total_pain at the second wait, and "n" lets the activity finish with result 1.
TEST_F(TimedActivity, AnInjuryAsksAndNoGoesOn) {
  // The first key is taken as the key of the minute, the second answers.
  at_wait(2, [] {
    player_record.total_pain += 5;
    harness::push_text("nn");
  });
  EXPECT_EQ(spend_time(10, "felling"), 1);
}

// Answering yes stops the activity with result 0 after one minute on the clock.
TEST_F(TimedActivity, AnInjuryAsksAndYesAborts) {
  at_wait(2, [] {
    player_record.total_pain += 5;
    harness::push_text("yy");
  });
  int32_t start = clock();
  EXPECT_EQ(spend_time(10, "felling"), 0);
  EXPECT_EQ(clock(), start + 1);
}

// Setting task_cancel_now at the fourth wait stops it with minutes_spent at 4 and no question
// asked.
TEST_F(TimedActivity, APersonsOrderToStopCancelsAtOnce) {
  at_wait(4, [] { task_state = task_cancel_now; });
  EXPECT_EQ(spend_time(10, "felling"), 0);
  EXPECT_EQ(activity_run.minutes_spent, 4);
}

// A window close during the activity ends it with 0 and sets quit_requested. The flag is cleared
// afterwards so later tests do not quit.
TEST_F(TimedActivity, ClosingTheWindowStopsTheActivity) {
  in_menus = 0;
  at_wait(2, [] { harness::close_window_ahead(); });
  EXPECT_EQ(spend_time(30, "felling"), 0);
  EXPECT_EQ(quit_requested, 1);
  quit_requested = 0;
}

// Kinds 1 and 2 refuse 202 minutes, kind 1 runs 201, and kind 3 runs even 202. A refusal leaves
// the clock unchanged.
TEST_F(TimedActivity, AnEncounterWaitsOnlyForShortActivities) {
  struct Case {
    int kind;
    int minutes;
    int result;
  };
  // After the first minute 201 are left of 202: too long to wait.
  const Case cases[] = {{1, 202, 0}, {1, 201, 1}, {2, 202, 0}, {3, 202, 1}};
  for (const Case& c : cases) {
    pending_encounter = static_cast<unsigned char>(c.kind);
    int32_t start = clock();
    EXPECT_EQ(spend_time(c.minutes, "waiting"), c.result) << c.kind << " " << c.minutes;
    if (c.result == 0) {
      EXPECT_EQ(clock(), start);
    }
  }
}

TEST_F(TimedActivity, MinutesArePacedInRealTime) {
  struct Case {
    int minutes;
    long at_least_ms;
  };
  // Minimum real time per game minute in these cases: 10 minutes at least 90 ms each, 9 at 180 ms,
  // 120 at 40 ms, and 720 at about 46 ms.
  const Case cases[] = {{10, 900}, {9, 1620}, {120, 4800}, {720, 33000}};
  // Beside a village no happening of the wilds cuts a long wait short.
  world_layers.world_terrain[layer_index(player_world_x() + 1, player_world_y())] = terrain_village;
  for (const Case& c : cases) {
    harness::RecordedWaits waits;
    EXPECT_EQ(spend_time(c.minutes, "waiting"), 1);
    EXPECT_GE(waits.total_ms(), c.at_least_ms) << c.minutes;
  }
}

// spend_time_long runs 800 minutes, past the 720-minute limit of spend_time, and leaves
// activity_may_continue at 1.
TEST_F(TimedActivity, LongActivitiesHaveNoLengthLimit) {
  int32_t start = clock();
  EXPECT_EQ(spend_time_long(800, 0, "building", 50), 1);
  EXPECT_EQ(clock(), start + 800);
  EXPECT_EQ(activity_run.activity_may_continue, 1);
}

}  // namespace
