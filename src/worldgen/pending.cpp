// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "worldgen/local_map_builder.h"

// The settlement layouts and the camp leave the cell as plain ground yet.
void build_camp() {}
void layout_settlement(int) {}
void layout_fortified_village(int) {}
void layout_village(int) {}
