// Building the object kinds with the game's own flora files, as each entry into
// the world does, and looking a plant's block up, as the map builder does per kind.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/object_codes.h"
#include "core/objects.h"
#include "gameflow/gameflow.h"
#include "wilderness/plant_knowledge.h"
#include "wilderness/wilderness.h"

namespace fs = std::filesystem;

namespace {

// A directory under /tmp holding the game's flora files and plant names.
void enter_flora_directory() {
  static std::string directory;
  if (!directory.empty()) return;
  char pattern[] = "/tmp/tarnveld_bench_flora_XXXXXX";
  directory = mkdtemp(pattern);
  for (const auto& file : fs::directory_iterator(TARNVELD_GAME_DIR))
    if (file.path().filename().string().rfind("flora_", 0) == 0)
      fs::copy_file(file.path(), directory + "/" + file.path().filename().string());
  fs::create_directories(directory + "/messages");
  fs::copy_file(std::string(TARNVELD_GAME_DIR) + "/messages/trv_uname_flora.txt",
                directory + "/messages/trv_uname_flora.txt");
  if (chdir(directory.c_str()) != 0) std::abort();
  mkdir("BENCH", 0755);
}

void BM_InitObjWithTheGameFlora(benchmark::State& state) {
  enter_flora_directory();
  for (auto _ : state) InitObj("BENCH");
}
BENCHMARK(BM_InitObjWithTheGameFlora)->Unit(benchmark::kMillisecond);

void BM_PlacementOfEveryPlantKind(benchmark::State& state) {
  enter_flora_directory();
  InitObj("BENCH");
  for (auto _ : state) {
    FloraPlacement placement;
    for (const ObjectRecord& kind : object_kind_table)
      if (kind.TYPE == category_plant) benchmark::DoNotOptimize(flora_placement(&placement, kind.ocdescr));
  }
}
BENCHMARK(BM_PlacementOfEveryPlantKind)->Unit(benchmark::kMillisecond);

// Every knowledge row in use and every object a plant item of some row: the
// walk over all kinds and unique objects after each load.
void BM_ReapplyPlantKnowledgeOnFullTables(benchmark::State& state) {
  for (int row = 0; row < plant_knowledge_rows; ++row) {
    PlantKnowledge& r = plant_knowledge[row];
    r = PlantKnowledge{};
    std::snprintf(r.plant.ocdescr, sizeof r.plant.ocdescr, "Plant %d", row);
    std::snprintf(r.plant.Skill, sizeof r.plant.Skill, "plant %d", row);
    r.unid_index = static_cast<uint8_t>(2 + row % 98);
  }
  for (int i = 0; i < kUniqueObjectCount; ++i) {
    ObjectRecord& o = unique_object_table[i];
    o = ObjectRecord{};
    o.TYPE = category_food;
    o.ESINE = type_seeds;
    std::snprintf(o.Skill, sizeof o.Skill, "plant %d", i % plant_knowledge_rows);
  }
  for (auto _ : state) reapply_plant_knowledge();
}
BENCHMARK(BM_ReapplyPlantKnowledgeOnFullTables)->Unit(benchmark::kMillisecond);

}  // namespace
