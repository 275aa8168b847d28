// One template look-up over the game's full template set: the files are read
// anew on every look-up, so this is the cost of every message the game shows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>

#include "game_copy.h"
#include "screen/templates.h"

namespace {

void BM_MsgLookup(benchmark::State& state) {
  if (!enter_scratch_game_dir()) {
    state.SkipWithError("game directory missing");
    return;
  }
  message_context = {-1, 0, 0, 0, -1, 0, 0, 0};
  for (auto _ : state) benchmark::DoNotOptimize(msg("OUT_OF_ITEMS"));
}
BENCHMARK(BM_MsgLookup);

// A key that no file holds: every line of every file is read.
void BM_MsgMissingKey(benchmark::State& state) {
  if (!enter_scratch_game_dir()) {
    state.SkipWithError("game directory missing");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(msg("NO_SUCH_KEY_ANYWHERE"));
}
BENCHMARK(BM_MsgMissingKey);

}  // namespace
