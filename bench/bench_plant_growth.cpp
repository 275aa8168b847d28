// The plants' day: one pass of growth over a full map table of patches, and
// entering a map of patches after forty days away (forty passes and the rest
// of the catch-up).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creatures.h"
#include "local_map_pass.h"
#include "wilderness/wilderness.h"
#include "world/markers.h"

namespace {

constexpr int plant_kinds = 20;
constexpr int days_away = 40;
constexpr int map_patches = 1800;  // a local map's share of the table, and some

CrdataEntry saved_crdata[kCrdataRows];

// Kinds of every season: sprouting in months 3..7, withering 8..11, some flowering.
void define_kinds() {
  for (int k = 0; k < plant_kinds; ++k) {
    ObjectRecord& r = unique_object_table[k];
    clear_object_record(&r);
    r.TYPE = category_plant;
    r.ESINE = k % 4 == 0 ? type_grain_plant : type_plant;
    std::snprintf(r.ocdescr, sizeof r.ocdescr, "Plant %d", k);
    r.squeeze = static_cast<uint8_t>(3 + k % 5);
    r.warmth = static_cast<uint8_t>(8 + k % 4);
    r.tear = static_cast<uint8_t>(30 + 5 * k);
    r.use_state = static_cast<int16_t>(k % 3);
  }
}

// Rows of patches in every state, from row 0 on.
void fill_patches(int rows) {
  std::memset(crdata, 0, sizeof crdata);
  constexpr int types[] = {entry_field, entry_field, entry_dormant_patch, entry_picked_patch};
  for (int row = 0; row < rows; ++row) {
    CrdataEntry& e = crdata[row];
    e.TYPE = static_cast<uint8_t>(types[row % 4]);
    e.x = static_cast<uint16_t>(80 + draw_rand() % 300);
    e.y = static_cast<uint16_t>(80 + draw_rand() % 300);
    e.DATA = kUniqueIdBase + row % plant_kinds;
    e.COUNT = static_cast<uint16_t>(1 + row % 12);
    e.Ready_Day = static_cast<uint16_t>(row % 3 == 0 ? 0 : player_record.day_counter + row % 90 - 45);
    e.Activity = static_cast<uint8_t>(row % 7);
  }
  std::memcpy(saved_crdata, crdata, sizeof crdata);
}

void BM_DailyPlantGrowthFullTable(benchmark::State& state) {
  seed_random(5);
  player_record.day_counter = 400;
  player_record.month = 9;
  player_record.day = 20;
  define_kinds();
  fill_patches(kCrdataRows);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(crdata, saved_crdata, sizeof crdata);
    state.ResumeTiming();
    daily_plant_growth();
  }
}
BENCHMARK(BM_DailyPlantGrowthFullTable)->Unit(benchmark::kMillisecond);

void BM_EnterAMapOfPatchesAfterFortyDays(benchmark::State& state) {
  if (!prepare_local_map_pass()) {
    state.SkipWithError("no screen");
    return;
  }
  seed_random(9);
  player_record.day_counter = 400;
  player_record.month = 7;
  player_record.day = 10;
  player_record.block_world_x = 1000;
  player_record.block_world_y = 700;
  define_kinds();
  fill_patches(map_patches);
  const int m = marker_index(player_world_x(), player_world_y());
  marker_table[m].world_x = static_cast<uint16_t>(player_world_x());
  marker_table[m].world_y = static_cast<uint16_t>(player_world_y());
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(crdata, saved_crdata, sizeof crdata);
    marker_table[m].visit_day = static_cast<uint16_t>(player_record.day_counter - days_away);
    state.ResumeTiming();
    map_catch_up();
  }
}
BENCHMARK(BM_EnterAMapOfPatchesAfterFortyDays)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
