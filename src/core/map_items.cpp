// Things on the map that change with time: timed entries that fall due, marks
// that fade, items that spoil, and what travelled with the player.
#include <cstring>

#include "core/crdata.h"
#include "core/map_entry.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "creatures/creatures.h"
#include "world/layers.h"

// Each mark keeps its day in COUNT, and a mark goes when it is more than one day from today in
// either direction. With today at 10, marks dated 9, 10 or 11 stay and a mark dated 8 goes.
void expire_marks() {
  int today = player_record.day_counter;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_blood && e.TYPE != entry_burnt_ground) continue;
    int age = today - e.COUNT;
    if (age > 1 || age < -1) delete_crdata_entry(row);
  }
}

// Marks are expired first, so they also fade on the hourly run. A row is changed only when it is a
// preparing or ice-hole row and entry_is_ready agrees.
void areal_itemizer() {
  expire_marks();
  for (int row = 0; row < kCrdataRows; ++row) {
    int type = crdata[row].TYPE;
    if (type == entry_preparing && entry_is_ready(row)) make_entry_item(row);
    if (type == entry_ice_hole && entry_is_ready(row)) delete_crdata_entry(row);
  }
}

void spoil_map_items() {
  // Nothing spoils when a settlement lies within 1 of the player's world square.
  if (settlement_within(player_world_x(), player_world_y(), 1)) return;
  for (CrdataEntry& e : crdata) {
    if (e.TYPE != entry_item) continue;
    ObjectRecord aged;
    if (spoil_object(e.DATA, 0, get_terrain(e.x, e.y), &aged) == 0) continue;
    // The aged record is registered, and the row then points at it. An id of 0 leaves the row's
    // old record in place.
    int id = register_object(&aged);
    if (id != 0) e.DATA = id;
  }
}

// Creatures go one square east of the player, and travelling rows are never placed. The second
// loop then empties every row, placed or not.
void place_pending_drops() {
  for (CrdataEntry& row : player_record.transport_list) {
    if (row.TYPE == entry_empty) continue;
    int x = player_x;
    int y = player_y;
    int data = row.DATA;
    if (row.TYPE == entry_creature) {
      data = load_creature(row.DATA);
      ++x;
    }
    if (row.TYPE != entry_travelling) add_crdata_entry(row.TYPE, x, y, data, row.COUNT);
  }
  for (CrdataEntry& row : player_record.transport_list) {
    row.TYPE = entry_empty;
    row.x = row.y = 0;
  }
}
