// The player's step: whether it may happen, the move, its time, the world's
// border, and the sound and noise it makes.
#include <cmath>
#include <cstdio>

#include "core/course_events.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/creature_predicates.h"
#include "core/debug_console.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/audio.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"
#include "world/arrival.h"
#include "world/layers.h"
#include "world/look.h"
#include "world/map_files.h"
#include "world/terrain.h"
#include "world/weather.h"

namespace {

// Minutes x 60 of a step before the terrain's factor: a world cell and a local cell.
constexpr double world_step_base = 100.0;
// Both bases are scaled by step_time_factor and divided by 60 in charge_step_time. A local step
// onto plain ground is 2 × 0.9 / 60 = 0.03 minutes, charged as ceil(1.8) = 2 seconds.
constexpr double local_step_base = 2.0;
// Added to distance_walked for each step that goes somewhere; one world step counts as much as
// fifty local steps.
constexpr float world_step_distance = 0.1f;
constexpr float local_step_distance = 0.002f;
// Swimming multiplies the step's minutes, so a plain world step of 1.5 minutes becomes 15.
constexpr float swimming_time_factor = 10.0f;

// One row of step_time_rows; step_time_factor returns the factor of the first row whose code
// matches.
struct StepTimeRow {
  int code;
  double factor;
};
// How much longer a step onto the terrain takes; any other code 0.9.
constexpr StepTimeRow step_time_rows[] = {
    // code                       factor
    {terrain_coniferous_forest, 1.2}, {terrain_hill, 3.6},         {terrain_mountain, 3.6},
    {terrain_pine_mire, 3.6},         {terrain_unnamed_249, 0.72},
};
constexpr double plain_step_factor = 0.9;

// A position within this many cells of any edge counts as near it. The world map measures the
// player's cell; a local map measures the block's world position.
constexpr int world_margin = 30;
constexpr int local_margin = 35;
// The middle three local maps; a step beyond them re-centres the block.
constexpr int middle_low = 136;
// Both bounds are inclusive local coordinates, checked on both axes in leave_middle_maps.
constexpr int middle_high = 328;
// The object kind a boat leaves behind when it moves.
constexpr int kind_left_ashore = 88;
// Exhaustion above this keeps a walking step from setting the walking pace.
constexpr int tired_for_walking_pace = 1499;
// A running player whose movement_speed is below this stops running, and the step is refused.
constexpr int run_speed_least = 10;
// Pace classes.
constexpr int pace_walking = 2;
constexpr int pace_wading_snow = 6;
constexpr int pace_running = 10;

double step_time_factor(int code) {
  for (const StepTimeRow& row : step_time_rows)
    if (row.code == code) return row.factor;
  return plain_step_factor;
}

// Relies on the building codes forming one range from terrain_armory to terrain_metalsmith
// inclusive.
bool is_village_building(int code) { return code >= terrain_armory && code <= terrain_metalsmith; }

void show_filled(const char* format, const char* value) {
  char line[MESSAGE_BUFFER_SIZE];
  fill_percent_s(line, sizeof line, format, value);
  show_message(line);
}

// The time of the step: a local step onto ordinary ground 2 seconds, a world
// step 2 minutes, ten times as long swimming. The minutes are kept as a 32-bit
// float, which rounds a world hill step to exactly 6 minutes.
void charge_step_time(double base, int code) {
  // Worked local hill step: 2 × 3.6 / 60 = 0.12 minutes, which is under 1, so 60 × 0.12 = 7.2
  // rounds up to 8 seconds.
  float t = static_cast<float>(base * step_time_factor(code) / 60.0);
  if (player_record.movement_mode == movement_swimming) t *= swimming_time_factor;
  // Under a minute the time is charged in whole seconds rounded up, so even a short local step
  // costs at least one second; a minute or more is charged in whole minutes rounded up.
  if (t < 1.0f) {
    add_seconds(static_cast<int>(std::ceil(60.0f * t)), spend_energy_and_fatigue);
  } else {
    add_minutes(static_cast<int>(std::ceil(t)), spend_energy_and_fatigue);
  }
}

// Running is tested first, then winter outdoors, then an ordinary walk. A walking step on a slope,
// or by a player too tired, leaves the pace as it was. Skiing sets no pace and only checks the
// skill on one step in four.
void set_step_pace(int previous_x_, int previous_y_) {
  PlayerRecord& p = player_record;
  if (p.posture == posture_upright && running) {
    set_pace(-1, pace_running);
    show_message(":You run.");
  } else if (is_winter() && !is_indoors_at(player_x, player_y)) {
    if (p.movement_mode == movement_skiing) {
      if (random_below(4) == 0) skill_check(1, 0, "SKIING", 2);
    } else {
      set_pace(-1, pace_wading_snow);
    }
  } else if (p.movement_mode == movement_walking &&
             slope_step_check(-1, previous_x_, previous_y_, player_x, player_y) == 0 &&
             p.exhaustion <= tired_for_walking_pace) {
    set_pace(-1, pace_walking);
  }
}

// Undoes the step by putting the player back on the given cell; any time already charged for the
// step stays spent.
void go_back(int x, int y) {
  player_x = x;
  player_y = y;
  show_message("!For some reason you dare not to go further.");
}

// Near the world's edge: on the world map only a step away from it stands; a
// local block near it is marked so that it never re-centres.
void world_border(int from_x, int from_y) {
  PlayerRecord& p = player_record;
  bool world = is_world_map();
  int margin = world ? world_margin : local_margin;
  int cx = world ? from_x : p.block_world_x;
  int cy = world ? from_y : p.block_world_y;
  bool near_west = cx <= margin, near_north = cy <= margin;
  bool near_east = cx >= WORLD_WIDTH - margin, near_south = cy >= WORLD_HEIGHT - margin;
  bool near = near_west || near_north || near_east || near_south;
  if (!world) {
    player_step_flags.block_near_edge = near ? 1 : 0;
    return;
  }
  if (near) {
    int dx = player_x - from_x, dy = player_y - from_y;
    // The step counts as away only if it moves off every edge it is near. From x = 20 with a west
    // margin of 30, a step with dx = -1 is not away and is undone. The warning shows in both
    // cases.
    bool away = (!near_west || dx > 0) && (!near_north || dy > 0) && (!near_east || dx < 0) && (!near_south || dy < 0);
    if (away) {
      show_message("!For some reason you dare not to go further.");
    } else {
      go_back(from_x, from_y);
    }
  }
  // Records the world position after any undo. On local maps these fields are only read here.
  p.block_world_x = player_x;
  p.block_world_y = player_y;
}

void leave_middle_maps(int from_x, int from_y) {
  if (is_world_map()) return;
  bool inside = player_x >= middle_low && player_x <= middle_high && player_y >= middle_low && player_y <= middle_high;
  if (inside) return;
  // Outside the middle square, near the world's edge the step is undone. Otherwise the block is
  // queued to re-centre, unless re-centring is switched off.
  if (player_step_flags.block_near_edge) {
    go_back(from_x, from_y);
  } else if (!player_step_flags.recentre_off) {
    recentre_pending = 1;
  }
}

// Every item entry on the boat's former cell moves to the new cell, except objects of
// kind_left_ashore. Each moved row is reported through note_crdata_row_changed.
void move_boat_cargo(int from_x, int from_y) {
  for (CrdataEntry& e : crdata) {
    if (e.TYPE != entry_item || e.x != from_x || e.y != from_y || e.DATA == kind_left_ashore) continue;
    e.x = static_cast<uint16_t>(player_x);
    e.y = static_cast<uint16_t>(player_y);
    note_crdata_row_changed(static_cast<int>(&e - crdata));
    char line[80];
    std::snprintf(line, sizeof line, "MoveTransport %d -> %d,%d", e.DATA, player_x, player_y);
    debug_message(line);
  }
}

// Landing: a small island far out counts for the game course.
void count_landing() {
  // Counts the 25 world cells around the landing. A landing is far out when fewer than 15 cells
  // are land and land is less than water, for example 10 land to 15 water. Every landing counts as
  // a boat landing.
  int land = 0, water = 0;
  int wx = player_world_x(), wy = player_world_y();
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      if (terrain_has_flag(world_terrain_at(wx + dx, wy + dy), T_WATER)) {
        ++water;
      } else {
        ++land;
      }
    }
  if (land < 15 && land < water) course_task_event(course_landing_far_out);
  course_task_event(course_boat_landing);
}

