// What the fakes of this program record: the game-course events.
#pragma once
#include <vector>

namespace fakes {

extern std::vector<int> course_events;

void reset();

}  // namespace fakes
