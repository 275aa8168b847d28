// The map view: one full redraw on a local map and on the world map, and one
// field-of-vision recompute on each, over a varied fixture landscape.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "bench_screen.h"
#include "core/crdata.h"
#include "core/player_record.h"
#include "core/random.h"
#include "screen/draw.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "world/layers.h"
#include "world/map_objects.h"
#include "world/terrain.h"
#include "world/view.h"
#include "world/vision.h"

namespace {

// Code 250 is listed twice, so it fills two of the fifteen slots the patch picker chooses from.
constexpr int landscape[] = {250, 250, 15, 3, 16, 233, 235, 236, 182, 238, 13, 18, 251, 91, 228};

// Clears the name first and copies at most one byte less than its size, so the stored name always
// ends in a zero byte.
void set_map(const char* name, int x, int y) {
  std::memset(player_record.map_name, 0, sizeof player_record.map_name);
  std::memcpy(
      player_record.map_name, name,
      std::strlen(name) < sizeof player_record.map_name ? std::strlen(name) : sizeof player_record.map_name - 1);
  player_x = x, player_y = y, facing = 2;
}

// Patches of terrain 4 x 4 cells around both places the benchmarks stand on.
void fill_landscape(int cx, int cy) {
  // The fixed seed lays the same landscape on every run. Each axis has 16 patch corners, at -30,
  // -26, … up to +30, so 256 patches cover from 30 cells before the centre to 33 cells after it.
  seed_random(3);
  for (int y = cy - 30; y <= cy + 30; y += 4)
    for (int x = cx - 30; x <= cx + 30; x += 4) {
      const int code = landscape[random_below(sizeof landscape / sizeof landscape[0])];
      for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 4; ++dx) {
          const int i = layer_index(x + dx, y + dy);
          world_layers.terrain_layer[i] = static_cast<uint8_t>(code);
          // About one cell in three is raised to 20 or more; the rest stay at 0.
          world_layers.height_layer[i] = static_cast<uint8_t>(random_below(3) == 0 ? 20 + random_below(10) : 0);
          world_layers.ground_layer[i] = static_cast<uint8_t>(random_below(3));
        }
    }
}

bool prepare() {
  // Runs once and is shared by all four benchmarks. Cells outside the two patch areas keep terrain
  // 250 and memory 32.
  static bool ready = [] {
    if (!open_headless_game_screen()) return false;
    load_sprites();
    build_terrain_table(7);
    derive_tile_variants();
    build_ray_patterns();
    player_record.month = 7;
    player_record.hour = 12;
    std::memset(world_layers.terrain_layer, 250, LAYER_CELLS);
    std::memset(world_layers.memory_layer, 32, LAYER_CELLS);
    std::memset(crdata, 0, sizeof crdata);
    fill_landscape(200, 200);
    fill_landscape(1000, 700);
    // Puts 40 entries in x 190–209 and y 190–209, around the local view's spot. For example, i 21
    // gives x 191, y 200. Types alternate between 8 and 99 by parity.
    for (int i = 0; i < 40; ++i) {
      crdata[i].x = static_cast<uint16_t>(190 + i % 20), crdata[i].y = static_cast<uint16_t>(190 + i / 2 % 20);
      crdata[i].TYPE = i % 2 == 0 ? 8 : 99;
      crdata[i].COUNT = 100;
    }
    read_ray_lengths(20);
    // False when either the screen or the tile sheet is missing.
    return screen_surface != nullptr && tile_sheet != nullptr;
  }();
  return ready;
}

void redraw(benchmark::State& state, const char* map, int x, int y) {
  if (!prepare()) {
    state.SkipWithError("no screen or sheets");
    return;
  }
  set_map(map, x, y);
  // Vision is computed once before timing, so the timed loop measures drawing only.
  compute_field_of_vision();
  for (auto _ : state) {
    draw_terrain_passes();
    draw_map_objects();
    draw_player_figure();
    // The world map skips the front pass, so its redraw has one pass fewer.
    if (!is_world_map()) draw_front_pass();
    benchmark::ClobberMemory();
  }
}

void field_of_vision(benchmark::State& state, const char* map, int x, int y) {
  if (!prepare()) {
    state.SkipWithError("no screen or sheets");
    return;
  }
  set_map(map, x, y);
  for (auto _ : state) {
    compute_field_of_vision();
    benchmark::ClobberMemory();
  }
}

// Each spot is the centre of one of the patch areas laid in prepare.
void BM_RedrawLocalView(benchmark::State& state) { redraw(state, "ZOOMMAP", 200, 200); }
void BM_RedrawWorldView(benchmark::State& state) { redraw(state, "BIGMAP", 1000, 700); }
void BM_FieldOfVisionLocal(benchmark::State& state) { field_of_vision(state, "ZOOMMAP", 200, 200); }
void BM_FieldOfVisionWorld(benchmark::State& state) { field_of_vision(state, "BIGMAP", 1000, 700); }

BENCHMARK(BM_RedrawLocalView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWorldView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldOfVisionLocal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldOfVisionWorld)->Unit(benchmark::kMillisecond);

}  // namespace
