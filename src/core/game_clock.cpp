#include "core/game_clock.h"

#include <cstdio>

#include "core/calendar.h"
#include "core/course_events.h"
#include "core/map_entry.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/sky_and_date.h"
#include "wilderness/wilderness.h"
#include "world/vision.h"
#include "world/weather.h"

int32_t seconds_accumulator = 0;
int32_t last_hour_seen = no_hour_seen;
HourlyStepRunner hourly_step_runner = run_hourly_step;

namespace {
constexpr int minute_byte_max = 255;
// A herb or condition that halts starvation and speeds the recovery.
constexpr int32_t starvation_halted_bit = 0x4000;

void end_or_count_down_boosts() {
  PlayerRecord& r = player_record;
  for (int i = 0; i < skill_slot_count; ++i) {
    if (r.skill_boost_minutes[i] == 0) continue;
    if (r.skill_boost_minutes[i] > minutes_per_hour) {
      r.skill_boost_minutes[i] -= minutes_per_hour;
      continue;
    }
    r.skill_boost_minutes[i] = 0;
    // A skill lowered while boosted must not wrap round to a huge value.
    int value = r.skill_values[i] - r.skill_boosts[i];
    r.skill_values[i] = static_cast<uint8_t>(value > 0 ? value : 0);
    r.skill_boosts[i] = 0;
  }
}

void next_month() {
  PlayerRecord& r = player_record;
  ++r.month;
  course_task_event(course_month_passed);
}

void next_year_if_due() {
  PlayerRecord& r = player_record;
  if (r.month != months_per_year + 1) return;
  r.month = 1;
  ++r.year;
}

// The minute is one byte: rather than let it wrap, whole hours are carried
// before it would pass 255. The upkeep still waits for the next normalisation.
void advance_minute(int minutes) {
  PlayerRecord& r = player_record;
  while (minutes > 0) {
    int room = minute_byte_max - r.minute;
    if (room == 0) {
      carry_clock();
      continue;
    }
    int step = minutes < room ? minutes : room;
    r.minute = static_cast<uint8_t>(r.minute + step);
    minutes -= step;
  }
}

void eat_log(const char* text) { debug_log("eat", text); }

void starvation_step() {
  PlayerRecord& r = player_record;
  if (r.energy > 199) return;
  eat_log("** maintenance : starvation tarkistus! Energia < 50");
  if (random_below(10) == 0 && !(r.pending_effects & starvation_halted_bit)) {
    show_message("!Your starvation grows lowering your physical performance!");
    // Held at the byte's top rather than wrapping round to no starvation.
    if (r.starvation < 255) ++r.starvation;
    eat_log("** maintenance : starvation tarkistus! Energia < 50");
    more_pause();
  }
  char line[80];
  std::snprintf(line, sizeof line, "STARVATION: %d (Energiavaranto: %d)", r.starvation, r.energy);
  eat_log(line);
}

void recovery_step() {
  PlayerRecord& r = player_record;
  if (r.starvation == 0 || r.energy <= 1199 || random_below(5) != 0) return;
  int step = (r.pending_effects & starvation_halted_bit) ? 2 : 1;
  if (r.starvation - step > 0) {
    r.starvation = static_cast<uint8_t>(r.starvation - step);
    show_message("&You recover from starvation a bit.");
  } else {
    r.starvation = 0;
    show_message("&You have fully recovered from starvation.");
  }
  more_pause();
}

// Night spirits walk from 23 to 4 o'clock.
void night_spirits(int hour) {
  if (hour > 22 || hour <= 4) spirit_event_check();
}

constexpr bool yes = true, no = false;

// The felt warmth is not among the steps that show the hour: weighing it moves
// it half-way and may bite with frost, which only an hour in the cold does; the
// panel shows the warmth as it was kept. The sky takes its colour from the
// hour's daylight, which comes with the view distance, so it is drawn after it.
// clang-format off
constexpr HourlyStep hourly_steps[] = {
    // name               run                                              shows the hour
    {"cloud cover",       [](int) { update_cloud_cover(); },               no},
    {"date and time",     [](int) { draw_date_time(); },                   yes},
    {"view distance",     update_view_distance,                            yes},
    {"sky",               [](int) { draw_sky(); },                         yes},
    {"felt temperature",  [](int) { update_felt_temperature(1); },         no},
    {"night spirits",     night_spirits,                                   no},
    {"herb effects",      [](int) { hourly_herb_effects(); },              no},
    {"timed map entries", [](int) { areal_itemizer(); },                   no},
    {"starvation",        [](int) { starvation_step(); },                  no},
    {"recovery",          [](int) { recovery_step(); },                    no},
};
// clang-format on
}  // namespace

// Everything of the normalisation but the hourly upkeep.
void carry_clock() {
  PlayerRecord& r = player_record;
  while (r.minute >= minutes_per_hour) {
    end_or_count_down_boosts();
    r.minute -= minutes_per_hour;
    ++r.hour;
  }
  if (r.day > days_per_month) {
    r.day = 1;
    next_month();
  }
  next_year_if_due();
  if (r.hour >= hours_per_day) {
    r.hour -= hours_per_day;
    if (r.day == days_per_month) {
      r.day = 0;
      next_month();
      next_year_if_due();
    }
    ++r.day;
  }
}

void add_seconds(int seconds, int mode) {
  seconds_accumulator += seconds;
  if (seconds_accumulator > 59) {
    bool body_spends = mode == spend_energy_and_fatigue || mode == spend_energy_only;
    add_minutes(1, body_spends ? spend_energy_only : spend_nothing);
    seconds_accumulator = 0;
  } else if (mode == spend_energy_and_fatigue) {
    update_fatigue(creature_the_player, 6);
  }
}

void add_minutes(int minutes, int mode) {
  if (minutes <= 0) return;
  advance_minute(minutes);
  player_record.total_minutes += minutes;
  if (mode == spend_energy_and_fatigue) {
    spend_energy(creature_the_player, minutes);
    update_fatigue(creature_the_player, 1);
  } else if (mode == spend_energy_only) {
    spend_energy(creature_the_player, minutes);
  }
}

void normalize_clock() {
  carry_clock();
  if (player_record.hour == last_hour_seen) return;
  // The clock was read from the save (or set by creation) and no time has
  // passed: an upkeep here would step the weather, weigh the cold and bite
  // with frost for an hour that never went by, again at every load.
  const bool first_check = last_hour_seen == no_hour_seen;
  last_hour_seen = player_record.hour;
  if (first_check) {
    show_the_hour();
  } else {
    hourly_maintenance();
  }
}

void hourly_maintenance() {
  int hour = player_record.hour;
  for (const HourlyStep& step : hourly_steps) hourly_step_runner(step, hour);
}

void show_the_hour() {
  int hour = player_record.hour;
  for (const HourlyStep& step : hourly_steps) {
    if (step.shows_the_hour) hourly_step_runner(step, hour);
  }
}

void run_hourly_step(const HourlyStep& step, int hour) { step.run(hour); }
