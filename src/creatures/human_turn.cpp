// A person's behaviour turn: reacting to what the player does in the village,
// the goal at hand, the night indoors and the day's work.
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/timed_activity.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "health/health.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/templates.h"
#include "world/layers.h"
#include "world/view.h"

namespace {

constexpr int night_indoors_turns = 200;
// At night near a settlement, one chance in bed_odds adds a go-to-bed goal.
constexpr int bed_odds = 3;
constexpr int errand_turns = 100;
constexpr int wander_base = 15;
constexpr int wander_spread = 15;
constexpr int felling_odds = 10;
// Cell offset inside the home block that a person away from home walks toward.
constexpr int home_cell_middle = 232;
constexpr int npc_speaks_first = 1000;
constexpr int talk_npc_first = 8;

// The people who took the same offence have had their say once one has talked.
void forget_reaction(int code) {
  // Only rows in use are checked. Every person holding the same reaction code has it cleared.
  for (CreatureRecord& cr : creature_table)
    if (cr.body_class != body_free_row && cr.pending_reaction == code) cr.pending_reaction = 0;
}

void day_at_home(int c) {
  // random_below(6) gives one chance in six each to go indoors or to build a fire. The other four
  // chances give a wander of wander_base plus random_below(wander_spread) turns.
  switch (random_below(6)) {
    case 0:
      push_goal(c, goal_go_indoors, errand_turns);
      break;
    case 1:
      push_goal(c, goal_build_fire, errand_turns);
      break;
    default:
      push_goal(c, goal_wander, wander_base + random_below(wander_spread));
      break;
  }
}

}  // namespace

int reaction_task(int c, int row) {
  if (!is_live_row(c)) return 0;
  CreatureRecord& cr = creature_table[c];
  // While map entry catches up, nobody sees the player: an old sighting must
  // not bring a question up while the map loads.
  if (cr.pending_reaction == 0 || cr.sees_player == 0 || catch_up_flags.catch_up_mode) return 0;
  NpcReaction reaction{};
  init_npc_reaction(&reaction, cr.pending_reaction);
  // The reaction is current when it matches the event the player is doing right now.
  bool current = cr.pending_reaction == perception_state.event.event_code;
  // The warning happens once per creature. Agreeing cancels a running task; refusing changes the
  // creature's attitude by the reaction's amount.
  if (current && !cr.warned) {
    cr.warned = 1;
    npc_shout(c, "Stop at once!");
    if (ask_yes_no("Will you stop?")) {
      if (task_state == task_running) task_state = task_cancel_now;
    } else {
      adjust_attitude(c, reaction.attitude_change);
    }
  }
  // Each turn until step_toward reports 1, the person only walks toward the player.
  if (step_toward(c, player_x, player_y) != 1) return 1;
  // A player still carrying on with the offending task gets attacked instead of talked to.
  if (task_state == task_running && current) {
    task_state = task_cancel_now;
    cr.opponent = -1;
    npc_close_and_attack(c, row);
    return 1;
  }
  // The code is read before the talk so that forget_reaction clears the reaction that was talked
  // about.
  int code = cr.pending_reaction;
  face_player_toward(creature_x(c), creature_y(c));
  update_view();
  show_creature_event(c, "NPC_TALKS");
  more_pause();
  set_npc_approach(c, npc_speaks_first);
  talk_command(talk_npc_first);
  forget_reaction(code);
  return 1;
}

void human_turn(int row) {
  if (row < 0 || row >= kCrdataRows) return;
  int c = live_row_of_reference(crdata[row].DATA);
  if (c < 0) return;
  CreatureRecord& cr = creature_table[c];
  // A pending reaction replaces the whole goal queue while the person is awake.
  if (cr.pending_reaction != 0 && !is_asleep(c)) {
    remove_goal(c, -1);
    if (reaction_task(c, row) == 1) return;
  }
  if (run_first_goal(row) == 1) return;
  // Mode 0 only tells whether the person follows the player; mode 1 then steps toward the player
  // when out of range.
  if (companion_follow(c, 0) == 1) {
    companion_follow(c, 1);
    return;
  }
  int x = crdata[row].x, y = crdata[row].y;
  int world_x = world_x_of(x), world_y = world_y_of(y);
  bool near_settlement = settlement_within(world_x, world_y, 1) != 0;
  if (!is_active_hour(c)) {
    if (near_settlement) {
      push_goal(c, goal_go_indoors, night_indoors_turns);
      if (random_below(bed_odds) == 0) push_goal(c, goal_go_to_bed, night_indoors_turns);
    }
    push_goal(c, goal_sleep, night_sleep_goal_turns);
    return;
  }
  if (near_settlement) {
    // A person outside their home block walks toward it before doing any day's work.
    if (world_x != cr.home_world_x || world_y != cr.home_world_y) {
      step_toward(c, (cr.home_world_x - player_record.block_world_x) * LOCAL_MAP_SIZE + home_cell_middle,
                  (cr.home_world_y - player_record.block_world_y) * LOCAL_MAP_SIZE + home_cell_middle);
      return;
    }
    day_at_home(c);
    return;
  }
  // One chance in felling_odds to go felling a tree; otherwise the person wanders.
  if (random_below(felling_odds) == 0) {
    push_goal(c, goal_fell_tree, errand_turns);
  } else {
    push_goal(c, goal_wander, wander_base + random_below(wander_spread));
  }
}
