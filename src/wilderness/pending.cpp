// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "wilderness/wilderness.h"

void skin_carcass() {}
void cure_skin() {}
void tan_skin() {}
void dehair_skin() {}
void clean_skin() {}
void cut_carcass() {}
void fishing_command() {}
void pull_net_command() {}

void set_trap(int, int) {}
void dismantle_trap() {}
void trap_cover_bait_improve(int) {}
void trap_catch_check() {}

// No skins or furs are made until hide work exists.
ObjectRecord* skin_object(ObjectRecord*, int, const CreatureRecord*) { return nullptr; }
ObjectRecord* fur_or_leather_object(ObjectRecord*, int, const ObjectRecord*) { return nullptr; }
