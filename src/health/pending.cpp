// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include <cstring>

#include "core/game_loop.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "health/cooking.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "items/items.h"
#include "world/layers.h"

int TACTICAL_ADVANTAGE = no_tactical_advantage;
int fight_attacker = 0;
int fight_defender = 0;
unsigned char wake_cause = 0;

void attack_menu(int) {}
void set_tactical_advantage(int side) { TACTICAL_ADVANTAGE = side; }
int count_attackers(int, int) { return 0; }
void npc_combat_turn(int, int) {}
void npc_attacks(int, int, int) {}
int npc_escape(int, int) { return 0; }
void npc_stop_fighting(int) {}
int melee_result(int, int, int, int) { return 0; }

void apply_wound(int, int, int, int, int, int) {}
void hourly_vitals() {}
void debug_hurt_player() {}
// Without shock to keep him down the player comes to at once, lying.
void lie_unconscious() { player_record.posture = posture_lying; }

void set_pace(int, int) {}
void update_fatigue(int, int) {}
void spend_energy(int, int) {}
void Sleep(int) {}
int hunger_level(int) { return 0; }
const char* fatigue_word(int, int) { return ""; }

void update_felt_temperature(int) {}

// --- the asleep flag, read by the side panel ---
#include "health/health.h"

// Nobody sleeps until sleeping is built.
unsigned char player_asleep = 0;

// --- the subsystem's run-time state back to its start ---
void reset_health_state() {
  TACTICAL_ADVANTAGE = no_tactical_advantage;
  fight_attacker = fight_defender = 0;
  wake_cause = 0;
  last_hit_side = side_none;
  last_hit_side_word = side_none;
  hit_location_given = 0;
  last_injury_cause[0] = '\0';
  player_asleep = 0;
  reset_dish();
}

// No body has a height until missiles fly.
float creature_elevation(int) { return 0.0f; }
float target_size_factor(int) { return 0.0f; }
float fatigue_rate(int) { return 0.0f; }

// --- what creature turns ask of fighting and the body ---
#include "core/crdata.h"
#include "core/objects.h"
#include "world/vision.h"

// The target is kept and its real distance given, so that a noticed creature
// is not taken to stand within attack range.
void set_npc_target(int creature, int target) {
  if (creature < 0 || creature >= kLiveCreatureRows) return;
  CreatureRecord& c = creature_table[creature];
  c.opponent = target;
  c.target_seen_x = static_cast<int16_t>(creature_x(target));
  c.target_seen_y = static_cast<int16_t>(creature_y(target));
}
int npc_locate_target(int creature) {
  if (creature < 0 || creature >= kLiveCreatureRows) return 1000;
  int target = creature_table[creature].opponent;
  return chebyshev_distance(creature_x(creature), creature_y(creature), creature_x(target), creature_y(target));
}
void npc_morale_check(int, int, int) {}
void npc_close_and_attack(int, int) {}

// --- the player's day: ailments stay as they are until the body over time exists ---
void daily_ailments() {}
// No creature takes another on yet: a pet told to attack refuses.
int creature_targets_either(int, int, int) { return 0; }
// --- a wound's prognosis: until the body over time exists, as it stands ---
int wound_prognosis(int, int slot, int, int) {
  return slot >= 0 && slot < wound_slot_count ? player_record.wound_state[slot] : 0;
}
