// GetMap: the current map brought into play after a map change, on entering
// the world and after sleeping.
#include "core/map_entry.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/creature_predicates.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/startup_scenario.h"
#include "health/health.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"
#include "screen/snapshots.h"
#include "wilderness/wilderness.h"
#include "world/arrival.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain_codes.h"
#include "world/vision.h"
#include "world/zoom_store.h"

// The bounds start as the whole world, and set_map_bounds narrows them to the block area on each
// entry to a non-world map.
MapBounds map_bounds = {0, 0, WORLD_WIDTH, WORLD_HEIGHT};
MapEntryFlags map_entry_flags;

namespace {

// Days away turn into catch-up at 50 a day, up to 200. For example, 3 days give 150, and 4 or more
// give 200.
constexpr int catch_up_per_day = 50;
constexpr int catch_up_cap = 200;
// Once the marker count passes this at the end of an entry, map_maintenance runs.
constexpr int marker_rows_before_maintenance = 9950;

void log_line(const char* text) { debug_log("getmappie", text); }

void log_number(const char* format, int value) {
  char line[96];
  std::snprintf(line, sizeof line, format, value);
  log_line(line);
}

void set_map_bounds() {
  if (is_world_map()) {
    map_bounds = {0, 0, WORLD_WIDTH, WORLD_HEIGHT};
    return;
  }
  // Off the world map the bounds start at BLOCK_LOW_EDGE. A player below that edge or beyond 464
  // on either axis is put at 232,232.
  map_bounds = {BLOCK_LOW_EDGE, BLOCK_LOW_EDGE, 392, 392};
  if (player_x < BLOCK_LOW_EDGE || player_y < BLOCK_LOW_EDGE || player_x > 464 || player_y > 464) {
    player_x = player_y = 232;
  }
}

// A creature entry whose creature is gone, or has no proper name, goes.
bool creature_lost(const CrdataEntry& e) {
  // DATA below kCreatureReferenceBase is no creature reference. A name of two characters or fewer
  // counts as none, and strnlen keeps the read inside the name field even without a terminator.
  if (e.DATA < kCreatureReferenceBase) return true;
  int row = live_row_of_reference(e.DATA);
  if (row < 0) return true;
  return strnlen(creature_table[row].kind_name, sizeof creature_table[row].kind_name) <= 2;
}

void clean_entries() {
  for (int row = 0; row < kCrdataRows; ++row) {
    CrdataEntry& e = crdata[row];
    if ((e.TYPE == entry_creature || e.TYPE == entry_stray_creature) && creature_lost(e)) {
      delete_crdata_entry(row);
    } else if (e.TYPE == entry_trap && e.DATA <= 9) {
      e.DATA = trap_pit;
      e.COUNT = 1;
      e.Extra = 0;
      set_terrain(e.x, e.y, terrain_hole_in_the_ground);
    }
  }
}

// The first scene: the people of the map are gone when the story starts.
void clear_scene_people() {
  // This runs once. The flag is cleared after every person-class creature entry is killed and its
  // square set back to ground.
  if (!scene_victim_flag) return;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_creature) continue;
    int live = live_row_of_reference(e.DATA);
    if (live < 0 || creature_table[live].body_class != body_person) continue;
    int x = e.x, y = e.y;
    creature_death(live);
    set_terrain(x, y, terrain_ground);
  }
  scene_victim_flag = 0;
}

void show_arrival() {
  drawing_suspended = 0;
  screen_value = screen_map_loaded;
  // The arrival picture is shown only once, and the flag is cleared after the pause.
  if (!show_arrival_picture) return;
  more_pause();
  show_arrival_picture = 0;
  redraw_from_snapshot_1(0);
  redraw_needed = 1;
}

void redraw_after_entry() {
  screen_value = screen_entering_map;
  redraw_game_screen();
  refresh_side_panel();
  draw_date_time();
  draw_sky();
}

}  // namespace

