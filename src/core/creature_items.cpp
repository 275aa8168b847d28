// The 20 items a creature carries: adding them within what it can bear, picking
// them up, taking them and dropping them to the ground.
#include <cmath>

#include "core/crdata.h"
#include "core/inventory.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/logs.h"
#include "screen/prompts.h"
#include "screen/templates.h"

namespace {

bool carried_slot_in_range(int slot) { return slot >= 0 && slot < kCarriedItemSlots; }

// Takes at most what the slot holds and never a negative amount: with 3 carried, n = 5 takes 3 and
// n = -2 takes 0.
int take_carried(CreatureRecord& c, int slot, int n) {
  int taken = n < c.carried_counts[slot] ? n : c.carried_counts[slot];
  if (taken < 0) taken = 0;
  c.carried_counts[slot] = static_cast<uint8_t>(c.carried_counts[slot] - taken);
  return taken;
}

// A count is one byte: a stack stops at 255 and the rest is refused with it.
constexpr int kMostInOneSlot = 255;

// A bearing below 2 refuses every item. The carried weight and the item's weight are each rounded
// up: a load of 7.3 counts as 8, two items of 2.5 as 6, so they fit a bearing of 14. An object
// that cannot be read weighs nothing.
bool bears_the_load(int creature, int object_id, int count) {
  const CreatureRecord& c = creature_table[creature];
  if (c.Paino < 2.0f) return false;
  const float load = std::ceil(carried_weight(creature));
  // Read into a copy: the caller's current object stays as it is.
  ObjectRecord item;
  const float pounds = get_object_record(&item, object_id) ? item.WT : 0.0f;
  return load + std::ceil(pounds) * static_cast<float>(count) <= c.Paino;
}

// A slot already holding the object comes first, so a stack grows before a new one starts; then
// the first slot with id 0; -1 when all slots hold other objects.
int slot_taking(const CreatureRecord& c, int object_id) {
  for (int i = 0; i < kCarriedItemSlots; ++i) {
    if (c.carried_ids[i] == object_id) return i;
  }
  for (int i = 0; i < kCarriedItemSlots; ++i) {
    if (c.carried_ids[i] == 0) return i;
  }
  return -1;
}

}  // namespace

int creature_add_item(int creature, int object_id, int count) {
  // Nothing to add counts as success.
  if (object_id == 0 || count == 0) return 1;
  CreatureRecord* c = creature_record_of(creature);
  if (!c) return 0;
  if (creature != kCreatureReferenceBase && !bears_the_load(creature, object_id, count)) return 0;
  const int slot = slot_taking(*c, object_id);
  // The whole count is refused rather than split: 250 carried plus 10 passes the one-byte limit.
  if (slot < 0 || c->carried_counts[slot] + count > kMostInOneSlot) return 0;
  c->carried_ids[slot] = object_id;
  c->carried_counts[slot] = static_cast<uint8_t>(c->carried_counts[slot] + count);
  return 1;
}

int npc_pick_up(int creature, int crdata_row) {
  if (!is_live_row(creature) || crdata_row < 0 || crdata_row >= kCrdataRows) return 0;
  const CreatureRecord& c = creature_table[creature];
  // Both int_ and dex must be at least 5.
  if (c.int_ < 5 || c.dex < 5) return 0;
  const int id = crdata[crdata_row].DATA;
  if (creature_add_item(creature, id, 1) == 0) return 0;
  message_context.creature = creature;
  char seen[TEMPLATE_TEXT_SIZE];
  fill_percent_s(seen, sizeof seen, msg("PICK_UP"), item_count_phrase(id, 1));
  show_seen_or_heard(creature, seen, "");
  CrdataEntry& entry = crdata[crdata_row];
  // One item is taken from the ground stack; the row is deleted once the stack reaches 0.
  if (entry.COUNT > 0) --entry.COUNT;
  if (entry.COUNT == 0) delete_crdata_entry(crdata_row);
  return 1;
}

int take_from_creature_slot(int creature, int slot, int n) {
  CreatureRecord* c = creature_record_of(creature);
  if (!c || !carried_slot_in_range(slot)) return 0;
  int taken = take_carried(*c, slot, n);
  // Clearing the id frees an emptied slot for slot_taking.
  if (c->carried_counts[slot] == 0) c->carried_ids[slot] = 0;
  return taken;
}

int remove_from_creature_slot(int creature, int slot, int n) {
  // Unlike take_from_creature_slot, a zero n and any creature outside the live rows are refused
  // before the record is touched.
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
  // A zero n, or one above the stack, drops the whole stack.
  int count = n == 0 || n > c->carried_counts[slot] ? c->carried_counts[slot] : n;
  // Sets target_square, which the entry below is placed on.
  locate_creature(creature);
  // The creature keeps what the map table has no room for.
  if (add_crdata_entry(entry_item, target_square.x, target_square.y, c->carried_ids[slot], count) < 0) return;
  take_carried(*c, slot, count);
  if (c->carried_counts[slot] == 0) c->carried_ids[slot] = 0;
}
