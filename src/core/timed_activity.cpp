/*
 * Passes game time a minute per step while a progress box counts up. run_activity refuses while
 * swimming, for a short task past spend_time_limit or in combat, ends at once in instant modes and
 * passes a single minute without a box; otherwise it saves the screen, draws the box and each
 * minute draws the time, paces real time, moves creatures, checks encounters and interruptions,
 * then adds the minute. It ends in abort_activity (0) or finish_activity (1), both putting back
 * the saved object and square and clearing task_state and activity_run.activity_running;
 * spend_time picks the short box, spend_time_long the long one.
 */
#include "core/timed_activity.h"

#include <cstdio>

#include "core/calendar.h"
#include "core/creature_move.h"
#include "core/debug_console.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/objects.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/snapshots.h"
#include "screen/window.h"
#include "world/layers.h"
#include "world/view.h"

// task_none when idle, task_running through the loop; task_cancel_now, seen in the loop, ends the
// activity without asking.
int32_t task_state = task_none;
ActivityRun activity_run;

namespace {

// A pending encounter with this value never interrupts an activity.
constexpr int encounter_spirit_event = 3;
// An encounter waits for an activity that has at most this many minutes left.
constexpr int encounter_patience_minutes = 200;

// continue_at 1000 shows the continue line at the first minute whatever the share; otherwise it
// appears, once, at the minute the share reaches continue_at, so 50 over 120 minutes shows it at
// minute 60.
struct ActivityForm {
  bool long_form;
  int continue_at;  // spend_time_long: percent at which the player may go on; 0 none
};

// What the action had chosen; put back however the activity ends.
struct SavedChoice {
  ObjectRecord object;
  MapSquare target;
};

void put_back(const SavedChoice& saved) {
  current_object = saved.object;
  target_square = saved.target;
}

// --- the box -----------------------------------------------------------------

void draw_short_box(const char* title) {
  draw_bevel_box(505, 300, 790, 380, colour_grey());
  draw_label_field(508, 303, 280, title, colour_light_red());
  draw_text(512, 329, "Time spent: ", 0, 0);
  draw_text(512, 354, "Please wait or press ", 0, 0);
  draw_keycap_label(674, 347, "ESC");
  draw_text(512, 364, "to cancel ...", 0, 0);
}

void draw_long_box(const char* title) {
  draw_window(505, 300, 285, 90, title, window_stone);
  draw_text(512, 329, "Time spent: ", map_rgb(176, 196, 222), 0);
  draw_text(512, 359, "Wait, or press      to cancel.", map_rgb(171, 171, 171), 0);
  draw_keycap_label(629, 355, "ESC");
}

void draw_box(const char* text, const ActivityForm& form) {
  // The title is the upper-cased text with " ..." after it, cut by snprintf to this buffer's size.
  char title[task_sound_size + 8];
  std::snprintf(title, sizeof title, "%s ...", upper_copy(text));
  if (form.long_form)
    draw_long_box(title);
  else
    draw_short_box(title);
  flip_screen();
}

// --- each minute ---------------------------------------------------------------

struct MinuteText {
  char text[64];
  int pace_ms;
};

// Under an hour the minutes are counted, paced at 180 ms for tasks of up to 9 minutes and 90 ms
// beyond; from an hour on, minute 125 reads "02:05  (HOURS:MINS) ".
MinuteText short_minute_text(int i, int minutes) {
  MinuteText out{};
  if (minutes < 60) {
    std::snprintf(out.text, sizeof out.text, "%d MINUTES ", i);
    out.pace_ms = minutes <= 9 ? 180 : 90;
  } else {
    std::snprintf(out.text, sizeof out.text,
                  i % minutes_per_hour <= 9 ? "0%d:0%d  (HOURS:MINS) " : "0%d:%d  (HOURS:MINS) ", i / minutes_per_hour,
                  i % minutes_per_hour);
    out.pace_ms = minutes > 400 ? 46 : 40;
  }
  return out;
}

MinuteText long_minute_text(int i, int minutes) {
  MinuteText out{};
  // Minute 61 reads " 1 hour" and 125 " 2 hours 5 minutes"; a remainder of 0 or 1 minute is left
  // out, so minute 1 shows an empty text.
  const int hours = i / minutes_per_hour;
  if (hours == 1) copy_text(out.text, sizeof out.text, " 1 hour");
  if (hours > 1) std::snprintf(out.text, sizeof out.text, " %d hours", hours);
  if (i % minutes_per_hour > 1) {
    char part[32];
    std::snprintf(part, sizeof part, " %d minutes", i % minutes_per_hour);
    append_text(out.text, sizeof out.text, part);
  }
  out.pace_ms = minutes < 60 ? (minutes <= 9 ? 180 : 90) : 40;
  return out;
}

void draw_minute(int i, int minutes, const ActivityForm& form, const MinuteText& text) {
  if (form.long_form) {
    fill_rect(605, 327, 785, 339, colour_grey());
    draw_text(605, 329, text.text, map_rgb(176, 196, 222), 0);
    draw_bar(605, 342, 170, percent_capped(i, minutes));
    int share = percent_capped(i, minutes);
    // activity_may_continue, cleared at the start of each activity, keeps the line to one drawing.
    if (form.continue_at != 0 && !activity_run.activity_may_continue &&
        (share >= form.continue_at || form.continue_at == 1000)) {
      draw_text(512, 376, "You may continue afterwards.", map_rgb(84, 252, 84), 0);
      activity_run.activity_may_continue = 1;
    }
  } else {
    text_fill_once = colour_grey();
    draw_text(605, 329, text.text, colour_dark_grey(), 0);
  }
  flip_screen();
}

// Waits out the rest of the minute's pace since the previous wait ended.
void pace_minute(uint32_t& last_wait_end, int pace_ms) {
  // Unsigned subtraction keeps the difference right when the tick count wraps; time spent drawing
  // and moving creatures since the last wait counts toward the pace, and a minute that already
  // took longer waits nothing.
  uint32_t passed = ticks_ms() - last_wait_end;
  if (passed < static_cast<uint32_t>(pace_ms)) wait_ms(pace_ms - static_cast<int>(passed));
  last_wait_end = ticks_ms();
}

// --- interruptions -----------------------------------------------------------

struct Interruption {
  int key = 0;
  bool hard = false;
};

Interruption check_interruptions(int minutes_left, int32_t& known_pain) {
  // The checks run in order and later ones overwrite out.key: a key polled this minute replaces an
  // encounter's escape; an escape from the keyboard, a cancel, an attack or the last check makes a
  // hard stop; rising pain turns any other key into a soft one.
  Interruption out;
  if (pending_encounter != 0 && pending_encounter != encounter_spirit_event &&
      minutes_left > encounter_patience_minutes) {
    out.key = key_escape;
    if (!is_world_map()) show_message("You suddenly feel suspicious and alert.");
  }
  if (poll_key()) out.key = polled_key_sym();
  if (out.key == key_escape) out.hard = true;
  if (task_state == task_cancel_now) {
    out.key = key_escape;
    out.hard = true;
  }
  if (count_attackers(-1, 0)) {
    out.key = key_escape;
    show_message("!You have been attacked!");
    out.hard = true;
  }
  // known_pain is raised to the new total, so each injury asks once and the loop goes on if the
  // player declines.
  if (player_record.total_pain > known_pain && out.key != key_escape) {
    out.key = key_escape;
    show_message("!You got injured!");
    known_pain = player_record.total_pain;
  }
  // The window was closed: the program ends right after this command, so the
  // activity stops now instead of running on unseen.
  if (player_record.posture == posture_unconscious || game_state == game_character_died || quit_requested) {
    out.key = key_escape;
    out.hard = true;
  }
  return out;
}

// 1 when the activity must stop now; a soft cause asks first.
bool must_abort(Interruption interruption) {
  if (interruption.key != key_escape) return false;
  if (interruption.hard) return true;
  if (ask_yes_no("Cancel current task?")) return true;
  // Declining sets task_state to task_running again before the loop goes on.
  task_state = task_running;
  return false;
}

void leave_activity() {
  task_state = task_none;
  halt_effect_channels();
  activity_run.activity_running = 0;
}

int abort_activity(const SavedChoice& saved) {
  // Returns 0, as the refusals in run_activity do, so callers see the task as not done.
  restore_panel_strip_from_file();
  update_view();
  refresh_side_panel();
  show_message("!Task aborted!");
  put_back(saved);
  leave_activity();
  return 0;
}

int finish_activity(const SavedChoice& saved) {
  halt_effect_channels();
  task_state = task_none;
  restore_panel_strip_from_file();
  target_square = saved.target;
  update_view();
  refresh_side_panel();
  current_object = saved.object;
  activity_run.activity_running = 0;
  player_load_factor();
  return 1;
}

// A single minute passes without a box.
int one_minute(const SavedChoice& saved) {
  // A one-minute task runs no interruption checks and draws no box; clearing task_sound_name keeps
  // its sound from playing with the next activity.
  add_minutes(1, spend_energy_and_fatigue);
  CreatureMove();
  update_view();
  put_back(saved);
  activity_run.task_sound_name[0] = '\0';
  return 1;
}

int run_activity(int minutes, const char* text, const ActivityForm& form) {
  if (!text) text = "";
  // Reset first, so every refusal below leaves minutes_spent at 0.
  activity_run.minutes_spent = 0;
  if (player_record.movement_mode == movement_swimming) {
    show_message("!That's something you can not do while swimming!");
    // Only the swimming refusal hands back the turn; the later refusals come after turn_plain and
    // keep it.
    turn_spent = turn_free;
    return 0;
  }
  if (instant_tasks || instant_tasks_alt) return 1;
  SavedChoice saved{current_object, target_square};
  turn_spent = turn_plain;
  if (!form.long_form && minutes > spend_time_limit) {
    show_message("!It takes far too long to accomplish this task like that! It's practically impossible.");
    return 0;
  }
  if (count_attackers(-1, 0)) {
    show_message("!Get rid of the combat situation first!");
    return 0;
  }
  saved.target = target_square;
  if (minutes == 1) return one_minute(saved);

  // A count of 0 or less skips the loop: the box is drawn and finish_activity returns 1 at once.
  task_state = task_running;
  activity_run.activity_may_continue = 0;
  update_view();
  save_screen_file();
  draw_box(text, form);
  play_sound(activity_run.task_sound_name, -1);
  // Cleared right after the sound starts, so the name serves this activity only.
  activity_run.task_sound_name[0] = '\0';
  activity_run.activity_running = 1;
  flush_events();

  int32_t known_pain = player_record.total_pain;
  uint32_t last_wait_end = ticks_ms();
  for (int i = 1; i <= minutes; ++i) {
    // Counted before the checks, so an abort in minute 3 leaves minutes_spent at 3 while
    // add_minutes has run only twice.
    ++activity_run.minutes_spent;
    message_line_count = 0;
    normalize_clock();
    fill_status_values();
    MinuteText time = form.long_form ? long_minute_text(i, minutes) : short_minute_text(i, minutes);
    draw_minute(i, minutes, form, time);
    pace_minute(last_wait_end, time.pace_ms);
    CreatureMove();
    update_view();
    encounter_check();
    draw_nutrition_box(0);
    if (must_abort(check_interruptions(minutes - i, known_pain))) return abort_activity(saved);
    add_minutes(1, spend_energy_and_fatigue);
    injury_death_check();
  }
  return finish_activity(saved);
}

}  // namespace

int spend_time(int minutes, const char* text) { return run_activity(minutes, text, ActivityForm{false, 0}); }

int spend_time_long(int minutes, int, const char* text, int continue_at) {
  return run_activity(minutes, text, ActivityForm{true, continue_at});
}
