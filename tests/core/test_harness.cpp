// The harness itself, end to end: a headless screen, a key pushed as the player
// would press it and read back, keys that wait for an empty queue, pixels and
// the BMP of the screen, the fresh game and what it records of the game's
// outward effects.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/debug_console.h"
#include "core/file_utils.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/keys.h"
#include "core/map_entry.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/save_batch.h"
#include "core/scratch.h"
#include "core/startup.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creature_record.h"
#include "gameflow/ancestors.h"
#include "gameflow/course.h"
#include "gameflow/game_graphics.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "screen/draw.h"
#include "screen/graphics_screen.h"
#include "screen/list_widget.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/sprites.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/weather.h"
#include "worldgen/worldgen.h"

TEST(Harness, PushedKeyComesBackFromTheHeadlessScreen) {
  harness::TempWorkDir dir;
  harness::HeadlessScreen screen;
  ASSERT_NE(screen.surface(), nullptr);
  EXPECT_EQ(screen.surface()->w, 800);
  EXPECT_EQ(screen.surface()->h, 600);

  harness::type_ahead(SDLK_a, 'a');
  SDL_Event event;
  ASSERT_EQ(SDL_WaitEvent(&event), 1);
  EXPECT_EQ(event.type, SDL_KEYDOWN);
  EXPECT_EQ(event.key.keysym.sym, SDLK_a);

  SDL_FillRect(screen.surface(), nullptr, 0);
  SDL_Rect r = {10, 20, 5, 5};
  SDL_FillRect(screen.surface(), &r, SDL_MapRGB(screen.surface()->format, 200, 100, 50));
  EXPECT_EQ(harness::pixel_rgb(12, 22), 0xC86432u);
  EXPECT_EQ(harness::pixel_rgb(0, 0), 0x000000u);
  ASSERT_TRUE(harness::save_screen_bmp("shot.bmp"));
  struct stat st;
  ASSERT_EQ(stat("shot.bmp", &st), 0);
  EXPECT_GT(st.st_size, 800 * 600 * 3);
}

TEST(Harness, RecordedWaitsAdvanceTheFakeClockWithoutSleeping) {
  harness::RecordedWaits waits;
  uint32_t before = ticks_ms();
  wait_ms(30000);
  wait_ms(0);
  wait_ms(15);
  EXPECT_EQ(waits.total_ms(), 30015);
  EXPECT_EQ(waits.count(), 2);
  EXPECT_EQ(ticks_ms() - before, 30015u);
}

// What one fresh game changed is gone in the next, whatever the run order.
TEST(Harness, AFreshGameStartsFromWhatTheProgramStartsWith) {
  const char* first_scratch = nullptr;
  {
    harness::FreshGame game{harness::Outward::recorded_only};
    crdata[5].TYPE = entry_fire;
    unique_object_table[3].TYPE = 6;
    player_record.hour = 17;
    turn_spent = turn_plain;
    redraw_needed = 0;
    tick_flags.burnt_this_turn = 1;
    map_entry_flags.first_entry_done = 1;
    activity_run.minutes_spent = 40;
    freeze_creatures = 1;
    messages_muted = 1;
    more_prompt_off = 1;
    target_square = {3, 4};
    world_layers.terrain_layer[layer_index(100, 100)] = 15;
    cloud_cover = 90;
    creature_table[2].body_class = 7;
    course_task_state = 1;
    TACTICAL_ADVANTAGE = -1;
    DEBUG_kasveja_aina = 1;
    tile_alpha = 40;
    sprite_offset_x = 9;
    list_memory.mouse_x = 300;
    set_draw_colour(0x123456);
    set_kind_directory("HERO");
    course_page_delay = 2;
    begin_save_batch();
    tokens_begin("half a walk", " ");
    tokens_next();
    first_scratch = scratch_text();
    harness::write_file("found.txt", "");
    own_firstfile("*.txt");
    ancestors_highlight = 3;
  }
  {
    harness::FreshGame game{harness::Outward::recorded_only};
    harness::HeadlessScreen screen;
    harness::push_key(SDLK_a, KMOD_NONE, 'a');
    ASSERT_EQ(get_key(), 'a');
  }
  harness::FreshGame game{harness::Outward::recorded_only};
  EXPECT_EQ(crdata[5].TYPE, entry_empty);
  EXPECT_EQ(unique_object_table[3].TYPE, 0);
  EXPECT_EQ(player_record.hour, 0);
  EXPECT_EQ(turn_spent, turn_free);
  EXPECT_EQ(redraw_needed, 1);
  EXPECT_EQ(tick_flags.burnt_this_turn, 0);
  EXPECT_EQ(map_entry_flags.first_entry_done, 0);
  EXPECT_EQ(activity_run.minutes_spent, 0);
  EXPECT_EQ(freeze_creatures, 0);
  EXPECT_EQ(messages_muted, 0);
  EXPECT_EQ(more_prompt_off, 0);
  EXPECT_EQ(target_square.x, 0);
  EXPECT_EQ(world_layers.terrain_layer[layer_index(100, 100)], 0);
  EXPECT_EQ(cloud_cover, 50);
  EXPECT_EQ(creature_table[2].body_class, 0);
  EXPECT_EQ(course_task_state, -1);
  EXPECT_EQ(TACTICAL_ADVANTAGE, no_tactical_advantage);
  EXPECT_EQ(DEBUG_kasveja_aina, 0);
  EXPECT_EQ(tile_alpha, 255);
  EXPECT_EQ(sprite_offset_x, 0);
  EXPECT_EQ(list_memory.mouse_x, 0);
  EXPECT_EQ(get_draw_colour(), 0u);
  EXPECT_STREQ(kind_directory(), "");
  EXPECT_EQ(course_page_delay, 0);
  EXPECT_FALSE(save_batch_open()) << "a save left unfinished is not carried into the next game";
  EXPECT_EQ(tokens_next(), nullptr) << "no token walk is under way";
  EXPECT_EQ(glob_name(), nullptr) << "no file list is held";
  EXPECT_EQ(translate_key(SDLK_WORLD_0), key_none) << "the last game's key is not read again";
  EXPECT_EQ(scratch_text(), first_scratch) << "the scratch ring starts from its first text";
  EXPECT_EQ(ancestors_highlight, 0) << "no row of the last death is highlighted";
}

