// The parts a plant yields, their names, sizes and composition, and flour.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/object_codes.h"
#include "core/objects.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "health/health.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "wilderness/wilderness.h"

namespace {

// Tests that build_plant_parts fills the shared plant_parts table from one plant record, and that
// flour is made and grindability decided from that table. SetUp writes a small flora file before
// each test. plant() builds a plant record whose type, quantity and lowercased skill word are
// chosen per case. slot() and count() then read the table that the latest build_plant_parts call
// left behind. Each build overwrites the table, so each expectation reads the parts of the plant
// built just before it.
class PlantParts : public ::testing::Test {
 protected:
  // Gives each test a new game state, so plant_parts and the plant knowledge rows start empty.
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    // Each plant named in the tests has an entry here, and the expectations match these tags:
    // Barley's SEED_QUANTITY:3 and a seed count of 3, Turnip's ROOT_USE with flour and Onion
    // without it. The last entry has a 39-letter name and no NAME tag, for the truncation case.
    harness::write_file("flora_test.txt",
                        ".Cloudberry. :42: (3) [berry]\n[NAME:cloudberry]\n\n"
                        ".Reed. :42: (3) [grass]\n[NAME:reed][ROOT_SIZE:M]\n\n"
                        ".Mustard. :42: (3) [flower]\n[NAME:mustard][SEED_VOLUME:pinch][SEED_SIZE:L]"
                        "[LEAF_VOLUME:bunch][NOSEED_NUTRITION:0.5]\n\n"
                        ".Barley. :42: (3) [grain]\n[NAME:barley][SEED_VOLUME:handful][SEED_QUANTITY:3]\n\n"
                        ".Turnip. :42: (3) [root]\n[NAME:turnip][ROOT_USE:flour cooked]\n\n"
                        ".Onion. :42: (3) [root]\n[NAME:onion]\n\n"
                        ".Abcdefghijklmnopqrstuvwxyzabcdefghijklm. :42: (3) [grain]\n[SEED_VOLUME:handful]\n\n");
  }
  // The quantity is stored in one byte, so a value above 255 would wrap. The fixed blunt, edge and
  // point of 7, 3 and 5 let the leaves' derived values of 4, 2 and 3 be checked.
  static ObjectRecord plant(const char* name, int type, int quantity = 1) {
    ObjectRecord r = harness::object_named(category_plant, name);
    r.ESINE = type;
    r.Prot2 = static_cast<uint8_t>(quantity);
    copy_text(r.Skill, sizeof r.Skill, name);
    // Skill keeps a lowercased copy of the name, while the seeds' expected Skill below is
    // "Mustard" as written.
    for (char* c = r.Skill; *c; ++c) *c = static_cast<char>(std::tolower(*c));
    r.blunt = 7, r.edge = 3, r.point = 5;
    return r;
  }
  // Reads the global table, so it returns the parts of the most recent build only.
  static const ObjectRecord& slot(int s) { return plant_parts.slots[s].record; }
  static int count(int s) { return plant_parts.slots[s].count; }
};

