// Marker look-ups run for every stored local map and every encounter choice;
// the two tables are saved with the character.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "core/player_record.h"
#include "core/save_versions.h"
#include "world/markers.h"

namespace {

// Rows 0..rows-1 get cells whose x runs 1..3000 and whose y grows by one every 3000 rows, e.g. row
// 3001 is (2, 2).
void fill_markers(int rows) {
  clear_marker_table();
  for (int row = 0; row < rows; ++row) {
    marker_table[row].world_x = static_cast<uint16_t>(1 + row % 3000);
    marker_table[row].world_y = static_cast<uint16_t>(1 + row / 3000);
  }
}

void fill_area_effects(int rows) {
  clear_area_effects();
  for (int row = 0; row < rows; ++row) {
    AreaEffect& e = area_effect_table[row];
    e.type = area_kills;
    // Centres spread over 0..2999 by 0..1999 in steps of 211 and 97, and kinds cycle through
    // 600..629.
    e.world_x = (row * 211) % 3000;
    e.world_y = (row * 97) % 2000;
    e.radius = 100;
    e.creature_kind = 600 + row % 30;
    e.count = 1;
  }
}

void BM_MarkerIndexOfAMissingCellInAFullTable(benchmark::State& state) {
  fill_markers(marker_rows);
  // Cell x 3071 lies above every filled x, which is at most 3000, so the look-up finds no row.
  for (auto _ : state) benchmark::DoNotOptimize(marker_index(3071, 2047));
}
BENCHMARK(BM_MarkerIndexOfAMissingCellInAFullTable);

void BM_AreaKillCount(benchmark::State& state) {
  fill_area_effects(static_cast<int>(state.range(0)));
  // Kind 631 is outside 600..629, so no row matches the asked kind.
  for (auto _ : state) benchmark::DoNotOptimize(area_kill_count(1500, 1000, 631));
}
BENCHMARK(BM_AreaKillCount)->Arg(100)->Arg(area_effect_rows);

void BM_SaveAndLoadBothTables(benchmark::State& state) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "tarnveld_bench_markers";
  std::filesystem::create_directories(dir / "BENCH");
  // Everything is written in a temporary directory holding BENCH, the character_stem set below,
  // and that directory is removed afterwards.
  std::filesystem::current_path(dir);
  std::snprintf(character_stem, sizeof character_stem, "%s", "BENCH");
  player_record.save_version = save_version_current;
  fill_markers(5000);
  fill_area_effects(1000);
  for (auto _ : state) {
    save_markers();
    save_area_effects();
    load_markers();
  }
  // The directory is left before it is removed.
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAndLoadBothTables)->Unit(benchmark::kMillisecond);

}  // namespace
