// The player's plant knowledge: "HERBLORE.DAT", the knowledge a character
// starts with, registering plant kinds, and marking plant objects.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "health/health.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "wilderness/plant_knowledge.h"
#include "wilderness/wilderness.h"
#include "world/culture_codes.h"
#include "world/map_files.h"

namespace {

class PlantKnowledgeRows : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  // file_path() expects character_file_path to succeed, and each test first writes the fixture
  // character.
  void SetUp() override { ASSERT_TRUE(harness::write_fixture_character()); }

  // An object record of category plant with ESINE type_plant and the second name in Skill, which
  // is "herb" unless given.
  static ObjectRecord plant(const char* name, const char* second = "herb") {
    ObjectRecord r = harness::object_named(category_plant, name);
    r.ESINE = type_plant;
    copy_text(r.Skill, sizeof r.Skill, second);
    return r;
  }
  static void enrol(int identified, int level, ObjectRecord r) { register_plant_knowledge(identified, level, &r); }
  static std::string file_path() {
    char path[512];
    EXPECT_TRUE(character_file_path(path, sizeof path, "HERBLORE.DAT"));
    return path;
  }
  static std::string file_bytes() {
    std::ifstream in(file_path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Writes count records named P0, P1, ..., each with unid_index 1, followed by extra_bytes filler
  // bytes, straight to the herblore file.
  static void write_records(int count, std::size_t extra_bytes = 0) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
      PlantKnowledge r{};
      std::snprintf(r.plant.ocdescr, sizeof r.plant.ocdescr, "P%d", i);
      r.unid_index = 1;
      bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    bytes.append(extra_bytes, 'x');
    harness::write_file(file_path(), bytes);
  }
};

TEST_F(PlantKnowledgeRows, ThreeRowsRoundTripByteForByte) {
  // One draw is scripted, 40 below 98. Only Henbane, the single unidentified registration, takes
  // it: its unid_index comes out 40 + 2 = 42, and its ML is 38.
  harness::ScriptedRandom draws(harness::draws_giving({{40, 98}}));
  enrol(1, 0, plant("Yarrow"));
  enrol(0, 38, plant("Henbane", "seeds"));
  enrol(1, 0, plant("Sorrel"));
  plant_knowledge[1].examined_hour = 13;
  plant_knowledge[1].noted = 0x21;
  plant_knowledge[1].noted_hour[5] = 7;
  plant_knowledge[2].learned = 0x200;
  EXPECT_EQ(plant_knowledge[1].unid_index, 42);
  EXPECT_EQ(plant_knowledge[1].ml, 38);
  ASSERT_TRUE(save_herblore());
  const std::string bytes = file_bytes();
  // Three used rows are saved as three records of sizeof(PlantKnowledge), the table as it lies in
  // memory.
  ASSERT_EQ(bytes.size(), 3 * sizeof(PlantKnowledge));
  EXPECT_EQ(std::memcmp(bytes.data(), plant_knowledge, bytes.size()), 0);
  // The file's fields at their offsets.
  EXPECT_STREQ(bytes.data() + 424 + 13, "Henbane");
  EXPECT_STREQ(bytes.data() + 424 + 53, "seeds");
  EXPECT_EQ(static_cast<uint8_t>(bytes[424 + 1]), 38);
  EXPECT_EQ(static_cast<uint8_t>(bytes[424 + 176]), 42);
  EXPECT_EQ(static_cast<uint8_t>(bytes[424 + 360]), 13);
  EXPECT_EQ(static_cast<uint8_t>(bytes[424 + 380]), 0x21);
  EXPECT_EQ(static_cast<uint8_t>(bytes[424 + 384 + 5]), 7);
  // learned = 0x200 in record 2 starts at offset 416; its second byte, at 417, holds 0x02 in
  // little-endian order.
  EXPECT_EQ(static_cast<uint8_t>(bytes[2 * 424 + 417]), 0x02);
  // Loading gives back the same table, with row 3 still empty.
  load_herblore();
  EXPECT_EQ(std::memcmp(bytes.data(), plant_knowledge, bytes.size()), 0);
  EXPECT_EQ(plant_knowledge[3].plant.ocdescr[0], 0);
  // The debug dump's first line describes row 0 with the player's HERBLORE value and COMMONNESS
  // 25.
  std::ifstream dump("kasvio_debug.txt");
  std::string first;
  std::getline(dump, first);
  char expected[120];
  std::snprintf(expected, sizeof expected, "#0 [tieto:0] Yarrow (unid:1) (ML:0) (HERBLORE:%d) (COMMONNESS:25)",
                skill_value(-1, "HERBLORE"));
  EXPECT_EQ(first, expected);
}

TEST_F(PlantKnowledgeRows, ReadingTakesWholeRecordsAndNoMoreThanTheRows) {
  struct Case {
    int records;
    std::size_t extra;
    int rows_used;
  };
  // 101 records fill the 100 rows and the last is dropped. Two records plus 100 stray bytes fill 2
  // rows, and the partial record is ignored. An empty file leaves no row. Because the loop reuses
  // the table, each load also clears rows the previous load filled.
  for (const Case& c : {Case{101, 0, 100}, Case{2, 100, 2}, Case{0, 0, 0}}) {
    write_records(c.records, c.extra);
    load_herblore();
    int used = 0;
    for (const PlantKnowledge& r : plant_knowledge) used += r.plant.ocdescr[0] != 0;
    EXPECT_EQ(used, c.rows_used) << c.records;
    if (c.rows_used) {
      EXPECT_STREQ(plant_knowledge[0].plant.ocdescr, "P0") << c.records;
    }
  }
  // A name that fills its field is terminated on reading.
  PlantKnowledge r{};
  std::memset(r.plant.ocdescr, 'a', sizeof r.plant.ocdescr);
  harness::write_file(file_path(), std::string(reinterpret_cast<const char*>(&r), sizeof r));
  load_herblore();
  EXPECT_LT(std::strlen(plant_knowledge[0].plant.ocdescr), sizeof r.plant.ocdescr);
}

TEST_F(PlantKnowledgeRows, RegisteringAKnownNameReplacesTheRecordOnly) {
  // The draw 10 below 98 gives unid_index 12. Registering the same name again replaces only the
  // stored plant record: ml 50 and unid_index 12 stay, and no second row is used.
  harness::ScriptedRandom draws(harness::draws_giving({{10, 98}}));
  enrol(0, 50, plant("Yarrow"));
  ObjectRecord again = plant("Yarrow", "yarrow leaf");
  register_plant_knowledge(1, 0, &again);
  EXPECT_STREQ(plant_knowledge[0].plant.Skill, "yarrow leaf");
  EXPECT_EQ(plant_knowledge[0].ml, 50);
  EXPECT_EQ(plant_knowledge[0].unid_index, 12);
  EXPECT_EQ(plant_knowledge[1].plant.ocdescr[0], 0);
}

TEST_F(PlantKnowledgeRows, AHundredAndFirstPlantGetsNoRow) {
  char name[40];
  // Fills every one of the plant_knowledge_rows rows.
  for (int i = 0; i < plant_knowledge_rows; ++i) {
    std::snprintf(name, sizeof name, "Plant %d", i);
    enrol(1, 0, plant(name));
  }
  ObjectRecord last = plant("Latecomer");
  register_plant_knowledge(1, 0, &last);
  // With the table full, Latecomer gets no row, but herb_plant_name still names a plant by itself.
  // Latecomer's seeds have no row to be named from and read "unknown".
  EXPECT_EQ(find_herblore_row(&last), -1);
  EXPECT_STREQ(herb_plant_name(&last), "Latecomer");
  ObjectRecord part = harness::object_named(category_food, "latecomer seeds");
  part.ESINE = type_seeds;
  copy_text(part.Skill, sizeof part.Skill, "Latecomer");
  EXPECT_EQ(find_herblore_row(&part), -1);
  EXPECT_STREQ(herb_plant_name(&part), "unknown");
  ObjectRecord ninth = plant("Plant 9");
  // Rows are found by name: "Plant 9" went in tenth, so it is row 9.
  EXPECT_EQ(find_herblore_row(&ninth), 9);
}

TEST_F(PlantKnowledgeRows, StartingKnowledgeFollowsTheFloraBlock) {
  // Yarrow is known to all, and Sorrel is marked common for kau with COMMONNESS 90; the culture is
  // set to culture_kaumolainen below.
  harness::write_file("flora_test.txt",
                      ".Yarrow. :42: (3) [flower]\n[NAME:yarrow][HERB_KNOWN:all]\n\n"
                      ".Sorrel. :42: (3) [flower]\n[NAME:sorrel][COMMONNESS:90][HERB_COMMON:kau]\n\n");
  ObjectRecord yarrow = plant("Yarrow"), sorrel = plant("Sorrel");
  // Every culture from 0 to culture_forester knows Yarrow at once.
  for (int culture = 0; culture <= culture_forester; ++culture) {
    player_record.culture = static_cast<uint8_t>(culture);
    EXPECT_EQ(initial_plant_knowledge(-1, 1, &yarrow), 1) << culture;
  }
  player_record.culture = culture_kaumolainen;
  struct Case {
    int herblore;
    harness::Draws draws;
    int result;
  };
  const Case cases[] = {
      // Familiar at once one time in ten.
      {0, harness::draws_giving({{0, 10}}), 1},
      // c capped at 95: b >= a knows it.
      {0, harness::draws_giving({{3, 10}, {50, 100}, {50, 95}}), 1},
      // Otherwise ML is 2..6 ...
      {0, harness::draws_giving({{3, 10}, {99, 100}, {10, 95}, {4, 5}}), 6},
      {0, harness::draws_giving({{3, 10}, {99, 100}, {10, 95}, {0, 5}}), 2},
      // ... or s + 5..14 when it falls below s.
      {10, harness::draws_giving({{3, 10}, {99, 100}, {10, 105}, {3, 5}, {9, 10}}), 24},
  };
  // In the last case ML 2 + 3 = 5 falls below HERBLORE 10, so the result is 10 + 5 + 9 = 24.
  for (const Case& c : cases) {
    set_skill_by_name("HERBLORE", c.herblore);
    ASSERT_EQ(skill_value(-1, "HERBLORE"), c.herblore);
    harness::ScriptedRandom draws(c.draws);
    EXPECT_EQ(initial_plant_knowledge(-1, 1, &sorrel), c.result) << c.result;
    // left() == 0 checks that each case uses all its scripted draws.
    EXPECT_EQ(draws.left(), 0) << c.result;
  }
}

TEST_F(PlantKnowledgeRows, IdentificationMarksThePlantsObjectsButNeverUnidentifiesOne) {
  enrol(1, 0, plant("Henbane", "henbane"));
  harness::unique_object(0, category_food, "henbane seeds");
  harness::unique_object(1, category_food, "henbane seeds");
  harness::unique_object(2, category_food, "sorrel seeds");
  for (int row : {0, 1, 2}) {
    unique_object_table[row].ESINE = type_seeds;
    copy_text(unique_object_table[row].Skill, sizeof unique_object_table[row].Skill, row == 2 ? "sorrel" : "henbane");
  }
  unique_object_table[1].un_id = 1;
  // The henbane seeds in object row 0 get un_id 37. Row 1, already at 1, keeps it, and the sorrel
  // seeds, whose Skill differs, stay at 0.
  aseta_kasvitieto(0, 37);
  EXPECT_EQ(unique_object_table[0].un_id, 37);
  EXPECT_EQ(unique_object_table[1].un_id, 1);
  EXPECT_EQ(unique_object_table[2].un_id, 0);
  plant_knowledge[0].unid_index = 1;
  // reapply_plant_knowledge carries row 0's new unid_index, 1, to its seeds.
  reapply_plant_knowledge();
  EXPECT_EQ(unique_object_table[0].un_id, 1);
}

TEST_F(PlantKnowledgeRows, FeltEffectsAreNotedAndLearnedByEveryRowThatNotedThem) {
  enrol(1, 0, plant("Yarrow"));
  enrol(1, 0, plant("Sorrel"));
  player_record.hour = 14;
  // Effects are bit numbers: row 0 notes effects 9 and 12 at hour 14, and row 1 notes 12. Row 100
  // lies past the table.
  mark_herb_effects_noted(0, (1 << 9) | (1 << 12));
  mark_herb_effects_noted(1, 1 << 12);
  mark_herb_effects_noted(100, 1);
  // Learning effect 12 marks it learned in each row that noted it.
  learn_herb_effect(12);
  EXPECT_EQ(plant_knowledge[0].noted, (1 << 9) | (1 << 12));
  EXPECT_EQ(plant_knowledge[0].noted_hour[9], 14);
  EXPECT_EQ(plant_knowledge[0].learned, 1 << 12);
  EXPECT_EQ(plant_knowledge[1].learned, 1 << 12);
  learn_herb_effect(9);
  // Row 1 never noted effect 9, so learning 9 leaves row 1 as it was.
  EXPECT_EQ(plant_knowledge[1].learned, 1 << 12);
}

}  // namespace

namespace {

TEST(PlantKnowledgeMarks, EachEffectShowsWhetherItIsNotedOrLearned) {
  PlantKnowledge row{};
  row.noted = (1 << 0) | (1 << 3) | (1 << 31);
  row.learned = (1 << 3);
  // 32 marks plus the terminator.
  char marks[33];
  plant_knowledge_effect_marks(row, marks);
  // One mark per effect, bit 0 first: '1' noted, '*' learned, '0' neither. Bit 3 is both noted and
  // learned and shows '*'.
  EXPECT_STREQ(marks, "100*0000000000000000000000000001");
}

}  // namespace
