// The HERBLORE command beside growing plants: the roll kept for the hour, and
// what a near miss recognises at hand.
#include <gtest/gtest.h>

#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/entry_kinds.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "wilderness/plant_knowledge.h"
#include "wilderness/wilderness.h"

namespace {

class Herblore : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::HeadlessScreen screen;
  void SetUp() override {
    ASSERT_TRUE(harness::write_fixture_character());
    harness::creature_map();
    init_herb_effect_table();
    harness::write_file("flora_test.txt", ".Henbane. :42: (3) [flower]\n[NAME:henbane]\n\n");
    ObjectRecord plant = harness::object_named(category_plant, "Henbane");
    plant.ESINE = type_plant;
    copy_text(plant.Skill, sizeof plant.Skill, "henbane");
    plant.Yrttivaikutus = (1 << 2) | (1 << 3);
    register_plant_knowledge(1, 0, &plant);
    PlantKnowledge& row = plant_knowledge[0];
    row.unid_index = 7;
    row.ml = 38;
    // Two effects felt and learned: two listed lines, 10 points of bonus.
    row.noted = row.learned = row.examined_learned = plant.Yrttivaikutus;
    plant.un_id = 7;
    for (int i = 0; i < 3; ++i) unique_object_table[i] = plant;
    harness::place_entry(0, entry_field, 231, 230, kUniqueIdBase + 0);
    harness::place_entry(1, entry_field, 250, 230, kUniqueIdBase + 1);
    harness::place_entry(2, entry_field, 229, 200, kUniqueIdBase + 2);
    set_skill_by_name("HERBLORE", 30);
    player_record.hour = 10;
    instant_tasks = 1;
  }
  static int index_of_entry(int row) {
    ObjectRecord o;
    get_object_record(&o, crdata[row].DATA);
    return o.un_id;
  }
};

TEST_F(Herblore, ANearMissRecognisesThePlantsAtHandOnly) {
  // A success kept from earlier in the hour: h 30 + 10 for two lines reaches ML 38.
  PlantKnowledge& row = plant_knowledge[0];
  row.examined_hour = 10;
  row.examined_skill = 30;
  row.examined_roll = roll_success;
  harness::choose_squares({{231, 230}});
  herblore_command();
  EXPECT_TRUE(harness::shown("You reckon")) << harness::shown_lines().size();
  EXPECT_EQ(plant_knowledge[0].unid_index, 7);
  EXPECT_EQ(index_of_entry(0), 1);
  EXPECT_EQ(index_of_entry(2), 1);
  EXPECT_EQ(index_of_entry(1), 7);
  EXPECT_EQ(row.examined_roll, roll_success);
}

TEST_F(Herblore, TheSameHourAndSkillReuseTheRollAndANewEffectRollsAgain) {
  PlantKnowledge& row = plant_knowledge[0];
  row.examined_hour = 10;
  row.examined_skill = 30;
  row.examined_roll = roll_critical_failure;
  wizard_success = skill_test_all_fumble;
  harness::choose_squares({{231, 230}});
  const int before = player_record.total_minutes;
  herblore_command();
  EXPECT_EQ(row.examined_roll, roll_critical_failure);
  EXPECT_EQ(player_record.total_minutes, before);
  // -20 + 10 leaves 30 short of 38: nothing recognised.
  EXPECT_TRUE(harness::shown("cannot tell"));
  EXPECT_EQ(index_of_entry(0), 7);
  row.learned |= 1 << 9;
  row.noted |= 1 << 9;
  row.examined_roll = roll_critical_success;
  wizard_success = skill_test_all_fumble;
  harness::choose_squares({{231, 230}});
  herblore_command();
  EXPECT_EQ(row.examined_roll, roll_critical_failure);
  EXPECT_EQ(row.examined_learned, row.learned);
}

// The raw draws of a fresh HERBLORE check of 30 that succeeds: the command
// rolls eight times and keeps the last, each roll nine d100s, the last a 12.
harness::Draws succeeding_check() {
  harness::Draws draws;
  for (int roll = 0; roll < 8; ++roll) {
    const harness::Draws count = harness::draws_giving({{0, 10}});
    draws.insert(draws.end(), count.begin(), count.end());
    for (int i = 0; i < 9; ++i) {
      const harness::Draws d = harness::draws_giving({{11, 100}});
      draws.insert(draws.end(), d.begin(), d.end());
    }
  }
  return draws;
}

