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

// --- field of vision used by the prompts ---
#include "world/vision.h"

// Until the field of vision exists every cell counts as seen.
int is_visible(int, int) { return 1; }
