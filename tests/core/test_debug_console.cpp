// The developer console run as a developer would: '+' has been pressed, then the
// lock, then a command key or a typed line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/keys.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/course.h"
#include "gameflow/gameflow.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/step_fixture.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/vision.h"
#include "world/zoom_store.h"

namespace {

// Drives the developer console through the test harness: each test queues the lock keys "dc" and
// then a command key, or Enter and a typed line. It runs debug_console and checks the globals,
// shown lines or files the command changed. gtest builds a new DebugConsole fixture for every
// test, so each starts from a fresh game, a headless screen and the fixture character. run()
// requires the console to read every queued key, which fixes how many answers each command takes.
// ConsoleCreatures adds a creature two squares east, and StandardInput puts a pipe in place of
// descriptor 0.
constexpr int fence_code = 39;

// Copies the bytes into a string unchanged, so line ends such as "\n\r" stay in place for exact
// comparison.
std::string file_text(const char* path) {
  std::vector<uint8_t> bytes = harness::file_bytes(path);
  return std::string(bytes.begin(), bytes.end());
}

class DebugConsole : public ::testing::Test {
 protected:
  harness::FreshGame game;
  harness::HeadlessScreen screen;

  void SetUp() override { harness::make_fixture_character(); }

  // A line the command showed holds the text (the message window capitalises words).
  static bool shown(const char* text) { return harness::shown(text); }
  // Used only as the failure message of the checks, so an empty list yields an empty string rather
  // than a call to back() on nothing.
  static std::string last_shown() { return harness::shown_lines().empty() ? "" : harness::shown_lines().back(); }

  // '+' has been pressed: the lock, then the keys of the command.
  static void press(const char* keys) {
    // Forgetting earlier lines first means shown() afterwards sees only what this command printed.
    harness::forget_shown();
    harness::push_text("dc");
    harness::push_text(keys);
  }
  // Enter goes in as its key, no modifier and character 13; escape below does the same with 27.
  static void enter() { harness::push_key(SDLK_RETURN, KMOD_NONE, 13); }
  static void escape() { harness::push_key(SDLK_ESCAPE, KMOD_NONE, 27); }
  // A typed number and Enter, for a question of the console.
  static void answer(const char* text) {
    harness::push_text(text);
    enter();
  }
  // The typed command line.
  static void typed_line(const char* line) {
    // The lock followed by Enter opens the typed command line; answer() then supplies the line and
    // its own Enter.
    harness::forget_shown();
    harness::push_text("dc");
    enter();
    answer(line);
  }
  // Runs the console and checks that it read exactly the keys it was given.
  static void run() {
    debug_console();
    // This catches a command that asked fewer questions than the test answered.
    EXPECT_EQ(harness::presses_unread(), 0) << "the console left keys unread";
  }

