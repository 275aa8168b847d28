// The game course: the task file, counting reports towards the current task,
// the task screens opened by themselves and with F5, the events the pages fire
// and the reward for a whole course.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/actions.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "gameflow/course.h"
#include "gameflow/course_event_codes.h"
#include "gameflow/creation.h"
#include "gameflow/gameflow.h"
#include "idle_script.h"
#include "items/items_fixture.h"
#include "screen/draw.h"
#include "screen/markup.h"

namespace {

// Reads the whole course file and copies out the record at index times sizeof(TaskRecord), so
// index 4 starts at byte 4 * sizeof r. When the file is missing or too short for that record, the
// zero-initialised record comes back, and a test then fails on a field value instead of reading
// past the buffer.
TaskRecord record_at(int index) {
  TaskRecord r{};
  std::vector<uint8_t> bytes = harness::file_bytes("HERO/taskdata.trv");
  const std::size_t at = static_cast<std::size_t>(index) * sizeof r;
  if (bytes.size() >= at + sizeof r) std::memcpy(&r, bytes.data() + at, sizeof r);
  return r;
}

// Pixels of the colour in the rectangle.
int pixels_of_colour(int x1, int y1, int x2, int y2, int r, int g, int b) {
  // Packs the colour as 0xRRGGBB to compare with harness::pixel_rgb, so 176, 196, 222 gives
  // 0xB0C4DE; both corners count, so (560,60)-(790,75) tests 231 by 16 pixels.
  const uint32_t want = static_cast<uint32_t>(r << 16 | g << 8 | b);
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += harness::pixel_rgb(x, y) == want;
  return n;
}

// Every test writes its course under HERO/taskdata.trv because character_stem is set to HERO, and
// it starts with course_task -1, so no course is running until a test starts one. A failing mkdir
// on an existing directory is ignored.
class GameCourse : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    mkdir("HERO", 0755);
    copy_text(character_stem, sizeof character_stem, "HERO");
    player_record.course_task = -1;
  }
  // One pass of the command routine's course steps.
  static void pass() {
    // The pending event runs before the page turn, so an event fired by a page shown in one pass
    // only runs in the next pass.
    run_course_event();
    course_page_turn();
  }
  static void shot(const char* name) { harness::save_screen_bmp(shot_path(name)); }
};

TEST_F(GameCourse, TheBasicCourseFileHoldsItsTwentyFourTasks) {
  // Starting a course writes the whole task file and resets the player's place in it.
  start_basic_course();
  ASSERT_EQ(harness::file_size("HERO/taskdata.trv"), 61632);
  for (int i = 0; i < course_length; ++i) {
    const TaskRecord r = record_at(i);
    EXPECT_EQ(r.action_code, basic_course_tasks[i]) << i;
    EXPECT_EQ(r.count, 1) << i;
    // The record is rebuilt into task_buffer, so the texts in the file must equal freshly made
    // ones for the same action code.
    make_task_record(basic_course_tasks[i]);
    EXPECT_STREQ(r.title, task_buffer.title) << i;
    EXPECT_STREQ(r.description[0], task_buffer.description[0]) << i;
    EXPECT_STREQ(r.completion_text[0], task_buffer.completion_text[0]) << i;
  }
  EXPECT_STREQ(record_at(0).title, "WATER");
  EXPECT_STREQ(record_at(0).picture, "jarvi_400x300.jpg");
  EXPECT_EQ(record_at(4).action_code, 8);
  EXPECT_EQ(record_at(4).start_event, fired_pike);
  EXPECT_EQ(record_at(23).action_code, 20);
  EXPECT_EQ(record_at(23).completion_event, fired_course_completed);
  // A started course is at task 0 with target 0, and course_task_state -1 means its page has not
  // been shown yet.
  EXPECT_EQ(player_record.course_task, 0);
  EXPECT_EQ(player_record.course_target, 0);
  EXPECT_EQ(course_task_state, -1);
}

