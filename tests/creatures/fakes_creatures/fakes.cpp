// Fakes of placeholder services the creature files and the player's step ask:
// the swimming effort and the tanner.
#include "fakes.h"

#include <cstdio>

#include "core/objects.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "wilderness/wilderness.h"

namespace fakes {

std::vector<int> swimming_results;
std::vector<int> course_events;
bool trees_fall = false;

void reset() {
  swimming_results.clear();
  course_events.clear();
  trees_fall = false;
}

}  // namespace fakes

using namespace fakes;

int swimming_exertion(int) {
  if (swimming_results.empty()) return 2;
  int result = swimming_results.front();
  swimming_results.erase(swimming_results.begin());
  return result;
}

void course_task_event(int code) { course_events.push_back(code); }

int fell_tree(int, int, int, int) { return trees_fall ? 1 : 0; }
