// A villager who keeps a store refills it while the player is away: old and
// spoiled stock goes, and new goods by the kind of building are laid on its
// floor.
#include <algorithm>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

constexpr int building_search_radius = 2;
// Offsets run from -2 to 2, giving a 5 by 5 square around the keeper.
constexpr int stock_spread = 2;  // goods land within this of the keeper
constexpr int cell_draws = 100;
// A cell still takes stock while it holds this many occupying entries or fewer, so up to two
// entries.
constexpr int most_things_on_a_cell = 1;
constexpr int old_stock_radius = 3;
constexpr int old_stock_odds = 5;
// The octype value that marks food as spoiled in clear_old_stock.
constexpr int spoiled = 255;
constexpr int arrow_bundles = 4;

// Inclusive at both ends if random_below(n) gives 0 to n-1; from_to(3, 5) yields 3, 4 or 5.
int from_to(int low, int high) { return low + random_below(high - low + 1); }

bool is_store_building(int code) {
  switch (code) {
    case terrain_armory:
    case terrain_weaponsmith:
    case terrain_food_storehouse:
    case terrain_fish_storehouse:
    case terrain_fishing_shed:
    case terrain_bowyer:
    case terrain_granary:
    case terrain_goods_shed:
    case terrain_metalsmith:
      return true;
    default:
      return false;
  }
}

// A floor cell within the spread of (x, y), or false after too many draws.
bool floor_cell_near(int x, int y, int& fx, int& fy) {
  for (int n = 0; n < cell_draws; ++n) {
    fx = x + random_below(2 * stock_spread + 1) - stock_spread;
    fy = y + random_below(2 * stock_spread + 1) - stock_spread;
    // On failure fx and fy still hold the last draw, and callers must ignore them.
    if (terrain_at(fx, fy) == terrain_inside_of_a_building) return true;
  }
  return false;
}

// A filled bag of the first, or a random, kind of the type code; 0 when no
// kind of that type exists, so no bag of nothing is made.
int bag_of(int type_code, bool random_kind) {
  ObjectRecord content;
  // The choice between the first and a random kind is made through this global before the lookup.
  kind_pick_random = random_kind ? 1 : 0;
  kind_record_by_code(&content, type_code);
  if (content.ESINE != type_code) return 0;
  ObjectRecord bag;
  kind_record_by_code(&bag, type_bag);
  if (bag.ESINE != type_bag) return 0;
  int content_id = register_object(&content);
  int bag_id = register_object(&bag);
  if (content_id == 0 || bag_id == 0) return 0;
  // The stock is the filled bag: the kind drawn put into the bag, whose own
  // record stays an empty bag.
  return Sailioi(content_id, bag_id, 0, 1);
}

void stock_times(int low, int high, int x, int y, int (*draw)(), int count) {
  // draw is called once per item, so each placement gets a freshly made bag.
  for (int n = from_to(low, high); n > 0; --n) place_stock_item(x, y, draw(), count);
}

}  // namespace

int bag_of_flour() { return bag_of(type_flour, true); }
int bag_of_grain() { return bag_of(type_grains, true); }
int bag_of_salt() { return bag_of(type_salt, false); }

void clear_old_stock(int x, int y) {
  // Goes through the whole table: spoiled food inside any building is removed wherever it lies,
  // not only near the keeper.
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_item || terrain_at(e.x, e.y) != terrain_inside_of_a_building) continue;
    ObjectRecord o;
    get_object_record(&o, e.DATA);
    bool rotten = o.octype == spoiled && o.TYPE == category_food;
    // Other indoor items near the keeper go with a one-in-five chance each, making room for new
    // stock.
    bool old = std::abs(e.x - x) <= old_stock_radius && std::abs(e.y - y) <= old_stock_radius &&
               random_below(old_stock_odds) == 0;
    if (rotten || old) delete_crdata_entry(row);
  }
}

void place_stock_item(int x, int y, int object_id, int count) {
  int fx, fy;
  if (object_id == 0 || !floor_cell_near(x, y, fx, fy)) return;
  // An id of 0, such as a failed bag, or a crowded cell places nothing.
  if (count_occupying_entries(fx, fy) <= most_things_on_a_cell) add_crdata_entry(entry_item, fx, fy, object_id, count);
}

