// The game course is still a placeholder: its events are recorded here.
#include "fakes.h"

#include "gameflow/gameflow.h"

namespace fakes {
std::vector<int> course_events;
}

void course_task_event(int code) { fakes::course_events.push_back(code); }
