// A headless screen with the game's sheets loaded and fixture layers around
// the player at (200, 200) on a local map, for renders of the map view.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/crdata.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_states.h"
#include "screen/draw.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/view.h"
#include "world/vision.h"

namespace view_fixture {

// The player's cell on the fixture's local map; SetUp places the player there.
constexpr int PX = 200, PY = 200;

// The whole field is zeroed first, so a shorter name never keeps bytes left over from a longer
// one.
inline void set_map_name(const char* name) {
  std::memset(player_record.map_name, 0, sizeof player_record.map_name);
  std::strncpy(player_record.map_name, name, sizeof player_record.map_name);
}
inline int idx(int x, int y) { return layer_index(x, y); }
// Writes one cell's terrain code and height; both are cut to a byte, and the height defaults to 0.
inline void put(int x, int y, int code, int height = 0) {
  world_layers.terrain_layer[idx(x, y)] = static_cast<uint8_t>(code);
  world_layers.height_layer[idx(x, y)] = static_cast<uint8_t>(height);
}

// Reads one pixel as 0xRRGGBB, locking the surface only for the read.
inline uint32_t rgb(SDL_Surface* s, int x, int y) {
  SDL_LockSurface(s);
  Uint8 r, g, b;
  SDL_GetRGB(get_surface_pixel(x, y, s), s->format, &r, &g, &b);
  SDL_UnlockSurface(s);
  return (r << 16) | (g << 8) | b;
}

// How many drawn pixels of a sheet cell's middle part differ in view cell (col, row).
inline int middle_mismatches(SDL_Surface* sheet, int tile, int column, int col, int row) {
  // Sheet pixels of this colour are not drawn, so they are skipped and never counted.
  const uint32_t key = 0xFF00FF;
  // The middle part is 18 by 20 pixels. For column 1 and tile 1 it starts at (19, 21) on the
  // sheet, and view cell (1, 1) starts at (0, 0) on the view.
  int sx = 55 * column - 36, sy = 61 * tile - 40, bad = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 18; ++x) {
      uint32_t want = rgb(sheet, sx + x, sy + y);
      if (want == key) continue;
      bad += rgb(map_view_surface, 18 * (col - 1) + x, 20 * (row - 1) + y) != want;
    }
  return bad;
}

// The same for a variant derived a cell at a time.
inline int middle_mismatches(DerivedSheet& sheet, int tile, int column, int col, int row) {
  SDL_Rect area;
  SDL_Surface* cell = derived_cell(sheet, tile, column, area);
  // With no derived cell, all 360 pixels of the middle part count as mismatches.
  if (cell == nullptr) return 18 * 20;
  const uint32_t key = 0xFF00FF;
  int bad = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 18; ++x) {
      // In a derived cell the middle part starts 18 pixels in and 20 down.
      uint32_t want = rgb(cell, 18 + x, 20 + y);
      if (want == key) continue;
      bad += rgb(map_view_surface, 18 * (col - 1) + x, 20 * (row - 1) + y) != want;
    }
  return bad;
}

// Below 100 percent, each cell takes one random_below(100) draw, so the pattern follows the seed.
// At 100, no draws are made and the random sequence is left as it was.
inline void fill(int x1, int y1, int x2, int y2, int code, int percent = 100) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (percent >= 100 || random_below(100) < percent) put(x, y, code);
}

// Fills the rectangle with building inside, then overwrites the edges. The corners come after the
// edge lines so they replace them. One code is set in the middle of the bottom edge, and two cells
// are set just inside the top corners.
inline void house(int x1, int y1, int x2, int y2) {
  fill(x1, y1, x2, y2, terrain_inside_of_a_building);
  for (int x = x1; x <= x2; ++x) put(x, y1, 196), put(x, y2, 208);
  for (int y = y1; y <= y2; ++y) put(x1, y, 200), put(x2, y, 188);
  put(x1, y1, 218), put(x2, y1, 191), put(x1, y2, 192), put(x2, y2, 217);
  put((x1 + x2) / 2, y2, 254);
  put(x1 + 1, y1 + 1, 4);
  put(x2 - 1, y1 + 1, 19);
}

}  // namespace view_fixture

using namespace view_fixture;

class ViewRender : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::copy_game_file("truegfx");
    harness::copy_game_file("linedist.arr");
    harness::copy_game_file("TARNVELD.FNT");
    harness::copy_game_file("palette.nfo");
    // Cleared so init_graphics sets the graphics up again for each test.
    graphics_initialised = 0;
    init_graphics(0);
    load_sprites();
    build_terrain_table(7);
    derive_tile_variants();
    build_ray_patterns();
    player_record.month = 7;
    player_record.hour = 12;
    player_record.sex = 1;
    player_record.posture = posture_upright;
    player_record.movement_mode = 0;
    player_record.dream_world = 0;
    // Plain ground everywhere, never seen.
    std::memset(world_layers.terrain_layer, 250, LAYER_CELLS);
    std::memset(world_layers.memory_layer, 32, LAYER_CELLS);
    set_map_name("ZOOMMAP");
    player_x = PX, player_y = PY, facing = 2;
    read_ray_lengths(20);
  }
  // Keeps the composed view as "view_<test>.bmp" in the build directory, to be looked at.
  void save_view_screenshot() {
    // Named after the running test, so each test keeps its own file.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string path = std::string(TARNVELD_BINARY_DIR) + "/view_" + name + ".bmp";
    if (map_view_surface) SDL_SaveBMP(map_view_surface, path.c_str());
  }
  int col(int x) { return view_column(x); }
  int row(int y) { return view_row(y); }

  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
};
