// Traps and tracks in a turn: two hundred walking creatures laying tracks
// among 5,000 things of a map, and the whole per-turn work of traps and
// tracks (steps onto traps, held creatures, tracks, what the player senses)
// on a full map table.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "local_map_pass.h"
#include "screen/messages.h"
#include "wilderness/tracks.h"
#include "wilderness/wilderness.h"

namespace {

constexpr int walkers = 200;
constexpr int traps = 50;

void put_walkers() {
  for (int c = 0; c < walkers; ++c) {
    CreatureRecord& cr = creature_table[c];
    cr = CreatureRecord{};
    cr.body_class = 2;
    cr.kind_code = 600 + c % 30;
    cr.Paino = static_cast<float>(2 + c % 60);
    cr.current_x = static_cast<int16_t>(80 + (c % 20) * 8);
    cr.current_y = static_cast<int16_t>(80 + (c / 20) * 8);
  }
}

// Every row from `row` up to `rows` holds a thing; the walkers' own entries first.
void fill_map(int rows) {
  std::memset(crdata, 0, sizeof crdata);
  seed_random(5);
  player_record.total_minutes = 500000;
  put_walkers();
  int row = 0;
  for (int c = 0; c < walkers; ++c) {
    CrdataEntry& e = crdata[row++];
    e.TYPE = entry_creature;
    e.x = static_cast<uint16_t>(creature_table[c].current_x);
    e.y = static_cast<uint16_t>(creature_table[c].current_y);
    e.DATA = 1000 + c;
    e.COUNT = 1;
  }
  for (int t = 0; t < traps; ++t) {
    CrdataEntry& e = crdata[row++];
    e.TYPE = entry_trap;
    e.x = static_cast<uint16_t>(81 + (t % 20) * 8);
    e.y = static_cast<uint16_t>(80 + (t / 20) * 8);
    e.DATA = trap_light_lever + t % 6;
    e.COUNT = 3;
    e.Activity = activity_trap_armed;
  }
  scatter_items_and_plants(row, rows - row);
}

void BM_TwoHundredWalkersLayTracks(benchmark::State& state) {
  if (!prepare_local_map_pass()) {
    state.SkipWithError("no screen");
    return;
  }
  fill_map(5000);
  int step = 0;
  for (auto _ : state) {
    for (int c = 0; c < walkers; ++c) {
      const int x = creature_table[c].current_x + step % 4, y = creature_table[c].current_y;
      lay_track(c, x, y, x + 1, y);
    }
    ++step;
  }
}
BENCHMARK(BM_TwoHundredWalkersLayTracks)->Unit(benchmark::kMicrosecond);

// A turn of a full map: each walker's step onto the next square (a trap there
// springs or lets the step be), the sprung traps asked whether they hold, the
// tracks of the steps and the player's sense of the square.
void BM_TrapAndTrackWorkOfATurn(benchmark::State& state) {
  if (!prepare_local_map_pass()) {
    state.SkipWithError("no screen");
    return;
  }
  fill_map(kCrdataStagingLimit);
  messages_muted = 1;
  for (auto _ : state) {
    CrdataScanScope creatures_pass;  // as the creatures' pass of a turn opens it
    for (int c = 0; c < walkers; ++c) {
      const int x = creature_table[c].current_x, y = creature_table[c].current_y;
      walk_into_trap(c, x + 1, y);
      const int sprung = find_crdata_entry(entry_trap, x + 1, y);
      if (sprung >= 0 && crdata[sprung].Activity == activity_trap_triggered && !trap_holds(sprung, c))
        release_trap(sprung);
      lay_track(c, x, y, x + 1, y);
    }
    track_state.sensed_x = -1;
    sense_presence();
    state.PauseTiming();
    for (CrdataEntry& e : crdata)
      if (e.TYPE == entry_trap) e.Activity = activity_trap_armed;
    state.ResumeTiming();
  }
  messages_muted = 0;
}
BENCHMARK(BM_TrapAndTrackWorkOfATurn)->Unit(benchmark::kMicrosecond);

}  // namespace
