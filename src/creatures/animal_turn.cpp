// An animal's behaviour turn: ground and air, herd and goal, sleeping out of
// its hours, food, and the idle choice of wandering, resting or going somewhere.
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "screen/logs.h"
#include "world/terrain_codes.h"

namespace {

// One chance in 40 per idle turn: the sound plays only when random_below(40) returns 0, and only
// on turns where no goal, herd, companion, sleep or food step has already acted.
constexpr int voice_odds = 40;
// night_sleep needs the player farther than this. In catch-up mode distance_to_player always
// reports 50, so sleep is then allowed wherever the cell suits.
constexpr int sleep_away_from_player = 30;
constexpr int flight_turns = 25;
constexpr int journey_turns = 100;
constexpr int favourite_place_radius = 100;
constexpr int destination_tries = 10;
// A destination is drawn as 82 plus random_below(300) on each axis, so x and y each fall from 82
// to 381.
constexpr int destination_low = 82;
constexpr int destination_spread = 300;
constexpr int ground_search = 5;

// Base and spread of the idle wander and rest durations.
struct IdleDurations {
  // Every animal but the squirrel uses these, so wander and rest each last 15 plus 0 to 14 turns.
  int wander_base = 15, wander_spread = 15, rest_base = 15, rest_spread = 15;
};
// A squirrel wanders 10 to 19 turns and rests 5 to 9.
constexpr IdleDurations squirrel_durations{.wander_base = 10, .wander_spread = 10, .rest_base = 5, .rest_spread = 5};
constexpr int squirrel_climb_rest_base = 15;
constexpr int squirrel_climb_rest_spread = 15;

// random_destination returns (0,0) when none of its tries suits the creature. In that case no goal
// is pushed and the creature keeps the goals it has.
void head_for_random_destination(int c, int turns) {
  MapCell cell = random_destination(c);
  if (cell.x == 0 && cell.y == 0) return;
  goal_target = cell;
  push_goal(c, goal_go_to_place, turns);
}

// random_below(4) picks the action. On 0 the creature takes off and flies for 25 turns if it can,
// and otherwise does nothing. On 1 it wanders for the full base plus spread, which is 30 with the
// defaults. On 2 and 3 it rests, so rest comes half the time.
void idle_flier(int c, const IdleDurations& t) {
  switch (random_below(4)) {
    case 0:
      if (can_take_off(c)) {
        fly_up(c);
        head_for_random_destination(c, flight_turns);
      }
      break;
    case 1:
      push_goal(c, goal_wander, t.wander_base + t.wander_spread);
      break;
    default:
      push_goal(c, goal_rest, t.rest_base + random_below(t.rest_spread));
      break;
  }
}

// Where the current cell does not suit, the creature always heads for a new place for 100 turns.
// Otherwise it rests one time in three and wanders two times in three.
void idle_water_fowl(int c, const IdleDurations& t, bool suitable) {
  if (!suitable) {
    head_for_random_destination(c, journey_turns);
  } else if (random_below(3) == 0) {
    push_goal(c, goal_rest, t.rest_base + random_below(t.rest_spread));
  } else {
    push_goal(c, goal_wander, t.wander_base + random_below(t.wander_spread));
  }
}

// random_below(6) decides: 0 rests, 1 heads for a random place, and 4 goes to a favourite place.
// The values 2, 3 and 5 wander, so wandering comes half the time.
void idle_ground_animal(int c, int row, const IdleDurations& t) {
  switch (random_below(6)) {
    case 0:
      push_goal(c, goal_rest, t.rest_base + random_below(t.rest_spread));
      break;
    case 1:
      head_for_random_destination(c, journey_turns);
      break;
    case 4:
      go_to_favourite_place(c, row);
      break;
    default:
      push_goal(c, goal_wander, t.wander_base + random_below(t.wander_spread));
      break;
  }
}

}  // namespace

