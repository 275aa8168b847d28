// A saved character brought into the world again is the character as saved:
// a load is no hour of play, so it neither weighs the cold nor bites with
// frost, nor calls the night's spirits, nor moves the clock, however often the
// same save is loaded and whoever was played before in the same run; the next
// hourly upkeep comes when the clock's hour changes, as in play.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/startup.h"
#include "core/timed_activity.h"
#include "creatures/creature_states.h"
#include "gameflow/gameflow.h"
#include "health/wound_codes.h"
#include "items/items.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"

namespace {

class EntryKeepsTheCharacter : public ::testing::Test {
 protected:
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;

  void SetUp() override {
    harness::copy_game_file("NOTES.STD");
    ASSERT_TRUE(harness::write_enterable_fixture());
  }

  // A second run of the program, its draws its own, brings the character in.
  static void load_in_a_new_run(int seed) {
    harness::restart_with_character();
    seed_random(seed);
    ASSERT_NO_FATAL_FAILURE(enter_as_the_outer_loop_does());
  }

  // The entry and what the outer loop does before its game loop. An encounter
  // the entry made pending is looked at before that loop forgets it.
  static void enter_as_the_outer_loop_does() {
    harness::forget_shown();
    {
      harness::KeysWhenIdle story_read{SDLK_SPACE};
      ASSERT_EQ(enter_world(), game_running);
    }
    EXPECT_EQ(pending_encounter, 0) << "the entry called the night's spirits";
    reset_game_flags();
    entering_world = 0;
  }

  // A key of play, and a key that costs nothing after it: the loop charges
  // the turn on the pass after the command.
  static void turn(SDLKey key, SDLMod mod = KMOD_NONE, uint16_t unicode = 0) {
    harness::push_key(key, mod, unicode ? unicode : static_cast<uint16_t>(key));
    ASSERT_EQ(game_loop_pass(), 1);
    harness::push_key(SDLK_z, KMOD_NONE, 'z');
    ASSERT_EQ(game_loop_pass(), 1);
  }
};

// Bare-handed outdoors on a deep-winter night with a cut forearm and already
// cold, and the spirits' measure full: an hour of this would bite with frost,
// lower the felt warmth and call the spirits.
constexpr int rituals_that_call_spirits = 16;
void make_cold_and_wounded(PlayerRecord& p) {
  p.month = 1;
  p.day = 12;
  p.hour = 2;
  p.minute = 20;
  p.spirit_acts = rituals_that_call_spirits;
  p.outdoor_temperature = -18.0f;
  p.felt_warmth = 3;
  p.wound_kind[0] = ailment_cut;
  p.wound_severity[0] = 1;
  p.wound_location[0] = location_forearm;
  p.wound_side[0] = side_right;
  p.wound_pain[0] = 4;
  p.wound_state[0] = 5;
  p.total_pain = 4;
}

void expect_same_wounds(const PlayerRecord& p, const PlayerRecord& saved) {
  EXPECT_EQ(std::memcmp(p.wound_kind, saved.wound_kind, sizeof p.wound_kind), 0) << "a wound came or went";
  EXPECT_EQ(std::memcmp(p.wound_pain, saved.wound_pain, sizeof p.wound_pain), 0);
  EXPECT_EQ(std::memcmp(p.wound_severity, saved.wound_severity, sizeof p.wound_severity), 0);
  EXPECT_EQ(std::memcmp(p.wound_location, saved.wound_location, sizeof p.wound_location), 0);
  EXPECT_EQ(std::memcmp(p.wound_state, saved.wound_state, sizeof p.wound_state), 0);
  EXPECT_EQ(p.total_pain, saved.total_pain);
}

void expect_same_clock(const PlayerRecord& p, const PlayerRecord& saved) {
  EXPECT_EQ(p.minute, saved.minute);
  EXPECT_EQ(p.hour, saved.hour);
  EXPECT_EQ(p.day, saved.day);
  EXPECT_EQ(p.month, saved.month);
  EXPECT_EQ(p.year, saved.year);
  EXPECT_EQ(p.total_minutes, saved.total_minutes);
}

// What the player sees from the entry through the first command: nothing of an
// hour in the cold, no frost and no spirits.
void expect_no_hour_seen() {
  EXPECT_FALSE(harness::shown("frostbite"));
  EXPECT_FALSE(harness::shown("cold")) << "the felt warmth was weighed or a part felt cold";
  EXPECT_FALSE(harness::shown("freezing"));
  EXPECT_FALSE(harness::shown("spirit"));
  EXPECT_EQ(player_record.spirit_acts, rituals_that_call_spirits);
}

}  // namespace

