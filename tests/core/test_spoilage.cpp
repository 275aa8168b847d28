// One day of spoilage and the quality byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "core/object_codes.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "support/builders.h"
#include "support/scripted_random.h"
#include "world/terrain_codes.h"

namespace {

// Every test passes this code to spoil_object and then reads the object back from
// unique_object_table[0], the only slot store_food writes.
constexpr int kFish = 50000;

// Overwrites slot 0 with a fresh "Pike" object, so each test starts from a known record. The type
// byte is the category under test and octype holds the freshness. The prices are non-zero so that
// zeroing them on spoiling can be seen, and blunt is 18 so the carcass test can see the protection
// values being rewritten.
void store_food(uint8_t type, uint8_t freshness) {
  ObjectRecord r = harness::object_named(type, "Pike");
  r.octype = freshness;
  r.Price = 4;
  r.PricePerLbs = 1;
  r.blunt = 18;
  unique_object_table[0] = r;
}

// At 10 degrees, starting from freshness 3, the five days give results 1, 1, 2, 2, 0. The
// freshness goes 3→2→1→0→255, then stays at 255. So result 2 marks the steps to 0 and to 255, and
// result 0 means the object is already spoiled and nothing changes.
TEST(Spoilage, FreshFishAgesDayByDayThenSpoils) {
  player_record.outdoor_temperature = 10;
  store_food(category_food, 3);
  const int expected_results[] = {1, 1, 2, 2, 0};
  const int expected_freshness[] = {2, 1, 0, 255, 255};
  for (int day = 0; day < 5; ++day) {
    ObjectRecord aged;
    int result = spoil_object(kFish, 0, 0, &aged);
    EXPECT_EQ(result, expected_results[day]) << "day " << day;
    // A result of 0 leaves the stored object as it was, so aged is copied back only after a
    // change.
    if (result != 0) unique_object_table[0] = aged;
    EXPECT_EQ(unique_object_table[0].octype, expected_freshness[day]) << "day " << day;
  }
  // Once spoiled, the record reads quality grade 1, both prices are zero and bit 2 of
  // Yrttivaikutus is set.
  const ObjectRecord& spoiled = unique_object_table[0];
  EXPECT_EQ(quality_grade(&spoiled), 1);
  EXPECT_EQ(spoiled.Price, 0);
  EXPECT_EQ(spoiled.PricePerLbs, 0);
  EXPECT_EQ(spoiled.Yrttivaikutus & 2, 2);
}

// spoil_object only writes into the out record; the stored slot still reads freshness 3 while the
// copy reads 2.
TEST(Spoilage, TheStoredObjectIsNotChanged) {
  player_record.outdoor_temperature = 10;
  store_food(category_food, 3);
  ObjectRecord aged;
  spoil_object(kFish, 0, 0, &aged);
  EXPECT_EQ(unique_object_table[0].octype, 3);
  EXPECT_EQ(aged.octype, 2);
}

// draws are the scripted random values one call may take, result is the expected return value, and
// freshness_after is the expected octype of the out record.
struct SpoilCase {
  const char* what;
  uint8_t type;
  uint8_t freshness;
  float temperature;
  int force;
  int terrain;
  uint8_t special;
  std::vector<int> draws;
  int result;
  int freshness_after;
};

// In these cases, -11 and below stop the day without any draw. From -10 up to -1, and in a cellar,
// two scripted draws are taken, and the case names put the outcome on the second one. Forcing
// spoils at once, even at -20 in a cellar. Sub-kind 28 never ages in a cellar but ages outside,
// and tools do not spoil even when forced.
TEST(Spoilage, ColdCellarAndForce) {
  const SpoilCase cases[] = {
      {"forced spoils at once", category_food, 12, -20, 1, terrain_cellar, 0, {}, 2, 255},
      {"deep frost stops the day", category_food, 5, -15, 0, 0, 0, {}, 0, 5},
      {"deep frost down from -11", category_food, 5, -11, 0, 0, 0, {}, 0, 5},
      {"-10 is frost, aging on a 1", category_food, 5, -10, 0, 0, 0, {0, 1}, 1, 4},
      {"frost up to -1, stopping on a 0", category_food, 5, -1, 0, 0, 0, {1, 0}, 0, 5},
      {"no frost from 0", category_food, 5, 0, 0, 0, 0, {}, 1, 4},
      {"frost lets it age on a 1", category_food, 5, -5, 0, 0, 0, {0, 1}, 1, 4},
      {"frost stops it on a 0", category_food, 5, -5, 0, 0, 0, {1, 0}, 0, 5},
      {"cellar stops it on 0 or 1", category_food, 5, 10, 0, terrain_cellar, 0, {0, 1}, 0, 5},
      {"cellar lets it age on a 2", category_food, 5, 10, 0, terrain_cellar, 0, {0, 2}, 1, 4},
      {"sub-kind 28 never ages in a cellar", category_food, 5, 10, 0, terrain_cellar, sub_food_keeps_28, {}, 0, 5},
      {"sub-kind 28 ages outside", category_food, 5, 10, 0, 0, sub_food_keeps_28, {}, 1, 4},
      {"tools do not spoil", category_tool, 5, 10, 1, 0, 0, {}, 0, 5},
  };
  for (const SpoilCase& c : cases) {
    player_record.outdoor_temperature = c.temperature;
    store_food(c.type, c.freshness);
    // Set after store_food, which would otherwise overwrite SPECIAL with the builder's value.
    unique_object_table[0].SPECIAL = c.special;
    harness::ScriptedRandom draws(c.draws);
    // aged starts as a copy of the stored record, so cases that return 0 still compare a real
    // freshness (5) rather than uninitialised bytes.
    ObjectRecord aged = unique_object_table[0];
    EXPECT_EQ(spoil_object(kFish, c.force, c.terrain, &aged), c.result) << c.what;
    EXPECT_EQ(aged.octype, c.freshness_after) << c.what;
    // Every listed draw must have been taken, so a case scripted with two draws cannot pass on a
    // path that draws once.
    EXPECT_EQ(draws.left(), 0) << c.what;
  }
}

// A carcass at freshness 0 spoils in one day with result 2. Its six protection values are
// rewritten to a total of 6, down from blunt alone being 18. Unlike food, bit 2 of Yrttivaikutus
// stays clear.
TEST(Spoilage, CarcassesSpoilToWorthlessHides) {
  player_record.outdoor_temperature = 10;
  store_food(category_carcass, 0);
  ObjectRecord aged;
  EXPECT_EQ(spoil_object(kFish, 0, 0, &aged), 2);
  EXPECT_EQ(aged.blunt + aged.edge + aged.point + aged.tear + aged.squeeze + aged.warmth, 6);
  EXPECT_EQ(aged.Yrttivaikutus & 2, 0);
  store_food(category_carcass, 4);
  // With Prot1 set, a carcass does not rot even when forced, and the result is 0.
  unique_object_table[0].Prot1 = 1;
  EXPECT_EQ(spoil_object(kFish, 1, 0, &aged), 0) << "a carcass kept from rotting";
}

// The template form ages into template_object instead of an out parameter, and leaves slot 0
// unchanged.
TEST(Spoilage, TemplateFormAgesInTheTemplate) {
  player_record.outdoor_temperature = 10;
  store_food(category_food, 3);
  EXPECT_EQ(spoil_object_to_template(kFish, 0, 0), 1);
  EXPECT_EQ(template_object.octype, 2);
  EXPECT_EQ(unique_object_table[0].octype, 3);
}

// A zeroed record reads as grade 3. Setting 7 reads back as 5. The known flag is stored apart from
// the grade: setting or clearing it leaves grade 2 in place.
TEST(QualityGrade, StoresReadsAndMarksKnown) {
  ObjectRecord r{};
  EXPECT_EQ(quality_grade(&r), 3) << "no grade reads as 3";
  set_quality_grade(7, &r);
  EXPECT_EQ(quality_grade(&r), 5);
  set_quality_grade(2, &r);
  EXPECT_EQ(quality_known(&r), 0);
  set_quality_known(1, &r);
  EXPECT_EQ(quality_grade(&r), 2);
  EXPECT_EQ(quality_known(&r), 1);
  set_quality_known(0, &r);
  EXPECT_EQ(quality_known(&r), 0);
  EXPECT_EQ(quality_grade(&r), 2);
}

}  // namespace
