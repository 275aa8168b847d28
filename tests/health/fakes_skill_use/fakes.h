// What the fakes of this program record and answer.
#pragma once
#include <string>
#include <vector>

namespace fakes {

// The skill commands opened, by name, in order.
extern std::vector<std::string> commands;
// How many creatures fight the player at close range.
extern int attackers;

void reset();

}  // namespace fakes
