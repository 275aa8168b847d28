// Recording fakes of the placeholders that the clock and its hourly upkeep
// call (felt temperature, night spirits, herb effects, course events, energy
// and fatigue): each call is written to one log, so tests see what was called
// and in which order.
#pragma once
#include <string>
#include <vector>

namespace clock_fakes {
extern std::vector<std::string> calls;
// The calls whose text begins with prefix, in order.
std::vector<std::string> calls_starting(const std::string& prefix);
}  // namespace clock_fakes
