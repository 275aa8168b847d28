// The subsystem's run-time state back to its start: a new game, a test's fresh game.

#include "gameflow/ancestors.h"
#include "gameflow/course.h"
#include "gameflow/creation.h"
#include "gameflow/creation_modes.h"
#include "gameflow/gameflow.h"
#include "gameflow/info_browser.h"
#include "gameflow/skills_screen.h"
#include "gameflow/startup_scenario.h"

// The course's run, the creation's choices and the skills screen's lists of
// one character; the ancestors and the information browser are the run's.
void reset_gameflow_play_state() {
  reset_course_run_state();
  creation_mode = creation_custom;
  creation_state = {};
  new_directory_name[0] = '\0';
  for (int& kind : given_kinds) kind = 0;
  skill_adjustment = {};
  for (auto& name : locked_skill_names) name[0] = '\0';
  reset_skills_screen_state();
  scene_victim_flag = 0;
  forget_death_run();
}

void reset_gameflow_run_state() {
  ancestors_highlight = 0;
  reset_info_browser_state();
  for (AncestorRow& row : ancestors_table) row = AncestorRow{};
}
