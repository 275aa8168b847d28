// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include <cstring>

#include "core/game_loop.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "health/combat.h"
#include "health/cooking.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "items/items.h"
#include "world/layers.h"

unsigned char wake_cause = 0;

int use_skill_command() { return 0; }

void hourly_vitals() {}
// Without shock to keep him down the player comes to at once, lying.
void lie_unconscious() { player_record.posture = posture_lying; }
int injuries_screen() { return -1; }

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
  reset_combat_state();
  wake_cause = 0;
  last_hit_side = side_none;
  last_hit_side_word = side_none;
  hit_location_given = 0;
  last_injury_cause[0] = '\0';
  player_asleep = 0;
  reset_dish();
  missile_flight = {};
}

// No body has a height until missiles fly.
float creature_elevation(int) { return 0.0f; }
float target_size_factor(int) { return 0.0f; }
float fatigue_rate(int) { return 0.0f; }

// --- what creature turns ask of fighting and the body ---
#include "core/crdata.h"
#include "core/objects.h"
#include "world/vision.h"

// --- the player's day: ailments stay as they are until the body over time exists ---
void daily_ailments() {}
// Only the menus of the crafting skills until the skills have their own uses.
void use_skill(const char* skill_name) {
  if (skill_name == nullptr) return;
  if (std::strcmp(skill_name, "BUILDING") == 0 && !is_world_map()) building_menu();
  if (std::strcmp(skill_name, "CARPENTRY") == 0) carpentry_menu();
  if (std::strcmp(skill_name, "COOKERY") == 0) cookery_menu();
}

// --- throwing and shooting until fights are built ---
#include <cstring>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/text_utils.h"
#include "items/items.h"
#include "screen/words.h"

MissileFlight missile_flight;
// The missile lands on the square, so nothing thrown is lost.
void missile_attack(int, int x, int y, int, const ObjectRecord* missile) {
  missile_flight.hit_obstacle = missile_flight.missed = 0;
  missile_flight.result[0] = '\0';
  if (!missile) return;
  const int id = register_object(missile);
  if (id == 0) return;
  aseta_heitetty_esine(x, y, id);
  copy_text(missile_flight.result, sizeof missile_flight.result, ":");
  append_text(missile_flight.result, sizeof missile_flight.result, with_the(item_name(id, 1, 0)));
  append_text(missile_flight.result, sizeof missile_flight.result, " lands on the ground");
}
void missile_hits_obstacle() {}
void missile_miss_message() {}
