#include "support/map_change_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "support/fixture_character.h"
#include "support/fixture_world.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"

namespace map_change_test {

std::vector<Build> builds;

std::string read_file(const char* path) {
  std::string text;
  std::FILE* f = std::fopen(path, "rb");
  // "<missing>" lets a build record tell an absent RNDHOUSE.DAT apart from an empty one, which
  // reads as "".
  if (f == nullptr) return "<missing>";
  int c;
  while ((c = std::fgetc(f)) != EOF) text.push_back(static_cast<char>(c));
  std::fclose(f);
  return text;
}

int plain_map_terrain = terrain_coniferous_forest;
std::vector<std::pair<int, int>> plain_built_cells;

bool enter_with_plain_maps(int terrain) {
  if (!harness::write_enterable_fixture()) return false;
  harness::KeysWhenIdle story_read{SDLK_SPACE};  // the story page waits for a key
  if (enter_world() != 0) return false;
  // The record is cleared and the builder set only after a successful entry, so plain_built_cells
  // holds only the cells asked for from here on.
  plain_built_cells.clear();
  plain_map_terrain = terrain;
  set_local_map_builder(lay_plain_map);
  return true;
}

int lay_plain_map(int world_x, int world_y, int) {
  plain_built_cells.emplace_back(world_x, world_y);
  // Every call is recorded above, even for a cell the store already holds.
  if (zoom_index_find(world_x, world_y) != 0) return 0;  // a known cell keeps its map
  ZoomMap_Clear();
  // memset fills each byte of the terrain plane with the terrain code, so the whole local map is
  // that one terrain.
  std::memset(local_map_buffer.terrain_plane, plain_map_terrain, sizeof local_map_buffer.terrain_plane);
  save_zoommap(world_x, world_y, 1);
  return 0;
}

void pass_with_key(SDLKey key) {
  harness::push_key(key);
  game_loop_pass();
  expect_no_change_left_running();
}

void expect_no_change_left_running() {
  // While a change or recentre is still pending, a change marked as running is expected, so
  // nothing is checked.
  if (map_change_pending || recentre_pending) return;
  EXPECT_FALSE(map_change_in_progress()) << "a map change is still marked as running after its pass";
}

void enter_fixture_local_map(int month, int hour) {
  ASSERT_TRUE(harness::write_fixture_directory());
  player_record.month = static_cast<uint8_t>(month);
  if (hour >= 0) player_record.hour = static_cast<uint8_t>(hour);
  ASSERT_TRUE(harness::write_fixture_record());
  {
    // Kept in its own block so its hook is gone before the passes below, which push their own
    // keys.
    harness::KeysWhenIdle story_read{SDLK_SPACE};
    ASSERT_EQ(enter_world(), 0);
  }
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
}

int record_build(int world_x, int world_y, int extra) {
  // The file is read at the moment of the build, so each record keeps RNDHOUSE.DAT as that build
  // saw it.
  builds.push_back(Build{world_x, world_y, extra, read_file("RNDHOUSE.DAT")});
  return 0;
}

// The FreshGame member is built before this body runs, so the files written here land in its fresh
// working directory.
OnWorldMap::OnWorldMap(int x, int y) {
  // Map entry reads the sight table for the view distance.
  harness::copy_game_file("linedist.arr");
  EXPECT_TRUE(fixture::write_fixture_character_with_world("Tester"));
  build_terrain_table(player_record.month);
  clear_marker_table();
  load_map("BIGMAP");
  player_x = x;
  player_y = y;
  facing = 2;
  builds.clear();
  set_local_map_builder(record_build);
}

// The builder is taken out in the body, before the FreshGame member's own destructor resets the
// state.
OnWorldMap::~OnWorldMap() { set_local_map_builder(nullptr); }

void OnWorldMap::set_cell(int x, int y, int code) {
  int i = layer_index(x, y);
  // Both layers get the same code at the same index, so the two views of the cell agree.
  world_layers.terrain_layer[i] = static_cast<uint8_t>(code);
  world_layers.world_terrain[i] = static_cast<uint8_t>(code);
}

}  // namespace map_change_test
