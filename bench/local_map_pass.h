// The game loop on a level local map at noon in July, with the screen, the
// sprites and the sight rays set up once, and the rest key ('.') that makes a
// pass a plain turn.
#pragma once
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "core/crdata.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/startup.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "game_copy.h"
#include "screen/draw.h"
#include "screen/sprites.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/vision.h"

// False when there is no screen to run on.
inline bool prepare_local_map_pass() {
  static bool ready = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (!enter_scratch_game_dir()) return false;
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return false;
    init_graphics(0);
    load_sprites();
    clear_player_record();
    player_record.month = 7;
    player_record.day = 10;
    player_record.hour = 12;
    std::memcpy(player_record.map_name, "ZOOMMAP", 8);
    player_x = player_y = 230;
    build_terrain_table(7);
    build_ray_patterns();
    read_ray_lengths(20);
    std::memset(world_layers.terrain_layer, terrain_ground, LAYER_CELLS);
    std::memset(crdata, 0, sizeof crdata);
    game_state = game_running;
    reset_game_flags();
    return screen_surface != nullptr;
  }();
  return ready;
}

// Items and plants scattered over the middle of the map from crdata row
// `row` on: what a lived-in local map holds besides its creatures.
inline void scatter_items_and_plants(int row, int count) {
  for (int n = 0; n < count; ++n) {
    CrdataEntry& e = crdata[row++];
    e.TYPE = n % 2 ? entry_item : entry_field;
    e.x = static_cast<uint16_t>(80 + draw_rand() % 300);
    e.y = static_cast<uint16_t>(80 + draw_rand() % 300);
    e.DATA = 1 + n % 50;
    e.COUNT = 1;
  }
}

// Houses over the middle of the map and a village on it from crdata row 0 on:
// `villagers` people (a third of them at home) among the houses, then
// `animals` animals spread about. Gives the next free crdata row.
inline int place_village(int villagers, int animals) {
  for (int y = 220; y < 260; ++y)
    for (int x = 240; x < 280; ++x) world_layers.terrain_layer[layer_index(x, y)] = terrain_inside_of_a_building;
  int row = 0;
  for (int c = 0; c < villagers + animals; ++c) {
    CreatureRecord& cr = creature_table[c];
    cr = CreatureRecord{};
    const bool person = c < villagers;
    cr.body_class = person ? 1 : 2;
    cr.kind_code = person ? 530 : 600 + c % 30;
    cr.state = person && c % 3 == 0 ? state_at_home : state_normal;
    cr.speed_base = 20;
    cr.hrg = 14;
    cr.daily_rhythm = 4;
    cr.Paino = person ? 70.0f : 30.0f;
    cr.end = 10;
    creature_source_ids[c] = 1000 + c;
    cr.SOTU = 1000 + c;
    CrdataEntry& e = crdata[row++];
    e.TYPE = entry_creature;
    e.x = static_cast<uint16_t>(person ? 242 + (c % 6) * 6 : 100 + (c % 10) * 28);
    e.y = static_cast<uint16_t>(person ? 222 + (c / 6) * 6 : 100 + (c / 10) * 28);
    e.DATA = 1000 + c;
    e.COUNT = 1;
  }
  return row;
}

inline void push_rest_key() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = SDLK_PERIOD;
  event.key.keysym.unicode = '.';
  SDL_PushEvent(&event);
}
