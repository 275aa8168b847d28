// Sleep, by choice or when exhaustion overwhelms the player: game time runs hour
// by hour in two-minute steps while the world goes on, until the hours are
// slept or something wakes him. And the turns the world takes while the
// player lies helpless from shock.
#include <cstdio>

#include "core/creature_move.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/map_entry.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "health/sleep_codes.h"
#include "screen/audio.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"
#include "world/view.h"
#include "world/weather.h"

unsigned char wake_cause = wake_none;
unsigned char sleeping = 0;

namespace {

constexpr int least_exhaustion_to_sleep = 200;
constexpr int exhaustion_per_hour_slept = 120;
constexpr int most_hours_chosen = 12;
constexpr int most_hours = 14;
constexpr int steps_per_hour = 30;
constexpr int minutes_per_step = 2;
constexpr int exhaustion_per_hour = 5;
constexpr int very_thirsty = 2500;
constexpr int too_thirsty_to_sleep_long = 3000;
constexpr int most_helpless_passes = 500;
constexpr int sleeping_spirit_act = 1;
constexpr int sleeping_spirit_count = 4;

// The milder causes that a sleep forced by exhaustion does not wake from.
bool forced_sleep_ignores(int cause) {
  return cause == wake_nightmare || cause == wake_something_stirs || cause == wake_cold;
}

void log_body(const char* heading) {
  const PlayerRecord& p = player_record;
  char line[160];
  std::snprintf(line, sizeof line, "%s Exhaustion: %d Fatigue: %.1f Energy: %d Stomach: %d Thirst: %d", heading,
                p.exhaustion, static_cast<double>(p.fatigue), p.energy, p.stomach, p.thirst);
  debug_log("sleep", line);
}

void debug_stomach(const char* format) {
  if (!debug_messages_on) return;
  char line[96];
  std::snprintf(line, sizeof line, format, player_record.stomach, player_record.energy);
  debug_message(line);
}

bool character_died() { return game_state == game_character_died; }

// The world's two minutes around the sleeper; sets wake_cause when something wakes him.
void sleep_step() {
  set_pace(-1, 0);
  add_minutes(minutes_per_step, spend_energy_and_fatigue);
  CreatureMove();
  if (character_died()) return;
  if (count_attackers(-1, 0) != 0) wake_cause = wake_attacked;
  const NoiseEvent& noise = perception_state.last_noise;
  // The sleeper's own noise is no strange noise to him.
  if (noise.level > 1 && noise.source != -1 && hear_check(-1, noise.x, noise.y, noise.level))
    wake_cause = wake_strange_noises;
  if (player_record.posture != posture_lying) wake_cause = wake_no_longer_lying;
}

// The hours of sleep; returns the hours slept.
int sleep_hours(int hours, int mode) {
  int slept = 0;
  for (int hour = 0; hour < hours; ++hour) {
    if (hour > 0 && wake_cause != wake_none) break;
    normalize_clock();
    ++slept;
    for (int step = 0; step < steps_per_hour; ++step) {
      sleep_step();
      if (character_died()) return slept;
      if (wake_cause != wake_none) break;
    }
    PlayerRecord& p = player_record;
    p.exhaustion = p.exhaustion > exhaustion_per_hour ? p.exhaustion - exhaustion_per_hour : 0;
    if (mode == 0 && forced_sleep_ignores(wake_cause)) wake_cause = wake_none;
    if (wake_cause == wake_none) {
      p.fatigue = 0.0f;
      if (!night_safety) {
        encounter_check();
        if (pending_encounter != 0) wake_cause = wake_something_stirs;
      }
    }
  }
  return slept;
}

void waking_message(int cause) {
  switch (cause) {
    case wake_nightmare:
      show_message("!You wake up covered in sweat! You've just had the worst nightmare you've ever experienced!");
      show_message("You hear silent voices from the shadows and notice that your limbs are aching a lot.");
      break;
    case wake_something_stirs:
      show_message("Something wakes you up.");
      show_message(random_below(2) == 0 ? "You think you heard some rustle."
                                        : "You think you saw something move in the distance.");
      break;
    case wake_cold:
      show_message("Brr! You wake up shivering from the coldness.");
      break;
    case wake_rain:
      show_message("!You wake up to the rain.");
      precipitating = 1;
      break;
    case wake_strange_noises:
      show_message("&Your sleep is interrupted by strange noises.");
      break;
    default:
      show_creature_event(-1, "WAKE_UP");
      break;
  }
}

void end_of_sleep(int slept) {
  sleeping = 0;
  night_safety = 0;
  log_body("*** Natural wakeup");
  debug_stomach("Her\xE4ttty\xE4: Vatsa: %d Energia: %d");
  if (debug_messages_on) {
    char line[32];
    std::snprintf(line, sizeof line, "Slept: %d", slept);
    debug_message(line);
  }
}

// Lies down and falls asleep, the map saved and reloaded under the sleeper;
// the hours of sleep, 0 when sleep is refused.
int fall_asleep(int mode) {
  PlayerRecord& p = player_record;
  sneaking = 0;
  wake_cause = wake_none;
  message_context.creature = -1;
  char line[64];
  std::snprintf(line, sizeof line, "Sleep(%d) Day: %d", mode, p.day);
  debug_log("sleep", line);
  log_body("Before:");
  debug_stomach("Ennen unta: Vatsa: %d Energia: %d");

  if (p.exhaustion < least_exhaustion_to_sleep) {
    show_message(msg("NOT_TIRED"));
    return 0;
  }
  if (p.thirst > very_thirsty) show_message("!You feel very, very thirsty as you close your eyes.");
  if (precipitating) {
    rain_wakes_sleeper();
    if (wake_cause == wake_rain) {
      show_message("!You can't sleep outside in the rain!");
      return 0;
    }
  }
  int hours = p.exhaustion / exhaustion_per_hour_slept + 1;
  if (hours > most_hours_chosen) hours = most_hours_chosen;
  if (terrain_at(player_x, player_y) == terrain_road) wake_cause = wake_nightmare;

  fade_ambient_channel();
  show_message(msg("FALL_ASLEEP"));
  p.posture = posture_lying;
  sleeping = 1;
  refresh_side_panel();
  fade_map_area();
  show_message("#Zzzz... [HOLD ON]");
  save_and_reload_map();
  return hours;
}

}  // namespace

