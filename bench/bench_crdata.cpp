// The map table at its local-map limit: adding (stacking or a new row) and finding.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"

namespace {

// 1,899 items, each a thing of its own, over the squares of one local map, so the
// next entry brings that map to its limit of 1,900 without a purge.
void fill_one_local_map() {
  std::snprintf(player_record.map_name, sizeof player_record.map_name, "ZOOMMAP");
  std::memset(crdata, 0, sizeof crdata);
  for (int row = 0; row < kLocalMapEntryLimit - 1; ++row) {
    ObjectRecord& r = unique_object_table[row];
    clear_object_record(&r);
    r.TYPE = category_tool;
    std::snprintf(r.ocdescr, sizeof r.ocdescr, "Thing %d", row);
    CrdataEntry& e = crdata[row];
    e.TYPE = entry_item;
    e.x = static_cast<uint16_t>(200 + row % 64);
    e.y = static_cast<uint16_t>(200 + row / 64);
    e.DATA = kUniqueIdBase + row;
    e.COUNT = 1;
  }
}

void BM_AddStackingItem(benchmark::State& state) {
  fill_one_local_map();
  const CrdataEntry& target = crdata[1000];
  for (auto _ : state) {
    int row = add_crdata_entry(entry_item, target.x, target.y, target.DATA, 1);
    benchmark::DoNotOptimize(row);
    crdata[row].COUNT = 1;
  }
}
BENCHMARK(BM_AddStackingItem);

void BM_AddNewEntry(benchmark::State& state) {
  fill_one_local_map();
  for (auto _ : state) {
    int row = add_crdata_entry(entry_fire, 230, 230, 0, 10);
    benchmark::DoNotOptimize(row);
    clear_crdata_row(row);
  }
}
BENCHMARK(BM_AddNewEntry);

void BM_FindEntryMissing(benchmark::State& state) {
  fill_one_local_map();
  for (auto _ : state) benchmark::DoNotOptimize(find_crdata_entry(entry_fire, 230, 230));
}
BENCHMARK(BM_FindEntryMissing);

void BM_FindEntryNearPlayer(benchmark::State& state) {
  fill_one_local_map();
  player_x = 220;
  player_y = 210;
  for (auto _ : state) benchmark::DoNotOptimize(find_crdata_entry(entry_item, 0, 0));
}
BENCHMARK(BM_FindEntryNearPlayer);

}  // namespace
