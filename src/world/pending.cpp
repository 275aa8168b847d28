// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "world/weather.h"

// The weather stands still until it is built.
void update_cloud_cover() {}