const char* step_sound_word() {
  PlayerRecord& p = player_record;
  int code = get_terrain(player_x, player_y);
  // These checks also end the boat or swimming mode when the new cell is no longer water, so this
  // must run after the move.
  if (p.movement_mode == movement_by_boat) {
    if (!water_at(player_x, player_y)) {
      vessel_mode = vessel_on_foot;
      set_movement_mode(-1, movement_walking);
      show_message(":You go on shore.");
      count_landing();
    }
    return "water";
  }
  if (p.movement_mode == movement_swimming) {
    if (!terrain_has_flag(code, T_DEEP) || !water_at(player_x, player_y)) {
      set_movement_mode(-1, movement_walking);
      show_message(":You get out of the water.");
    }
    return "water";
  }
  if (running) return "run";
  if (p.posture == posture_lying) return "crawl";
  if (terrain_has_flag(code, T_BUILT)) return "walkinside";
  return "walk";
}

// The wildlife of the land the player crosses, now and then.
void world_ambience() {
  // The sound position is set only for the cues played here and is cleared at the end.
  next_sound_distance = 50 + random_below(200);
  next_sound_angle = random_below(360);
  bool forest = terrain_has_flag(get_terrain(player_x, player_y), T_TREES);
  int month = player_record.month;
  // From November to February, and one time in four otherwise, the cue is the plain nature one
  // even among trees.
  if (random_below(4) == 0 || month > 10 || month < 3) forest = false;
  bool summer = month >= 5 && month <= 8;
  // A cue plays on one step in 30 from May to August and on one in 90 in other months. By night
  // only half of those cues play.
  if (random_below(30) == 0 && (summer || random_below(3) == 0)) {
    int hour = player_record.hour;
    if (hour >= 6 && hour <= 21) {
      message_sound_cues(forest ? "FOREST LIVING" : "NATURE LIVING");
    } else if (random_below(2) == 0) {
      message_sound_cues("NIGHT LIVING");
    }
  }
  next_sound_distance = 0;
  next_sound_angle = 0;
}

}  // namespace

