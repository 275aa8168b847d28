// HERBLORE through the game loop: the skill's Alt key beside a growing plant,
// the square chosen by a direction key, the plant identified for good and the
// herblore information window on the screen until a key is pressed.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/game_loop.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "gameflow/game_graphics.h"
#include "gameflow/idle_script.h"
#include "support/builders.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "wilderness/plant_knowledge.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"

namespace {

constexpr int plant_row = 40;  // a unique row the fixture's object file leaves free
constexpr int herb_bits = (1 << 2) | (1 << 3) | (1 << 9);

class HerbloreLoop : public ::testing::Test {
 protected:
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  GameGraphics graphics;
  harness::RecordedWaits waits;

  void SetUp() override {
    for (const char* name : {"truegfx", "linedist.arr", "messages", "NOTES.STD", "ini_skills.txt"})
      harness::copy_game_file(name);
    map_change_test::plain_map_terrain = terrain_coniferous_forest;
    set_local_map_builder(map_change_test::lay_plain_map);
  }
  void TearDown() override { set_local_map_builder(nullptr); }
};

// Pixels of the colour in the rectangle.
int pixels_of(uint32_t rgb, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += harness::pixel_rgb(x, y) == rgb;
  return n;
}

// Pixels of the rectangle that differ from the screen as it was.
int pixels_changed(const std::vector<uint32_t>& before, int left, int top, int right, int bottom) {
  int changed = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) changed += harness::pixel_rgb(x, y) != before[y * 800 + x];
  return changed;
}

TEST_F(HerbloreLoop, HerbloreBesideAGrowingPlantIdentifiesItAndOpensTheWindow) {
  ASSERT_NO_FATAL_FAILURE(map_change_test::enter_fixture_local_map(6));

  // An unknown plant, easy for the skill, growing east of the player.
  ObjectRecord plant = harness::object_named(category_plant, "Henbane");
  plant.ESINE = type_plant;
  copy_text(plant.Skill, sizeof plant.Skill, "henbane");
  plant.Yrttivaikutus = herb_bits;
  register_plant_knowledge(0, 0, &plant);
  const int r = find_herblore_row(&plant);
  ASSERT_GE(r, 0);
  PlantKnowledge& row = plant_knowledge[r];
  row.unid_index = 7;
  row.ml = 5;
  plant.un_id = 7;
  unique_object_table[plant_row] = plant;
  set_skill_by_name("HERBLORE", 40);  // even a fumble's -20 leaves 20, past 5
  const int x = player_x + 1, y = player_y;
  set_terrain(x, y, terrain_ground);
  int entry = 0;
  while (crdata[entry].TYPE != entry_empty) ++entry;
  harness::place_entry(entry, entry_field, x, y, kUniqueIdBase + plant_row);
  map_change_test::pass_with_key(SDLK_PERIOD);  // a rest: the view takes in the plant
  harness::forget_shown();

  std::vector<uint32_t> before(800 * 600);
  for (int py = 0; py < 600; ++py)
    for (int px = 0; px < 800; ++px) before[py * 800 + px] = harness::pixel_rgb(px, py);
  // Inside the window at its left 270, top 200, width 300 (the text is short
  // enough to keep the top): the page over the map, a blue heading and the
  // green line of a plant known for good.
  int covered = -1, blue = -1, green = -1;
  seed_random(7);
  {
    IdleScript script({{SDLK_RIGHT}, {SDLK_SPACE}}, [&](std::size_t n) {
      if (n != 1) return;
      covered = pixels_changed(before, 280, 220, 560, 330);
      blue = pixels_of(0x0000FF, 272, 205, 568, 340);
      green = pixels_of(0x00A800, 272, 205, 568, 340);
    });
    script.shot_before(1, "herblore_window.bmp");
    harness::push_key(SDLK_z, KMOD_LALT, 'z');
    game_loop_pass();
    EXPECT_EQ(script.given(), 2u);
  }
  EXPECT_TRUE(harness::shown("Using: HERBLORE"));
  EXPECT_TRUE(harness::shown("for certain")) << "identified for good";
  EXPECT_EQ(row.unid_index, 1);
  EXPECT_EQ(unique_object_table[plant_row].un_id, 1);
  EXPECT_GT(covered, 280 * 110 * 9 / 10);
  EXPECT_GT(blue, 100) << "a heading";
  EXPECT_GT(green, 100) << "It's completely known to you.";
  EXPECT_EQ(pixels_of(0x0000FF, 272, 205, 568, 340), 0) << "the key closed the window";
}

}  // namespace
