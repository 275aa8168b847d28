// Placeholder services the template and event code reach, as fakes.
#include <cstddef>
#include <cstdint>

#include "creatures/creatures.h"

const char* creature_name(int, int) { return "someone"; }
