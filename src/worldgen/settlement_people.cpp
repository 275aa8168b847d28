// The people of a settlement: a household for every dwelling and larger kota,
// and a few wanderers in the village centre.
#include "core/entry_kinds.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "world/culture_codes.h"
#include "worldgen/local_map_builder.h"
#include "worldgen/settlements.h"

namespace {

// Household members stand two cells in from the building's spot on each axis.
constexpr int household_offset = 2;
constexpr int wanderer_x = 25;
constexpr int wanderer_y = 25;

void add_person(int kind, int x, int y) { add_zoom_entry(x, y, entry_creature, kind, 1); }

// Tries with falling chances: first - step * i for i = 0 .. tries - 1.
template <typename Kind>
void falling_tries(int tries, int first, int step, int x, int y, Kind kind) {
  // For example, tries 3, first 90 and step 25 give chances of 90, 65 and 40 percent, each tried
  // on its own.
  for (int i = 0; i < tries; ++i)
    if (chance_percent(first - step * i)) add_person(kind(), x, y);
}

}  // namespace

// Returns 1 with p percent odds, since R(100) below p hits p values of 100. A p of 0 or less
// returns 0 without drawing.
int chance_percent(int p) { return p > 0 && random_below(100) < p ? 1 : 0; }

// Rozadev households are placed separately; other cultures get up to three each of men, women,
// children and elders.
void place_household(int x, int y) {
  if (settlement_state.culture == culture_rozadev) {
    place_rozadev_household(x, y);
    return;
  }
  x += household_offset;
  y += household_offset;
  // Each man who is placed is a woodsman or a peasant, at even odds.
  falling_tries(3, 90, 25, x, y, [] { return chance_percent(50) ? creature_kind_woodsman : creature_kind_peasant; });
  falling_tries(3, 90, 30, x, y, [] { return creature_kind_woman; });
  falling_tries(3, 70, 20, x, y, [] { return creature_kind_child; });
  falling_tries(3, 60, 20, x, y, [] { return creature_kind_elder; });
}

void place_rozadev_household(int x, int y) {
  x += household_offset;
  y += household_offset;
  // Six tries at 90, 65, 40, 15, -10 and -35 percent; the last two never succeed and draw nothing.
  falling_tries(6, 90, 25, x, y, [] { return creature_kind_rozadev_warrior; });
  falling_tries(3, 90, 30, x, y, [] { return creature_kind_woman; });
}

// Every dwelling counted, placed or not, gives a 50 percent chance of one wanderer at the fixed
// centre. Outside rozadev, a wanderer is an adventurer 2 times in 3 and otherwise a sage, and one
// more sage may come at even odds.
void place_village_wanderers() {
  bool rozadev = settlement_state.culture == culture_rozadev;
  for (int i = 0; i < settlement_state.dwellings; ++i) {
    if (!chance_percent(50)) continue;
    int kind = rozadev                ? creature_kind_rozadev_warrior
               : random_below(3) != 0 ? creature_kind_adventurer
                                      : creature_kind_sage;
    add_person(kind, wanderer_x, wanderer_y);
  }
  if (!rozadev && chance_percent(50)) add_person(creature_kind_sage, wanderer_x, wanderer_y);
}
