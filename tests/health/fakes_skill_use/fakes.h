// What the fakes of this program record and answer.
#pragma once
#include <string>
#include <vector>

namespace fakes {

// The skill commands opened, by name, in order.
extern std::vector<std::string> commands;

void reset();

}  // namespace fakes
