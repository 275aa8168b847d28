// Tame animals of a settlement for sale, the animal brought to the player with
// a rope when the deal closes, the commands a pet takes and naming a pet.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/creature_predicates.h"
#include "core/entry_kinds.h"
#include "core/inventory.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "creatures/talk.h"
#include "health/health.h"
#include "screen/choice_menu.h"
#include "screen/draw.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/templates.h"
#include "world/layers.h"
#include "world/vision.h"

namespace {

// Slot value 0 marks an empty sale slot. for_sale rejects row 0, so 0 never names a real animal.
constexpr int sale_places = 5;
// A buyer pays three times the meat of the animal.
constexpr float price_per_meat_value = 3.0f;
// "Come" is offered only when the pet is more than 2 cells away by Chebyshev distance.
constexpr int come_distance = 2;
// The typed name holds at most 15 letters plus the terminator.
constexpr int pet_name_letters = 15;
constexpr char escape_text = 27;

// Compares kind_name against the first filled slots, so each kind of animal is offered only once.
bool name_listed(const char* name, int filled) {
  for (int i = 0; i < filled; ++i)
    if (std::strcmp(creature_table[talk_state.sale_animals[i]].kind_name, name) == 0) return true;
  return false;
}

// An animal the people here may sell: tame, not the player's, not a person.
bool for_sale(int row) {
  // Row 0 and rows outside the live table are refused.
  if (row <= 0 || row >= kLiveCreatureRows) return false;
  const CreatureRecord& c = creature_table[row];
  // Animals with body_class at or below body_person are never sold, and neither are animals
  // already owned by the player.
  if (c.body_class <= body_person || c.attitude_class == attitude_owned_by_player) return false;
  // Bought but not yet on a leash, it is still the player's: never sold twice.
  if (c.OMISTAJA == creature_the_player) return false;
  return is_passive_creature(row) != 0;
}

// Returns 0 when no meat cut can be made for the animal. Otherwise the price comes from the cut's
// PricePerLbs and the animal's Paino.
float sale_price(int row) {
  const CreatureRecord& c = creature_table[row];
  ObjectRecord cut;
  if (meat_cut_object(&cut, c.kind_name, c.kind_code, 1.0f) == nullptr) return 0.0f;
  return animal_price(cut.PricePerLbs, c.Paino);
}

void show_pet_message(int pet, const char* key) {
  message_context.creature = pet;
  show_message(msg(key));
}

void pet_attack(int pet) {
  show_pet_message(pet, "PET_PHRASE:ATTACK");
  choose_map_target("");
  // A target square of (0,0) means the choice was cancelled.
  if (target_square.x == 0 && target_square.y == 0) {
    show_message("!Canceled.");
    return;
  }
  const int target = creature_at(target_square.x, target_square.y);
  if (!is_live_row(target)) {
    show_message(msg("GOOF_NO_CREATURE"));
    return;
  }
  // The pet attacks only if creature_targets_either accepts the pair. Otherwise it only sounds
  // disagreement.
  if (creature_targets_either(-1, pet, target))
    npc_attacks(pet, target, 0);
  else
    sound_disagreement(pet);
}

// Clears the staying bit, sets the called bit and drops every goal. Both "Come" and "Follow" lead
// here.
void pet_come(int pet) {
  CreatureRecord& c = creature_table[pet];
  show_pet_message(pet, "PET_PHRASE:COME");
  c.companion_flags &= ~companion_staying_bit;
  c.follow_bits = static_cast<uint8_t>(c.follow_bits | behaviour_called_bit);
  remove_goal(pet, -1);
  sound_agreement(pet);
}

void pet_stay(int pet) {
  show_pet_message(pet, "PET_PHRASE:STAY");
  if (!companion_stay(pet)) sound_disagreement(pet);
}

}  // namespace

// The meat value is rounded up, then tripled and floored. For example, 0.5 per lb times 41 lb is
// 20.5, which ceils to 21 and gives a price of 63.
float animal_price(float value_per_lb, float weight) {
  return std::floor(std::ceil(value_per_lb * weight) * price_per_meat_value);
}

// All five slots are cleared first, so a place that is not a settlement offers nothing. The scan
// then fills slots from 0 in crdata order and stops at five.
void find_animals_for_sale() {
  for (int i = 0; i < sale_places; ++i) {
    talk_state.sale_animals[i] = 0;
    talk_state.sale_prices[i] = 0;
  }
  if (!settlement_within(player_world_x(), player_world_y(), 0)) return;
  int filled = 0;
  for (int r = 0; r < kCrdataRows && filled < sale_places; ++r) {
    if (crdata[r].TYPE != entry_creature) continue;
    // DATA minus kCreatureReferenceBase gives the creature_table row. hand_over_animal matches
    // entries with the reverse sum.
    const int row = crdata[r].DATA - kCreatureReferenceBase;
    if (!for_sale(row) || name_listed(creature_table[row].kind_name, filled)) continue;
    talk_state.sale_animals[filled] = row;
    talk_state.sale_prices[filled] = sale_price(row);
    ++filled;
  }
}