// Only the player (-1) may run, only while walking or with no movement mode set, and not while
// lying.
int can_run(int who) {
  return who == -1 &&
                 (player_record.movement_mode == movement_walking || player_record.movement_mode == movement_unset) &&
                 player_record.posture != posture_lying
             ? 1
             : 0;
}

// The first three arguments are unused. Ice on impassable water lets the step through.
int player_step_obstacles(int, int, int, int to_x, int to_y) {
  int code = get_terrain(to_x, to_y);
  if (terrain_has_flag(code, T_IMPASSABLE) && !(terrain_has_flag(code, T_WATER) && ice_state(to_x, to_y) != 0)) {
    return step_obstacle;
  }
  int result = step_free;
  // Rows are scanned in order, so the first row that returns decides the result. A pet or
  // companion only withdraws and the scan goes on. A creature that is not a ground mover does not
  // block.
  for (int row = 0; row < kCrdataRows; ++row) {
    CrdataEntry& e = crdata[row];
    if (e.TYPE == entry_creature && e.x == to_x && e.y == to_y && !is_world_map()) {
      int creature = live_row_of_reference(e.DATA);
      if (creature < 0) continue;
      // While creatures are frozen, the creature is moved onto the player's own cell.
      if (freeze_creatures) {
        e.x = static_cast<uint16_t>(player_x);
        e.y = static_cast<uint16_t>(player_y);
        note_crdata_row_changed(row);
        return step_bumped;
      }
      if (is_asleep(creature)) {
        wake_creature(creature);
        return step_bumped;
      }
      if (is_pet(creature) || is_companion(creature)) {
        flee(creature);
        show_creature_event(creature, "NPC_WITHDRAWS");
        continue;
      }
      if (creature_table[creature].movement_type == mover_ground) {
        message_context.creature = creature;
        show_message(msg("MOVEMENT_NPC_AHEAD"));
        return step_bumped;
      }
    } else if (e.TYPE == entry_fire && e.x == to_x && e.y == to_y) {
      show_message("!You can't walk through the fire!");
      return step_refused;
    } else if (e.TYPE == entry_trap && e.x == player_x && e.y == player_y && e.Activity == activity_trap_triggered) {
      if (trap_holds(row, -1)) return step_held;
      release_trap(row);
    }
  }
  return result;
}

