// The game clock: seconds into minutes, what the body spends, carrying into
// hours, days, months and years, boosts that run out, and the hourly upkeep in
// its order, once per normalisation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/course_events.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "health/health.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "support/harness.h"
#include "support/scripted_random.h"

using Calls = std::vector<std::string>;

namespace {

// The upkeep's steps in the order they ran, and the hour each was given.
Calls steps;
std::vector<int> hours_given;

// Weather, drawing, felt temperature, herbs and the timed map entries are
// tested on their own: here they are only recorded. The other steps run.
void record_step(const HourlyStep& step, int hour) {
  steps.emplace_back(step.name);
  hours_given.push_back(hour);
  // Of the ten steps a full upkeep runs, only night spirits, starvation and recovery are left off
  // this list, so those are the only steps whose effects the tests below can observe.
  static const Calls only_recorded = {"cloud cover",  "date and time",    "sky", "view distance", "felt temperature",
                                      "herb effects", "timed map entries"};
  if (std::find(only_recorded.begin(), only_recorded.end(), step.name) == only_recorded.end()) {
    run_hourly_step(step, hour);
  }
}

// The tests share global state: player_record, last_hour_seen, seconds_accumulator and the two
// recording lists. An upkeep runs on normalising only when the record's hour differs from
// last_hour_seen.
class GameClock : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};

  // Installing record_step as the hourly runner makes every upkeep step pass through it. Matching
  // last_hour_seen to the current hour means a bare normalize_clock runs no upkeep. Looping tests
  // call SetUp again for each case to clear reported course actions and recorded steps.
  void SetUp() override {
    harness::reset_game_state();
    hourly_step_runner = record_step;
    player_record.month = 6;
    last_hour_seen = player_record.hour;
    harness::forget_course_actions();
    steps.clear();
    hours_given.clear();
  }
  // Each field is a single byte, hence the casts; every case passes values within 0..255.
  // last_hour_seen follows the new hour so that placing the clock does not itself count as an hour
  // passing.
  void set_time(int day, int month, int year, int hour, int minute) {
    PlayerRecord& r = player_record;
    r.day = static_cast<uint8_t>(day);
    r.month = static_cast<uint8_t>(month);
    r.year = static_cast<uint8_t>(year);
    r.hour = static_cast<uint8_t>(hour);
    r.minute = static_cast<uint8_t>(minute);
    last_hour_seen = hour;
  }
  void expect_time(int day, int month, int year, int hour, int minute) {
    const PlayerRecord& r = player_record;
    EXPECT_EQ(r.day, day);
    EXPECT_EQ(r.month, month);
    EXPECT_EQ(r.year, year);
    EXPECT_EQ(r.hour, hour);
    EXPECT_EQ(r.minute, minute);
  }
  // Counts full upkeeps by their first step, cloud cover. The shorter sequence of the first check
  // after a character is brought in lacks it, so that sequence counts as zero.
  static int upkeeps() { return static_cast<int>(std::count(steps.begin(), steps.end(), "cloud cover")); }
};

}  // namespace

TEST_F(GameClock, YearRollsOverAtTheEndOfMonthTwelve) {
  // Months have 30 days here, so adding one minute to 23:59 on 30/12 carries minute, hour, day,
  // month and year at once, to 00:00 on 1/1 of year 17.
  set_time(30, 12, 16, 23, 59);
  add_minutes(1, spend_nothing);
  normalize_clock();
  expect_time(1, 1, 17, 0, 0);
  // Only the month change is reported as a course action, once, even though the year changes as
  // well.
  EXPECT_EQ(harness::course_actions_reported(), std::vector<int>{course_month_passed});
  EXPECT_EQ(upkeeps(), 1);
}

