// Barter and giving: the goods the partner names, the items the player puts on
// the table and the partner's judgement of each, closing the deal, giving an
// item for nothing, and the bargain box that shows where the haggling stands.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/course_events.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/talk.h"
#include "gameflow/gameflow.h"
#include "items/items.h"
#include "items/selection.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/prompts.h"
#include "screen/window.h"
#include "screen/words.h"

namespace {

// The table holds twenty places, but a partner looks at no more than sixteen items.
constexpr int offer_slot_count = 20;
// Once the sixteenth place is filled, refuse_offer turns down every further item.
constexpr int most_offers = 16;
// A cheap deal may be paid with small things, down to a fiftieth of its value;
// any deal with nothing below a hundredth.
constexpr float cheap_deal_below = 400.0f;
// With a wanted value of 300, the offer must be worth at least 6 (300 / 50); at 1000 it must be
// worth at least 10 (1000 / 100).
constexpr float cheap_share = 50.0f;
constexpr float any_share = 100.0f;
// The partner asks a tenth more for its own goods than they are worth.
constexpr float partner_markup = 1.1f;
// The first and last carried slots the partner offers; the rest it keeps for itself.
constexpr int first_goods_slot = 12;
constexpr int last_goods_slot = 3;
constexpr int offer_name_length = 28;
// Both exclude items in use or worn; only the trade selection is silent.
constexpr int bargain_flags_trade = SEL_SILENT | SEL_NO_IN_USE | SEL_NO_WORN;
constexpr int bargain_flags_give = SEL_NO_IN_USE | SEL_NO_WORN;

CreatureRecord& partner_record() { return creature_table[talk_state.partner]; }

// An id with no object record is worth nothing, which also covers empty offer places.
float value_of(int object_id) {
  ObjectRecord record;
  if (get_object_record(&record, object_id) == nullptr) return 0.0f;
  return object_trade_value(&record);
}

// How many of the slot the player hands over: one of a single item, else his
// answer; 0 when he gave none.
int number_to_hand_over(int slot) {
  const int count = player_record.inventory_counts[slot];
  return count == 1 ? 1 : AskCount(count);
}

bool is_animal_hide(const ObjectRecord& record) {
  return record.TYPE == category_carcass && record.ESINE == type_animal_hide;
}

// The reasons a partner refuses an item, in the order it weighs them; nullptr
// when the item may lie on the table. The number is asked on the way.
bool refuse_offer(int slot, int* number) {
  // Every early refusal happens before the count is asked, so a rejected item costs no prompt;
  // *number is written only when the item is accepted.
  const int id = player_record.inventory_ids[slot];
  ObjectRecord record;
  if (get_object_record(&record, id) == nullptr) return true;
  // The last place the partner looks at is taken, meaning sixteen items already lie on the table.
  if (talk_state.offered_ids[most_offers - 1] != 0) {
    npc_say("Well, it's a big pile of not so valuable goods you are offering.");
    npc_say("Maybe you should start over and find something else to give me.");
    return true;
  }
  // An un_id above 1 marks an unidentified item; hand_partners_goods sets it to 1 for goods given
  // out.
  if (record.un_id > 1) {
    npc_say_with("I don't trade for a pig in a poke. Keep your %s until you know what you are offering there.",
                 item_name(id, 1, 0));
    return true;
  }
  if (is_spoiled(&record)) {
    char name[wanted_name_size];
    copy_text(name, sizeof name, item_name(id, 1, 0));
    name[0] = upper_ascii(name[0]);
    npc_say_with("%s? No thank you.", name);
    return true;
  }
  // Compares the item's description with the name of the goods being bargained for, so the
  // partner's own goods cannot be offered back.
  if (std::strcmp(record.ocdescr, talk_state.wanted_name) == 0) {
    npc_say("What? I don't need something I already have.");
    return true;
  }
  const int n = number_to_hand_over(slot);
  if (n == 0) {
    npc_say("Still waiting for your offer... Try to make up your mind.");
    return true;
  }
  // A partner with role_never_joins takes only animal hides, whatever their value.
  if (partner_record().role_code == role_never_joins && !is_animal_hide(record)) {
    npc_say(
        "We want furs - tanned furs. Fox, lynx, pine-marten and more. Thick and fine furs of the north. You "
        "understand?");
    return true;
  }
  if (quality_grade(&record) <= 1) {
    npc_say("No thank you. I expect some quality in this trade.");
    return true;
  }
  // Value times count: three items of value 2.5 are worth 7.5 against the thresholds below.
  const float worth = object_trade_value(&record) * static_cast<float>(n);
  const float wanted = talk_state.wanted_value;
  if ((wanted < cheap_deal_below && wanted / cheap_share > worth) || wanted / any_share > worth) {
    npc_say_with("I'd prefer to get something more valuable than your %s.", item_name(id, n, 0));
    return true;
  }
  *number = n;
  return false;
}

// The partner's item of the selected slot, identified, into the player's pack.
void hand_partners_goods(int count) {
  const CreatureRecord& partner = partner_record();
  const int slot = talk_state.selected;
  // A selection outside the carried slots or a nonpositive count gives nothing.
  if (slot < 0 || slot >= kCarriedItemSlots || count <= 0) return;
  ObjectRecord record;
  if (get_object_record(&record, partner.carried_ids[slot]) == nullptr) return;
  // The player's copy is marked identified and registered as a new object; the partner's record is
  // not changed by this.
  record.un_id = 1;
  const int id = register_object(&record);
  // If registration fails, the partner keeps its goods.
  if (id == 0) return;
  add_item_at(id, count, 1, -1);
  // Taken from the partner only after the player has received the copy.
  take_from_creature_slot(talk_state.partner, slot, count);
}

bool anything_offered() {
  for (int id : talk_state.offered_ids)
    if (id != 0) return true;
  return false;
}

void draw_offer_list() {
  int y = 95;
  bool any = false;
  for (int i = 0; i < offer_slot_count; ++i) {
    if (talk_state.offered_ids[i] == 0) continue;
    // Three extra bytes so the shortened name and its dots still fit with the terminator.
    char name[offer_name_length + 3];
    copy_text(name, sizeof name, item_name_count(talk_state.offered_ids[i], talk_state.offered_counts[i], 1));
    shorten_with_dots(name, offer_name_length);
    draw_text(535, y, name, map_rgb(255, 255, 255), 0);
    // Ten pixels per row; twenty rows from 95 stay inside the 200-pixel field drawn from 90.
    y += 10;
    any = true;
  }
  if (!any) draw_text(535, 95, "(no items selected yet)", map_rgb(128, 128, 128), 0);
}

}  // namespace

