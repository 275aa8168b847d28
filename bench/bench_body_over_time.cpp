// The body over time: a twelve-hour sleep on a village map (every two minutes
// the clock, the body's costs and a pass of the creatures, the hourly upkeep
// and the save and reload of the map before it), and the per-turn pace,
// fatigue and energy pass over a full live-creature table.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_dir.h"
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/game_clock.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "local_map_pass.h"
#include "screen/messages.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/weather.h"

namespace {

constexpr int villagers = 30;
constexpr int animals = 40;
constexpr int other_entries = 1500;

CrdataEntry saved_crdata[kCrdataRows];
CreatureRecord saved_creatures[kLiveCreatureRows];

// Houses in the middle, villagers at home and animals about, and what a
// lived-in map holds besides.
void populate_village() {
  std::memset(crdata, 0, sizeof crdata);
  seed_random(17);
  const int row = place_village(villagers, animals);
  for (int c = 0; c < villagers + animals; ++c) creature_table[c].energy = 3000;
  scatter_items_and_plants(row, other_entries);
  std::memcpy(saved_crdata, crdata, sizeof crdata);
  std::memcpy(saved_creatures, creature_table, sizeof creature_table);
}

void BM_TwelveHourSleepInAVillage(benchmark::State& state) {
  if (!prepare_local_map_pass()) {
    state.SkipWithError("no screen");
    return;
  }
  BenchDir dir("bench_sleep");
  populate_village();
  more_prompt_off = 1;
  long long minutes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(crdata, saved_crdata, sizeof crdata);
    std::memcpy(creature_table, saved_creatures, sizeof creature_table);
    PlayerRecord& p = player_record;
    p.exhaustion = 1500;
    p.thirst = 0;
    p.energy = 5000;
    p.stomach = 255;
    p.posture = posture_upright;
    p.outdoor_temperature = 20.0f;
    p.felt_warmth = 25;
    wet_day = 0;
    precipitating = 0;
    night_safety = 1;
    const int start = p.total_minutes;
    state.ResumeTiming();
    Sleep(0);
    minutes += player_record.total_minutes - start;
  }
  state.counters["minutes_slept"] =
      benchmark::Counter(static_cast<double>(minutes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TwelveHourSleepInAVillage)->Unit(benchmark::kMillisecond);

// Every live row a creature at a pace of its own, carrying a little.
void fill_live_bodies() {
  for (int c = 0; c < kLiveCreatureRows; ++c) {
    CreatureRecord& cr = creature_table[c];
    cr = CreatureRecord{};
    cr.body_class = body_deer;
    cr.end = static_cast<uint8_t>(8 + c % 10);
    cr.Load = static_cast<uint8_t>(c % 40);
    cr.energy = 2000;
    cr.Fatigue = static_cast<float>(c % 100);
  }
}

void BM_PerTurnPaceFatigueAndEnergy(benchmark::State& state) {
  fill_live_bodies();
  for (auto _ : state) {
    for (int c = 0; c < kLiveCreatureRows; ++c) {
      update_fatigue(c, 6);
      spend_energy(c, 1);
      set_pace(c, c % 11);
    }
    benchmark::DoNotOptimize(creature_table[kLiveCreatureRows - 1].Fatigue);
  }
}
BENCHMARK(BM_PerTurnPaceFatigueAndEnergy)->Unit(benchmark::kMicrosecond);

}  // namespace
