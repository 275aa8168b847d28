// Drawing a full screen of text: 60 lines of 100 characters, plain and outlined.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "game_copy.h"
#include "screen/draw.h"
#include "screen/font.h"

namespace {
// Runs the setup once per program and caches the result for every later call. It is false when
// there is no scratch game directory, SDL cannot start, or no screen surface exists. A video
// driver already set in the environment is kept.
bool open_screen() {
  static bool opened = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (!enter_scratch_game_dir()) return false;
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return false;
    init_graphics(0);
    return screen_surface != nullptr;
  }();
  return opened;
}

std::string screen_line(int row) {
  std::string line;
  // Gives characters 33 to 126, printable and never a space, and each row is shifted by 7. For
  // example, row 1, i 0 gives 33 + 7 = 40, which is '('.
  for (int i = 0; i < 100; ++i) line += static_cast<char>(' ' + 1 + (row * 7 + i) % 94);
  return line;
}

void draw_full_screen_of_text(benchmark::State& state, int outline) {
  if (!open_screen()) {
    state.SkipWithError("no screen");
    return;
  }
  std::string lines[60];
  for (int row = 0; row < 60; ++row) lines[row] = screen_line(row);
  uint32_t colour = colour_white();
  for (auto _ : state) {
    // Rows are 10 pixels apart, so the 60 rows span 600 pixels.
    for (int row = 0; row < 60; ++row) draw_text(0, row * 10, lines[row].c_str(), colour, outline);
    benchmark::ClobberMemory();
  }
  // Items are characters, 6,000 per iteration.
  state.SetItemsProcessed(state.iterations() * 60 * 100);
}

void BM_FullScreenOfText(benchmark::State& state) { draw_full_screen_of_text(state, 0); }
void BM_FullScreenOfOutlinedText(benchmark::State& state) { draw_full_screen_of_text(state, 1); }
}  // namespace

BENCHMARK(BM_FullScreenOfText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScreenOfOutlinedText)->Unit(benchmark::kMillisecond);