void set_delivery_offer(int creature, int object_id, int count) {
  clear_offers();
  // Rounded up, so an item worth 3.2 wanted three times sets 9.6 up to 10.
  talk_state.wanted_value = std::ceil(value_of(object_id) * static_cast<float>(count));
  copy_text(talk_state.wanted_name, sizeof talk_state.wanted_name, item_name_count(object_id, count, 9));
  // Exchange 1 is the bargaining stage; 2 is an accepted offer awaiting confirmation; 0 is no open
  // bargain.
  talk_state.exchange = 1;
  talk_state.exchange_result = 0;
  talk_state.mode = chat_mode_owner_sale;
  talk_state.partner = creature;
}

void add_offer(int object_id, int count) {
  // Fills the first empty place; when all twenty are taken nothing is stored.
  for (int i = 0; i < offer_slot_count; ++i) {
    if (talk_state.offered_ids[i] != 0) continue;
    talk_state.offered_ids[i] = object_id;
    talk_state.offered_counts[i] = count;
    return;
  }
}

void clear_offers() {
  for (int i = 0; i < offer_slot_count; ++i) talk_state.offered_ids[i] = talk_state.offered_counts[i] = 0;
}

void return_offers() {
  for (int i = 0; i < offer_slot_count; ++i)
    if (talk_state.offered_ids[i] != 0) give_item(talk_state.offered_ids[i], talk_state.offered_counts[i]);
  clear_offers();
}

float offered_total() {
  float total = 0.0f;
  for (int i = 0; i < offer_slot_count; ++i)
    if (talk_state.offered_ids[i] != 0)
      total += static_cast<float>(talk_state.offered_counts[i]) * value_of(talk_state.offered_ids[i]);
  return total;
}

