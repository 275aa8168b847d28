// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/character_files.h"
#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "gameflow/creation.h"
#include "gameflow/creation_modes.h"
#include "gameflow/fatal_exit.h"
#include "gameflow/gameflow.h"
#include "gameflow/info_browser.h"
#include "gameflow/info_index.h"
#include "gameflow/screen_templates.h"
#include "gameflow/skills_screen.h"
// --- the subsystem's run-time state back to its start ---
#include "gameflow/ancestors.h"
#include "gameflow/course.h"

void reset_gameflow_state() {
  reset_course_run_state();
  creation_mode = creation_custom;
  creation_state = {};
  new_directory_name[0] = '\0';
  for (int& kind : given_kinds) kind = 0;
  skill_adjustment = {};
  ancestors_highlight = 0;
  reset_info_browser_state();
  reset_skills_screen_state();
  for (AncestorRow& row : ancestors_table) row = AncestorRow{};
}

// --- the start-up scenario events: the first scenario's village alone ---
// Of the scenario events only the first one's village is raised yet; every
// event is spent at once, since the command reader runs this instead of
// reading a key while one is pending.
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "world/view.h"
void run_startup_scenario() {
  if (player_record.scenario_event == 1) {
    const int x = player_x, y = player_y;
    set_terrain(x, y - 1, terrain_village);
    set_terrain(x - 1, y - 1, terrain_water_247);
    set_terrain(x + 1, y - 1, terrain_field);
    set_terrain(x, y - 2, terrain_road);
    set_terrain(x + 1, y - 2, terrain_road);
    set_terrain(x + 2, y - 2, terrain_water_247);
    update_view();
  }
  player_record.scenario_event = 0;
}
