// The fisher and the tanner through the real game loop with scripted keys: a
// fixture character by a lake fishes with a rod through the skills, and
// skins a carcass and works the skin through the hidework menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/character_files.h"
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/game_loop.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/idle_script.h"
#include "items/items.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "wilderness/hide_work.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"

namespace {

class WorkLoop : public ::testing::Test {
 protected:
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;

  void SetUp() override {
    harness::copy_game_file("truegfx");
    harness::copy_game_file("linedist.arr");
    harness::copy_game_file("messages");
    harness::copy_game_file("NOTES.STD");
    harness::copy_game_file("ini_skills.txt");  // the skills screen
    map_change_test::plain_map_terrain = terrain_coniferous_forest;
    set_local_map_builder(map_change_test::lay_plain_map);
    ASSERT_NO_FATAL_FAILURE(map_change_test::enter_fixture_local_map(7));
    // Only the two skills of the work, so that their letters are their own.
    std::memset(player_record.skill_names, 0, sizeof player_record.skill_names);
    std::memcpy(player_record.skill_names[0], "FISHING", 7);
    std::memcpy(player_record.skill_names[1], "HIDEWORKING", 11);
    player_record.skill_values[0] = 90;
    player_record.skill_values[1] = 90;
    player_record.hour = 10;
  }
  void TearDown() override { set_local_map_builder(nullptr); }

  static int carry_new(int row, int category, const char* name, float weight) {
    const int id = harness::unique_object(row, category, name);
    unique_object_table[row].WT = unique_object_table[row].full_weight = weight;
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      if (player_record.inventory_ids[slot] != 0) continue;
      player_record.inventory_ids[slot] = id;
      player_record.inventory_counts[slot] = 1;
      break;
    }
    return id;
  }
  static int carried_food() {
    int total = 0;
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      const int id = player_record.inventory_ids[slot];
      if (id == 0) continue;
      ObjectRecord r{};
      get_object_record(&r, id);
      if (r.ESINE == type_raw_fish) total += player_record.inventory_counts[slot];
    }
    return total;
  }
  // The use-skill command key, as the player types it.
  static void use_skills() {
    harness::push_text("s");
    game_loop_pass();
  }
};

TEST_F(WorkLoop, AFisherByTheLakeAnglesWithARodAndPicksTheCatch) {
  world_layers.world_terrain[layer_index(player_world_x(), player_world_y())] = terrain_water_183;
  set_terrain(player_x + 1, player_y, terrain_water_244);
  const int rod = carry_new(900, category_tool, "Fishing rod", 1.0f);
  unique_object_table[900].SPECIAL = sub_fishing_rod;
  seed_random(3);
  std::vector<std::string> seen;
  IdleScript script({{SDLK_f}, {SDLK_1}, {SDLK_a}, {SDLK_a}, {SDLK_RETURN}, {SDLK_SPACE}}, [&](std::size_t n) {
    const auto& lines = harness::shown_lines();
    seen.push_back(std::to_string(n) + ": " + (lines.empty() ? "" : lines.back()));
  });
  script.shot_before(3, "fishing_catch_dialog.bmp");
  use_skills();
  std::string all;
  for (const std::string& s : seen) all += s + "\n";
  for (const std::string& s : harness::shown_lines()) all += s + "\n";
  EXPECT_TRUE(harness::shown("You bait the hook")) << all;
  EXPECT_TRUE(harness::shown("You caught some fish")) << all;
  EXPECT_GT(carried_food(), 0) << all;
  EXPECT_NE(rod, 0);
}

