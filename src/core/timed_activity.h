// Timed activities: an action that takes minutes or hours lets the world run
// minute by minute behind a progress box, paced so that the player sees time
// pass, and stops early on Escape, an attack, an injury, unconsciousness,
// death, a person's order to stop or an encounter about to happen. The caller
// applies the activity's result only when it ran to its end.
#pragma once
#include <cstdint>

constexpr int task_none = 0;
constexpr int task_running = 1;
constexpr int task_cancel_now = -2;  // a person ordered the player to stop and he agreed

// 0 no activity, 1 one runs, -2 cancel at once.
extern int32_t task_state;
constexpr int task_sound_size = 100;
// The run of the current or last activity; {} is no activity at all.
struct ActivityRun {
  // A looping sound for the next activity; the action sets it before spend_time.
  char task_sound_name[task_sound_size] = "";
  // Minutes run by the current or last activity.
  int32_t minutes_spent = 0;
  // 1 while the progress box is shown.
  int32_t activity_running = 0;
  // Set by spend_time_long once its continue point is reached.
  int32_t activity_may_continue = 0;
};
extern ActivityRun activity_run;

constexpr int spend_time_limit = 720;

// 1 when the activity ran to its end (or took one minute only), 0 when it was
// refused or aborted. The text names the activity in the progress box.
int spend_time(int minutes, const char* text);
// The same for long activities without the length limit, with a progress bar
// and a continue point (percent, 1000 at once; 0 none).
int spend_time_long(int minutes, int percent, const char* text, int continue_at);
