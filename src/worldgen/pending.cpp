// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

// --- world generation services read by the world layers ---
#include <cstddef>

#include "worldgen/worldgen.h"

int world_height_of_code(int, int) { return 0; }
// No place names exist yet: the name stays empty.
void region_name_of_block(int, int, int, char* out, std::size_t out_size) {
  if (out != nullptr && out_size > 0) out[0] = 0;
}
