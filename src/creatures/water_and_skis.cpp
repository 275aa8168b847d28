// Water and ice under the player's and the creatures' feet, the player's way
// into water (swimming or a boat), skis, and the movement mode.
#include <cstdio>

#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/messages.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain.h"

// Reset to vessel_on_foot at the start of each water_step and check_skis. It is set to the wielded
// boat tool only while a boat lies under the player.
unsigned char vessel_mode = 0;
PlayerStepFlags player_step_flags;

namespace {

// water_within_five tests only the four squares exactly this far away in straight lines, never the
// squares in between.
constexpr int water_search_distance = 5;
// A pole is refused once water_depth_class of the target square is above this.
constexpr int deep_for_sesta = 1;

// An ice hole is an entry_ice_hole crdata entry on the square; find_crdata_entry gives an index of
// 0 or more when one is there.
bool is_ice_hole_at(int x, int y) { return find_crdata_entry(entry_ice_hole, x, y) >= 0; }

// Either of the two wielded marks counts as wielded.
bool wielded(const ObjectRecord& r) { return (r.state_flags & (kMarkWielded1 | kMarkWielded2)) != 0; }

// The last boat lying on the player's cell: its object id, 0 none.
int boat_under_player() {
  int boat = 0;
  // The loop never breaks, so with two boats on the cell the one later in crdata wins.
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_item || e.x != player_x || e.y != player_y) continue;
    ObjectRecord r;
    get_object_record(&r, e.DATA);
    if (r.TYPE == category_boat && r.SPECIAL == sub_boat_gear) boat = e.DATA;
  }
  return boat;
}

// 1 a pushing pole, 2 a paddle, 0 none wielded.
int wielded_boat_tool() {
  // Slots are checked in order, and the first wielded boat-gear tool decides.
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    int id = player_record.inventory_ids[slot];
    if (id == 0 || player_record.inventory_counts[slot] <= 0) continue;
    ObjectRecord r;
    get_object_record(&r, id);
    if (wielded(r) && r.TYPE == category_tool && r.SPECIAL == sub_boat_gear) {
      // A Prot1 of 1 marks a paddle; any other value gives a pole.
      return r.Prot1 == 1 ? vessel_paddle : vessel_pole;
    }
  }
  return vessel_on_foot;
}

const char* boat_name(int boat) {
  // Static buffer: each call overwrites the text returned by the one before.
  static char name[64];
  ObjectRecord r;
  get_object_record(&r, boat);
  copy_text(name, sizeof name, r.ocdescr);
  // Lowered so the name reads inside a sentence, as in "your raft".
  lower_in_place(name);
  return name;
}

// A swimming turn: the effort decides the pace, or the swimmer sinks.
int swim(int x, int y) {
  // A swimming turn ends running and sneaking, and a lying swimmer is made upright.
  running = 0;
  sneaking = 0;
  if (player_record.posture == posture_lying) player_record.posture = posture_upright;
  int effort = swimming_exertion(1);
  if (effort < 0) {
    more_pause();
    show_message(":You sink under water not being able struggle your way back to the surface.");
    character_death("You drowned.");
    return 0;
  }
  static constexpr int pace_by_effort[] = {10, 10, 7, 6};
  // Effort 0 or 1 gives pace 10, 2 gives 7, and 3 or more gives 6. For example, effort 5 is
  // clamped to index 3, giving 6.
  int pace = pace_by_effort[effort > 3 ? 3 : effort];
  int code = get_terrain(x, y);
  if (terrain_has_flag(code, T_RAPIDS)) pace = 10;
  // Rapids force pace 10. Flowing water only slows a faster pace: effort 3 gives 6, which is
  // raised to 7.
  if (terrain_has_flag(code, T_FLOWING) && pace < 7) pace = 7;
  set_pace(-1, pace);
  return effort == 0 ? -1 : 1;
}

}  // namespace

int ice_state(int x, int y) {
  // An x of -1 makes y a terrain code rather than a square, and no ice hole is looked for.
  int code = x == -1 ? y : get_terrain(x, y);
  if (!terrain_has_flag(code, T_WATER) || !terrain_freezes(code)) return 0;
  if (x != -1 && is_ice_hole_at(x, y)) return 0;
  // Freezing water gives 2 from December to February, 1 in March and November, and 0 otherwise.
  switch (player_record.month) {
    case 12:
    case 1:
    case 2:
      return 2;
    case 3:
    case 11:
      return 1;
    default:
      return 0;
  }
}

namespace {
int water_on_square(int x, int y) {
  // An ice hole is open water even in a month when the rest of the square is frozen.
  if (is_ice_hole_at(x, y)) return 1;
  return terrain_has_flag(get_terrain(x, y), T_WATER) && ice_state(x, y) == 0 ? 1 : 0;
}
}  // namespace

