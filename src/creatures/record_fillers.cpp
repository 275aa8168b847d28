// Filling a creature's record: what it carries and wears, its natural
// protection and weapon skills, its food and its temper.
#include <cstring>

#include "core/objects.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "world/culture_codes.h"

namespace {

// A varied grade equal to this one leaves the copy at the object's own grade and its quality
// unmarked as known.
constexpr int ordinary_grade = 3;

// The slot of a carried id, else the first empty slot; -1 when neither.
int carried_slot_for(const CreatureRecord& c, int id) {
  for (int i = 0; i < kCarriedItemSlots; ++i) {
    if (c.carried_ids[i] == id || c.carried_ids[i] == 0) return i;
  }
  return -1;
}

// Adds count to the slot that already holds id, or to the first empty slot, so a repeated id grows
// one stack. With every slot taken by other ids, nothing is added. The count is stored as a byte.
void carry(CreatureRecord* c, int id, int count) {
  int slot = carried_slot_for(*c, id);
  if (slot < 0) return;
  c->carried_ids[slot] = id;
  c->carried_counts[slot] = static_cast<uint8_t>(c->carried_counts[slot] + count);
}

bool same_coverage(const ObjectRecord& a, const ObjectRecord& b) {
  return a.Prot1 == b.Prot1 && a.Prot2 == b.Prot2 && a.Prot3 == b.Prot3;
}

// A worn garment of the same coverage gives way to the new one; the first empty
// slot takes it otherwise.
void wear(CreatureRecord* c, int id, const ObjectRecord& garment) {
  for (int i = 0; i < kWornItemSlots; ++i) {
    int worn = c->worn_ids[i];
    if (worn == id) return;
    if (worn == 0) {
      c->worn_ids[i] = id;
      return;
    }
    // Each worn garment that is neither the new one nor an empty slot is looked up so its coverage
    // can be compared.
    ObjectRecord other;
    get_object_record(&other, worn);
    if (same_coverage(other, garment)) {
      c->worn_ids[i] = id;
      return;
    }
  }
}

// A registered copy of the object at a grade near the one given; 0 when the
// unique table is full.
int graded_copy(int id, int grade, ObjectRecord* copy) {
  // The copy starts as the object's full record. Only a varied grade other than ordinary changes
  // it before it is registered under a new id.
  get_object_record(copy, id);
  int varied = vary_quality_grade(grade);
  if (varied != ordinary_grade) {
    set_quality_grade(varied, copy);
    set_quality_known(1, copy);
  }
  return register_object(copy);
}

}  // namespace

// Adds one of the object to the current creature unless it already carries that id, in which case
// its count stays as it is. With no empty slot left, the item is dropped silently.
void add_carried_item(int object_id) {
  if (object_id == 0) return;
  CreatureRecord& c = current_creature;
  for (int i = 0; i < kCarriedItemSlots; ++i) {
    if (c.carried_ids[i] == object_id) return;
  }
  for (int i = 0; i < kCarriedItemSlots; ++i) {
    if (c.carried_ids[i] != 0) continue;
    c.carried_ids[i] = object_id;
    c.carried_counts[i] = 1;
    return;
  }
}

// Unlike add_carried_item, this adds to an existing stack of the same id.
void add_carried_count(int object_id, int count) {
  if (object_id == 0) return;
  carry(&current_creature, object_id, count);
}

void add_carried_graded(CreatureRecord* record, int object_id, int count, int grade) {
  if (object_id == 0) return;
  ObjectRecord copy;
  // Grade 0 registers a copy with no grade variation. Any other grade goes through graded_copy. A
  // registration that returns 0 carries nothing.
  int id = grade != 0 ? graded_copy(object_id, grade, &copy) : register_object(get_object_record(&copy, object_id));
  if (id != 0) carry(record, id, count);
}

void add_worn_item(int object_id) {
  if (object_id == 0) return;
  ObjectRecord garment;
  get_object_record(&garment, object_id);
  wear(&current_creature, object_id, garment);
}

// The garment is always a graded copy, so it is worn under its new id and compared by the copy's
// coverage.
void add_worn_graded(CreatureRecord* record, int object_id, int grade) {
  if (object_id == 0) return;
  ObjectRecord copy;
  int id = graded_copy(object_id, grade, &copy);
  if (id != 0) wear(record, id, copy);
}

void set_natural_protection(int a1, int a2, int a3, int a4, int a5, int a6) {
  // The six arguments fill seven aspects in this order, and a4 fills the last two. For example, a5
  // lands in aspect 1 and a3 in aspect 4.
  const int by_aspect[7] = {a1, a5, a2, a6, a3, a4, a4};
  for (int i = 0; i < 7; ++i) current_creature.natural_protection[i] = static_cast<uint8_t>(by_aspect[i]);
}

// The skill goes into the first of four slots with an empty name. When all four are named, it is
// dropped. A name already present is not checked, so it can be stored twice.
void set_creature_skill(const char* name, int value) {
  CreatureRecord& c = current_creature;
  for (int i = 0; i < 4; ++i) {
    if (c.weapon_skill_names[i][0] != 0) continue;
    copy_text(c.weapon_skill_names[i], sizeof c.weapon_skill_names[i], name);
    c.weapon_skill_values[i] = static_cast<uint8_t>(value);
    return;
  }
}

void give_food_supply(int culture) {
  struct Supply {
    int chance, most;
  };
  // Each row rolls on its own: chance out of 100, then 1 to most pieces. A creature can get up to
  // three stacks, and the same meat rolled twice merges into one stack through add_carried_count.
  constexpr Supply supplies[] = {{80, 3}, {40, 5}, {20, 5}};
  for (const Supply& s : supplies) {
    if (random_below(100) >= s.chance) continue;
    int meat = random_cooked_meat(culture);
    add_carried_count(meat, 1 + random_below(s.most));
  }
}

void give_food_chance(int culture) {
  // These are two independent rolls for one food item each. add_carried_item ignores a repeat of
  // an item already carried and ignores id 0.
  if (random_below(100) <= 14) add_carried_item(random_food_item(culture));
  if (random_below(100) <= 9) add_carried_item(random_food_item(culture));
}

// Clears those temper fields on the current creature and leaves hyokkaavyys at a random value
// below 30.
void tame_temper() {
  CreatureRecord& c = current_creature;
  c.Hyokkaa = 0;
  c.fighting_turns = 0;
  c.hiding_chance = 0;
  c.Pakene = 0;
  c.Karta = 0;
  c.hyokkaavyys = static_cast<uint8_t>(random_below(30));
}

void culture_temper() {
  CreatureRecord& c = current_creature;
  // Only these two cultures change. Both get fixed fighting turns and hyokkaavyys of 90 to 99.
  // Rozadev alone also gets Hyokkaa of 90 to 99 and Moraali of -100.
  if (c.culture != culture_rozadev && c.culture != culture_foreigner) return;
  c.hiding_chance = 0;
  c.Pakene = 0;
  c.Karta = 0;
  c.fighting_turns = 100;
  c.hyokkaavyys = static_cast<uint8_t>(90 + random_below(10));
  if (c.culture != culture_rozadev) return;
  c.Hyokkaa = static_cast<uint8_t>(90 + random_below(10));
  c.Moraali = -100;
}
