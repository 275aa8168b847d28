// The goal queue of a creature: pushing, removing and copying goals, its path
// memory, and the two area searches that give goals their targets.
#include "core/crdata.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

// Callers set this before pushing eat or go-to goals. The fire and tree searches overwrite it.
MapCell goal_target;

namespace {

// clear_path_memory zeroes this many path cells.
constexpr int path_cells = 20;
// Each match a search meets has a one-in-ten chance of being returned at once. Otherwise the last
// match found is returned.
constexpr int pick_odds = 10;
// Fire-building: no second fire this near, else a spot of old ashes, a
// fireplace or open ground.
constexpr int fire_near_radius = 30;
// Radii passed to find_entry_near, which accepts entries up to 2*radius-1 away. With 30 that means
// 59 cells, and with 20 it means 39.
constexpr int ashes_radius = 20;
constexpr int fireplace_search = 50;
constexpr int ground_search = 20;
// Felling: a tree near a cell drawn within 5 cells.
constexpr int tree_draw_spread = 11;
constexpr int tree_draw_offset = 5;
constexpr int tree_search = 50;

// An existing fire nearby makes this return false with result set to -2, so push_goal reports -2
// rather than -1. Otherwise it tries ashes first, then a fireplace, then bare ground.
bool fire_target(int c, int x, int y, int& result) {
  if (find_entry_near(x, y, fire_near_radius, entry_fire, entry_fire).found) {
    result = -2;
    return false;
  }
  FoundCell cell = find_entry_near(x, y, ashes_radius, entry_burnt_ground, entry_burnt_ground);
  if (!cell.found) cell = find_terrain_near(x, y, fireplace_search, terrain_fireplace, terrain_fireplace);
  if (!cell.found) cell = find_terrain_near(x, y, ground_search, terrain_ground, terrain_ground);
  if (!cell.found) return false;
  goal_target = {cell.x, cell.y};
  (void)c;
  return true;
}

// The search centre is offset by random_below(11) minus 5 on each axis. The spruce or pine found
// must also pass fell_tree, or no goal is pushed.
bool tree_target(int c, int x, int y) {
  int dy = random_below(tree_draw_spread);
  int dx = random_below(tree_draw_spread);
  FoundCell cell = find_terrain_near(x - tree_draw_offset + dx, y - tree_draw_offset + dy, tree_search, terrain_spruce,
                                     terrain_pine);
  if (!cell.found || !fell_tree(cell.x, cell.y, c, 0)) return false;
  goal_target = {cell.x, cell.y};
  return true;
}

}  // namespace

// Takes the first free slot. Returns -1 for a creature that is not live, a full queue, or a failed
// target search, and -2 when a fire is already near.
int push_goal(int c, int code, int duration) {
  if (!is_live_row(c)) return -1;
  CreatureRecord& cr = creature_table[c];
  int slot = 0;
  while (slot < kGoalSlots && cr.goal_codes[slot] != goal_none) ++slot;
  if (slot == kGoalSlots) return -1;
  cr.goal_target_x[slot] = cr.goal_target_y[slot] = cr.goal_extras[slot] = 0;
  int x = creature_x(c), y = creature_y(c);
  switch (code) {
    case goal_rest:
      // A rest goal is refused where the place does not suit the creature.
      if (!place_suits_creature(c, x, y)) return -1;
      break;
    case goal_build_fire: {
      int refused = -1;
      if (!fire_target(c, x, y, refused)) return refused;
      cr.goal_target_x[slot] = goal_target.x;
      cr.goal_target_y[slot] = goal_target.y;
      break;
    }
    case goal_eat_carcass:
    case goal_eat_food:
    case goal_go_to_place:
      cr.goal_target_x[slot] = goal_target.x;
      cr.goal_target_y[slot] = goal_target.y;
      break;
    case goal_fell_tree:
      if (!tree_target(c, x, y)) return -1;
      cr.goal_target_x[slot] = goal_target.x;
      cr.goal_target_y[slot] = goal_target.y;
      break;
    default:
      break;
  }
  // The code is written last, so a refused goal leaves its slot free.
  cr.goal_codes[slot] = code;
  cr.goal_durations[slot] = duration;
  cr.goal_stages[slot] = goal_stage_pushed;
  return slot;
}

// Slot -1 clears every slot. Any other slot removes that goal and shifts the later ones down,
// keeping their order.
void remove_goal(int c, int slot) {
  if (!is_live_row(c)) return;
  CreatureRecord& cr = creature_table[c];
  if (slot == -1) {
    for (int s = 0; s < kGoalSlots; ++s) {
      cr.goal_codes[s] = goal_none;
      cr.goal_durations[s] = cr.goal_stages[s] = cr.goal_target_x[s] = cr.goal_target_y[s] = cr.goal_extras[s] = 0;
    }
    return;
  }
  if (slot < 0 || slot >= kGoalSlots) return;
  for (int s = slot; s < kGoalSlots - 1; ++s) {
    cr.goal_codes[s] = cr.goal_codes[s + 1];
    cr.goal_durations[s] = cr.goal_durations[s + 1];
    cr.goal_stages[s] = cr.goal_stages[s + 1];
    cr.goal_target_x[s] = cr.goal_target_x[s + 1];
    cr.goal_target_y[s] = cr.goal_target_y[s + 1];
    cr.goal_extras[s] = cr.goal_extras[s + 1];
  }
  const int last = kGoalSlots - 1;
  cr.goal_codes[last] = goal_none;
  cr.goal_durations[last] = cr.goal_stages[last] = cr.goal_extras[last] = 0;
}

// Overwrites every slot of the target creature, including free ones.
void copy_goals(int from, int to) {
  if (!is_live_row(from) || !is_live_row(to)) return;
  const CreatureRecord& a = creature_table[from];
  CreatureRecord& b = creature_table[to];
  for (int s = 0; s < kGoalSlots; ++s) {
    b.goal_codes[s] = a.goal_codes[s];
    b.goal_durations[s] = a.goal_durations[s];
    b.goal_stages[s] = a.goal_stages[s];
    b.goal_target_x[s] = a.goal_target_x[s];
    b.goal_target_y[s] = a.goal_target_y[s];
    b.goal_extras[s] = a.goal_extras[s];
  }
}

void clear_path_memory(int c) {
  if (!is_live_row(c)) return;
  for (int i = 0; i < path_cells; ++i) creature_table[c].path_x[i] = creature_table[c].path_y[i] = 0;
}

// Scans squares of growing half-size i. Each pass covers the whole square, so inner cells are
// scanned again. A match found here has row -1.
FoundCell find_terrain_near(int x, int y, int count, int code1, int code2) {
  FoundCell found;
  for (int i = 0; i < count; ++i) {
    for (int cx = x - i; cx <= x + i; ++cx) {
      for (int cy = y - i; cy <= y + i; ++cy) {
        int code = terrain_at(cx, cy);
        for (int wanted : {code1, code2}) {
          if (code != wanted) continue;
          found = {1, cx, cy, -1};
          if (random_below(pick_odds) == 0) return found;
        }
      }
    }
  }
  return found;
}

// Scans every row for either kind. For example, radius 20 accepts entries with dx and dy both
// under 40 in size.
FoundCell find_entry_near(int x, int y, int radius, int kind1, int kind2) {
  FoundCell found;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != kind1 && e.TYPE != kind2) continue;
    if (e.x - x >= 2 * radius || x - e.x >= 2 * radius || e.y - y >= 2 * radius || y - e.y >= 2 * radius) continue;
    found = {1, e.x, e.y, row};
    if (random_below(pick_odds) == 0) return found;
  }
  return found;
}