void Sleep(int mode) {
  const int hours = fall_asleep(mode);
  if (hours > 0) sleep_until_woken(hours, mode);
}

void sleep_until_woken(int hours, int mode) {
  PlayerRecord& p = player_record;
  char line[64];
  spirit_act(sleeping_spirit_act, sleeping_spirit_count);
  messages_muted = 1;
  drawing_suspended = 1;

  if (hours < 1) hours = 1;
  if (hours > most_hours) hours = most_hours;
  if (p.thirst > too_thirsty_to_sleep_long) hours /= 2;
  std::snprintf(line, sizeof line, "Sleep loop start - hours: %d", hours);
  debug_log("sleep", line);
  const int slept = sleep_hours(hours, mode);

  messages_muted = 0;
  drawing_suspended = 0;
  message_context.creature = -1;
  if (character_died()) {
    end_of_sleep(slept);
    return;
  }
  const int cause = wake_cause;
  if (cause == wake_attacked && mode == 0) {
    // Left helpless while the attack goes on; he wakes no more than he slept.
    helpless_turns();
    end_of_sleep(slept);
    return;
  }
  // Awake from the waking message on: the panel under it, and under its
  // more-prompt, no longer says he sleeps.
  sleeping = 0;
  refresh_side_panel();
  if (cause == wake_attacked) {
    show_message("!You awake! You have been attacked.");
    turn_spent = turn_plain;
  } else {
    waking_message(cause);
  }
  if (mode == 1) {
    more_pause();
    if (cause == wake_none || cause == wake_no_longer_lying) stand_up_check(-1);
    refresh_side_panel();
    update_view();
    turn_spent = turn_plain;
  }
  if (p.thirst > too_thirsty_to_sleep_long) show_message(":You feel VERY thirsty!");
  end_of_sleep(slept);
}

void helpless_turns() {
  fade_ambient_channel();
  // The blow that felled him came after the panel's last refresh: under the
  // more-prompt the panel shows him fallen, hurt and with empty hands.
  refresh_side_panel();
  more_pause();
  messages_muted = 1;
  drawing_suspended = 1;
  fall_prone(-1, 0);
  for (int pass = 0; pass < most_helpless_passes; ++pass) {
    if (character_died()) break;
    CreatureMove();
    if (character_died()) break;
    injury_death_check();
    if (character_died()) break;
    if (shock_turn(-1) == 0) break;
  }
  messages_muted = 0;
  drawing_suspended = 0;
  if (character_died()) return;
  update_view();
  refresh_side_panel();
  show_message("*pG");
  player_record.posture = posture_lying;
}
