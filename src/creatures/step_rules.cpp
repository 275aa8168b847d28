// Whether a creature may enter a cell, and the slope rule the player shares.
#include <algorithm>
#include <cmath>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/creature_predicates.h"
#include "core/debug_console.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/terrain.h"

namespace {

// Local-map cells a creature may step on: the block less a one-cell rim.
constexpr int local_step_low = 73;
constexpr int local_step_high = 391;
// A leashed animal farther than this from the player is pulled behind him.
constexpr int leash_length = 2;
constexpr float fence_crossing_weight = 10.0f;
constexpr int player_climb_limit = 2;
constexpr int agility_per_climb = 7;

constexpr int fence_crossing_kinds[] = {creature_kind_glutton, creature_kind_bear, creature_kind_lynx,
                                        creature_kind_wolf};

int chebyshev(int x1, int y1, int x2, int y2) {
  int dx = absolute(x1 - x2), dy = absolute(y1 - y2);
  return dx > dy ? dx : dy;
}

bool is_fence_crossing_kind(int kind) {
  for (int k : fence_crossing_kinds)
    if (k == kind) return true;
  return false;
}

// The map entries near the cell a creature steps from, and at its target,
// gathered once for the trials of one greedy step: the table does not change
// between trials, and a walk over all of it for each of the nine would be most
// of a creature's turn.
struct StepNeighbourhood {
  int on = 0;
  int cx = 0, cy = 0, tx = 0, ty = 0;
  int count = 0;
  int rows[kCrdataRows];
};
StepNeighbourhood neighbourhood;

bool in_neighbourhood(int own_x, int own_y, int x, int y) {
  const StepNeighbourhood& n = neighbourhood;
  if (!n.on || own_x != n.cx || own_y != n.cy) return false;
  return (absolute(x - n.cx) <= 1 && absolute(y - n.cy) <= 1) || (x == n.tx && y == n.ty);
}

// The row after `after` that lies at (x, y) or on the creature's own cell, up
// to the first empty row after it; -1 when there is none. Asked afresh for
// each row: a trap that springs or lets go may change the table under the walk.
int next_row_at_either(int after, int x, int y, int own_x, int own_y) {
  const auto first_after = [&](int sx, int sy) {
    return first_crdata_row_at(sx, sy, [&](int r) { return r > after; });
  };
  int row = first_after(x, y);
  const int own = first_after(own_x, own_y);
  if (own >= 0 && (row < 0 || own < row)) row = own;
  return row >= 0 && row < first_empty_crdata_row(after + 1) ? row : -1;
}

// One row's part in the trap checks of the target and of the creature's own
// cell: the rule's answer when the row settles it, else -1.
int blocker_row_rule(int r, int row, int own_x, int own_y, int x, int y, int act, int& c, bool& held) {
  const CrdataEntry& e = crdata[r];
  if (e.x == x && e.y == y) {
    if (e.TYPE == entry_trap && e.Activity == activity_trap_armed && act) {
      if (!trap_can_catch(r, row)) return step_refused;
      walk_into_trap(row, x, y);
    }
    if (e.TYPE == entry_creature || e.TYPE == entry_fire) return step_refused;
  }
  if (e.x == own_x && e.y == own_y && e.TYPE == entry_trap && e.Activity == activity_trap_triggered) {
    if (act && trap_holds(r, row)) {
      held = true;
      return step_held;
    }
    if (act) release_trap(r);
    c = step_free;
  }
  return -1;
}

// The trap checks of the target and of the creature's own cell.
int trap_and_blocker_rule(int row, int own_x, int own_y, int x, int y, int act, int c, bool& held) {
  const bool near = !act && in_neighbourhood(own_x, own_y, x, y);
  if (!near && crdata_square_index_ready()) {
    for (int r = next_row_at_either(-1, x, y, own_x, own_y); r >= 0; r = next_row_at_either(r, x, y, own_x, own_y)) {
      const int settled = blocker_row_rule(r, row, own_x, own_y, x, y, act, c, held);
      if (settled >= 0) return settled;
    }
    return c;
  }
  const int n = near ? neighbourhood.count : kCrdataRows;
  for (int i = 0; i < n; ++i) {
    const int r = near ? neighbourhood.rows[i] : i;
    const CrdataEntry& e = crdata[r];
    if (e.TYPE == entry_empty) break;
    if ((e.x != x || e.y != y) && (e.x != own_x || e.y != own_y)) continue;  // no part in the rule
    const int settled = blocker_row_rule(r, row, own_x, own_y, x, y, act, c, held);
    if (settled >= 0) return settled;
  }
  return c;
}

}  // namespace

