// One step of the player on the world map through the real game loop: the
// tests' fixture character, entered into the world in a copy of the game
// directory, walks north and back south beside a village. Beside a settlement
// no encounter comes, so no step stops for a question; should one ask for a
// key all the same, the program ends with a message instead of waiting.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench_screen.h"
#include "core/character_files.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "game_copy.h"
#include "screen/draw.h"
#include "screen/sprites.h"
#include "support/fixture_character.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

// Entering the world shows the story page, which waits for a key.
void read_the_story_page() { push_key(SDLK_SPACE, ' '); }

[[noreturn]] void no_answer_given() {
  std::fputs("BM_WorldMapStep: a step asked for a key it was not given\n", stderr);
  std::_Exit(1);
}

void put_village(int world_x, int world_y) {
  int i = layer_index(world_x, world_y);
  world_layers.world_terrain[i] = terrain_village;
  world_layers.terrain_layer[i] = terrain_village;
}

// Where the walk starts and ends, and the character as it set out.
int home_x = 0;
int home_y = 0;
PlayerRecord rested;

// The fixture character on the world map with a village east of its cell and
// of the cell north of it; false when it could not be entered.
bool on_the_world_map() {
  static bool ready = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!enter_scratch_game_dir() || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) < 0) return false;
    init_graphics(0);
    load_sprites();
    if (!harness::write_fixture_directory("Bench")) return false;
    set_input_queue_empty_hook(read_the_story_page);
    bool entered = enter_world() == 0;
    set_input_queue_empty_hook(nullptr);
    if (!entered || !is_world_map()) return false;
    reset_game_flags();
    entering_world = 0;
    put_village(player_x + 1, player_y);
    put_village(player_x + 1, player_y - 1);
    home_x = player_x;
    home_y = player_y;
    rested = player_record;
    return true;
  }();
  return ready;
}

void BM_WorldMapStep(benchmark::State& state) {
  if (!on_the_world_map()) {
    state.SkipWithError("the fixture character could not enter the world map");
    return;
  }
  set_input_queue_empty_hook(no_answer_given);
  long steps = 0;
  for (auto _ : state) {
    // North from home, else back south: the next pass's world turn answers
    // this step.
    push_key(player_y == home_y ? SDLK_UP : SDLK_DOWN, 0);
    if (game_loop_pass() != 1) {
      state.SkipWithError("the character left the game loop");
      break;
    }
    if (player_x != home_x || (player_y != home_y && player_y != home_y - 1)) {
      state.SkipWithError("the walk left its two cells");
      break;
    }
    // Two hours of walking, then the character as it set out again: the
    // hourly upkeep comes in the steps, but hunger and weariness never end
    // the walk.
    if (++steps >= 60 && player_y == home_y) {
      state.PauseTiming();
      player_record = rested;
      steps = 0;
      state.ResumeTiming();
    }
  }
  set_input_queue_empty_hook(nullptr);
}
BENCHMARK(BM_WorldMapStep)->Unit(benchmark::kMillisecond);

}  // namespace