// Every line a command showed, the repeat rule applied; prompts answered from the script.
TEST(Harness, ShownLinesAndScriptedPrompts) {
  harness::FreshGame game{harness::Outward::recorded_only};
  show_message("#the river is cold.");
  show_message("#the river is cold.");  // a repeat is dropped
  show_message("{splash}:something falls in.");
  EXPECT_EQ(harness::shown_lines(), (std::vector<std::string>{"#The river is cold.", ":Something falls in."}));
  EXPECT_EQ(harness::sounds_played(), (std::vector<std::string>{"splash"}));
  EXPECT_TRUE(harness::shown("RIVER IS COLD"));

  harness::answer_yes_no({1});
  EXPECT_EQ(ask_yes_no("Swim across"), 1);
  EXPECT_EQ(ask_yes_no("Swim back"), 0) << "no once the script runs out";
  EXPECT_EQ(harness::questions_asked(), 2);
  EXPECT_TRUE(harness::shown("?Swim back"));

  harness::choose_squares({{12, 34}});
  choose_location("where");
  EXPECT_EQ(target_square.x, 12);
  EXPECT_EQ(target_square.y, 34);
  EXPECT_EQ(choose_location("where"), 0) << "nothing chosen once the script runs out";
  EXPECT_EQ(target_square.x, 0);
}

TEST(Harness, KeysWhenIdleComeAfterTheQueuedOnesAndNeverLeaveTheGameWaiting) {
  harness::HeadlessScreen screen;
  harness::push_key(SDLK_a, KMOD_NONE, 'a');
  harness::KeysWhenIdle later({SDLK_ESCAPE});
  EXPECT_EQ(wait_event(), SDLK_a);
  EXPECT_EQ(wait_event(), SDLK_ESCAPE);
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(wait_event(), harness::GameLeftWaiting),
                          "The game waits for a key that the test never gives, at a key.");
}

// A game that waits for a key its test never gives fails the test at once,
// naming what it asked, whether the script ran out or none was written; the
// wait ends there instead of at the test's time limit.
TEST(Harness, AGameLeftWaitingFailsAtOnceNamingThePrompt) {
  struct Case {
    const char* what;
    void (*game)();
    const char* named;
  };
  const Case cases[] = {
      {"a question, no answer scripted", [] { ask_yes_no("Swim across"); }, "at the question \"Swim across\""},
      {"a list after its one key",
       [] {
         harness::push_key(SDLK_DOWN);
         list_begin(-1, "Chat mode", 10, 10, 200, 100, list_frame_red_bevel);
         list_add('G', "G.Greet");
         list_add('B', "B.Bargain");
         LIST_GO();
       },
       "at the list \"Chat mode\"."},
      {"the buttons of an untitled list",
       [] {
         list_begin(-1, "", 10, 10, 200, 100, list_frame_hotspots);
         list_add_textspot('Y', 25, 70, "<Y>es");
         list_add_textspot('N', 85, 70, "<N>o");
         LIST_GO();
       },
       "at the untitled list of keys Y, N."},
      {"a key after the last message",
       [] {
         show_message("!You have died...");
         wait_any_key();
       },
       "at a key (the last message: \"!You have died...\")."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::FreshGame game;
    harness::HeadlessScreen screen;
    GameGraphics graphics;
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(c.game(), harness::GameLeftWaiting), c.named);
  }
  // Without a screen the read returns at once with nothing, which a single
  // read may take for an answer; a game that asks on and on fails all the same.
  harness::FreshGame game{harness::Outward::recorded_only};
  EXPECT_EQ(get_key(), key_mouse_moved);
  show_message("!You have died...");
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(wait_any_key(), harness::GameLeftWaiting),
                          "at a key (the last message: \"!You have died...\").");
}

// With the idle animation on, the wait for a command ends every third of a
// second only to begin again: a tick nobody scripted is no answer. The game
// left waiting there fails the test at once instead of ticking to its time
// limit; the ticks a test scripts still come, each ending one wait on the clock.
TEST(Harness, AGameLeftWaitingWhileItsIdleAnimationRunsFailsAtOnce) {
  harness::FreshGame game;
  GraphicsScreen screen;
  harness::copy_game_file("linedist.arr");
  harness::make_fixture_character();
  std::memcpy(player_record.map_name, "ZOOMMAP", 8);
  player_x = player_y = 230;
  last_hour_seen = player_record.hour;
  reset_game_flags();
  setup_idle_animation = 1;
  harness::RecordedWaits clock;
  harness::let_idle_tick();
  harness::push_key(SDLK_z, KMOD_NONE, 'z');
  harness::let_idle_tick();
  const int drawings = harness::view_drawings();
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(game_loop(), harness::GameLeftWaiting),
                          "The game waits for a key that the test never gives, at a key");
  EXPECT_EQ(clock.total_ms(), 2 * 333) << "the two ticks scripted came, and no more";
  EXPECT_GE(harness::view_drawings(), drawings + 2) << "each tick redrew the view";
}
