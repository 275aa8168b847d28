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
bool skin_tanned = false;
std::vector<int> course_events;
bool trees_fall = false;

void reset() {
  swimming_results.clear();
  skin_tanned = false;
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

// The tanner: a skin is always made, the tanned pelt as the test says.
ObjectRecord* skin_object(ObjectRecord* out, int, const CreatureRecord* creature) {
  clear_object_record(out);
  out->TYPE = 5;
  std::snprintf(out->ocdescr, sizeof out->ocdescr, "%.30s-skin", creature->kind_name);
  return out;
}
ObjectRecord* fur_or_leather_object(ObjectRecord* out, int, const ObjectRecord* skin) {
  if (!skin_tanned) return nullptr;
  *out = *skin;
  std::snprintf(out->ocdescr, sizeof out->ocdescr, "%.30s fur", skin->ocdescr);
  return out;
}
void course_task_event(int code) { course_events.push_back(code); }

int fell_tree(int, int, int, int) { return trees_fall ? 1 : 0; }
