// Into the water to swim and how tiring it is, and climbing a tree, a rock, a
// fence or a hillside; from a tree top the player looks out over the forest.
#include <cstdio>

#include "core/game_loop.h"
#include "core/inventory.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/timed_activity.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "wilderness/outdoor_work.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/view.h"
#include "world/vision.h"

namespace {
// Climbing progress counts half metres; a height class of 1 is a third of the goal's 100.
constexpr int climb_goal_per_height = 100;
// The goal is height times 100, divided by 33 with integer division: height 1 gives 3, and a tree
// of size 5 gives 500 / 33 = 15 half metres of progress.
constexpr int climb_goal_divisor = 33;
// While progress is at most 2, a pull cannot slip and always gains a fixed 5, so the first pull of
// any climb is sure.
constexpr int sure_grip_progress = 2;
constexpr int sure_grip_gain = 5;
// The CLIMBING roll indexes this table, so a roll must lie in 0..3: the two lowest rolls add
// nothing, 2 adds 15 and 3 adds 30.
constexpr int gain_by_roll[4] = {0, 0, 15, 30};
constexpr int climbing_down_minutes = 3;
// This is the slope_step_check result that refuses the climb outright.
constexpr int too_steep = 1000;

// From the tree top until ESC: each chosen square turns the player toward it.
void look_out_from_tree() {
  // Climbing back down resets this to 0. It stays set for every vision pass in the loop below.
  see_through_mode = 1;
  compute_field_of_vision();
  update_view();
  for (;;) {
    show_message("#Now observe the terrain and press [ESC] to climb down.");
    // A cancelled choice (ESC) ends the lookout. Each accepted square only turns the player and
    // recomputes the view; he does not move.
    if (!choose_target(target_adjacent_any, "where to look")) break;
    face_player_toward(target_square.x, target_square.y);
    compute_field_of_vision();
    update_view();
  }
}
}  // namespace

void start_swimming() {
  if (player_record.movement_mode == movement_swimming) {
    show_message("!You are swimming now! Just move normally to swim ahead.");
    return;
  }
  // The square ahead is the only one tested for water. It is computed from the current facing, so
  // the player must face the water.
  const int x = player_x + dir_dx(facing), y = player_y + dir_dy(facing);
  if (player_record.movement_mode != movement_walking) {
    show_message("!You must be moving by feet before you can swim!");
    return;
  }
  // Frozen water counts as no water: any nonzero ice state refuses the swim.
  if (!terrain_has_flag(get_terrain(x, y), T_DEEP) || ice_state(x, y) != 0) {
    show_message("!There is no water in front of you! Make sure you are facing towards the water and try again.");
    return;
  }
  // With 0, nothing is shown. It returns -1 once fatigue exceeds the SWIMMING level, whose floor
  // is 5.
  if (swimming_exertion(0) == -1) {
    show_message("&You are too fatigued to swim right now!");
    return;
  }
  const char* prospects = skill_prospects_text("SWIMMING", 1);
  if (prospects[0] != '\0') show_message(prospects);
  show_message(":You enter the water.");
  // The mode is set before the step, so player_step moves the player as a swimmer onto the water
  // square.
  player_record.movement_mode = movement_swimming;
  player_step(1);
}

void climb() {
  const int from_x = player_x, from_y = player_y;
  const int code = choose_location("where to climb");
  if (!code) return;
  const int x = target_square.x, y = target_square.y;
  // A big rock or a fence is height class 1, a tree takes its size below, and any other square
  // starts at 0.
  int height = code == terrain_big_rock || code == terrain_fence ? 1 : 0;
  if (terrain_has_flag(code, T_TREES)) {
    height = tree_size(code);
    if (height <= 4) {
      show_message("!That tree isn't big enough for observing.");
      return;
    }
  }
  const int slope = slope_step_check(-1, from_x, from_y, x, y);
  if (slope == too_steep) {
    show_message("!The hillside here is too steep for you!");
    return;
  }
  // Gentle ground that is neither rock, fence nor tree needs no climb.
  if (slope <= 1 && height == 0) {
    show_message(":That requires no special climbing skills. Just walk over there.");
    return;
  }
  // A nonzero slope replaces the height class, even for a tree.
  if (slope != 0) height = slope;
  const int goal = height * climb_goal_per_height / climb_goal_divisor;
  int progress = 0, attempts = 0;
  for (;;) {
    ++attempts;
    const int roll = skill_check(1, 0, "CLIMBING", 2);
    // The check uses progress before this pull, so the sure grip holds until progress first
    // exceeds 2.
    const bool sure_grip = progress <= sure_grip_progress;
    if (roll == roll_critical_failure && !sure_grip) {
      // The minutes for the pulls made so far are charged even on a slip. If that time is
      // interrupted, the climb ends there.
      if (!spend_time(attempts, "climbing")) return;
      char line[120];
      // Progress counts half metres, hence the division by 2.
      std::snprintf(line, sizeof line, "{fall}:Your grip slips at %d meters from the start!", progress / 2);
      show_message(line);
      more_pause();
      // Damage is random_below(progress) + 1. A slip needs progress above 2, so a higher fall
      // hurts more.
      fall_damage(random_below(progress) + 1);
      if (player_record.posture > posture_lying) {
        show_message("*sE");
        return;
      }
      if (!ask_yes_no("Continue climbing?")) {
        show_message("*sF");
        return;
      }
      // Only the attempt count restarts after a fall. Progress is kept, so the climb resumes from
      // where the grip slipped.
      attempts = 0;
      continue;
    }
    progress += sure_grip ? sure_grip_gain : gain_by_roll[roll];
    if (progress < 0) progress = 0;
    if (progress >= goal) break;
  }
  // The time charged is the number of pulls since the last slip.
  if (!spend_time(attempts, "climbing")) return;
  show_message(":You climbed successfully.");
  player_x = x;
  player_y = y;
  update_view();
  // Only a tree gives the lookout. Atop a rock, fence or hillside the player stays on the climbed
  // square.
  if (!terrain_has_flag(get_terrain(player_x, player_y), T_TREES)) return;
  look_out_from_tree();
  // The result is not checked, so the player always ends up back on the ground.
  spend_time(climbing_down_minutes, "CLIMBING DOWN");
  show_message(":You climb down from the tree.");
  turn_spent = turn_plain;
  // The player returns to the square he climbed from, and vision goes back to normal before the
  // redraw.
  player_x = from_x;
  player_y = from_y;
  see_through_mode = 0;
  compute_field_of_vision();
  update_view();
}
