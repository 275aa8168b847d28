// Building local maps: zooming into a world cell whose 5 x 5 block has no
// stored map (all 25 maps built and stored), one build of a cell by its
// terrain, and growing the local elevation of the 7 x 7 cells.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_dir.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/file_utils.h"
#include "core/game_loop.h"
#include "core/map_entry.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "wilderness/wilderness.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/terrain.h"
#include "world/zoom_store.h"
#include "worldgen/local_elevation.h"
#include "worldgen/local_map_builder.h"
#include "worldgen/worldgen.h"

namespace {

// A world of every generated terrain: with region 1 each cell differs from
// its neighbours above and below (the most blending there can be), with a
// larger region whole areas of one terrain meet at their edges.
void mixed_world(int region = 1) {
  const int codes[] = {terrain_coniferous_forest,
                       terrain_heathland,
                       terrain_open_mire,
                       terrain_hill,
                       terrain_water_183,
                       terrain_spruce_mire,
                       terrain_cliff,
                       terrain_field,
                       terrain_lichenous_pine_forest,
                       terrain_pine_mire,
                       terrain_thicket,
                       terrain_cave};
  for (int y = 0; y < 2049; ++y) {
    for (int x = 0; x < 3073; ++x) {
      int i = layer_index(x, y);
      if (i < 0) continue;
      uint8_t code =
          static_cast<uint8_t>(region == 1 ? codes[(x / 2 + y * 5) % 12] : codes[(x / region + y / region * 5) % 12]);
      world_layers.terrain_layer[i] = code;
      world_layers.world_terrain[i] = code;
    }
  }
}

void forget_store() {
  std::remove("BENCH/ZOOMMAPS.DAT");
  std::remove("BENCH/ZOOMINDEX.DAT");
  forget_zoom_store_count();
}

// The player on the world map of cells of `cells` x `cells` world cells of
// one terrain, with the plant kinds a character in play has.
void on_the_world_map(int cells) {
  define_object_kinds();
  load_flora_definitions();
  set_map_name("BIGMAP");
  mixed_world(cells);
  if (!save_map("BIGMAP")) std::abort();
  load_map("BIGMAP");
  set_local_map_builder(nullptr);
  player_x = 1000;
  player_y = 700;
}

void BM_ZoomIntoUnstoredBlock(benchmark::State& state) {
  BenchDir dir("bench_local_maps");
  on_the_world_map(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    forget_store();
    state.ResumeTiming();
    zoom_in_timed(state);
  }
}
// Cells of 1 and 3 x 3 world cells of one terrain.
BENCHMARK(BM_ZoomIntoUnstoredBlock)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// Zooming out is refused while a stranger is near the player, and the
// animals the block was built with come near now and then: they are put
// out of reach first, on the block still.
void send_strangers_away() {
  constexpr int out_of_reach = 40;
  for (int row = 0; row < kCrdataRows; ++row) {
    CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_creature || std::abs(e.x - player_x) + std::abs(e.y - player_y) > out_of_reach) continue;
    e.x = static_cast<uint16_t>(player_x + out_of_reach);
    e.y = static_cast<uint16_t>(player_y + out_of_reach);
    note_crdata_row_changed(row);
  }
}

// Zooming out of a block built on the first zoom: the save the map change
// asks for (the block split into the store, the creatures, the character's
// files) and the world map loaded again; the zoom back in is not timed.
void BM_ZoomOutOfABuiltBlock(benchmark::State& state) {
  BenchDir dir("bench_local_maps");
  on_the_world_map(static_cast<int>(state.range(0)));
  terrain_map(0, 0);
  GetMap(0);
  send_strangers_away();
  for (auto _ : state) {
    terrain_map(0, 0);
    GetMap(0);
    state.PauseTiming();
    if (!is_world_map()) {
      state.SkipWithError("the zoom out did not leave the block");
      break;
    }
    terrain_map(0, 0);
    GetMap(0);
    send_strangers_away();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ZoomOutOfABuiltBlock)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_TerrainMake(benchmark::State& state) {
  BenchDir dir("bench_local_maps");
  define_object_kinds();
  int code = static_cast<int>(state.range(0));
  std::memset(world_layers.world_terrain, code, LAYER_CELLS);
  world_layers.world_terrain[layer_index(1000, 699)] = terrain_heathland;
  local_map_build.world_x = 1000;
  local_map_build.world_y = 700;
  make_local_elevation(697, 997);
  compute_height_plane(0, 0);
  for (auto _ : state) {
    terrain_make(terrain_name(code), "ZOOM", "0", "6");
    benchmark::DoNotOptimize(local_map_buffer.terrain_plane[32][32]);
  }
  state.SetLabel(terrain_name(code));
}
BENCHMARK(BM_TerrainMake)
    ->Arg(terrain_coniferous_forest)
    ->Arg(terrain_open_mire)
    ->Arg(terrain_water_183)
    ->Arg(terrain_cave)
    ->Unit(benchmark::kMicrosecond);

// A village or fortified village cell of the densest plan, built whole with
// its buildings, pens and people. The tubs of the saunas are registered
// objects, so the table is emptied between builds, untimed.
void BM_BuildSettlementCell(benchmark::State& state) {
  BenchDir dir("bench_local_maps");
  define_object_kinds();
  int code = static_cast<int>(state.range(0));
  std::memset(world_layers.world_terrain, terrain_coniferous_forest, LAYER_CELLS);
  world_layers.world_terrain[layer_index(1000, 700)] = static_cast<uint8_t>(code);
  std::memset(culture_map, culture_driikilainen, sizeof culture_map);
  local_map_build.world_x = 1000;
  local_map_build.world_y = 700;
  make_local_elevation(697, 997);
  compute_height_plane(0, 0);
  for (auto _ : state) {
    state.PauseTiming();
    std::memset(unique_object_table, 0, sizeof unique_object_table);
    state.ResumeTiming();
    terrain_make(terrain_name(code), "ZOOM", "0", "6");
    benchmark::DoNotOptimize(local_map_buffer.terrain_plane[32][32]);
  }
  state.SetLabel(terrain_name(code));
}
BENCHMARK(BM_BuildSettlementCell)->Arg(terrain_village)->Arg(terrain_fortified_village)->Unit(benchmark::kMicrosecond);

void BM_MakeLocalElevation(benchmark::State& state) {
  BenchDir dir("bench_local_maps");
  define_object_kinds();
  mixed_world();
  for (auto _ : state) {
    make_local_elevation(697, 997);
    benchmark::DoNotOptimize(elevation_field[200][200]);
  }
}
BENCHMARK(BM_MakeLocalElevation)->Unit(benchmark::kMicrosecond);

}  // namespace
