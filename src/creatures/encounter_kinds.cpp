// Which kind of creature the player meets: by the region of the culture
// where he is, the kills and arrivals in the area, the season and the water
// and land around the place.
#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain.h"

// Holds last_kind, which choose_encounter_kind uses to avoid the same kind twice in a row.
EncounterMemory encounter_memory;

namespace {

// The weight of a kind in each region; the rows are tried in this order.
struct EncounterRow {
  int kind;
  // Weight per region. region_weight uses the eastern column for any region that is neither
  // western nor northern.
  int eastern, western, northern;
};
// clang-format off
constexpr EncounterRow encounter_rows[] = {
    //  kind                           east west north
    {creature_kind_bear,                3,   2,   3},
    {creature_kind_wild_boar,           1,   0,   0},
    {creature_kind_wild_sow,            1,   0,   0},
    {creature_kind_lynx,                2,   3,   3},
    {creature_kind_wolf,                2,   1,   2},
    {creature_kind_stag,                5,   4,   1},
    {creature_kind_elk,                 5,   4,   1},
    {creature_kind_squirrel,            9,   9,   9},
    {creature_kind_hare,                7,   6,   7},
    {creature_kind_fox,                 6,   5,   5},
    {creature_kind_snake,               2,   3,   1},
    {creature_kind_beaver,              4,   4,   1},
    {creature_kind_glutton,             2,   1,   3},
    {creature_kind_forest_reindeer,     4,   6,   7},
    {creature_kind_black_grouse,        8,   6,   6},
    {creature_kind_capercaillie,        6,   6,   6},
    {creature_kind_swan,                7,   7,   7},
    {creature_kind_mallard,             8,   7,   7},
    {creature_kind_tufted_duck,         7,   6,   5},
    {creature_kind_ermine,              4,   3,   4},
    {creature_kind_weasel,              3,   3,   3},
    {creature_kind_polecat,             1,   2,   1},
    {creature_kind_pine_marten,         3,   2,   2},
    {creature_kind_badger,              5,   4,   3},
    {creature_kind_arctic_fox,          2,   0,   5},
    {creature_kind_rozadev_warrior,     2,   1,   0},
    {creature_kind_foreign_trader,      2,   3,   1},
    {creature_kind_adventurer,          3,   3,   2},
    {creature_kind_woodsman,            3,   1,   3},
};
// clang-format on
constexpr int encounter_row_count = sizeof encounter_rows / sizeof encounter_rows[0];

// The bound handed to random_below when the per-call threshold is drawn.
constexpr int highest_threshold = 9;
// A place whose land reaches this far or less is a small island or a spit.
constexpr int small_land_extent = 15;

// Only these four kinds are eligible in predator mode.
bool is_predator(int kind) {
  return kind == creature_kind_glutton || kind == creature_kind_bear || kind == creature_kind_lynx ||
         kind == creature_kind_wolf;
}

// These kinds are dropped in encounter_no_visitors mode.
bool is_visitor_kind(int kind) {
  return kind == creature_kind_rozadev_warrior || kind == creature_kind_foreign_trader ||
         kind == creature_kind_adventurer;
}

int region_weight(const EncounterRow& row, int region) {
  if (region == region_western) return row.western;
  if (region == region_northern) return row.northern;
  return row.eastern;
}

// What the kind's template says of the place and the season.
bool template_allows(int x, int y, int mode) {
  // Reads current_creature, so it must run right after copy_creature_template has loaded the kind.
  // A first_month of 0 means the kind appears all year; otherwise the month must lie within the
  // range inclusive, for example 4 to 9. Water kinds are judged only by the habitat test. Other
  // kinds are refused where land_extent is 1 to 15; an extent of 0 or above 15 passes.
  const CreatureRecord& t = current_creature;
  if (mode == encounter_leaves_ground && !can_leave_ground(-1)) return false;
  const int month = player_record.month;
  if (t.first_month != 0 && (month < t.first_month || month > t.last_month)) return false;
  if (t.water_habit != 0) return world_cell_suits_habitat(x, y, t.water_habit) != 0;
  int extent = land_extent(x, y);
  return !(extent >= 1 && extent <= small_land_extent);
}

}  // namespace

// Draws one threshold per call. Each kind's regional weight loses the area's kills, floored at
// zero, and gains its arrivals. For example, squirrel in the east with 2 kills and 1 arrival
// weighs 8, which passes a threshold of 8 but not 9. The surviving kinds are then filtered by
// their template, and one is picked at random.
int choose_encounter_kind(int region, int x, int y, int mode) {
  const int threshold = 1 + random_below(highest_threshold);
  const int wx = player_world_x(), wy = player_world_y();
  int candidates[encounter_row_count];
  int count = 0;
  for (const EncounterRow& row : encounter_rows) {
    int w = region_weight(row, region);
    int kills = area_kill_count(wx, wy, row.kind);
    // Kills at or above the weight leave 0. For example, weight 3 with 5 kills becomes 0, and
    // arrivals are added after that.
    if (kills != 0) w = w > kills ? w - kills : 0;
    w += area_boost_count(wx, wy, row.kind);
    bool possible = w >= threshold && w != 0;
    // Predator mode replaces the weight test entirely, so a predator can appear whatever its
    // weight.
    if (mode == encounter_predators) possible = is_predator(row.kind);
    if (mode == encounter_no_visitors && is_visitor_kind(row.kind)) possible = false;
    if (!possible) continue;
    // Loads the kind into current_creature, which template_allows reads next.
    copy_creature_template(row.kind, 0);
    if (template_allows(x, y, mode)) candidates[count++] = row.kind;
  }
  if (count == 0) return 0;
  // With a single candidate, last_kind is cleared so the loop below can accept it even if it was
  // the last kind.
  if (count == 1) encounter_memory.last_kind = 0;
  int kind;
  // The table's kinds are distinct, so with two or more candidates at least one differs from
  // last_kind and the redraw ends.
  do {
    kind = candidates[random_below(count)];
  } while (kind == encounter_memory.last_kind);
  encounter_memory.last_kind = kind;
  return kind;
}