void animal_list_lines() {
  draw_bargain_box();
  // Slots are filled contiguously from 0, so an empty slot 0 means there is nothing to sell.
  if (talk_state.sale_animals[0] == 0) {
    npc_say("We don't have animals to sell here.");
    add_reply(0, "Ok, no problem.", "[GOODBYE]");
    talk_state.mode = chat_mode_greet;
    return;
  }
  npc_say("What kind of animals you need? We have few to sell around here.");
  for (int i = 0; i < sale_places; ++i) {
    if (talk_state.sale_animals[i] == 0) continue;
    char tag[reply_text_size];
    // Each reply is tagged with its slot index, as #0 to #4.
    std::snprintf(tag, sizeof tag, "#%d", i);
    add_reply(0, creature_table[talk_state.sale_animals[i]].kind_name, tag);
  }
}

// Out-of-range indexes and empty slots are ignored. Otherwise the choice sets the selected slot,
// the asking price and the name, and opens the exchange.
void choose_animal(int index) {
  if (index < 0 || index >= sale_places || talk_state.sale_animals[index] == 0) return;
  talk_state.selected = index;
  talk_state.wanted_value = talk_state.sale_prices[index];
  copy_text(talk_state.wanted_name, sizeof talk_state.wanted_name,
            creature_table[talk_state.sale_animals[index]].kind_name);
  talk_state.exchange = 1;
}

// Every crdata entry that refers to the animal moves to the player's square and is reported
// through note_crdata_row_changed. The animal is then made domestic and the player's, which makes
// for_sale exclude it from later offers, its energy is filled to the cap, and a rope is given if
// that kind exists.
void hand_over_animal() {
  const int index = talk_state.selected;
  if (index < 0 || index >= sale_places || talk_state.sale_animals[index] == 0) return;
  const int row = talk_state.sale_animals[index];
  for (CrdataEntry& entry : crdata) {
    if (entry.TYPE != entry_creature || entry.DATA != row + kCreatureReferenceBase) continue;
    entry.x = player_x;
    entry.y = player_y;
    // The crdata row index comes from the pointer's distance from the start of the array.
    note_crdata_row_changed(static_cast<int>(&entry - crdata));
  }
  CreatureRecord& c = creature_table[row];
  c.temper_class = temper_domestic;
  c.OMISTAJA = creature_the_player;
  c.state = state_normal;
  c.energy = static_cast<int16_t>(creature_energy_cap(row));
  const int rope = find_kind_by_name("ROPE", 1);
  if (rope > 0) give_item(rope, 1);
}

// The menu offers only what fits this pet. "Eat now" appears if either of the first two ruokavalio
// entries is set, and "Attack" appears only for dogs. "Follow", "Stay" and "Come" appear only for
// unleashed pets that obey.
void pet_command_menu(int creature) {
  if (!is_live_row(creature)) return;
  const CreatureRecord& c = creature_table[creature];
  choice_clear();
  if (c.ruokavalio[0] != 0 || c.ruokavalio[1] != 0) choice_add('E', "Eat now");
  if (c.kind_code == creature_kind_dog) choice_add('A', "Attack");
  if (!is_leashed(creature) && (c.follow_bits & behaviour_obeys_bit)) {
    if (c.companion_flags & companion_staying_bit) {
      choice_add('F', "Follow");
    } else {
      choice_add('S', "Stay");
      if (chebyshev_distance(player_x, player_y, creature_x(creature), creature_y(creature)) > come_distance)
        choice_add('C', "Come");
    }
  }
  choice_add('N', "I shall name you...");
  switch (choice_run("ANIMAL COMMANDS")) {
    case 'A':
      pet_attack(creature);
      break;
    case 'C':
    case 'F':
      pet_come(creature);
      break;
    case 'E':
      pet_eat_command(creature);
      break;
    case 'N':
      name_pet(creature);
      break;
    case 'S':
      pet_stay(creature);
      break;
    default:
      break;
  }
}

// Input that is empty or begins with escape cancels. Otherwise the known and given name bits are
// set and the typed text becomes personal_name.
void name_pet(int creature) {
  CreatureRecord* c = creature_record_of(creature);
  if (c == nullptr) return;
  char question[story_text_size];
  fill_percent_s(question, sizeof question, "?What do you want to call %s?", creature_name(creature, 6));
  show_message(question);
  show_message("#Type a name: ");
  char typed[pet_name_letters + 1];
  copy_text(typed, sizeof typed, input_line(map_rgb(255, 255, 255), pet_name_letters));
  if (typed[0] == 0 || typed[0] == escape_text) {
    show_message("!Canceled.");
    return;
  }
  c->name_bits = static_cast<uint8_t>(c->name_bits | name_bit_known | name_bit_given);
  copy_text(c->personal_name, sizeof c->personal_name, typed);
  sound_normal(creature);
}
