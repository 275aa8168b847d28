// The new character's kit: food, clothes, a knife, an everyday axe or spear
// and, by chance, a weapon, a tool and a bow with arrows, drawn for the culture.
#include <algorithm>

#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "creatures/creature_generation.h"
#include "creatures/creatures.h"
#include "gameflow/creation.h"
#include "gameflow/gameflow.h"

int given_kinds[inventory_slot_count] = {};

namespace {

constexpr int ordinary_grade = 3;
constexpr int best_grade = 5;

// The first slot for an item of the kind and name: -1 when the kind was given
// already, an item of that name is carried, or no slot is empty.
int slot_for(int kind, const char* name) {
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    if (given_kinds[slot] == kind) return -1;
    const int id = player_record.inventory_ids[slot];
    if (id == 0) return slot;
    ObjectRecord carried{};
    get_object_record(&carried, id);
    if (names_equal_nocase(carried.ocdescr, name, sizeof carried.ocdescr)) return -1;
  }
  return -1;
}

void put_in_slot(int slot, int kind, int object_id, int count) {
  player_record.inventory_ids[slot] = object_id;
  player_record.inventory_counts[slot] = count;
  given_kinds[slot] = kind;
}

}  // namespace

void give_starting_item(int kind, int count) {
  if (kind == 0) return;
  ObjectRecord record{};
  get_object_record(&record, kind);
  const int slot = slot_for(kind, record.ocdescr);
  if (slot >= 0) put_in_slot(slot, kind, make_unique_object(kind), count);
}

void give_graded_starting_item(int kind, int count, int grade) {
  if (kind == 0) return;
  ObjectRecord copy{};
  get_object_record(&copy, kind);
  if (grade != 0 && grade != ordinary_grade) {
    set_quality_grade(std::min(grade, best_grade), &copy);
    set_quality_known(1, &copy);
  }
  const int unique_id = register_object(&copy);
  const int slot = slot_for(kind, copy.ocdescr);
  if (slot >= 0 && unique_id != 0) put_in_slot(slot, kind, unique_id, count);
}

namespace {

// One graded item: the kind is drawn before its grade.
void give_drawn(int kind, int count, int grade_base) {
  const int grade = vary_quality_grade(grade_base);
  give_graded_starting_item(kind, count, grade);
}

}  // namespace

void give_starting_equipment() {
  const int culture = player_record.culture;
  const int grade = culture_quality_grade(culture);
  const int bread = find_kind_by_name("BREAD", 0);
  give_starting_item(bread, 1 + random_below(2));
  using ClothingDraw = int (*)(int);
  for (ClothingDraw draw : {npc_footwear, npc_legwear, npc_undershirt, npc_shirt, npc_headwear, npc_accessory}) {
    const int row = clothing_row_for_grade(grade);
    give_drawn(draw(row), 1, grade);
  }
  give_drawn(random_knife(culture), 1, ordinary_grade);
  give_drawn(random_axe_or_spear(culture), 1, ordinary_grade);
  if (random_below(100) < 50) give_drawn(random_weapon(culture), 1, grade);
  if (random_below(100) < 50) give_drawn(random_utensil(culture), 1, grade);
  if (random_below(100) <= 24) {
    give_drawn(random_bow(culture), 1, ordinary_grade);
    const int arrow = find_kind_by_name("ARROW", 1);
    const int arrows = 5 + random_below(6);
    give_drawn(arrow, arrows, ordinary_grade);
  }
  for (int meal = 0; meal < 2; ++meal) {
    const int meat = random_cooked_meat(culture);
    give_starting_item(meat, 1 + random_below(3));
  }
}