TEST_F(EntryKeepsTheCharacter, OneSaveLoadedInSeveralRunsComesBackAsSavedUntilTheHourChanges) {
  make_cold_and_wounded(player_record);
  ASSERT_TRUE(harness::write_fixture_record());
  const PlayerRecord saved = player_record;

  for (int seed : {5, 17, 29, 41}) {
    SCOPED_TRACE(seed);
    ASSERT_NO_FATAL_FAILURE(load_in_a_new_run(seed));
    const PlayerRecord& p = player_record;
    expect_same_wounds(p, saved);
    EXPECT_EQ(p.felt_warmth, saved.felt_warmth);
    expect_same_clock(p, saved);
    // Entering the world steps the weather once, and the walk starts falling:
    // the outdoor temperature is one or two degrees below the saved one.
    EXPECT_LE(p.outdoor_temperature, saved.outdoor_temperature);
    EXPECT_GE(p.outdoor_temperature, saved.outdoor_temperature - 2.0f);
    // The first command, one that costs nothing, then play within the hour.
    turn(SDLK_z);
    expect_no_hour_seen();
  }

  // Play within the hour weighs nothing either.
  turn(SDLK_PERIOD);
  expect_same_wounds(player_record, saved);
  EXPECT_EQ(player_record.felt_warmth, saved.felt_warmth);
  expect_no_hour_seen();

  // The spirits are left out of the hour that comes: they would call for
  // keys of their own.
  player_record.spirit_acts = 0;

  // The hour changes: its upkeep weighs the cold at once (these draws bite
  // with frost, whose more-prompt takes Space before the next command).
  player_record.minute = 59;
  seconds_accumulator = 55;
  seed_random(7);
  {
    harness::KeysWhenIdle keys{SDLK_PERIOD, SDLK_SPACE, SDLK_z};
    ASSERT_EQ(game_loop_pass(), 1);
    ASSERT_EQ(game_loop_pass(), 1);
  }
  ASSERT_EQ(player_record.hour, saved.hour + 1);
  EXPECT_LT(player_record.felt_warmth, saved.felt_warmth) << "no upkeep when the hour changed";
}

// The hour the last character was played at is forgotten with him: a second
// character brought in in the same run, saved at another hour, comes back as
// saved as the first of a run does.
TEST_F(EntryKeepsTheCharacter, ASecondCharacterInTheSameRunComesBackAsSaved) {
  ASSERT_NO_FATAL_FAILURE(load_in_a_new_run(3));
  turn(SDLK_PERIOD);
  const int first_hour = player_record.hour;

  ASSERT_TRUE(harness::write_fixture_directory("Second"));
  make_cold_and_wounded(player_record);
  ASSERT_NE(player_record.hour, first_hour);
  ASSERT_TRUE(harness::write_fixture_record());
  const PlayerRecord saved = player_record;
  // As the main menu makes ready for the character chosen.
  reset_character_play();
  ASSERT_NO_FATAL_FAILURE(enter_as_the_outer_loop_does());
  EXPECT_STREQ(player_record.name, "Second");
  expect_same_wounds(player_record, saved);
  EXPECT_EQ(player_record.felt_warmth, saved.felt_warmth);
  expect_same_clock(player_record, saved);
  turn(SDLK_z);
  expect_no_hour_seen();
}

