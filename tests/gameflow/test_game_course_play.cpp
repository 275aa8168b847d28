// The game course in play: a character in free play by a lake takes the basic
// course with F5, sees its first task a few commands later and completes it by
// drinking from the lake.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/character_files.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "gameflow/course.h"
#include "gameflow/game_graphics.h"
#include "gameflow/gameflow.h"
#include "gameflow/idle_script.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"

namespace {

// Each test starts a fresh game on plain maps, with no course and a water tile just east of the
// player, so the first task's drink is in reach. TearDown clears the local map builder so that the
// next test starts without it.
class CoursePlay : public ::testing::Test {
 protected:
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  harness::RecordedWaits waits_;
  void SetUp() override {
    for (const char* name : {"messages", "NOTES.STD"}) harness::copy_game_file(name);
    // The world must be entered before the terrain is set, because set_terrain changes the map
    // that was entered.
    ASSERT_TRUE(map_change_test::enter_with_plain_maps(map_change_test::plain_map_terrain));
    player_record.course_task = -1;
    set_terrain(player_x + 1, player_y, terrain_water_247);
  }
  void TearDown() override { set_local_map_builder(nullptr); }
};

TEST_F(CoursePlay, TheFirstTaskIsShownAndCompletedByDrinkingFromTheLake) {
  {
    // F5 opens the course choice, and the scripted 2 picks the basic course.
    IdleScript choose(std::vector<IdleKey>{{SDLK_2}});
    map_change_test::pass_with_key(SDLK_F5);
  }
  ASSERT_EQ(player_record.course_task, 0);
  for (int n = 0; n < 3; ++n) map_change_test::pass_with_key(SDLK_PERIOD);
  EXPECT_EQ(course_task_state, -1) << "no page in the first three commands";
  {
    // The page takes the command's key and ignores it; the command then waits for its own.
    IdleScript page(std::vector<IdleKey>{{SDLK_ESCAPE}, {SDLK_PERIOD}});
    page.shot_before(0, "course_play_first_task.bmp");
    map_change_test::pass_with_key(SDLK_PERIOD);
    EXPECT_EQ(page.given(), 2u) << "the page on the fourth command";
  }
  EXPECT_EQ(player_record.course_action, 1);
  // A queued yes answer and the q command make the character drink from the lake, which must
  // report the first task's code.
  harness::answer_yes_no({1});
  harness::push_key(SDLK_q, KMOD_NONE, 'q');
  game_loop_pass();
  std::string lines;
  // The shown lines are gathered only to print them if the assertion fails.
  for (const std::string& line : harness::shown_lines()) lines += line + "\n";
  ASSERT_EQ(course_task_state, 1) << "drinking from the lake\n" << lines;
  for (int n = 0; n < 3; ++n) map_change_test::pass_with_key(SDLK_PERIOD);
  {
    // The completion page again comes on the fourth command after completion and moves the course
    // on to task 1.
    IdleScript page(std::vector<IdleKey>{{SDLK_ESCAPE}, {SDLK_PERIOD}});
    map_change_test::pass_with_key(SDLK_PERIOD);
    EXPECT_EQ(page.given(), 2u) << "the completion page";
  }
  EXPECT_EQ(player_record.course_task, 1);
  EXPECT_EQ(course_task_state, -1);
  EXPECT_TRUE(harness::shown("Live freely now"));
}

TEST_F(CoursePlay, TheSavedCourseComesBackAndTheRunStateStartsAfresh) {
  // course_task, course_action and last_course_event are saved with the character and come back.
  // course_task_state belongs to the run only and returns to -1 after loading.
  start_basic_course();
  player_record.course_action = 1;
  player_record.last_course_event = 11;
  course_task_state = 0;
  ASSERT_TRUE(save_character(0));
  harness::restart_with_character();
  ASSERT_TRUE(load_character());
  {
    // Space dismisses the story shown on entering the world.
    harness::KeysWhenIdle story_read{SDLK_SPACE};
    ASSERT_EQ(enter_world(), 0);
  }
  EXPECT_EQ(player_record.course_task, 0);
  EXPECT_EQ(player_record.course_action, 1);
  EXPECT_EQ(player_record.course_target, 0);
  EXPECT_EQ(player_record.last_course_event, 11);
  EXPECT_EQ(course_task_state, -1);
  // Since course_action survives the reload, the task's code completes it even though no page was
  // shown in this run.
  course_task_event(1);
  EXPECT_EQ(course_task_state, 1) << "a reloaded character completes on its code";
}

}  // namespace
