// What the traps caught while the player was away: on entering a map the
// armed traps draw animals of the region, and each catch is placed on open
// ground near its trap as a live creature, free to walk into a trap.
#include <vector>

#include "core/course_events.h"
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "screen/messages.h"
#include "wilderness/traps.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/vision.h"

namespace {

constexpr int most_candidates = 10;
constexpr int most_living_creatures = 3;
constexpr int blessed_grade = 3;
constexpr float small_catch_pounds = 15;
constexpr int most_small_catches = 4;
constexpr int catch_spread = 32;  // squares across, centred on the trap
constexpr int unseen_square_low = 16;
constexpr int unseen_square_spread = 32;
// A map without such a square would otherwise keep the search going for ever.
constexpr int square_tries = 500;

struct ArmedTrap {
  int x, y;
};

struct Square {
  int x, y;
  bool found;
};

Square open_square_near(int x, int y) {
  const int half = catch_spread / 2;
  for (int i = 0; i < square_tries; ++i) {
    const int sx = x - half + random_below(catch_spread);
    const int sy = y - half + random_below(catch_spread);
    if (terrain_has_flag(terrain_at(sx, sy), T_OPEN)) return {sx, sy, true};
  }
  return {0, 0, false};
}

Square unseen_ground() {
  for (int i = 0; i < square_tries; ++i) {
    const int x = unseen_square_low + random_below(unseen_square_spread);
    const int y = unseen_square_low + random_below(unseen_square_spread);
    const int code = terrain_at(x, y);
    if ((code == terrain_ground || code == terrain_surface_of_the_earth) && !is_visible(x, y)) return {x, y, true};
  }
  return {0, 0, false};
}

bool is_living_stranger(int row) {
  if (crdata[row].TYPE != entry_creature) return false;
  const int c = entry_creature_index(row);
  return !(c >= 0 && (is_companion(c) || is_pet(c)));
}

}  // namespace

int trap_catch_candidates() {
  int traps = 0;
  int days = 0;
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_trap || e.Activity != activity_trap_armed) continue;
    ++traps;
    days += player_record.day_counter - map_visit_day(e.x, e.y);
  }
  if (traps == 0) return 0;
  const int m = days / traps;
  if (m < 1) return 0;
  return m > most_candidates ? most_candidates : m;
}

void trap_catch_check() {
  const int candidates = trap_catch_candidates();
  if (candidates == 0) return;
  int living = 0;
  for (int row = 0; row < kCrdataRows; ++row)
    if (is_living_stranger(row)) ++living;
  course_task_event(course_traps_checked);
  if (living > most_living_creatures) return;
  skill_check(0, 0, "TRAPPING", -1);
  int kinds[most_candidates];
  const int region = culture_region(culture_at(player_x, player_y));
  for (int i = 0; i < candidates; ++i)
    kinds[i] = choose_encounter_kind(region, player_world_x(), player_world_y(), encounter_no_visitors);
  catch_in_traps(kinds, candidates);
}

void catch_in_traps(const int* kinds, int count) {
  std::vector<ArmedTrap> traps;
  for (const CrdataEntry& e : crdata) {
    // Only a trap of exactly the blessed grade takes part, as the blessing means it.
    if (e.TYPE == entry_trap && e.Activity == activity_trap_armed && e.COUNT == blessed_grade)
      traps.push_back({e.x, e.y});
  }
  int small_catches = 0;
  bool done = false;
  for (const ArmedTrap& t : traps) {
    if (done) break;
    for (int i = 0; i < count; ++i) {
      // A catch placed before may have moved the rows about.
      const int row = find_crdata_entry(entry_trap, t.x, t.y);
      if (row < 0 || kinds[i] == 0) continue;
      copy_creature_template(kinds[i], 1);
      if (!trap_can_catch(row, -1)) continue;
      const float pounds = current_creature.Paino;
      trap_state.placing_caught_animal = true;
      // The animal only comes near; it is caught when it walks into a trap.
      const Square s = open_square_near(t.x, t.y);
      if (!s.found) break;
      place_caught_animal(kinds[i], s.x, s.y);
      course_task_event(course_trap_sprung);
      if (pounds > small_catch_pounds || ++small_catches >= most_small_catches) done = true;
      break;
    }
  }
  trap_state.placing_caught_animal = false;
}

void place_caught_animal(int kind, int x, int y) {
  if (x == 0) {
    const Square s = unseen_ground();
    if (!s.found) return;
    x = s.x;
    y = s.y;
  }
  save_map(player_record.map_name);
  add_crdata_entry(entry_creature, x, y, kind, 1);
  creature_mess();
  messages_muted = 0;
}
