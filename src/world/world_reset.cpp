// The world subsystem's run-time state back to its start, in one place.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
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

namespace {

// Zeroes a block of the program's own zero-initialised memory. Whole pages are
// given back to the system, which hands them out zeroed when next touched:
// clearing 72 MB of layers then neither touches every page nor keeps them
// resident while nothing uses them.
void zero_static_memory(void* start, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t end = begin + size;
  const std::uintptr_t first_page = (begin + page - 1) / page * page;
  const std::uintptr_t last_page = end / page * page;
  if (last_page <= first_page ||
      madvise(reinterpret_cast<void*>(first_page), last_page - first_page, MADV_DONTNEED) != 0) {
    std::memset(start, 0, size);
    return;
  }
  std::memset(start, 0, first_page - begin);
  std::memset(reinterpret_cast<void*>(last_page), 0, end - last_page);
}

}  // namespace

// All of it but the console's see-through switch belongs to one character.
void reset_world_play_state() {
  zero_static_memory(&world_layers, sizeof world_layers);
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
  forget_map_change();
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
