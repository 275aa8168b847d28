// A stand-in for the fighting's count of attackers while fighting is still a
// placeholder: the test says how many creatures fight the player.
#include "fakes.h"

#include "health/health.h"

namespace fakes {
int attackers = 0;
}

int count_attackers(int who, int) { return who == -1 ? fakes::attackers : 0; }
