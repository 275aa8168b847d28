// A usual forest start through the real game loop and its dialogs: the
// fixture character zooms into its forest cell, built by the real local-map
// builder, reads a track with TRACKING and builds a shelter beside him with
// BUILDING, each skill reached by its own Alt + letter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/game_loop.h"
#include "core/inventory.h"
#include "core/object_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "gameflow/game_graphics.h"
#include "gameflow/idle_script.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/vision.h"

namespace {

struct Neighbour {
  int dx, dy;
  int direction;  // the facing towards it
  SDLKey key;     // the key that chooses it as a location
};
constexpr Neighbour neighbours[] = {
    {1, 0, 0, SDLK_KP6},  {-1, 0, 4, SDLK_KP4},  {0, -1, 2, SDLK_KP8}, {0, 1, 6, SDLK_KP2},
    {1, -1, 1, SDLK_KP9}, {-1, -1, 3, SDLK_KP7}, {1, 1, 7, SDLK_KP3},  {-1, 1, 5, SDLK_KP1},
};

class ForestStart : public ::testing::Test {
 protected:
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  GameGraphics graphics;
  harness::RecordedWaits waits;

  void SetUp() override {
    for (const char* name : {"truegfx", "linedist.arr", "messages", "NOTES.STD", "ini_skills.txt", "biy_buildings.txt",
                             "menudef_make.txt"})
      harness::copy_game_file(name);
    set_local_map_builder(nullptr);
    ASSERT_NO_FATAL_FAILURE(map_change_test::enter_fixture_local_map(7));
    player_record.hour = 10;
    harness::forget_shown();
  }

  // The first square beside the player that is open, seen and has nothing
  // lying on it, as a player looking around would pick.
  static const Neighbour* open_neighbour() {
    for (const Neighbour& n : neighbours) {
      const int x = player_x + n.dx, y = player_y + n.dy;
      if (!terrain_passable(terrain_at(x, y)) || !is_visible(x, y)) continue;
      if (count_occupying_entries(x, y) != 0) continue;
      return &n;
    }
    return nullptr;
  }
  static void use_skill_key(char letter) {
    harness::push_key(static_cast<SDLKey>(SDLK_a + (letter - 'a')), KMOD_LALT, static_cast<uint16_t>(letter));
    game_loop_pass();
  }
  static void carry_kind(const char* name, int count) {
    const int kind = find_kind_by_name(name, 1);
    ASSERT_GT(kind, 0) << name;
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      if (player_record.inventory_ids[slot] != 0) continue;
      player_record.inventory_ids[slot] = kind;
      player_record.inventory_counts[slot] = count;
      return;
    }
    FAIL() << "a full pack";
  }
};

// A hidden track beside the player: TRACKING finds it and tells him to stand
// on it; a step there and TRACKING again read its kind, age and direction.
TEST_F(ForestStart, ATrackFoundNearbyIsReadByStandingOnIt) {
  set_skill_by_name("TRACKING", 60);
  const Neighbour* n = open_neighbour();
  ASSERT_NE(n, nullptr) << "no open square beside the start";
  const int x = player_x + n->dx, y = player_y + n->dy;
  int row = 0;
  while (crdata[row].TYPE != entry_empty) ++row;
  harness::place_entry(row, entry_track, x, y, harness::fixture_animal_kind);
  crdata[row].Extra = extra_track_hidden_bit | 2;  // leading north
  crdata[row].Activity_Tick = player_record.total_minutes - 20;
  crdata[row].Set_Day = static_cast<uint16_t>(player_record.day_counter);
  seed_random(3);
  use_skill_key('g');
  EXPECT_TRUE(harness::shown("Using: TRACKING"));
  EXPECT_TRUE(harness::shown("tracks nearby. Stand on them")) << "the player is told how to read them";
  EXPECT_FALSE(harness::shown("You notice here"));
  facing = n->direction;  // turned towards it; the up key steps forward
  map_change_test::pass_with_key(SDLK_UP);
  ASSERT_EQ(player_x, x);
  ASSERT_EQ(player_y, y);
  harness::forget_shown();
  use_skill_key('g');
  EXPECT_TRUE(harness::shown("You notice here fresh")) << "its age";
  EXPECT_TRUE(harness::shown("tracks leading to north.")) << "its direction";
}

// With the materials gathered, a shelter goes up on an open square beside the
// start: Alt + b, the Shelter, the square's direction key.
TEST_F(ForestStart, AShelterIsBuiltBesideTheStart) {
  set_skill_by_name("BUILDING", 60);
  ASSERT_NO_FATAL_FAILURE(carry_kind("Slender tree trunk", 3));
  ASSERT_NO_FATAL_FAILURE(carry_kind("Spruce twig", 10));
  ASSERT_NO_FATAL_FAILURE(carry_kind("Woodsman's axe", 1));
  const Neighbour* n = open_neighbour();
  ASSERT_NE(n, nullptr) << "no open square beside the start";
  const int x = player_x + n->dx, y = player_y + n->dy;
  seed_random(5);
  {
    // The Shelter, its square, and a space at each more-prompt of the work.
    IdleScript script({{SDLK_1}, {n->key}, {SDLK_SPACE}, {SDLK_SPACE}, {SDLK_SPACE}});
    use_skill_key('b');
  }
  EXPECT_TRUE(harness::shown("Using: BUILDING"));
  EXPECT_TRUE(harness::shown("You finish the current building job"));
  EXPECT_EQ(terrain_at(x, y), terrain_shelter);
}

}  // namespace
