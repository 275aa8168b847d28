// Creature turns on a local map: one game-loop pass with a hundred active
// creatures among the things of a lived-in map, the reachability trial walk,
// and the terrain search that finds nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/creature_predicates.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "local_map_pass.h"
#include "screen/messages.h"
#include "world/terrain.h"

namespace {

constexpr int creatures_on_map = 100;
constexpr int other_entries = 1500;

// A hundred awake animals spread over the block among items and plants.
void populate() {
  std::memset(crdata, 0, sizeof crdata);
  player_record.speed = 2;
  seed_random(11);
  catch_up_value = 0;
  int row = 0;
  for (int c = 0; c < creatures_on_map; ++c) {
    CreatureRecord& cr = creature_table[c];
    cr = CreatureRecord{};
    cr.body_class = 2;
    cr.kind_code = 600 + c % 30;
    cr.speed_base = static_cast<uint8_t>(20 + (c % 3) * 20);
    cr.hrg = 14;
    cr.daily_rhythm = 1;
    cr.Pakene = 30;
    cr.Karta = 20;
    cr.Paino = 40.0f;
    cr.end = 10;
    cr.ruokavalio[0] = c % 5 == 0 ? 0x2 : 0x100;
    CrdataEntry& e = crdata[row++];
    e.TYPE = entry_creature;
    e.x = static_cast<uint16_t>(100 + (c % 10) * 28);
    e.y = static_cast<uint16_t>(100 + (c / 10) * 28);
    e.DATA = 1000 + c;
    e.COUNT = 1;
  }
  scatter_items_and_plants(row, other_entries);
}

void BM_LoopPassHundredCreatures(benchmark::State& state) {
  if (!prepare_local_map_pass()) {
    state.SkipWithError("no screen");
    return;
  }
  populate();
  push_rest_key();
  game_loop_pass();
  for (auto _ : state) {
    push_rest_key();
    benchmark::DoNotOptimize(game_loop_pass());
  }
}
BENCHMARK(BM_LoopPassHundredCreatures)->Unit(benchmark::kMillisecond);

// The creatures' share of the pass: one tick of the world alone.
void BM_CreatureMoveHundredCreatures(benchmark::State& state) {
  if (!prepare_local_map_pass()) {
    state.SkipWithError("no screen");
    return;
  }
  populate();
  // Turn after turn the animals come within the player's hearing: their news
  // must not wait at a more-prompt for a key no one presses.
  more_prompt_off = 1;
  for (auto _ : state) CreatureMove();
  more_prompt_off = 0;
}
BENCHMARK(BM_CreatureMoveHundredCreatures)->Unit(benchmark::kMillisecond);

void BM_CanReach(benchmark::State& state) {
  if (!prepare_local_map_pass()) {
    state.SkipWithError("no screen");
    return;
  }
  populate();
  int x = creature_x(0), y = creature_y(0);
  for (auto _ : state) benchmark::DoNotOptimize(can_reach(0, x + 30, y + 20));
}
BENCHMARK(BM_CanReach)->Unit(benchmark::kMicrosecond);

void BM_FindTerrainNearNoMatch(benchmark::State& state) {
  if (!prepare_local_map_pass()) {
    state.SkipWithError("no screen");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(find_terrain_near(230, 230, 100, terrain_sleeping_bunk, terrain_sleeping_bunk));
}
BENCHMARK(BM_FindTerrainNearNoMatch)->Unit(benchmark::kMillisecond);

}  // namespace
