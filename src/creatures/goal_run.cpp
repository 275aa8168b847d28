// Working on the first goal of a creature's queue, waking, and the wandering step.
#include <cstdio>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/objects.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "health/health.h"
#include "screen/logs.h"
#include "screen/templates.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/vision.h"

namespace {

// A creature woken by wake_creature gets a wander goal lasting wake_wander_base plus
// random_below(wake_wander_spread) turns.
constexpr int wake_wander_base = 5;
constexpr int wake_wander_spread = 5;
// A water mover whose wander has this many turns or fewer left and which stands on tree terrain
// becomes a tree mover. Its wander duration is set to 0, so the decrement in run_first_goal ends
// that goal in the same turn.
constexpr int perch_turns_left = 9;
constexpr int bite_lbs = 1;
constexpr int rest_after_item = 3;
constexpr int rest_after_crop = 2;
constexpr int crop_energy = 100;
constexpr int hunt_walk_distance = 9;
constexpr int indoors_search = 100;
constexpr int bed_search = 50;
// go_indoors sets the duration back to this every turn. The per-turn decrement in run_first_goal
// therefore never times the goal out; it ends only on arrival or when no building cell is found.
constexpr int goal_keeps_walking = 100;
constexpr int fire_work_turns = 10;
constexpr int fire_fuel = 200;
// Set as the sleep goal's duration outside active hours. The goal then lasts until the per-turn
// decrement brings it below 1, and run_first_goal wakes the creature at that point.
constexpr int sleep_all_night = 1000;

// Returns -1 for a row out of range or an entry that is not a creature. Otherwise it returns
// whatever live row the entry's DATA refers to.
int creature_of_entry(int row) {
  if (row < 0 || row >= kCrdataRows || crdata[row].TYPE != entry_creature) return -1;
  return live_row_of_reference(crdata[row].DATA);
}

// The SOTU of the creature a carcass entry was.
int carcass_sotu(int row) {
  int dead = live_row_of_reference(crdata[row].DATA);
  // While the dead creature's record still resolves to a live row, its SOTU is taken from that
  // record; otherwise the entry's DATA itself is used as the SOTU.
  return dead >= 0 ? creature_table[dead].SOTU : crdata[row].DATA;
}

// Linear scan that returns the first matching carcass entry, or -1 when there is none.
int find_carcass(int sotu) {
  for (int row = 0; row < kCrdataRows; ++row)
    if (crdata[row].TYPE == entry_carcass && carcass_sotu(row) == sotu) return row;
  return -1;
}

int& first(CreatureRecord& cr) { return cr.goal_codes[0]; }

void wander(int c, int row) {
  CreatureRecord& cr = creature_table[c];
  // The facing turns by -1, 0 or +1. The +8 and second %8 keep it in 0..7 even when C++ % gives a
  // negative value; for example, facing 0 turning by -1 gives -1 % 8 = -1, then +8 and %8 give 7.
  cr.facing = ((cr.facing + random_below(3) - 1) % 8 + 8) % 8;
  wander_step(row);
  if (cr.movement_type == mover_water && cr.goal_durations[0] <= perch_turns_left &&
      terrain_has_flag(terrain_at(creature_x(c), creature_y(c)), T_TREES)) {
    cr.movement_type = mover_in_tree;
    cr.goal_durations[0] = 0;
  }
}

// Goal 52: one bite a turn; 1 when the step ended the turn's work.
int eat_carcass(int c, int& result) {
  CreatureRecord& cr = creature_table[c];
  // goal_extras[0] holds the SOTU of the creature whose carcass is sought.
  int carcass = find_carcass(cr.goal_extras[0]);
  // If the carcass is gone, the goal is dropped and result 0 makes run_first_goal return 0, so the
  // caller may do other work this turn.
  if (carcass < 0) {
    remove_goal(c, 0);
    result = 0;
    return 1;
  }
  const CrdataEntry& e = crdata[carcass];
  // A bite is taken only when move_toward reports 1 and the carcass is within one square.
  // Otherwise 0 lets run_first_goal go on and decrement the goal's duration.
  if (move_toward(c, e.x, e.y) == 1 &&
      chebyshev_distance(creature_x(c), creature_y(c), crdata[carcass].x, crdata[carcass].y) <= 1) {
    int dead = live_row_of_reference(crdata[carcass].DATA);
    CreatureRecord* body = dead >= 0 ? &creature_table[dead] : nullptr;
    ObjectRecord meat;
    meat_cut_object(&meat, body ? body->kind_name : "", body ? body->kind_code : 0, 1.0f);
    NutritionValues values;
    nourish(c, 0, bite_lbs, ravinto(&values, &meat));
    // Each bite removes one pound from the body. For example, a body at 2.5 lb goes to 1.5 and
    // then 0.5, and on the third bite reaches -0.5, at which point the entry is deleted.
    if (body) body->Paino -= 1.0f;
    if (body && body->Paino <= 0.0f) {
      delete_crdata_entry(carcass);
      remove_goal(c, -1);
      result = 1;
      return 1;
    }
    // Eating stops once energy reaches the creature's cap, even if meat is left.
    if (cr.energy >= creature_energy_cap(c)) {
      remove_goal(c, -1);
      result = 1;
      return 1;
    }
  }
  return 0;
}

// Goal 53: one piece of food or one harvest at the target.
int eat_food(int c, int row) {
  CreatureRecord& cr = creature_table[c];
  int tx = cr.goal_target_x[0], ty = cr.goal_target_y[0];
  // The creature must stand exactly on the target. Until it does, 0 is returned and the goal's
  // duration ticks down in run_first_goal.
  if (move_toward(c, tx, ty) != 1 || creature_x(c) != tx || creature_y(c) != ty) return 0;
  for (int r = 0; r < kCrdataRows; ++r) {
    const CrdataEntry& e = crdata[r];
    // Only entries at the target whose DATA equals the goal's extra are considered; an item the
    // diet refuses is skipped for the next one.
    if (e.x != tx || e.y != ty || e.DATA != cr.goal_extras[0]) continue;
    if (e.TYPE == entry_item) {
      ObjectRecord food;
      get_object_record(&food, e.DATA);
      if (!diet_accepts(c, 0, &food)) continue;
      message_context.creature = c;
      message_context.item = e.DATA;
      show_creature_event(c, "DO_EAT");
      NutritionValues values;
      nourish(c, 0, food.WT, ravinto(&values, &food));
      decrement_crdata_count(r);
      remove_goal(c, 0);
      // The eaten goal is replaced by a short rest.
      push_goal(c, goal_rest, rest_after_item);
      ravinnonhankinta(c, row, 1);
      return 1;
    }
    if (e.TYPE == entry_field) {
      // Energy rises by crop_energy only when harvest_plant reports success; the goal ends and a
      // rest follows either way.
      if (harvest_plant(c, r, plant_state_set(r) ? 0 : -1, 0))
        cr.energy = static_cast<int16_t>(cr.energy + crop_energy);
      remove_goal(c, 0);
      push_goal(c, goal_rest, rest_after_crop);
      ravinnonhankinta(c, row, 1);
      return 1;
    }
  }
  // When nothing at the target matched, the goal is dropped and 1 uses up the turn.
  remove_goal(c, 0);
  return 1;
}

// Goal 55: 1 with result set when the step ended the turn's work.
int hunt(int c, int& result) {
  CreatureRecord& cr = creature_table[c];
  int prey = find_creature_by_sotu(cr.goal_extras[0]);
  // Prey that is no longer live is looked for as a carcass; if one is found, the queue is replaced
  // by an eat-carcass goal.
  if (prey < 0) {
    int carcass = find_carcass(cr.goal_extras[0]);
    if (carcass >= 0) {
      remove_goal(c, -1);
      set_eat_carcass_goal(c, carcass);
      result = 1;
    } else {
      remove_goal(c, 0);
      debug_message("Saalistus ohi - ei l\xF6ydetty koordinaatteja");
      result = 0;
    }
    return 1;
  }
  const CreatureRecord& p = creature_table[prey];
  if (debug_messages_on) {
    char line[120];
    std::snprintf(line, sizeof line, "Saalistus kohti %d,%d (%s)", p.current_x, p.current_y, p.kind_name);
    debug_message(line);
  }
  // Beyond hunt_walk_distance the hunter walks; within it, it attacks. Returning 0 lets the
  // duration tick down, so a long chase can time out.
  if (chebyshev_distance(cr.current_x, cr.current_y, p.current_x, p.current_y) > hunt_walk_distance) {
    move_toward(c, p.current_x, p.current_y);
  } else {
    npc_attacks(c, prey, 0);
  }
  return 0;
}

void go_indoors(int c) {
  CreatureRecord& cr = creature_table[c];
  FoundCell cell = find_terrain_near(creature_x(c), creature_y(c), indoors_search, terrain_inside_of_a_building,
                                     terrain_inside_of_a_building);
  if (!cell.found) {
    first(cr) = goal_none;
    return;
  }
  cr.goal_durations[0] = goal_keeps_walking;
  if (move_toward(c, cell.x, cell.y) == 1) first(cr) = goal_none;
}

void build_fire(int c) {
  CreatureRecord& cr = creature_table[c];
  int tx = cr.goal_target_x[0], ty = cr.goal_target_y[0];
  // Stages: walking to the target, then a working countdown of fire_work_turns run by
  // run_first_goal, then done. At done, a fire with fire_fuel is added unless one is already near
  // the spot.
  if (cr.goal_stages[0] == goal_stage_done) {
    if (!crdata_entry_near(entry_fire, tx, ty)) add_crdata_entry(entry_fire, tx, ty, 0, fire_fuel);
    remove_goal(c, 0);
    return;
  }
  if (move_toward(c, tx, ty) == 1) {
    cr.goal_durations[0] = fire_work_turns;
    cr.goal_stages[0] = goal_stage_working;
  }
}

void go_to_bed(int c) {
  CreatureRecord& cr = creature_table[c];
  FoundCell cell =
      find_terrain_near(creature_x(c), creature_y(c), bed_search, terrain_sleeping_bunk, terrain_sleeping_bunk);
  // The goal ends on arrival or when no bunk lies within bed_search. There is no duration reset,
  // so it can also time out.
  if (!cell.found || move_toward(c, cell.x, cell.y) == 1) first(cr) = goal_none;
}

void fell_a_tree(int c) {
  CreatureRecord& cr = creature_table[c];
  int tx = cr.goal_target_x[0], ty = cr.goal_target_y[0];
  if (cr.goal_stages[0] == goal_stage_done) {
    // At done, the working countdown has left the duration at 0, so if fell_tree does not succeed,
    // the decrement in run_first_goal still ends the goal this turn.
    if (fell_tree(tx, ty, c, 1)) remove_goal(c, 0);
    return;
  }
  if (move_toward(c, tx, ty) == 1) {
    fell_tree(tx, ty, c, 0);
    cr.goal_stages[0] = goal_stage_working;
  }
}

void go_to_sleep(int c) {
  CreatureRecord& cr = creature_table[c];
  set_pace(c, 0);
  int& duration = cr.goal_durations[0];
  // Duration 0 in active hours, or for a companion or leashed creature, means the goal ends at
  // this turn's decrement without sleeping.
  duration = is_active_hour(c) ? 0 : sleep_all_night;
  if (is_companion(c) || is_leashed(c)) duration = 0;
  // An already sleeping creature keeps its duration and is not landed again.
  if (duration == 0 || is_asleep(c)) return;
  int code = terrain_at(creature_x(c), creature_y(c));
  // Nobody falls asleep on a road or in an open doorway.
  if (code == terrain_road || code == terrain_open_door) {
    first(cr) = goal_none;
    return;
  }
  land_creature(c);
  // The prior state is kept so that wake_creature can restore it.
  cr.saved_state = cr.state;
  cr.state = state_asleep;
}

}  // namespace