// h 30 and ML 38 with a fresh success: what the listed lines and the path the
// plant came by recognise.
TEST_F(Herblore, AFreshSuccessRecognisesByTheListedLines) {
  struct Case {
    const char* what;
    int32_t learned;  // the lines listed
    bool from_inventory;
    const char* shown;
    int inventory_index;  // the second henbane carried, afterwards
    int map_index;        // the growing henbane beside the player, afterwards
  };
  const int32_t one = 1 << 2, two = (1 << 2) | (1 << 3);
  const Case cases[] = {
      {"one line beside a plant: 35 falls short", one, false, "cannot tell", 7, 7},
      {"one line from the pack: 35 falls short", one, true, "cannot tell", 7, 7},
      {"two lines from the pack: only what is carried", two, true, "You reckon", 1, 7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PlantKnowledge& row = plant_knowledge[0];
    row.unid_index = 7;
    row.noted = row.learned = row.examined_learned = k.learned;
    row.examined_hour = 9;  // an examination of an hour ago: a fresh roll
    for (int i = 0; i < 5; ++i) unique_object_table[i].un_id = 7;
    player_record.inventory_ids[0] = kUniqueIdBase + 3;
    player_record.inventory_ids[1] = kUniqueIdBase + 4;
    player_record.inventory_counts[0] = player_record.inventory_counts[1] = 1;
    unique_object_table[3] = unique_object_table[4] = unique_object_table[0];
    harness::only_entries({});
    harness::place_entry(0, entry_field, 250, 230, kUniqueIdBase + 1);
    if (!k.from_inventory) harness::place_entry(1, entry_field, 231, 230, kUniqueIdBase + 0);
    if (!k.from_inventory) harness::choose_squares({{231, 230}});
    harness::forget_shown();
    {
      harness::KeysWhenIdle first_item{SDLK_RETURN};
      harness::ScriptedRandom roll(succeeding_check());
      herblore_command();
      EXPECT_EQ(roll.left(), 0);
    }
    EXPECT_EQ(row.examined_roll, roll_success);
    EXPECT_EQ(harness::shown("No plants around"), k.from_inventory);
    EXPECT_TRUE(harness::shown(k.shown)) << (harness::shown_lines().empty() ? "" : harness::shown_lines().back());
    EXPECT_EQ(unique_object_table[4].un_id, k.inventory_index);
    EXPECT_EQ(unique_object_table[1].un_id, k.map_index) << "a plant out of reach";
    EXPECT_EQ(row.unid_index, 7) << "the plant stays unknown elsewhere";
  }
}

// Once the plant's level is within the skill itself, the plant is known for
// good: every kind and every object of it, wherever it lies, is marked.
TEST_F(Herblore, ALevelWithinTheSkillMarksEveryKindAndObject) {
  PlantKnowledge& row = plant_knowledge[0];
  row.ml = 25;
  row.examined_hour = 9;
  ObjectRecord seeds = harness::object_named(category_food, "henbane seeds");
  seeds.ESINE = type_seeds;
  copy_text(seeds.Skill, sizeof seeds.Skill, "henbane");
  seeds.un_id = 7;
  ObjectRecord mint = seeds;
  copy_text(mint.Skill, sizeof mint.Skill, "mint");
  object_kind_table[300] = seeds;
  object_kind_table[301] = mint;
  unique_object_table[10] = seeds;
  player_record.inventory_ids[0] = kUniqueIdBase + 10;
  player_record.inventory_counts[0] = 1;
  harness::choose_squares({{231, 230}});
  {
    harness::ScriptedRandom roll(succeeding_check());
    herblore_command();
    EXPECT_EQ(roll.left(), 0);
  }
  EXPECT_EQ(row.unid_index, 1);
  EXPECT_TRUE(harness::shown("for certain"));
  EXPECT_EQ(object_kind_table[300].un_id, 1) << "the kind of its seeds";
  EXPECT_EQ(object_kind_table[301].un_id, 7) << "another plant's";
  for (int i : {0, 1, 2, 10}) EXPECT_EQ(unique_object_table[i].un_id, 1) << "object " << i;
}

}  // namespace
