// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.


// --- local-map store and weather used by the map loader ---
#include "core/player_record.h"
#include "world/weather.h"
#include "world/zoom_store.h"

// No local maps are stored yet: the block stays as the loader cleared it.
void assemble_local_area() {}
void split_local_area() {}

// --- local-map store, followers and shelter, used by the developer console ---
#include <cstdint>

#include "core/player_record.h"
#include "world/shelter.h"
#include "world/zoom_store.h"

// No local map is stored yet: there is nothing to store it in.
void save_zoommap(int, int, int) {}

// --- local-map store index, used by fires and map changes ---
#include "world/zoom_store.h"

// No local map is stored yet: every cell has none, and there is none to drop.
int zoom_index_find(int, int) { return 0; }
void zoom_index_delete(int, int) {}
void compute_height_plane(int, int) {}
