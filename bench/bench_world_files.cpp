// Loading and saving the world map: the two 6 MB layer files, the entries and
// the culture map of a character directory.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/player_record.h"
#include "creatures/creature_file.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain.h"

namespace {

// A character directory in a fresh temporary working directory, with a
// world saved once by the game itself.
struct BenchWorld {
  std::string root;
  BenchWorld() {
    char pattern[] = "/tmp/bench_world_XXXXXX";
    root = mkdtemp(pattern);
    if (chdir(root.c_str()) != 0) std::abort();
    std::strcpy(character_stem, "BENCH");
    mkdir("BENCH", 0755);
    // A character always has a creature file; saving a map writes its creatures there.
    char creatures[512];
    if (!creature_file_path(creatures, sizeof creatures)) std::abort();
    std::FILE* file = std::fopen(creatures, "wb");
    if (!file) std::abort();
    std::fclose(file);
    std::strcpy(player_record.map_name, "BIGMAP");
    build_terrain_table(6);
    for (int i = 0; i < LAYER_CELLS; ++i) {
      world_layers.terrain_layer[i] = static_cast<uint8_t>(i % 7 == 0 ? 182 : 15);
      world_layers.memory_layer[i] = 32;
    }
    if (!save_map("BIGMAP") || !write_culture_map()) std::abort();
  }
  ~BenchWorld() {
    std::string command = "rm -rf '" + root + "'";
    if (std::system(command.c_str()) != 0) std::abort();
  }
};

BenchWorld& bench_world() {
  static BenchWorld world;
  return world;
}

void BM_LoadWorldMap(benchmark::State& state) {
  bench_world();
  for (auto _ : state) {
    load_map("BIGMAP");
    benchmark::DoNotOptimize(world_layers.world_terrain[12345]);
  }
  state.SetBytesProcessed(state.iterations() * int64_t{2 * LAYER_CELLS});
}
BENCHMARK(BM_LoadWorldMap)->Unit(benchmark::kMillisecond);

void BM_SaveWorldMap(benchmark::State& state) {
  bench_world();
  for (auto _ : state) {
    if (!save_map("BIGMAP")) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(state.iterations() * int64_t{2 * LAYER_CELLS});
}
BENCHMARK(BM_SaveWorldMap)->Unit(benchmark::kMillisecond);

void BM_SetWorldCell(benchmark::State& state) {
  bench_world();
  load_map("BIGMAP");
  int n = 0;
  for (auto _ : state) {
    set_world_cell(1000 + (n++ % 50), 700, 31);
  }
}
BENCHMARK(BM_SetWorldCell)->Unit(benchmark::kMillisecond);

}  // namespace
