// The game course records what it is told instead of counting it towards a task.
#include "course_fake.h"

#include "gameflow/gameflow.h"

std::vector<int> course_events_reported;

void course_task_event(int action_code) { course_events_reported.push_back(action_code); }
