// The 20 items a creature carries: taking them and dropping them to the ground.
#include "core/crdata.h"
#include "core/inventory.h"
#include "creatures/creature_record.h"
#include "health/health.h"
#include "screen/prompts.h"

namespace {

bool carried_slot_in_range(int slot) { return slot >= 0 && slot < kCarriedItemSlots; }

int take_carried(CreatureRecord& c, int slot, int n) {
  int taken = n < c.carried_counts[slot] ? n : c.carried_counts[slot];
  if (taken < 0) taken = 0;
  c.carried_counts[slot] = static_cast<uint8_t>(c.carried_counts[slot] - taken);
  return taken;
}

}  // namespace

int take_from_creature_slot(int creature, int slot, int n) {
  CreatureRecord* c = creature_record_of(creature);
  if (!c || !carried_slot_in_range(slot)) return 0;
  int taken = take_carried(*c, slot, n);
  if (c->carried_counts[slot] == 0) c->carried_ids[slot] = 0;
  return taken;
}

int remove_from_creature_slot(int creature, int slot, int n) {
  if (n == 0 || creature < 0 || creature >= kLiveCreatureRows || !carried_slot_in_range(slot)) return 0;
  CreatureRecord& c = creature_table[creature];
  int taken = take_carried(c, slot, n);
  if (c.carried_counts[slot] == 0) c.carried_ids[slot] = 0;
  carried_weight(creature);
  return taken;
}

void creature_drop_item(int creature, int slot, int n) {
  CreatureRecord* c = creature_record_of(creature);
  if (!c || !carried_slot_in_range(slot) || c->carried_ids[slot] == 0) return;
  int count = n == 0 || n > c->carried_counts[slot] ? c->carried_counts[slot] : n;
  locate_creature(creature);
  // The creature keeps what the map table has no room for.
  if (add_crdata_entry(entry_item, target_square.x, target_square.y, c->carried_ids[slot], count) < 0) return;
  take_carried(*c, slot, count);
  if (c->carried_counts[slot] == 0) c->carried_ids[slot] = 0;
}
