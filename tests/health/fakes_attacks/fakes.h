// What the fakes of this program answer, set by its tests.
#pragma once

namespace fakes {
// The creatures fighting the player next to him.
extern int attackers;
}  // namespace fakes
