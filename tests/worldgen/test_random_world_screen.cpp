#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

#include "core/platform.h"
#include "gameflow/creation_modes.h"
#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "worldgen/random_world.h"
#include "worldgen/world_preview.h"
#include "worldgen/worldgen.h"
#include "worldgen_fixture.h"

namespace {

// Each time the screen waits for a key: the preview's state is noted, the
// screen saved when asked, and the next key of the script pushed.
struct ScreenScript {
  std::vector<SDLKey> keys;
  std::set<std::size_t> shots;  // screens to save, by the number of keys given before
  std::string shot_stem;
  std::vector<PreviewState> states;  // before each key
};
ScreenScript* script = nullptr;

void on_idle() {
  ScreenScript& s = *script;
  const std::size_t given = s.states.size();
  s.states.push_back(preview_state);
  if (s.shots.count(given)) harness::save_screen_bmp(shot_path(s.shot_stem + "_" + std::to_string(given) + ".bmp"));
  if (given >= s.keys.size()) return harness::script_ran_out();
  const SDLKey key = s.keys[given];
  harness::push_key(key, KMOD_NONE, key < 128 ? static_cast<uint16_t>(key) : 0);
}

void run_screen(ScreenScript& s, const char* dir) {
  script = &s;
  set_input_queue_empty_hook(on_idle);
  mkdir(dir, 0700);
  random_world_screen(dir);
  set_input_queue_empty_hook(nullptr);
  script = nullptr;
}

std::vector<SDLKey> repeated(SDLKey key, int n) { return std::vector<SDLKey>(n, key); }

bool is_start_code(int code) {
  return code == terrain_coniferous_forest || code == terrain_grove || code == terrain_thicket ||
         code == terrain_spruce_mire || code == terrain_heathland;
}

}  // namespace

TEST(RandomWorldScreen, ZoomsClampsTogglesAndEntersWritingTheWorldFiles) {
  WorldgenScreen screen;
  harness::RecordedWaits waits;
  harness::PinnedTimeSeed seed(777);
  ScreenScript s;
  s.shot_stem = "random_world";
  // Pinned at zoom 4; culture mode with its legend, then terrain again; zoomed
  // in beyond zoom 1 and scrolled past the south-east corner; a new start.
  s.keys = {SDLK_MINUS, SDLK_RIGHT, SDLK_DOWN, SDLK_c, SDLK_i, SDLK_i, SDLK_c, SDLK_PLUS, SDLK_PLUS, SDLK_PLUS};
  for (SDLKey key : repeated(SDLK_RIGHT, 30)) s.keys.push_back(key);
  for (SDLKey key : repeated(SDLK_DOWN, 30)) s.keys.push_back(key);
  s.keys.push_back(SDLK_PLUS);
  s.keys.push_back(SDLK_r);
  s.keys.push_back(SDLK_e);
  s.shots = {3, 4, 10, 70};
  run_screen(s, "HERO");

  struct Expected {
    std::size_t before_key;
    int zoom, view_x, view_y, mode, legend;
  };
  const Expected cases[] = {
      {1, 4, 0, 0, preview_terrain, 1},      // '-' at zoom 4 changes nothing
      {3, 4, 0, 0, preview_terrain, 1},      // nor do the arrows: the view is pinned
      {4, 4, 0, 0, preview_cultures, 1},     // C: cultures, legend shown
      {5, 4, 0, 0, preview_cultures, 0},     // I in culture mode hides the legend
      {6, 4, 0, 0, preview_cultures, 1},     // and shows it again
      {7, 4, 0, 0, preview_terrain, 1},      // C: terrain again
      {8, 2, 768, 512, preview_terrain, 1},  // '+' keeps the centre
      {9, 1, 1152, 768, preview_terrain, 1},
      {10, 1, 1152, 768, preview_terrain, 1},   // '+' at zoom 1 changes nothing
      {70, 1, 2304, 1536, preview_terrain, 1},  // the largest view at zoom 1
      {71, 1, 2304, 1536, preview_terrain, 1},
      {72, 4, 0, 0, preview_terrain, 1},  // R: zoom 4 again, the view held inside the world
  };
  ASSERT_EQ(s.states.size(), s.keys.size());
  for (const Expected& e : cases) {
    const PreviewState& p = s.states[e.before_key];
    EXPECT_EQ(p.zoom, e.zoom) << e.before_key;
    EXPECT_EQ(p.view_x, e.view_x) << e.before_key;
    EXPECT_EQ(p.view_y, e.view_y) << e.before_key;
    EXPECT_EQ(p.mode, e.mode) << e.before_key;
    EXPECT_EQ(p.legend, e.legend) << e.before_key;
  }
  EXPECT_TRUE(is_start_code(world_terrain_at(generation_state.start_x, generation_state.start_y)));
  EXPECT_EQ(harness::file_size("HERO/WORLD.DAT"), 6296577);
  EXPECT_EQ(harness::file_size("HERO/kulttuuri.dat"), 6144);
  EXPECT_EQ(harness::file_size("HERO/names.dat"), 12288);
}

TEST(RandomWorldScreen, QuickCreationEntersAtOnceAndAPinnedSeedReplaysTheWorld) {
  WorldgenScreen screen;
  harness::RecordedWaits waits;
  harness::PinnedTimeSeed seed(31);
  creation_mode = creation_quick;  // as a quick creation has set it when the screen runs
  std::vector<uint8_t> worlds[2];
  for (int run = 0; run < 2; ++run) {
    const std::string dir = "QUICK" + std::to_string(run);
    ScreenScript s;  // no keys: a wait for one fails the test
    run_screen(s, dir.c_str());
    EXPECT_TRUE(s.states.empty());
    EXPECT_EQ(harness::file_size(dir + "/WORLD.DAT"), 6296577);
    for (const char* name : {"/WORLD.DAT", "/kulttuuri.dat", "/names.dat"}) {
      const std::vector<uint8_t> bytes = harness::file_bytes(dir + name);
      worlds[run].insert(worlds[run].end(), bytes.begin(), bytes.end());
    }
  }
  EXPECT_TRUE(worlds[0] == worlds[1]);
}

TEST(RandomWorldScreen, StartMarkerWidthFollowsTheZoom) {
  WorldgenScreen screen;
  generation_state.start_x = 1536;
  generation_state.start_y = 1024;
  const struct { int zoom, view_x, view_y, width; } cases[] = {{4, 0, 0, 12}, {2, 768, 512, 25}, {1, 1152, 768, 50}};
  for (const auto& c : cases) {
    fill_rect(0, 0, screen_width - 1, screen_height - 1, 0);
    draw_start_marker(c.view_x, c.view_y, c.zoom);
    const int row = preview_top + (generation_state.start_y - c.view_y) / c.zoom;
    int width = 0;
    for (int x = 0; x < screen_width; ++x)
      if (harness::pixel_rgb(x, row) != 0) ++width;
    EXPECT_EQ(width, c.width) << "zoom " << c.zoom;
  }
}
