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

// --- map changes, weather and the map header, used by the map view ---
#include <cstdint>

#include "world/layers.h"
#include "world/view.h"
#include "world/weather.h"


// --- local-map store index, used by fires and map changes ---
#include "world/zoom_store.h"

// No local map is stored yet: every cell has none, and there is none to drop.
int zoom_index_find(int, int) { return 0; }
void zoom_index_delete(int, int) {}
void compute_height_plane(int, int) {}
// The weather stands still: it never rains.
uint8_t precipitating = 0;
