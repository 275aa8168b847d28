// What the fakes of this program record and answer.
#pragma once
#include <utility>
#include <vector>

namespace fakes {

extern std::vector<int> course_events;

void reset();

}  // namespace fakes
