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

// --- map-change and arrival flags read by map entry ---
#include "world/arrival.h"
#include "world/map_change.h"

int followers_prepared = 0;
int local_encounter = 0;
int drawing_suspended = 0;
int show_arrival_picture = 0;
#include "world/vision.h"

// The rays are built with the field of vision.
void build_ray_patterns() {}
