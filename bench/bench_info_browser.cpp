// Drawing one page of the game-information browser: the file is searched for
// the page's header, each line is word-wrapped and every index key is looked
// for on every output line. Measured on the longest page of our GAME.NFO.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "bench_screen.h"
#include "core/text_utils.h"
#include "gameflow/gameflow.h"
#include "gameflow/info_browser.h"
#include "screen/draw.h"
#include "screen/list_widget.h"

namespace {

bool prepare() {
  static bool ready = [] {
    if (!open_headless_game_screen()) return false;
    load_topic_index();
    return true;
  }();
  return ready;
}

// The first key of the page with the most text.
std::string longest_page() {
  std::ifstream in("GAME.NFO", std::ios::binary);
  std::string line, key, best;
  std::size_t length = 0, best_length = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '.') {
      key = line.substr(1, line.find('.', 1) - 1);
      length = 0;
    } else if (line.find("***") != std::string::npos) {
      if (length > best_length) best = key, best_length = length;
    } else {
      length += line.size();
    }
  }
  return best;
}

void BM_ShowLongestPage(benchmark::State& state) {
  if (!prepare()) {
    state.SkipWithError("game directory or video missing");
    return;
  }
  const std::string topic = longest_page();
  state.SetLabel(topic);
  flips_suppressed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(show_topic_page(topic.c_str()));
  flips_suppressed = 0;
}
BENCHMARK(BM_ShowLongestPage)->Unit(benchmark::kMillisecond);

}  // namespace