void offer_item() {
  // A negative slot means nothing was chosen, and selection_message gives the reason to say.
  const int slot = select_inventory_item("What do you want to trade?", "trade", bargain_flags_trade, 0, 0);
  reset_npc_speech();
  if (slot < 0) {
    npc_say(selection_message);
    return;
  }
  int n = 0;
  if (refuse_offer(slot, &n)) return;
  const int id = player_record.inventory_ids[slot];
  add_offer(id, n);
  // Taken from the player's pack only after the partner accepted it onto the table.
  remove_from_slot(slot, n);
  draw_bargain_box();
  const float total = offered_total();
  // Reaching the wanted value moves the bargain to confirmation; exchange_replies then shows the
  // accept and rethink choices.
  if (total >= talk_state.wanted_value) {
    npc_say("Alright, I accept your offer. So, we have a deal now?");
    talk_state.exchange = 2;
    return;
  }
  npc_say("Alright, I could use that");
  // With a wanted value of 100, a total of 40 gets the first answer and 60 the second.
  npc_say(total < talk_state.wanted_value / 2 ? "but this is not even nearly enough."
                                              : "but it takes more than that to have a deal.");
}

void trade_proceed() {
  const CreatureRecord& partner = partner_record();
  const int slot = talk_state.selected;
  if (slot < 0 || slot >= kCarriedItemSlots) return;
  const int id = partner.carried_ids[slot];
  const int count = partner.carried_counts[slot];
  talk_state.exchange = 1;
  // The partner's price carries its markup: 5 items of value 2 are wanted for about 11.
  talk_state.wanted_value = static_cast<float>(count) * partner_markup * value_of(id);
  copy_text(talk_state.wanted_name, sizeof talk_state.wanted_name, item_name_count(id, count, 8));
  npc_say("Okay, what you can offer me in this trade?");
}

void trade_clear() {
  // Puts every offered item back in the player's pack and returns to bargaining over the same
  // goods.
  return_offers();
  talk_state.exchange = 1;
  npc_say("Well, give me an another offer then if you want it...");
}

void no_deal() {
  return_offers();
  talk_state.exchange_result = exchange_no_deal;
  talk_state.exchange = 0;
  // An owner sale ends the talk when refused; other modes stay in the conversation.
  if (talk_state.mode == chat_mode_owner_sale) talk_state.over = 1;
}

void complete_trade() {
  const int slot = talk_state.selected;
  // Read before any goods move, so the partner's count for the selected slot is what the player
  // later receives.
  const int count = slot >= 0 && slot < kCarriedItemSlots ? partner_record().carried_counts[slot] : 0;
  // The uppercased copy makes the salt check ignore case.
  if (std::strstr(upper_copy(talk_state.wanted_name), "SALT") != nullptr) course_task_event(course_salt_bought);
  course_task_event(course_goods_traded);
  npc_say_with("Alright, we have deal. You got my %s now.", talk_state.wanted_name);
  talk_state.exchange_result = exchange_goods_moved;
  talk_state.exchange = 0;
  // The partner takes what it was paid whatever it already carries; what finds
  // no room among its slots goes back to the player rather than nowhere.
  current_creature = partner_record();
  for (int i = 0; i < offer_slot_count; ++i) {
    const int id = talk_state.offered_ids[i], count = talk_state.offered_counts[i];
    // Each paid item that creature_add_item cannot take goes back to the player.
    if (id != 0 && creature_add_item(kCreatureReferenceBase, id, count) == 0) give_item(id, count);
  }
  // The working copy is written back so the items it gained reach the partner's own record.
  partner_record() = current_creature;
  if (partner_record().role_code == role_never_joins) course_task_event(course_foreign_trade);
  clear_offers();
  if (talk_state.mode == chat_mode_owner_sale) talk_state.over = 1;
  if (talk_state.mode == chat_mode_buy_animal) {
    npc_say_with("I'll get your %s here and also give you a rope so you can leash it.", talk_state.wanted_name);
    hand_over_animal();
    talk_state.over = 1;
  }
  narrate(0, "The trade is complete and the goods change their owners.");
  // Only an ordinary trade hands the partner's goods over, and only after the narration is
  // dismissed.
  if (talk_state.mode == chat_mode_trade) hand_partners_goods(count);
}

