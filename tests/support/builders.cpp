/*
 * Test builders that write rows straight into the game's global tables: object records, unique
 * objects, the player's carried load, crdata entries and creatures. After writing crdata, the
 * crdata helpers call note_crdata_row_changed or note_crdata_rows_replaced, so whatever tracks
 * those rows learns of the change.
 */
#include "support/builders.h"

#include <cstdio>

#include "core/crdata_scan_window.h"
#include "core/crdata_square_index.h"
#include "core/inventory.h"
#include "core/player_record.h"

namespace harness {

ObjectRecord object_named(int type, const char* name) {
  ObjectRecord r;
  clear_object_record(&r);
  r.TYPE = static_cast<uint8_t>(type);
  std::snprintf(r.ocdescr, sizeof r.ocdescr, "%s", name);
  return r;
}

// The returned id is kUniqueIdBase plus the row, and the record is overwritten in place.
int unique_object(int row, int type, const char* name) {
  unique_object_table[row] = object_named(type, name);
  return kUniqueIdBase + row;
}

void carry_load(int row, float pounds) {
  const int id = unique_object(row, 0, "Load");
  unique_object_table[row].WT = pounds;
  // The load goes in the last inventory slot; a weight of zero or less empties that slot instead.
  player_record.inventory_ids[kInventorySlots - 1] = pounds > 0.0f ? id : 0;
  player_record.inventory_counts[kInventorySlots - 1] = pounds > 0.0f ? 1 : 0;
}

CrdataEntry entry(int type, int x, int y, int data, int count) {
  CrdataEntry e{};
  e.TYPE = static_cast<uint8_t>(type);
  e.x = static_cast<uint16_t>(x);
  e.y = static_cast<uint16_t>(y);
  e.DATA = data;
  e.COUNT = static_cast<uint16_t>(count);
  return e;
}

int place_entry(int row, int type, int x, int y, int data, int count) {
  crdata[row] = entry(type, x, y, data, count);
  note_crdata_row_changed(row);
  return row;
}

void only_entries(std::initializer_list<CrdataEntry> entries) {
  int row = 0;
  for (const CrdataEntry& e : entries) crdata[row++] = e;
  // Every row after the given entries is zeroed, so no earlier test's entries survive.
  for (; row < kCrdataRows; ++row) crdata[row] = CrdataEntry{};
  note_crdata_rows_replaced();
}

CreatureRecord& creature(int row, int body_class) {
  creature_table[row].body_class = static_cast<uint8_t>(body_class);
  return creature_table[row];
}

}  // namespace harness
