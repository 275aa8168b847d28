// Turning the player and the creatures, the direction between two cells, and
// where the player comes in on the next local map.
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "screen/sky_and_date.h"

namespace {

// Directions count counter-clockwise from east, so a clockwise step is -1.
constexpr int turn_steps[] = {4, -1, +1, +2, -2};

// The entry cell on the next local map for each of the eight directions. For example, direction 0
// enters at (2,31) and direction 2 enters at (31,63). An invalid direction enters at (32,32).
constexpr int entry_x_by_direction[8] = {2, 2, 31, 62, 62, 62, 31, 2};
constexpr int entry_y_by_direction[8] = {31, 63, 63, 63, 31, 1, 1, 1};
constexpr int arrival_outside = 32;

bool is_direction(int d) { return d >= 0 && d < 8; }

}  // namespace

// Modes 0 to 4 turn the facing around, one step clockwise, one step counter-clockwise, two
// counter-clockwise, or two clockwise. The double modulo keeps the result in 0 to 7: facing 0 with
// mode 1 gives -1, which becomes 7.
int turn_facing(int mode, int facing) {
  if (mode < 0 || mode > 4) return facing;
  return ((facing + turn_steps[mode]) % 8 + 8) % 8;
}

int entry_offset_x(int direction) {
  return is_direction(direction) ? entry_x_by_direction[direction] : arrival_outside;
}

int entry_offset_y(int direction) {
  return is_direction(direction) ? entry_y_by_direction[direction] : arrival_outside;
}

// East and the same cell both give 0. For example, (5,5) to (6,6) gives 7 and (5,5) to (5,4) gives
// 2.
int direction_between(int x1, int y1, int x2, int y2) {
  if (x2 > x1 && y2 > y1) return 7;
  if (x2 == x1 && y2 > y1) return 6;
  if (x2 < x1 && y2 > y1) return 5;
  if (y2 == y1 && x2 < x1) return 4;
  if (x2 < x1 && y2 < y1) return 3;
  if (x2 == x1 && y2 < y1) return 2;
  if (x2 > x1 && y2 < y1) return 1;
  return 0;
}

void face_player_toward(int x, int y) {
  // When the target is the player's own cell, facing is kept as it was, but the heading is redrawn
  // anyway.
  if (x != player_x || y != player_y) facing = direction_between(player_x, player_y, x, y);
  draw_heading();
}

void face_creature_toward(int creature, int x, int y) {
  // Invalid rows and sleeping creatures are not turned.
  if (creature < 0 || creature >= live_creature_rows || is_asleep(creature)) return;
  int own_x = creature_x(creature), own_y = creature_y(creature);
  if (x != own_x || y != own_y) creature_table[creature].facing = direction_between(own_x, own_y, x, y);
}