int water_at(int x, int y) {
  if (x != -1) return water_on_square(x, y);
  // The squares around the player are asked as squares: at the map's west edge
  // one of them has the x of -1, which must not ask around the player again.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (water_on_square(player_x + dx, player_y + dy)) return 1;
  return 0;
}

int water_within_five(int x, int y) {
  // Only dry ground asks. Dry (10,10) with water at (15,10) gives 1; water at (12,10) alone gives
  // 0.
  if (terrain_has_flag(get_terrain(x, y), T_WATER)) return 0;
  constexpr int d = water_search_distance;
  return terrain_has_flag(get_terrain(x + d, y), T_WATER) || terrain_has_flag(get_terrain(x - d, y), T_WATER) ||
                 terrain_has_flag(get_terrain(x, y + d), T_WATER) || terrain_has_flag(get_terrain(x, y - d), T_WATER)
             ? 1
             : 0;
}

int set_movement_mode(int who, int mode) {
  // Only -1, the player, is changed; any other who gets 1 with nothing done.
  if (who != -1) return 1;
  // Leaving hauling for any other mode stops the hauling before the mode changes.
  if (player_record.movement_mode == movement_hauling && mode != movement_hauling) stop_hauling(who);
  player_record.movement_mode = static_cast<uint8_t>(mode);
  return 1;
}

int water_step(int x, int y) {
  PlayerRecord& p = player_record;
  bool afloat = p.movement_mode == movement_swimming || p.movement_mode == movement_by_boat;
  // While afloat and a recentre, map change or arrival is pending, it returns 1 at once, leaving
  // vessel_mode and the step flags as they were.
  if (afloat && (recentre_pending || map_change_pending || arrival_request.mode != 0)) return 1;
  player_step_flags.in_boat = 0;
  vessel_mode = vessel_on_foot;
  // A swimmer goes to swim even when a boat lies under him.
  if (p.movement_mode == movement_swimming) return swim(x, y);
  int boat = boat_under_player();
  if (boat != 0) {
    vessel_mode = static_cast<unsigned char>(wielded_boat_tool());
    if (vessel_mode == vessel_on_foot) {
      char line[200];
      std::snprintf(line, sizeof line, "!To shove your %s ahead you must have sesta or paddle wielded!",
                    boat_name(boat));
      show_message(line);
      set_movement_mode(-1, movement_walking);
      return -1;
    }
  }
  // The player's own square is tested, not the target. Standing in water needs a boat already
  // there; from dry ground the boat is pushed in.
  if (water_at(player_x, player_y)) {
    if (boat == 0) {
      show_message("!You are in the deep water! Use your SWIMMING-skill to move.");
      set_movement_mode(-1, movement_walking);
      return 0;
    }
    set_movement_mode(-1, movement_by_boat);
  } else {
    if (boat == 0) {
      show_message("!There's water there! You need to swim or go by punt, raft etc.");
      return 0;
    }
    set_movement_mode(-1, movement_by_boat);
    char line[200];
    std::snprintf(line, sizeof line, ":You push your %s into water and jump aboard.", boat_name(boat));
    show_message(line);
  }
  // Depth is judged at the target square (x, y), after the mode has already become
  // movement_by_boat.
  if (vessel_mode == vessel_pole && water_depth_class(x, y) > deep_for_sesta) {
    show_message("!You can't use plain sesta to move there. The water is too deep.");
    return -1;
  }
  return 1;
}

void check_skis() {
  PlayerRecord& p = player_record;
  // An unset mode becomes walking. Only a walker goes on to the ski check.
  if (p.movement_mode == movement_unset) p.movement_mode = movement_walking;
  if (p.movement_mode != movement_walking) return;
  // Sneaking on the world map is handed to toggle_hiding before skis are looked at.
  if (is_world_map() && sneaking) toggle_hiding();
  player_step_flags.in_boat = 0;
  vessel_mode = vessel_on_foot;
  bool skis = false, stick = false;
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    int id = p.inventory_ids[slot];
    if (id == 0 || p.inventory_counts[slot] <= 0) continue;
    ObjectRecord r;
    get_object_record(&r, id);
    // Skis count when their use_state is nonzero; they need not be wielded. A stick must be
    // wielded.
    if (r.TYPE == category_tool && r.SPECIAL == sub_skis && r.use_state != 0) skis = true;
    if (wielded(r) && (r.ESINE == type_northern_spear || r.SPECIAL == sub_ski_stick)) stick = true;
  }
  // Skis without a stick only bring the message, and the mode stays walking.
  if (skis && stick) {
    set_movement_mode(-1, movement_skiing);
  } else if (skis) {
    show_message(":You have your skis on now, but in order to ski you need to wield a ski stick too.");
  }
}