// d scales the facing direction: 1 steps forward, -1 steps back, 0 tries the player's own cell.
// Returns -1 when the step is refused before any move, 0 when a creature or terrain blocks it, and
// step_free after a move.
int player_step(int d) {
  PlayerRecord& p = player_record;
  const int from_x = player_x, from_y = player_y;
  previous_x = from_x;
  previous_y = from_y;
  check_skis();
  if (p.movement_mode == movement_skiing) show_message(":You ski.");
  // A backward step is recorded as the opposite of the eight facings.
  last_step_direction = d == -1 ? (facing + 4) % 8 : facing;
  const int to_x = player_x + d * dir_dx(facing), to_y = player_y + d * dir_dy(facing);
  int result = player_step_obstacles(1000, from_x, from_y, to_x, to_y);
  // water_step decides water steps itself. Only its result 1 lets the step go on, and then any
  // obstacle found above is ignored.
  if (water_at(to_x, to_y)) {
    int r = water_step(to_x, to_y);
    if (r != 1) return r;
    result = step_free;  // an obstacle or creature in water does not stop a swimmer or a boat
  }
  if (debug_messages_on) {
    char line[64];
    std::snprintf(line, sizeof line, "ACTUAL_MOBILITY: %d", movement_speed(-1));
    debug_message(line);
  }
  // This reads in_boat as the previous step left it. The flag is refreshed only below, so the
  // first step after boarding still goes through these speed checks.
  if (!player_step_flags.in_boat) {
    int speed = movement_speed(-1);
    if (speed < 0) {
      show_filled("!You are not able move ahead %s!", penalty_reason_text(movement_penalty_sources()));
      return -1;
    }
    if (running && speed < run_speed_least) {
      running = 0;
      refresh_side_panel();
      show_filled("!You can't run any longer %s!", penalty_reason_text(movement_penalty_sources()));
      more_pause();
      return -1;
    }
  }
  player_step_flags.in_boat = p.movement_mode == movement_by_boat ? 1 : 0;
  // A boat cannot enter a cell that holds any item entry.
  if (player_step_flags.in_boat && find_crdata_entry(entry_item, to_x, to_y) >= 0) {
    show_message("!There are some items on your way.");
    return -1;
  }
  // A slope that is too steep is refused outright; a result of 2 or more asks for climbing
  // instead.
  int h = slope_step_check(-1, from_x, from_y, to_x, to_y);
  if (h == slope_too_steep) {
    show_message("!The hillside here is too steep for you!");
    return -1;
  }
  if (h >= 2) {
    show_message("!That's quite steep. Use your CLIMBING skill to move on.");
    return -1;
  }
  // Trying the player's own cell (d = 0) drags nothing: the load is paid only
  // by a step that goes somewhere.
  if (p.movement_mode == movement_hauling && d != 0) {
    int pace = pace_walking;
    // hauling_load may lower the pace. A load under 2 costs one minute; a heavier load must be
    // paid through spend_time, or the step is refused before the player moves.
    int load = hauling_load(-1, &pace);
    set_pace(-1, pace);
    if (load < 2) {
      add_minutes(1, spend_energy_and_fatigue);
    } else if (!spend_time(load, "moving items")) {
      return -1;
    }
  }
  // Any result above 99 keeps the player where he is. A bump costs a plain turn, an obstacle is
  // named to the player, and a holding trap returns -1.
  if (result > 99) {
    turn_spent = turn_free;
    if (result == step_bumped) {
      turn_spent = turn_plain;
      return 0;
    }
    if (result == step_obstacle) {
      char name[96];
      copy_text(name, sizeof name, lower_copy(with_article(terrain_name(get_terrain(to_x, to_y)))));
      char line[MESSAGE_BUFFER_SIZE];
      fill_percent_s(line, sizeof line, msg("MOVEMENT_OBSTACLE_AHEAD"), name);
      show_message(line);
      return 0;
    }
    return result == step_held ? -1 : 0;
  }

  if (p.posture == posture_lying) show_message(":You crawl.");
  turn_spent = turn_step;
  player_x = to_x;
  player_y = to_y;
  const int code = get_terrain(player_x, player_y);
  // Plain ground clears in_dwelling; an open door with a village building on its west sets it.
  if (code == terrain_ground) p.in_dwelling = 0;
  if (code == terrain_open_door && is_village_building(get_terrain(player_x - 1, player_y))) p.in_dwelling = 1;
  redraw_needed = 1;
  const bool world = is_world_map();
  player_step_flags.moved = 1;
  set_creature_turn_flag(-1, turn_flag_moved);
  // A step of 0 only tries the player's own cell, as a map load places him:
  // nobody walked, so it counts no distance and costs no time or effort.
  if (d != 0) {
    p.distance_walked += world ? world_step_distance : local_step_distance;
    if (code == terrain_cave_floor) course_task_event(course_cave_floor_step);
    set_step_pace(from_x, from_y);
    charge_step_time(world ? world_step_base : local_step_base, code);
  }
  // These checks run after the move and may put the player back, but the distance and time charged
  // above stay counted.
  world_border(from_x, from_y);
  leave_middle_maps(from_x, from_y);
  if (walk_into_trap(-1, player_x, player_y) == 0 && visibility_at(player_x, player_y) != ':') {
    describe_things_here(player_x, player_y);
  }
  // in_boat was set before the move, so the cargo follows each boat step from the cell just left.
  if (player_step_flags.in_boat) move_boat_cargo(from_x, from_y);
  if (p.movement_mode == movement_hauling && d != 0) {
    // Hauled items move by the step's offset; when none move, hauling ends.
    if (move_hauled_items(-1, player_x - from_x, player_y - from_y) > 0) {
      show_message(":You haul items along.");
    } else {
      stop_hauling(-1);
    }
  }
  draw_map_header();
  // Called even when sneaking, because it also ends the boat or swimming mode after a landing.
  const char* word = step_sound_word();
  // Noise is 2 when running and 1 otherwise. A sneaking step takes its noise from stealth_step and
  // plays no step sound. The noise is recorded on the new cell.
  int noise = running ? 2 : 1;
  if (sneaking) {
    noise = stealth_step();
  } else {
    play_movement_sound(word);
  }
  record_noise(player_x, player_y, noise, -1);
  set_noise_level(-1, noise);
  if (world) world_ambience();
  return step_free;
}
