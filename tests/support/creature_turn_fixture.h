// A local map for creature turns: level ground, the player in the middle at
// an ordinary speed in the middle of the day, creatures put on it one by one,
// and the raw draws that make random_below give chosen values.
#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "creatures/creature_record.h"
#include "support/scripted_random.h"

namespace harness {

// Level ground over the block, the player at (230, 230) facing east, speed 10
// against a creature's 10, noon, no catch-up passes, sight rays of radius 20.
void creature_map();
// Live row `row`, its entry the next one of the map table at (x, y): awake by
// day, hearing 14, walking at the player's speed, facing east.
CreatureRecord& put_creature(int row, int x, int y, int body_class = 2);
// The map-table row of live row `row`.
int entry_of(int row);
// Raw draws after which random_below(n) gives v, for each (v, n) in turn; each
// names its n, so the script fails when the game draws it for another range.
Draws draws_giving(std::initializer_list<std::pair<int, int>> values);
// Raw draws after which n d6 show `face` on every die.
Draws dice_showing(int n, int face);
// Scripts of draws one after the other.
Draws joined(std::initializer_list<Draws> parts);

}  // namespace harness
