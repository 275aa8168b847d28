// Once a game hour the pending herb bits act on the player's body, and the
// herbal ailments of the wound table take their turn.
#include <cstdio>

#include "core/player_record.h"
#include "core/random.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "wilderness/herb_codes.h"
#include "wilderness/wilderness.h"

namespace {

// Bit n stands for row n of herb_effect_table, as the debug listing below reads it. A set bit is
// an effect still waiting to act on the player.
bool pending(int bit) { return (player_record.pending_effects & (int32_t{1} << bit)) != 0; }
void clear_pending(int bit) { player_record.pending_effects &= ~(int32_t{1} << bit); }

// Only runs when debug_messages_on is set. It shows one line for each pending bit, then a closing
// line and a pause. The name is cut to 100 characters so the line fits its 160-byte buffer.
void show_pending_bits() {
  if (!debug_messages_on) return;
  char line[160];
  for (int bit = 0; bit < herb_effect_rows; ++bit) {
    if (!pending(bit)) continue;
    std::snprintf(line, sizeof line, "Yrttivaikutus #%d - %.100s", bit, herb_effect_table[bit].name);
    show_message(line);
  }
  show_message("Yrttivaikutukset asetetaan");
  more_pause();
}

// Pain grows by up to limit - 1, in the slot and in the total.
void grow_pain(int slot, int limit) {
  PlayerRecord& p = player_record;
  int added = random_below(limit);
  // The slot is held in a byte, so its pain is capped at 255, but total_pain gains the full roll.
  // Example: slot pain 250 and a roll of 9 give a slot pain of 255 and a total_pain 9 higher.
  int pain = p.wound_pain[slot] + added;
  p.wound_pain[slot] = static_cast<uint8_t>(pain > 255 ? 255 : pain);
  p.total_pain += added;
}

// Runs once per slot per hour. Nausea vomits while the slot's pain is above 1 and heals 1 each
// hour. A stomach ache cramps one hour in three and vomits the other two. Poisoning and kind 22
// grow 0 to 2 pain. The deadly kinds grow 0 to 9 with no stop in this function.
void herbal_ailment_turn(int slot) {
  PlayerRecord& p = player_record;
  switch (p.wound_kind[slot]) {
    case ailment_nausea:
      if (p.wound_pain[slot] > 1) nausea_vomit();
      heal_wound(slot, 1);
      break;
    case ailment_stomach_ache:
      if (random_below(3) == 0)
        stomach_cramp();
      else
        nausea_vomit();
      break;
    case 22:
    case ailment_poisoning:
      // Once pain passes 10, severity is set to 3. From then on this check skips the slot, so that
      // poisoning grows no more here.
      if (p.wound_severity[slot] < 4) break;
      grow_pain(slot, 3);
      if (p.wound_pain[slot] > 10) p.wound_severity[slot] = 3;
      if (random_below(2) == 0) show_message("You feel feverish.");
      break;
    case ailment_deadly_poisoning:
    case 26:
      grow_pain(slot, 10);
      if (random_below(2) == 0) show_message("You feel poisoning growing in your body.");
      break;
    default:
      break;
  }
}

}  // namespace

void hourly_herb_effects() {
  PlayerRecord& p = player_record;
  show_pending_bits();
  // Example: thirst 450 drops to 250. At a thirst of 250 nothing changes, yet the bit is still
  // cleared, so the refrigerant is spent either way.
  if (pending(herb_bit_refrigerant) && p.thirst > 300 && p.thirst <= 1999) p.thirst -= 200;
  clear_pending(herb_bit_refrigerant);
  // The psychoactive bit is never cleared in this function, so dream_turn runs every hour for as
  // long as something else leaves it set.
  if (pending(herb_bit_psychoactive)) {
    dream_turn();
    learn_herb_effect(herb_bit_psychoactive);
  }
  // The dream world ends only in an hour when the psychoactive bit is no longer pending.
  if (!pending(herb_bit_psychoactive) && p.dream_world) p.dream_world = 0;
  if (pending(herb_bit_stimulant)) {
    p.exhaustion /= 2;
    clear_pending(herb_bit_stimulant);
    learn_herb_effect(herb_bit_stimulant);
  }
  // The appetizing bit stays pending, so it is learned again every hour with no other effect here.
  if (pending(herb_bit_appetizing)) learn_herb_effect(herb_bit_appetizing);
  if (pending(herb_bit_nausea)) {
    add_wound(2 + random_below(3), 0, 5, 0, ailment_nausea);
    show_message(":You are starting to feel slightly nauseous.");
    clear_pending(herb_bit_nausea);
    learn_herb_effect(herb_bit_nausea);
  }
  if (pending(herb_bit_gut_irritating)) {
    add_wound(2 + random_below(3), 0, 5, 0, ailment_stomach_ache);
    show_message(":You feel burning sensation in your stomach.");
    clear_pending(herb_bit_gut_irritating);
    learn_herb_effect(herb_bit_gut_irritating);
  }
  if (pending(herb_bit_deadly_poisonous)) {
    show_message(":You start to feel very sick.");
    add_wound(1, 0, 2, 0, ailment_deadly_poisoning);
    clear_pending(herb_bit_deadly_poisonous);
    learn_herb_effect(herb_bit_deadly_poisonous);
  }
  if (pending(herb_bit_poisonous)) {
    show_message(":You start to feel nauseous and weak.");
    add_wound(3, 0, 4, 0, ailment_poisoning);
    clear_pending(herb_bit_poisonous);
    learn_herb_effect(herb_bit_poisonous);
  }
  if (pending(herb_bit_sedative)) {
    p.exhaustion += 250;
    clear_pending(herb_bit_sedative);
    learn_herb_effect(herb_bit_sedative);
  }
  // This loop runs after the wounds above are added, so a fresh herbal ailment takes its first
  // turn in the same hour.
  for (int slot = 0; slot < wound_slot_count; ++slot) herbal_ailment_turn(slot);
}