TEST_F(GameClock, DaysAndMonthsCarry) {
  struct Case {
    int day, month, hour, minute, add;
    int to_day, to_month, to_hour, to_minute, month_events;
  };
  // Worked: 10:00 plus 125 minutes is two hours and five, giving 12:05 on the same day; 59 minutes
  // stays within the hour.
  const Case cases[] = {
      {29, 4, 23, 30, 30, 30, 4, 0, 0, 0},  // day 30 is a day of its own
      {30, 4, 23, 30, 30, 1, 5, 0, 0, 1},   // the 30th ends the month
      {12, 4, 10, 0, 59, 12, 4, 10, 59, 0},
      {12, 4, 10, 0, 125, 12, 4, 12, 5, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    set_time(c.day, c.month, 16, c.hour, c.minute);
    add_minutes(c.add, spend_nothing);
    normalize_clock();
    expect_time(c.to_day, c.to_month, 16, c.to_hour, c.to_minute);
    EXPECT_EQ(static_cast<int>(harness::course_actions_reported().size()), c.month_events);
  }
}

TEST_F(GameClock, SecondsGatherIntoWholeMinutesAndTheRestIsDropped) {
  set_time(5, 6, 16, 10, 0);
  // Ten steps of 6 seconds make exactly 60, one whole minute, with nothing left in the
  // accumulator.
  for (int i = 0; i < 10; ++i) add_seconds(6, spend_nothing);
  EXPECT_EQ(player_record.minute, 1);
  EXPECT_EQ(seconds_accumulator, 0);

  for (int i = 0; i < 6; ++i) add_seconds(10, spend_nothing);
  EXPECT_EQ(player_record.minute, 2);
  EXPECT_EQ(seconds_accumulator, 0);

  add_seconds(55, spend_nothing);
  add_seconds(10, spend_nothing);
  EXPECT_EQ(player_record.minute, 3);
  EXPECT_EQ(seconds_accumulator, 0) << "the five seconds over the minute are dropped";

  // 150 seconds is two and a half minutes, yet the minute advances by one and the accumulator is
  // emptied; total_minutes counts the four minutes added so far.
  add_seconds(150, spend_nothing);
  EXPECT_EQ(player_record.minute, 4) << "a long step still adds one minute only";
  EXPECT_EQ(player_record.total_minutes, 4);
}

// The clock spends what the body's own calls spend from the same start: a
// plain turn tires, a whole minute costs energy, a batch of minutes both.
TEST_F(GameClock, TheBodySpendsByMode) {
  player_record.pace = 4;  // exertion: tiring and costly
  player_record.energy = 3000;
  player_record.fatigue = 10.0f;
  using Spend = void (*)();
  struct Case {
    Spend by_clock;
    Spend by_body;
  };
  // Each case pairs a clock call with the body calls it must match. 54 seconds already held plus 6
  // completes a minute, which costs one minute of energy and no fatigue. Seven whole minutes cost
  // seven minutes of energy and one fatigue update.
  const Case cases[] = {
      {[] { add_seconds(6, spend_energy_and_fatigue); }, [] { update_fatigue(-1, 6); }},
      {[] { add_seconds(6, spend_energy_only); }, [] {}},
      {[] { add_seconds(6, spend_nothing); }, [] {}},
      {[] {
         seconds_accumulator = 54;
         add_seconds(6, spend_energy_and_fatigue);
       },
       [] { spend_energy(-1, 1); }},  // the minute spends energy only
      {[] { add_minutes(7, spend_energy_and_fatigue); },
       [] {
         spend_energy(-1, 7);
         update_fatigue(-1, 1);
       }},
      {[] { add_minutes(7, spend_energy_only); }, [] { spend_energy(-1, 7); }},
      {[] { add_minutes(7, spend_nothing); }, [] {}},
  };
  // Gathers the five body fields as doubles, so one vector comparison checks them all, fatigue
  // included.
  auto body = [] {
    const PlayerRecord& p = player_record;
    return std::vector<double>{double(p.energy), double(p.exhaustion), double(p.thirst), double(p.stomach),
                               double(p.fatigue)};
  };
  // Every case starts from the same record: the body calls give the expected values, the record is
  // restored, and then the clock call must land on those values. Resetting afterwards keeps one
  // case from leaking into the next.
  for (const Case& c : cases) {
    const PlayerRecord start = player_record;
    c.by_body();
    const std::vector<double> expected = body();
    player_record = start;
    c.by_clock();
    EXPECT_EQ(body(), expected) << "case " << (&c - cases);
    player_record = start;
    seconds_accumulator = 0;
  }
  // Without this check every case could pass with nothing spent at all, because both sides would
  // leave the body unchanged.
  add_minutes(7, spend_energy_and_fatigue);
  EXPECT_LT(player_record.energy, 3000) << "the spending is seen at all";
  EXPECT_GT(player_record.fatigue, 10.0f);
}

TEST_F(GameClock, AddingMinutesDoesNotNormalise) {
  set_time(5, 6, 16, 10, 50);
  // 50 plus 20 leaves the minute byte at 70. Adding only accumulates; carrying, course events and
  // upkeep wait for normalize_clock.
  add_minutes(20, spend_nothing);
  EXPECT_EQ(player_record.minute, 70);
  EXPECT_EQ(player_record.hour, 10);
  EXPECT_TRUE(harness::course_actions_reported().empty());
  EXPECT_TRUE(steps.empty());
}

TEST_F(GameClock, BoostsRunOutAtTheEdgeMinutes) {
  struct Case {
    int minutes_left;
    int hours_lasting;
  };
  // A boost loses 60 minutes at each upkeep and ends once its minutes run out. So 1 to 60 minutes
  // last one hour, 61 to 120 last two, and 121 lasts three.
  const Case cases[] = {{1, 1}, {60, 1}, {61, 2}, {120, 2}, {121, 3}};
  for (const Case& c : cases) {
    SetUp();
    set_time(5, 6, 16, 10, 0);
    // The value of 55 includes the boost of 15. When the boost ends the skill falls back to 40,
    // and the boost and its minutes are zeroed.
    player_record.skill_values[3] = 55;
    player_record.skill_boosts[3] = 15;
    player_record.skill_boost_minutes[3] = static_cast<uint8_t>(c.minutes_left);
    for (int hour = 1; hour <= c.hours_lasting; ++hour) {
      EXPECT_EQ(player_record.skill_values[3], 55) << c.minutes_left << " minutes, hour " << hour;
      add_minutes(60, spend_nothing);
      normalize_clock();
    }
    EXPECT_EQ(player_record.skill_values[3], 40) << c.minutes_left << " minutes";
    EXPECT_EQ(player_record.skill_boosts[3], 0);
    EXPECT_EQ(player_record.skill_boost_minutes[3], 0);
  }
}

TEST_F(GameClock, BoostEndingBelowZeroStopsAtZero) {
  player_record.skill_values[0] = 5;
  player_record.skill_boosts[0] = 20;
  player_record.skill_boost_minutes[0] = 30;
  add_minutes(60, spend_nothing);
  normalize_clock();
  // 5 minus the boost of 20 would be -15; the skill value is held at zero instead.
  EXPECT_EQ(player_record.skill_values[0], 0);
}

TEST_F(GameClock, HourlyUpkeepRunsInItsOrder) {
  set_time(5, 6, 16, 11, 30);
  player_record.energy = 1500;
  // 11:30 plus 30 minutes reaches 12:00. set_time left last_hour_seen at 11, so one full upkeep
  // runs.
  add_minutes(30, spend_nothing);
  normalize_clock();
  EXPECT_EQ(steps, (Calls{"cloud cover", "date and time", "view distance", "sky", "felt temperature", "night spirits",
                          "herb effects", "timed map entries", "starvation", "recovery"}));
  EXPECT_EQ(hours_given, std::vector<int>(steps.size(), 12)) << "each step is given the new hour";
}

TEST_F(GameClock, NightSpiritsAreCheckedFrom23To4) {
  for (int hour = 0; hour < 24; ++hour) {
    SetUp();
    set_time(5, 6, 16, hour, 0);
    last_hour_seen = (hour + 23) % 24;  // the upkeep of an hour that has just come
    player_record.spirit_acts = 16;     // enough rituals to call the spirits
    pending_encounter = 0;
    normalize_clock();
    // There are six night hours: 23 and 0 through 4. Only in those hours does a pending encounter
    // of 3 appear.
    bool night = hour > 22 || hour <= 4;
    EXPECT_EQ(pending_encounter, night ? 3 : 0) << "hour " << hour;
  }
}

TEST_F(GameClock, OneUpkeepPerNormalisation) {
  set_time(5, 6, 16, 10, 0);
  normalize_clock();
  EXPECT_EQ(upkeeps(), 0) << "the hour has not changed";

  // Three hours added at once still run a single upkeep when normalised, and a second
  // normalisation in the same hour runs none.
  add_minutes(180, spend_nothing);
  normalize_clock();
  EXPECT_EQ(upkeeps(), 1) << "three hours at once: one upkeep";
  normalize_clock();
  EXPECT_EQ(upkeeps(), 1);

  steps.clear();
  // From 13:00, 120 single-minute steps cross two hour boundaries. Each normalisation catches its
  // own crossing, so two upkeeps run.
  for (int minute = 0; minute < 120; ++minute) {
    add_minutes(1, spend_nothing);
    normalize_clock();
  }
  EXPECT_EQ(upkeeps(), 2) << "normalised each minute: one upkeep per hour";

  // The first check after a character is brought in: no hour has passed, so
  // only what the hour shows is drawn, and the next change of hour has its
  // upkeep as in play.
  steps.clear();
  hours_given.clear();
  // no_hour_seen marks that no hour has been seen yet. Normalising then runs only date and time,
  // view distance and sky, each given the current hour, and the hour then counts as seen.
  last_hour_seen = no_hour_seen;
  normalize_clock();
  EXPECT_EQ(steps, (Calls{"date and time", "view distance", "sky"}));
  EXPECT_EQ(hours_given, std::vector<int>(steps.size(), player_record.hour));
  normalize_clock();
  EXPECT_EQ(steps.size(), 3u) << "the same hour again";
  add_minutes(60, spend_nothing);
  normalize_clock();
  EXPECT_EQ(upkeeps(), 1) << "the next hour";
}

TEST_F(GameClock, TheMinuteByteNeverWraps) {
  struct Case {
    int day, hour, minute, add;
    int to_day, to_hour, to_minute;
  };
  // Worked: 10:59 plus 197 is 256 minutes into the hour, more than the minute byte holds, so the
  // clock must carry before storing. 3000 minutes is 50 hours, two days and two hours, which gives
  // 12:00 on the 7th.
  const Case cases[] = {
      {5, 10, 0, 195, 5, 13, 15},   // fits the byte: carried by the normalisation
      {5, 10, 30, 600, 5, 20, 30},  // ten hours
      {5, 10, 0, 3000, 7, 12, 0},   // two days and two hours
      {5, 10, 59, 197, 5, 14, 16},  // the byte would pass 255
  };
  for (const Case& c : cases) {
    SetUp();
    set_time(c.day, 6, 16, c.hour, c.minute);
    add_minutes(c.add, spend_nothing);
    // total_minutes counts every minute added, even those that could not fit the minute byte.
    EXPECT_EQ(player_record.total_minutes, c.add);
    EXPECT_TRUE(steps.empty()) << "no upkeep before the normalisation";
    normalize_clock();
    expect_time(c.to_day, 6, 16, c.to_hour, c.to_minute);
    EXPECT_EQ(upkeeps(), 1) << c.add << " minutes";
  }
}

TEST_F(GameClock, BoostsCountDownThroughLongAdditions) {
  player_record.skill_values[1] = 70;
  player_record.skill_boosts[1] = 20;
  // 200 minutes run out in the fourth upkeep, just as 121 run out in the third. So after ten hours
  // the value is the base of 50 and the minutes are zero.
  player_record.skill_boost_minutes[1] = 200;
  add_minutes(600, spend_nothing);
  normalize_clock();
  EXPECT_EQ(player_record.skill_values[1], 50) << "ten hours passed, the boost lasted four";
  EXPECT_EQ(player_record.skill_boost_minutes[1], 0);
}

namespace {
// Upkeep at 12:00 with the given energy, starvation and condition bits; the
// lines it showed, its forced pauses and its eating log are read back.
class Starvation : public GameClock {
 protected:
  void SetUp() override {
    GameClock::SetUp();
    // With debug logging on, the upkeep writes debug_eat.txt, which eat_log reads.
    debug_logs_on = 1;
  }
  // Places the clock at 12:00 with last_hour_seen at 11, so exactly one upkeep runs. It clears
  // earlier shown lines and notes the pause count, so messages reports only this upkeep.
  void run_upkeep(int energy, int starvation, int effects) {
    player_record.energy = energy;
    player_record.starvation = static_cast<uint8_t>(starvation);
    player_record.pending_effects = effects;
    set_time(5, 6, 16, 12, 0);
    last_hour_seen = 11;  // an hour ago
    steps.clear();
    harness::forget_shown();
    forget_last_message();
    pauses_before = harness::more_pauses();
    normalize_clock();
  }
  // The lines shown, then "more" for each forced pause.
  Calls messages() const {
    Calls shown = harness::shown_lines();
    for (int i = pauses_before; i < harness::more_pauses(); ++i) shown.emplace_back("more");
    return shown;
  }
  static Calls eat_log() {
    Calls lines;
    std::string text;
    // Splits the file on line feeds. Text after the last line feed is not returned as a line.
    for (uint8_t byte : harness::file_bytes("debug_eat.txt")) {
      if (byte != '\n') {
        text += static_cast<char>(byte);
        continue;
      }
      lines.push_back(text);
      text.clear();
    }
    return lines;
  }
  static bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  }
  int pauses_before = 0;
};
}  // namespace