TEST_F(GameCourse, AnotherCourseReplacesTheFile) {
  // The old file is larger than a course, so the size check proves the file is written anew and
  // not overwritten in place.
  harness::write_file("HERO/taskdata.trv", std::string(100000, 'z'));
  start_advanced_course();
  ASSERT_EQ(harness::file_size("HERO/taskdata.trv"), 61632);
  EXPECT_EQ(record_at(0).action_code, 35);
  EXPECT_STREQ(record_at(0).title, "SOURCE OF LIVELIHOOD");
  EXPECT_EQ(record_at(15).start_event, fired_foreign_traders);
  EXPECT_EQ(record_at(23).completion_event, fired_course_completed);
}

TEST_F(GameCourse, ACourseThatCannotBeWrittenDoesNotStart) {
  // SetUp makes no NOWHERE directory, so the file cannot be created and course_task stays at -1.
  copy_text(character_stem, sizeof character_stem, "NOWHERE");
  start_basic_course();
  EXPECT_EQ(player_record.course_task, -1);
  EXPECT_TRUE(harness::shown("could not be written")) << lines();
}

TEST_F(GameCourse, KeyLinesAreShortenedToFiftyFourCharacters) {
  const std::string sixty(60, 'k'), fifty_four(54, 'f');
  // An unknown code still gives a record with its action code, but with an empty title.
  make_task_record(99);
  EXPECT_EQ(task_buffer.action_code, 99);
  EXPECT_EQ(task_buffer.title[0], '\0');
  std::strcpy(task_buffer.key_commands[0], sixty.c_str());
  std::strcpy(task_buffer.key_commands[1], fifty_four.c_str());
  // Argument 1 starts a new file, so this record is read back at index 0. The 60-character line is
  // cut to 52 characters plus "..", and the 54-character line is kept whole.
  ASSERT_TRUE(write_task_record(1));
  const TaskRecord r = record_at(0);
  EXPECT_EQ(std::string(r.key_commands[0]), std::string(52, 'k') + "..");
  EXPECT_EQ(std::string(r.key_commands[1]), fifty_four);

  make_task_record(10);
  // Task 10's first three key lines come from the help lines of 's', '#' and F6, cut by the same
  // 54-character rule.
  const int keys[] = {'s', '#', key_f6};
  for (int k = 0; k < 3; ++k) {
    std::string line = command_help_line(keys[k]);
    if (line.size() > 54) line = line.substr(0, 52) + "..";
    // Argument 0 keeps the record already in the file, so the new one is read back at index 1.
    ASSERT_TRUE(write_task_record(0));
    EXPECT_EQ(std::string(record_at(1).key_commands[k]), line) << k;
  }
  // Only three keys are filled in, so the fourth key line stays empty.
  EXPECT_EQ(record_at(1).key_commands[3][0], '\0');

  ASSERT_TRUE(write_task_record(1));
  EXPECT_EQ(harness::file_size("HERO/taskdata.trv"), static_cast<long>(sizeof(TaskRecord))) << "1 writes the file anew";
}

TEST_F(GameCourse, TextsFitTheirPiecesAndWindows) {
  // Every task code from 1 to 49 must give a titled record.
  for (int id = 1; id <= 49; ++id) {
    make_task_record(id);
    ASSERT_NE(task_buffer.title[0], '\0') << id;
    struct Text {
      const char* text;
      int height;
    };
    // The description window is 210 high and the completion window 200. Each text must stay under
    // 200 characters and end in a full stop, and the markup drawn from (20,75) at width 440, plus
    // a 20-pixel margin, must fit that height.
    for (const Text t : {Text{task_buffer.description[0], 210}, Text{task_buffer.completion_text[0], 200}}) {
      const std::size_t n = std::strlen(t.text);
      EXPECT_LE(n, 199u) << id;
      EXPECT_EQ(t.text[n - 1], '.') << id << " cut short: " << t.text;
      clear_words();
      add_words(0, t.text);
      EXPECT_LE(draw_markup_text(20, 75, 440, -1, 0, 0) + 20, t.height) << id;
    }
  }
}

