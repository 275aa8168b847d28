// What the fakes of this program record and answer.
#pragma once
#include <utility>
#include <vector>

namespace fakes {

extern std::vector<int> course_events;
extern std::vector<int> floating_ids;

void reset();

}  // namespace fakes
