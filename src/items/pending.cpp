// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "items/items.h"

void make_clothing(const char*) {}
void repair_clothing() {}
void deconstruct_command() {}
int build_structure(int, int) { return 0; }
int build_structure_pausable(int, int) { return 0; }
const char* construction_site_name(int) { return ""; }