// On a local map the load looks for a cell the player may stand on by trying
// his own: that is no step, so it neither tires him nor counts a distance nor
// sets the pace of a step (a winter step would wade, a haul its load's pace),
// however often the save is loaded. A hauler drags nothing by it either: his
// load, light (a minute a step) or heavy (a timed "moving items"), costs
// nothing at a load and stays hauled at his feet.
namespace {
struct SavedOnALocalMap {
  const char* what;
  int logs;   // hauled at his feet; 0: he walks
  float lbs;  // each
  int load;   // the minutes a step of the haul costs
};
void PrintTo(const SavedOnALocalMap& c, std::ostream* out) { *out << c.what; }

const SavedOnALocalMap saved_on_a_local_map[] = {
    {"walking", 0, 0.0f, 0},
    {"hauling a light load", 1, 5.0f, 1},
    {"hauling a heavy load", 4, 120.0f, 2},
};

class EntryOnALocalMap : public EntryKeepsTheCharacter, public testing::WithParamInterface<SavedOnALocalMap> {};
}  // namespace

TEST_P(EntryOnALocalMap, ACharacterSavedOnALocalMapInWinterComesBackNoMoreTired) {
  const SavedOnALocalMap& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(map_change_test::enter_fixture_local_map(1, 14));
  if (c.logs > 0) {
    const int log = harness::unique_object(30, category_timber, "Log");
    unique_object_table[30].WT = c.lbs;
    const int row = add_crdata_entry(entry_item, player_x, player_y, log, c.logs);
    ASSERT_GE(row, 0);
    set_hauled(-1, row, c.logs);
    player_record.movement_mode = movement_hauling;
    ASSERT_EQ(hauling_load(-1, nullptr), c.load);
  }
  constexpr int standing_pace = 1;  // neither a wade in snow nor a haul's pace
  player_record.pace = standing_pace;
  player_record.fatigue = 10.0f;
  ASSERT_TRUE(save_character(1));
  const PlayerRecord saved = player_record;

  for (int seed : {5, 17, 29}) {
    SCOPED_TRACE(seed);
    ASSERT_NO_FATAL_FAILURE(load_in_a_new_run(seed));
    ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
    ASSERT_EQ(player_record.movement_mode, saved.movement_mode);
    ASSERT_EQ(hauling_load(-1, nullptr), c.load) << "the haul is not at his feet as saved";
    EXPECT_EQ(player_record.fatigue, saved.fatigue);
    EXPECT_EQ(player_record.pace, saved.pace);
    EXPECT_EQ(player_record.distance_walked, saved.distance_walked);
    EXPECT_EQ(player_record.energy, saved.energy);
    EXPECT_EQ(seconds_accumulator, 0) << "the load charged time";
    EXPECT_EQ(activity_run.minutes_spent, 0) << "the load ran a timed activity";
    expect_same_clock(player_record, saved);
    ASSERT_TRUE(save_character(1));
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, EntryOnALocalMap, testing::ValuesIn(saved_on_a_local_map),
                         [](const auto& info) { return harness::row_name(info.param.what); });

// A character saved lying (asleep when the program was ended) comes back
// lying, as saved, and gets up by the command to rise.
TEST_F(EntryKeepsTheCharacter, ACharacterSavedLyingComesBackLyingAndRisesByCommand) {
  player_record.posture = posture_lying;
  ASSERT_TRUE(harness::write_fixture_record());
  ASSERT_NO_FATAL_FAILURE(load_in_a_new_run(3));
  EXPECT_EQ(player_record.posture, posture_lying);
  EXPECT_FALSE(harness::shown("You wake up"));

  // The extended commands, and R: "Rise on your feet".
  harness::push_key(SDLK_e, KMOD_NONE, 'e');
  harness::push_key(SDLK_r, KMOD_LSHIFT, 'R');
  ASSERT_EQ(game_loop_pass(), 1);
  EXPECT_EQ(player_record.posture, posture_upright);
}
