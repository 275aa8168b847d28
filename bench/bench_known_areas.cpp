// One redraw of the map of known areas: the legends, 400 x 400 remembered
// world cells at a pixel each with the cultural regions shown, the markers of
// remembered places and of a full marker table, and the player.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_screen.h"
#include "core/player_record.h"
#include "gameflow/profile_screens.h"
#include "screen/draw.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain_codes.h"

namespace {

bool prepare() {
  static bool ready = [] {
    if (!open_headless_game_screen()) return false;
    return true;
  }();
  return ready;
}

// A remembered world of forest, lakes and unseen land with a village every few
// hundred cells, every culture somewhere and every marker row in use.
void remember_a_world() {
  constexpr int codes[] = {terrain_coniferous_forest, terrain_water_247, terrain_unexplored, terrain_open_mire};
  for (int y = 0; y < WORLD_HEIGHT; ++y)
    for (int x = 0; x < WORLD_WIDTH; ++x) {
      int code = codes[(x / 37 + y / 23) % 4];
      if (x % 97 == 0 && y % 89 == 0) code = terrain_village;
      world_layers.world_memory[layer_index(x, y)] = static_cast<uint8_t>(code);
    }
  for (int row = 0; row < CULTURE_MAP_ROWS; ++row)
    for (int column = 0; column < CULTURE_MAP_COLUMNS; ++column)
      culture_map[row][column] = static_cast<uint8_t>((row + column) % 12);
  for (int i = 0; i < marker_rows; ++i) {
    marker_table[i] = MarkerRecord{};
    marker_table[i].world_x = static_cast<uint16_t>(1 + i * 7 % 3000);
    marker_table[i].world_y = static_cast<uint16_t>(1 + i * 13 % 2000);
    marker_table[i].trap_flags = static_cast<uint8_t>(i % 3 == 0 ? marker_trap : 0);
  }
}

void BM_RedrawKnownAreas(benchmark::State& state) {
  if (!prepare()) {
    state.SkipWithError("game directory or video missing");
    return;
  }
  remember_a_world();
  std::memcpy(player_record.map_name, "BIGMAP", 7);
  player_x = 1500;
  player_y = 1000;
  open_known_areas_view();
  known_areas_view.regions_shown = 1;
  flips_suppressed = 1;
  for (auto _ : state) draw_known_areas();
  flips_suppressed = 0;
}
BENCHMARK(BM_RedrawKnownAreas)->Unit(benchmark::kMillisecond);

}  // namespace
