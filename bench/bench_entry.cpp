// Entering the world map: a clean character against one whose world entries
// hold 10,000 old traps, each of which map entry turns into a trap pit.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/crdata.h"
#include "core/file_utils.h"
#include "core/map_entry.h"
#include "core/player_record.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain.h"

namespace {

struct BenchDir {
  std::string root;
  BenchDir() {
    char pattern[] = "/tmp/bench_entry_XXXXXX";
    root = mkdtemp(pattern);
    if (chdir(root.c_str()) != 0) std::abort();
    std::strcpy(character_stem, "BENCH");
    mkdir("BENCH", 0755);
    player_record.month = 6;
    build_terrain_table(6);
    if (!copy_file(TARNVELD_GAME_DIR "/linedist.arr", "linedist.arr")) std::abort();
  }
  ~BenchDir() {
    std::string command = "rm -rf '" + root + "'";
    if (std::system(command.c_str()) != 0) std::abort();
  }
};

// The world saved clean, then its entries: `traps` old traps (DATA 5) on
// cells of their own.
void make_world(int traps) {
  std::memset(player_record.map_name, 0, sizeof player_record.map_name);
  std::memcpy(player_record.map_name, "BIGMAP", 6);
  player_x = 1000;
  player_y = 700;
  std::memset(world_layers.terrain_layer, 15, LAYER_CELLS);
  std::memset(world_layers.memory_layer, TERRAIN_UNEXPLORED, LAYER_CELLS);
  std::memset(crdata, 0, sizeof crdata);
  if (!save_map("BIGMAP")) std::abort();
  for (int i = 0; i < traps; ++i) {
    CrdataEntry& e = crdata[i];
    e.TYPE = kEntryTrap;
    e.x = static_cast<uint16_t>(500 + i % 200);
    e.y = static_cast<uint16_t>(400 + i / 200);
    e.DATA = 5;
    e.COUNT = 2;
  }
  if (!save_world_crdata()) std::abort();
}

void BM_EnterWorldMap(benchmark::State& state) {
  BenchDir dir;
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

}  // namespace
