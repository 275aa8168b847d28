// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "core/map_entry.h"

// No map table is filled yet, so no timed entry can fall due.
void areal_itemizer() {}
