// A fight through the real game loop: the player kicks a wolf from the attack
// keys, answers the zone and defence menus, and the wolf fights back in its
// own turns until one of them dies or the wolf flees.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/combat_fixture.h"
#include "health/health.h"
#include "screen/choice_menu.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"
#include "world/vision.h"

namespace {

constexpr int wolf = 7;

// Every wait for a key is answered in turn with the menu's answer (the body as
// the aim, else its first choice) and a space for a full message window.
int idle_calls = 0;
void answer_menu() {
  int key = SDLK_SPACE;
  if (idle_calls++ % 2 == 0) {
    for (int i = 0; i < choice_menu.count; ++i) {
      if (choice_menu.entries[i].label[0] == 'B' && choice_menu.entries[i].label[2] == 'B') key = SDLK_b;
    }
    if (key == SDLK_SPACE && choice_menu.count > 0 && choice_menu.entries[0].label[0] != '\0') {
      key = std::tolower(static_cast<unsigned char>(choice_menu.entries[0].label[0]));
    }
  }
  harness::push_key(static_cast<SDLKey>(key), KMOD_NONE, static_cast<uint16_t>(key));
}

class FightLoop : public ::testing::Test {
 protected:
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;

  void SetUp() override {
    harness::copy_game_file("truegfx");
    harness::copy_game_file("linedist.arr");
    harness::copy_game_file("messages");
    harness::copy_game_file("NOTES.STD");
    map_change_test::plain_map_terrain = terrain_coniferous_forest;
    set_local_map_builder(map_change_test::lay_plain_map);
  }
  void TearDown() override {
    set_input_queue_empty_hook(nullptr);
    set_local_map_builder(nullptr);
  }
};

void answer_space() { harness::push_key(SDLK_SPACE, KMOD_NONE, ' '); }

TEST_F(FightLoop, ThePlayerKicksAWolfUntilOneFallsOrFlees) {
  ASSERT_NO_FATAL_FAILURE(map_change_test::enter_fixture_local_map(6));

  CreatureRecord& w = bred_creature(wolf, creature_kind_wolf, player_x + 1, player_y);
  w.sees_player = 1;
  w.hyokkaavyys = 100;  // a wolf that flees only on a d100 of 100
  npc_attacks(wolf, -1, 0);
  ASSERT_EQ(w.state, state_fighting);

  set_input_queue_empty_hook(answer_menu);
  int passes = 0;
  auto fight_over = [&] {
    return game_state == -1 || w.state == state_dead || w.state == state_escaping || creature_crdata_row(wolf) < 0;
  };
  while (!fight_over() && passes < 80) {
    harness::choose_squares({{creature_x(wolf), creature_y(wolf)}});
    harness::push_key(SDLK_0, KMOD_NONE, '0');
    game_loop_pass();
    ++passes;
  }
  set_input_queue_empty_hook(nullptr);
  ASSERT_TRUE(fight_over()) << "the fight ended within " << passes << " passes";

  EXPECT_TRUE(harness::shown("the wolf")) << "the exchanges were told";
  int wolf_wounds = 0, player_wounds = 0;
  for (int slot = 0; slot < 20; ++slot) {
    wolf_wounds += w.wound_kind[slot] != 0;
    player_wounds += read_wound(-1, slot).kind != 0;
  }
  EXPECT_GT(wolf_wounds + player_wounds, 0) << "blows landed on one side or the other";
  int blood = 0, carcass = 0;
  for (const CrdataEntry& e : crdata) {
    blood += e.TYPE == entry_blood;
    carcass += e.TYPE == entry_carcass;
  }
  if (game_state == -1) {
    EXPECT_TRUE(harness::shown("You have died")) << "the wolf won";
  } else if (w.state == state_escaping) {
    EXPECT_TRUE(harness::shown("flees"));
  } else {
    EXPECT_GT(carcass, 0) << "the dead wolf left its carcass";
  }
  RecordProperty("passes", passes);
  RecordProperty("blood", blood);
}

// A dog and a wolf set on each other beyond the player's sight but within
// his hearing: while he rests, every line of their fight reaches him only as
// what he hears, never naming either of them.
TEST_F(FightLoop, AFightOutOfSightIsOnlyHeard) {
  ASSERT_NO_FATAL_FAILURE(map_change_test::enter_fixture_local_map(6));
  constexpr int dog = 8;
  const int x = player_x + 15;  // past the view's 12 squares, inside hearing's 20
  CreatureRecord& d = bred_creature(dog, creature_kind_dog, x, player_y);
  CreatureRecord& w = bred_creature(wolf, creature_kind_wolf, x + 1, player_y);
  d.hyokkaavyys = w.hyokkaavyys = 100;  // neither flees before blood is drawn
  ASSERT_FALSE(is_visible(x, player_y));
  harness::forget_shown();
  npc_attacks(wolf, dog, 0);
  npc_attacks(dog, wolf, 0);
  ASSERT_EQ(w.state, state_fighting);
  ASSERT_EQ(d.opponent, wolf);

  set_input_queue_empty_hook(answer_space);
  auto wounds = [](const CreatureRecord& c) {
    int n = 0;
    for (int slot = 0; slot < 20; ++slot) n += c.wound_kind[slot] != 0;
    return n;
  };
  int passes = 0;
  while (wounds(d) + wounds(w) == 0 && game_state != -1 && passes < 60) {
    harness::push_key(SDLK_PERIOD, KMOD_NONE, '.');
    game_loop_pass();
    ++passes;
  }
  set_input_queue_empty_hook(nullptr);
  EXPECT_GT(wounds(d) + wounds(w), 0) << "blows landed within " << passes << " rests";
  EXPECT_EQ(game_state, game_running);
  EXPECT_TRUE(harness::shown("You hear the sounds of a fight breaking out."));
  int heard = 0;
  for (const std::string& line : harness::shown_lines()) {
    SCOPED_TRACE(line);
    EXPECT_EQ(line.find("wolf"), std::string::npos);
    EXPECT_EQ(line.find("dog"), std::string::npos);
    heard += line.find("You hear") != std::string::npos;
  }
  EXPECT_GT(heard, 2) << "the blows were heard as well as the start";
  RecordProperty("passes", passes);
}

}  // namespace
