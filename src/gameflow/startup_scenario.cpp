// --- the start-up scenario events: the first scenario's village alone ---
// Of the scenario events only the first one's village is raised yet; every
// event is spent at once, since the command reader runs this instead of
// reading a key while one is pending.
#include "core/player_record.h"
#include "gameflow/gameflow.h"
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
