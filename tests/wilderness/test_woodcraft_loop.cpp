// Through the game loop with the player's keys: the skills screen, the
// skill's option menu, the square next to the player; screenshots of both.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/player_record.h"
#include "gameflow/gameflow.h"
#include "items/items_fixture.h"
#include "screen/notes.h"
#include "support/creature_turn_fixture.h"
#include "support/step_fixture.h"
#include "wilderness/rituals.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

// Fixture on ItemsTest that copies the game files before the loads that read them, builds July's
// terrain table and the built-in kinds, and leaves the player with exactly two skills.
class WoodcraftLoop : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    for (const char* name : {"ini_skills.txt", "GAME.NFO", "gameinfo"}) harness::copy_game_file(name);
    load_topic_index();
    load_notes();
    player_record.month = 7;
    // The terrain table is built for the month, so the month has to be set first.
    build_terrain_table(player_record.month);
    define_built_in_kinds();
    harness::creature_map();
    // Every name is cleared first, so the skills screen lists only these two and the keys t and v
    // reach them.
    std::memset(player_record.skill_names, 0, sizeof player_record.skill_names);
    std::strcpy(player_record.skill_names[0], "TIMBERCRAFT");
    std::strcpy(player_record.skill_names[1], "SURVIVAL");
    player_record.skill_values[0] = player_record.skill_values[1] = 40;
  }
  // Sums the counts of item entries at (231, 230), the square the '6' key picks, whose description
  // matches case-insensitively.
  static int lying(const char* name) {
    int total = 0;
    for (const CrdataEntry& e : crdata) {
      // Other entry kinds on that square, such as a fire, are not counted.
      if (e.TYPE != entry_item || e.x != 231 || e.y != 230) continue;
      ObjectRecord r{};
      get_object_record(&r, e.DATA);
      if (strcasecmp(r.ocdescr, name) == 0) total += e.COUNT;
    }
    return total;
  }
  // s, the skill's key, the menu's key, '6' for the square to the east.
  static void use_skill_keys(SDLKey skill, SDLKey option) {
    harness::RecordedWaits waits;
    // The s command goes in as an event up front. KeysWhenIdle hands out the later keys, and the
    // Returns and Escapes answer the messages and close what was opened.
    harness::push_key(SDLK_s, KMOD_NONE, 's');
    harness::KeysWhenIdle keys({skill, option, SDLK_6, SDLK_RETURN, SDLK_RETURN, SDLK_RETURN, SDLK_ESCAPE, SDLK_ESCAPE,
                                SDLK_ESCAPE, SDLK_ESCAPE});
    // One pass handles the command and everything it opens.
    game_loop_pass();
  }
};

TEST_F(WoodcraftLoop, TimbercraftFellsATree) {
  const int axe = thing(10, category_weapon, "Woodsman's axe", 3);
  // The type code and the AXE skill make the carried thing count as the felling tool.
  unique_object_table[10].ESINE = type_woodsmans_axe;
  std::strcpy(unique_object_table[10].Skill, "AXE");
  carry(axe);
  // The pine goes on the square east of the player, the one '6' picks.
  harness::put_terrain(231, 230, terrain_pine);
  use_skill_keys(SDLK_t, SDLK_f);
  EXPECT_TRUE(harness::shown("#Using: TIMBERCRAFT")) << lines();
  EXPECT_TRUE(harness::shown("the big tree falls to the ground")) << lines();
  EXPECT_EQ(get_terrain(231, 230), terrain_ground);
  // The felled pine leaves bare ground and exactly one trunk.
  EXPECT_EQ(lying("Tree trunk"), 1);
  EXPECT_TRUE(harness::save_screen_bmp(shot_path("felling.bmp")));
}

TEST_F(WoodcraftLoop, SurvivalLightsAFireOnDroppedFirewood) {
  const int wood = thing(11, category_timber, "Firewood", 1);
  // The map table then holds only four firewood east of the player and burnt ground at (230, 230).
  harness::only_entries({harness::entry(entry_item, 231, 230, wood, 4), harness::entry(entry_burnt_ground, 230, 230)});
  // The fire ritual's sure success: the rest is the keys.
  set_ritual_flag(30);
  use_skill_keys(SDLK_v, SDLK_b);
  EXPECT_TRUE(harness::shown("#Using: SURVIVAL")) << lines();
  EXPECT_TRUE(harness::shown("The tinder catches")) << lines();
  // A row index of 0 or more means a fire entry now exists where the firewood lay.
  EXPECT_GE(find_crdata_entry(entry_fire, 231, 230), 0);
  EXPECT_TRUE(harness::save_screen_bmp(shot_path("fire.bmp")));
}

}  // namespace
