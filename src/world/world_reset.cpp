// The world subsystem's run-time state back to its start, in one place.
#include <cstring>

#include "world/arrival.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/shelter.h"
#include "world/terrain.h"
#include "world/vision.h"
#include "world/weather.h"
#include "world/world_state.h"
#include "world/zoom_store.h"

// All of it but the console's see-through switch belongs to one character.
void reset_world_play_state() {
  std::memset(&world_layers, 0, sizeof world_layers);
  forget_vision_marks();
  map_mode = MAP_MODE_WORLD;
  std::memset(culture_map, 0, sizeof culture_map);
  nearest_found = NearestFound{-1, -1, 1000, 0};
  std::memset(&local_map_buffer, 0, sizeof local_map_buffer);
  clear_marker_table();
  clear_area_effects();
  std::memset(world_crdata, 0, sizeof world_crdata);
  forget_world_file_hold();
  forget_unreadable_cells();
  forget_zoom_store_count();
  force_map_header_redraw();

  followers_prepared = 0;
  local_encounter = 0;
  drawing_suspended = 0;
  arrival_request = ArrivalRequest{};
  last_step_direction = -1;
  arrival_on_side = 0;
  show_arrival_picture = 0;
  previous_x = previous_y = 0;

  temperature_trend = -1;
  trend_steps_left = 4;
  cloud_cover = 50;
  precipitation_level = last_precipitation_level = 0;
  precipitating = 0;
  wet_day = 0;

  base_sight_radius = 20;
  current_sight_radius = 20;
  daylight_factor = 1.0f;
  lights_active = 0;
  settlement_sighted = 0;
  Koko = Lampo = 0;
  open_door_count = 0;
  indoor_temperature = 0;
}

void reset_world_run_state() { see_through_mode = 0; }
