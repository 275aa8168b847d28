// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "world/weather.h"

// The weather stands still until it is built.
void update_cloud_cover() {}

// --- local-map store and weather used by the map loader ---
#include "core/player_record.h"
#include "world/weather.h"
#include "world/zoom_store.h"

// No local maps are stored yet: the block stays as the loader cleared it.
void assemble_local_area() {}
void split_local_area() {}
// The picture of a cell follows the season.
int is_winter() {
  int month = player_record.month;
  return month == 12 || month <= 3 ? 1 : 0;
}
void update_precipitation() {}

#include "world/vision.h"

// The sight radius stays as it is until the field of vision is built.
void update_view_distance(int) {}

// --- field of vision, the map view and its figures, used by the object code ---
#include "world/map_objects.h"
#include "world/view.h"
#include "world/vision.h"

// Nothing has been seen until the field of vision is built.
int is_visible(int, int) { return 0; }
int line_of_sight(int, int, int, int, int) { return 0; }
void update_view() {}
int event_figure_visible(int) { return 0; }

// --- local-map store, followers and shelter, used by the developer console ---
#include <cstdint>

#include "core/player_record.h"
#include "world/map_change.h"
#include "world/shelter.h"
#include "world/zoom_store.h"

// No local map is stored yet.
int zoom_index_find(int, int) { return 0; }
void zoom_index_delete(int, int) {}
void save_zoommap(int, int, int) {}
// Nobody follows yet, so nothing holds a map change back.
int prepare_followers(int) { return 1; }
uint32_t Koko = 0;
uint32_t Lampo = 0;
int32_t indoor_temperature = 0;
// No shelter is recognised yet: the outdoor temperature everywhere.
uint8_t shelter_indoor_temperature(int, int) { return 0; }
float warmth_at(int, int) { return player_record.outdoor_temperature; }
