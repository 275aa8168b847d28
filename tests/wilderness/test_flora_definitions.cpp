// The flora files: the block lookup, the plant kinds made from the blocks, the
// made-up names of unidentified plants, and the game's own flora files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "core/file_utils.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "screen/notes.h"
#include "support/harness.h"
#include "wilderness/wilderness.h"
#include "world/terrain.h"

namespace {

// Fixture for the flora files; each test starts from a fresh game.
class Flora : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};

  // The built-in kinds, then the plants of the flora files in the working directory.
  void build_kinds() {
    // The HERO directory is made before the kind directory is set; the return value of mkdir is
    // ignored, so a directory that already exists is fine. The built-in kinds are defined before
    // the flora plants are loaded onto them.
    mkdir("HERO", 0755);
    set_kind_directory("HERO");
    define_object_kinds();
    load_flora_definitions();
  }
  // Looks up a plant kind by name. If the lookup fails, the test records a failure and reads row 0
  // instead of indexing with a negative row.
  const ObjectRecord& plant(const char* name) {
    int row = kind_index_by_name(name, category_plant);
    EXPECT_GT(row, 0) << name;
    return object_kind_table[row < 0 ? 0 : row];
  }
};

// The comment line before the header is skipped and CRLF endings are accepted. The header gives
// the glyph (:42:), the count (3) and the berry tag; the body gives NAME for Skill and CARB for
// blunt. The patch size comes from the count and the frequency from Prot3.
TEST_F(Flora, TheCloudberryBlockMakesItsKind) {
  harness::write_file("flora_test.txt",
                      "a comment line\n.Cloudberry. :42: (3) [berry]\r\n[NAME:cloudberry][CARB:8]\r\n\r\n");
  build_kinds();
  const ObjectRecord& k = plant("Cloudberry");
  EXPECT_EQ(k.SYMBOL, 42);
  EXPECT_EQ(k.Prot1, 3);  // the count
  EXPECT_EQ(k.ESINE, type_berries);
  EXPECT_FLOAT_EQ(k.WT, 0.1f);
  EXPECT_EQ(k.octype, 30);
  EXPECT_EQ(k.blunt, 8);
  EXPECT_EQ(k.edge, 0);
  EXPECT_EQ(k.point, 1);
  EXPECT_STREQ(k.Skill, "cloudberry");
  // The defaults of the keys not written.
  EXPECT_EQ(k.squeeze, 5);
  EXPECT_EQ(k.warmth, 10);
  EXPECT_EQ(k.tear, 60);
  EXPECT_EQ(k.Prot2, 1);
  EXPECT_EQ(k.Prot3, 20);
  EXPECT_EQ(k.Neste, 0);
  EXPECT_EQ(k.use_state, 0);
  EXPECT_EQ(plant_patch_size(k), 3);
  EXPECT_EQ(plant_frequency(k), 20);
}

struct KindCase {
  const char* header;
  const char* body;  // empty: no body
  int type;
  float weight;
  int freshness;
  int count;
  int glyph;
};
// Worked numbers: a count of 70 is capped at 50, while 0 and -4 both give 1. A glyph of 300 keeps
// its low byte, 44, and a glyph of 0 falls back to 't'. Great root has the mushroom tag but
// becomes a root. Freshness is 120 for roots, 30 for berries, 50 for grain and grass, 7 for
// mushrooms and 18 for plain plants.
const KindCase kind_cases[] = {
    // Kind tags are tested in the table's order, whatever the header's order; a root then
    // weighs its size word (M by default).
    {".Tuber one. [root] [berry]", "", type_root_vegetables, 150.0f / 453, 120, 1, 't'},
    {".Tuber two. [berry] [root]", "", type_root_vegetables, 150.0f / 453, 120, 1, 't'},
    {".Big berry. [berry]", "[SIZE:L][NAME:x]", type_berries, 0.2f, 30, 1, 't'},
    {".Small berry. [berry]", "[SIZE:S][NAME:x]", type_berries, 0.05f, 30, 1, 't'},
    {".Great root. [mushroom] [root] (2)", "[SIZE:XL]", type_root_vegetables, 450.0f / 453, 120, 2, 't'},
    {".Oat. [grain] [thresh]", "", type_grain_plant, 0.5f, 50, 1, 't'},
    {".Toadstool. [mushroom] :0:", "", type_mushrooms, 0.2f, 7, 1, 't'},
    {".Many. (70) :300:", "", type_plant, 1.0f, 18, 50, 300 - 256},
    {".Nothing. (0)", "", type_plant, 1.0f, 18, 1, 't'},
    {".Negative. (-4) [grass]", "[SIZE:L]", type_plant, 1.0f, 50, 1, 't'},
};

