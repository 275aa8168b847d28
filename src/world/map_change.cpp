// Zooming in and out, encounters and scenes: the first half of a map change.
#include "world/map_change.h"

#include <cstdio>
#include <cstring>

#include "core/bits.h"
#include "core/character_files.h"
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/creature_predicates.h"
#include "core/game_loop.h"
#include "core/left_record.h"
#include "core/map_entry.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "world/arrival.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/zoom_store.h"

int local_encounter = 0;
int drawing_suspended = 0;

namespace {

constexpr int STRANGER_DISTANCE = 19;

int zone_block_x = 0;
int zone_block_y = 0;

// The player record as the last leave saved the block, the followers in the
// transport list: where a re-centring goes back to when the new block cannot
// be entered.
PlayerRecord block_left_record = {};

void set_map_name(const char* name) {
  std::memset(player_record.map_name, 0, sizeof player_record.map_name);
  std::memcpy(player_record.map_name, name, std::strlen(name));
}

// A creature of the area that is neither the player's companion nor his pet
// and is near enough to take notice.
bool strangers_near() {
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_creature) continue;
    int c = e.DATA - kCreatureReferenceBase;
    if (c < 0 || c >= kLiveCreatureRows || is_companion(c) || is_pet(c)) continue;
    // |dx| + |dy|, as the creatures reckon the distance to the player.
    if (absolute(e.x - player_x) + absolute(e.y - player_y) <= STRANGER_DISTANCE) return true;
  }
  return false;
}

void zoom_out() {
  if (get_terrain(player_x, player_y) == terrain_cave_floor) {
    show_message("_You must get out of the cave before you can zoom out..");
    return;
  }
  if (strangers_near()) {
    show_message("_You can't zoom out directly right now. The area has activity going on.");
    show_message("_Please walk a little further from this location and press [ENTER] again.");
    return;
  }
  keep_place_before_map_change();
  creature_swap();
  show_message("#Zooming out ... ");
  player_record.saved_local_x = 0;
  player_record.saved_local_y = 0;
  leave_local_map(player_x, player_y, 1);
}

void upper_terrain_name(char* out, std::size_t size, int code) {
  copy_text(out, size, terrain_name(code));
  upper_in_place(out);
}

bool world_event_at(int x, int y) {
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE == entry_group && e.x == x && e.y == y && e.Extra != extra_group_staged) return true;
  }
  return false;
}

// The player's last place on the cell's local map is where he arrives again.
void request_last_local_position(int x, int y) {
  int m = find_marker(x, y);
  if (m < 0 || marker_table[m].last_local_x == 0 || entering_world) return;
  if (arrival_request.mode == ARRIVAL_ENCOUNTER) return;
  arrival_request.mode = ARRIVAL_AT_CELL;
  arrival_request.x = marker_table[m].last_local_x;
  arrival_request.y = marker_table[m].last_local_y;
}

bool water_cell(int world_x, int world_y) { return terrain_has_flag(world_terrain_at(world_x, world_y), T_WATER); }

// The player asked for no save: a save the disk refused is not told of (the
// change that then does not happen tells him he stays). A save whose record
// is whole, or one that kept all but the map, is told as it is.
bool save_block_left() {
  const SaveFailure failure = save_character_untold(0);
  if (failure != save_failure_refused) tell_save_failure(failure);
  return failure == save_failure_none;
}

}  // namespace

void terrain_map(int mode, int number) {
  char line[160];
  std::snprintf(line, sizeof line, "(%d,%d)", mode, number);
  debug_log("enterlocale", line);
  int body_class = 0;
  if (number != 0) {
    copy_creature_template(number, 0);
    body_class = current_creature.body_class;
    std::snprintf(line, sizeof line, "got defined: %d\n TYPE: %d", number, body_class);
    debug_log("enterlocale", line);
  }
  begin_map_change();
  // A zoom carrying a kind follows an animal seen passing: it is met as well.
  const bool animal_met = (mode != 0 || number != 0) && body_class != body_person;
  tick_flags.encounter_body_class = body_class;
  tick_flags.encounter_kind = body_class != 0 ? number : 0;
  bool on_world = is_world_map() != 0;
  local_encounter = !on_world && (mode % 2) != 0;
  char name[32];
  int target_x = player_x;
  int target_y = player_y;
  if (local_encounter) {
    copy_text(name, sizeof name, bounded_map_name(player_record.map_name).text);
    target_x = player_record.block_world_x;
    target_y = player_record.block_world_y;
    player_record.saved_local_x = player_x;
    player_record.saved_local_y = player_y;
  } else {
    copy_text(name, sizeof name, cell_name_text(player_x, player_y));
    std::snprintf(line, sizeof line, "terrain_map: %s PaikkaX,PaikkaY: %d,%d", name, player_x, player_y);
    debug_log("enterlocale", line);
  }
  if (!local_encounter && !on_world) {
    zoom_out();
    return;
  }
  if (!recentre_pending) {
    show_message("#Zooming in ... ");
    flash_map_frame();
  }
  begin_map_change_save();
  if (!local_encounter) creature_swap();
  char mode_text[32];
  copy_text(mode_text, sizeof mode_text, mode != 0 ? "ENCOUNTER" : "ZOOM");
  if (!local_encounter) arrival_text(mode != 0 && mode != map_mode_scene ? 1 : 0);
  if (mode == map_mode_scene) {
    std::snprintf(mode_text, sizeof mode_text, "SCENE%d", number);
    number = 0;
    mode = 0;
  }
  if (on_world) {
    clear_staged_groups_near();
    backup_world_crdata();
    build_neighbour_maps(0);
  }
  save_map(player_record.map_name);
  char environment[96];
  upper_terrain_name(environment, sizeof environment, get_terrain(player_x, player_y));
  int extra = mode != 0 ? number : 0;
  compute_height_plane(0, 0);
  rndhouse(environment, mode_text, number, player_record.month, name, target_x, target_y, extra);
  // The player record goes with the change's files: one that still named the
  // world map would lose the followers now in its transport list.
  if (!local_encounter) {
    player_record.block_world_x = player_x;
    player_record.block_world_y = player_y;
    set_map_name("ZOOMMAP");
  }
  if (!commit_map_change_save()) {
    local_encounter = 0;
    tick_flags.encounter_body_class = 0;
    tick_flags.encounter_kind = 0;
    return;
  }
  // An animal met counts once the player is taken to it, not for a change the
  // disk refused.
  if (animal_met) course_task_event(course_animal_encounter);
  if (local_encounter) {
    GetMap(1);
    local_encounter = 0;
    tick_flags.encounter_body_class = 0;
    tick_flags.encounter_kind = 0;
    return;
  }
  if (on_world) request_last_local_position(player_x, player_y);
  player_x = 500;
  player_y = 500;
  map_change_pending = 1;
  local_encounter = 0;
  // The encounter's class stays set until the map is loaded: its creatures keep
  // still through the catch-up there, so the player is put by the one announced
  // (map entry lets it go once he stands there).
}