TEST_F(PlantParts, EachKindOfPlantYieldsItsParts) {
  // Six berries with the random draws scripted, so the root count of 4 does not vary from run to
  // run.
  ObjectRecord berry = plant("Cloudberry", type_berries, 6);
  harness::ScriptedRandom draws(harness::draws_giving({{3, 6}}));
  build_plant_parts(&berry);
  EXPECT_EQ(count(plant_part_root), 4);
  EXPECT_EQ(plant_parts.work_factor, 5);
  EXPECT_STREQ(slot(plant_part_root).ocdescr, "cloudberries");
  EXPECT_EQ(slot(plant_part_root).TYPE, category_food);
  EXPECT_EQ(plant_parts.harvest_mode, 0);

  ObjectRecord reed = plant("Reed", type_plant);
  build_plant_parts(&reed);
  EXPECT_EQ(plant_parts.harvest_mode, 1);
  EXPECT_EQ(plant_parts.threshing_factor, 3);
  EXPECT_EQ(plant_parts.flail, 0);
  EXPECT_EQ(plant_parts.work_factor, 4);
  EXPECT_STREQ(slot(plant_part_root).ocdescr, "Reed root");
  // The expected root weight is the ratio written out, so float rounding matches the code under
  // test.
  EXPECT_FLOAT_EQ(slot(plant_part_root).WT, 150.0f / 453.0f);

  ObjectRecord mustard = plant("Mustard", type_flowers);
  build_plant_parts(&mustard);
  EXPECT_FLOAT_EQ(slot(plant_part_seeds).WT, 0.2f);
  EXPECT_EQ(slot(plant_part_seeds).measure, 2);
  EXPECT_EQ(slot(plant_part_seeds).ESINE, type_seeds);
  EXPECT_STREQ(slot(plant_part_seeds).Skill, "Mustard");
  EXPECT_EQ(slot(plant_part_leaves).measure, 3);
  EXPECT_FLOAT_EQ(slot(plant_part_leaves).WT, 0.1f);
  EXPECT_EQ(slot(plant_part_leaves).blunt, 4);
  EXPECT_EQ(slot(plant_part_leaves).edge, 2);
  EXPECT_EQ(slot(plant_part_leaves).point, 3);
  EXPECT_EQ(count(plant_part_flowers), 0);
  // A byte comparison, so the plant slot must hold an exact copy of the record passed in, padding
  // included.
  EXPECT_TRUE(std::memcmp(&slot(plant_part_plant), &mustard, sizeof mustard) == 0);

  ObjectRecord barley = plant("Barley", type_grain_plant);
  build_plant_parts(&barley);
  EXPECT_STREQ(slot(plant_part_seeds).ocdescr, "Barley grains");
  EXPECT_EQ(slot(plant_part_seeds).ESINE, type_grains);
  EXPECT_EQ(count(plant_part_seeds), 3);
  EXPECT_EQ(plant_parts.harvest_mode, 3);

  // A long name and " grains" are cut to the name field.
  ObjectRecord longest = plant("Abcdefghijklmnopqrstuvwxyzabcdefghijklm", type_grain_plant);
  build_plant_parts(&longest);
  // The name plus " grains" is longer than ocdescr, so the result is truncated to the field and
  // still terminated: its length is the field size minus one.
  EXPECT_EQ(std::strlen(slot(plant_part_seeds).ocdescr), sizeof longest.ocdescr - 1);
}

TEST_F(PlantParts, FlourAndWhatCanBeGround) {
  ObjectRecord barley = plant("Barley", type_grain_plant);
  build_plant_parts(&barley);
  ObjectRecord flour;
  // make_flour_object returns the record it was given to fill.
  ASSERT_EQ(make_flour_object(&flour, 2.0f, &slot(plant_part_seeds)), &flour);
  EXPECT_NE(std::string(flour.ocdescr).find("-flour"), std::string::npos) << flour.ocdescr;
  EXPECT_EQ(flour.ESINE, type_flour);
  EXPECT_FLOAT_EQ(flour.WT, 2.0f);
  // Expected price per pound is 2.5 times the flour's food value, and the total price is that
  // times the 2.0 weight.
  EXPECT_FLOAT_EQ(flour.PricePerLbs, 2.5f * food_value(&flour));
  EXPECT_FLOAT_EQ(flour.Price, flour.PricePerLbs * 2.0f);
  // Only the low three bits of quality_bits and its 0x80 bit are checked, and the other bits are
  // left free.
  EXPECT_EQ(flour.quality_bits & 7, 3);
  EXPECT_TRUE(flour.quality_bits & 0x80);

  // A root finds its plant through the plant's knowledge row.
  for (const char* name : {"Turnip", "Onion"}) {
    ObjectRecord root_plant = plant(name, type_root_vegetables);
    // Registers Turnip and Onion so that a root item can be matched to its plant's entry.
    register_plant_knowledge(1, 0, &root_plant);
  }
  struct Case {
    const char* name;
    int type;
    int grindable;
  };
  // Barley grains and seeds grind, herbs do not. Turnip grinds because its flora entry names flour
  // in ROOT_USE, and Onion, with no ROOT_USE, does not.
  for (const Case& c :
       {Case{"Barley", type_grains, 1}, Case{"Barley", type_seeds, 1}, Case{"Turnip", type_root_vegetables, 1},
        Case{"Onion", type_root_vegetables, 0}, Case{"Barley", type_herbs, 0}}) {
    ObjectRecord item = plant(c.name, c.type);
    // plant() makes a plant-category record, and these cases need food items.
    item.TYPE = category_food;
    EXPECT_EQ(is_grindable(&item), c.grindable) << c.name << " " << c.type;
  }
}

}  // namespace
