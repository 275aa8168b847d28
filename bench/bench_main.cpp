// The benchmark programs' entry: every benchmark warms up before it is
// measured (a cold first pass over untouched pages or files says nothing of
// play), unless the command line asks otherwise; and each program runs in a
// scratch copy of the game directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game_copy.h"

namespace {

std::string scratch_root;

void remove_scratch_copy() {
  if (scratch_root.empty()) return;
  if (chdir("/tmp") != 0) return;
  std::string command = "rm -rf '" + scratch_root + "'";
  if (std::system(command.c_str()) != 0) return;
  scratch_root.clear();
}

}  // namespace

const char* scratch_game_dir() {
  if (!scratch_root.empty()) return scratch_root.c_str();
  std::string pattern = "/tmp/bench_game_XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return nullptr;
  std::string command = "cp -r '" TARNVELD_GAME_DIR "'/. '" + pattern + "'";
  if (std::system(command.c_str()) != 0) return nullptr;
  scratch_root = pattern;
  std::atexit(remove_scratch_copy);
  return scratch_root.c_str();
}

bool enter_scratch_game_dir() {
  const char* dir = scratch_game_dir();
  return dir != nullptr && chdir(dir) == 0;
}

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  static char warm_up[] = "--benchmark_min_warmup_time=0.2";
  bool asked = false;
  for (int i = 1; i < argc; ++i) asked = asked || std::strncmp(argv[i], "--benchmark_min_warmup_time", 27) == 0;
  if (!asked) args.insert(args.begin() + 1, warm_up);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  remove_scratch_copy();
  return 0;
}