  // A local map of plain ground with the player at (x, y).
  static void on_local_map(int x, int y) {
    // The map name "ZOOMMAP" is what puts the console on a local map here; for each of 480 rows,
    // 480 consecutive cells starting at layer_index(0, yy) are set to ground.
    std::snprintf(player_record.map_name, sizeof player_record.map_name, "ZOOMMAP");
    for (int yy = 0; yy < 480; ++yy) std::memset(&world_layers.terrain_layer[layer_index(0, yy)], terrain_ground, 480);
    player_x = x;
    player_y = y;
  }
  static int terrain(int x, int y) { return world_layers.terrain_layer[layer_index(x, y)]; }
};

// --- The lock ---------------------------------------------------------------------------

TEST_F(DebugConsole, AWrongLockKeyEndsTheConsoleAtThatKey) {
  // "xf" fails at the first key, "dxf" at the second, "cdf" at the first; the trailing 'f' would
  // turn freezing on if the lock had passed, so freeze_creatures staying 0 shows the console
  // stopped.
  for (const char* keys : {"xf", "dxf", "cdf"}) {
    SCOPED_TRACE(keys);
    harness::push_text(keys);
    debug_console();
    EXPECT_EQ(freeze_creatures, 0);
    // The keys after the wrong one are left for the game.
    harness::clear_events();
  }
}

TEST_F(DebugConsole, AKeyWithoutACommandDoesNothing) {
  // 'Q' has no command, so no turn is spent and the four switches summed together are still 0.
  press("Q");
  run();
  EXPECT_EQ(turn_spent, 0);
  EXPECT_EQ(freeze_creatures + no_damage + cloaking + instant_tasks, 0);
}

TEST_F(DebugConsole, TheGamesPlusKeyOpensTheConsole) {
  // dispatch_command_key is the game's own key handler; the keys queued before it are the ones
  // read by the console it opens, and '.' needs linedist.arr for the hourly upkeep.
  harness::copy_game_file("linedist.arr");
  press("f");
  dispatch_command_key('+');
  EXPECT_EQ(freeze_creatures, 1);
  press(".");
  dispatch_command_key('+');
  EXPECT_EQ(turn_spent, 1);
  EXPECT_EQ(harness::presses_unread(), 0);
}

// --- Switches ------------------------------------------------------------------------------

TEST_F(DebugConsole, SingleKeysToggleTheirSwitches) {
  // value reads the global switch through a capture-free lambda, which converts to the function
  // pointer; each key is pressed twice, first switching on to 1, then off to 0.
  struct Case {
    char key;
    int (*value)();
    const char* on_text;  // null: the switch is silent
    const char* off_text;
  };
  const Case cases[] = {
      {'f', [] { return freeze_creatures; }, "frz 1", "frz 0"},
      {'w', [] { return no_damage; }, "nodmg 1", "nodmg 0"},
      {'c', [] { return cloaking; }, "Wizard: Cloaking on", "Wizard: Cloaking off"},
      {'v', [] { return static_cast<int>(player_unseen); }, "inv 1", "inv 0"},
      {'e', [] { return instant_tasks; }, nullptr, nullptr},
      {'i', [] { return debug_messages_on; }, nullptr, nullptr},
      {'b', [] { return static_cast<int>(see_through_mode); }, nullptr, nullptr},
      {'x', [] { return DEBUG_kasveja_aina; }, "DEBUG_kasveja_aina: 1", "DEBUG_kasveja_aina: 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A two-element array holding the key and a terminator makes a one-key string for press().
    const char keys[2] = {c.key, 0};
    press(keys);
    run();
    EXPECT_EQ(c.value(), 1);
    if (c.on_text) {
      EXPECT_TRUE(shown(c.on_text)) << last_shown();
    } else {
      // A silent switch must leave the shown list empty, since press() cleared it just before.
      EXPECT_TRUE(harness::shown_lines().empty()) << last_shown();
    }
    press(keys);
    run();
    EXPECT_EQ(c.value(), 0);
    if (c.off_text) {
      EXPECT_TRUE(shown(c.off_text)) << last_shown();
    }
  }
  // This covers all sixteen presses of the loop above.
  EXPECT_EQ(turn_spent, 0) << "only '.' spends the turn";
}

TEST_F(DebugConsole, SkillOverrideStepsRoundFourSettings) {
  // names is indexed by the value of wizard_success; the sequence 1, 2, 3, 0, 1 shows the setting
  // starts at 0, moves up one per press and wraps from 3 back to 0.
  const char* names[] = {"wizard suc - off", "wizard suc - random", "wizard suc - ML 80%, random",
                         "wizard suc - CF always"};
  for (int expected : {1, 2, 3, 0, 1}) {
    press("s");
    run();
    EXPECT_EQ(wizard_success, expected);
    EXPECT_TRUE(shown(names[expected])) << last_shown();
  }
}

TEST_F(DebugConsole, MaintenanceAndCourseFlagsAreSet) {
  press("9");
  run();
  EXPECT_EQ(object_maintenance_needed, 1);
  press("6");
  run();
  EXPECT_EQ(course_task_state, 1);
}

// --- The clock -------------------------------------------------------------------------------

TEST_F(DebugConsole, PeriodMovesToEightOfTheNextMorningAndSpendsTheTurn) {
  harness::copy_game_file("linedist.arr");  // the hourly upkeep sets the sight radius
  // From day 5 at 14:30 the clock lands on day 6 at 8:30: the hour jumps to 8 of the next day
  // while the minute is kept.
  player_record.day = 5;
  player_record.hour = 14;
  player_record.minute = 30;
  last_hour_seen = 14;
  press(".");
  run();
  EXPECT_EQ(player_record.day, 6);
  EXPECT_EQ(player_record.hour, 8);
  EXPECT_EQ(player_record.minute, 30);
  EXPECT_EQ(last_hour_seen, 1) << "one hourly upkeep on the way";
  EXPECT_EQ(turn_spent, 1);
}

TEST_F(DebugConsole, PassingDaysMovesTheDateAndCounters) {
  player_record.day = 5;
  player_record.month = 6;
  player_record.year = 3;
  player_record.day_counter = 100;
  player_record.total_minutes = 1000;
  press("d");
  // 45 days add 45 to day_counter and 45 * 1440 = 64800 to total_minutes; day 5 of month 6 becomes
  // day 20 of month 7, which matches 30-day months (5 + 45 = 50, less 30).
  answer("45");
  run();
  EXPECT_EQ(player_record.day_counter, 145);
  EXPECT_EQ(player_record.total_minutes, 1000 + 45 * 1440);
  EXPECT_EQ(player_record.day, 20);
  EXPECT_EQ(player_record.month, 7);
  press("d");
  // 360 days return to the same day and month one year on, year 3 becoming 4, consistent with
  // twelve 30-day months.
  answer("360");
  run();
  EXPECT_EQ(player_record.day, 20);
  EXPECT_EQ(player_record.month, 7);
  EXPECT_EQ(player_record.year, 4);
}

TEST_F(DebugConsole, DayCountsOutsideTheirRangeAreRefused) {
  player_record.day = 5;
  player_record.day_counter = 100;
  player_record.total_minutes = 1000;
  // Zero, a negative, a too-large count and a non-number are each refused, leaving counters and
  // date as they were; afterwards Escape cancels the question the same way.
  for (const char* typed : {"0", "-3", "99999999", "many"}) {
    SCOPED_TRACE(typed);
    press("d");
    answer(typed);
    run();
    EXPECT_EQ(player_record.day_counter, 100);
    EXPECT_EQ(player_record.total_minutes, 1000);
    EXPECT_EQ(player_record.day, 5);
  }
  press("d");
  escape();
  run();
  EXPECT_EQ(player_record.day_counter, 100);
}

TEST_F(DebugConsole, MonthChangeTakesOnlyMonthsOfTheYear) {
  struct Case {
    const char* typed;
    int month;
    const char* text;
  };
  // The cases run in order and share the month: each refused month must still find the 7 set by
  // the first case, and the console echoes every answer.
  for (const Case& c : {Case{"7", 7, "Month is 7"}, Case{"13", 7, "No month 13"}, Case{"0", 7, "No month 0"},
                        Case{"-1", 7, "No month -1"}, Case{"12", 12, "Month is 12"}, Case{"1", 1, "Month is 1"}}) {
    SCOPED_TRACE(c.typed);
    press("m");
    answer(c.typed);
    run();
    EXPECT_EQ(player_record.month, c.month);
    EXPECT_TRUE(shown(c.text)) << last_shown();
  }
}

TEST_F(DebugConsole, SkillAndMeleeTestsLeaveTheirHours) {
  // The skill test takes the skill name and the melee test two numbers; each leaves the hour where
  // the checks show, whatever it was before.
  player_record.hour = 14;
  press("y");
  answer("tracking");
  run();
  EXPECT_EQ(player_record.hour, 23);
  press("a");
  answer("2");
  answer("1");
  run();
  EXPECT_EQ(player_record.hour, 9);
}

TEST_F(DebugConsole, ReportKeysEndWithTheirLastLine) {
  ASSERT_TRUE(harness::write_fixture_character());
  PlayerRecord& r = player_record;
  r.stomach = 3;
  r.thirst = 4;
  r.energy = 500;
  r.hour = 10;
  r.minute = 5;
  r.day_counter = 40;
  r.outdoor_temperature = 15;
  struct Case {
    const char* key;
    const char* last_line;
  };
  // strcasestr is used because the message window capitalises words; only the last shown line is
  // compared, so each case fixes the line its report ends with, such as the time shown as 10:5
  // with no padded minute.
  for (const Case& c : {Case{"u", "vatsa: 3 jano: 4 energia: 500 10:5"}, Case{"l", "now: 40"}, Case{"o", "You feel"},
                        Case{"z", "Zoom-out loc x,y: 0,0"}}) {
    SCOPED_TRACE(c.key);
    press(c.key);
    run();
    EXPECT_NE(strcasestr(last_shown().c_str(), c.last_line), nullptr) << last_shown();
  }
}

// --- Teleport ---------------------------------------------------------------------------------

TEST_F(DebugConsole, TeleportMovesOnlyToASquareOfTheMap) {
  struct Case {
    const char* what;
    bool local;
    const char* x;
    const char* y;
    bool moves;
  };
  // The world cases show the last valid cell is (3071, 2047); the local cases, with the player at
  // (200, 200), accept x 100 and y 391 but refuse x 50 and y 392.
  const Case cases[] = {
      {"world cell", false, "1600", "900", true},
      {"world corner", false, "3071", "2047", true},
      {"past the world's east edge", false, "3072", "10", false},
      {"north of the world", false, "10", "-1", false},
      {"beyond every layer", false, "99999", "5", false},
      {"local block cell", true, "100", "391", true},
      {"west of the local block", true, "50", "200", false},
      {"south of the local block", true, "200", "392", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // make_fixture_character puts the player back on the world map for world cases, while
    // on_local_map switches to the local map.
    if (c.local)
      on_local_map(200, 200);
    else
      harness::make_fixture_character();
    int x0 = player_x, y0 = player_y;
    press("t");
    answer(c.x);
    answer(c.y);
    run();
    if (c.moves) {
      EXPECT_EQ(player_x, std::atoi(c.x));
      EXPECT_EQ(player_y, std::atoi(c.y));
    } else {
      EXPECT_EQ(player_x, x0);
      EXPECT_EQ(player_y, y0);
      EXPECT_TRUE(shown("not on this map")) << last_shown();
    }
  }
}

// --- Terrain ---------------------------------------------------------------------------------

TEST_F(DebugConsole, TypedFenceDrawsTheBorderOfThe31Square) {
  // The 31 square centred on (200, 200) spans 15 each way, so its border lies on rows 185 and 215
  // and columns 185 and 215; the centre, the inner cell (186, 186) and the outer cell (184, 200)
  // keep ground.
  on_local_map(200, 200);
  typed_line("fence");
  run();
  for (int d = -15; d <= 15; ++d) {
    EXPECT_EQ(terrain(200 + d, 185), fence_code);
    EXPECT_EQ(terrain(200 + d, 215), fence_code);
    EXPECT_EQ(terrain(185, 200 + d), fence_code);
    EXPECT_EQ(terrain(215, 200 + d), fence_code);
  }
  EXPECT_EQ(terrain(200, 200), terrain_ground);
  EXPECT_EQ(terrain(186, 186), terrain_ground);
  EXPECT_EQ(terrain(184, 200), terrain_ground);
  // A typed line also writes the 24-byte scratch file testb.dat.
  EXPECT_EQ(harness::file_size("testb.dat"), 24);
}

TEST_F(DebugConsole, TypedHearTellsOfTheGroupWithinEightSteps) {
  harness::copy_game_file("messages");
  harness::flat_world_map(terrain_heathland);
  // Template 7 is given a body class and the name "wolf" so the group entry three squares east of
  // the player has something to describe; the message gives the direction as E.
  creature_templates[7] = CreatureRecord{};
  creature_templates[7].body_class = 2;
  std::strcpy(creature_templates[7].kind_name, "wolf");
  harness::only_entries({harness::entry(entry_group, player_x + 3, player_y, 7)});
  typed_line("hear");
  run();
  EXPECT_TRUE(shown("Far off to the E you hear the sounds of")) << last_shown();
}

TEST_F(DebugConsole, FencebuildAlsoMatchesFence) {
  on_local_map(200, 200);
  typed_line("fencebuild");
  // The line contains the word "fence", so the 31 border is drawn as well; the corners checked
  // below show it was.
  escape();  // the pausable fence asks where to build it
  run();
  EXPECT_EQ(terrain(185, 185), fence_code);
  EXPECT_EQ(terrain(215, 215), fence_code);
}

TEST_F(DebugConsole, MinusDrawsThe51BorderAndTogglesTheAlternativeInstantTasks) {
  on_local_map(200, 200);
  // '-' draws the border of a 51 square, 25 each way, at 175 and 225, and switches
  // instant_tasks_alt on; (185, 185) stays ground because the 31 border is not drawn.
  press("-");
  run();
  EXPECT_EQ(instant_tasks_alt, 1);
  EXPECT_EQ(terrain(175, 175), fence_code);
  EXPECT_EQ(terrain(225, 200), fence_code);
  EXPECT_EQ(terrain(185, 185), terrain_ground);
}

TEST_F(DebugConsole, TerrainEditsNearTheEdgeStayOnTheMap) {
  // With the player at (76, 380) the 51 border runs from x 51 to 101 and y 355 to 405; the checks
  // show the local block starts at x 72 and ends at row 391, and only cells inside it are written.
  on_local_map(76, 380);
  press("-");
  run();
  // The border's west side (x 51) and south side (y 405) lie off the local block.
  EXPECT_EQ(terrain(51, 380), terrain_ground);
  EXPECT_EQ(terrain(76, 405), terrain_ground);
  EXPECT_EQ(terrain(71, 355), terrain_ground);
  EXPECT_EQ(terrain(72, 355), fence_code);
  EXPECT_EQ(terrain(101, 391), fence_code);
  // '2' writes code 239 five squares east and 210 five squares south; the cell five squares west,
  // at x 71, is off the block and stays ground.
  press("2");
  run();
  EXPECT_EQ(terrain(81, 380), 239);
  EXPECT_EQ(terrain(71, 380), terrain_ground) << "211 goes west of the player, off the block";
  EXPECT_EQ(terrain(76, 385), 210);
}

// --- Typed commands ---------------------------------------------------------------------------

TEST_F(DebugConsole, FoodEndsTheListBeforeSleepy) {
  // "food" ends the list, so the "sleepy" after it in the same line never runs and no scratch file
  // is written; file_size gives -1 here for the absent file.
  typed_line("foodsleepy");
  run();
  EXPECT_EQ(player_record.exhaustion, 0);
  EXPECT_EQ(harness::file_size("testb.dat"), -1) << "a line ended by food writes no scratch file";
  typed_line("sleepy");
  run();
  EXPECT_EQ(player_record.exhaustion, 3000);
  EXPECT_EQ(harness::file_size("testb.dat"), 24);
}

TEST_F(DebugConsole, ALineWithoutACommandWordOnlyWritesTheScratchFile) {
  // A line with no known word still writes the 24-byte scratch file and changes nothing else
  // checked.
  typed_line("nothing");
  run();
  EXPECT_EQ(harness::file_size("testb.dat"), 24);
  EXPECT_EQ(player_record.exhaustion, 0);
}

TEST_F(DebugConsole, ObjcountAndItemstressFillTheObjectTableAndCancelOut) {
  // The first 1000 rows are marked as used food weighing 50, so the test can see that the fill
  // starts after them and leaves them alone.
  for (int row = 0; row < 1000; ++row) {
    unique_object_table[row].TYPE = category_food;
    unique_object_table[row].WT = 50;
  }
  typed_line("objcountitemstress");
  run();
  EXPECT_EQ(object_count_shown, 0);
  // The fill reaches row 49399 with food of weight 1 to 10 and price 1 to 100, and row 49400 is
  // left empty.
  for (int row : {1000, 20000, 49399}) {
    const ObjectRecord& r = unique_object_table[row];
    EXPECT_EQ(r.TYPE, category_food) << row;
    EXPECT_GE(r.WT, 1);
    EXPECT_LE(r.WT, 10);
    EXPECT_GE(r.PricePerLbs, 1);
    EXPECT_LE(r.PricePerLbs, 100);
  }
  EXPECT_EQ(unique_object_table[49400].TYPE, category_empty);
  EXPECT_EQ(unique_object_table[5].WT, 50) << "used rows are left alone";
}

TEST_F(DebugConsole, VarWritesAndReadsBackItsTestRecord) {
  // "var" leaves both test.dat and the scratch file at 24 bytes each.
  typed_line("var");
  run();
  EXPECT_EQ(harness::file_size("test.dat"), 24);
  EXPECT_EQ(harness::file_size("testb.dat"), 24);
}

TEST_F(DebugConsole, RcLogsTheUsedRecordsOfTheCreatureFile) {
  harness::write_fixture_character();
  static CreatureRecord records[3];
  // Record 1 stays empty and is left out of the log; record 2's personal name fills all 16 bytes
  // with no terminator, and the log shows exactly those 16 characters, so the name is read only
  // within its field.
  records[0] = CreatureRecord{};
  records[0].body_class = 5;
  std::snprintf(records[0].kind_name, sizeof records[0].kind_name, "Wolf");
  records[1] = CreatureRecord{};
  records[2] = CreatureRecord{};
  records[2].body_class = body_person;
  std::snprintf(records[2].kind_name, sizeof records[2].kind_name, "Woman");
  std::memcpy(records[2].personal_name, "Ainoaaaaaaaaaaaa", 16);  // fills the field, no end
  // The records are written as the character's creature file, stem/stem.CRS, before "rc" reads it;
  // each log line ends in "\n\r".
  std::string path = std::string(character_stem) + "/" + character_stem + ".CRS";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(records, sizeof records, 1, f);
  std::fclose(f);
  typed_line("rc");
  run();
  EXPECT_EQ(file_text("crslog.txt"), "#0 = Wolf\n\r#2 = Ainoaaaaaaaaaaaa\n\r");
}

TEST_F(DebugConsole, SavezoomStoresThePlayersCellAndZoomremoveDropsItOnTheWorldMapOnly) {
  ASSERT_TRUE(harness::write_fixture_character());
  build_terrain_table(6);
  typed_line("savezoom");
  run();
  // A nonzero index from zoom_index_find shows the player's world cell was stored.
  EXPECT_NE(zoom_index_find(player_x, player_y), 0);
  int world_x = player_x, world_y = player_y;
  on_local_map(200, 200);
  typed_line("zoomremove");
  run();
  // On the local map "zoomremove" must leave the world cell's entry in place.
  EXPECT_NE(zoom_index_find(world_x, world_y), 0) << "nothing is removed from a local map";
  // Back on the world map at the fixture position, the same cell's entry is removed and the
  // console says so.
  harness::make_fixture_character();
  typed_line("zoomremove");
  run();
  EXPECT_EQ(zoom_index_find(player_x, player_y), 0);
  EXPECT_TRUE(shown("removed")) << last_shown();
}

// --- Things on the map ---------------------------------------------------------------------------

TEST_F(DebugConsole, WanderingGroupAndItemsByNameAppearAtThePlayer) {
  // '5' asks for a number and places a group entry with that DATA on the player's square, with
  // COUNT 0.
  press("5");
  answer("631");
  run();
  int row = find_crdata_entry(entry_group, player_x, player_y);
  ASSERT_GE(row, 0);
  EXPECT_EQ(crdata[row].DATA, 631);
  EXPECT_EQ(crdata[row].COUNT, 0);

  static ObjectRecord saved[kObjectKindCount];
  // The kind table is saved, then cleared so that only row 5, "Knife", can match the name; the
  // lower-case answer still finds it, and it is restored from the copy at the end.
  std::memcpy(saved, object_kind_table, sizeof saved);
  for (ObjectRecord& r : object_kind_table) r = ObjectRecord{};
  object_kind_table[5].TYPE = category_weapon;
  std::snprintf(object_kind_table[5].ocdescr, sizeof object_kind_table[5].ocdescr, "Knife");
  press("1");
  answer("knife");
  run();
  row = find_crdata_entry(entry_item, player_x, player_y);
  ASSERT_GE(row, 0);
  EXPECT_EQ(crdata[row].DATA, 5);
  EXPECT_EQ(crdata[row].COUNT, 5);
  press("1");
  // An unknown name leaves the knife entry's COUNT at 5.
  answer("no such thing");
  run();
  EXPECT_EQ(crdata[row].COUNT, 5);
  std::memcpy(object_kind_table, saved, sizeof saved);
}

TEST_F(DebugConsole, DataListingWritesEveryUsedRow) {
  add_crdata_entry(entry_group, 10, 20, 631, 3);
  add_crdata_entry(entry_track, 11, 21, 4, 1);
  press("4");
  // The empty answer is accepted; each used row is written as its index, type, position, data,
  // count and RD value.
  answer("");
  run();
  EXPECT_EQ(file_text("datalist.txt"),
            "#0 T:11 x,y: 10,20 D:631 C:3 RD: 0\n"
            "#1 T:10 x,y: 11,21 D:4 C:1 RD: 0\n");
}

TEST_F(DebugConsole, CapitalPZeroesTheMapTableAndPHealsThePlayer) {
  // 'P' zeroes the map table, so the group entry's row reads type 0, while 'p' clears the wounds,
  // pain and blood loss; the case of the key picks the command.
  add_crdata_entry(entry_group, 10, 20, 631, 3);
  player_record.wound_kind[3] = 2;
  player_record.wound_pain[3] = 9;
  player_record.wound_bleeding[19] = 4;
  player_record.total_pain = 30;
  player_record.blood_loss = 200;
  press("P");
  run();
  EXPECT_EQ(crdata[0].TYPE, 0);
  EXPECT_EQ(player_record.total_pain, 30) << "'P' is not 'p'";
  press("p");
  run();
  EXPECT_EQ(player_record.wound_kind[3], 0);
  EXPECT_EQ(player_record.wound_pain[3], 0);
  EXPECT_EQ(player_record.wound_bleeding[19], 0);
  EXPECT_EQ(player_record.total_pain, 0);
  EXPECT_EQ(player_record.blood_loss, 0);
}

// --- Creatures of a chosen square ---------------------------------------------------------------

class ConsoleCreatures : public DebugConsole {
 protected:
  // The map entry's DATA, kCreatureReferenceBase plus this row, ties the creature on the square
  // two east of the player to creature_table[3].
  static constexpr int row = 3;
  void SetUp() override {
    DebugConsole::SetUp();
    player_x = 1234;
    player_y = 777;
    // The free cursor starts on the player, as after a step.
    target_cursor_origin = {0, 0};
    creature_table[row].body_class = 5;
    add_crdata_entry(entry_creature, player_x + 2, player_y, kCreatureReferenceBase + row, 1);
  }
  // The creature two squares east: the cursor moved from the player, or (once
  // it has been chosen) left where it was.
  static void choose_creature(bool first) {
    // Each '6' moves the free cursor one square east; after the first choice the cursor stays on
    // the creature, so Enter alone chooses it again.
    if (first) harness::push_text("66");
    enter();
  }
  // No to the first questions of the test menu, then yes.
  static void answer_yes_to(int question) {
    // Each 'n' declines one question of the test menu in turn, and the 'y' accepts the next.
    for (int i = 0; i < question; ++i) harness::push_text("n");
    harness::push_text("y");
  }
};

TEST_F(ConsoleCreatures, TheLastQuestionMakesAnAnimalThePlayersAndWildAgain) {
  press("0");
  choose_creature(true);
  // After six refusals the seventh question toggles ownership: OMISTAJA becomes -1 the first time
  // and 0 the second.
  answer_yes_to(6);
  run();
  EXPECT_EQ(creature_table[row].OMISTAJA, -1);
  EXPECT_TRUE(shown("Player owned!")) << last_shown();
  press("0");
  choose_creature(false);
  answer_yes_to(6);
  run();
  EXPECT_EQ(creature_table[row].OMISTAJA, 0);
  EXPECT_TRUE(shown("wild!")) << last_shown();
}

TEST_F(ConsoleCreatures, APersonsCompanionshipTogglesAndThePostureIsSet) {
  creature_table[row].body_class = body_person;
  press("0");
  choose_creature(true);
  // For a person the same question toggles bit 256 of companion_flags, and the sixth question asks
  // for a posture, where answer 4 gives posture_unconscious.
  answer_yes_to(6);
  run();
  EXPECT_EQ(creature_table[row].companion_flags & 256, 256);
  press("0");
  choose_creature(false);
  answer_yes_to(6);
  run();
  EXPECT_EQ(creature_table[row].companion_flags & 256, 0);
  press("0");
  choose_creature(false);
  answer_yes_to(5);
  answer("4");
  run();
  EXPECT_EQ(creature_table[row].posture, posture_unconscious);
}

TEST_F(ConsoleCreatures, NobodyOnTheSquareAsksNothing) {
  press("0");
  // With no creature on the chosen square the console asks no more, which run() confirms by
  // finding no key unread.
  enter();  // the player's own square
  run();
  EXPECT_TRUE(shown("onko_taistelutilanne: 0")) << last_shown();
}

TEST_F(ConsoleCreatures, SeetestLooksFromTheCreatureToTheSecondSquare) {
  build_terrain_table(6);
  harness::copy_game_file("linedist.arr");
  build_ray_patterns();
  update_view_distance(12);
  int wall = 0;
  while (wall < 256 && !terrain_has_flag(wall, T_BLOCKS_SIGHT)) ++wall;
  ASSERT_LT(wall, 256);
  // A 25 by 23 area around the player is cleared to ground so only the placed wall can block the
  // line; the same area is set back to 0 at the end.
  for (int x = player_x - 12; x <= player_x + 12; ++x)
    for (int y = player_y - 11; y <= player_y + 11; ++y) world_layers.terrain_layer[layer_index(x, y)] = terrain_ground;
  typed_line("seetest");
  choose_creature(true);
  // The creature stands at +2 east, so the second square chosen is at +4, and the wall placed
  // later at +3 lies between them.
  harness::push_text("66");  // two squares on from the creature
  enter();
  run();
  EXPECT_TRUE(shown("=see.")) << last_shown();
  world_layers.terrain_layer[layer_index(player_x + 3, player_y)] = static_cast<uint8_t>(wall);
  typed_line("seetest");
  // Both cursors stay where they were last chosen, so two Enters pick the same creature and square
  // again.
  enter();
  enter();
  run();
  EXPECT_TRUE(shown("!cant see!")) << last_shown();
  for (int x = player_x - 12; x <= player_x + 12; ++x)
    for (int y = player_y - 11; y <= player_y + 11; ++y) world_layers.terrain_layer[layer_index(x, y)] = 0;
}

TEST_F(ConsoleCreatures, TargetKeyLocatesTheChosenCreature) {
  press("j");
  choose_creature(true);
  run();
  // 'j' records the chosen creature's square in target_square.
  EXPECT_EQ(target_square.x, player_x + 2);
  EXPECT_EQ(target_square.y, player_y);
}

// --- The standard-input line ------------------------------------------------------------------------

// A pipe standing in for the program's standard input.
class StandardInput {
 public:
  // The original descriptor 0 is kept with dup before the pipe's read end is put in its place, and
  // the destructor restores it.
  StandardInput() {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    read_end_ = fds[0];
    write_end_ = fds[1];
    saved_ = dup(0);
    dup2(read_end_, 0);
  }
  ~StandardInput() {
    dup2(saved_, 0);
    close(saved_);
    close(read_end_);
    close_writer();
  }
  void write_text(const char* text) {
    EXPECT_EQ(write(write_end_, text, std::strlen(text)), (ssize_t)std::strlen(text));
  }
  void close_writer() {
    // Setting the descriptor to -1 makes a second call do nothing, so the destructor can close the
    // writer even after a test already has.
    if (write_end_ >= 0) close(write_end_);
    write_end_ = -1;
  }

 private:
  int read_end_ = -1, write_end_ = -1, saved_ = -1;
};

TEST_F(DebugConsole, EntriesKeyTakesTheScenarioEventFromStandardInput) {
  harness::copy_game_file("linedist.arr");  // the panel drawn after the event sets the sight radius
  StandardInput input;
  // Only the first line, "-2", is taken as the scenario event; the check below reads the remaining
  // line back from descriptor 0.
  input.write_text("-2\nnext line\n");
  player_record.scenario_event = 7;
  press("3");
  run();
  // The typed event ran at once, and an event runs only once.
  EXPECT_EQ(player_record.scenario_event, 0);
  char rest[32];
  EXPECT_TRUE(read_console_input_line(0, rest, sizeof rest));
  EXPECT_STREQ(rest, "next line") << "only one line is taken";
}

TEST_F(DebugConsole, EntriesKeyGoesOnWhenStandardInputHasNothing) {
  player_record.scenario_event = 7;
  {
    // An empty open pipe and a closed one must each let the console go on without blocking, with
    // the event left at 7.
    StandardInput idle;  // open, but nobody writes
    press("3");
    run();
    EXPECT_EQ(player_record.scenario_event, 7);
  }
  {
    StandardInput ended;
    ended.close_writer();
    press("3");
    run();
    EXPECT_EQ(player_record.scenario_event, 7);
  }
}

TEST(ConsoleInputLine, IsBoundedAndCutAtTheLineEnd) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // The 8-byte buffer holds seven characters and a terminator, so the first line comes back cut to
  // "0123456"; the rest of that line, up to "\r\n", is dropped, since the next read returns
  // "short".
  const char text[] = "0123456789ABCDEF\r\nshort";
  ASSERT_EQ(write(fds[1], text, sizeof text - 1), (ssize_t)(sizeof text - 1));
  char line[8];
  EXPECT_TRUE(read_console_input_line(fds[0], line, sizeof line));
  EXPECT_STREQ(line, "0123456");
  // A last line without its end comes as it is, and the open pipe is not waited on.
  EXPECT_TRUE(read_console_input_line(fds[0], line, sizeof line));
  EXPECT_STREQ(line, "short");
  // The pipe is still open but empty, and the read returns false rather than waiting; after the
  // writer closes it is false as well.
  EXPECT_FALSE(read_console_input_line(fds[0], line, sizeof line));
  close(fds[1]);
  EXPECT_FALSE(read_console_input_line(fds[0], line, sizeof line));
  close(fds[0]);
}

}  // namespace
