// Fakes of placeholder services that the landing and pet code ask: whether a
// thing floats, and the game-course events.
#include "fakes.h"

#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"

namespace fakes {

std::vector<int> course_events;
std::vector<int> floating_ids;

void reset() {
  course_events.clear();
  floating_ids.clear();
}

}  // namespace fakes

using namespace fakes;

int item_floats(int object_id) {
  for (int id : floating_ids)
    if (id == object_id) return 1;
  return 0;
}
void course_task_event(int action_code) { course_events.push_back(action_code); }
