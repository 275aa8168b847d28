/*
 * Sets up a level local map, places live creatures with matching map-table entries, and builds
 * scripts of raw random draws. creature_map runs first because it loads the ray files and the map;
 * each put_creature call then takes the next free crdata row.
 */
#include "support/creature_turn_fixture.h"

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "creatures/creature_states.h"
#include "support/builders.h"
#include "support/harness.h"
#include "support/step_fixture.h"
#include "world/terrain_codes.h"
#include "world/vision.h"

namespace harness {

namespace {
constexpr int player_speed = 2;     // 5 x 2 = 10
constexpr int creature_speed = 20;  // walking 1, x 10 = 10
constexpr int day_hour = 12;
constexpr int day_rhythm = 1;
constexpr int keen_hearing = 14;
constexpr int redraws = 11;  // random_below(1): the first draw and ten redraws
}  // namespace

void creature_map() {
  copy_game_file("messages");
  copy_game_file("linedist.arr");
  build_ray_patterns();
  read_ray_lengths(20);
  flat_local_map(terrain_ground, 230, 230, 0);
  player_record.speed = player_speed;
  player_record.hour = day_hour;
  catch_up_value = 0;
}

CreatureRecord& put_creature(int row, int x, int y, int body_class) {
  int r = 0;
  while (crdata[r].TYPE != entry_empty) ++r;
  // The entry's data is the live row plus 1000, so live row 3 gives 1003.
  place_entry(r, entry_creature, x, y, row + 1000);
  // Cleared first because creature() keeps the rest of the row as it finds it.
  creature_table[row] = CreatureRecord{};
  CreatureRecord& c = creature(row, body_class);
  c.speed_base = creature_speed;
  c.hrg = keen_hearing;
  c.daily_rhythm = day_rhythm;
  c.state = state_normal;
  c.facing = 0;
  c.Paino = 50.0f;
  c.end = 10;
  c.current_x = x;
  c.current_y = y;
  return c;
}

int entry_of(int row) { return creature_crdata_row(row); }

Draws draws_giving(std::initializer_list<std::pair<int, int>> values) {
  Draws draws;
  for (auto [v, n] : values) {
    // A range of one or less queues eleven draws of 0; any other range queues two draws, (v+1)%n
    // and then v, so v 2 of 6 gives 3 and then 2.
    if (n <= 1) {
      draws.insert(draws.end(), redraws, ScriptedDraw(0, n));
    } else {
      draws.emplace_back((v + 1) % n, n);
      draws.emplace_back(v, n);
    }
  }
  return draws;
}

Draws dice_showing(int n, int face) {
  Draws draws;
  for (int i = 0; i < n; ++i) {
    // Faces count from 1 and values from 0, so face 4 is value 3 of 6.
    const Draws one = draws_giving({{face - 1, 6}});
    draws.insert(draws.end(), one.begin(), one.end());
  }
  return draws;
}

Draws joined(std::initializer_list<Draws> parts) {
  Draws all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace harness