namespace {

int gather_by_walk(int cx, int cy, int tx, int ty, int* rows) {
  int count = 0;
  for (int r = 0; r < kCrdataRows && crdata[r].TYPE != entry_empty; ++r) {
    const CrdataEntry& e = crdata[r];
    bool around = absolute(e.x - cx) <= 1 && absolute(e.y - cy) <= 1;
    if (around || (e.x == tx && e.y == ty)) rows[count++] = r;
  }
  return count;
}

// The rows of the nine cells and the target before the first empty row, in
// row order, as the walk gathers them.
int gather_by_index(int cx, int cy, int tx, int ty, int* rows) {
  const int end = first_empty_crdata_row();
  int count = 0;
  const auto take = [&](int x, int y) {
    first_crdata_row_at(x, y, [&](int r) {
      if (r < end) rows[count++] = r;
      return false;
    });
  };
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) take(cx + dx, cy + dy);
  if (absolute(tx - cx) > 1 || absolute(ty - cy) > 1) take(tx, ty);
  std::sort(rows, rows + count);
  return count;
}

}  // namespace

void gather_step_neighbourhood(int cx, int cy, int tx, int ty) {
  StepNeighbourhood& n = neighbourhood;
  n.cx = cx, n.cy = cy, n.tx = tx, n.ty = ty;
  if (crdata_square_index_ready()) {
    n.count = gather_by_index(cx, cy, tx, ty, n.rows);
#ifndef NDEBUG
    static int walked[kCrdataRows];
    const int count = gather_by_walk(cx, cy, tx, ty, walked);
    for (int i = 0; i < count || i < n.count; ++i)
      if (i >= count || i >= n.count || walked[i] != n.rows[i])
        indexed_answer_differs("gather_step_neighbourhood", i < n.count ? n.rows[i] : -1, i < count ? walked[i] : -1);
#endif
  } else {
    n.count = gather_by_walk(cx, cy, tx, ty, n.rows);
  }
  n.on = 1;
}

void forget_step_neighbourhood() { neighbourhood.on = 0; }

int animal_crosses_fence(int row, int x, int y) {
  if (get_terrain(x, y) != terrain_fence || row < 0 || row >= live_creature_rows) return step_obstacle;
  const CreatureRecord& c = creature_table[row];
  if (c.body_class == body_person) return step_obstacle;
  if (c.Paino < fence_crossing_weight) return step_free;
  if (!is_fence_crossing_kind(c.kind_code)) return step_obstacle;
  if (get_terrain(creature_x(row), creature_y(row)) == terrain_fence) return step_obstacle;
  bool roused = is_escaping(row) || is_aggressive(row);
  bool hungry = is_hunting_or_eating(row) && c.energy < static_cast<int>(std::ceil(max_energy(row) * 0.1));
  return roused || hungry ? step_free : step_obstacle;
}

int slope_step_check(int who, int from_x, int from_y, int to_x, int to_y) {
  if (is_world_map()) return 0;
  if (terrain_has_flag(get_terrain(from_x, from_y), T_WATER) && terrain_has_flag(get_terrain(to_x, to_y), T_WATER)) {
    return 0;
  }
  if (get_terrain(to_x, to_y) == terrain_high_cliff) return slope_too_steep;
  int d = absolute(height_at(from_x, from_y) - height_at(to_x, to_y));
  if (d == 0) return 0;
  int limit = player_climb_limit;
  if (who >= 0 && who < live_creature_rows) {
    limit = creature_table[who].agi / agility_per_climb;
    if (limit < 1) limit = 1;
  }
  return d <= limit ? d : slope_too_steep;
}

