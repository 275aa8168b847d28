// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "worldgen/worldgen.h"

int DEBUG_kasveja_aina = 0;

// Builds nothing yet: the cell keeps whatever the local-map store holds.
int rndhouse_main(int, int, int) { return 0; }
void build_elevation_field(int, int) {}
// A flat land until elevation is grown.
int local_height_at(int, int, int, int) { return 0; }
int world_height_of_code(int, int) { return 0; }
