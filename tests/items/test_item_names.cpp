// Names and values of things as the player reads them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "items/items.h"
#include "support/builders.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "wilderness/wilderness.h"

namespace {

struct ItemNames : ::testing::Test {
  // Outward effects are recorded only, so name and value checks run without a shown screen.
  harness::FreshGame game{harness::Outward::recorded_only};

  // A unique object of the category, type code and name, with a grade (0 none) that is
  // known or not.
  int thing(int row, int category, int type_code, const char* name, int grade = 0, bool known = true) {
    // The id refers to this row, so the type code, grade and known flag written next belong to the
    // returned object.
    int id = harness::unique_object(row, category, name);
    ObjectRecord& r = unique_object_table[row];
    r.ESINE = type_code;
    set_quality_grade(grade, &r);
    set_quality_known(known ? 1 : 0, &r);
    return id;
  }
  // Only ids made through thing or unique_object map back this way: the id minus kUniqueIdBase
  // gives the table row.
  ObjectRecord& row_of(int id) { return unique_object_table[id - kUniqueIdBase]; }
};

// The cases show that the quality word depends on both grade and category, e.g. grade 4 reads
// "fine" on a knife and grade 1 reads "leaky" on a bucket; a grade that is not known, grade 3, or
// any grade on a plant adds no word.
TEST_F(ItemNames, QualitySpoilageAndPlural) {
  struct Case {
    int category, sub_kind, grade;
    bool known, spoiled;
    int count;
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {category_weapon, 0, 4, true, false, 1, "Knife", "fine knife"},
      {category_weapon, 0, 3, true, false, 1, "Knife", "knife"},
      {category_weapon, 0, 4, false, false, 1, "Knife", "knife"},
      {category_weapon, 0, 5, true, false, 1, "Knife", "masterwork knife"},
      {category_container, 0, 1, true, false, 1, "Bucket", "leaky bucket"},
      {category_food, 0, 5, true, true, 1, "Fish", "spoiled fish"},
      {category_carcass, 0, 2, true, true, 1, "Hide", "rotten hide"},
      {category_carcass, 0, 2, true, false, 1, "Hide", "harsh hide"},
      {category_tool, sub_missile, 1, true, false, 3, "Arrow", "curved arrows"},
      {category_weapon, sub_missile, 5, true, false, 1, "Arrow", "superior arrow"},
      {category_jewellery, 0, 2, true, false, 1, "Ring", "inferior ring"},
      {category_plant, 0, 5, true, false, 1, "Nettle", "nettle"},
      {category_timber, 0, 3, true, false, 2, "Block of wood", "blocks of wood"},
  };
  int row = 0;
  for (const Case& c : cases) {
    // Each case takes a row of its own, so that no case inherits an earlier record's fields.
    int id = thing(row++, c.category, 0, c.name, c.grade, c.known);
    // SPECIAL carries the sub kind, which is why a grade-1 missile tool reads "curved" while a
    // grade-5 missile weapon reads "superior".
    row_of(id).SPECIAL = static_cast<uint8_t>(c.sub_kind);
    // Setting octype to 255 makes this test's object spoiled, which shows as "spoiled" on food and
    // "rotten" on a carcass, replacing the grade word.
    if (c.spoiled) row_of(id).octype = 255;
    // A count above one pluralises the head noun, so "Block of wood" becomes "blocks of wood".
    EXPECT_EQ(std::string(item_name(id, c.count, 0)), c.expected) << c.name;
  }
  int knife = thing(row, category_weapon, 0, "Knife", 4);
  // Flags 2 and 4 each leave the grade word out, even for a known fine knife.
  for (int flags : {2, 4}) EXPECT_STREQ(item_name(knife, 1, flags), "knife");
}

TEST_F(ItemNames, UnidentifiedPlantsByTheirDescriptiveName) {
  // Flora name slot 5 is given a look; every object whose un_id is 5 is then named by it,
  // lowercased.
  copy_text(flora_unique_names[5], flora_unique_name_size, "Red-dotted");
  int berries = thing(0, category_food, type_berries, "Lingonberry");
  row_of(berries).un_id = 5;
  // Three berries of an unidentified food go by the look plus "berries", while flag 8 gives the
  // plant's own plural.
  EXPECT_STREQ(item_name(berries, 3, 0), "red-dotted berries");
  EXPECT_STREQ(item_name(berries, 3, 8), "lingonberries");  // no description asked
  int shrub = thing(1, category_plant, type_berries, "Lingonberry");
  row_of(shrub).un_id = 5;
  // The same berry type in the plant category names a shrub, pluralised as "shrubs" for a count of
  // 2.
  EXPECT_STREQ(item_name(shrub, 1, 0), "red-dotted berry shrub");
  EXPECT_STREQ(item_name(shrub, 2, 0), "red-dotted berry shrubs");
  int root = thing(2, category_food, type_root_vegetables, "Turnip");
  row_of(root).un_id = 5;
  EXPECT_STREQ(item_name(root, 1, 0), "red-dotted root");
  // A byte from a saved object beyond the table names the plant by its own name.
  row_of(root).un_id = 200;
  EXPECT_STREQ(item_name(root, 1, 0), "turnip");
  // Slot 5 is emptied again so later tests find no look there.
  copy_text(flora_unique_names[5], flora_unique_name_size, "");
}

// Measure 2 reads as a pinch and measure 1 as a fistful; a contained item is named by its vessel.
TEST_F(ItemNames, MeasuresVesselsAndCounts) {
  int salt = thing(0, category_food, type_salt, "Salt");
  row_of(salt).measure = 2;
  // With count 1 no number is written, even with flag 1, so the measure word stands alone.
  EXPECT_STREQ(item_name_count(salt, 1, 1), "pinch of salt");
  int bilberry = thing(3, category_food, 0, "Bilberry");
  row_of(bilberry).measure = 1;
  EXPECT_STREQ(item_name_count(bilberry, 5, 1), "5 fistfuls of bilberries");
  int bucket = thing(1, category_container, 0, "Bucket");
  int water = thing(2, category_food, type_water, "Cold water");
  // Sailio holds the bucket's id, so the water is told as "bucket of water", and 0x20 leaves only
  // "bucket".
  row_of(water).Sailio = bucket;
  EXPECT_STREQ(item_name_count(water, 1, 0), "bucket of water");
  EXPECT_STREQ(item_name_count(water, 1, 0x20), "bucket");
  // Flag 1 with a count of 2 writes the number and pluralises the vessel, not the contents.
  EXPECT_STREQ(item_name_count(water, 2, 1), "2 buckets of water");
}

// Grade scales the base value: 10 becomes 15 at grade 5, 12.5 at grade 4, 2.5 at grade 1, and
// stays 10 at grade 0; a per-pound price uses weight, 2 × 3 lbs = 6 at grade 3.
TEST_F(ItemNames, TradeValueByGrade) {
  struct Case {
    float price, per_lb, weight;
    int grade;
    float value;
  };
  const Case cases[] = {
      {10, 0, 1, 5, 15}, {10, 0, 1, 1, 2.5f}, {10, 0, 1, 0, 10}, {10, 2, 3, 3, 6}, {10, 0, 1, 4, 12.5f},
  };
  for (const Case& c : cases) {
    // A fresh record each case, so no price, weight or grade carries over between cases.
    ObjectRecord r = harness::object_named(category_tool, "Thing");
    r.Price = c.price;
    r.PricePerLbs = c.per_lb;
    r.WT = c.weight;
    set_quality_grade(c.grade, &r);
    EXPECT_FLOAT_EQ(object_trade_value(&r), c.value) << c.grade;
  }
}

// Stripping removes leading measure and quality words, turning "Fistful of" into measure 1 and
// "pinch of" into measure 2, and drops "Delicious", "Crude" and "Spoiled Ragged"; "Shield" has
// none and stays as is.
TEST_F(ItemNames, OldSavesLoseTheWordsInTheirNames) {
  struct Case {
    const char* old_name;
    const char* name;
    int measure;
  };
  const Case cases[] = {
      {"Fistful of Delicious blueberries", "blueberries", 1},
      {"pinch of salt", "salt", 2},
      {"Crude knife", "knife", 0},
      {"Spoiled Ragged hide", "hide", 0},
      {"Shield", "Shield", 0},
  };
  int row = 0;
  for (const Case& c : cases) harness::unique_object(row++, category_food, c.old_name);
  // Row 4 holds Laatumuuttuja 255 and Laatu 3, which after stripping read as a known grade 4.
  unique_object_table[4].Laatumuuttuja = 255;
  unique_object_table[4].Laatu = 3;
  strip_object_name_qualifiers();
  row = 0;
  for (const Case& c : cases) {
    const ObjectRecord& r = unique_object_table[row++];
    EXPECT_STREQ(r.ocdescr, c.name);
    EXPECT_EQ(r.measure, c.measure) << c.old_name;
  }
  EXPECT_EQ(quality_grade(&unique_object_table[4]), 4);
  EXPECT_TRUE(quality_known(&unique_object_table[4]));
}

TEST_F(ItemNames, DyingCreatureDropsItsWornGarmentDamaged) {
  // The cloak is worth 20 and weighs 4 lbs, so the fraction lost can be read from either value.
  int cloak = thing(0, category_clothing, 0, "Cloak");
  row_of(cloak).Price = 20;
  row_of(cloak).WT = 4;
  CreatureRecord& wearer = harness::creature(3, 1);
  wearer.worn_ids[2] = cloak;
  // The creature's entry at (10, 12) is the only crdata entry, so any item found there came from
  // the drop.
  harness::only_entries({harness::entry(entry_creature, 10, 12, 1003)});
  // A fixed seed makes the random damage share repeat on every run.
  seed_random(7);
  drop_damaged_worn_item(3, 2);
  drop_damaged_worn_item(3, 1);  // an empty slot leaves nothing
  int row = find_crdata_entry(entry_item, 10, 12);
  ASSERT_GE(row, 0);
  EXPECT_EQ(crdata[row].COUNT, 1);
  const ObjectRecord& torn = unique_object_table[crdata[row].DATA - kUniqueIdBase];
  // The share is the fraction of price lost, expected between about 0.1 and 0.89; weight must lose
  // the same share, e.g. 30% gives a price of 14 and a weight of 2.8.
  float share = 1 - torn.Price / 20;
  EXPECT_GE(share, 0.0999f);
  EXPECT_LE(share, 0.8901f);
  EXPECT_NEAR(1 - torn.WT / 4, share, 1e-5);
}

}  // namespace
