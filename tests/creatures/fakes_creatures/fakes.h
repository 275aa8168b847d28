// What the fakes of this program record and answer.
#pragma once
#include <vector>

namespace fakes {

// The result of the next swimming turns, in order; 2 once they run out.
extern std::vector<int> swimming_results;
// Whether the tanner makes a pelt.
// The game-course events counted, in order.
extern std::vector<int> course_events;
// Whether a tree chosen for felling can be felled.
extern bool trees_fall;

void reset();

}  // namespace fakes
