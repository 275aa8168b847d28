// A quick character's new world and files: the random world with its files,
// the scenario and story, the object kinds, the empty creature file and the
// creature templates, as character creation runs them.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_dir.h"
#include "core/file_utils.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "gameflow/creation.h"
#include "gameflow/creation_modes.h"
#include "gameflow/gameflow.h"

namespace {

void copy_game_data() {
  for (const char* name : {"flora_wild.txt", "flora_fields.txt", "RNDCAMP.0", "RNDCAMP.1"})
    if (!copy_file((std::string(TARNVELD_GAME_DIR "/") + name).c_str(), name)) std::abort();
  mkdir("messages", 0755);
  if (!copy_file(TARNVELD_GAME_DIR "/messages/trv_uname_flora.txt", "messages/trv_uname_flora.txt")) std::abort();
}

// No screen is open: the drawing and fades of the screens cost nothing here.
void BM_QuickCreateWorldAndObjects(benchmark::State& state) {
  BenchDir dir("bench_new_character");
  copy_game_data();
  creation_mode = creation_quick;
  copy_text(new_directory_name, new_directory_size, "BENCH");
  for (auto _ : state) {
    creation_state = {};
    create_world_and_objects();
    benchmark::DoNotOptimize(player_record.saved_x);
  }
  creation_mode = creation_custom;
}
BENCHMARK(BM_QuickCreateWorldAndObjects)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