int creature_step_rule(int row, int x, int y, int act) {
  if (row < 0 || row >= live_creature_rows) return step_refused;
  // A trial walk moves the map entry and nothing else: no door opens, no trap
  // springs, no track is laid, the creature stays as it was.
  const bool trial = creature_step_flags.trial_walk != 0;
  const int acts = act && !trial;
  CreatureRecord& cr = creature_table[row];
  int entry_row = creature_crdata_row(row);
  int own_x = entry_row >= 0 ? crdata[entry_row].x : 0;
  int own_y = entry_row >= 0 ? crdata[entry_row].y : 0;
  if (!is_world_map() && (x < local_step_low || x > local_step_high || y < local_step_low || y > local_step_high)) {
    return step_refused;
  }
  int code = get_terrain(x, y);
  if (cr.state == state_at_home && code != terrain_inside_of_a_building) return step_refused;
  if (cr.role_code == role_tied_pet) {
    if (chebyshev(own_x, own_y, player_x, player_y) > leash_length) {
      if (entry_row >= 0) {
        crdata[entry_row].x = static_cast<uint16_t>(player_x - dir_dx(facing));
        crdata[entry_row].y = static_cast<uint16_t>(player_y - dir_dy(facing));
        note_crdata_row_changed(entry_row);
      }
      return step_free;
    }
    if (chebyshev(x, y, player_x, player_y) > 1) return step_refused;
  }
  if (x == player_x && y == player_y) return step_refused;
  int c = terrain_has_flag(code, T_IMPASSABLE) ? step_obstacle : step_free;
  if (code == terrain_fence && c == step_obstacle) {
    if (cr.body_class == body_person) {
      if (is_aggressive(row) || is_escaping(row) || companion_follow(row, 0)) c = step_free;
    } else if (animal_crosses_fence(row, x, y) == step_free) {
      c = step_free;
    }
  }
  bool flying = cr.movement_type == mover_water;
  if (flying && !terrain_has_flag(code, T_BUILT)) c = step_free;
  if (terrain_has_flag(code, T_WATER)) {
    // The creature's own habitat: a swimmer or a water bird takes to any water.
    bool water_creature = cr.habitat == habitat_swimmer || cr.habitat == habitat_water_fowl;
    if (water_creature || flying) {
      c = step_free;
    } else if (water_at(x, y)) {
      bool player_afloat =
          player_record.movement_mode == movement_swimming || player_record.movement_mode == movement_by_boat;
      if (companion_follow(row, 0) && (player_afloat || water_at(own_x, own_y))) c = step_free;
    } else if (c == step_obstacle) {
      c = step_free;  // frozen over
    }
  }
  if (cr.movement_type == mover_in_tree) {
    if (terrain_has_flag(code, T_TREES)) {
      c = step_free;
    } else if (is_escaping(row)) {
      return step_refused;
    }
  }
  bool stays = false;
  if (code == terrain_door && cr.dex != 0) {
    c = step_free;
    if (acts) {
      set_terrain(x, y, terrain_open_door);
      show_creature_event(row, "DO_OPEN_DOOR");
      stays = true;
    }
  }
  bool held = false;
  c = trap_and_blocker_rule(row, own_x, own_y, x, y, acts, c, held);
  if (c == step_refused || held) return c;
  int u = slope_step_check(row, own_x, own_y, x, y);
  if (u == slope_too_steep) return step_refused;
  if (!act || c != step_free) return c;
  if (random_below(2) == 0 && random_below(u) != 0) return step_free;
  if (freeze_creatures || stays || entry_row < 0) return step_free;
  crdata[entry_row].x = static_cast<uint16_t>(x);
  crdata[entry_row].y = static_cast<uint16_t>(y);
  note_crdata_row_changed(entry_row);
  if (trial) return step_free;
  set_creature_turn_flag(row, turn_flag_moved);
  if (cr.movement_type == mover_in_tree && !terrain_has_flag(code, T_TREES)) cr.movement_type = mover_ground;
  if (!is_world_map() && cr.movement_type == mover_ground) lay_track(row, own_x, own_y, x, y);
  return step_free;
}
