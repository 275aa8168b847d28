// Fakes of placeholder services that the landing and pet code ask: the water
// under a square, whether a thing floats, and the game-course events.
#include "fakes.h"

#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"

namespace fakes {

std::vector<int> course_events;
std::vector<std::pair<int, int>> water_squares;
std::vector<int> floating_ids;

void reset() {
  course_events.clear();
  water_squares.clear();
  floating_ids.clear();
}

}  // namespace fakes

using namespace fakes;

int water_at(int x, int y) {
  for (const auto& square : water_squares)
    if (square.first == x && square.second == y) return 1;
  return 0;
}
int item_floats(int object_id) {
  for (int id : floating_ids)
    if (id == object_id) return 1;
  return 0;
}
const char* item_name_count(int, int, int) { return "thing"; }
float carried_weight(int) { return 0; }
void course_task_event(int action_code) { course_events.push_back(action_code); }