int days_away(int today, int visit_day) {
  // The difference is taken in 64 bits so it cannot overflow, then clamped. For example, today
  // INT32_MAX with visit day -5 gives INT32_MAX.
  const int64_t days = static_cast<int64_t>(today) - visit_day;
  return static_cast<int>(std::clamp<int64_t>(days, -INT32_MAX, INT32_MAX));
}

// A reload gives 0. Otherwise current is kept when first_entry is nonzero (GetMap passes
// first_entry_done), else it is 0. On the world map the absolute days away decide instead, so -2
// days gives 100.
int entry_catch_up(int reload, int first_entry, int world_map, int days_away, int current) {
  if (reload) return 0;
  int value = first_entry ? current : 0;
  if (world_map) {
    long days = std::labs(static_cast<long>(days_away));
    value = days >= catch_up_cap / catch_up_per_day ? catch_up_cap : static_cast<int>(days) * catch_up_per_day;
  }
  return value;
}

void GetMap(int reload) {
  PlayerRecord& p = player_record;
  followers_prepared = 0;
  char line[128];
  std::snprintf(line, sizeof line, "initcall (%d) isox,isoy %d,%d", reload, p.block_world_x, p.block_world_y);
  log_line(line);
  messages_muted = 1;
  tick_flags.burnt_this_turn = 1;
  // Cleaning entries may change many world cells: the world file is written once.
  hold_world_file_writes();
  int visit_day = map_visit_day(BLOCK_MIDDLE, BLOCK_MIDDLE);
  log_number("days: %d", visit_day);
  show_loading_map(0);

  std::snprintf(line, sizeof line, "GetMap(%s) call", bounded_map_name(p.map_name).text);
  log_line(line);
  show_loading_map(10);
  load_map(p.map_name);
  show_loading_map(20);
  update_view_distance(p.hour);
  show_loading_map(30);
  set_map_bounds();
  log_line("mapfix call");
  purge_moved_objects();
  show_loading_map(40);
  // When the game state says the character died and this is no reload, entry stops here. The held
  // world writes are still released before returning.
  if (!reload && game_state == game_character_died) {
    release_world_file_writes();
    return;
  }
  show_loading_map(50);

  log_line("areal_itemizer call");
  areal_itemizer();
  map_catch_up();
  creature_mess();
  show_loading_map(60);
  clean_entries();
  if (reload) tick_flags.encounter_body_class = tick_flags.encounter_kind = 0;
  show_loading_map(70);
  carried_weight(-1);
  map_change_pending = 0;
  clear_scene_people();

  // The value is set before the trap check and creature maintenance, then reset to 0 near the end,
  // so it lasts only through this entry's steps.
  catch_up_value = entry_catch_up(reload, map_entry_flags.first_entry_done, is_world_map(),
                                  days_away(p.day_counter, visit_day), catch_up_value);
  log_line("trap check call");
  trap_catch_check();
  show_loading_map(75);
  log_line("cre maintenance call");
  cre_maintenance();
  show_loading_map(80);
  place_pending_drops();
  show_loading_map(85);
  if (is_world_map()) mark_nearby_zoom_creatures();
  show_loading_map(90);

  show_arrival();
  redraw_after_entry();
  release_world_file_writes();
  show_loading_map(100);
  catch_up_value = 0;
  messages_muted = 0;
  // From now on, entry_catch_up keeps the current catch-up value rather than starting from 0.
  map_entry_flags.first_entry_done = 1;
  clear_arrival_position();
  log_line("getmappie completed");
  if (count_markers() > marker_rows_before_maintenance) map_maintenance();
}

void save_and_reload_map() {
  save_character(0);
  // The character is saved before the map is read again, and local_encounter is forced to 1 for
  // the reload and then restored.
  int was_quiet = local_encounter;
  local_encounter = 1;
  GetMap(1);
  local_encounter = was_quiet;
}
