// A character's creature file for tests: laid out in the working directory
// under the stem "TESTER", its slots read back.
#pragma once
#include <string>

#include "creatures/creature_record.h"

namespace harness {

// The character stem "TESTER" and its directory; the creature file holds
// `slots` slots of which the first `stored` hold a creature named "stored <k>".
void write_creature_file(int slots, int stored);
std::string creature_file_name();
// Slot k as the file holds it (an empty record past its end).
CreatureRecord creature_slot(int k);
// A stored creature of that name, as write_creature_file stores them.
CreatureRecord stored_creature(int k);

}  // namespace harness
