// The discard command ('D') and the exchange-weapons command ('X').
#include <cstdio>

#include "core/crdata.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/player_record.h"
#include "creatures/creature_states.h"
#include "items/items.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "world/view.h"

namespace {

// True for a boat-category object whose SPECIAL is the boat-gear subtype. The discard list uses
// this to keep the boat out while the player travels by boat.
bool is_own_boat(int object_id) {
  ObjectRecord r;
  get_object_record(&r, object_id);
  return r.TYPE == category_boat && r.SPECIAL == sub_boat_gear;
}

// Only item entries on the player's own square whose DATA is a unique-object id (kUniqueIdBase or
// above) are offered, and a ridden boat is left out.
bool offer_for_discard(const CrdataEntry& e) {
  if (e.TYPE != entry_item || e.x != player_x || e.y != player_y) return false;
  if (e.DATA < kUniqueIdBase) return false;  // things never made one's own
  return !(player_record.movement_mode == movement_by_boat && is_own_boat(e.DATA));
}

void show_weapon(int slot, const char* label, const char* none) {
  // A slot of 1000 means an empty hand, as exchange_weapons also treats it. Otherwise the label is
  // joined to the description of the slot's unique object, and snprintf cuts the result to fit the
  // 96-byte line.
  if (slot == 1000) {
    show_message(none);
    return;
  }
  char line[96];
  std::snprintf(line, sizeof line, "%s%s", label,
                unique_object_table[player_record.inventory_ids[slot] - kUniqueIdBase].ocdescr);
  show_message(line);
}

}  // namespace

void discard_items() {
  show_message("#You are about discard some items for ever.");
  show_message("These items here can be discarded:");
  int offered = 0, discarded = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (!offer_for_discard(e)) continue;
    ++offered;
    char line[256];
    std::snprintf(line, sizeof line, "_You are about to discard %s.", item_name_count(e.DATA, e.COUNT, 1));
    show_message(line);
    // Each offered entry is asked about on its own, and a No skips to the next row.
    if (!ask_yes_no("Discard?")) continue;
    delete_crdata_entry(row);
    ++discarded;
  }
  if (offered == 0) {
    show_message("!There are no items to discard here!");
    show_message("_First drop the items you wish to discard and use this command as you are standing on them.");
    show_message("_Notice that you can only discard items that are considered to be yours.");
  } else if (discarded > 0) {
    update_view();
    show_message("#As you couldn't recycle these items they are now discarded forever.");
  } else {
    show_message("No items were discarded.");
  }
}

void exchange_weapons() {
  int first = wielded_slot(1), second = wielded_slot(2);
  if (first == 1000 && second == 1000) {
    show_message("*EL");
    return;
  }
  // Both slots were looked up before any mark changed. The hand-1 weapon ends with mark 2 only,
  // and the hand-2 weapon with mark 1 only.
  if (first != 1000) {
    int row = player_record.inventory_ids[first] - kUniqueIdBase;
    object_clear_flag(row, kMarkWielded1);
    object_set_flag(row, kMarkWielded2);
  }
  if (second != 1000) {
    int row = player_record.inventory_ids[second] - kUniqueIdBase;
    object_clear_flag(row, kMarkWielded2);
    object_set_flag(row, kMarkWielded1);
  }
  show_message("#Weapons exchanged:");
  // The former second weapon is now the primary one, so the labels are crossed.
  show_weapon(second, "#1st weapon: ", "!No primary weapon.");
  show_weapon(first, "#2nd weapon: ", "!No secondary weapon.");
  refresh_side_panel();
}