// The skin comes off the carcass by the hidework menu and goes clean,
// de-haired and soaked. The days and hours each stage waits pass at once: the
// prepared skin is taken up again.
TEST_F(WorkLoop, ATannerSkinsACarcassAndWorksTheSkinThroughTheHideworkMenu) {
  constexpr int dead = 450;
  CreatureRecord& elk = harness::creature(dead, body_deer);
  std::strcpy(elk.kind_name, "Elk");
  elk.Paino = elk.Keskip = 20;
  elk.meat_yield = 0.45f;
  elk.carcass_factor = 30;
  elk.kind_code = 612;
  ASSERT_GE(add_crdata_entry(entry_carcass, player_x, player_y, kCreatureReferenceBase + dead, 1), 0);
  set_terrain(player_x + 1, player_y, terrain_water_244);
  set_terrain(player_x - 1, player_y, terrain_table_240);
  carry_new(901, category_weapon, "Knife", 0.5f);
  std::strcpy(unique_object_table[901].Skill, "DAGGER");
  carry_new(902, category_food, "Elk fat", 2.0f);
  carry_new(903, category_weapon, "Club", 3.0f);
  std::strcpy(unique_object_table[903].Skill, "CLUB");
  harness::forget_course_actions();
  seed_random(5);
  struct Step {
    std::vector<IdleKey> keys;
    const char* made;  // the skin the step leaves, in the pack or left to prepare
    bool prepared;
  };
  const Step steps[] = {
      {{{SDLK_q}, {SDLK_s, 'S'}, {SDLK_SPACE}}, "Elk-skin", false},
      {{{SDLK_q}, {SDLK_c, 'C'}, {SDLK_a}, {SDLK_SPACE}}, "clean Elk-skin", false},
      {{{SDLK_q}, {SDLK_d, 'D'}, {SDLK_a}, {SDLK_SPACE}}, "De-haired Elk-skin", true},
      {{{SDLK_q}, {SDLK_t, 'T'}, {SDLK_a}, {SDLK_SPACE}}, "Soaked elk-skin", true},
      // More than ten lines come before the tanning material is asked for, so the
      // message window stops with its more-prompt on the material's hint: Space
      // goes on to the selection dialog, where the fat is picked.
      {{{SDLK_q}, {SDLK_t, 'T'}, {SDLK_a}, {SDLK_SPACE}, {SDLK_a}, {SDLK_SPACE}}, "Tanning elk-skin", true},
      {{{SDLK_q}, {SDLK_t, 'T'}, {SDLK_a}, {SDLK_SPACE}}, "Rinsed elk-skin", true},
      {{{SDLK_q}, {SDLK_t, 'T'}, {SDLK_a}, {SDLK_SPACE}, {SDLK_SPACE}}, "Elk leather", false},
  };
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.made);
    std::vector<std::string> seen;
    {
      IdleScript script(step.keys, [&](std::size_t k) {
        const auto& lines = harness::shown_lines();
        seen.push_back(std::to_string(k) + ": " + (lines.empty() ? "" : lines.back()));
      });
      if (n == 0) script.shot_before(1, "hidework_menu.bmp");
      if (n == 4) script.shot_before(4, "tanning_material_dialog.bmp");
      use_skills();
    }
    std::string all;
    for (const std::string& s : seen) all += s + "\n";
    int made = 0;
    if (step.prepared) {
      for (int row = 0; row < kCrdataRows && made == 0; ++row) {
        if (crdata[row].TYPE != entry_preparing) continue;
        made = crdata[row].DATA;
        delete_crdata_entry(row);
      }
      ASSERT_NE(made, 0) << all;
      for (int slot = 0; slot < inventory_slot_count; ++slot) {
        if (player_record.inventory_ids[slot] != 0) continue;
        player_record.inventory_ids[slot] = made;
        player_record.inventory_counts[slot] = 1;
        break;
      }
    } else {
      for (int slot = 0; slot < inventory_slot_count && made == 0; ++slot) {
        ObjectRecord r{};
        get_object_record(&r, player_record.inventory_ids[slot]);
        if (player_record.inventory_ids[slot] != 0 && std::strcmp(r.ocdescr, step.made) == 0)
          made = player_record.inventory_ids[slot];
      }
      ASSERT_NE(made, 0) << all;
    }
    ObjectRecord r{};
    get_object_record(&r, made);
    EXPECT_STREQ(r.ocdescr, step.made) << all;
    // A hide of some pounds, as a big elk's would be, so that the materials are weighed out.
    if (n == 0) unique_object_table[made - kUniqueIdBase].WT = 4.0f;
    ++n;
  }
  // The tanning took a tenth of the skin's weight in fat; the finished leather counts for the course.
  float fat = 0;
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    ObjectRecord r{};
    get_object_record(&r, player_record.inventory_ids[slot]);
    if (player_record.inventory_ids[slot] != 0 && std::strcmp(r.ocdescr, "Elk fat") == 0) fat += r.WT;
  }
  EXPECT_NEAR(fat, 1.6f, 0.01f);
  EXPECT_TRUE(std::ranges::find(harness::course_actions_reported(), course_hide_finished) !=
              harness::course_actions_reported().end());
}

}  // namespace
