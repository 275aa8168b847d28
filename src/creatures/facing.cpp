// Turning the player and where he comes in on the next local map.
#include "creatures/creatures.h"

namespace {

// Directions count counter-clockwise from east, so a clockwise step is -1.
constexpr int turn_steps[] = {4, -1, +1, +2, -2};

constexpr int entry_x_by_direction[8] = {2, 2, 31, 62, 62, 62, 31, 2};
constexpr int entry_y_by_direction[8] = {31, 63, 63, 63, 31, 1, 1, 1};
constexpr int arrival_outside = 32;

bool is_direction(int d) { return d >= 0 && d < 8; }

}  // namespace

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
