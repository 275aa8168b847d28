// What a dying creature leaves of the clothes it wore: each garment torn and
// worn down by the same share in value and in weight.
#include "core/crdata.h"
#include "core/objects.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "items/items.h"
#include "screen/prompts.h"

void drop_damaged_worn_item(int creature, int worn_slot) {
  const CreatureRecord* c = creature_record_of(creature);
  if (!c || worn_slot < 0 || worn_slot >= kWornItemSlots) return;
  int id = c->worn_ids[worn_slot];
  if (id == 0) return;
  locate_creature(creature);
  ObjectRecord r;
  get_object_record(&r, id);
  float d = static_cast<float>(random_below(80) + 10) / 100.0f;
  r.Price -= r.Price * d;
  r.WT -= r.WT * d;
  int unique = register_object(&r);
  if (unique == 0) return;
  add_crdata_entry(entry_item, target_square.x, target_square.y, unique, 1);
}
