/*
 * Records each placeholder call made by the clock's upkeep as one text line in a shared log: the
 * function's name, then its arguments in decimal separated by spaces. Tests read the log for which
 * calls came and in what order, and calls_starting filters it by a leading prefix.
 */
#include "clock_fakes.h"

#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "wilderness/wilderness.h"

namespace clock_fakes {
std::vector<std::string> calls;

std::vector<std::string> calls_starting(const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& call : calls) {
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // an empty prefix takes every call.
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  }
  return found;
}
}  // namespace clock_fakes

using clock_fakes::calls;

void update_felt_temperature(int advance) { calls.push_back("update_felt_temperature " + std::to_string(advance)); }
void hourly_herb_effects() { calls.push_back("hourly_herb_effects"); }
void course_task_event(int code) { calls.push_back("course_task_event " + std::to_string(code)); }
void spend_energy(int who, int minutes) {
  calls.push_back("spend_energy " + std::to_string(who) + " " + std::to_string(minutes));
}
void update_fatigue(int who, int time) {
  calls.push_back("update_fatigue " + std::to_string(who) + " " + std::to_string(time));
}
