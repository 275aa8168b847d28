// Placeholder services the template and event code reach, as fakes: where the
// event happens as the player hears it is set by the tests.
#include "fakes.h"

#include <cstddef>
#include <cstdint>

#include "creatures/creatures.h"

namespace fakes {
int distance = 0;
}  // namespace fakes

int distance_to_player(int, int) { return fakes::distance; }
