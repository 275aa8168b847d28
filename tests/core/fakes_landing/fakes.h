// What the fakes of this program record and answer.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "screen/prompts.h"

namespace fakes {

extern std::vector<std::string> messages;  // shown texts; a template shows as "msg:KEY"
extern std::vector<std::string> sounds;
extern std::vector<int> course_events;
extern std::vector<std::pair<int, int>> water_squares;
extern std::vector<int> floating_ids;
extern MapSquare chosen;          // the square the target prompt answers
extern MapSquare& target;         // the target square as the code left it
extern std::vector<int> answers;  // yes/no answers in turn; no once they run out
extern int questions;

void reset();

}  // namespace fakes
