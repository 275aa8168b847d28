// Two characters in one run of the program: what the first one's play left
// in memory (a fight, a throw, a trap being set, a track read, fish chosen,
// the spirits greeted, a task page open, skills locked by an adjusting, the
// creature templates read from her directory) does not reach the next
// character the main menu loads, while a character loaded again finds what
// its save kept.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/character_files.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "game_graphics.h"
#include "gameflow/course.h"
#include "gameflow/creation.h"
#include "gameflow/gameflow.h"
#include "health/combat.h"
#include "health/health.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "wilderness/fishing.h"
#include "wilderness/ritual_codes.h"
#include "wilderness/spirits.h"
#include "wilderness/tracks.h"
#include "wilderness/traps.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"

namespace {

using map_change_test::pass_with_key;

constexpr int forest_spirits = 1;
// A kind whose template only the character's file gives (the later ones are
// generated at every entry into the world).
constexpr int file_kind = 200;

class SecondCharacter : public ::testing::Test {
 protected:
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
  harness::RecordedWaits waits_;

  void SetUp() override {
    harness::copy_game_file("linedist.arr");
    harness::copy_game_file("messages");
    harness::copy_game_file("NOTES.STD");
    map_change_test::plain_map_terrain = terrain_coniferous_forest;
    set_local_map_builder(map_change_test::lay_plain_map);
    // ALICE and BOB, in that order in the load list.
    ASSERT_TRUE(harness::write_fixture_directory("Alice"));
    ASSERT_TRUE(harness::write_fixture_directory("Bob"));
    character_stem[0] = '\0';
  }
  void TearDown() override { set_local_map_builder(nullptr); }

  // The main menu's LOAD with the character at that place of the list, then
  // the entry into the world with its story read.
  static void load_from_menu(int place) {
    {
      harness::KeysWhenIdle keys = place == 0 ? harness::KeysWhenIdle{SDLK_RETURN, SDLK_RETURN}
                                              : harness::KeysWhenIdle{SDLK_RETURN, SDLK_DOWN, SDLK_RETURN};
      main_menu();
    }
    harness::KeysWhenIdle story_read{SDLK_SPACE};
    ASSERT_EQ(enter_world(), game_running);
  }

  static void quit_and_save() {
    harness::answer_yes_no({1, 1});
    harness::KeysWhenIdle more{SDLK_SPACE};
    ASSERT_EQ(quit_game(), 1);
  }
};

TEST_F(SecondCharacter, StartsFromFreshStateAndTheFirstComesBackAsSaved) {
  ASSERT_NO_FATAL_FAILURE(load_from_menu(0));
  ASSERT_STREQ(character_stem, "ALICE");
  ASSERT_TRUE(is_world_map());
  pass_with_key(SDLK_UP);
  ASSERT_EQ(player_y, 699) << "a step north on the world map";
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  const int alice_x = player_x, alice_y = player_y, alice_minutes = player_record.total_minutes;

  // Her play leaves its marks in memory: the spirits greeted, fish chosen for
  // her water, and a fight, a throw, a trap and a track left in the middle.
  ASSERT_EQ(appease_spirits(forest_spirits, ritual_greet_the_guardian), 1);
  add_fish_candidate("Pike", 1);
  TACTICAL_ADVANTAGE = 3;
  missile_state.total_distance = 40;
  trap_state.trap_bonus = 20;
  track_state.described_x = alice_x;
  course_task_state = 1;
  copy_text(locked_skill_names[1], locked_name_size, "SWIMMING");
  copy_text(creature_templates[file_kind].kind_name, sizeof creature_templates[0].kind_name, "wolf");
  ASSERT_NO_FATAL_FAILURE(quit_and_save());

  // Bob's template file is cut short before that row.
  std::filesystem::resize_file("BOB/CONSTANT.CRE", sizeof(CreatureRecord) * (file_kind - 1));
  ASSERT_NO_FATAL_FAILURE(load_from_menu(1));
  ASSERT_STREQ(character_stem, "BOB");
  EXPECT_EQ(TACTICAL_ADVANTAGE, no_tactical_advantage);
  EXPECT_EQ(missile_state.total_distance, 0);
  EXPECT_EQ(trap_state.trap_bonus, 0);
  EXPECT_EQ(track_state.described_x, -1);
  EXPECT_EQ(fish_candidates.count, 0);
  EXPECT_EQ(course_task_state, -1) << "Alice's task page does not count for Bob";
  EXPECT_EQ(locked_skill_names[1][0], '\0');
  EXPECT_STREQ(creature_templates[file_kind].kind_name, "") << "the rows Bob's file lacks are not Alice's";
  harness::forget_shown();
  EXPECT_EQ(appease_spirits(forest_spirits, ritual_greet_the_guardian), 1) << "Bob never greeted them";
  EXPECT_TRUE(harness::shown("You feel more comfortable."));
  // Bob is where his own save put him, and plays: a step, then his local map.
  EXPECT_TRUE(is_world_map());
  EXPECT_EQ(player_y, 700);
  pass_with_key(SDLK_DOWN);
  EXPECT_EQ(player_y, 701);
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
  ASSERT_NO_FATAL_FAILURE(quit_and_save());

  // Alice again: what her save kept, and fresh state for what it does not keep.
  ASSERT_NO_FATAL_FAILURE(load_from_menu(0));
  ASSERT_STREQ(character_stem, "ALICE");
  EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(player_x, alice_x);
  EXPECT_EQ(player_y, alice_y);
  EXPECT_GE(player_record.total_minutes, alice_minutes);
  EXPECT_EQ(player_record.block_world_y, 699);
  EXPECT_EQ(fish_candidates.count, 0);
  EXPECT_EQ(spirits_greeted, 0) << "the greeting is not saved";
}

}  // namespace
