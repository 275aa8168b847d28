// The survivor's work: branches cut from a tree, a fire built on dropped
// firewood, a hole made in the ice, and water thrown on a sauna stove.
#include "core/actions.h"
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/object_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/timed_activity.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "wilderness/outdoor_work.h"
#include "wilderness/rituals.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/view.h"

namespace {
constexpr int fire_building_picture = 105;
constexpr int fire_burning_picture = 107;
// Stored as the new fire entry's value.
constexpr int fire_fuel_turns = 10;
// Any time of 1 minute or less becomes this minimum.
constexpr int least_fire_minutes = 2;
// Fuel values a fire needs more than: on open ground, and to heat a fireplace.
constexpr int open_fire_fuel = 5;
constexpr int fireplace_fuel = 15;
constexpr int ice_hole_open_minutes = 1440;
constexpr int sauna_warmth = 40;
// The one-shot ritual flag that build_fire takes in order to force a good roll.
constexpr int ritual_sure_fire = 30;
constexpr int disturbance_fire = 33;
// Passed with the second disturbance when a fire entry is already near the target.
constexpr int fire_noticed_modifier = -50;

// Builds a requirement list of one row; all fields other than the code keep their cleared values.
void requirement_row(int code) {
  clear_requirement();
  current_requirement.code = code;
  add_requirement();
}
}  // namespace

void cut_branches() {
  if (!choose_location("preferred tree")) return;
  const int code = get_terrain(target_square.x, target_square.y);
  if (!terrain_has_flag(code, T_TREES)) {
    show_message("!There's no tree!");
    return;
  }
  // A conifer yields spruce twigs; any other tree yields branches.
  const char* product = terrain_has_flag(code, T_CONIFER) ? "SPRUCE TWIG" : "BRANCH";
  clear_requirement_lists();
  requirement_row(req_cutting_weapon_or_hand);
  if (!Kay_Tarvikelista("Cut branches/twigs from a tree")) return;
  rate_chosen_tools();
  // The base of 10 minutes is adjusted by the usability of the chosen tool.
  const int minutes = TYOAIKA_mod(10, tool_usability, 2);
  if (!spend_time(minutes, "Cut branches/twigs from a tree")) return;
  // Places 10 + random_below(10) items on the player's square, not on the tree.
  add_crdata_entry(entry_item, player_x, player_y, find_kind_by_name(product, 1), random_below(10) + 10);
  show_message("You finished cutting the branches. They are lying beside you on the ground.");
}

void build_fire() {
  const int code = choose_target(target_adjacent_any, "where to build a fire");
  if (!code) return;
  const int x = target_square.x, y = target_square.y;
  const bool fireplace = is_fireplace_code(code) != 0;
  // A square with ice passes whatever its terrain is; otherwise the square must be a fireplace or
  // open terrain.
  if (ice_state(x, y) == 0 && !fireplace && !terrain_has_flag(code, T_OPEN)) {
    show_message("!You can't build a fire over there!");
    show_message("There should be an open space or a fireplace.");
    return;
  }
  const int fuel = burn_items_at(x, y, 0);
  if (fuel == 0) {
    show_message("!Drop, throw or move some firewood over there first!");
    return;
  }
  if (fireplace) {
    // The fuel must exceed the limit; a fireplace with exactly 15 still refuses.
    if (fuel <= fireplace_fuel) {
      show_message("!The fireplace needs to be filled with more firewood in order to get it heated up properly.");
      return;
    }
  } else if (fuel <= open_fire_fuel) {
    show_message("*SY");
    return;
  }
  // Smoke over untouched ground is what the forest takes note of.
  if (!fireplace && find_crdata_entry(entry_burnt_ground, player_x, player_y) < 0) {
    disturbance_event(disturbance_fire, player_x, player_y, 0);
  }
  int roll = skill_check(0, 0, "SURVIVAL", 1);
  // The flag is consumed here, before the time is spent, so it is used up even if spend_time
  // fails.
  if (take_ritual_flag(ritual_sure_fire)) roll = 3;
  // For example, if roll_d6 gives 9, the time is 10 - 9 = 1 minute, which the next line raises to
  // 2.
  int minutes = 10 - roll_d6(roll);
  if (minutes <= 1) minutes = least_fire_minutes;
  show_activity_picture(fire_building_picture);
  if (crdata_entry_near(entry_fire, x, y))
    disturbance_event(disturbance_fire, player_x, player_y, fire_noticed_modifier);
  if (!spend_time(minutes, "building a fire")) return;
  // The time has already been spent when a low roll fails the fire.
  if (roll <= 1) {
    show_message("*SZ");
    return;
  }
  show_message("*sA");
  add_crdata_entry(entry_fire, x, y, 0, fire_fuel_turns);
  course_task_event(course_fire_lit);
  show_activity_picture(fire_burning_picture);
  update_view();
}

void make_ice_hole() {
  if (refuse_on_world_map()) return;
  if (!choose_location("where to make a hole")) return;
  const int x = target_square.x, y = target_square.y;
  const int ice = ice_state(x, y);
  // ice_state gives 0 for a square without ice; a nonzero value also scales the work time.
  if (ice == 0) {
    show_message("!There's no ice!");
    return;
  }
  // Whoever stands there would be left in open water.
  if (creature_at(x, y) >= 0) {
    show_message("!There's a creature standing there!");
    return;
  }
  clear_requirement_lists();
  requirement_row(req_ice_breaker);
  if (!Kay_Tarvikelista("Make a hole in the ice")) return;
  rate_chosen_tools();
  // The base time is 20 * ice + 30 minutes; an ice value of 2 gives 70 minutes before the tool
  // adjustment.
  const int minutes = TYOAIKA_mod(20 * ice + 30, tool_usability, 2);
  if (!spend_time(minutes, "Make a hole in the ice")) return;
  clear_crdata_staging();
  crdata_staging.TYPE = entry_ice_hole;
  crdata_staging.x = static_cast<uint16_t>(x);
  crdata_staging.y = static_cast<uint16_t>(y);
  // The hole is ready 1440 minutes (one day) after the current total.
  crdata_staging.Ready_Tick = player_record.total_minutes + ice_hole_open_minutes;
  insert_crdata_staging(-1);
  show_message("You made a hole in the ice.");
}

void throw_sauna_water() {
  clear_requirement_lists();
  clear_requirement();
  current_requirement.code = req_water;
  // Asks for half a weight unit of water, and remove makes the requirement use it up.
  current_requirement.weight = 0.5f;
  current_requirement.remove = 1;
  add_requirement();
  if (!Kay_Tarvikelista("throw water on the sauna stove")) return;
  // near_terrain_codes takes a string of terrain codes, so the fireplace code is wrapped in a
  // one-character string.
  const char stove[] = {static_cast<char>(terrain_fireplace), '\0'};
  // The stove counts as heated when a fire or burnt ground is near the player.
  const bool heated =
      crdata_entry_near(entry_burnt_ground, player_x, player_y) || crdata_entry_near(entry_fire, player_x, player_y);
  if (!near_terrain_codes(stove) || !heated) {
    // The water is thrown all the same: it is gone.
    show_message("*sL");
    return;
  }
  spend_time(1, "saunoing");
  show_message("*sM");
  show_message("*sN");
  fade_map_area();
  // Warmth is added and the felt temperature recomputed, after which the nutrition box is redrawn.
  player_record.felt_warmth += sauna_warmth;
  course_task_event(course_sauna_taken);
  update_felt_temperature(0);
  draw_nutrition_box(1);
}
