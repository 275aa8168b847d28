// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "wilderness/wilderness.h"

void set_trap(int, int) {}
void dismantle_trap() {}
void trap_cover_bait_improve(int) {}
void trap_catch_check() {}
