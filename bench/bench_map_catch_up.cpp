// Entering a village map after forty days away: the catch-up of the map and
// of every creature, and its 500 silent passes of the whole map.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "local_map_pass.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain.h"

namespace {

// The first 30 of the 70 creature rows set up below are people; the other 40 are animals.
constexpr int villagers = 30;
constexpr int animals = 40;
// These extra entries are scattered after the village's rows, so the catch-up passes 1500 items
// and plants besides the creatures.
constexpr int other_entries = 1500;
constexpr int days_away = 40;

// These snapshots of the populated tables are copied back before every timed iteration, so each
// one starts from the same state, forty days stale.
CrdataEntry saved_crdata[kCrdataRows];
CreatureRecord saved_creatures[kLiveCreatureRows];
int32_t saved_ids[kLiveCreatureRows];

void populate() {
  std::memset(crdata, 0, sizeof crdata);
  player_record.speed = 2;
  player_record.day_counter = 200;
  // A world cell of its own, whose marker keeps the day of the last visit.
  player_record.block_world_x = 1000;
  player_record.block_world_y = 700;
  seed_random(17);
  int row = place_village(villagers, animals);
  for (int c = 0; c < villagers + animals; ++c) {
    CreatureRecord& cr = creature_table[c];
    const bool person = c < villagers;
    cr.Pakene = 30;
    cr.Karta = 20;
    // People get 0. Animals whose index divides by five get 0x2 and the rest get 0x100, e.g.
    // creature 30 gets 0x2 and creature 31 gets 0x100.
    cr.ruokavalio[0] = person ? 0 : c % 5 == 0 ? 0x2 : 0x100;
    // Both days become 200 - 40 = 160, the same day the marker below records as the last visit.
    cr.day_stored = cr.arrival_day = player_record.day_counter - days_away;
  }
  scatter_items_and_plants(row, other_entries);
  int m = marker_index(player_world_x(), player_world_y());
  marker_table[m].world_x = static_cast<uint16_t>(player_world_x());
  marker_table[m].world_y = static_cast<uint16_t>(player_world_y());
  marker_table[m].visit_day = static_cast<uint16_t>(player_record.day_counter - days_away);
  std::memcpy(saved_crdata, crdata, sizeof crdata);
  std::memcpy(saved_creatures, creature_table, sizeof creature_table);
  std::memcpy(saved_ids, creature_source_ids, sizeof saved_ids);
}

void BM_EnterVillageAfterFortyDays(benchmark::State& state) {
  if (!prepare_local_map_pass()) {
    state.SkipWithError("no screen");
    return;
  }
  populate();
  for (auto _ : state) {
    // Restoring the snapshots is untimed, so only map_catch_up and cre_maintenance are measured.
    state.PauseTiming();
    std::memcpy(crdata, saved_crdata, sizeof crdata);
    std::memcpy(creature_table, saved_creatures, sizeof creature_table);
    std::memcpy(creature_source_ids, saved_ids, sizeof saved_ids);
    forget_creature_entry_rows();
    state.ResumeTiming();
    map_catch_up();
    cre_maintenance();
  }
}
// Only three iterations run, each a full catch-up from the restored state.
BENCHMARK(BM_EnterVillageAfterFortyDays)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
