// Map entry and map save of the creatures: 200 creatures on the map, stored in
// a creature file of 3,000 slots.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/player_record.h"
#include "creatures/creature_file.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "world/layers.h"

namespace {

constexpr int creatures_on_map = 200;

void make_creature_file() {
  // Static, so the temporary directory is made and entered only once per process; a later call
  // reuses it and only rewrites the character's files there.
  static std::string directory;
  if (directory.empty()) {
    char pattern[] = "/tmp/tarnveld_bench_XXXXXX";
    directory = mkdtemp(pattern);
    if (chdir(directory.c_str()) != 0) std::abort();
  }
  std::strcpy(character_stem, "BENCH");
  mkdir("BENCH", 0755);
  std::strcpy(player_record.map_name, "ZOOMMAP");
  player_record.block_world_x = 1000;
  player_record.block_world_y = 700;
  // Any failure to create the creature file aborts the run instead of timing a broken setup.
  if (!create_creature_file(creature_file_first_slots)) std::abort();
  for (int k = 0; k < creatures_on_map; ++k) {
    CreatureRecord c = {};
    c.body_class = 2;
    std::snprintf(c.kind_name, sizeof c.kind_name, "beast %d", k);
    // The id is the base plus the slot, matching the DATA that place_stored_creatures gives map
    // row k, so each of the 200 entries names the creature in slot k.
    c.SOTU = creature_file_id_base + k;
    write_creature_slot(k, c);
  }
}

void place_stored_creatures() {
  std::memset(crdata, 0, sizeof crdata);
  for (int k = 0; k < creatures_on_map; ++k) {
    CrdataEntry& e = crdata[k];
    e.TYPE = entry_creature;
    // The creatures stand in one line of squares, x from 100 to 299 at y 230.
    e.x = static_cast<uint16_t>(100 + k);
    e.y = 230;
    e.DATA = creature_file_id_base + k;
  }
}

void BM_CreatureMess(benchmark::State& state) {
  make_creature_file();
  for (auto _ : state) {
    // The map rows are rewritten untimed before each call, so every timed creature_mess starts
    // from the same 200 entries.
    state.PauseTiming();
    place_stored_creatures();
    state.ResumeTiming();
    creature_mess();
  }
}
BENCHMARK(BM_CreatureMess)->Unit(benchmark::kMillisecond);

void BM_SaveMapCreatures(benchmark::State& state) {
  make_creature_file();
  // One untimed map entry comes first, so the timed saves start from the state creature_mess
  // leaves.
  place_stored_creatures();
  creature_mess();
  for (auto _ : state) benchmark::DoNotOptimize(save_map_creatures());
}
BENCHMARK(BM_SaveMapCreatures)->Unit(benchmark::kMillisecond);

}  // namespace
