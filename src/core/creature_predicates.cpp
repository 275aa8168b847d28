/*
 * Answers yes-or-no questions about live creatures by reading their rows of creature_table, most
 * of them as 1 or 0. Most questions go through live(), so an index outside the table, including
 * the player's -1, gives 0. The exceptions are can_leave_ground, which reads current_creature for
 * -1; is_meat_eater, which says yes for -1; and creature_posture, which gives the player's
 * posture. Two questions also write: is_companion makes a creature that is waiting to join a
 * member, and can_recruit leaves its refusal in recruit_refusal_text. is_active_hour answers yes
 * for everyone while catch_up_value is non-zero.
 */
#include "core/creature_predicates.h"

#include <cstdio>
#include <initializer_list>

#include "core/actions.h"
#include "core/crdata.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "world/vision.h"

// Starts non-zero, so is_active_hour answers 1 for every creature until this is set to 0.
int catch_up_value = 100;
// can_recruit resets this on every call, so it only ever holds the answer to the last question.
const char* recruit_refusal_text = "No, I'm not interested.";

namespace {

// The live row, or null for the player and anything outside the table.
const CreatureRecord* live(int creature) {
  return creature >= 0 && creature < kLiveCreatureRows ? &creature_table[creature] : nullptr;
}

// b lets one call accept either of two states; with b left at -1, only a matches a real state.
int state_is(int creature, int a, int b = -1) {
  const CreatureRecord* c = live(creature);
  return c && (c->state == a || c->state == b) ? 1 : 0;
}

int role_is(int creature, int role) {
  const CreatureRecord* c = live(creature);
  return c && c->role_code == role ? 1 : 0;
}

int body_is_any(int creature, std::initializer_list<int> bodies) {
  const CreatureRecord* c = live(creature);
  if (!c) return 0;
  for (int b : bodies)
    if (c->body_class == b) return 1;
  return 0;
}

// Diet bits in either of the two ruokavalio words that make a creature count as a meat eater.
constexpr int32_t kMeatBits = 0x2 | 0x4 | 0x8 | 0x20 | 0x10000;
// Diet bits that make an animal count as eating crops.
constexpr int32_t kCropBits = 0x100 | 0x200 | 0x400 | 0x800 | 0x1000;

// The hours a rhythm is awake. Rhythm 0 wraps past midnight (22 to 6), 1 is 8 to 21, 2 is 20
// onward, 3 has two windows, 4 is always awake and any other value never. At hour 7, rhythm 0
// sleeps and rhythm 3 is awake.
bool awake_by_rhythm(int rhythm, int h) {
  switch (rhythm) {
    case 0:
      return h <= 6 || h >= 22;
    case 1:
      return h >= 8 && h <= 21;
    case 2:
      return h >= 20;
    case 3:
      return (h >= 6 && h <= 11) || (h >= 19 && h <= 22);
    case 4:
      return true;
    default:
      return false;
  }
}

bool passive_species(int kind) {
  for (int passive : passive_creature_kinds)
    if (kind == passive) return true;
  return false;
}

}  // namespace

// Any live creature whose body is not a person counts; the player and bad indices give 0.
int is_animal(int creature) {
  const CreatureRecord* c = live(creature);
  return c && c->body_class != body_person ? 1 : 0;
}

int is_woman(int creature) { return role_is(creature, role_woman); }
int is_child(int creature) { return role_is(creature, role_child); }
int is_shaman(int creature) { return role_is(creature, role_shaman); }
int is_leashed(int creature) { return role_is(creature, role_tied_pet); }

// A non-person is a pet when it is leashed or its OMISTAJA is -1.
int is_pet(int creature) {
  const CreatureRecord* c = live(creature);
  if (!c || c->body_class == body_person) return 0;
  return is_leashed(creature) || c->OMISTAJA == -1 ? 1 : 0;
}

// Asking has a side effect: a creature waiting to join gets the companion bit and state normal,
// and every later call finds the bit.
int is_companion(int creature) {
  if (creature < 0 || creature >= kLiveCreatureRows) return 0;
  CreatureRecord& c = creature_table[creature];
  if (c.companion_flags & companion_bit) return 1;
  if (c.state != state_waiting_to_join) return 0;
  // One about to join becomes a member the first time anyone asks.
  c.companion_flags |= companion_bit;
  c.state = state_normal;
  return 1;
}

// Besides companions and pets, a non-person with temper_class 2 counts as the player's.
int belongs_to_player(int creature) {
  if (is_companion(creature) || is_pet(creature)) return 1;
  const CreatureRecord* c = live(creature);
  return c && c->body_class != body_person && c->temper_class == 2 ? 1 : 0;
}

int is_aggressive(int creature) { return state_is(creature, state_aggressive, state_fighting); }
int is_escaping(int creature) { return state_is(creature, state_escaping); }
int is_asleep(int creature) { return state_is(creature, state_asleep); }
int stays_at_home(int creature) { return state_is(creature, state_at_home); }

int is_hunting_or_eating(int creature) {
  const CreatureRecord* c = live(creature);
  return c && (c->goal_codes[0] == goal_hunt || c->goal_codes[0] == goal_eat_carcass) ? 1 : 0;
}

