// How a creature walks toward a cell: one greedy step that prefers the cone
// ahead and shuns the cells it last stood on, a move of up to three steps by
// its speed against the player's, and a trial walk that asks whether a cell can
// be reached.
#include <cstring>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/creature_predicates.h"
#include "core/debug_console.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/vision.h"

CreatureStepFlags creature_step_flags;

namespace {

constexpr int path_cells = 20;
constexpr int stuck_memory_slot = 3;
constexpr int cone_width = 2;
constexpr int running_pace = 10;
constexpr int trial_steps = 100;

// The whole map table, kept aside while a trial walk runs. One buffer for the
// run: 360,000 bytes are too many for the stack.
CrdataEntry crdata_aside[kCrdataRows];

int compass_difference(int a, int b) {
  int d = absolute(a - b) % 8;
  return d > 4 ? 8 - d : d;
}

bool in_path_memory(const CreatureRecord& cr, int x, int y) {
  for (int i = 0; i < path_cells; ++i)
    if (cr.path_x[i] == x && cr.path_y[i] == y && cr.path_x[i] != 0) return true;
  return false;
}

void push_path_memory(CreatureRecord& cr, int x, int y) {
  for (int i = path_cells - 1; i > 0; --i) {
    cr.path_x[i] = cr.path_x[i - 1];
    cr.path_y[i] = cr.path_y[i - 1];
  }
  cr.path_x[0] = x;
  cr.path_y[0] = y;
}

void put_back(int row, int x, int y) {
  crdata[row].x = static_cast<uint16_t>(x);
  crdata[row].y = static_cast<uint16_t>(y);
  note_crdata_row_changed(row);
}

}  // namespace

int step_toward(int c, int tx, int ty) {
  if (freeze_creatures || !is_live_row(c)) return 0;
  int row = creature_crdata_row(c);
  if (row < 0) return 0;
  CreatureRecord& cr = creature_table[c];
  const int cx = crdata[row].x, cy = crdata[row].y;
  const int dx0 = absolute(cx - tx), dy0 = absolute(cy - ty);
  gather_step_neighbourhood(cx, cy, tx, ty);
  bool target_refused = creature_step_rule(c, tx, ty, 0) != step_free;
  put_back(row, cx, cy);
  if (target_refused && dx0 <= 1 && dy0 <= 1) {
    forget_step_neighbourhood();
    return 1;
  }
  // Tiers: both closer, either closer, in the cone, anywhere; never a cell
  // of the path memory.
  constexpr int tiers = 4;
  int candidates[tiers][8];
  int counts[tiers] = {};
  for (int d = 0; d < 8; ++d) {
    int x = cx + dir_dx(d), y = cy + dir_dy(d);
    bool allowed = creature_step_rule(c, x, y, 0) == step_free;
    put_back(row, cx, cy);
    if (!allowed || in_path_memory(cr, x, y)) continue;
    bool cone = compass_difference(d, cr.facing) <= cone_width;
    bool x_closer = absolute(x - tx) < dx0, y_closer = absolute(y - ty) < dy0;
    if (cone && x_closer && y_closer) candidates[0][counts[0]++] = d;
    if (cone && (x_closer || y_closer)) candidates[1][counts[1]++] = d;
    if (cone) candidates[2][counts[2]++] = d;
    candidates[3][counts[3]++] = d;
  }
  forget_step_neighbourhood();
  int tier = 0;
  while (tier < tiers && counts[tier] == 0) ++tier;
  if (tier == tiers) {
    if (cr.path_x[stuck_memory_slot] == cx) {
      clear_path_memory(c);
    } else {
      push_path_memory(cr, 0, 0);
    }
    return 0;
  }
  int d = candidates[tier][random_below(counts[tier])];
  cr.facing = d;
  creature_step_rule(c, cx + dir_dx(d), cy + dir_dy(d), 1);
  int nx = crdata[row].x, ny = crdata[row].y;
  push_path_memory(cr, nx, ny);
  return nx == tx && ny == ty ? 1 : 0;
}

int move_toward(int c, int x, int y) {
  if (!is_live_row(c)) return 0;
  int result = 0;
  const CreatureRecord& cr = creature_table[c];
  if (cr.state == state_escaping || cr.state == state_fighting) set_pace(c, running_pace);
  int p = movement_speed(-1);
  int speed = movement_speed(c);
  if (is_pet(c) && !is_aggressive(c) && !is_escaping(c) && speed > p) speed = p;
  int steps = 1;
  if (speed > p) {
    if (speed >= 3 * p) {
      steps = 3;
    } else if (speed >= 2 * p) {
      steps = 2;
    } else if (random_below(speed) > p) {
      steps = 2;
    }
  }
  if (speed < p && random_below(p) > speed && random_below(3) <= 1) return 1;
  for (int s = 0; s < steps; ++s)
    if (step_toward(c, x, y) == 1) result = 1;
  return result;
}

int can_reach(int c, int x, int y) {
  if (is_world_map() || c == -1) return 1;
  if (!is_live_row(c)) return 0;
  std::memcpy(crdata_aside, crdata, sizeof crdata_aside);
  clear_path_memory(c);
  uint8_t muted = messages_muted;
  messages_muted = 1;
  creature_step_flags.trial_walk = 1;
  for (int n = 0; n < trial_steps && step_toward(c, x, y) == 0; ++n) {
  }
  int d = chebyshev_distance(creature_x(c), creature_y(c), x, y);
  creature_step_flags.trial_walk = 0;
  messages_muted = muted;
  std::memcpy(crdata, crdata_aside, sizeof crdata_aside);
  note_crdata_rows_put_back();
  return d < 2 ? 1 : 0;
}
