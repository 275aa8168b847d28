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
#include "health/sleep_codes.h"
#include "health/wound_codes.h"
#include "items/items.h"
#include "world/layers.h"

// --- the subsystem's run-time state back to its start ---
void reset_health_state() {
  reset_combat_state();
  wake_cause = wake_none;
  last_hit_side = side_none;
  last_hit_side_word = side_none;
  hit_location_given = 0;
  last_injury_cause[0] = '\0';
  sleeping = 0;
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
