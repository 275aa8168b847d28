// The backup a requirement collection writes before it takes anything, and
// the restore that puts the pack back, with every unique-object row in use.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "items/requirements.h"

namespace {

void BM_CollectBackupAndRestore(benchmark::State& state) {
  char pattern[] = "/tmp/tarnveld_bench_collect_XXXXXX";
  const std::string dir = mkdtemp(pattern);
  if (chdir(dir.c_str()) != 0) std::abort();
  for (int row = 0; row < kUniqueObjectCount; ++row) {
    ObjectRecord& r = unique_object_table[row];
    r = {};
    r.TYPE = category_timber;
    std::snprintf(r.ocdescr, sizeof r.ocdescr, "Thing %d", row);
  }
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    player_record.inventory_ids[slot] = kUniqueIdBase + slot * 400;
    player_record.inventory_counts[slot] = 3;
  }
  for (auto _ : state) {
    if (!save_collect_backup()) state.SkipWithError("the backup could not be written");
    player_record.inventory_counts[0] = 1;
    restore_collect_backup();
    benchmark::DoNotOptimize(player_record.inventory_counts[0]);
  }
  std::remove("COLLECT.PLR");
  std::remove("COLLECT2.PLR");
  rmdir(dir.c_str());
}
BENCHMARK(BM_CollectBackupAndRestore)->Unit(benchmark::kMillisecond);

}  // namespace