void build_neighbour_maps(int only_events) {
  int px = player_x;
  int py = player_y;
  prepare_elevation(px, py);
  if (is_world_map()) backup_world_crdata();
  begin_zoom_store_batch();
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      int x = px + dx;
      int y = py + dy;
      bool event = world_event_at(x, y);
      bool build = event || (!only_events && !(dx == 0 && dy == 0) && zoom_index_find(x, y) == 0);
      if (!build) continue;
      char environment[96];
      upper_terrain_name(environment, sizeof environment, get_terrain(x, y));
      compute_height_plane(dx, dy);
      rndhouse(environment, "ZOOM", 0, player_record.month, cell_name_text(x, y), x, y, 0);
    }
  }
  end_zoom_store_batch();
}

void clear_staged_groups_near() {
  if (!is_world_map()) return;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE == entry_group && e.Extra == extra_group_staged && absolute(e.x - player_x) <= 2 &&
        absolute(e.y - player_y) <= 2) {
      delete_crdata_entry(row);
    }
  }
}

bool leave_local_map(int x, int y, int adjust) {
  int left_code = get_terrain(x, y);
  if (!recentre_pending) flash_map_frame();
  redraw_needed = 0;
  drawing_suspended = 1;
  creature_swap();
  // The world map is read from the disk: a block that could not be saved
  // would be lost with everything done on it since the last save.
  if (!save_block_left()) {
    // A save whose record is whole stands, with the player on the block.
    if (last_save_left_to_finish()) return false;
    put_back_place_before_map_change();
    drawing_suspended = 0;
    redraw_needed = 1;
    return false;
  }
  block_left_record = player_record;
  player_record.saved_local_x = 0;
  player_record.saved_local_y = 0;
  set_map_name("BIGMAP");
  centre_from_zone();
  player_x = player_record.block_world_x;
  player_y = player_record.block_world_y;
  if (adjust == 1 && water_cell(player_x, player_y) && !terrain_has_flag(left_code, T_WATER)) {
    shift_exit_off_water(x, y);
  }
  map_change_pending = 1;
  map_mode = MAP_MODE_WORLD;
  course_checks_on_leaving();
  return true;
}

void return_to_block_left(int x, int y) {
  player_record = block_left_record;
  player_record.saved_local_x = x;
  player_record.saved_local_y = y;
  clear_arrival_position();
  map_mode = MAP_MODE_LOCAL;
  map_change_pending = 1;
}

void centre_from_zone() {
  zone_block_x = zoom_block_of_x(player_x);
  zone_block_y = zoom_block_of_y(player_y);
  player_record.block_world_x += zone_block_x;
  player_record.block_world_y += zone_block_y;
}

void store_local_offset() {
  player_record.saved_local_x = player_x - 64 * zoom_block_of_x(player_x);
  player_record.saved_local_y = player_y - 64 * zoom_block_of_y(player_y);
}

void shift_exit_off_water(int x, int y) {
  const int cx = player_record.block_world_x;
  const int cy = player_record.block_world_y;
  const int mid_x = 64 * zone_block_x + 232;
  const int mid_y = 64 * zone_block_y + 232;
  int dx = 0;
  int dy = 0;
  if (x < mid_x && !water_cell(cx - 1, cy)) {
    dx = -1;
  } else if (x > mid_x && !water_cell(cx + 1, cy)) {
    dx = 1;
  }
  if (y < mid_y && !water_cell(cx, cy - 1)) {
    dy = -1;
  } else if (y > mid_y && !water_cell(cx, cy + 1)) {
    dy = 1;
  }
  player_record.block_world_x = cx + dx;
  player_record.block_world_y = cy + dy;
  player_x = cx + dx;
  player_y = cy + dy;
}

void course_checks_on_leaving() {
  int fences = 0;
  int pits = 0;
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_trap) continue;
    course_task_event(course_trap_left);
    for (int y = e.y - 20; y <= e.y + 19; ++y) {
      for (int x = e.x - 20; x <= e.x + 19; ++x) fences += get_terrain(x, y) == terrain_fence;
    }
    if (e.DATA == trap_pit || e.DATA == trap_pit_with_stakes) ++pits;
  }
  if (fences > 14 && pits >= 2) course_task_event(course_fenced_pits);
}