// All cases are written as one file, with a blank line after each block.
TEST_F(Flora, TagsSizesCountsAndGlyphs) {
  std::string file;
  for (const KindCase& c : kind_cases) file += std::string(c.header) + "\n" + c.body + "\n\n";
  harness::write_file("flora_cases.txt", file);
  build_kinds();
  for (const KindCase& c : kind_cases) {
    SCOPED_TRACE(c.header);
    // The kind name lies between the first two points, so ".Tuber one. [root]" gives "Tuber one".
    std::string name = std::string(c.header).substr(1, std::string(c.header).find('.', 1) - 1);
    const ObjectRecord& k = plant(name.c_str());
    EXPECT_EQ(k.ESINE, c.type);
    EXPECT_FLOAT_EQ(k.WT, c.weight);
    EXPECT_EQ(k.octype, c.freshness);
    EXPECT_EQ(k.Prot1, c.count);
    EXPECT_EQ(k.SYMBOL, c.glyph);
  }
  // A block without a NAME key gets "unknown fruit" as its Skill.
  EXPECT_STREQ(plant("Nothing").Skill, "unknown fruit");
}

// SPROUT 300 keeps its low byte, 44. MATURE "abc" reads as 0 and WATER "12x" as 12.
// FLOWERING_PERIOD 70000 keeps its low 16 bits, 4464, for Bloom, which has a FLOWER_VOLUME (even a
// word). Leafy has no volume and keeps 0.
TEST_F(Flora, NumbersKeepTheirLowBitsAndFloweringNeedsAVolume) {
  harness::write_file("flora_numbers.txt",
                      ".Bloom. [flower]\n[SPROUT:300][MATURE:abc][WATER:12x][FREQUENCY:99999999999999999999]\n"
                      "[FLOWER_VOLUME:pinch][FLOWERING_PERIOD:70000]\n\n"
                      ".Leafy. [grass]\n[FLOWERING_PERIOD:7][COMMONNESS:90]\n");
  build_kinds();
  const ObjectRecord& bloom = plant("Bloom");
  EXPECT_EQ(bloom.squeeze, 300 - 256);
  EXPECT_EQ(bloom.tear, 0);
  EXPECT_EQ(bloom.Neste, 12);
  EXPECT_EQ(bloom.Prot3, 255);  // a number past the range stops at its end
  EXPECT_EQ(static_cast<uint16_t>(bloom.use_state), 70000 - 65536);
  EXPECT_EQ(plant("Leafy").use_state, 0);
}

// A 50-character key and a 60-character name are both cut to 39 characters, yet the block's CARB
// of 9 is still read.
TEST_F(Flora, OverlongNamesAreCutToTheNameFieldsAndStillFindTheirBlock) {
  std::string key(50, 'k');
  std::string name(60, 'n');
  harness::write_file("flora_long.txt", "." + key + ". [berry]\n[NAME:" + name + "][CARB:9]\n");
  build_kinds();
  const ObjectRecord& k = plant(key.substr(0, 39).c_str());
  EXPECT_EQ(k.blunt, 9);
  EXPECT_EQ(std::string(k.Skill), name.substr(0, 39));
}

// Headers ".", ".." and ".open [berry]" have no closed key name, so the kind table stays the same
// byte for byte after loading.
TEST_F(Flora, HeadersWithoutAKeyNameMakeNoKind) {
  harness::write_file("flora_bad.txt", ".\n[NAME:none1]\n\n..\n[NAME:none2]\n\n.open [berry]\n[NAME:none3]\n");
  mkdir("HERO", 0755);
  set_kind_directory("HERO");
  define_object_kinds();
  ObjectRecord before[kObjectKindCount];
  std::memcpy(before, object_kind_table, sizeof before);
  load_flora_definitions();
  EXPECT_EQ(std::memcmp(before, object_kind_table, sizeof before), 0);
}

