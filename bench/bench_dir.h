// A temporary game directory for a benchmark: the character "BENCH" in it,
// the terrain table of June and the sight table; removed afterwards.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/file_utils.h"
#include "core/player_record.h"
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
  }
  ~BenchDir() {
    std::string command = "rm -rf '" + root + "'";
    if (std::system(command.c_str()) != 0) std::abort();
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
};

inline void set_map_name(const char* name) {
  std::memset(player_record.map_name, 0, sizeof player_record.map_name);
  std::memcpy(player_record.map_name, name, std::strlen(name));
}
