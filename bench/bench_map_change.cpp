// Map changes and the per-turn update: zooming into a world cell whose local
// maps are all stored (nothing is generated), entering the world map clean
// and with 10,000 old traps to turn into pits, and one pass of CreatureMove
// over a full local map table with 500 live creatures.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_dir.h"
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/file_utils.h"
#include "core/game_loop.h"
#include "core/map_entry.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/terrain.h"
#include "world/zoom_store.h"

namespace {

// Every neighbour is stored, so the builder has nothing to generate.
int stored_map(int, int, int) { return 0; }

void BM_ZoomIntoStoredCell(benchmark::State& state) {
  BenchDir dir("bench_map_change");
  set_map_name("BIGMAP");
  for (int i = 0; i < LAYER_CELLS; ++i) world_layers.terrain_layer[i] = static_cast<uint8_t>(i % 7 == 0 ? 182 : 15);
  if (!save_map("BIGMAP")) std::abort();
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      ZoomMap_Clear();
      if (!save_zoommap(1000 + dx, 700 + dy, 1)) std::abort();
    }
  }
  load_map("BIGMAP");
  set_local_map_builder(stored_map);
  player_x = 1000;
  player_y = 700;
  for (auto _ : state) {
    zoom_in_timed(state);
  }
  set_local_map_builder(nullptr);
}
BENCHMARK(BM_ZoomIntoStoredCell)->Unit(benchmark::kMillisecond);

// The world saved clean, then its entries: `traps` old traps (DATA 5) on
// cells of their own.
void make_world(int traps) {
  set_map_name("BIGMAP");
  player_x = 1000;
  player_y = 700;
  std::memset(world_layers.terrain_layer, 15, LAYER_CELLS);
  std::memset(world_layers.memory_layer, terrain_unexplored, LAYER_CELLS);
  std::memset(crdata, 0, sizeof crdata);
  if (!save_map("BIGMAP")) std::abort();
  for (int i = 0; i < traps; ++i) {
    CrdataEntry& e = crdata[i];
    e.TYPE = entry_trap;
    e.x = static_cast<uint16_t>(500 + i % 200);
    e.y = static_cast<uint16_t>(400 + i / 200);
    e.DATA = 5;
    e.COUNT = 2;
  }
  if (!save_world_crdata()) std::abort();
}

void BM_EnterWorldMap(benchmark::State& state) {
  BenchDir dir("bench_map_change");
  int traps = static_cast<int>(state.range(0));
  make_world(traps);
  std::string clean_world(LAYER_CELLS, '\x0f');
  for (auto _ : state) {
    state.PauseTiming();
    // Every entry finds the traps old again.
    if (!write_whole_file("BENCH/WORLD.DAT", clean_world.data(), clean_world.size())) std::abort();
    state.ResumeTiming();
    GetMap(0);
    benchmark::DoNotOptimize(world_layers.world_terrain[layer_index(500, 400)]);
  }
  state.counters["trap_rows"] = traps;
}
BENCHMARK(BM_EnterWorldMap)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

// A full local table: 500 creatures, fires, cooking, carcass marks, items and
// plants spread over the block, up to the staging limit.
void fill_local_table() {
  std::memset(crdata, 0, sizeof crdata);
  for (int c = 0; c < kLiveCreatureRows; ++c) {
    creature_table[c] = CreatureRecord{};
    creature_table[c].body_class = static_cast<uint8_t>(c % 3 == 0 ? 1 : 7);
    creature_table[c].state = static_cast<uint8_t>(c % 5 == 0 ? 3 : 0);
  }
  for (int row = 0; row < kCrdataStagingLimit; ++row) {
    CrdataEntry& e = crdata[row];
    e.x = static_cast<uint16_t>(72 + (row * 37) % 320);
    e.y = static_cast<uint16_t>(72 + (row * 53) % 320);
    if (row < kLiveCreatureRows) {
      e.TYPE = entry_creature;
      e.DATA = kCreatureReferenceBase + row;
    } else if (row % 50 == 0) {
      e.TYPE = entry_fire;
      e.COUNT = 60000;
    } else if (row % 50 == 1) {
      e.TYPE = entry_preparing;
      e.Ready_Tick = 1 << 30;
    } else if (row % 50 == 2) {
      e.TYPE = entry_skinning_mark;
      e.DATA = player_record.day_counter;
    } else {
      e.TYPE = row % 2 ? entry_item : entry_field;
      e.DATA = 50;
      e.COUNT = 1;
    }
    e.COUNT = e.COUNT == 0 ? 1 : e.COUNT;
  }
}

void BM_CreatureMoveFullLocalTable(benchmark::State& state) {
  BenchDir dir("bench_map_change");
  set_map_name("ZOOMMAP");
  player_record.block_world_x = 1000;
  player_record.block_world_y = 700;
  player_x = 232;
  player_y = 232;
  for (int y = 72; y < 392; ++y)
    for (int x = 72; x < 392; ++x) world_layers.terrain_layer[layer_index(x, y)] = 15;
  fill_local_table();
  for (auto _ : state) {
    CreatureMove();
    benchmark::DoNotOptimize(crdata[0].COUNT);
  }
}
BENCHMARK(BM_CreatureMoveFullLocalTable)->Unit(benchmark::kMillisecond);

}  // namespace
