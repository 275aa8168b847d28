// Frees the unique objects that nothing refers to any more, so that later
// registrations reuse their rows. Runs before the next command once
// object_maintenance_needed is set.
#pragma once
#include <cstdint>

#include "core/objects.h"

struct CreatureRecord;

// The marks of the last pass: 1 for every unique row still referred to.
extern uint8_t object_in_use[kUniqueObjectCount];

// The pass. Gives the number of rows kept, or -1 when a store or creature file
// that exists could not be read: then nothing is freed, since every object only
// that file refers to would be lost.
int run_object_maintenance();
void mark_object_in_use(int id);
void mark_creature_items(const CreatureRecord* creature);
