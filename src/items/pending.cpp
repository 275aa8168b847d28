// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "items/items.h"

void fill_container_command() {}
void empty_container_command() {}
void Kaada_Astiaan() {}
void haul_command() {}
// Nothing is hauled: a step costs its minute at a walking pace and moves nothing.
int hauling_load(int, int* pace_class) {
  if (pace_class) *pace_class = 2;
  return 0;
}
int move_hauled_items(int, int, int) { return 0; }
void stop_hauling(int) {}
void pack_or_move_command() {}
int unpack_command(int) { return -1; }
void make_clothing(const char*) {}
void repair_clothing() {}
void deconstruct_command() {}
int build_structure(int, int) { return 0; }
int build_structure_pausable(int, int) { return 0; }
const char* construction_site_name(int) { return ""; }