// The comment line before the header is skipped, and the header is stored without its CR.
TEST_F(Flora, LookupJoinsTheBodyUpToAShortLine) {
  harness::write_file("flora_a.txt", ".Alpha. (2)\n[NAME:alpha]\n\n");
  harness::write_file("flora_b.txt",
                      "comment\n.Beta. [pod]\r\n[NAME:beta]\r\n[CARB:2][FAT:3]\r\n.Gamma.\r\nabc\r\n[FAT:9]\r\n");
  hae_asciidata(1, "Beta");
  EXPECT_STREQ(asciidata_header, ".Beta. [pod]");
  // A line beginning with a point inside a body is body to the lookup.
  EXPECT_STREQ(asciidata, "[NAME:beta][CARB:2][FAT:3].Gamma.");
  // A name that does not match is a miss: both the body and the header come back empty, and a tag
  // lookup falls back to its default.
  hae_asciidata(1, "beta");  // the name's case counts
  EXPECT_STREQ(asciidata, "");
  EXPECT_STREQ(asciidata_header, "");
  EXPECT_STREQ(get_tag_value(asciidata, "NAME", "unknown fruit"), "unknown fruit");
  hae_asciidata(1, "Alpha");
  EXPECT_STREQ(asciidata, "[NAME:alpha]");
}

// The lookup keeps the files it read; a file replaced by the game's own
// writer, or one added, after the last lookup is read at the next.
TEST_F(Flora, LookupSeesFilesReplacedOrAddedSinceTheLast) {
  harness::write_file("flora_a.txt", ".Alpha.\n[NAME:alpha]\n\n");
  hae_asciidata(1, "Alpha");
  ASSERT_STREQ(asciidata, "[NAME:alpha]");
  const std::string same_size = ".Alpha.\n[NAME:omega]\n\n";
  // The new text has the same length as the old one, and the next lookup still returns the new
  // NAME.
  ASSERT_TRUE(write_whole_file("flora_a.txt", same_size.data(), same_size.size()));
  const std::string added = ".Beta.\n[NAME:beta]\n\n";
  ASSERT_TRUE(write_whole_file("flora_0.txt", added.data(), added.size()));
  hae_asciidata(1, "Alpha");
  EXPECT_STREQ(asciidata, "[NAME:omega]");
  hae_asciidata(1, "Beta");
  EXPECT_STREQ(asciidata, "[NAME:beta]");
}

// Twelve body lines of over 1000 characters fill asciidata to one short of asciidata_size; a
// header of more than 700 characters is cut to 399.
TEST_F(Flora, LongLinesAndBodiesAreReadBounded) {
  std::string body;
  for (int i = 0; i < 12; ++i) body += "[X" + std::to_string(i) + ":" + std::string(1000, 'v') + "]\n";
  harness::write_file("flora_big.txt", ".Big. [berry] " + std::string(700, 'h') + "\n" + body);
  hae_asciidata(1, "Big");
  EXPECT_EQ(std::strlen(asciidata), static_cast<size_t>(asciidata_size - 1));
  EXPECT_EQ(std::strlen(asciidata_header), 399u);
}

// Two rows of the effect table named for the duration of a test, then put back.
class NamedEffects {
 public:
  // Saves the whole effect table, then names rows 1 and 2; the destructor copies the saved rows
  // back.
  NamedEffects() {
    std::memcpy(saved_, herb_effect_table, sizeof saved_);
    std::strcpy(herb_effect_table[1].name, "nausea");
    std::strcpy(herb_effect_table[2].name, "stimulant");
  }
  ~NamedEffects() { std::memcpy(herb_effect_table, saved_, sizeof saved_); }

 private:
  HerbEffect saved_[herb_effect_rows];
};

// A named row n gives bit 1 << n, so nausea gives 0x2 and stimulant 0x4, and the bits passed in
// are kept: 1 with stimulant gives 0x5. Matching is by whole word and by case, and extra spaces
// are ignored.
TEST_F(Flora, EffectWordsGiveTheirRowsBits) {
  NamedEffects effects;
  struct Case {
    int bits;
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {0, "nausea  stimulant", 0x6}, {0, "Nausea", 0},           {0x100, "", 0x100},
      {1, "stimulant", 0x5},         {0, "nauseas stimulan", 0}, {0, " nausea ", 0x2},
  };
  for (const Case& c : cases) EXPECT_EQ(herb_effect_bits(c.bits, c.text), c.expected) << c.text;
  harness::write_file("flora_herb.txt", ".Herb.\n[EFFECT_RAW:nausea  stimulant][EFFECT_BOILED:stimulant]\n");
  build_kinds();
  // EFFECT_RAW fills Yrttivaikutus and EFFECT_BOILED fills boiled_effects.
  EXPECT_EQ(plant("Herb").Yrttivaikutus, 0x6);
  EXPECT_EQ(plant("Herb").boiled_effects, 0x4);
}