int wake_creature(int c) {
  // Returns 1 only when a live, sleeping creature was actually woken.
  if (!is_live_row(c) || !is_asleep(c)) return 0;
  CreatureRecord& cr = creature_table[c];
  cr.state = cr.saved_state;
  show_creature_event(c, "WAKE_UP");
  remove_goal(c, -1);
  push_goal(c, goal_wander, wake_wander_base + random_below(wake_wander_spread));
  return 1;
}

int wander_step(int row) {
  int c = creature_of_entry(row);
  if (c < 0) return 0;
  int f = creature_table[c].facing;
  int x = crdata[row].x + dir_dx(f), y = crdata[row].y + dir_dy(f);
  // The step is taken only onto a free cell. A blocked step returns 0, and the facing turned by
  // wander gives another direction next turn.
  if (creature_step_rule(c, x, y, 0) != step_free) return 0;
  move_toward(c, x, y);
  return 1;
}

// Returns 0 when the entry is not a live creature or has no goal. It returns eat_carcass's or
// hunt's result when those ended the turn, and 1 otherwise.
int run_first_goal(int row) {
  int c = creature_of_entry(row);
  if (c < 0) return 0;
  CreatureRecord& cr = creature_table[c];
  if (first(cr) == goal_none) return 0;
  // While working, each call only counts down and spends the turn. When the count reaches 0, the
  // stage becomes done and the goal's handler below finishes the work.
  if (cr.goal_stages[0] == goal_stage_working) {
    if (--cr.goal_durations[0] > 0) return 1;
    cr.goal_stages[0] = goal_stage_done;
  }
  int result = 1;
  // These are separate ifs that each reread the first goal, so a handler that changes it can let a
  // later handler run in the same turn.
  if (first(cr) == goal_wander) wander(c, row);
  if (first(cr) == goal_eat_carcass && eat_carcass(c, result)) return result;
  if (first(cr) == goal_eat_food && eat_food(c, row)) return 1;
  if (first(cr) == goal_hunt && hunt(c, result)) return result;
  if (first(cr) == goal_go_indoors) go_indoors(c);
  if (first(cr) == goal_go_to_place) {
    if (debug_messages_on) {
      char line[60];
      std::snprintf(line, sizeof line, "Menepaikkaan: %d,%d", cr.goal_target_x[0], cr.goal_target_y[0]);
      debug_message(line);
    }
    if (move_toward(c, cr.goal_target_x[0], cr.goal_target_y[0]) == 1) remove_goal(c, 0);
  }
  if (first(cr) == goal_build_fire) build_fire(c);
  if (first(cr) == goal_go_to_bed) go_to_bed(c);
  if (first(cr) == goal_fell_tree) fell_a_tree(c);
  if (first(cr) == goal_sleep) go_to_sleep(c);
  // Every goal loses one turn of duration per call. When it drops below 1, the goal ends, or for
  // sleep the creature wakes.
  if (--cr.goal_durations[0] < 1) {
    // Waking clears the queue and gives the waker a short wander of its own.
    bool woke = first(cr) == goal_sleep && wake_creature(c);
    if (!woke) first(cr) = goal_none;
  }
  // Handlers that set the first goal to goal_none leave its removal to this line.
  if (first(cr) == goal_none) remove_goal(c, 0);
  return 1;
}
