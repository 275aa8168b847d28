// The game core's run-time state back to its start, in one place, so that a new
// value of the core is reset where the others are.
#include <cstring>

#include "core/actions.h"
#include "core/character_files.h"
#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/creature_move.h"
#include "core/creature_predicates.h"
#include "core/debug_console.h"
#include "core/end_signal.h"
#include "core/file_sums.h"
#include "core/file_utils.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/map_entry.h"
#include "core/object_kinds.h"
#include "core/object_maintenance.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/save_batch.h"
#include "core/scratch.h"
#include "core/startup.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "wilderness/plant_knowledge.h"
#include "world/layers.h"

// What one character's play left behind: its map table, object tables, record,
// the loop's flags, the clock's counters, the last action and a save left open.
void reset_core_play_state() {
  reset_plant_knowledge();
  std::memset(crdata, 0, sizeof crdata);
  close_crdata_scan_window();
  crdata_scan_switches = {};
  forget_creature_entry_rows();
  crdata_staging = CrdataEntry{};
  map_limit_gap = 0;

  for (ObjectRecord& r : object_kind_table) r = ObjectRecord{};
  for (ObjectRecord& r : unique_object_table) r = ObjectRecord{};
  current_object = second_object = template_object = ObjectRecord{};
  object_maintenance_needed = 0;
  std::memset(object_in_use, 0, sizeof object_in_use);
  std::memset(kind_row_built_in, 0, sizeof kind_row_built_in);
  kind_pick_random = 0;
  kind_excluded_category = 0;
  set_kind_directory("");

  player_record = PlayerRecord{};
  forget_known_sums();
  player_x = player_y = facing = 0;
  entering_world = 0;

  turn_spent = turn_free;
  redraw_needed = 1;
  map_change_pending = 0;
  recentre_pending = 0;
  pending_encounter = 0;
  turn_key_count = 0;
  last_daily_day = 0;
  site_check_pending = 0;
  running = 0;
  tick_flags = {};
  catch_up_value = 100;
  recruit_refusal_text = "No, I'm not interested.";

  seconds_accumulator = 0;
  last_hour_seen = no_hour_seen;
  task_state = task_none;
  activity_run = {};

  map_bounds = {0, 0, WORLD_WIDTH, WORLD_HEIGHT};
  map_entry_flags = {};
  last_action = LastAction{0, 0, ""};

  forget_save_batch();
  forget_play_end_notes();
}

void reset_core_run_state() {
  character_stem[0] = '\0';

  game_state = game_running;
  in_menus = 0;
  quit_requested = 0;
  end_signal_waiting = 0;
  hourly_step_runner = run_hourly_step;

  object_count_shown = 0;
  instant_tasks = instant_tasks_alt = 0;
  freeze_creatures = no_damage = cloaking = 0;
  player_unseen = 0;
  wizard_success = 0;

  reset_stored_input();
  reset_tokens();
  reset_scratch_ring();
  release_file_list();
}
