// The creature templates of kinds 500..999 are generated anew at every entry
// into the world: 43 kinds with their clothes and gear, the rest cleared rows.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_dir.h"
#include "core/object_kinds.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "world/culture_codes.h"
#include "world/layers.h"

namespace {

void BM_GenerateTemplates(benchmark::State& state) {
  BenchDir dir("tarnveld_bench_generation");
  set_kind_directory("BENCH");
  define_object_kinds();
  std::strcpy(player_record.map_name, "BIGMAP");
  player_x = 1200;
  player_y = 700;
  set_culture_at(player_x, player_y, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    docreatures();  // every world entry makes the generated rows anew
    benchmark::DoNotOptimize(creature_templates[creature_template_rows - 1].kind_code);
  }
}
BENCHMARK(BM_GenerateTemplates)
    ->Arg(culture_kaumolainen)
    ->Arg(culture_driikilainen)
    ->Arg(culture_vagabond)
    ->Unit(benchmark::kMillisecond);

}  // namespace
