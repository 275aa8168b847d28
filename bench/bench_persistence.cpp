// Saving and loading a character directory, and the local block taken out of
// and put back into the store.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/zoom_store.h"

namespace {

// A character on the world map in a directory of its own under /tmp.
void make_bench_character(const char* map_name) {
  static std::string directory;
  if (directory.empty()) {
    char pattern[] = "/tmp/tarnveld_bench_XXXXXX";
    directory = mkdtemp(pattern);
    if (chdir(directory.c_str()) != 0) std::abort();
  }
  std::strcpy(character_stem, "BENCH");
  mkdir("BENCH", 0755);
  clear_player_record();
  std::strcpy(player_record.name, "Bench");
  std::memcpy(player_record.map_name, map_name, std::strlen(map_name) + 1);
  player_record.block_world_x = 1000;
  player_record.block_world_y = 700;
  player_x = player_y = 232;
  std::memset(world_layers.terrain_layer, terrain_ground, LAYER_CELLS);
  std::memset(world_layers.world_terrain, terrain_ground, LAYER_CELLS);
  std::memset(world_layers.memory_layer, terrain_unexplored, LAYER_CELLS);
  std::memset(crdata, 0, sizeof crdata);
  for (int row = 0; row < 5000; ++row) {
    ObjectRecord& r = unique_object_table[row];
    r.TYPE = category_weapon;
    std::snprintf(r.ocdescr, sizeof r.ocdescr, "Thing %d", row);
  }
  clear_marker_table();
}

void BM_SaveCharacter(benchmark::State& state) {
  make_bench_character("BIGMAP");
  for (auto _ : state) benchmark::DoNotOptimize(save_character(1));
}
BENCHMARK(BM_SaveCharacter)->Unit(benchmark::kMillisecond);

void BM_LoadCharacter(benchmark::State& state) {
  make_bench_character("BIGMAP");
  save_character(1);
  for (auto _ : state) load_character();
}
BENCHMARK(BM_LoadCharacter)->Unit(benchmark::kMillisecond);

// 25 stored maps of 400 entries each around the block's centre.
void store_bench_block() {
  for (int by = -2; by <= 2; ++by) {
    for (int bx = -2; bx <= 2; ++bx) {
      ZoomMap_Clear();
      for (int i = 0; i < 400; ++i) {
        CrdataEntry& e = local_map_buffer.entries[i];
        e.TYPE = 1;
        e.x = static_cast<uint16_t>(i % 64);
        e.y = static_cast<uint16_t>(i / 64);
        e.DATA = 50000 + i;
        e.COUNT = 1;
      }
      save_zoommap(1000 + bx, 700 + by, 1);
    }
  }
}

void BM_AssembleLocalBlock(benchmark::State& state) {
  make_bench_character("ZOOMMAP");
  store_bench_block();
  for (auto _ : state) {
    std::memset(crdata, 0, sizeof crdata);
    assemble_local_area(1000, 700);
  }
}
BENCHMARK(BM_AssembleLocalBlock)->Unit(benchmark::kMillisecond);

void BM_SplitLocalBlock(benchmark::State& state) {
  make_bench_character("ZOOMMAP");
  store_bench_block();
  assemble_local_area(1000, 700);
  for (auto _ : state) split_local_area();
}
BENCHMARK(BM_SplitLocalBlock)->Unit(benchmark::kMillisecond);

}  // namespace
