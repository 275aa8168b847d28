// The game-course events the hide work and fishing report, recorded.
#pragma once
#include <vector>

namespace fakes {
extern std::vector<int> course_events;
}
