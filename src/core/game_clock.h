// Game time: seconds gather into minutes, minutes are added with what the body
// spends, and the clock is carried into hours, days (30 a month), months (12 a
// year) and years. Each new hour runs the hourly upkeep once. The clock's bytes
// live in the player record and are saved with it.
#pragma once
#include <cstdint>

// What the body spends while time passes.
constexpr int spend_energy_and_fatigue = 0;
constexpr int spend_nothing = 1;
constexpr int spend_energy_only = 2;

// Seconds not yet turned into a minute; not saved.
extern int32_t seconds_accumulator;
// The hour of the last hourly upkeep; no_hour_seen when a run starts and
// whenever a character is brought into the world.
extern int32_t last_hour_seen;
constexpr int32_t no_hour_seen = -1;

// Gathers seconds; past 59 one minute is added and the rest is dropped.
void add_seconds(int seconds, int mode);
// Adds minutes to the clock and the running total, spending energy and fatigue
// by mode. It does not normalise.
void add_minutes(int minutes, int mode);
// Carries minutes into hours, days, months and years, then runs the hourly
// upkeep when the hour differs from the last one seen (once, however many
// hours passed). The first check after a character is brought into the world
// only shows the hour it finds: no hour has passed, so nothing of one passing
// runs until the clock's hour changes.
void normalize_clock();
// Everything of the normalisation but the hourly upkeep: an hour moved on
// past 23 is carried into the next day at once.
void carry_clock();
// Weather, date, view distance and daylight, sky, felt temperature, night
// spirits, herb effects, timed map entries, starvation and recovery, in that
// order: each step of hourly_steps through hourly_step_runner.
void hourly_maintenance();
// Only the steps that show the hour, through hourly_step_runner: the date, the
// view distance and the sky of the hour as it stands.
void show_the_hour();

// One step of the hourly upkeep, named, given the new hour. A step that shows
// the hour (the date, the sky, how far one sees) is also what the first clock
// check of a character's entry runs; the others are what an hour passing does.
struct HourlyStep {
  const char* name;
  void (*run)(int hour);
  bool shows_the_hour;
};
// How the upkeep runs each of its steps, chosen at run time: the game runs it;
// a test may record the steps in their order and run only those it looks at.
using HourlyStepRunner = void (*)(const HourlyStep& step, int hour);
extern HourlyStepRunner hourly_step_runner;
// The game's runner: runs the step.
void run_hourly_step(const HourlyStep& step, int hour);
