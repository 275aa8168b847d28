// Tying a pet to a rope and letting it go. The rope keeps the pet's stored
// creature id in its use_state while it holds the pet.
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/inventory.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/templates.h"

namespace {

// current_object must hold the rope: its use_state gets the pet's stored id, and
// write_back_slot_object puts the rope back in its slot.
void tie_pet(int rope_slot, int creature) {
  message_context.creature = creature;
  show_message(msg("PET_LEASHED"));
  current_object.use_state = static_cast<int16_t>(creature_source_ids[creature]);
  write_back_slot_object(rope_slot);
  CreatureRecord& c = creature_table[creature];
  c.role_code = role_tied_pet;
  c.temper_class = 2;
  c.attitude_class = 20;
  c.state = state_normal;
  course_task_event(course_pet_leashed);
}

}  // namespace

void leash_pet(int rope_slot) {
  // A rope that already holds a pet (use_state non-zero) lets it go instead.
  if (current_object.use_state != 0) {
    unleash_pet(rope_slot);
    return;
  }
  choose_location("creature to be tied");
  int creature = creature_at(target_square.x, target_square.y);
  // An index outside the live rows means no creature stands there.
  if (creature < 0 || creature >= kLiveCreatureRows) {
    show_message(msg("GOOF_NO_CREATURE"));
    return;
  }
  if (!is_pet(creature)) {
    message_context.creature = creature;
    show_message(msg("SOUND_DISAGREEMENT"));
    return;
  }
  tie_pet(rope_slot, creature);
}

void unleash_pet(int rope_slot) {
  int tied = current_object.use_state;
  // Frees the live row that has the stored id. If no live row has it, the rope is still emptied
  // below.
  for (int row = 0; row < kLiveCreatureRows && tied != 0; ++row) {
    if (creature_source_ids[row] != tied) continue;
    creature_table[row].role_code = role_none;
    message_context.creature = row;
    show_message(msg("PET_UNLEASHED"));
    break;
  }
  // The rope is emptied and written back in every case.
  current_object.use_state = 0;
  write_back_slot_object(rope_slot);
}
