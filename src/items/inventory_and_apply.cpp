// The inventory command, which lists the pack and looks closer at each weapon
// or garment the player picks, and the apply command for tools.
#include "core/actions.h"
#include "core/object_codes.h"
#include "items/items.h"
#include "items/selection.h"
#include "screen/messages.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"

void inventory_command() {
  for (;;) {
    const int slot =
        select_inventory_item("You are carrying the following items.", "examine (weapon or armour)", 0, 0, 0);
    if (slot < 0) return;
    forget_last_message();
    examine_item(slot);
  }
}

void apply_command() {
  const int slot =
      select_inventory_item("What do you want to apply?", "apply", SEL_TYPE_ONLY, category_tool, action_apply);
  if (slot >= 0) apply_tool(slot);
  if (slot == SEL_NOTHING) show_message(out_of_items_text("apply"));
}
