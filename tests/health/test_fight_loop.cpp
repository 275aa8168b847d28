// A fight through the real game loop: the player kicks a wolf from the attack
// keys, answers the zone and defence menus, and the wolf fights back in its
// own turns until one of them dies or the wolf flees.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/game_graphics.h"
#include "health/combat_fixture.h"
#include "health/health.h"
#include "screen/choice_menu.h"
#include "screen/sprites.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"
#include "world/vision.h"

namespace {

constexpr int wolf = 7;

// Every wait for a key is answered in turn with the menu's answer (the body as
// the aim, else its first choice) and a space for a full message window.
int idle_calls = 0;
// Keys a test gives before the menu's answers, one a wait: a list drops what
// was typed before it came up, so they come when the game waits.
std::vector<SDLKey> given_first;
void answer_menu() {
  if (!given_first.empty()) {
    const SDLKey first = given_first.front();
    given_first.erase(given_first.begin());
    harness::push_key(first, KMOD_NONE, static_cast<uint16_t>(first));
    return;
  }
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

// --- Missiles through the loop ----------------------------------------------------------

constexpr int bowman = 8;

bool keep_next_frame = false;
bool frame_kept = false;
// The second pause of a drawn flight shows the missile half-way.
int flight_pauses = 0;
void keep_flight_frame(int) {
  if (!keep_next_frame || ++flight_pauses != 2) return;
  frame_kept = true;
  std::filesystem::path dir = std::filesystem::path(TARNVELD_BINARY_DIR) / "shots";
  std::filesystem::create_directories(dir);
  SDL_SaveBMP(SDL_GetVideoSurface(), (dir / "missile_in_flight.bmp").string().c_str());
}

int object_on_map(int id) {
  int n = 0;
  for (const CrdataEntry& e : crdata)
    if (e.TYPE == entry_item && e.DATA == id) n += e.COUNT;
  return n;
}

int carried_by(const CreatureRecord& c, int id) {
  int n = 0;
  for (int slot = 0; slot < kCarriedItemSlots; ++slot)
    if (c.carried_ids[slot] == id) n += c.carried_counts[slot];
  return n;
}

int missile_kind(int row, const char* name, const char* skill, int sub, float weight) {
  const int id = harness::unique_object(row, category_weapon, name);
  ObjectRecord& r = unique_object_table[row];
  copy_text(r.Skill, sizeof r.Skill, skill);
  r.SPECIAL = static_cast<uint8_t>(sub);
  r.blunt = 200;
  r.edge = sub == sub_missile ? 200 : 4;
  r.point = 6;
  r.Prot3 = sub == sub_missile ? 0 : 4;
  r.attack_defence = 2 << 4 | 3;
  r.WT = weight;
  r.SYMBOL = 95;  // the spear's picture
  set_quality_grade(3, &r);
  return id;
}

TEST_F(FightLoop, ABowmanShootsThePlayerAndThePlayerThrowsASpearAtTheWolf) {
  // The map is drawn with the game's tiles and sprites, so the flight can be seen.
  GameGraphics graphics;
  load_sprites();
  map_change_test::plain_map_terrain = terrain_pasture;
  ASSERT_NO_FATAL_FAILURE(map_change_test::enter_fixture_local_map(6));

  const int spear = missile_kind(0, "Spear", "SPEAR", sub_hand_weapon, 4.0f);
  const int bow = missile_kind(1, "Bow", "BOW", sub_missile_launcher, 2.0f);
  unique_object_table[1].point = 8;
  const int arrow = missile_kind(2, "Arrow", "BOW", sub_missile, 0.1f);
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    player_record.inventory_ids[slot] = 0;
    player_record.inventory_counts[slot] = 0;
  }
  player_record.inventory_ids[0] = spear;
  player_record.inventory_counts[0] = 1;

  // A wolf on a spit of land in deep water, so it is still there when the
  // spear flies: water never stops a missile.
  CreatureRecord& w = bred_creature(wolf, creature_kind_wolf, player_x - 4, player_y);
  w.hyokkaavyys = 100;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0) set_terrain(player_x - 4 + dx, player_y + dy, terrain_water_244);
  CreatureRecord& b = bred_creature(bowman, creature_kind_woodsman, player_x + 6, player_y);
  b.body_class = body_person;
  b.Paino = 170.0f;
  b.wielded_item = bow;
  for (int slot = 0; slot < kCarriedItemSlots; ++slot) b.carried_ids[slot] = b.carried_counts[slot] = 0;
  copy_text(b.weapon_skill_names[0], sizeof b.weapon_skill_names[0], "BOW");
  b.weapon_skill_values[0] = 70;
  // Two arrows: after one shot the bow is no longer worth it and he comes on.
  ASSERT_EQ(creature_add_item(bowman, arrow, 2), 1);
  b.sees_player = 1;
  npc_attacks(bowman, -1, 0);
  seed_random(21);

  set_input_queue_empty_hook(answer_menu);
  int passes = 0;
  while (carried_by(b, arrow) == 2 && passes < 12) {
    b.sees_player = 1;
    map_change_test::pass_with_key(SDLK_PERIOD);
    ++passes;
  }
  ASSERT_LT(carried_by(b, arrow), 2) << "the bowman shot within " << passes << " passes";
  EXPECT_TRUE(harness::shown("shoots at you"));
  const int shot = 2 - carried_by(b, arrow);
  const int flown = missile_state.missile_id;
  EXPECT_EQ(object_on_map(arrow) + (flown != arrow ? object_on_map(flown) : 0), shot)
      << "an arrow at the player comes to rest on open ground, none snaps";

  // The player throws the spear at the wolf.
  harness::choose_squares({{creature_x(wolf), creature_y(wolf)}});
  harness::push_text("t");
  given_first = {SDLK_a};
  facing = 4;  // toward the wolf, so the flight is in view
  keep_next_frame = true;
  set_wait_hook(keep_flight_frame);
  game_loop_pass();
  set_wait_hook(nullptr);
  keep_next_frame = false;
  set_input_queue_empty_hook(nullptr);

  std::string told;
  for (const std::string& line : harness::shown_lines()) told += line + "\n";
  EXPECT_TRUE(harness::shown("You throw your spear at the wolf")) << told;
  EXPECT_EQ(player_record.inventory_ids[0], 0) << "the spear left the hand";
  const int thrown = missile_state.missile_id;
  const int lodged = carried_by(w, thrown);
  EXPECT_EQ(lodged + object_on_map(thrown), 1) << "lodged in the wolf or lying where it came down";
  if (lodged != 0) {
    EXPECT_EQ(missile_state.hit, 1);
  }
  if (missile_state.hit != 0) {
    int wolf_wounds = 0;
    for (int slot = 0; slot < 20; ++slot) wolf_wounds += w.wound_kind[slot] != 0;
    EXPECT_TRUE(wolf_wounds > 0 || harness::shown("grazes")) << "the spear struck the wolf";
  }
  EXPECT_TRUE(frame_kept) << "the flight was drawn";
  RecordProperty("passes", passes);
  RecordProperty("spear_lodged", lodged);
}

}  // namespace