int has_hooves(int creature) { return body_is_any(creature, {5, 7, 8, 9, 10, 17}); }
int is_bird(int creature) { return body_is_any(creature, {body_bird}); }
int is_limbless(int creature) { return body_is_any(creature, {body_limbless}); }

// For -1 this reads current_creature, the creature creature_act last set, not the player.
int can_leave_ground(int creature) {
  const CreatureRecord* c = creature == -1 ? &current_creature : live(creature);
  if (!c) return 0;
  return c->habitat == 64 || c->habitat == 128 || c->body_class == body_bird ? 1 : 0;
}

// -1 is refused here so that can_leave_ground never falls back to current_creature on its behalf.
int is_ground_animal(int creature) {
  return creature != -1 && is_animal(creature) && !can_leave_ground(creature) ? 1 : 0;
}

int is_water_mover(int creature) {
  const CreatureRecord* c = live(creature);
  return c && c->movement_type == mover_water ? 1 : 0;
}

// The player counts as a meat eater and people never do; an animal counts by its diet bits or else
// by its meat_eater field.
int is_meat_eater(int creature) {
  if (creature == -1) return 1;
  const CreatureRecord* c = live(creature);
  if (!c || c->body_class == body_person) return 0;
  if ((c->ruokavalio[0] | c->ruokavalio[1]) & kMeatBits) return 1;
  return c->meat_eater;
}

// diet 1 reads the first diet word, 2 the second, and any other value both. The is_animal test
// comes before any indexing, so bad indices give 0.
int eats_crops(int creature, int diet) {
  if (!is_animal(creature)) return 0;
  const CreatureRecord& c = creature_table[creature];
  int32_t bits = diet == 1 ? c.ruokavalio[0] : diet == 2 ? c.ruokavalio[1] : c.ruokavalio[0] | c.ruokavalio[1];
  return bits & kCropBits ? 1 : 0;
}

// A creature is passive by its species, by being a non-person with both Pakene and Karta at 0, or
// by its behaviour bit.
int is_passive_creature(int creature) {
  const CreatureRecord* c = live(creature);
  if (!c) return 0;
  if (passive_species(c->kind_code)) return 1;
  if (c->Pakene == 0 && c->Karta == 0 && c->body_class != body_person) return 1;
  return c->follow_bits & behaviour_passive_bit ? 1 : 0;
}

// A creature in any state other than normal or asleep is always active; the rest go by their
// rhythm at the player's hour.
int is_active_hour(int creature) {
  if (catch_up_value != 0) return 1;
  const CreatureRecord* c = live(creature);
  if (!c) return 0;
  if (c->state != state_normal && c->state != state_asleep) return 1;
  return awake_by_rhythm(c->daily_rhythm, player_record.hour) ? 1 : 0;
}

// A skill must be above 70; exactly 70 does not count.
int is_skilled_fighter(int creature) {
  const CreatureRecord* c = live(creature);
  if (!c) return 0;
  for (uint8_t value : c->weapon_skill_values)
    if (value > 70) return 1;
  return 0;
}

// Refusals are checked in order. A creature at home gets its own answer; one that never joins or
// is a shaman keeps the default. Women and children are refused too, and the rest need a
// disposition of 2 or more.
int can_recruit(int creature) {
  recruit_refusal_text = "No, I'm not interested.";
  const CreatureRecord* c = live(creature);
  if (!c) return 0;
  if (stays_at_home(creature)) {
    recruit_refusal_text = "I really can't leave from here.";
    return 0;
  }
  if (c->role_code == role_never_joins || is_shaman(creature)) return 0;
  return c->role_code != role_woman && c->role_code != role_child && c->disposition > 1 ? 1 : 0;
}

// Sight runs from the creature's own square in the direction it faces.
int creature_sees_square(int creature, int x, int y) {
  const CreatureRecord* c = live(creature);
  if (!c) return 0;
  return line_of_sight(creature_x(creature), creature_y(creature), x, y, c->facing) ? 1 : 0;
}

int creature_posture(int creature) {
  if (creature == -1) return player_record.posture;
  const CreatureRecord* c = live(creature);
  return c ? c->posture : 0;
}

// Only a floor is kept, with no ceiling: -490 changed by -20 ends at -500.
void adjust_attitude(int creature, int n) {
  if (creature < 0 || creature >= kLiveCreatureRows) return;
  int32_t& attitude = creature_table[creature].Moraali;
  attitude += n;
  if (attitude < -500) attitude = -500;
}

// Action code 10000 is trespass: reach 0, attitude -100 and third value 0. Every other code gets
// 100, -5 and 100. Without a name from action_name, the trespass wording is used, and the same
// record is returned.
NpcReaction* init_npc_reaction(NpcReaction* record, int action_code) {
  bool trespass = action_code == 10000;
  record->reach = trespass ? 0 : 100;
  record->attitude_change = trespass ? -100 : -5;
  record->third_value = trespass ? 0 : 100;
  const char* name = action_name(action_code);
  copy_text(record->name, sizeof record->name, name && name[0] ? name : "act like you lived here");
  return record;
}
