// Scripted keys through the real game loop with the fixture character: what
// each command costs in game time, the daily routine's gate, the world-map
// refusals, the repeat key and closing the window.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/actions.h"
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/creature_predicates.h"
#include "core/entry_kinds.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/cooking.h"
#include "health/cooking_codes.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/graphics_screen.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"

namespace {

class GameLoop : public ::testing::Test {
 protected:
  harness::FreshGame game;
  GraphicsScreen screen;
  void SetUp() override {
    harness::copy_game_file("linedist.arr");
    harness::make_fixture_character();
    on_map("ZOOMMAP");
    player_x = player_y = 230;
    player_record.hour = 12;
    last_hour_seen = player_record.hour;
    reset_game_flags();  // as the game does before its loop
    start_minutes = player_record.total_minutes;
  }
  static void on_map(const char* name) { std::memcpy(player_record.map_name, name, std::strlen(name) + 1); }
  // Game seconds passed since the test began.
  int seconds_passed() const { return (player_record.total_minutes - start_minutes) * 60 + seconds_accumulator; }
  // One pass per key; a last key that costs nothing lets the loop charge the turn before it.
  static void run_keys(std::initializer_list<SDLKey> keys) {
    for (SDLKey key : keys) {
      harness::push_key(key, KMOD_NONE, key < 128 ? static_cast<uint16_t>(key) : 0);
      ASSERT_EQ(game_loop_pass(), 1);
    }
  }
  int32_t start_minutes = 0;
};

// The loop charges a turn on the pass after the key, so every count is read
// after a key that costs nothing.
TEST_F(GameLoop, FourTurningKeysOnALocalMapCostOnePlainTurn) {
  run_keys({SDLK_LEFT, SDLK_LEFT, SDLK_RIGHT, SDLK_z});
  EXPECT_EQ(seconds_passed(), 0);  // the third key is still free
  run_keys({SDLK_PAGEUP, SDLK_z});
  EXPECT_EQ(seconds_passed(), 6);
  run_keys({SDLK_z, SDLK_z});  // and only once
  EXPECT_EQ(seconds_passed(), 6);
}

TEST_F(GameLoop, TurningAboutCountsTwice) {
  int start_facing = facing;
  run_keys({SDLK_END, SDLK_END, SDLK_z});
  EXPECT_EQ(facing, start_facing);
  EXPECT_EQ(seconds_passed(), 6);
}

TEST_F(GameLoop, TurningOnTheWorldMapCostsNothing) {
  on_map("BIGMAP");
  run_keys({SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_z});
  EXPECT_EQ(seconds_passed(), 0);
  EXPECT_EQ(turn_key_count, 0);
}

TEST_F(GameLoop, ARestCostsSixteenSeconds) {
  run_keys({SDLK_PERIOD});
  EXPECT_EQ(player_record.pace, 1);  // the next command sets its own
  run_keys({SDLK_z});
  EXPECT_EQ(seconds_passed(), 16);
}

TEST_F(GameLoop, ThePlayersTacticalAdvantageCostsNoTime) {
  run_keys({SDLK_PERIOD});
  TACTICAL_ADVANTAGE = -1;
  run_keys({SDLK_z});
  EXPECT_EQ(seconds_passed(), 10);
  EXPECT_EQ(TACTICAL_ADVANTAGE, no_tactical_advantage);
}

TEST_F(GameLoop, TheDailyRoutineRunsOncePerNewDayAfterEight) {
  const int32_t days = player_record.day_counter;
  player_record.hour = 7;
  last_hour_seen = 7;
  run_keys({SDLK_PERIOD, SDLK_z});
  EXPECT_EQ(last_daily_day, 0);  // not before 08:00
  player_record.hour = 9;
  last_hour_seen = 9;
  run_keys({SDLK_PERIOD, SDLK_z});
  // The day the character entered the world: noted, no routine.
  EXPECT_EQ(last_daily_day, player_record.day);
  EXPECT_EQ(player_record.day_counter, days);
  player_record.day = static_cast<uint8_t>(player_record.day % 30 + 1);
  run_keys({SDLK_PERIOD, SDLK_z, SDLK_PERIOD, SDLK_z});
  EXPECT_EQ(player_record.day_counter, days + 1);
  EXPECT_EQ(last_daily_day, player_record.day);
}

TEST_F(GameLoop, WorkRefusedOnTheWorldMapAndTheRepeatKey) {
  on_map("BIGMAP");
  last_action = LastAction{1, 0, ""};
  run_keys({SDLK_m});  // hauling: refused on the world map and never remembered
  EXPECT_EQ(last_action.code, 1);
  EXPECT_TRUE(harness::shown("not allowed on the wilderness map"));
  run_keys({SDLK_o});  // doors are not for the world map
  EXPECT_EQ(turn_spent, turn_free);
  on_map("ZOOMMAP");
  run_keys({SDLK_d});  // a drop is not remembered: 'r' fells again
  {
    harness::KeysWhenIdle no_tree({SDLK_ESCAPE});
    run_keys({SDLK_r});
  }
  EXPECT_EQ(last_action.code, 1);
}

TEST_F(GameLoop, AnExtendedCommandIsPerformedAndRemembered) {
  harness::push_key(SDLK_HASH, KMOD_NONE, '#');
  harness::push_text("t");
  harness::push_key(SDLK_ESCAPE);  // no one to talk with
  ASSERT_EQ(game_loop_pass(), 1);
  EXPECT_EQ(last_action.code, 450);
}

TEST_F(GameLoop, RunningStartsOnlyForAWalkerOnHisFeet) {
  struct Case {
    const char* what;
    int running_before, sneaking_before;  // a runner is never hiding
    int mode, posture;
    const char* said;
    int running_after, sneaking_after;
  };
  const Case cases[] = {
      {"running stops", 1, 0, movement_walking, posture_upright, ":Running stopped.", 0, 0},
      {"a walker starts and stops hiding", 0, 1, movement_walking, posture_upright, ":Running started.", 1, 0},
      {"a crawler cannot", 0, 1, movement_walking, posture_lying, "!Can't run now!", 0, 1},
      {"a swimmer cannot", 0, 1, movement_swimming, posture_upright, "!Can't run now!", 0, 1},
      {"a hauler cannot", 0, 1, movement_hauling, posture_upright, "!Can't run now!", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    running = static_cast<uint8_t>(c.running_before);
    sneaking = static_cast<uint8_t>(c.sneaking_before);
    player_record.movement_mode = static_cast<uint8_t>(c.mode);
    player_record.posture = static_cast<uint8_t>(c.posture);
    harness::forget_shown();
    forget_last_message();
    dispatch_command_key('R');
    EXPECT_EQ(harness::shown_lines(), std::vector<std::string>{c.said});
    EXPECT_EQ(running, c.running_after);
    EXPECT_EQ(sneaking, c.sneaking_after);
  }
}

TEST_F(GameLoop, LookingToADirectionDescribesTheChosenSquare) {
  set_terrain(231, 230, terrain_ground);
  harness::only_entries({harness::entry(entry_fire, 231, 230)});
  harness::choose_squares({{231, 230}});
  dispatch_command_key('x');
  EXPECT_EQ(harness::shown_lines(), std::vector<std::string>{"#You see a fire here."});
  harness::forget_shown();
  harness::push_key(SDLK_ESCAPE);  // no square chosen: nothing is described
  dispatch_command_key('x');
  EXPECT_EQ(harness::presses_unread(), 0);
  EXPECT_EQ(harness::shown_lines(), std::vector<std::string>{});
}

TEST_F(GameLoop, AClickInTheLoopOnlyShowsTheHints) {
  harness::push_click(300, 300);
  ASSERT_EQ(game_loop_pass(), 1);
  EXPECT_EQ(turn_spent, turn_free);
}

TEST_F(GameLoop, ClosingTheWindowInPlayRunsTheQuitCommand) {
  ASSERT_TRUE(harness::write_fixture_character());
  // A save needs the character's creature file, empty as it is here.
  harness::write_file(std::string(character_stem) + "/" + character_stem + ".CRS", "");
  harness::answer_yes_no({1, 1});  // sure, and save
  harness::push_window_close();
  // Closing the window drains the queue: keys for the prompts come after.
  harness::KeysWhenIdle later({SDLK_SPACE, SDLK_SPACE, SDLK_SPACE});
  EXPECT_EQ(game_loop_pass(), 0);
  EXPECT_EQ(quit_requested, 0);
  EXPECT_EQ(harness::questions_asked(), 2);
}

TEST_F(GameLoop, ClosingTheWindowInsideADialogEndsItAndTheQuitCommandFollows) {
  ASSERT_TRUE(harness::write_fixture_character());
  harness::write_file(std::string(character_stem) + "/" + character_stem + ".CRS", "");
  harness::answer_yes_no({1, 1});  // sure, and save
  harness::push_key(SDLK_HASH, KMOD_NONE, '#');
  harness::push_window_close();
  // Nothing is typed in the menu: the close alone ends it.
  harness::KeysWhenIdle later({SDLK_SPACE, SDLK_SPACE, SDLK_SPACE});
  EXPECT_EQ(game_loop_pass(), 1) << "the program goes on after the menu";
  EXPECT_EQ(harness::questions_asked(), 0);
  EXPECT_EQ(game_loop_pass(), 0);
  EXPECT_EQ(harness::questions_asked(), 2);
  EXPECT_EQ(quit_requested, 0);
}

TEST_F(GameLoop, DeathEndsTheLoop) {
  run_keys({SDLK_PERIOD});
  game_state = game_character_died;
  EXPECT_EQ(game_loop_pass(), 0);
}

TEST_F(GameLoop, ResetGameFlagsPutsTheRunTimeValuesToTheirStart) {
  redraw_needed = 0;
  last_daily_day = 9;
  pending_encounter = 2;
  map_change_pending = 1;
  running = 1;
  turn_spent = turn_plain;
  catch_up_value = 0;
  fade_old_messages = 1;
  messages_muted = 1;
  player_record.in_dwelling = 1;
  reset_game_flags();
  EXPECT_EQ(redraw_needed, 1);
  EXPECT_EQ(last_daily_day, 0);
  EXPECT_EQ(pending_encounter, 0);
  EXPECT_EQ(map_change_pending, 0);
  EXPECT_EQ(running, 0);
  EXPECT_EQ(turn_spent, turn_free);
  EXPECT_EQ(catch_up_value, 100);
  EXPECT_EQ(fade_old_messages, 0);
  EXPECT_EQ(messages_muted, 0);
  EXPECT_EQ(tick_flags.dwelling_flag, 1);
  player_record.in_dwelling = 0;
  reset_game_flags();
  EXPECT_EQ(tick_flags.dwelling_flag, 0);
}

TEST_F(GameLoop, AnIdleTimerTickRedrawsWithoutATurn) {
  SDL_Event tick{};
  tick.type = SDL_USEREVENT;
  SDL_PushEvent(&tick);
  ASSERT_EQ(game_loop_pass(), 1);
  EXPECT_EQ(turn_spent, turn_free);
  EXPECT_EQ(seconds_passed(), 0);
}

// With the idle animation on and no key pressed, the wait for a command ends
// after 333 ms on the clock and the view is drawn again; no game time passes.
TEST_F(GameLoop, TheIdleAnimationRedrawsEveryThirdOfASecondWhileNoKeyComes) {
  setup_idle_animation = 1;
  harness::RecordedWaits clock;
  harness::let_idle_tick();
  ASSERT_EQ(game_loop_pass(), 1);  // the first pass draws the view it enters with
  const int drawings = harness::view_drawings();
  const long waited = clock.total_ms();
  harness::let_idle_tick();
  ASSERT_EQ(game_loop_pass(), 1);
  EXPECT_EQ(clock.total_ms() - waited, 333);
  EXPECT_EQ(harness::view_drawings(), drawings + 1);
  EXPECT_EQ(turn_spent, turn_free);
  EXPECT_EQ(seconds_passed(), 0);
  harness::push_key(SDLK_z, KMOD_NONE, 'z');
  ASSERT_EQ(game_loop_pass(), 1);
  EXPECT_EQ(clock.total_ms() - waited, 333) << "a key already waiting is read at once";
}

}  // namespace

namespace {

// What the key rows lay out before their key and read after it.
constexpr int beside_x = 231, beside_y = 230;  // east of the player, where the rows' doors and fences stand
constexpr int weapon_row = 10;
// The scripted input, and the waits for a key that the command comes to, in words.
InputQueueEmptyHook scripted_input = nullptr;
std::string waits_seen;

void terrain_east(int code) {
  set_terrain(beside_x, beside_y, code);
  for (int d = 0; d < 8; ++d)
    if (dir_dx(d) == 1 && dir_dy(d) == 0) facing = d;
}
void door_east() { terrain_east(terrain_door); }
void open_door_east() { terrain_east(terrain_open_door); }
void fence_east() { terrain_east(terrain_fence); }
// The square prompt of the command points east.
void fence_east_pointed_at() {
  fence_east();
  harness::choose_squares({{beside_x, beside_y}});
}
void burnt_ground_underfoot() { harness::only_entries({harness::entry(entry_burnt_ground, player_x, player_y)}); }
// A local map with nothing explored and no creature is not worth keeping.
constexpr int bare_map_x = 10, bare_map_y = 10;
void store_a_bare_map() {
  std::filesystem::create_directory(character_stem);
  ZoomMap_Clear();
  save_zoommap(bare_map_x, bare_map_y, 1);
  ASSERT_GT(zoom_index_find(bare_map_x, bare_map_y), 0);
}
bool bare_map_dropped() { return zoom_index_find(bare_map_x, bare_map_y) == 0; }
void rested() { player_record.exhaustion = 0; }
bool door_east_open() { return terrain_at(beside_x, beside_y) == terrain_open_door; }
bool door_east_shut() { return terrain_at(beside_x, beside_y) == terrain_door; }
bool fence_east_down() { return terrain_at(beside_x, beside_y) == terrain_ground; }

// A whetstone in the first slot of an empty pack: no food, no vessel, no weapon.
void carry_a_stone() {
  player_record.inventory_ids[0] = harness::unique_object(weapon_row, category_tool, "Whetstone");
  player_record.inventory_counts[0] = 1;
}
// A knife in the first hand, nothing in the second.
void wield_a_knife_first() {
  const int id = harness::unique_object(weapon_row, category_weapon, "Knife");
  unique_object_table[weapon_row].state_flags = kMarkWielded1;
  player_record.inventory_ids[0] = id;
  player_record.inventory_counts[0] = 1;
}
void knife_first_at_a_fence() {
  wield_a_knife_first();
  fence_east_pointed_at();
}
bool knife_in_second_hand() {
  const uint8_t flags = unique_object_table[weapon_row].state_flags;
  return (flags & kMarkWielded2) && !(flags & kMarkWielded1);
}

// The player's own local map one entry past its limit: items, and tracks
// among them that a purge takes first.
constexpr int crowded_map_entries = 1901, crowded_map_tracks = 50;
constexpr int players_map_low = 200, players_map_high = 263;  // the player's local map of the block
int on_players_map(int type) {
  int n = 0;
  for (const CrdataEntry& e : crdata) {
    n += e.TYPE == type && e.x >= players_map_low && e.x <= players_map_high && e.y >= players_map_low &&
         e.y <= players_map_high;
  }
  return n;
}
void crowd_the_players_map() {
  for (int row = 0; row < crowded_map_entries; ++row) {
    harness::place_entry(row, row < crowded_map_tracks ? entry_track : entry_item, players_map_low + row % 64,
                         players_map_low + row / 64);
  }
}
bool tracks_purged_items_kept() {
  return on_players_map(entry_track) == 0 && on_players_map(entry_item) == crowded_map_entries - crowded_map_tracks;
}

// Each command key through the key reader and the dispatch, with what its
// command says or changes; the keys a dialog of the command then reads follow.
TEST_F(GameLoop, TheCommandKeysReachTheirCommands) {
  harness::copy_game_file("messages");
  harness::copy_game_file("NOTES.STD");
  load_notes();
  struct Case {
    const char* what;
    SDLKey key;
    uint16_t unicode;
    std::vector<SDLKey> then = {};  // read by the command's own prompts
    const char* shown = nullptr;    // null: nothing to read
    int logs_on = 0;
    int mode = movement_walking;
    int more_pauses = 0;  // forced more-prompts after the lines
    int logs_after = 0;
    void (*set_up)() = nullptr;
    bool (*holds)() = nullptr;  // the state the command leaves
    const char* waits_at = "";  // a screen or list the command waits at
  };
  const Case cases[] = {
      {"S: the skills key moved",
       SDLK_s,
       'S',
       {},
       "#Key command to use skills has been changed as of version 3.15.",
       0,
       movement_walking,
       1},
      {"&: debug logs asked for", SDLK_7, '&', {}, "DEBUG LOGS ENABLED", 0, movement_walking, 0, 1},
      {"&: debug logs on", SDLK_7, '&', {}, "#DEBUG LOGS DISABLED", 1},
      {"D: nothing to discard", SDLK_d, 'D', {}, "!There are no items to discard here!"},
      {"h: hiding", SDLK_h, 'h', {}, "&You start hiding and sneaking."},
      {";: pick up from a direction",
       SDLK_SEMICOLON,
       ';',
       {SDLK_ESCAPE},
       "+Use this command also to unpack your pack animal or pick items from your companion."},
      {"p: nothing to push or pack",
       SDLK_p,
       'p',
       {},
       "#Push the things at your feet onto a square beside you, or pack them on your animal standing there."},
      {"#, P: pour into a container",
       SDLK_3,
       '#',
       {SDLK_p},
       "#Pour from a vessel, or a pile of loose stuff, into another vessel."},
      {"#, C: no carcass to cut",
       SDLK_3,
       '#',
       {SDLK_c, SDLK_SPACE},
       "!You should have the carcass nearby on the ground, one step away at the most.",
       0,
       movement_walking,
       1},
      {.what = "#, F: nothing to fill",
       .key = SDLK_3,
       .unicode = '#',
       .then = {SDLK_f},
       .shown = "!You have no fill left.",
       .set_up = carry_a_stone},
      {.what = "#, W: the injuries",
       .key = SDLK_3,
       .unicode = '#',
       .then = {SDLK_w, SDLK_ESCAPE},
       .waits_at = "the untitled list of keys ESC"},
      {.what = "#, S: sleep when not tired",
       .key = SDLK_3,
       .unicode = '#',
       .then = {SDLK_s},
       .shown = ":You are not tired enough to sleep.",
       .set_up = rested},
      {.what = "#, E: empty a container",
       .key = SDLK_3,
       .unicode = '#',
       .then = {SDLK_e, SDLK_ESCAPE},
       .set_up = carry_a_stone,
       .waits_at = "the list \"Select a container to empty?\""},
      {"Enter while hauling",
       SDLK_RETURN,
       13,
       {},
       "!You need to stop hauling items before zooming out.",
       0,
       movement_hauling},
      {.what = "o: a door faced",
       .key = SDLK_o,
       .unicode = 'o',
       .shown = "You open the door.",
       .set_up = door_east,
       .holds = door_east_open},
      {.what = "o: no door",
       .key = SDLK_o,
       .unicode = 'o',
       .shown = "!There is no door there.",
       .set_up = fence_east_pointed_at},
      {.what = "c: an open door faced",
       .key = SDLK_c,
       .unicode = 'c',
       .shown = "You close the door.",
       .set_up = open_door_east,
       .holds = door_east_shut},
      {.what = "1: the weapon of the first hand at a fence",
       .key = SDLK_1,
       .unicode = '1',
       .shown = ":You kick the fence down.",
       .set_up = knife_first_at_a_fence,
       .holds = fence_east_down},
      {.what = "2: a weapon in the first hand only",
       .key = SDLK_2,
       .unicode = '2',
       .shown = "!You hold no weapon in that hand.",
       .set_up = wield_a_knife_first},
      {.what = "9: a punch at a fence",
       .key = SDLK_9,
       .unicode = '9',
       .shown = ":You kick the fence down.",
       .set_up = fence_east_pointed_at,
       .holds = fence_east_down},
      // After the punch above, the last attack.
      {.what = "3: the punch again",
       .key = SDLK_3,
       .unicode = '3',
       .shown = ":You kick the fence down.",
       .set_up = fence_east_pointed_at,
       .holds = fence_east_down},
      {.what = "6: a local map past its limit",
       .key = SDLK_6,
       .unicode = '6',
       .set_up = crowd_the_players_map,
       .holds = tracks_purged_items_kept},
      {.what = "7: map maintenance",
       .key = SDLK_7,
       .unicode = '7',
       .then = {SDLK_SPACE},
       .shown = "#Ok, map maintenance done.",
       .more_pauses = 1,
       .set_up = store_a_bare_map,
       .holds = bare_map_dropped},
      {.what = "X: a weapon in the first hand only",
       .key = SDLK_x,
       .unicode = 'X',
       .shown = "#2nd weapon: Knife",
       .set_up = wield_a_knife_first,
       .holds = knife_in_second_hand},
      {.what = "X: no weapon", .key = SDLK_x, .unicode = 'X', .shown = "!You are not wielding a weapon."},
      {.what = "E: nothing to eat",
       .key = SDLK_e,
       .unicode = 'E',
       .shown = "!You have no eat left.",
       .set_up = carry_a_stone},
      {.what = "q: nothing to drink",
       .key = SDLK_q,
       .unicode = 'q',
       .shown = "!You have no drink left.",
       .set_up = carry_a_stone},
      {.what = ":: the square underfoot",
       .key = SDLK_COLON,
       .unicode = ':',
       .shown = "#You see a burnt-out fire here.",
       .set_up = burnt_ground_underfoot},
      {.what = "space: the profile, then the profiles menu",
       .key = SDLK_SPACE,
       .unicode = ' ',
       .then = {SDLK_ESCAPE},
       .waits_at = "the untitled list of keys S, W, A, L, R, M, ESC"},
      {.what = "A: the armour coverage",
       .key = SDLK_a,
       .unicode = 'A',
       .then = {SDLK_ESCAPE},
       .waits_at = "the untitled list of keys B, P, S, E, T, W, A, ESC"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::forget_shown();
    clear_message_window();
    forget_last_message();
    debug_logs_on = k.logs_on;
    sneaking = 0;
    player_record.movement_mode = static_cast<uint8_t>(k.mode);
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    if (k.set_up) k.set_up();
    if (k.unicode == '&' && !k.logs_on) harness::answer_yes_no({1});
    const bool shifted = k.unicode == '&' || k.unicode == '#' || std::isupper(k.unicode);
    harness::push_key(k.key, shifted ? KMOD_LSHIFT : KMOD_NONE, k.unicode);
    for (SDLKey then : k.then) harness::push_key(then, KMOD_NONE, then < 128 ? static_cast<uint16_t>(then) : 0);
    const int pauses = harness::more_pauses();
    waits_seen.clear();
    scripted_input = current_input_queue_empty_hook();
    set_input_queue_empty_hook([] {
      waits_seen += harness::waiting_prompt() + "|";
      scripted_input();
    });
    ASSERT_EQ(game_loop_pass(), 1);
    set_input_queue_empty_hook(scripted_input);
    EXPECT_EQ(harness::more_pauses() - pauses, k.more_pauses);
    if (k.shown) {
      EXPECT_TRUE(harness::shown(k.shown)) << (harness::shown_lines().empty() ? "" : harness::shown_lines().back());
    }
    if (k.holds) {
      EXPECT_TRUE(k.holds());
    }
    EXPECT_NE(waits_seen.find(k.waits_at), std::string::npos) << waits_seen;
    EXPECT_EQ(harness::presses_unread(), 0);
    EXPECT_EQ(debug_logs_on, k.logs_after);
  }
  debug_logs_on = 0;
  player_record.movement_mode = movement_walking;
}

// Each entry of the cooking and clothing menus through its key, with what its
// work says when the player has nothing to do it with.
TEST_F(GameLoop, TheCookeryAndClothingMenusReachTheirWork) {
  harness::copy_game_file("messages");
  harness::copy_game_file("cookery_dishes.txt");
  harness::copy_game_file("menudef_cookery.txt");
  define_built_in_kinds();
  struct Case {
    const char* what;
    void (*menu)();
    SDLKey key;
    const char* command_line;  // the entry, as its name shows it
    int action;                // the action run, which the repeat key runs again
    const char* needed;        // what its work asks for first
    void (*set_up)() = nullptr;
    std::vector<SDLKey> then = {};  // read by a submenu of the entry and its count prompt
  };
  constexpr char meat_or_fish[] = "?(1) You need raw meat or fish.";
  const Case cases[] = {
      {"cookery, D: dry", cookery_menu, SDLK_d, "#COOKERY OPTIONS: Dry (for preservation)", cooking_dried,
       meat_or_fish},
      {"cookery, S: salt", cookery_menu, SDLK_s, "#COOKERY OPTIONS: Salt (for preservation)", cooking_salted,
       meat_or_fish},
      {"cookery, B: boil", cookery_menu, SDLK_b, "#COOKERY OPTIONS: Boil / Herbal beverages", cooking_boiled,
       "?(1) You need raw ingredients."},
      {"cookery, E: smoke", cookery_menu, SDLK_e, "#COOKERY OPTIONS: Smoke (for preservation)", cooking_smoked,
       meat_or_fish},
      {"cookery, A, 1: the first baking recipe, one patch",
       cookery_menu,
       SDLK_a,
       "#BREAD AND BAKING RECIPES: Flat barley bread",
       action_cook_recipe,
       "?(1) You need 1.00 lbs of flour.",
       nullptr,
       {SDLK_1, SDLK_1}},
      {"clothing, 1", clothing_menu, SDLK_1, "#CLOTH TO MAKE: Leather belt", action_leather_belt,
       "?(1) You need 0.50 lbs of leather."},
      {"clothing, 2", clothing_menu, SDLK_2, "#CLOTH TO MAKE: Leather cap", action_leather_belt + 1,
       "?(1) You need 0.50 lbs of leather."},
      {"clothing, 3", clothing_menu, SDLK_3, "#CLOTH TO MAKE: Leather shirt", action_leather_belt + 2,
       "?(1) You need 6.00 lbs of leather."},
      {"clothing, 4", clothing_menu, SDLK_4, "#CLOTH TO MAKE: Leather leggins", action_leather_belt + 3,
       "?(1) You need 4.00 lbs of leather."},
      {"clothing, 5", clothing_menu, SDLK_5, "#CLOTH TO MAKE: Leather shoes", action_leather_belt + 4,
       "?(1) You need 2.00 lbs of leather."},
      {"clothing, 6", clothing_menu, SDLK_6, "#CLOTH TO MAKE: Fur cap", action_leather_belt + 5,
       "?(1) You need 1.00 lbs of animal hide."},
      {"clothing, 7", clothing_menu, SDLK_7, "#CLOTH TO MAKE: Fur shirt", action_leather_belt + 6,
       "?(1) You need 7.00 lbs of animal hide."},
      {"clothing, 8", clothing_menu, SDLK_8, "#CLOTH TO MAKE: Fur mittens", action_leather_belt + 7,
       "?(1) You need 1.00 lbs of animal hide."},
      {"clothing, 9", clothing_menu, SDLK_9, "#CLOTH TO MAKE: Fur leggings", action_leather_belt + 8,
       "?(1) You need 3.50 lbs of animal hide."},
      {"clothing, 0", clothing_menu, SDLK_0, "#CLOTH TO MAKE: Fur hood", action_leather_belt + 9,
       "?(1) You need 1.08 lbs of animal hide."},
      {"clothing, A", clothing_menu, SDLK_a, "#CLOTH TO MAKE: Fur footwear", action_leather_belt + 10,
       "?(1) You need 2.80 lbs of animal hide."},
      {"clothing, B", clothing_menu, SDLK_b, "#CLOTH TO MAKE: Fur cloak", action_leather_belt + 11,
       "?(1) You need 14.00 lbs of animal hide."},
      {"clothing, R: nothing worn out to repair", clothing_menu, SDLK_r, "#CLOTH TO MAKE: Repair worn-out clothes",
       action_repair_clothes, "!You have no repair left.", carry_a_stone},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::forget_shown();
    forget_last_message();
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    if (k.set_up) k.set_up();
    harness::push_key(k.key, KMOD_NONE, static_cast<uint16_t>(k.key));
    for (SDLKey then : k.then) harness::push_key(then, KMOD_NONE, static_cast<uint16_t>(then));
    k.menu();
    EXPECT_TRUE(harness::shown(k.command_line));
    EXPECT_EQ(last_action.code, k.action);
    EXPECT_TRUE(harness::shown(k.needed)) << (harness::shown_lines().empty() ? "" : harness::shown_lines().back());
    EXPECT_EQ(harness::presses_unread(), 0);
  }
}

}  // namespace