// Returns 1 only after pushing the sleep goal, which makes animal_turn end the turn. The creature
// must be live and not leashed, it must be outside its active hours, its cell must suit it, and
// the player must be more than 30 away.
int night_sleep(int c, int row) {
  (void)row;
  if (!is_live_row(c) || is_leashed(c) || is_active_hour(c)) return 0;
  int x = creature_x(c), y = creature_y(c);
  if (!place_suits_creature(c, x, y) || distance_to_player(x, y) <= sleep_away_from_player) return 0;
  push_goal(c, goal_sleep, night_sleep_goal_turns);
  return 1;
}

// Each of the ten tries first prefers ground found within 5 of the drawn cell and then the drawn
// cell itself. After ten failures it returns an empty MapCell, which callers test as (0,0).
MapCell random_destination(int c) {
  for (int n = 0; n < destination_tries; ++n) {
    int x = destination_low + random_below(destination_spread);
    int y = destination_low + random_below(destination_spread);
    FoundCell ground = find_terrain_near(x, y, ground_search, terrain_ground, terrain_ground);
    if (ground.found && place_suits_creature(c, ground.x, ground.y)) return {ground.x, ground.y};
    if (place_suits_creature(c, x, y)) return {x, y};
  }
  return {};
}

// The search covers a radius of 100 around the creature. When nothing is found, the function logs
// and pushes no goal.
void go_to_favourite_place(int c, int row) {
  (void)row;
  FoundCell place = find_entry_near(creature_x(c), creature_y(c), favourite_place_radius, entry_favourite_place,
                                    entry_favourite_place);
  if (!place.found) {
    debug_message("teht\xE4\xE4n el\xE4imen lempipaikka. rutiini vaiheessa.");
    return;
  }
  goal_target = {place.x, place.y};
  push_goal(c, goal_go_to_place, journey_turns);
}

void animal_turn(int row) {
  if (row < 0 || row >= kCrdataRows) return;
  // A negative result means the crdata reference names no live creature, so the turn is skipped.
  int c = live_row_of_reference(crdata[row].DATA);
  if (c < 0) return;
  CreatureRecord& cr = creature_table[c];
  // alarm_timer counts down by one each turn and stops at 0.
  if (cr.alarm_timer > 0) --cr.alarm_timer;
  // Computed from the crdata position before any goal runs. It is reused later for the water
  // fowl's idle choice.
  bool suitable = place_suits_creature(c, crdata[row].x, crdata[row].y) != 0;
  if (suitable) {
    if (cr.habitat == habitat_water_fowl) land_creature(c);
  } else if (can_take_off(c)) {
    fly_up(c);
  }
  if (keep_up_with_herd(c, row)) return;
  // A result of 1 from mode 2 clears every goal, but the turn goes on.
  if (companion_follow(c, 2) == 1) remove_goal(c, -1);
  // Checked in priority order with short-circuiting: the first step that returns 1 ends the turn,
  // and the later ones are never called. For example, a running goal keeps night sleep and
  // ravinnonhankinta from being tried.
  if (run_first_goal(row) == 1 || companion_follow(c, 1) == 1 || night_sleep(c, row) == 1 ||
      ravinnonhankinta(c, row, 0) == 1 || companion_follow(c, 0) == 1) {
    return;
  }
  if (random_below(voice_odds) == 0) sound_normal(c);
  IdleDurations t;
  // In half of its idle turns a squirrel climbs and rests 15 to 29 turns. It still falls through
  // to the habitat choice below, using the squirrel durations.
  if (cr.kind_code == creature_kind_squirrel) {
    t = squirrel_durations;
    if (random_below(4) < 2) {
      climb_tree(c);
      push_goal(c, goal_rest, squirrel_climb_rest_base + random_below(squirrel_climb_rest_spread));
    }
  }
  if (cr.habitat == habitat_flier) {
    idle_flier(c, t);
  } else if (cr.habitat == habitat_water_fowl) {
    idle_water_fowl(c, t, suitable);
  } else {
    idle_ground_animal(c, row, t);
  }
}
