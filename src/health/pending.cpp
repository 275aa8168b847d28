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
  missile_state = {};
}

float fatigue_rate(int) { return 0.0f; }

// --- what creature turns ask of fighting and the body ---
#include "core/crdata.h"
#include "core/objects.h"
#include "world/vision.h"
