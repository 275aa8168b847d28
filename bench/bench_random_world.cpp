// A whole random world for a new character, and naming its blocks.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/random.h"
#include "worldgen/place_names.h"
#include "worldgen/random_world.h"
#include "worldgen/worldgen.h"

namespace {

// No screen is open: the progress box draws nothing, so this is the generator alone.
void BM_GenerateRandomWorld(benchmark::State& state) {
  unsigned seed = 1;
  for (auto _ : state) {
    seed_random(seed++);
    if (generate_random_world() != 0) std::abort();
  }
  free_work_grid();
}
BENCHMARK(BM_GenerateRandomWorld)->Unit(benchmark::kMillisecond);

void BM_AssignAllNames(benchmark::State& state) {
  seed_random(7);
  if (generate_random_world() != 0) std::abort();
  free_work_grid();
  build_name_parts();
  for (auto _ : state) assign_all_names();
}
BENCHMARK(BM_AssignAllNames)->Unit(benchmark::kMillisecond);

}  // namespace
