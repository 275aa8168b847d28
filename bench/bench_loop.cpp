// The game loop: one pass for a plain turn ('.') on a local map, with the
// world's turn, the view update and the command read through SDL's queue.
#include <benchmark/benchmark.h>

#include "local_map_pass.h"

namespace {

void BM_LoopPassPlainTurnLocal(benchmark::State& state) {
  if (!prepare_local_map_pass()) {
    state.SkipWithError("no screen");
    return;
  }
  push_rest_key();
  game_loop_pass();  // the first rest: every later pass charges a plain turn
  for (auto _ : state) {
    push_rest_key();
    benchmark::DoNotOptimize(game_loop_pass());
  }
}

BENCHMARK(BM_LoopPassPlainTurnLocal)->Unit(benchmark::kMicrosecond);

}  // namespace
