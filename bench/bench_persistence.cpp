// Saving and loading a character directory, and the local block taken out of
// and put back into the store.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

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
  // The directory is created and entered once per process, so every benchmark here shares it;
  // later calls only rebuild the character inside it.
  static std::string directory;
  if (directory.empty()) {
    char pattern[] = "/tmp/tarnveld_bench_XXXXXX";
    directory = mkdtemp(pattern);
    if (chdir(directory.c_str()) != 0) std::abort();
  }
  std::strcpy(character_stem, "BENCH");
  // On later calls BENCH already exists and mkdir fails, which is ignored.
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
  // There are 5000 unique object rows, named "Thing 0" onward, so saves and loads carry a sizeable
  // object table.
  for (int row = 0; row < 5000; ++row) {
    ObjectRecord& r = unique_object_table[row];
    r.TYPE = category_weapon;
    std::snprintf(r.ocdescr, sizeof r.ocdescr, "Thing %d", row);
  }
  clear_marker_table();
}

// The files of the character directory as a save leaves them.
std::vector<std::pair<std::string, std::vector<char>>> saved_files() {
  // Every regular file directly under BENCH is read whole; subdirectories are skipped.
  std::vector<std::pair<std::string, std::vector<char>>> files;
  for (const auto& entry : std::filesystem::directory_iterator("BENCH")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files.emplace_back(entry.path().filename().string(),
                       std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  return files;
}

// This sums the content sizes, in bytes, of the files saved_files returns.
int64_t bytes_of(const std::vector<std::pair<std::string, std::vector<char>>>& files) {
  int64_t bytes = 0;
  for (const auto& [name, content] : files) bytes += static_cast<int64_t>(content.size());
  return bytes;
}

void BM_SaveCharacter(benchmark::State& state) {
  make_bench_character("BIGMAP");
  // One save runs before timing so the byte count comes from files the save actually writes;
  // SetBytesProcessed then reports iterations times that size.
  save_character(1);
  const int64_t bytes = bytes_of(saved_files());
  for (auto _ : state) benchmark::DoNotOptimize(save_character(1));
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_SaveCharacter)->Unit(benchmark::kMillisecond);

// What the save's bytes cost without the save: the same files written plainly,
// each to a temporary name, flushed to the disk and renamed, in the same run
// as the save above.
void BM_PlainCopyOfTheSavedBytes(benchmark::State& state) {
  // The same character as BM_SaveCharacter is built and saved, so the copy writes exactly the
  // bytes that save produced.
  make_bench_character("BIGMAP");
  save_character(1);
  const auto files = saved_files();
  mkdir("COPY", 0755);
  for (auto _ : state) {
    for (const auto& [name, content] : files) {
      // Each file goes to a .tmp name, is written in one call, flushed with fsync and renamed over
      // the target; any short write or failed step ends the benchmark.
      const std::string path = "COPY/" + name, temp = path + ".tmp";
      int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()) ||
          fsync(fd) != 0 || close(fd) != 0 || rename(temp.c_str(), path.c_str()) != 0) {
        state.SkipWithError("the copy failed");
        return;
      }
    }
    // The COPY directory itself is synced so the renames reach the disk too; failure to open it is
    // ignored.
    int dir = open("COPY", O_RDONLY);
    if (dir >= 0) {
      fsync(dir);
      close(dir);
    }
  }
  state.SetBytesProcessed(state.iterations() * bytes_of(files));
}
BENCHMARK(BM_PlainCopyOfTheSavedBytes)->Unit(benchmark::kMillisecond);

void BM_LoadCharacter(benchmark::State& state) {
  make_bench_character("BIGMAP");
  save_character(1);
  // Each iteration loads the same files written by the one save above.
  for (auto _ : state) load_character();
}
BENCHMARK(BM_LoadCharacter)->Unit(benchmark::kMillisecond);

// 25 stored maps of 400 entries each around the block's centre.
void store_bench_block() {
  // The blocks are 1000±2 by 700±2, e.g. (998, 698) to (1002, 702), each filled with entries at x
  // 0..63 and y 0..6, since 399 / 64 rounds down to 6.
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
    // The table is cleared on each iteration so every assembly starts from an empty crdata.
    std::memset(crdata, 0, sizeof crdata);
    assemble_local_area(1000, 700);
  }
}
BENCHMARK(BM_AssembleLocalBlock)->Unit(benchmark::kMillisecond);

void BM_SplitLocalBlock(benchmark::State& state) {
  make_bench_character("ZOOMMAP");
  store_bench_block();
  // The block is assembled once, untimed, and the loop times only split_local_area.
  assemble_local_area(1000, 700);
  for (auto _ : state) split_local_area();
}
BENCHMARK(BM_SplitLocalBlock)->Unit(benchmark::kMillisecond);

}  // namespace
