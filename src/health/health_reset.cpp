// The subsystem's run-time state back to its start: a new game, a test's fresh game.
#include "health/combat.h"
#include "health/cooking.h"
#include "health/health.h"
#include "health/sleep_codes.h"
#include "health/wound_codes.h"

// All of it but the skill commands' runner belongs to one character's play.
void reset_health_play_state() {
  reset_combat_state();
  wake_cause = wake_none;
  last_hit_side = side_none;
  last_hit_side_word = side_none;
  hit_location_given = 0;
  last_injury_cause[0] = '\0';
  sleeping = 0;
  reset_dish();
  missile_state = {};
  located_target = {};
}

void reset_health_run_state() { skill_command_runner = run_skill_command; }
