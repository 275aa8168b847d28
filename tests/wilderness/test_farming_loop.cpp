// A field through the game loop by keys: a fire burns out on a square, the
// soil is prepared and sown, the days pass, the crop is cut, threshed,
// picked up and ground into a carried pot. Screens saved under
// build/test/screenshots/farming_*.bmp.
#include <SDL.h>

#include <string>

#include "core/game_loop.h"
#include "creatures/creatures.h"
#include "gameflow/idle_script.h"
#include "plant_work_fixture.h"
#include "screen/draw.h"
#include "screen/sprites.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "world/view.h"

namespace {

class FarmingLoop : public PlantWork {
 protected:
  FarmingLoop() : PlantWork(harness::Outward::recorded_and_shown) {}
  void SetUp() override {
    PlantWork::SetUp();
    harness::copy_game_file("ini_skills.txt");
    harness::copy_game_file("truegfx");
    graphics_initialised = 0;
    init_graphics(0);
    load_sprites();
    copy_text(player_record.skill_names[0], sizeof player_record.skill_names[0], "AGRICULTURE");
    player_record.skill_values[0] = 40;
    player_record.month = 5;
    player_record.day = 1;
    player_x = player_y = 230;
    // Well fed and rested for the months of the test.
    player_record.energy = 200000;
    player_record.outdoor_temperature = 12.0f;
    facing = 0;  // east: up steps east, down steps back west
  }
  // One command through the loop: its first key, then the keys it asks for.
  static void command(SDLKey key, SDLMod mod, uint16_t unicode, std::initializer_list<SDLKey> then = {}) {
    command(key, mod, unicode, std::vector<SDLKey>(then));
  }
  static void command(SDLKey key, SDLMod mod, uint16_t unicode, const std::vector<SDLKey>& then) {
    // The command is typed ahead: the loop reads it before the script runs.
    SDL_Event press = {};
    press.type = press.key.type = SDL_KEYDOWN;
    press.key.keysym.sym = key;
    press.key.keysym.mod = mod;
    press.key.keysym.unicode = unicode;
    ASSERT_EQ(SDL_PushEvent(&press), 0);
    std::vector<IdleKey> keys;
    for (SDLKey k : then) keys.push_back(IdleKey{k});
    IdleScript idle(keys);
    game_loop_pass();
    harness::clear_events();
  }
  // The agriculture menu by the skill's key, its option and what it asks.
  static void agriculture(std::initializer_list<SDLKey> keys) {
    std::vector<SDLKey> all(keys);
    for (int i = 0; i < 6; ++i) all.push_back(SDLK_SPACE);
    command(SDLK_a, KMOD_LALT, 'a', all);
  }
  static void shot(const char* name) {
    update_view();
    harness::save_screen_bmp(std::string(TARNVELD_BINARY_DIR) + "/screenshots/farming_" + name + ".bmp");
  }
  // Days pass as the new-day routine passes them.
  static void days(int n) {
    for (int i = 0; i < n; ++i) {
      if (++player_record.day > 30) player_record.day = 1, ++player_record.month;
      new_day();
    }
  }
};

TEST_F(FarmingLoop, BurnSowWaitHarvestThreshAndGrind) {
  const int barley = plant(Kind{}, 300, true);
  object_kind_table[barley].SYMBOL = 231;  // the grain plants' glyph
  register_plant_knowledge(1, 0, &object_kind_table[barley]);
  grain(10, "Barley grains", type_grains, 0.2f, 5);
  unique_object_table[10].octype = 254;  // keeps
  shovel();
  knife();
  const int flail = thing(44, category_weapon, "Flail", 3.0f);
  unique_object_table[44].ESINE = type_flail;
  carry(flail);
  pot();
  grinding_stones();
  crdata[0].x = 229;
  harness::place_entry(1, entry_fire, 231, 230, 0, 3);
  for (int turn = 0; turn < 6 && find_crdata_entry(entry_fire, 231, 230) >= 0; ++turn)
    command(SDLK_PERIOD, KMOD_NONE, '.', {SDLK_SPACE, SDLK_SPACE});
  ASSERT_GE(find_crdata_entry(entry_burnt_ground, 231, 230), 0) << lines();
  command(SDLK_UP, KMOD_NONE, 0);
  ASSERT_EQ(player_x, 231) << lines();
  shot("1_burnt");

  agriculture({SDLK_s});
  EXPECT_EQ(terrain_at(231, 230), terrain_prepared_soil) << lines();
  shot("2_prepared");

  days(2);
  agriculture({SDLK_p, SDLK_a});
  const int field = find_crdata_entry(entry_field, 231, 230);
  ASSERT_GE(field, 0) << lines();
  EXPECT_EQ(crdata[field].DATA, barley);
  shot("3_sown");

  days(80);
  ASSERT_EQ(crdata[field].TYPE, entry_field);
  EXPECT_EQ(crdata[field].Extra, extra_plant_ripe);
  command(SDLK_DOWN, KMOD_NONE, 0);
  shot("4_ripe");
  harness::choose_squares({{231, 230}});
  agriculture({SDLK_h});
  ASSERT_GE(find_crdata_entry(entry_item, 231, 230), 0) << lines();
  shot("5_cut");

  command(SDLK_UP, KMOD_NONE, 0);
  agriculture({SDLK_t});
  EXPECT_TRUE(harness::shown("You finish threshing")) << lines();
  shot("6_threshed");

  command(SDLK_COMMA, KMOD_NONE, ',', {SDLK_a, SDLK_RETURN, SDLK_RETURN});
  ASSERT_GT(carried_named("Barley grains"), 5) << lines();
  command(SDLK_DOWN, KMOD_NONE, 0);
  agriculture({SDLK_g, SDLK_a, SDLK_3, SDLK_a});
  EXPECT_TRUE(harness::shown("has been ground into the clay pot.")) << lines();
  shot("7_ground");
}

}  // namespace
