// A temporary game directory for a benchmark: the character "BENCH" in it,
// the terrain table of June, the sight table and the flora files (the local
// maps' plants are looked up there); removed afterwards.
#pragma once
#include <benchmark/benchmark.h>
#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/file_utils.h"
#include "core/game_loop.h"
#include "core/map_entry.h"
#include "core/player_record.h"
#include "creatures/creature_file.h"
#include "world/map_change.h"
#include "world/terrain.h"

struct BenchDir {
  std::string root;
  explicit BenchDir(const char* name) {
    std::string pattern = std::string("/tmp/") + name + "_XXXXXX";
    root = mkdtemp(pattern.data());
    if (chdir(root.c_str()) != 0) std::abort();
    std::strcpy(character_stem, "BENCH");
    mkdir("BENCH", 0755);
    player_record.month = 6;
    build_terrain_table(6);
    if (!copy_file(TARNVELD_GAME_DIR "/linedist.arr", "linedist.arr")) std::abort();
    copy_flora_files();
    // Saving a map saves its creatures too, into the character's creature file.
    if (!create_creature_file(16)) std::abort();
  }
  ~BenchDir() {
    std::string command = "rm -rf '" + root + "'";
    if (std::system(command.c_str()) != 0) std::abort();
  }
  static void copy_flora_files() {
    glob_t found;
    if (glob(TARNVELD_GAME_DIR "/flora_*.*", 0, nullptr, &found) != 0) std::abort();
    for (std::size_t i = 0; i < found.gl_pathc; ++i) {
      const char* base = std::strrchr(found.gl_pathv[i], '/') + 1;
      if (!copy_file(found.gl_pathv[i], base)) std::abort();
    }
    globfree(&found);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
};

inline void set_map_name(const char* name) {
  std::memset(player_record.map_name, 0, sizeof player_record.map_name);
  std::memcpy(player_record.map_name, name, std::strlen(name));
}

// Zooms from world cell (1000, 700) into its local block and loads it (timed),
// then out again to the same cell (untimed).
inline void zoom_in_timed(benchmark::State& state) {
  terrain_map(0, 0);
  GetMap(0);
  benchmark::DoNotOptimize(map_change_pending);
  state.PauseTiming();
  terrain_map(0, 0);
  GetMap(0);
  player_x = 1000;
  player_y = 700;
  state.ResumeTiming();
}
