// The object record layout, the id scheme, equality, registration and the .OBJ file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/object_codes.h"
#include "core/objects.h"
#include "support/builders.h"
#include "support/harness.h"

namespace {

// Each row pairs a field's offsetof result with the byte offset it must have in the object file;
// the name only labels a failure.
struct FieldOffset {
  const char* name;
  size_t actual;
  size_t expected;
};

// Records are written and read as raw bytes, so moving, resizing or reordering any field here
// changes the file format and breaks existing files.
TEST(ObjectRecord, FieldsLieAtTheirFileOffsets) {
  const FieldOffset fields[] = {
      {"TYPE", offsetof(ObjectRecord, TYPE), 0},
      {"ESINE", offsetof(ObjectRecord, ESINE), 4},
      {"SPECIAL", offsetof(ObjectRecord, SPECIAL), 8},
      {"ocdescr", offsetof(ObjectRecord, ocdescr), 9},
      {"Skill", offsetof(ObjectRecord, Skill), 49},
      {"octype", offsetof(ObjectRecord, octype), 89},
      {"SYMBOL", offsetof(ObjectRecord, SYMBOL), 90},
      {"Price", offsetof(ObjectRecord, Price), 92},
      {"blunt", offsetof(ObjectRecord, blunt), 96},
      {"edge", offsetof(ObjectRecord, edge), 97},
      {"point", offsetof(ObjectRecord, point), 98},
      {"tear", offsetof(ObjectRecord, tear), 99},
      {"squeeze", offsetof(ObjectRecord, squeeze), 100},
      {"warmth", offsetof(ObjectRecord, warmth), 101},
      {"state_flags", offsetof(ObjectRecord, state_flags), 102},
      {"use_state", offsetof(ObjectRecord, use_state), 104},
      {"Prot1", offsetof(ObjectRecord, Prot1), 106},
      {"Prot2", offsetof(ObjectRecord, Prot2), 107},
      {"Prot3", offsetof(ObjectRecord, Prot3), 108},
      {"light_radius", offsetof(ObjectRecord, light_radius), 109},
      {"WT", offsetof(ObjectRecord, WT), 112},
      {"full_weight", offsetof(ObjectRecord, full_weight), 116},
      {"Sailio", offsetof(ObjectRecord, Sailio), 120},
      {"boiled_effects", offsetof(ObjectRecord, boiled_effects), 132},
      {"Yrttivaikutus", offsetof(ObjectRecord, Yrttivaikutus), 136},
      {"material_bits", offsetof(ObjectRecord, material_bits), 140},
      {"Laatumuuttuja", offsetof(ObjectRecord, Laatumuuttuja), 144},
      {"Laatu", offsetof(ObjectRecord, Laatu), 145},
      {"un_id", offsetof(ObjectRecord, un_id), 147},
      {"Neste", offsetof(ObjectRecord, Neste), 148},
      {"PricePerLbs", offsetof(ObjectRecord, PricePerLbs), 152},
      {"quality_bits", offsetof(ObjectRecord, quality_bits), 165},
      {"measure", offsetof(ObjectRecord, measure), 166},
      {"attack_defence", offsetof(ObjectRecord, attack_defence), 167},
  };
  for (const FieldOffset& f : fields) EXPECT_EQ(f.actual, f.expected) << f.name;
  // The whole size is pinned as well, since file lengths are whole multiples of one record.
  EXPECT_EQ(sizeof(ObjectRecord), 172u);
}

TEST(ObjectsEqual, FollowsTheStackingRule) {
  struct Case {
    const char* what;
    ObjectRecord a, b;
    int equal;
  };
  // Copies of one record are made to differ in a single field, so each case tests only that field.
  ObjectRecord loaf12 = harness::object_named(7, "Rye bread"), loaf14 = loaf12, loaf9 = loaf12;
  loaf12.octype = 12;
  loaf14.octype = 14;
  loaf9.octype = 9;
  ObjectRecord hide3 = harness::object_named(5, "Hide"), hide4 = hide3;
  hide3.octype = 3;
  hide4.octype = 4;
  ObjectRecord upper = harness::object_named(3, "Wooden Bowl"), lower = harness::object_named(3, "wooden bowl");
  ObjectRecord umlaut_upper = harness::object_named(6, "\xC4lyv\xC4"),
               umlaut_lower = harness::object_named(6, "\xE4lyv\xE4");
  ObjectRecord tool_r5 = harness::object_named(6, "Torch"), tool_r3 = tool_r5;
  tool_r3.light_radius = 3;
  ObjectRecord cup_r5 = harness::object_named(3, "Cup"), cup_r3 = cup_r5;
  cup_r3.light_radius = 3;
  ObjectRecord covered = harness::object_named(2, "Shirt"), uncovered = covered;
  covered.Prot1 = 0xFF;
  ObjectRecord worn = covered;
  worn.state_flags = kMarkWorn;
  ObjectRecord heavier = covered;
  heavier.WT = 2;
  // objects_equal returns 1 or 0. Names compare without case, Latin-1 letters included. Light
  // radius counts for tools but not containers, and Prot1 coverage is ignored, while the worn
  // mark, weight and category all count.
  const Case cases[] = {
      {"fresh loaves 12 and 14", loaf12, loaf14, 1},
      {"loaves 12 and 9", loaf12, loaf9, 0},
      {"hides of different freshness", hide3, hide4, 0},
      {"names differing in case", upper, lower, 1},
      {"Latin-1 umlauts differing in case", umlaut_upper, umlaut_lower, 1},
      {"tools with other light radius", tool_r5, tool_r3, 0},
      {"containers ignore light radius", cup_r5, cup_r3, 1},
      {"coverage bytes are not compared", covered, uncovered, 1},
      {"worn mark differs", covered, worn, 0},
      {"weight differs", covered, heavier, 0},
      {"category differs", harness::object_named(3, "Bag"), harness::object_named(6, "Bag"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(objects_equal(&c.a, &c.b), c.equal) << c.what;
}

TEST(RegisterObject, GivesTheIdOfAnEqualStoredObject) {
  harness::FreshGame game;
  ObjectRecord bowl = harness::object_named(3, "Wooden bowl");
  // Ids are 50000 plus the table row, so the first store into an empty table is 50000.
  int first = register_object(&bowl);
  EXPECT_EQ(first, 50000);
  ObjectRecord same = harness::object_named(3, "WOODEN BOWL");
  // A record equal except for case gets the stored id back, and row 1 stays empty.
  EXPECT_EQ(register_object(&same), 50000);
  EXPECT_EQ(unique_object_table[1].TYPE, 0) << "nothing stored for an equal record";
  ObjectRecord cup = harness::object_named(category_container, "Wooden cup");
  EXPECT_EQ(register_object(&cup), 50001);
}

TEST(RegisterObject, FillsTheFirstGapAndLooksNoFurther) {
  harness::FreshGame game;
  for (int r = 0; r <= 20; ++r) {
    char name[16];
    std::snprintf(name, sizeof name, "Thing %d", r);
    unique_object_table[r] = harness::object_named(6, name);
  }
  ObjectRecord fifteen = unique_object_table[15];
  // Rows 0 to 20 are filled and row 10 is emptied. The scan stops at the first empty row, so the
  // copy of row 15 is stored at row 10 and gets 50010 instead of 50015.
  unique_object_table[10] = ObjectRecord{};
  EXPECT_EQ(register_object(&fifteen), 50010) << "an equal row beyond the gap is not found";
  // The register call above filled row 10, so it is emptied again before make_unique_object(0) is
  // shown to take the same gap.
  unique_object_table[10] = ObjectRecord{};
  EXPECT_EQ(make_unique_object(0), 50010);
}

TEST(RegisterObject, AsksForMaintenanceNearTheEndOfTheTable) {
  harness::FreshGame game;
  // Rows below 49850 are filled. The store at row 49850 (id 99850) leaves the flag at 0, and the
  // next one at row 49851 raises it.
  for (int r = 0; r < 49850; ++r) unique_object_table[r].TYPE = category_tool;
  ObjectRecord a = harness::object_named(category_tool, "A"), b = harness::object_named(category_tool, "B");
  EXPECT_EQ(add_unique_object(&a), 99850);
  EXPECT_EQ(object_maintenance_needed, 0) << "row 49,850 is still below the mark";
  EXPECT_EQ(register_object(&b), 99851);
  EXPECT_EQ(object_maintenance_needed, 1);
}

TEST(RegisterObject, AFullTableIsNeverWrittenPast) {
  harness::FreshGame game;
  for (ObjectRecord& r : unique_object_table) r = harness::object_named(6, "Stone");
  ObjectRecord other = harness::object_named(6, "Feather");
  // With every row taken, both store paths return 0 and nothing is written past the end. Kind id
  // 25 is not a table row, so make_unique_object hands it back unchanged.
  EXPECT_EQ(register_object(&other), 0);
  EXPECT_EQ(add_unique_object(&other), 0);
  EXPECT_EQ(make_unique_object(25), 25) << "a kind id still names the thing";
  EXPECT_EQ(object_maintenance_needed, 1);
}

TEST(LoadObject, FollowsTheIdScheme) {
  harness::FreshGame game;
  object_kind_table[25] = harness::object_named(3, "Wooden cup");
  unique_object_table[7] = harness::object_named(6, "Rope");
  load_object(25);
  EXPECT_STREQ(current_object.ocdescr, "Wooden cup");
  // Id 0 loads nothing new: current_object keeps kind 25 loaded just before.
  load_object(0);
  EXPECT_STREQ(current_object.ocdescr, "Wooden cup") << "the template keeps the kind loaded last";
  load_object(50007);
  EXPECT_STREQ(current_object.ocdescr, "Rope");

  const ObjectRecord zero{};
  // 400 and 49999 lie between the kinds and the unique rows, and 100000 lies past the rows.
  // load_object zeroes current_object for each of them, while get_object_record gives the template
  // for 100000.
  for (int id : {100000, 400, 49999}) {
    load_object(id);
    EXPECT_EQ(std::memcmp(&current_object, &zero, sizeof zero), 0) << id;
  }
  ObjectRecord out;
  get_object_record(&out, 100000);
  EXPECT_STREQ(out.ocdescr, "Wooden cup") << "get_object_record gives the template above the table";
}

TEST(ObjectFile, ReadsShortFilesAndTerminatesNames) {
  harness::FreshGame game;
  unique_object_table[0] = harness::object_named(6, "Rope");
  unique_object_table[1] = harness::object_named(7, "Egg");
  ASSERT_TRUE(write_unique_objects("TEST.OBJ"));
  FILE* f = std::fopen("TEST.OBJ", "rb");
  ASSERT_NE(f, nullptr);
  std::fseek(f, 0, SEEK_END);
  // Only two rows are filled, yet the file has this fixed length, so the table is written whole.
  EXPECT_EQ(std::ftell(f), 8582800L);
  std::fclose(f);

  ObjectRecord unended = harness::object_named(6, "x");
  // The file holds a single record whose 40-byte name has no terminator. The read must end the
  // name at 39 characters and empty row 1, which was set to Egg beforehand to show it is cleared.
  std::memset(unended.ocdescr, 'A', sizeof unended.ocdescr);
  f = std::fopen("SHORT.OBJ", "wb");
  std::fwrite(&unended, sizeof unended, 1, f);
  std::fclose(f);
  unique_object_table[1] = harness::object_named(7, "Egg");
  ASSERT_TRUE(read_unique_objects("SHORT.OBJ"));
  EXPECT_EQ(std::strlen(unique_object_table[0].ocdescr), 39u);
  EXPECT_EQ(unique_object_table[1].TYPE, category_empty) << "rows past the end are empty";
  EXPECT_FALSE(read_unique_objects("MISSING.OBJ"));

  // Reading the full file back restores row 1 as written.
  ASSERT_TRUE(read_unique_objects("TEST.OBJ"));
  EXPECT_STREQ(unique_object_table[1].ocdescr, "Egg");
}

}  // namespace