TEST_F(GameCourse, ReportsCompleteTheShownTaskOnce) {
  struct Case {
    const char* what;
    int action, state, code;
    int state_after;
  };
  // Codes do nothing while course_action is 0. A code other than the task's leaves the state
  // alone, and the task's own code sets state 1. A completed task stays at 1. With state -1 and a
  // saved action, the code still completes, and course_match_count never moves.
  const Case cases[] = {
      {"before the first page", 0, -1, 0, -1},  {"before the first page, a real code", 0, -1, 1, -1},
      {"another code", 16, 0, 37, 0},           {"the task's code", 16, 0, 16, 1},
      {"again after completion", 16, 1, 16, 1}, {"a reloaded character", 16, -1, 16, 1},
  };
  for (const Case& c : cases) {
    player_record.course_action = c.action;
    player_record.course_target = 0;
    course_task_state = c.state;
    course_match_count = 0;
    course_task_event(c.code);
    EXPECT_EQ(course_task_state, c.state_after) << c.what;
    EXPECT_EQ(course_match_count, 0) << c.what;
  }
}

TEST_F(GameCourse, TheFirstPageComesOnTheFourthPassAndACompletionMovesOn) {
  start_basic_course();
  // The first three passes after the start show no page.
  for (int n = 0; n < 3; ++n) pass();
  EXPECT_EQ(course_task_state, -1);
  int current_row = 0, key_lines = 0;
  {
    IdleScript script({{SDLK_ESCAPE}}, [&](std::size_t) {
      // Pixels are sampled while the page waits for its key: the current row's blue in the right
      // column, and the key window's colour at the left.
      current_row = pixels_of_colour(560, 60, 790, 75, 176, 196, 222);
      key_lines = pixels_of_colour(20, 255, 460, 310, 238, 232, 170);
    });
    script.shot_before(0, "course_task_page.bmp");
    pass();
  }
  EXPECT_EQ(course_task_state, 0);
  // Showing the page copies the first task's action code, 1, into course_action and sets state 0.
  EXPECT_EQ(player_record.course_action, 1);
  EXPECT_GT(current_row, 20) << "the current row in light steel blue";
  EXPECT_GT(key_lines, 20) << "the related keys";

  // Reporting that code completes the task, but the page that shows it waits for its own pass.
  course_task_event(1);
  EXPECT_EQ(course_task_state, 1);
  // Three more passes keep the task unchanged, and the fourth shows the completion page.
  for (int n = 0; n < 3; ++n) pass();
  EXPECT_EQ(player_record.course_task, 0);
  {
    IdleScript script({{SDLK_a}, {SDLK_ESCAPE}});
    script.shot_before(0, "course_completion_page.bmp");
    pass();
  }
  // The completion page moves to task 1, clears the action and returns to state -1, so the next
  // task's page again waits for its pass.
  EXPECT_EQ(player_record.course_task, 1);
  EXPECT_EQ(player_record.course_action, 0);
  EXPECT_EQ(course_task_state, -1);
  EXPECT_TRUE(harness::shown("Live freely now")) << lines();
}

TEST_F(GameCourse, TheCompletionPageMarksTheRows) {
  start_basic_course();
  // With task 1 completed (state 1), the list screen itself marks the row and advances to task 2.
  player_record.course_task = 1;
  player_record.course_action = 2;
  course_task_state = 1;
  harness::KeysWhenIdle keys{SDLK_ESCAPE};
  course_task_list_screen();
  EXPECT_EQ(player_record.course_task, 2);
}

TEST_F(GameCourse, WithoutTheFileNothingIsDrawnOrChanged) {
  // No course file exists here. Eight passes and the list screen must leave the task, the state
  // and every one of the 800 by 600 pixels unchanged.
  player_record.course_task = 3;
  course_task_state = -1;
  fill_rect(0, 0, 799, 599, map_rgb(1, 2, 3));
  for (int n = 0; n < 8; ++n) pass();
  course_task_list_screen();
  EXPECT_EQ(player_record.course_task, 3);
  EXPECT_EQ(course_task_state, -1);
  EXPECT_EQ(pixels_of_colour(0, 0, 799, 599, 1, 2, 3), 800 * 600);
}

