// A creature dies: the player is told, the death counts towards the game course
// and the spirits, what it carried and wore falls to the ground, and its
// record stays in the live table as the body of the carcass its map entry
// becomes.
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/game_clock.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/templates.h"
#include "wilderness/wilderness.h"
#include "world/culture_codes.h"

namespace {

// Only the outer garments come off a body whole enough to be used again.
constexpr int worn_slots_dropped = 5;

int raiders_on_map() {
  int n = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    if (crdata[row].TYPE != entry_creature) continue;
    int m = live_row_of_reference(crdata[row].DATA);
    if (is_live_row(m) && creature_table[m].culture == culture_rozadev) ++n;
  }
  return n;
}

void count_the_death(int c) {
  const CreatureRecord& r = creature_table[c];
  if (r.body_class == body_person) {
    if (raiders_on_map() <= 1) course_task_event(course_raiders_beaten);
    return;
  }
  course_task_event(course_animal_killed);
  spirit_act(1, 1);
  if (r.body_class == body_bear || r.kind_code == creature_kind_bear) course_task_event(course_big_game_killed);
}

void untie_rope(int c) {
  const int32_t tied = creature_source_ids[c];
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    int id = player_record.inventory_ids[slot];
    if (id == 0) continue;
    load_object(id);
    if (current_object.TYPE == category_tool && current_object.use_state != 0 && current_object.use_state == tied)
      unleash_pet(slot);
  }
}

}  // namespace

void creature_death(int c) {
  if (!is_live_row(c)) return;
  CreatureRecord& r = creature_table[c];
  message_context.creature = c;
  count_the_death(c);
  show_creature_event(c, r.posture == posture_unconscious ? "NPC_DEATH_PEACEFUL" : "NPC_DEATH");

  fumble_drop(c, 0);
  for (int slot = 0; slot < kCarriedItemSlots; ++slot) creature_drop_item(c, slot, 0);
  for (int slot = 0; slot < worn_slots_dropped; ++slot) drop_damaged_worn_item(c, slot);
  note_animal_kill(c);

  r.state = state_dead;
  r.day_stored = player_record.day_counter;
  r.movement_type = mover_ground;
  const int row = creature_crdata_row(c);
  r.current_x = 0;
  r.current_y = 0;
  // From now on the field holds the weight of the body as it fell.
  r.Fatigue = r.Paino;

  if (r.role_code == role_tied_pet) untie_rope(c);
  if (row < 0) return;
  crdata[row].TYPE = entry_carcass;
  note_crdata_row_changed(row);
  crdata[row].Set_Day = static_cast<uint16_t>(player_record.day_counter);
  int trap = find_crdata_entry(entry_trap, crdata[row].x, crdata[row].y);
  if (trap >= 0) release_trap(trap);
}
