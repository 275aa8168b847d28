// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "world/weather.h"

// The weather stands still until it is built.
void update_cloud_cover() {}

// --- local-map store and weather used by the map loader ---
#include "core/player_record.h"
#include "world/weather.h"

// The picture of a cell follows the season.
int is_winter() {
  int month = player_record.month;
  return month == 12 || month <= 3 ? 1 : 0;
}
void update_precipitation() {}

// --- weather, used by the map view ---
#include <cstdint>

#include "world/weather.h"

// The weather stands still: it never rains.
uint8_t precipitating = 0;
// --- followers and shelter, used by the developer console ---
#include <cstdint>

#include "core/player_record.h"
#include "world/shelter.h"

uint32_t Koko = 0;
uint32_t Lampo = 0;
int32_t indoor_temperature = 0;
// No shelter is recognised yet: the outdoor temperature everywhere.
uint8_t shelter_indoor_temperature(int, int) { return 0; }
float warmth_at(int, int) { return player_record.outdoor_temperature; }

// --- ambient choice used by the game loop ---
#include "world/weather.h"

// Silence until the weather chooses its loops.
void choose_ambient_sound() {}

// --- look here, used by the command keys ---
#include "world/look.h"

// Nothing is described until the look listing is built.
void look_at_cell(int, int) {}
void look_command() {}