TEST_F(GameCourse, ATaskWithoutKeysHasNoKeyWindow) {
  start_advanced_course();
  // Even with no key window, the page still takes its action code, 48, from the record.
  player_record.course_task = 22;  // CHANGE OF THE SEASON
  course_task_state = 0;
  harness::KeysWhenIdle keys{SDLK_ESCAPE};
  course_task_list_screen();
  // The window behind the keys would put its colour there; the page below it
  // starts at 440.
  const int before = pixels_of_colour(20, 255, 460, 320, 238, 232, 170);
  EXPECT_EQ(before, 0);
  EXPECT_EQ(player_record.course_action, 48);
}

TEST_F(GameCourse, AShownEventIsNotFiredAgain) {
  // An event equal to the last one shown is dropped: the pending slot is cleared and no message
  // appears.
  player_record.last_course_event = fired_pike;
  pending_course_event = fired_pike;
  run_course_event();
  EXPECT_EQ(pending_course_event, -1);
  EXPECT_FALSE(harness::shown("pike")) << lines();
}

TEST_F(GameCourse, TradersWaitForTheWorldMap) {
  // The traders event is kept pending, unshown, until the map name is BIGMAP; the seven bytes
  // copied include the terminating zero.
  pending_course_event = fired_foreign_traders;
  run_course_event();
  EXPECT_EQ(pending_course_event, fired_foreign_traders);
  EXPECT_EQ(player_record.last_course_event, 0);
  EXPECT_FALSE(harness::shown("game-course event")) << lines();
  std::memcpy(player_record.map_name, "BIGMAP", 7);
  run_course_event();
  EXPECT_EQ(pending_course_event, -1);
  EXPECT_EQ(player_record.last_course_event, fired_foreign_traders);
  EXPECT_TRUE(harness::shown("foreign traders in this region")) << lines();
}

TEST_F(GameCourse, TrackingRisesByTwentyUpTo79) {
  // A start of 79 rises by 20 to 99, while 80 stays unchanged. last_course_event is cleared each
  // round, so the repeat check does not drop the second event.
  std::strcpy(player_record.skill_names[0], "TRACKING");
  for (const int start : {79, 80}) {
    player_record.skill_values[0] = static_cast<uint8_t>(start);
    player_record.last_course_event = 0;
    pending_course_event = fired_tracking_raise;
    run_course_event();
    EXPECT_EQ(player_record.skill_values[0], start == 79 ? 99 : 80);
  }
}

TEST_F(GameCourse, TheAgricultureKitGivesSeedsAndAShovel) {
  set_kind_directory("HERO");
  define_object_kinds();
  // The plant kinds the game defines from its plant list, and a living seed
  // plant the kit must never hand out.
  struct Kind {
    int row, category, code;
    const char* name;
  };
  // define_object_kinds fills rows 396 to 399, and each row is then replaced by a fresh record, so
  // no field left from that pass affects the kit.
  const Kind kinds[] = {{396, category_food, type_pods, "Peas"},
                        {397, category_food, type_grains, "Barley"},
                        {398, category_food, type_seeds, "Turnip seeds"},
                        {399, category_plant, type_seeds, "Seed plant"}};
  for (const Kind& k : kinds) {
    ObjectRecord& r = object_kind_table[k.row];
    r = ObjectRecord{};
    r.TYPE = static_cast<uint8_t>(k.category);
    r.ESINE = k.code;
    copy_text(r.ocdescr, sizeof r.ocdescr, k.name);
  }
  give_agriculture_kit();
  int seeds = 0, shovels = 0;
  // Every non-empty slot counts: the item named Shovel counts as a shovel and any other item as
  // seeds. The kit must give exactly one shovel and 18 to 36 seeds, none of them the plant kind.
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    const int id = player_record.inventory_ids[slot];
    if (id == 0) continue;
    ObjectRecord r{};
    get_object_record(&r, id);
    if (std::strcmp(r.ocdescr, "Shovel") == 0)
      shovels += player_record.inventory_counts[slot];
    else
      seeds += player_record.inventory_counts[slot];
    EXPECT_STRNE(r.ocdescr, "Seed plant");
  }
  EXPECT_EQ(shovels, 1);
  EXPECT_GE(seeds, 18);
  EXPECT_LE(seeds, 36);
}

