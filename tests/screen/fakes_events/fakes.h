// Switches of the fakes that the event tests set.
#pragma once

namespace fakes {
extern int distance;  // distance_to_player answers this
}  // namespace fakes
