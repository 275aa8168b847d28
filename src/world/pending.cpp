// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

// --- look here, used by the command keys ---
#include "world/look.h"

// Nothing is described until the look listing is built.
void look_at_cell(int, int) {}
void look_command() {}
