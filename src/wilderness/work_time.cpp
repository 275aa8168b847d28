// How long a piece of work takes: a base time stretched by poor tools and by
// how well the skill roll went.
#include <cmath>
#include <cstdio>

#include "screen/logs.h"
#include "wilderness/wilderness.h"

namespace {
// Single precision on purpose: the minutes have always been worked out so,
// and a double could round a borderline case the other way.
int rounded_up_minutes(int minutes, float t) {
  const int result = static_cast<int>(std::ceil(t));
  if (debug_messages_on) {
    char line[80];
    std::snprintf(line, sizeof line, "TYOAIKA_mod: %d -> %d", minutes, result);
    debug_message(line);
  }
  return result;
}
}  // namespace

int TYOAIKA_mod(int minutes, int tool_quality, int roll) {
  float t = static_cast<float>(minutes);
  if (tool_quality > 0 && tool_quality < 150) t = (100.0f / static_cast<float>(tool_quality)) * t;
  static constexpr float by_roll[4] = {1.5f, 1.25f, 1.0f, 0.75f};
  if (roll >= 0 && roll <= 3) t *= by_roll[roll];
  return rounded_up_minutes(minutes, t);
}

int work_time_by_percent(int minutes, int percent) {
  // A tool of no usability at all would divide by zero: the work then takes
  // its plain time.
  if (percent <= 0) return rounded_up_minutes(minutes, static_cast<float>(minutes));
  return rounded_up_minutes(minutes, (100.0f / static_cast<float>(percent)) * static_cast<float>(minutes));
}