TEST_F(Starvation, GrowsOnOneChanceInTen) {
  {
    // Each block holds its own scripted draws, which go out of scope at the block's end.
    harness::ScriptedRandom draws({3, 0});
    run_upkeep(150, 2, 0);
    EXPECT_EQ(player_record.starvation, 3);
    EXPECT_EQ(messages(), (Calls{"!Your starvation grows lowering your physical performance!", "more"}));
    ASSERT_FALSE(eat_log().empty());
    // The logged line ends with the new level, 3, and the energy of 150 given to run_upkeep.
    EXPECT_TRUE(ends_with(eat_log().back(), "STARVATION: 3 (Energiavaranto: 150)")) << eat_log().back();
  }
  {
    harness::ScriptedRandom draws({0, 4});
    run_upkeep(150, 2, 0);
    EXPECT_EQ(player_record.starvation, 2);
    EXPECT_TRUE(messages().empty());
  }
  {
    harness::ScriptedRandom draws({3, 0});
    run_upkeep(150, 2, 0x4000);
    EXPECT_EQ(player_record.starvation, 2) << "a halting condition stops it";
  }
  {
    harness::ScriptedRandom draws({3, 0});
    // At 255 the starvation byte is not raised, even when the draw says it grows.
    run_upkeep(150, 255, 0);
    EXPECT_EQ(player_record.starvation, 255) << "held at the top of its byte";
  }
  {
    harness::ScriptedRandom draws({3, 0});
    run_upkeep(199, 2, 0);
    EXPECT_EQ(player_record.starvation, 3) << "199 is still too little energy";
  }
  {
    harness::ScriptedRandom draws({});
    const std::size_t logged = eat_log().size();
    // 200 is the first energy at which the starvation step draws nothing; 199 still draws.
    run_upkeep(200, 0, 0);
    EXPECT_EQ(draws.used(), 0) << "enough energy: no chance drawn";
    EXPECT_EQ(eat_log().size(), logged) << "and nothing logged";
  }
}

