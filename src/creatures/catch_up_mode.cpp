// How near the player a cell lies, as the creature rules reckon it: while map
// entry catches the creatures up, the player counts as far from everything.
#include "core/bits.h"
#include "core/player_record.h"
#include "creatures/creatures.h"

CatchUpFlags catch_up_flags;

namespace {
constexpr int catch_up_distance = 50;
}  // namespace

int distance_to_player(int x, int y) {
  if (catch_up_flags.catch_up_mode) return catch_up_distance;
  return absolute(x - player_x) + absolute(y - player_y);
}

int adjacent_to_player(int x, int y) {
  if (catch_up_flags.catch_up_mode) return 0;
  return absolute(x - player_x) <= 1 && absolute(y - player_y) <= 1 ? 1 : 0;
}