void deliver_item() {
  const int slot = select_inventory_item("What do you want to give?", "deliver", bargain_flags_give, 0, 0);
  if (slot < 0) return;
  reset_npc_speech();
  const int n = number_to_hand_over(slot);
  if (n == 0) {
    npc_say("Still waiting for your offer... Try to make up your mind.");
    return;
  }
  const int id = player_record.inventory_ids[slot];
  // Added to the partner first; when that fails the player keeps the items.
  if (creature_add_item(talk_state.partner, id, n) == 0) {
    npc_say("I'm sorry but I can't take that. It's too much for me to carry.");
    return;
  }
  char given[wanted_name_size];
  copy_text(given, sizeof given, item_name_count(id, n, 1));
  char line[story_text_size];
  std::snprintf(line, sizeof line, "You give your %s to %s.", given, creature_name(talk_state.partner, 4));
  narrate(0, line);
  // Removed from the player only after the gift reached the partner and was narrated.
  remove_from_slot(slot, n);
  if ((partner_record().recruitment_needs & recruit_need_pending) == 0) {
    npc_say("For me? Thanks.");
    return;
  }
  // When check_recruit_equipment returns 0, the replies are replaced with one choice to give more
  // items.
  if (check_recruit_equipment(partner_record().days_of_service) == 0) {
    clear_replies();
    add_reply(0, "\"Alright, I'll give you more...\"", "[DELIVER]");
  }
}

void trade_next_goods() {
  clear_replies();
  // Moves one slot down from the last proposal, or starts at slot 12 when the selection is 0; from
  // 7 the search starts at 6.
  talk_state.selected = talk_state.selected == 0 ? first_goods_slot : talk_state.selected - 1;
  const CreatureRecord& partner = partner_record();
  int found = -1;
  // Searches downward and stops at slot 3, so slots below it are never offered; the bound check
  // skips slots the record does not have.
  for (int slot = talk_state.selected; slot >= last_goods_slot; --slot) {
    if (slot < kCarriedItemSlots && partner.carried_counts[slot] > 0) {
      found = slot;
      break;
    }
  }
  if (found >= 0) {
    talk_state.selected = found;
    npc_say_with("I could trade my %s. Are you interested?",
                 item_name_count(partner.carried_ids[found], partner.carried_counts[found], 9));
    add_reply(0, "Yes.", "[TRADEPROCEED]");
    add_reply(0, "No.", "[TRADENOGOOD]");
  } else {
    // A nonzero wanted value, left by an earlier proposal, means goods were offered before, which
    // picks the first answer.
    npc_say(talk_state.wanted_value != 0 ? "That was all I could think of trading."
                                         : "I don't have anything to trade.");
    add_reply(0, "Ok, no problem.", "[GOODBYE]");
  }
  draw_bargain_box();
}

void exchange_replies() {
  const int mode = talk_state.mode;
  // An accepted offer shows only the confirm and rethink choices, in every mode.
  if (talk_state.exchange == 2) {
    clear_replies();
    add_reply(0, "\"Ok. It's a deal.\"", "[TRADECOMPLETE]");
    add_reply(0, "\"Let me think again...\"", "[TRADECLEAR]");
    draw_bargain_box();
    return;
  }
  // An owner sale always bargains; a trade or an animal purchase only while exchange is 1.
  const bool bargaining = mode == chat_mode_owner_sale ||
                          ((mode == chat_mode_trade || mode == chat_mode_buy_animal) && talk_state.exchange == 1);
  if (!bargaining) return;
  add_reply(0, "Offer an item", "[ITEMPICK]");
  // Starting over is offered only when something lies on the table to return.
  if (anything_offered()) add_reply(0, "Start the trade again from the start", "[TRADECLEAR]");
  add_reply(0, "\"This doesn't please me. It's no deal.\"", "[NODEAL]");
  draw_bargain_box();
}

void draw_bargain_box() {
  const bool accepted = talk_state.exchange == 2;
  // The box turns green once the offer is accepted.
  draw_bevel_box(515, 40, 780, 310, accepted ? map_rgb(0, 128, 0) : bevel_set_first);
  draw_text(525, 55, "You are bargaining about", map_rgb(252, 252, 84), 1);
  if (talk_state.exchange == 0) {
    draw_text(525, 65, talk_state.mode == chat_mode_buy_animal ? "animals." : "some goods.", map_rgb(252, 252, 84), 1);
  } else {
    draw_sunken_field(525, 65, 245, 15);
    draw_text(535, 68, talk_state.wanted_name, map_rgb(255, 255, 255), 0);
    draw_text(525, 80, "and are willing to trade your", map_rgb(252, 252, 84), 1);
    draw_sunken_field(525, 90, 245, 200);
    draw_offer_list();
    draw_text(525, 295, "for it.", map_rgb(252, 252, 84), 1);
  }
  // Drawn last, so the translucent green lies over the whole box and its text.
  if (accepted) fill_rect_alpha(515, 40, 265, 270, map_rgb(0, 255, 0), 80);
}
