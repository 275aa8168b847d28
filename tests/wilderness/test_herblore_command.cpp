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

}  // namespace