// Without NamedEffects giving the rows their names, neither word matches a row.
TEST_F(Flora, WithAnEmptyEffectTableWordsGiveNoBits) { EXPECT_EQ(herb_effect_bits(0, "nausea stimulant"), 0); }

// Weights are in pounds, grams / 453: M gives 150 / 453, about 0.331. A lowercase, unknown or
// empty word weighs 50 grams, the same as XS.
TEST_F(Flora, SizeWordsWeighTheirGrams) {
  const std::pair<const char*, float> cases[] = {{"XS", 50},  {"S", 75}, {"M", 150},  {"L", 300},
                                                 {"XL", 450}, {"m", 50}, {"XXL", 50}, {"", 50}};
  for (const auto& [word, grams] : cases) EXPECT_FLOAT_EQ(size_word_weight(word), grams / 453) << word;
}

// The block's count gives the patch size and FREQUENCY gives the frequency. flora_placement copies
// the TERRAIN, REGION and SYMBIOSIS texts and takes the habitat bits from the terrain words. A
// plant that isn't found gets the defaults: population "1", commonness 25, not cultivated.
TEST_F(Flora, PlacementIsReadFromTheKindsBlock) {
  harness::write_file("flora_place.txt",
                      ".Reed. (7) [grass]\n[TERRAIN:lake river][REGION:north east][SYMBIOSIS:Shallow_water Birch]\n"
                      "[POPULATION:][COMMONNESS:80][CULTIVATED:yes][FREQUENCY:30]\n");
  build_kinds();
  const ObjectRecord& reed = plant("Reed");
  EXPECT_EQ(plant_patch_size(reed), 7);
  EXPECT_EQ(plant_frequency(reed), 30);
  FloraPlacement p;
  flora_placement(&p, "Reed");
  EXPECT_STREQ(p.terrain, "lake river");
  EXPECT_EQ(p.habitat, habitat_bits_from_words("lake river"));
  EXPECT_STREQ(p.region, "north east");
  EXPECT_STREQ(p.symbiosis, "Shallow_water Birch");
  EXPECT_STREQ(p.population, "");  // written empty: every try draws a random cell
  EXPECT_EQ(p.commonness, 80);
  EXPECT_EQ(p.cultivated, 1);
  flora_placement(&p, "No such plant");
  EXPECT_STREQ(p.terrain, "");
  EXPECT_EQ(p.habitat, 0u);
  EXPECT_STREQ(p.population, "1");
  EXPECT_EQ(p.commonness, 25);
  EXPECT_EQ(p.cultivated, 0);
}

class UniqueNames : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
};

// Thirty names are followed by one line of 40 z's, cut to 29. The one-character "x" lines and the
// blank lines are not names. The 31 names repeat to fill every row: row 31 is name0 again and row
// 61 is the z's. A debug file is written as well.
TEST_F(UniqueNames, AShortListRepeatsUntilEveryRowIsFilled) {
  std::string file;
  for (int i = 0; i < 30; ++i) file += "name" + std::to_string(i) + "\r\n" + (i % 7 == 0 ? "x\n\n" : "");
  file += std::string(40, 'z') + "\n";
  mkdir("messages", 0755);
  harness::write_file("messages/trv_uname_flora.txt", file);
  load_flora_unique_names();
  for (int row = 0; row < flora_unique_name_rows; ++row) {
    std::string expected = row % 31 == 30 ? std::string(29, 'z') : "name" + std::to_string(row % 31);
    EXPECT_EQ(flora_unique_names[row], expected) << row;
  }
  EXPECT_GT(harness::file_size("debug_uflora.txt"), 0);
}

// A file with only blank or one-character lines gives no names.
TEST_F(UniqueNames, AFileWithoutNamesLeavesEveryRowEmpty) {
  mkdir("messages", 0755);
  harness::write_file("messages/trv_uname_flora.txt", "a\n\nb\r\n");
  load_flora_unique_names();
  for (const auto& name : flora_unique_names) EXPECT_STREQ(name, "");
}

// Run in an empty temporary work directory, where the names file is missing, the loader ends the
// process with exit code 1.
TEST(UniqueNamesDeathTest, AMissingFileEndsTheProgram) {
  EXPECT_EXIT(
      {
        harness::TempWorkDir dir;
        load_flora_unique_names();
      },
      ::testing::ExitedWithCode(1), "");
}

}  // namespace
