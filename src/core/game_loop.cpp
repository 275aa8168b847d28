// One pass of the game loop per player command, and the two halves of a map
// change that the loop completes.
#include "core/game_loop.h"

#include "core/character_files.h"
#include "core/creature_move.h"
#include "core/end_signal.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/left_record.h"
#include "core/map_entry.h"
#include "core/player_record.h"
#include "core/timed_activity.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "screen/audio.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"
#include "wilderness/wilderness.h"
#include "world/arrival.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/view.h"
#include "world/weather.h"

namespace {

constexpr int daily_routine_after_hour = 7;

// The daily routine runs on the first spent turn after 08:00 of a new day,
// but never on the day the character was brought into the world.
void daily_routine_gate() {
  if (player_record.hour <= daily_routine_after_hour || player_record.day == last_daily_day) return;
  if (last_daily_day == 0) {
    last_daily_day = player_record.day;
    return;
  }
  new_day();
  // The routine normally notes the day itself; the gate must not run twice a day.
  last_daily_day = player_record.day;
}

// The world's answer to a spent turn. False when the character died.
bool world_turn() {
  if (turn_spent == turn_plain) add_seconds(plain_turn_seconds, spend_energy_and_fatigue);
  refresh_side_panel();
  CreatureMove();
  if (TACTICAL_ADVANTAGE >= -1) {
    CreatureMove();
    TACTICAL_ADVANTAGE = no_tactical_advantage;
  }
  set_tactical_advantage(no_tactical_advantage);
  if (game_state == game_character_died) return false;
  redraw_needed = 1;
  message_line_count = 0;
  turn_key_count = 0;
  daily_routine_gate();
  injury_death_check();
  if (game_state == game_character_died) return false;
  hourly_vitals();
  // Who is here is sensed once per spent turn, after the world has moved.
  sense_presence();
  encounter_check();
  if (pending_encounter != 0) run_pending_encounter();
  return true;
}

void take_tactical_advantage() {
  if (TACTICAL_ADVANTAGE == no_tactical_advantage) return;
  if (TACTICAL_ADVANTAGE == -1) {
    // The player acts again at once; no time passes.
    turn_spent = turn_free;
    TACTICAL_ADVANTAGE = no_tactical_advantage;
  } else {
    turn_spent = turn_plain;
  }
}

// Between the world's turn and the next command: the view and what it shows.
void before_command() {
  if (redraw_needed) {
    update_view();
    redraw_needed = 0;
  }
  if (site_check_pending && !map_change_pending) {
    enter_site_here();
    site_check_pending = 0;
  }
  if (map_change_pending) {
    finish_map_change(0);
    recentre_pending = 0;
    update_view();
  }
  if (player_record.posture == posture_unconscious) {
    fade_map_area();
    helpless_turns();
  }
  choose_ambient_sound();
  update_ambience();
  activity_run.task_sound_name[0] = '\0';
}

// A save whose record is whole but could not be carried out is what the disk
// holds now: the character goes on from it at the next entry, which finishes
// it. Playing on from memory would be play that no save can keep.
// The change the save belonged to ends here too: nothing more of it runs, and
// an end signal at the prompt ends the program instead of waiting for it.
bool play_stops_for_save_left() {
  if (!last_save_left_to_finish()) return false;
  forget_map_change();
  note_play_stopped();
  show_file_fault("!Play stops here; the files are finished when you next enter the world, once there is room.");
  more_pause();
  return true;
}

}  // namespace

int game_loop_pass() {
  if (play_stops_for_save_left()) return 0;
  if (recentre_pending == 1) recentre_local_area();
  take_tactical_advantage();
  if (turn_spent != turn_free && !world_turn()) return 0;
  if (game_state == game_character_died) return 0;
  before_command();
  if (play_stops_for_save_left()) return 0;
  end_map_change_when_done();
  int result = run_command();
  more_prompt_off = 0;
  if (play_stops_for_save_left()) return 0;
  // A window closed inside a command's own dialog ended the dialog; the next
  // command is the quit command, so the play up to the close is saved.
  if (!is_world_map() && turn_key_count > 3) turn_spent = turn_plain;
  if (game_state == game_character_died) return 0;
  if (map_change_pending == 1) turn_spent = turn_free;
  // A change the command refused, or one completed at once, ends with it.
  end_map_change_when_done();
  return result;
}

void game_loop() {
  while (game_loop_pass() != 0) {
  }
}

void finish_map_change(int reload) {
  drawing_suspended = 1;
  if (recentre_pending) {
    GetMap(1);
  } else {
    if (is_world_map()) sneaking = 0;
    GetMap(reload);
  }
  if (game_state == game_character_died || recentre_pending) return;
  update_view();
  refresh_side_panel();
  draw_heading();
  turn_spent = turn_free;
  message_line_count = 0;
  drawing_suspended = 0;
  redraw_needed = 1;
  update_view();
  set_ambient_loop("");
}

void recentre_local_area() {
  begin_map_change();
  recentre_pending = 1;
  // The cell the player stepped off the middle map from: where he stays when
  // the block cannot be re-centred.
  const int32_t stood_x = previous_x;
  const int32_t stood_y = previous_y;
  store_local_offset();
  const int32_t kept_x = player_record.saved_local_x;
  const int32_t kept_y = player_record.saved_local_y;
  keep_place_before_map_change();
  if (!leave_local_map(player_x, player_y, 0)) {
    recentre_pending = 0;
    // A save whose record is whole has him where he stepped; play stops there.
    if (!last_save_left_to_finish()) {
      player_x = stood_x;
      player_y = stood_y;
      // The step drew the name of the block he stepped into; he is back on his own.
      draw_map_header();
    }
    return;
  }
  finish_map_change(1);
  update_view_all_directions();
  player_record.saved_local_x = kept_x;
  player_record.saved_local_y = kept_y;
  terrain_map(0, 0);
  // The new block could not be made and stored: the player goes back to
  // the one he walked on, as it was saved on leaving it.
  if (map_change_pending == 0) return_to_block_left(stood_x, stood_y);
}
