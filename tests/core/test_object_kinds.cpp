// The kind table build, the built-in kinds and the lookups by name and code.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/random.h"
#include "gameflow/gameflow.h"
#include "support/builders.h"
#include "support/harness.h"

namespace {

// Builds the table in a temporary character directory "HERO".
class KindBuild : public ::testing::Test {
 protected:
  // The work-directory member is built before SetUp runs, so HERO is made inside it. Seeding with
  // 7 makes the drawn values of each test repeat from run to run.
  void SetUp() override {
    mkdir("HERO", 0755);
    set_kind_directory("HERO");
    seed_random(7);
  }
  harness::TempWorkDir dir;
};

TEST_F(KindBuild, WritesBothKindFilesWhole) {
  define_object_kinds();
  // One build writes the kind file twice, into the character directory and the working directory,
  // both at the same length.
  EXPECT_EQ(harness::file_size("HERO/CONSTANT.OBJ"), 68800);
  EXPECT_EQ(harness::file_size("CONSTANT.OBJ"), 68800);
  int built = 0;
  for (uint8_t b : kind_row_built_in) built += b;
  // Row 0, 56 kinds set directly, 9 fish, 71 garments, 52 weapons (the net among
  // them) and 9 arrows.
  EXPECT_EQ(built, 197);
}

TEST_F(KindBuild, BuiltInRowsReplaceTheFileAndOthersStay) {
  // The array is static so a whole table of records is not placed on the stack; the loop zeroes it
  // before use.
  static ObjectRecord rows[kObjectKindCount];
  for (ObjectRecord& r : rows) r = ObjectRecord{};
  rows[5] = harness::object_named(11, "Cloudberry");
  rows[25] = harness::object_named(6, "Something else");
  FILE* f = std::fopen("HERO/CONSTANT.OBJ", "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(rows, sizeof rows, 1, f);
  std::fclose(f);
  define_object_kinds();
  // Row 5 is not built in, so the file's Cloudberry survives. Row 25 is built in, so Wooden cup
  // replaces the file's record. Row 6 comes from the file as an empty record.
  EXPECT_STREQ(object_kind_table[5].ocdescr, "Cloudberry");
  EXPECT_STREQ(object_kind_table[25].ocdescr, "Wooden cup");
  EXPECT_STREQ(object_kind_table[6].ocdescr, "") << "read from the file, not blanked";
}

// Fields left out are 0, the skill "tuntematon"; kAny and -1 mark values not checked.
struct ExpectedKind {
  // Only kind, name and type must be given. A price or weight of kAny skips the price or both
  // weights, and blunt -1 skips blunt, edge and point. Attack -1 skips attack_defence, and
  // light_radius -1 accepts any drawn radius from 1 to 5.
  int kind;
  const char* name;
  int type;
  int esine = 0, special = 0, symbol = 0;
  float price = 0, wt = 0, full_weight = 0;
  int light_radius = 0;
  int blunt = 0, edge = 0, point = 0;
  const char* skill = "tuntematon";
  int attack = 0, defence = 0;
  int prot3 = 0;
};

// kAny is compared with !=, so only an exact -1 in the expected price or weight turns that check
// off.
constexpr float kAny = -1;  // value drawn or derived at each build

TEST_F(KindBuild, QuotedKindsComeOutAsQuoted) {
  define_object_kinds();
  const ExpectedKind expected[] = {
      // jewellery, containers, food, ropes, lights, tools
      {.kind = 0,
       .name = "Necklace",
       .type = category_jewellery,
       .symbol = 119,
       .price = 224,
       .wt = 1,
       .full_weight = 1,
       .light_radius = 5},
      {.kind = 11,
       .name = "Necklace",
       .type = category_jewellery,
       .symbol = 119,
       .price = 224,
       .wt = 1,
       .full_weight = 1,
       .light_radius = 5},
      {.kind = 24, .name = "Wooden mug", .type = category_container, .symbol = 1, .full_weight = 1},
      {.kind = 26,
       .name = "Wooden bowl",
       .type = category_container,
       .esine = type_vessel,
       .symbol = 29,
       .price = 8,
       .wt = 0.5f,
       .full_weight = 4},
      {.kind = 42,
       .name = "Wheat bread",
       .type = category_food,
       .symbol = 148,
       .price = 0.5f,
       .wt = 1.5f,
       .full_weight = 1.5f,
       .light_radius = 5,
       .blunt = 49,  // its carbohydrate, fat and protein per 100 g
       .edge = 3,
       .point = 9},
      {.kind = 90,
       .name = "Tallow Candle",
       .type = category_tool,
       .special = sub_light,
       .symbol = 5,
       .price = 0.3f,
       .wt = 0.1f,
       .full_weight = 0.1f,
       .light_radius = 1},
      {.kind = 97,
       .name = "Pot",
       .type = category_container,
       .esine = type_pot,
       .special = sub_container_vessel,
       .symbol = 30,
       .price = 224,
       .wt = 1,
       .full_weight = 6,
       .light_radius = 3},
      {.kind = 101,
       .name = "Ski stick",
       .type = category_tool,
       .special = sub_ski_stick,
       .symbol = 47,
       .price = 0.8f,
       .wt = 3,
       .full_weight = 3,
       .light_radius = 3,
       .blunt = 2,
       .edge = 255,
       .point = 1},
      {.kind = 200,
       .name = "Roundshield",
       .type = category_weapon,
       .symbol = 69,
       .price = 336,
       .wt = 6,
       .full_weight = 6,
       .light_radius = 13,
       .blunt = 2,
       .edge = 200,
       .point = 200,
       .skill = "SHIELD",
       .attack = 1,
       .defence = 6},
      {.kind = 233,
       .name = "\"K\xE4p\xE4l\xE4lauta\"-Fox trap",
       .type = category_tool,
       .esine = type_fox_trap,
       .special = sub_trap,
       .symbol = 60,
       .price = 8,
       .wt = 3,
       .full_weight = 3},
      {.kind = 294,
       .name = "Net",
       .type = category_tool,
       .special = sub_fishing_gear,
       .symbol = 35,
       .price = 144,
       .wt = 4,
       .full_weight = 4,
       .light_radius = 9,
       .blunt = 2,
       .skill = "NET"},
      {.kind = 318,
       .name = "Woodsman's axe",
       .type = category_weapon,
       .esine = type_woodsmans_axe,
       .symbol = 38,
       .price = 160,
       .wt = 6,
       .full_weight = 6,
       .light_radius = 10,
       .blunt = 4,
       .edge = 7,
       .point = 200,
       .skill = "AXE",
       .attack = 3,
       .defence = 1},
      {.kind = 353,
       .name = "Tree trunk",
       .type = category_timber,
       .special = sub_tree_trunk,
       .symbol = 41,
       .wt = 500,
       .full_weight = 500,
       .light_radius = -1},
      {.kind = 356,
       .name = "Stone-axe",
       .type = category_weapon,
       .esine = type_stone_axe,
       .symbol = 149,
       .price = 0.8f,
       .wt = 4,
       .full_weight = 4,
       .light_radius = 1,
       .blunt = 5,
       .edge = 2,
       .point = 200,
       .skill = "AXE",
       .attack = 2,
       .defence = 1},
      // fish
      {.kind = 213,
       .name = "Roach",
       .type = category_food,
       .esine = type_raw_fish,
       .symbol = 121,
       .price = 0.05f,
       .wt = 0.2f,
       .full_weight = 0.2f,
       .light_radius = 5,
       .blunt = 17,
       .edge = 5},
      {.kind = 214,
       .name = "Perch",
       .type = category_food,
       .esine = type_raw_fish,
       .symbol = 121,
       .price = 0.25f,
       .wt = 0.5f,
       .full_weight = 0.5f,
       .light_radius = 5,
       .blunt = 17,
       .edge = 2},
      // garments: the telling rows
      {.kind = 120,
       .name = "Linen undershirt",
       .type = category_clothing,
       .symbol = 81,
       .price = 80,
       .wt = 2.5f,
       .full_weight = 2.5f,
       .light_radius = 3,
       .edge = 2,
       .point = 1},
      {.kind = 140,
       .name = "Linen footrags",
       .type = category_clothing,
       .symbol = 83,
       .price = 8,
       .wt = 0.2f,
       .full_weight = 0.2f,
       .light_radius = 3,
       .edge = 2,
       .point = 1,
       .prot3 = 1},
      {.kind = 149,
       .name = "Woollen cloak",
       .type = category_clothing,
       .symbol = 80,
       .price = 56,
       .wt = 7,
       .full_weight = 7,
       .light_radius = 3,
       .blunt = 2,
       .edge = 2,
       .point = 1},
      {.kind = 170,
       .name = "Ring Shirt",
       .type = category_clothing,
       .symbol = 81,
       .price = 1200,
       .wt = 15,
       .full_weight = 15,
       .light_radius = 3,
       .blunt = 3,
       .edge = 5,
       .point = 3},
      {.kind = 179,
       .name = "Long Mail Hauberk",
       .type = category_clothing,
       .symbol = 81,
       .price = 3600,
       .wt = 30,
       .full_weight = 30,
       .light_radius = 3,
       .blunt = 3,
       .edge = 8,
       .point = 5},
      {.kind = 190,
       .name = "Iron Greaves",
       .type = category_clothing,
       .symbol = 83,
       .price = 1200,
       .wt = 9,
       .full_weight = 9,
       .light_radius = 3,
       .blunt = 7,
       .edge = 10,
       .point = 8},
      // weapons: the telling rows and the family rules
      {.kind = 250,
       .name = "Dagger",
       .type = category_weapon,
       .symbol = 70,
       .price = 160,
       .wt = 1,
       .full_weight = 1,
       .light_radius = 10,
       .edge = 2,
       .point = 4,
       .skill = "DAGGER",
       .attack = 1,
       .defence = 1},
      {.kind = 252,
       .name = "Throwing knife",
       .type = category_weapon,
       .symbol = 70,
       .price = 120,
       .wt = 1,
       .full_weight = 1,
       .light_radius = 10,
       .edge = 200,
       .point = 3,
       .skill = "DAGGER",
       .prot3 = 2},
      {.kind = 253,
       .name = "Small knife",
       .type = category_weapon,
       .esine = type_small_knife,
       .symbol = 70,
       .price = kAny,
       .wt = kAny,
       .full_weight = kAny,
       .light_radius = 10,
       .blunt = -1,
       .edge = -1,
       .point = -1,
       .skill = "DAGGER",
       .attack = -1,
       .defence = -1},
      {.kind = 257,
       .name = "Kaumolais knife",
       .type = category_weapon,
       .esine = type_hunting_knife,
       .symbol = 70,
       .price = kAny,
       .wt = kAny,
       .full_weight = kAny,
       .light_radius = 10,
       .blunt = -1,
       .edge = -1,
       .point = -1,
       .skill = "DAGGER",
       .attack = -1,
       .defence = -1},
      {.kind = 260, .name = "", .type = category_weapon, .symbol = 125, .light_radius = 10, .skill = "SWORD"},
      {.kind = 268,
       .name = "Battlesword",
       .type = category_weapon,
       .symbol = 125,
       .price = 1400,
       .wt = 8,
       .full_weight = 8,
       .light_radius = 10,
       .blunt = 5,
       .edge = 8,
       .point = 4,
       .skill = "SWORD",
       .attack = 5,
       .defence = 2},
      {.kind = 269,
       .name = "Club",
       .type = category_weapon,
       .symbol = 126,
       .price = 2,
       .wt = 3,
       .full_weight = 3,
       .light_radius = 10,
       .blunt = 3,
       .edge = 200,
       .point = 200,
       .skill = "CLUB",
       .attack = 3,
       .defence = 1},
      {.kind = 274,
       .name = "Throwing axe",
       .type = category_weapon,
       .symbol = 149,
       .price = kAny,
       .wt = kAny,
       .full_weight = kAny,
       .light_radius = 10,
       .blunt = -1,
       .edge = -1,
       .point = -1,
       .skill = "AXE",
       .attack = -1,
       .defence = -1,
       .prot3 = 3},
      {.kind = 276,
       .name = "Handaxe",
       .type = category_weapon,
       .esine = type_handaxe,
       .symbol = 149,
       .price = kAny,
       .wt = kAny,
       .full_weight = kAny,
       .light_radius = 10,
       .blunt = -1,
       .edge = -1,
       .point = -1,
       .skill = "AXE",
       .attack = -1,
       .defence = -1},
      {.kind = 278,
       .name = "Battleaxe",
       .type = category_weapon,
       .symbol = 149,
       .price = 640,
       .wt = 6,
       .full_weight = 6,
       .light_radius = 10,
       .blunt = 6,
       .edge = 9,
       .point = 6,
       .skill = "AXE",
       .attack = 4,
       .defence = 2},
      {.kind = 280,
       .name = "Grainflail",
       .type = category_weapon,
       .esine = type_flail,
       .symbol = 94,
       .price = kAny,
       .wt = kAny,
       .full_weight = kAny,
       .light_radius = 10,
       .blunt = -1,
       .edge = -1,
       .point = -1,
       .skill = "FLAIL",
       .attack = -1,
       .defence = -1},
      {.kind = 283,
       .name = "Javelin",
       .type = category_weapon,
       .special = sub_spear,
       .symbol = 95,
       .price = kAny,
       .wt = kAny,
       .full_weight = kAny,
       .light_radius = 10,
       .blunt = -1,
       .edge = -1,
       .point = -1,
       .skill = "SPEAR",
       .attack = -1,
       .defence = -1,
       .prot3 = 1},
      {.kind = 285,
       .name = "Spear",
       .type = category_weapon,
       .special = sub_spear,
       .symbol = 95,
       .price = 344,
       .wt = 5,
       .full_weight = 5,
       .light_radius = 10,
       .blunt = 4,
       .edge = 200,
       .point = 7,
       .skill = "SPEAR",
       .attack = 3,
       .defence = 2,
       .prot3 = 4},
      {.kind = 291,
       .name = "Northern spear",
       .type = category_weapon,
       .esine = type_northern_spear,
       .special = sub_spear,
       .symbol = 96,
       .price = kAny,
       .wt = kAny,
       .full_weight = kAny,
       .light_radius = 10,
       .blunt = -1,
       .edge = -1,
       .point = -1,
       .skill = "SPEAR",
       .attack = -1,
       .defence = -1,
       .prot3 = 4},
      {.kind = 295,
       .name = "Shortbow",
       .type = category_weapon,
       .special = sub_missile_launcher,
       .symbol = 146,
       .price = kAny,
       .wt = kAny,
       .full_weight = kAny,
       .light_radius = 9,
       .blunt = -1,
       .edge = -1,
       .point = -1,
       .skill = "BOW",
       .prot3 = 6},
      {.kind = 296,
       .name = "Longbow",
       .type = category_weapon,
       .special = sub_missile_launcher,
       .symbol = 146,
       .price = 80,
       .wt = 4,
       .full_weight = 4,
       .light_radius = 9,
       .blunt = 200,
       .edge = 200,
       .point = 8,
       .skill = "BOW",
       .prot3 = 7},
      {.kind = 298,
       .name = "Heavy Crossbow",
       .type = category_weapon,
       .special = sub_missile_launcher,
       .symbol = 146,
       .price = 400,
       .wt = 10,
       .full_weight = 10,
       .light_radius = 9,
       .blunt = 200,
       .edge = 200,
       .point = 9,
       .skill = "CROSSBOW",
       .prot3 = 8},
      {.kind = 299,
       .name = "Juniper bow",
       .type = category_weapon,
       .special = sub_missile_launcher,
       .symbol = 146,
       .price = kAny,
       .wt = kAny,
       .full_weight = kAny,
       .light_radius = 9,
       .blunt = -1,
       .edge = -1,
       .point = -1,
       .skill = "BOW",
       .prot3 = 5},
      // arrows
      {.kind = 302,
       .name = "Arrow",
       .type = category_weapon,
       .special = sub_missile,
       .symbol = 147,
       .price = kAny,
       .wt = 0.1f,
       .full_weight = 0.1f,
       .light_radius = 9,
       .point = 8,
       .skill = "BOW"},
      {.kind = 310,
       .name = "Arrow",
       .type = category_weapon,
       .special = sub_missile,
       .symbol = 147,
       .price = kAny,
       .wt = 0.1f,
       .full_weight = 0.1f,
       .light_radius = 9,
       .point = 8,
       .skill = "BOW"},
  };
  // The trace names the kind row, so a failing field can be read against the table above.
  for (const ExpectedKind& e : expected) {
    const ObjectRecord& r = object_kind_table[e.kind];
    SCOPED_TRACE(e.kind);
    EXPECT_STREQ(r.ocdescr, e.name);
    EXPECT_EQ(r.TYPE, e.type);
    EXPECT_EQ(r.ESINE, e.esine);
    EXPECT_EQ(r.SPECIAL, e.special);
    EXPECT_EQ(r.SYMBOL, e.symbol);
    if (e.price != kAny) {
      EXPECT_FLOAT_EQ(r.Price, e.price);
    }
    if (e.wt != kAny) {
      EXPECT_FLOAT_EQ(r.WT, e.wt);
      EXPECT_FLOAT_EQ(r.full_weight, e.full_weight);
    }
    // Tree trunk (row 353) is the row with -1: its radius is drawn, and any value from 1 to 5
    // passes.
    if (e.light_radius >= 0) {
      EXPECT_EQ(r.light_radius, e.light_radius);
    } else {
      EXPECT_TRUE(r.light_radius >= 1 && r.light_radius <= 5);
    }
    if (e.blunt >= 0) {
      EXPECT_EQ(r.blunt, e.blunt);
      EXPECT_EQ(r.edge, e.edge);
      EXPECT_EQ(r.point, e.point);
    }
    EXPECT_STREQ(r.Skill, e.skill);
    if (e.attack >= 0) {
      // Attack is packed in the low four bits and defence in the high four. For the Battlesword,
      // attack 5 and defence 2 give 5 | (2 << 4) = 37.
      EXPECT_EQ(r.attack_defence, e.attack | (e.defence << 4));
    }
    // For non-weapons the mask is 0, so both sides are 0 and Prot3 is not checked. For weapons the
    // whole byte must match, for example 4 for the Spear.
    EXPECT_EQ(r.Prot3 & (e.type == category_weapon ? 0xFF : 0), e.type == category_weapon ? e.prot3 : 0);
  }
}

TEST_F(KindBuild, GarmentsCarryTheirCoverageAndMaterial) {
  define_object_kinds();
  // Linen undershirt: class 22 covers 4..7 and 9..12; linen protects 0/2/1/2/0/3.
  const ObjectRecord& shirt = object_kind_table[120];
  // Coverage bits 0-7 go in Prot1 and bits 8-15 in Prot2. Cells 4-7 give Prot1 0xF0, and cells
  // 9-12 are Prot2 bits 1-4, giving 0x1E.
  EXPECT_EQ(shirt.Prot1, 0xF0);
  EXPECT_EQ(shirt.Prot2, 0x1E);
  EXPECT_EQ(shirt.Prot3, 0);
  // With the row's blunt 0, edge 2 and point 1, tear 2, squeeze 0 and warmth 3 complete linen's
  // six values in the order 0/2/1/2/0/3.
  EXPECT_EQ(shirt.tear, 2);
  EXPECT_EQ(shirt.squeeze, 0);
  EXPECT_EQ(shirt.warmth, 3);
  // Fur cloak: twice the fur base weight; class 4 covers 4 and 9..14.
  const ObjectRecord& cloak = object_kind_table[163];
  EXPECT_STREQ(cloak.ocdescr, "Fur cloak");
  EXPECT_FLOAT_EQ(cloak.WT, 14);
  // Cell 4 gives Prot1 0x10, and cells 9-14 are Prot2 bits 1-6, giving 0x7E.
  EXPECT_EQ(cloak.Prot1, 0x10);
  EXPECT_EQ(cloak.Prot2, 0x7E);
  // Iron Greaves: class 17 is the calf, bit 15.
  EXPECT_EQ(object_kind_table[190].Prot2, 0x80);
  EXPECT_EQ(object_kind_table[119].Prot1 | object_kind_table[119].Prot2, 0) << "a bandage covers nothing";
}

TEST_F(KindBuild, TheArmourListingHoldsBothDumpsOfTheLastBuild) {
  // Two builds run to show the listing is rewritten and not appended to. Two headers remain, and
  // the undershirt line appears twice, both from the last build.
  define_object_kinds();
  define_object_kinds();
  FILE* f = std::fopen("debug_armour.txt", "r");
  ASSERT_NE(f, nullptr);
  char line[128];
  int headers = 0, shirt = 0, coverage = 0;
  while (std::fgets(line, sizeof line, f)) {
    headers += std::strncmp(line, "armourdump (", 12) == 0;
    shirt += std::strcmp(line, "#120 Linen undershirt\n") == 0;
    // 240 is the undershirt's Prot1 0xF0; the bit string prints bit 0 first, so the high nibble
    // shows on the right.
    coverage += std::strcmp(line, "prot1:240 bits:00001111\n") == 0;
  }
  std::fclose(f);
  EXPECT_EQ(headers, 2) << "the first build's listing is gone";
  EXPECT_EQ(shirt, 2) << "the kind file of the first build lists it as well";
  EXPECT_GE(coverage, 1);
}

TEST_F(KindBuild, FishWeightsAreDrawnWithinTheirRanges) {
  // Seeding happens once in SetUp, so the 20 builds draw different weights. Pike's price must
  // track its weight, and salmon's must be 1.5 times its weight.
  for (int build = 0; build < 20; ++build) {
    define_object_kinds();
    const ObjectRecord& pike = object_kind_table[212];
    EXPECT_STREQ(pike.ocdescr, "Pike");
    EXPECT_TRUE(pike.WT >= 3 && pike.WT <= 6) << pike.WT;
    EXPECT_FLOAT_EQ(pike.Price, pike.WT);
    EXPECT_EQ(pike.octype, 3);
    EXPECT_EQ(pike.blunt, 18);
    const ObjectRecord& salmon = object_kind_table[218];
    EXPECT_TRUE(salmon.WT >= 2 && salmon.WT <= 6);
    EXPECT_FLOAT_EQ(salmon.Price, 1.5f * salmon.WT);
  }
}

TEST_F(KindBuild, FindKindByNameQualifiesWholeWords) {
  define_object_kinds();
  // Row 5 is given a name that contains "knife" but does not end with it, so the 30 draws with
  // mode 0 show such a row is never chosen.
  object_kind_table[5] = harness::object_named(6, "Knifeman");
  for (int draw = 0; draw < 30; ++draw) {
    int k = find_kind_by_name("knife", 0);
    ASSERT_GT(k, 0);
    const char* name = object_kind_table[k].ocdescr;
    size_t n = std::strlen(name);
    EXPECT_TRUE(n >= 5 && strcasecmp(name + n - 5, "knife") == 0) << name;
  }
  // With mode 1 the answers are fixed rows. Necklace is in both row 0 and row 11, yet 11 comes
  // back; an unknown or empty name gives 0.
  EXPECT_EQ(find_kind_by_name("knife", 1), 251);
  EXPECT_EQ(find_kind_by_name("Necklace", 1), 11) << "row 0 is never the answer";
  EXPECT_EQ(find_kind_by_name("Unicorn horn", 0), 0);
  EXPECT_EQ(find_kind_by_name("", 0), 0);
  // "*RANDOM*" picks any row whose name holds no '*'.
  int r = find_kind_by_name("*RANDOM*", 0);
  EXPECT_TRUE(r >= 0 && r < kObjectKindCount);
  EXPECT_EQ(std::strchr(object_kind_table[r].ocdescr, '*'), nullptr);
}

TEST_F(KindBuild, RandomKindGivesUpWhenNoRowQualifies) {
  clear_current_object();
  // Every row is set to the cleared record, so no row qualifies, and the random pick must return 0
  // instead of searching forever.
  for (ObjectRecord& r : object_kind_table) r = current_object;
  EXPECT_EQ(find_kind_by_name("*RANDOM*", 0), 0);
}

TEST_F(KindBuild, KindRecordByCode) {
  define_object_kinds();
  ObjectRecord out;
  EXPECT_STREQ(kind_record_by_code(&out, 490)->ocdescr, "Pike");
  for (int draw = 0; draw < 20; ++draw) {
    // kind_pick_random is set before each call because the call resets it to 0. Each random pick
    // must still carry the asked code 490 in ESINE.
    kind_pick_random = 1;
    kind_record_by_code(&out, 490);
    EXPECT_EQ(out.ESINE, 490);
    EXPECT_EQ(kind_pick_random, 0) << "the option lasts one call";
  }
  // out is given a record first to show that an unknown code blanks it to an empty name and
  // category_empty, and is not left as it was.
  out = harness::object_named(6, "Left over");
  kind_record_by_code(&out, 12345);
  EXPECT_STREQ(out.ocdescr, "");
  EXPECT_EQ(out.TYPE, category_empty);
  EXPECT_EQ(kind_index_by_code(331), 97);
  EXPECT_EQ(kind_index_by_code(12345), -1);
  EXPECT_EQ(kind_index_by_name("Pot", 3), 97);
  // The name lookup is case-sensitive: "pot" finds nothing and gives -1.
  EXPECT_EQ(kind_index_by_name("pot", 3), -1);
  EXPECT_EQ(kind_type_by_name("Bag"), 350);
}

TEST_F(KindBuild, PlantsStoredByNameNeverTakeBuiltInRows) {
  define_object_kinds();
  clear_current_object();
  current_object.TYPE = category_plant;
  std::snprintf(current_object.ocdescr, sizeof current_object.ocdescr, "%s", "");
  // An empty-named plant must not land on row 260, the built-in sword row with an empty name. It
  // takes row 1, the first free row.
  save_object(-1);
  EXPECT_EQ(object_kind_table[260].TYPE, category_weapon) << "the empty-named sword row stays";
  EXPECT_EQ(object_kind_table[1].TYPE, category_plant) << "the first free row";

  clear_current_object();
  current_object.TYPE = category_plant;
  std::snprintf(current_object.ocdescr, sizeof current_object.ocdescr, "Cloudberry");
  current_object.WT = 2;
  // Stored at weight 2, the plant's full_weight is raised to 2. A later save of CLOUDBERRY at
  // weight 3 matches it without case and overwrites the same row.
  save_object(-1);
  int row = kind_index_by_name("Cloudberry", 11);
  ASSERT_GT(row, 0);
  EXPECT_FLOAT_EQ(object_kind_table[row].full_weight, 2) << "raised to the weight";
  current_object.WT = 3;
  std::snprintf(current_object.ocdescr, sizeof current_object.ocdescr, "CLOUDBERRY");
  save_object(-1);
  EXPECT_FLOAT_EQ(object_kind_table[row].WT, 3) << "stored over its namesake";

  current_object.ESINE = 433;  // the root of the plant, of the same name
  // With ESINE 433 the same name does not replace the stored plant: its row keeps ESINE 0, and the
  // new record gets a row after it.
  save_object(-2);
  EXPECT_EQ(object_kind_table[row].ESINE, 0) << "a namesake of another type code is kept";
  EXPECT_EQ(kind_index_by_code(433) > row, true);
}

TEST(WaterObject, IsAScratchRecordOfWater) {
  ObjectRecord water;
  // No game, kind table or fixture is needed; the record is built from the argument alone, with
  // full_weight taken from it.
  make_water_object(&water, 2.5f);
  EXPECT_STREQ(water.ocdescr, "Water");
  EXPECT_EQ(water.ESINE, 55);
  EXPECT_EQ(water.Neste, 100);
  EXPECT_EQ(water.TYPE, category_empty);
  EXPECT_FLOAT_EQ(water.full_weight, 2.5f);
}

}  // namespace

namespace {

TEST(InitObj, BuildsListsAndWritesTheKinds) {
  harness::TempWorkDir dir;
  // The flora name file must be present before InitObj runs.
  harness::copy_game_file("messages/trv_uname_flora.txt");
  mkdir("HERO", 0755);
  // InitObj builds the kinds, writes both kind files and the create_objects.txt listing, and
  // leaves HERO as the kind directory.
  InitObj("HERO");
  EXPECT_EQ(harness::file_size("HERO/CONSTANT.OBJ"), 68800);
  EXPECT_EQ(harness::file_size("CONSTANT.OBJ"), 68800);
  FILE* f = std::fopen("create_objects.txt", "r");
  ASSERT_NE(f, nullptr);
  char line[128];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "create_objects\n");
  int listed = 0;
  // A line is counted only if it holds both '#' and " = ". With "\n\r" endings the stray '\r'
  // starts the next line, so a whole-line compare would not match; the listing must hold one such
  // line per kind row.
  while (std::fgets(line, sizeof line, f))
    if (std::strchr(line, '#') && std::strstr(line, " = ")) ++listed;  // lines end "\n\r"
  std::fclose(f);
  EXPECT_EQ(listed, kObjectKindCount);
  EXPECT_STREQ(kind_directory(), "HERO");
}

TEST(InitObjDeathTest, AnUnwritableKindFileEndsTheProgram) {
  // EXPECT_EXIT runs the block in a child process, so the exit with code 1 ends only the child;
  // the empty pattern accepts any error output.
  EXPECT_EXIT(
      {
        harness::TempWorkDir dir;
        harness::copy_game_file("messages/trv_uname_flora.txt");
        InitObj("NOWHERE");  // no such directory
      },
      ::testing::ExitedWithCode(1), "");
}

}  // namespace
