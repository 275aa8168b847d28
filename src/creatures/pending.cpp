// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "core/text_utils.h"
#include "creatures/creatures.h"
#include "creatures/talk.h"
#include "items/items.h"

// --- trade, companions and pets of conversation: nothing can be offered yet ---
void return_offers() {}
void offer_item() {}
void deliver_item() {}
void exchange_replies() {}
void trade_next_goods() {}
void find_animals_for_sale() {
  for (int& animal : talk_state.sale_animals) animal = 0;
}
void animal_list_lines() {}
void choose_animal(int) {}
void pet_command_menu(int) {}
void companion_stay(int) {}
void dismiss_companion(int) {}
void companion_report() {}
void recruitment_check() {}
void help_menu() {}
void sage_replies() {}
// The owner's conversation opens with a real partner and ends without a sale.
void set_delivery_offer(int creature, int object_id, int count) {
  talk_state.partner = creature;
  talk_state.mode = chat_mode_owner_sale;
  copy_text(talk_state.wanted_name, sizeof talk_state.wanted_name, item_name(object_id, count, 0));
  talk_state.exchange_result = exchange_no_deal;
}
