// The player's inventory slots: finding, adding, stacking, splitting and removing.
// Items fill the slots from the front; empty slots left behind are closed by
// compact_inventory.
#include "core/inventory.h"

#include "core/crdata.h"
#include "core/player_record.h"
#include "health/health.h"
#include "screen/messages.h"

namespace {

int32_t* ids() { return player_record.inventory_ids; }
int32_t* counts() { return player_record.inventory_counts; }

bool slot_in_range(int slot) { return slot >= 0 && slot < kInventorySlots; }

int first_empty_slot() {
  for (int slot = 0; slot < kInventorySlots; ++slot)
    if (ids()[slot] == 0) return slot;
  return -1;
}

int first_slot_with_id(int object_id) {
  for (int slot = 0; slot < kInventorySlots; ++slot)
    if (ids()[slot] == object_id) return slot;
  return -1;
}

void empty_slot(int slot) {
  ids()[slot] = 0;
  counts()[slot] = 0;
}

// Moves slots position..98 one place down, so that position is free. Refused when
// the last slot is in use even after closing gaps: nothing may fall off the end.
bool open_slot_at(int position) {
  if (!slot_in_range(position)) return false;
  if (ids()[kInventorySlots - 1] != 0) compact_inventory();
  if (ids()[kInventorySlots - 1] != 0) return false;
  for (int k = kInventorySlots - 2; k >= position; --k) {
    ids()[k + 1] = ids()[k];
    counts()[k + 1] = counts()[k];
  }
  empty_slot(position);
  return true;
}

int take_from_slot(int slot, int n) {
  if (!slot_in_range(slot) || n <= 0) return 0;
  int taken = n < counts()[slot] ? n : counts()[slot];
  if (taken < 0) taken = 0;
  counts()[slot] -= taken;
  if (counts()[slot] <= 0) empty_slot(slot);
  return taken;
}

// A thing the full inventory cannot take is put down where the player stands.
void put_down_instead(int object_id, int count) {
  if (add_crdata_entry(entry_item, player_x, player_y, object_id, count) >= 0) {
    show_message("!You have no room to carry it, so you put it down.");
  } else {
    show_message("!You have no room to carry it, and there is no room to put it down.");
  }
}

// The slot that takes the items, or -1 when every slot is used and nothing stacks.
int place_in_slots(int object_id, int count, int mode, int position) {
  int target = position != -1 && open_slot_at(position) ? position : first_empty_slot();
  int stack = -1;
  if (mode == 1) stack = find_equal_carried(object_id);
  if (stack < 0 && mode != 0) stack = first_slot_with_id(object_id);
  if (stack >= 0) {
    counts()[stack] += count;
    target = stack;
  } else if (target >= 0) {
    ids()[target] = object_id;
    counts()[target] = count;
  }
  carried_weight(-1);
  return target;
}

// 1 when the items went into a slot (a stack or the first empty one).
int stack_in_slots(int object_id, int count, int mode) {
  int slot = mode == 1 ? find_equal_carried(object_id) : -1;
  if (slot < 0) slot = first_slot_with_id(object_id);
  if (slot >= 0) {
    counts()[slot] += count;
  } else {
    slot = first_empty_slot();
    if (slot < 0) return 0;
    ids()[slot] = object_id;
    counts()[slot] = count;
  }
  carried_weight(-1);
  return 1;
}

}  // namespace

int find_equal_carried(int object_id) {
  load_object(object_id);
  for (int slot = 0; slot < kInventorySlots; ++slot) {
    int id = ids()[slot];
    if (is_unique_id(id) && objects_equal(&current_object, &unique_object_table[id - kUniqueIdBase])) return slot;
  }
  return -1;
}

int add_item_at(int object_id, int count, int mode, int position) {
  if (object_id == 0) return -1;
  int slot = place_in_slots(object_id, count, mode, position);
  if (slot < 0) put_down_instead(object_id, count);
  return slot;
}

int add_item_stacking(int object_id, int count, int mode) {
  if (object_id == 0) return 0;
  if (stack_in_slots(object_id, count, mode)) return 1;
  put_down_instead(object_id, count);
  return 0;
}

int give_item(int object_id, int count) {
  if (object_id == 0) return 0;
  // A new kind of thing becomes an object of its own only when there is a slot for it.
  if (find_equal_carried(object_id) < 0 && first_empty_slot() >= 0) {
    int unique = make_unique_object(object_id);
    if (unique != 0) object_id = unique;
  }
  int carried = add_item_stacking(object_id, count, 1);
  carried_weight(-1);
  return carried;
}

void merge_equal_stacks(int slot) {
  if (!slot_in_range(slot) || ids()[slot] == 0 || counts()[slot] == 0) return;
  ObjectRecord mine;
  get_object_record(&mine, ids()[slot]);
  for (int other = 0; other < kInventorySlots; ++other) {
    if (other == slot || ids()[other] == 0) continue;
    ObjectRecord theirs;
    get_object_record(&theirs, ids()[other]);
    if (!objects_equal(&mine, &theirs)) continue;
    counts()[slot] += counts()[other];
    empty_slot(other);
  }
  carried_weight(-1);
}

void split_one_from_stack(int slot) {
  if (!slot_in_range(slot) || ids()[slot] == 0) return;
  if (ids()[slot] <= 999) {
    ObjectRecord kind;
    get_object_record(&kind, ids()[slot]);
    int id = register_object(&kind);
    if (id == 0) return;
    ids()[slot] = id;
  }
  int id = ids()[slot];
  if (counts()[slot] > 1) {
    // The rest of the stack needs a slot of its own; without one nothing is split.
    if (place_in_slots(id, counts()[slot] - 1, 0, slot + 1) < 0) return;
    counts()[slot] = 1;
  }
  if (!is_unique_id(id)) return;
  template_object = unique_object_table[id - kUniqueIdBase];
  int single = make_unique_object(0);
  if (is_unique_id(single)) ids()[slot] = single;
  counts()[slot] = 1;
  carried_weight(-1);
}

void write_back_slot_object(int slot) {
  if (!slot_in_range(slot)) return;
  int id = ids()[slot];
  if (is_unique_id(id)) unique_object_table[id - kUniqueIdBase] = current_object;
}

int remove_from_slot(int slot, int n) {
  int taken = take_from_slot(slot, n);
  if (taken > 0) compact_inventory();
  return taken;
}

int remove_from_slot_in_place(int slot, int n) {
  int taken = take_from_slot(slot, n);
  if (taken > 0) carried_weight(-1);
  return taken;
}

void compact_inventory() {
  // One pass per slot position: of several empty slots in a row, one closes per pass.
  for (int slot = 0; slot < kInventorySlots; ++slot) {
    if (ids()[slot] != 0) continue;
    for (int k = slot; k < kInventorySlots - 1; ++k) {
      ids()[k] = ids()[k + 1];
      counts()[k] = counts()[k + 1];
    }
    empty_slot(kInventorySlots - 1);
  }
  carried_weight(-1);
}

int drop_item_at(int count, int object_id, int x, int y) {
  // A thing on the ground is wielded by nobody; it stays worn only in name.
  uint8_t marks = 0;
  if (is_unique_id(object_id)) {
    ObjectRecord& r = unique_object_table[object_id - kUniqueIdBase];
    marks = r.state_flags;
    r.state_flags &= static_cast<uint8_t>(~(kMarkWielded1 | kMarkWielded2));
  }
  if (add_crdata_entry(entry_item, x, y, object_id, count) >= 0) return 1;
  if (is_unique_id(object_id)) unique_object_table[object_id - kUniqueIdBase].state_flags = marks;
  return 0;
}
