// The heading compass of the side panel, the marker of a heard sound, and the
// bearing of a square as the player hears it.
#include <cmath>

#include "core/player_record.h"
#include "screen/sky_and_date.h"

namespace {

// Bearing of each facing, clockwise from north.
constexpr int facing_bearing[8] = {90, 45, 0, 315, 270, 225, 180, 135};

}  // namespace

int relative_bearing(int x, int y) {
  float dx = static_cast<float>(x - player_x);
  float dy = static_cast<float>(y - player_y);
  // y grows southwards, so north comes out as 0 and east as 90.
  int bearing = static_cast<int>(std::ceil(std::atan2(dy, dx) * 57.2958f)) + 90;
  if (bearing > 360) bearing -= 360;
  if (facing >= 0 && facing < 8) bearing -= facing_bearing[facing];
  if (bearing < 0) bearing += 360;
  return bearing;
}
