// What a creature is doing: the codes of its goal queue's slots.
#pragma once

enum CreatureGoal : int {
  goal_none = 0,  // a free slot
  goal_wander = 1,
  goal_rest = 2,
  goal_sleep = 4,
  goal_eat_carcass = 52,
  goal_eat_food = 53,  // an item or a plant
  goal_hunt = 55,
  goal_go_to_place = 60,
  goal_go_indoors = 100,
  goal_go_to_bed = 101,
  goal_build_fire = 110,
  goal_fell_tree = 120,
  goal_leave_map = 200,
};

// The stage of a goal slot: pushed, working at the target, work time over.
enum GoalStage : int {
  goal_stage_pushed = 0,
  goal_stage_working = 1,
  goal_stage_done = 1000,
};

// How long a night's sleep goal lasts, for people and animals alike; waking
// ends it sooner.
constexpr int night_sleep_goal_turns = 1000;