void place_graded_stock_item(int x, int y, int object_id, int count, int grade) {
  int fx, fy;
  if (object_id == 0 || !floor_cell_near(x, y, fx, fy)) return;
  ObjectRecord o;
  // A copy of the record is varied and registered as a new object, so the source kind keeps its
  // own grade.
  get_object_record(&o, object_id);
  set_quality_grade(vary_quality_grade(grade), &o);
  set_quality_known(1, &o);
  // Checked before registering, so no object is made for a cell that is already full.
  if (count_occupying_entries(fx, fy) > most_things_on_a_cell) return;
  int id = register_object(&o);
  if (id != 0) add_crdata_entry(entry_item, fx, fy, id, count);
}

void restock_dwelling(int c) {
  if (!is_live_row(c)) return;
  // The culture and grade come from the player's position, not the keeper's.
  const int culture = culture_at(player_x, player_y);
  const int grade = culture_quality_grade(culture);
  const int x = creature_x(c), y = creature_y(c);
  int building = 0;
  // Searches the 5 by 5 square around the keeper; when several store buildings lie there, the last
  // one in row order wins.
  for (int dy = -building_search_radius; dy <= building_search_radius; ++dy)
    for (int dx = -building_search_radius; dx <= building_search_radius; ++dx)
      if (is_store_building(terrain_at(x + dx, y + dy))) building = terrain_at(x + dx, y + dy);
  if (building == 0) return;
  // Old and spoiled stock is cleared before the new goods are laid.
  clear_old_stock(x, y);
  switch (building) {
    case terrain_armory:
      for (int n = from_to(3, 5); n > 0; --n) place_graded_stock_item(x, y, random_armour_piece(0), 1, grade);
      for (int n = from_to(1, 2); n > 0; --n) place_graded_stock_item(x, y, random_armour_piece(1), 1, grade);
      break;
    case terrain_weaponsmith:
      for (int n = from_to(4, 7); n > 0; --n) place_graded_stock_item(x, y, random_weapon(culture), 1, grade);
      break;
    case terrain_food_storehouse: {
      // One food kind is drawn and repeated for every item of this restock.
      const int food = random_food_item(0);
      for (int n = from_to(5, 14); n > 0; --n) place_stock_item(x, y, food, 1);
      stock_times(0, 1, x, y, bag_of_salt, 1);
      stock_times(0, 2, x, y, bag_of_flour, 1);
      break;
    }
    case terrain_fish_storehouse:
      for (int n = from_to(5, 14); n > 0; --n) place_stock_item(x, y, random_cooked_fish(culture), from_to(1, 3));
      stock_times(0, 2, x, y, bag_of_salt, 1);
      break;
    case terrain_fishing_shed:
      for (int n = from_to(5, 9); n > 0; --n) place_graded_stock_item(x, y, random_fishing_gear(culture), 1, grade);
      break;
    case terrain_bowyer: {
      // Bows and arrows are never graded below 3, even in a culture whose grade is lower.
      const int bow_grade = std::max(grade, 3);
      for (int n = from_to(3, 6); n > 0; --n) place_graded_stock_item(x, y, random_bow(culture), 1, bow_grade);
      const int arrow = find_kind_by_name("ARROW", 0);
      // Four bundles, each of 10 to 29 arrows, all of the same kind found by name.
      for (int n = 0; n < arrow_bundles; ++n) place_graded_stock_item(x, y, arrow, from_to(10, 29), bow_grade);
      break;
    }
    case terrain_granary:
      for (int n = from_to(2, 4); n > 0; --n) place_stock_item(x, y, bag_of_grain(), from_to(1, 2));
      stock_times(1, 3, x, y, bag_of_flour, 1);
      break;
    case terrain_goods_shed:
      // The kind is looked up again for each item, so each placement may differ.
      for (int n = from_to(5, 14); n > 0; --n) place_stock_item(x, y, find_kind_by_name("*RANDOM*", 0), from_to(1, 3));
      break;
    case terrain_metalsmith:
      for (int n = from_to(5, 9); n > 0; --n) place_graded_stock_item(x, y, random_smith_tool(culture), 1, grade);
      break;
  }
}
