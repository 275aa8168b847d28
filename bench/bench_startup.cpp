// Start-up: the program's own work from main to the first game screen (the
// intro skipped by a key, as a player does; LOAD, the tests' fixture character,
// entering the world, the first pass of the game loop), with the pacing waits
// (fades, pauses) taken out through the wait seam. And the tile sheet's daily
// rebuild: the new day's tints and the variants of the rows they changed.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench_screen.h"
#include "core/character_files.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "game_copy.h"
#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/sprite_rows.h"
#include "screen/sprites.h"
#include "support/fixture_character.h"
#include "world/terrain.h"

namespace {

// The pacing taken out: no wait takes real time, and the clock moves only when
// the game waits, by a whole second each time, so that every fade and pause is
// over at its first wait. What is left is the program's own work.
uint32_t clock_ms = 0;
void wait_on_clock(int ms) { clock_ms += static_cast<uint32_t>(ms) + 1000; }
uint32_t clock_now() { return clock_ms; }

// A key at the intro's first pause skips it, as a player would.
bool intro_skipped = false;
void skip_intro(int ms) {
  wait_on_clock(ms);
  if (intro_skipped || !in_menus) return;
  intro_skipped = true;
  push_key(SDLK_SPACE, ' ');
}

// Whenever the game waits for a key: LOAD, the first character, then a key
// that does nothing (F2) for whatever else asks.
int menu_keys_given = 0;
void next_key() {
  if (menu_keys_given < 2) {
    ++menu_keys_given;
    push_key(SDLK_RETURN, '\r');
  } else {
    push_key(SDLK_F2, 0);
  }
}

std::string make_game_dir() {
  std::string pattern = "/tmp/bench_startup_XXXXXX";
  std::string root = mkdtemp(pattern.data());
  std::string command = "cp -r '" TARNVELD_GAME_DIR "'/. '" + root + "' && rm -rf '" + root + "'/*/*.TRS";
  if (std::system(command.c_str()) != 0 || chdir(root.c_str()) != 0) std::abort();
  if (!harness::write_fixture_directory("Bench")) std::abort();
  return root;
}

// One start in a process of its own, as the player's: nothing decoded, SDL
// down, every table as at program start. The time is the parent's wait for it.
void start_once_in_a_child() {
  set_wait_hook(skip_intro);
  set_ticks_hook(clock_now);
  set_input_queue_empty_hook(next_key);
  start_up();
  main_menu();
  if (game_state != game_leave) game_state = enter_world();
  reset_game_flags();
  entering_world = 0;
  bool started = game_state == game_running && game_loop_pass() == 1;
  std::_Exit(started ? 0 : 1);
}

void BM_StartUpToTheFirstGameScreen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    state.PauseTiming();
    std::string root = make_game_dir();
    state.ResumeTiming();
    pid_t child = fork();
    if (child == 0) start_once_in_a_child();
    int status = 1;
    waitpid(child, &status, 0);
    state.PauseTiming();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the game did not start");
    if (chdir("/tmp") != 0 || std::system(("rm -rf '" + root + "'").c_str()) != 0) std::abort();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToTheFirstGameScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Rows of every tile the daily tints touch.
std::vector<int> tinted_rows() {
  std::vector<int> rows = {tile_ground, tile_moss, tile_crag, tile_base_rock};
  for (int code = 0; code < 250; ++code)
    if (terrain_table[code].tint_kind == 2) rows.push_back(terrain_table[code].tile);
  return rows;
}

// A headless screen in the game directory, for the sheets.
bool open_screen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (!enter_scratch_game_dir() || SDL_Init(SDL_INIT_VIDEO) < 0) {
    state.SkipWithError("no screen");
    return false;
  }
  graphics_initialised = 0;
  init_graphics(0);
  return true;
}

void BM_NewDayTileSheet(benchmark::State& state) {
  if (!open_screen(state)) return;
  load_sprites();
  player_record.month = 1;
  player_record.day = 1;
  init_terrain_types();
  const std::vector<int> rows = tinted_rows();
  int day = 0;
  for (auto _ : state) {
    ++day;
    player_record.month = static_cast<uint8_t>(1 + day / 30 % 12);
    player_record.day = static_cast<uint8_t>(1 + day % 30);
    load_tiles();
    init_terrain_types();
    // What the next redraw derives again: the changed rows' grey and white cells.
    SDL_Rect area;
    for (int row : rows)
      for (int column = 1; column <= 10; ++column) {
        benchmark::DoNotOptimize(derived_cell(tile_sheet_grey, row, column, area));
        benchmark::DoNotOptimize(derived_cell(tile_sheet_white, row, column, area));
      }
  }
}
BENCHMARK(BM_NewDayTileSheet)->Unit(benchmark::kMillisecond);

// Decoding the three sheets and converting them to the screen's format, as the
// program's start does once.
void BM_FirstLoadOfTheSheets(benchmark::State& state) {
  if (!open_screen(state)) return;
  for (auto _ : state) {
    free_sheets();
    load_sprites();
  }
}
BENCHMARK(BM_FirstLoadOfTheSheets)->Unit(benchmark::kMillisecond);

}  // namespace
