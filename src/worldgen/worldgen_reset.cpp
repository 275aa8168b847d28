// The subsystem's run-time state back to its start.
#include <cstring>

#include "worldgen/local_map_builder.h"
#include "worldgen/place_names.h"
#include "worldgen/random_world.h"
#include "worldgen/settlements.h"
#include "worldgen/world_preview.h"
#include "worldgen/worldgen.h"

// All of it but the console's plant switch belongs to one character's world.
void reset_worldgen_play_state() {
  generation_state = {};
  preview_state = {};
  free_work_grid();
  std::memset(names_grid, 0, sizeof names_grid);
  fixed_place_name_count = 0;
  reset_local_map_builder();
  settlement_state = {};
  clear_stamp();
}

void reset_worldgen_run_state() { DEBUG_kasveja_aina = 0; }
