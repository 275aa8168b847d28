// Fakes of placeholder services that building and sewing ask: the game-course
// events.
#include "fakes.h"

#include "gameflow/gameflow.h"

namespace fakes {

std::vector<int> course_events;

void reset() { course_events.clear(); }

}  // namespace fakes

void course_task_event(int action_code) { fakes::course_events.push_back(action_code); }
