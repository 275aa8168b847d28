// What becomes of the chosen materials once the work is done: ground
// reservations taken off for good, or turned with the inventory materials into
// held-material entries at a structure's square, so that taking the structure
// down can give them back.
#include <cstdio>

#include "core/crdata.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/logs.h"

namespace {

// Extra holds how many of the entry's items the work has reserved.
bool is_reserved_item(const CrdataEntry& e) { return e.TYPE == entry_item && e.Activity == activity_reserved; }

// Writes each reserved entry's reserved count as a held entry at x,y; the ground entry itself is
// left unchanged.
void hold_reserved_ground_items(int x, int y, int flags, bool trace) {
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry e = crdata[row];
    if (!is_reserved_item(e)) continue;
    if (trace && debug_messages_on) {
      char line[200];
      std::snprintf(line, sizeof line, "#%d (act:%d) jaadyta: %s", row, e.Activity, item_name(e.DATA, 1, 0));
      debug_message(line);
    }
    store_held_material(e.DATA, e.Extra, x, y, flags);
  }
}

}  // namespace

// Takes the reserved count off for good, never going below zero. For example, COUNT 5 with Extra 2
// leaves 3 unreserved. Entries left empty are deleted, and the table is compacted after the scan.
void consume_reserved_ground_items() {
  for (int row = 0; row < kCrdataRows; ++row) {
    CrdataEntry& e = crdata[row];
    if (!is_reserved_item(e)) continue;
    e.COUNT = static_cast<uint16_t>(e.COUNT > e.Extra ? e.COUNT - e.Extra : 0);
    e.Activity = activity_none;
    e.Extra = 0;
    if (e.COUNT == 0) delete_crdata_entry(row);
  }
  compact_crdata();
}

void freeze_requirement_items(int x, int y, int flags) { hold_reserved_ground_items(x, y, flags, true); }

// Inventory rows marked for removal become held materials.
void freeze_used_items(int x, int y, int flags) {
  for (int i = 0; i < requirement_rows && used_item_list[i].code != 0; ++i) {
    const RequirementRow& r = used_item_list[i];
    if (r.chosen != 0 && r.remove == 1 && r.source == req_source_inventory)
      store_held_material(r.chosen, r.count, x, y, flags);
  }
}

// Covers all reserved ground items plus the inventory rows marked held (not remove) at the same
// square.
void freeze_all_held_materials(int x, int y, int flags) {
  hold_reserved_ground_items(x, y, flags, false);
  for (int i = 0; i < requirement_rows && used_item_list[i].code != 0; ++i) {
    const RequirementRow& r = used_item_list[i];
    if (r.chosen != 0 && r.held == 1 && r.source == req_source_inventory)
      store_held_material(r.chosen, r.count, x, y, flags);
  }
}

// A zero count makes no entry. The flags are kept in the entry's 8-bit Extra.
void store_held_material(int object_id, int count, int x, int y, int flags) {
  if (count == 0) return;
  clear_crdata_staging();
  crdata_staging.TYPE = entry_held_materials;
  crdata_staging.x = static_cast<uint16_t>(x);
  crdata_staging.y = static_cast<uint16_t>(y);
  crdata_staging.DATA = object_id;
  crdata_staging.COUNT = static_cast<uint16_t>(count);
  crdata_staging.Extra = static_cast<uint8_t>(flags);
  insert_crdata_staging(-1);
}