TEST_F(Starvation, RecoveryOnOneChanceInFive) {
  struct Case {
    int starvation, effects;
    std::initializer_list<int> draws;
    int after;
    const char* message;
  };
  // With energy 1200, recovery is drawn. Under 0x4000 a recovery removes two levels instead of
  // one, so 3 goes to 1 and 2 goes to 0. Reaching zero shows the full-recovery message instead.
  const Case cases[] = {
      {3, 0, {1, 0}, 2, "&You recover from starvation a bit."},
      {3, 0x4000, {1, 0}, 1, "&You recover from starvation a bit."},
      {1, 0, {1, 0}, 0, "&You have fully recovered from starvation."},
      {2, 0x4000, {1, 0}, 0, "&You have fully recovered from starvation."},
      {3, 0, {0, 1}, 3, nullptr},
  };
  for (const Case& c : cases) {
    harness::ScriptedRandom draws(c.draws);
    run_upkeep(1200, c.starvation, c.effects);
    EXPECT_EQ(player_record.starvation, c.after) << c.starvation << " " << c.effects;
    // A message is followed by one forced pause, seen as "more"; a failed draw shows nothing.
    Calls expected = c.message ? Calls{c.message, "more"} : Calls{};
    EXPECT_EQ(messages(), expected);
  }
  harness::ScriptedRandom none({});
  // 1199 is just below the energy recovery needs, so nothing is drawn and the level stays at 3.
  run_upkeep(1199, 3, 0);
  EXPECT_EQ(player_record.starvation, 3);
  EXPECT_EQ(none.used(), 0);
}
