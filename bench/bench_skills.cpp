// Looking a skill up in the skills file, which is read again on every call:
// the first skill of the file and the last.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/player_record.h"
#include "game_copy.h"
#include "health/health.h"
#include "health/skill_codes.h"

namespace {
bool in_game_dir() {
  static bool ok = enter_scratch_game_dir();
  return ok;
}

void read_definition(benchmark::State& state, const char* name, int mode) {
  if (!in_game_dir()) {
    state.SkipWithError("no game directory");
    return;
  }
  player_record.strength = player_record.agility = player_record.dexterity = 12;
  for (auto _ : state) benchmark::DoNotOptimize(read_skill_definition(-1, name, mode));
}
}  // namespace

BENCHMARK_CAPTURE(read_definition, first_start_value, "DODGE", definition_start_value);
BENCHMARK_CAPTURE(read_definition, last_start_value, "THROWING", definition_start_value);
BENCHMARK_CAPTURE(read_definition, last_key, "THROWING", definition_key);
