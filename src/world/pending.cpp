// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "world/weather.h"

// The weather stands still until it is built.
void update_cloud_cover() {}

// --- local-map store and weather used by the map loader ---
#include "core/player_record.h"
#include "world/weather.h"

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


// The weather stands still: it never rains.
uint8_t precipitating = 0;
