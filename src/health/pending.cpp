// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include <cstring>

#include "core/game_loop.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "health/health.h"
#include "items/items.h"
#include "world/layers.h"

int TACTICAL_ADVANTAGE = no_tactical_advantage;
int fight_attacker = 0;
int fight_defender = 0;
unsigned char wake_cause = 0;

int use_skill_command() { return 0; }

void attack_menu(int) {}
void set_tactical_advantage(int side) { TACTICAL_ADVANTAGE = side; }
int count_attackers(int, int) { return 0; }
int npc_pick_up(int, int) { return 0; }
void npc_combat_turn(int, int) {}
void npc_attacks(int, int, int) {}
int npc_escape(int, int) { return 0; }
void npc_stop_fighting(int) {}
int melee_result(int, int, int, int) { return 0; }

void apply_wound(int, int, int, int, int, int) {}
int random_hit_location(int, int) { return 0; }
const char* body_part_name(int, int) { return ""; }
int shock_turn(int) { return 0; }
int bleeding_turn(int, int, int) { return 0; }
int injury_percent(int) { return 0; }
void hourly_vitals() {}
void injury_death_check() {}
void debug_hurt_player() {}
// Without shock to keep him down the player comes to at once, lying.
void lie_unconscious() { player_record.posture = posture_lying; }
int injuries_screen() { return -1; }
int stand_up_check(int) { return 0; }

void set_pace(int, int) {}
void update_fatigue(int, int) {}
void spend_energy(int, int) {}
void Sleep(int) {}
float player_load_factor() { return 0.0f; }
float carried_weight(int) { return 0.0f; }
int total_burden() { return 0; }
int penalty_by_source(int, int) { return 0; }
int encumbrance_percent(int) { return 0; }
int fatigue_penalty(int) { return 0; }
// The unpenalised speeds, so that relative speeds hold until bodies can be
// hurt: the player's 5 x SPEED, a creature's walking speed x 10 (its cache
// filled on first use), never 0 as callers divide by it; doubled while running.
namespace {
constexpr int player_speed_factor = 5;
constexpr int creature_speed_factor = 10;
}  // namespace
int base_speed(int who) {
  if (who == -1) {
    int speed = player_speed_factor * player_record.speed;
    return speed > 0 ? speed : 1;
  }
  if (who < 0 || who >= kLiveCreatureRows) return 1;
  CreatureRecord& c = creature_table[who];
  if (c.kaynti == 0) {
    c.kaynti = static_cast<uint8_t>(c.speed_base / 20 > 1 ? c.speed_base / 20 : 1);
    c.max_speed = static_cast<uint8_t>(c.speed_base / 5 > 5 ? c.speed_base / 5 : 5);
  }
  return c.kaynti * creature_speed_factor;
}
int movement_speed(int who) { return who == -1 && running ? 2 * base_speed(who) : base_speed(who); }
// Wounds, fatigue and load: the sources a move is refused for.
int movement_penalty_sources() { return 22; }
int max_energy(int) { return 0; }
int hunger_level(int) { return 0; }
const char* fatigue_word(int, int) { return ""; }

void eat_command() {}
void drink_command() {}
int Kokkaa(int, const char*, int, int) { return -1; }
int cook_dish(int, int, const char*, int) { return -1; }
void cook_recipe(const char*) {}
float food_value(const ObjectRecord*) { return 0.0f; }
// Nothing is put in: the container stays as it was.
int Sailioi(int, int container_id, int, int) { return container_id; }
void update_felt_temperature(int) {}

// --- hit side and cause of injury, used by fires ---
#include "health/health.h"
#include "items/items.h"
#include "world/layers.h"

int hit_location_side = 0;
char last_injury_cause[64] = {};

// --- the asleep flag, read by the side panel ---
#include "health/health.h"
#include "items/items.h"
#include "world/layers.h"

// Nobody sleeps until sleeping is built.
unsigned char player_asleep = 0;

// --- the subsystem's run-time state back to its start ---
void reset_health_state() {
  TACTICAL_ADVANTAGE = no_tactical_advantage;
  fight_attacker = fight_defender = 0;
  wake_cause = 0;
  hit_location_side = 0;
  last_injury_cause[0] = '\0';
  player_asleep = 0;
}
// No meat cut is made until food and drink exist.
#include "core/objects.h"

// The record is cleared all the same: a creature eating a carcass reads it.
ObjectRecord* meat_cut_object(ObjectRecord* out, const char*, int, float) {
  clear_object_record(out);
  return nullptr;
}

// No wound has a description, no limb a load and no body a height until bodies
// can be hurt and missiles fly.
const char* wound_description(int, int) { return ""; }
const char* leg_injury_text(int) { return ""; }
float limb_wound_load(int, int, int) { return 0.0f; }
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
float limb_impairment(int) { return 0.0f; }
// Down it comes, without the words that come with bodies.
void fall_prone(int creature, int) {
  if (creature < 0 || creature >= kLiveCreatureRows) return;
  CreatureRecord& c = creature_table[creature];
  if (c.movement_type != mover_ground) {
    c.movement_type = mover_ground;
  } else {
    c.posture = posture_lying;
  }
}
float ravinto(const ObjectRecord*) { return 0.0f; }
void nourish(int, int, float, const ObjectRecord*) {}

// --- a dying creature's weapon: it stays with the body until fights drop it ---
void fumble_drop(int, int) {}
// --- the player's day: carried food and ailments stay as they are until food and the body over time exist ---
void spoil_carried_food() {}
void daily_ailments() {}
// Only the menus of the crafting skills until the skills have their own uses.
void use_skill(const char* skill_name) {
  if (skill_name == nullptr) return;
  if (std::strcmp(skill_name, "BUILDING") == 0 && !is_world_map()) building_menu();
  if (std::strcmp(skill_name, "CARPENTRY") == 0) carpentry_menu();
}
