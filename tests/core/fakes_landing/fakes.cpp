// Fakes of placeholder services that the landing and pet code ask: the
// game-course events.
#include "fakes.h"

#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"

namespace fakes {

std::vector<int> course_events;

void reset() { course_events.clear(); }

}  // namespace fakes

using namespace fakes;

void course_task_event(int action_code) { course_events.push_back(action_code); }
