// What the fakes of this program record and answer.
#pragma once
#include <vector>

namespace fakes {

// Kinds generated; a kind listed in empty_kinds generates nothing (the
// cleared record), as generation does until it is built.
extern std::vector<int> generated;
extern std::vector<int> empty_kinds;
// The result of the next swimming turns, in order; 2 once they run out.
extern std::vector<int> swimming_results;

void reset();

}  // namespace fakes
