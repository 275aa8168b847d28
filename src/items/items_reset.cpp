// The run-time state of items and inventory back to its start, in one place.
#include "items/crafting_menus.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items/selection.h"

// The crafting menus' categories are read from the data files and stay with
// the run; the rest belongs to one character's play.
void reset_items_play_state() {
  last_wielded_hand = 1;
  hauling_pace_class = 0;
  reset_ground_list();
  reset_selection_state();
  reset_requirement_state();
  close_tekodata();
}

void reset_items_run_state() { clear_menu_categories(); }