TEST_F(GameCourse, EachRewardEndsInFreePlayAndF5OffersTheChoice) {
  // The reward screens need the topic index, which is built from these copied files.
  for (const char* name : {"GAME.NFO", "gameinfo", "ini_skills.txt"}) harness::copy_game_file(name);
  load_topic_index();
  struct Case {
    const char* what;
    std::vector<IdleKey> keys;
    void (*check)();
  };
  const Case cases[] = {
      {"skills",
       // The second '+' on the first row finds it at its limit and costs nothing.
       {{SDLK_1},
        {SDLK_PLUS, '+'},
        {SDLK_PLUS, '+'},
        {SDLK_DOWN},
        {SDLK_PLUS, '+'},
        {SDLK_DOWN},
        {SDLK_PLUS, '+'},
        {SDLK_y}},
       [] {
         // After the three raises, the adjustment state shows one raise still allowed, no lowering
         // and no options.
         EXPECT_EQ(skill_adjustment.max_raise, 1);
         EXPECT_EQ(skill_adjustment.max_lowering, 0);
         EXPECT_EQ(skill_adjustment.options, 0);
         for (int slot = 0; slot < 3; ++slot)
           EXPECT_EQ(player_record.skill_values[slot], 40) << "one step up from 30, no further";
       }},
      {"attributes",
       {{SDLK_2}, {SDLK_x}},
       [] {
         // Strength starts at 17 and agility at 18, and both must end at 18 after the keys 2 and
         // x.
         EXPECT_EQ(player_record.strength, 18);
         EXPECT_EQ(player_record.agility, 18);
       }},
      {"rituals",
       {{SDLK_3}, {SDLK_ESCAPE}},
       [] {
         int known = 0;
         for (uint8_t r : player_record.known_rituals) known += r != 0;
         EXPECT_EQ(known, 3);
       }},
  };
  const char* skills[] = {"AXE", "BOW", "SPEAR"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case resets the skills, attributes and rituals, and sets the last task with its
    // completion event pending, so each reward starts from the same character.
    for (int slot = 0; slot < 3; ++slot) {
      copy_text(player_record.skill_names[slot], sizeof player_record.skill_names[slot], skills[slot]);
      player_record.skill_values[slot] = player_record.skill_start_values[slot] = 30;
      player_record.skill_learning[slot] = 10;
    }
    player_record.strength = 17;
    player_record.agility = 18;
    std::memset(player_record.known_rituals, 0, sizeof player_record.known_rituals);
    player_record.course_task = 23;
    pending_course_event = fired_course_completed;
    {
      IdleScript script(c.keys);
      // Only the attributes case saves a screenshot.
      if (c.keys[0].key == SDLK_2) script.shot_before(0, "course_reward.bmp");
      course_completed_reward();
    }
    c.check();
    // Every reward ends the course (course_task -1) and clears the pending event to 0.
    EXPECT_EQ(player_record.course_task, -1);
    EXPECT_EQ(pending_course_event, 0);
  }
  {
    IdleScript script(std::vector<IdleKey>{{SDLK_1}});
    // With no course running, the list screen offers a choice. Key 1 keeps free play and writes no
    // file; a size of -1 means the file is missing.
    course_task_list_screen();
  }
  EXPECT_EQ(player_record.course_task, -1) << "free play chosen again";
  EXPECT_EQ(harness::file_size("HERO/taskdata.trv"), -1);
  {
    IdleScript script(std::vector<IdleKey>{{SDLK_2}});
    // Key 2 chooses the basic course, which writes the full course file and starts at task 0.
    course_task_list_screen();
  }
  EXPECT_EQ(player_record.course_task, 0) << "the basic course chosen";
  EXPECT_EQ(harness::file_size("HERO/taskdata.trv"), 61632);
}

}  // namespace
