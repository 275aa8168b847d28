// The kind table build, the built-in kinds and the lookups by name and code.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "gameflow/gameflow.h"
#include "support/harness.h"

namespace {

long file_size(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

ObjectRecord named(uint8_t type, const char* name) {
    ObjectRecord r;
    clear_object_record(&r);
    r.TYPE = type;
    std::snprintf(r.ocdescr, sizeof r.ocdescr, "%s", name);
    return r;
}

// Builds the table in a temporary character directory "HERO".
class KindBuild : public ::testing::Test {
protected:
    void SetUp() override {
        mkdir("HERO", 0755);
        set_kind_directory("HERO");
        std::srand(7);
    }
    harness::TempWorkDir dir;
};

TEST_F(KindBuild, WritesBothKindFilesWhole) {
    define_object_kinds();
    EXPECT_EQ(file_size("HERO/CONSTANT.OBJ"), 68800);
    EXPECT_EQ(file_size("CONSTANT.OBJ"), 68800);
    int built = 0;
    for (uint8_t b : kind_row_built_in) built += b;
    // Row 0, 56 kinds set directly, 9 fish, 71 garments, 52 weapons (the net among
    // them) and 9 arrows.
    EXPECT_EQ(built, 197);
}

TEST_F(KindBuild, BuiltInRowsReplaceTheFileAndOthersStay) {
    static ObjectRecord rows[kObjectKindCount];
    for (ObjectRecord& r : rows) r = ObjectRecord{};
    rows[5] = named(11, "Cloudberry");
    rows[25] = named(6, "Something else");
    FILE* f = std::fopen("HERO/CONSTANT.OBJ", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(rows, sizeof rows, 1, f);
    std::fclose(f);
    define_object_kinds();
    EXPECT_STREQ(object_kind_table[5].ocdescr, "Cloudberry");
    EXPECT_STREQ(object_kind_table[25].ocdescr, "Wooden cup");
    EXPECT_STREQ(object_kind_table[6].ocdescr, "") << "read from the file, not blanked";
}

struct ExpectedKind {
    int kind;
    const char* name;
    int type, esine, special, symbol;
    float price, wt, full_weight;
    int light_radius;
    int blunt, edge, point;
    const char* skill;
    int attack, defence;
    int prot3;
};

constexpr float kAny = -1;  // value drawn or derived at each build

TEST_F(KindBuild, QuotedKindsComeOutAsQuoted) {
    define_object_kinds();
    const ExpectedKind expected[] = {
        // jewellery, containers, food, ropes, lights, tools
        {0, "Necklace", 10, 0, 0, 119, 224, 1, 1, 5, 0, 0, 0, "tuntematon", 0, 0, 0},
        {11, "Necklace", 10, 0, 0, 119, 224, 1, 1, 5, 0, 0, 0, "tuntematon", 0, 0, 0},
        {24, "Wooden mug", 3, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, "tuntematon", 0, 0, 0},
        {26, "Wooden bowl", 3, 351, 0, 29, 8, 0.5f, 4, 0, 0, 0, 0, "tuntematon", 0, 0, 0},
        {42, "Wheat bread", 7, 0, 0, 148, 0.5f, 1.5f, 1.5f, 5, 0, 0, 0, "tuntematon", 0, 0, 0},
        {90, "Tallow Candle", 6, 0, 14, 5, 0.3f, 0.1f, 0.1f, 1, 0, 0, 0, "tuntematon", 0, 0, 0},
        {97, "Pot", 3, 331, 100, 30, 224, 1, 6, 3, 0, 0, 0, "tuntematon", 0, 0, 0},
        {101, "Ski stick", 6, 0, 41, 47, 0.8f, 3, 3, 3, 2, 255, 1, "tuntematon", 0, 0, 0},
        {200, "Roundshield", 1, 0, 0, 69, 336, 6, 6, 13, 2, 200, 200, "SHIELD", 1, 6, 0},
        {233, "\"K\xE4p\xE4l\xE4lauta\"-Fox trap", 6, 800, 12, 60, 8, 3, 3, 0, 0, 0, 0, "tuntematon", 0, 0, 0},
        {294, "Net", 6, 0, 1, 35, 144, 4, 4, 9, 2, 0, 0, "NET", 0, 0, 0},
        {318, "Woodsman's axe", 1, 102, 0, 38, 160, 6, 6, 10, 4, 7, 200, "AXE", 3, 1, 0},
        {353, "Tree trunk", 8, 0, 20, 41, 0, 500, 500, -1, 0, 0, 0, "tuntematon", 0, 0, 0},
        {356, "Stone-axe", 1, 103, 0, 149, 0.8f, 4, 4, 1, 5, 2, 200, "AXE", 2, 1, 0},
        // fish
        {213, "Roach", 7, 490, 0, 121, 0.05f, 0.2f, 0.2f, 5, 17, 5, 0, "tuntematon", 0, 0, 0},
        {214, "Perch", 7, 490, 0, 121, 0.25f, 0.5f, 0.5f, 5, 17, 2, 0, "tuntematon", 0, 0, 0},
        // garments: the telling rows
        {120, "Linen undershirt", 2, 0, 0, 81, 80, 2.5f, 2.5f, 3, 0, 2, 1, "tuntematon", 0, 0, 0},
        {140, "Linen footrags", 2, 0, 0, 83, 8, 0.2f, 0.2f, 3, 0, 2, 1, "tuntematon", 0, 0, 1},
        {149, "Woollen cloak", 2, 0, 0, 80, 56, 7, 7, 3, 2, 2, 1, "tuntematon", 0, 0, 0},
        {170, "Ring Shirt", 2, 0, 0, 81, 1200, 15, 15, 3, 3, 5, 3, "tuntematon", 0, 0, 0},
        {179, "Long Mail Hauberk", 2, 0, 0, 81, 3600, 30, 30, 3, 3, 8, 5, "tuntematon", 0, 0, 0},
        {190, "Iron Greaves", 2, 0, 0, 83, 1200, 9, 9, 3, 7, 10, 8, "tuntematon", 0, 0, 0},
        // weapons: the telling rows and the family rules
        {250, "Dagger", 1, 0, 0, 70, 160, 1, 1, 10, 0, 2, 4, "DAGGER", 1, 1, 0},
        {252, "Throwing knife", 1, 0, 0, 70, 120, 1, 1, 10, 0, 200, 3, "DAGGER", 0, 0, 2},
        {253, "Small knife", 1, 150, 0, 70, kAny, kAny, kAny, 10, -1, -1, -1, "DAGGER", -1, -1, 0},
        {257, "Kaumolais knife", 1, 152, 0, 70, kAny, kAny, kAny, 10, -1, -1, -1, "DAGGER", -1, -1, 0},
        {260, "", 1, 0, 0, 125, 0, 0, 0, 10, 0, 0, 0, "SWORD", 0, 0, 0},
        {268, "Battlesword", 1, 0, 0, 125, 1400, 8, 8, 10, 5, 8, 4, "SWORD", 5, 2, 0},
        {269, "Club", 1, 0, 0, 126, 2, 3, 3, 10, 3, 200, 200, "CLUB", 3, 1, 0},
        {274, "Throwing axe", 1, 0, 0, 149, kAny, kAny, kAny, 10, -1, -1, -1, "AXE", -1, -1, 3},
        {276, "Handaxe", 1, 105, 0, 149, kAny, kAny, kAny, 10, -1, -1, -1, "AXE", -1, -1, 0},
        {278, "Battleaxe", 1, 0, 0, 149, 640, 6, 6, 10, 6, 9, 6, "AXE", 4, 2, 0},
        {280, "Grainflail", 1, 140, 0, 94, kAny, kAny, kAny, 10, -1, -1, -1, "FLAIL", -1, -1, 0},
        {283, "Javelin", 1, 0, 2, 95, kAny, kAny, kAny, 10, -1, -1, -1, "SPEAR", -1, -1, 1},
        {285, "Spear", 1, 0, 2, 95, 344, 5, 5, 10, 4, 200, 7, "SPEAR", 3, 2, 4},
        {291, "Northern spear", 1, 700, 2, 96, kAny, kAny, kAny, 10, -1, -1, -1, "SPEAR", -1, -1, 4},
        {295, "Shortbow", 1, 0, 5, 146, kAny, kAny, kAny, 9, -1, -1, -1, "BOW", 0, 0, 6},
        {296, "Longbow", 1, 0, 5, 146, 80, 4, 4, 9, 200, 200, 8, "BOW", 0, 0, 7},
        {298, "Heavy Crossbow", 1, 0, 5, 146, 400, 10, 10, 9, 200, 200, 9, "CROSSBOW", 0, 0, 8},
        {299, "Juniper bow", 1, 0, 5, 146, kAny, kAny, kAny, 9, -1, -1, -1, "BOW", 0, 0, 5},
        // arrows
        {302, "Arrow", 1, 0, 6, 147, kAny, 0.1f, 0.1f, 9, 0, 0, 8, "BOW", 0, 0, 0},
        {310, "Arrow", 1, 0, 6, 147, kAny, 0.1f, 0.1f, 9, 0, 0, 8, "BOW", 0, 0, 0},
    };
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
            EXPECT_EQ(r.attack_defence, e.attack | (e.defence << 4));
        }
        EXPECT_EQ(r.Prot3 & (e.type == 1 ? 0xFF : 0), e.type == 1 ? e.prot3 : 0);
    }
}

TEST_F(KindBuild, GarmentsCarryTheirCoverageAndMaterial) {
    define_object_kinds();
    // Linen undershirt: class 22 covers 4..7 and 9..12; linen protects 0/2/1/2/0/3.
    const ObjectRecord& shirt = object_kind_table[120];
    EXPECT_EQ(shirt.Prot1, 0xF0);
    EXPECT_EQ(shirt.Prot2, 0x1E);
    EXPECT_EQ(shirt.Prot3, 0);
    EXPECT_EQ(shirt.tear, 2);
    EXPECT_EQ(shirt.squeeze, 0);
    EXPECT_EQ(shirt.warmth, 3);
    // Fur cloak: twice the fur base weight; class 4 covers 4 and 9..14.
    const ObjectRecord& cloak = object_kind_table[163];
    EXPECT_STREQ(cloak.ocdescr, "Fur cloak");
    EXPECT_FLOAT_EQ(cloak.WT, 14);
    EXPECT_EQ(cloak.Prot1, 0x10);
    EXPECT_EQ(cloak.Prot2, 0x7E);
    // Iron Greaves: class 17 is the calf, bit 15.
    EXPECT_EQ(object_kind_table[190].Prot2, 0x80);
    EXPECT_EQ(object_kind_table[119].Prot1 | object_kind_table[119].Prot2, 0) << "a bandage covers nothing";
}

TEST_F(KindBuild, TheArmourListingHoldsBothDumpsOfTheLastBuild) {
    define_object_kinds();
    define_object_kinds();
    FILE* f = std::fopen("debug_armour.txt", "r");
    ASSERT_NE(f, nullptr);
    char line[128];
    int headers = 0, shirt = 0, coverage = 0;
    while (std::fgets(line, sizeof line, f)) {
        headers += std::strncmp(line, "armourdump (", 12) == 0;
        shirt += std::strcmp(line, "#120 Linen undershirt\n") == 0;
        coverage += std::strcmp(line, "prot1:240 bits:00001111\n") == 0;
    }
    std::fclose(f);
    EXPECT_EQ(headers, 2) << "the first build's listing is gone";
    EXPECT_EQ(shirt, 2) << "the kind file of the first build lists it as well";
    EXPECT_GE(coverage, 1);
}

TEST_F(KindBuild, FishWeightsAreDrawnWithinTheirRanges) {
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
    object_kind_table[5] = named(6, "Knifeman");
    for (int draw = 0; draw < 30; ++draw) {
        int k = find_kind_by_name("knife", 0);
        ASSERT_GT(k, 0);
        const char* name = object_kind_table[k].ocdescr;
        size_t n = std::strlen(name);
        EXPECT_TRUE(n >= 5 && strcasecmp(name + n - 5, "knife") == 0) << name;
    }
    EXPECT_EQ(find_kind_by_name("knife", 1), 251);
    EXPECT_EQ(find_kind_by_name("Necklace", 1), 11) << "row 0 is never the answer";
    EXPECT_EQ(find_kind_by_name("Unicorn horn", 0), 0);
    EXPECT_EQ(find_kind_by_name("", 0), 0);
    int r = find_kind_by_name("*RANDOM*", 0);
    EXPECT_TRUE(r >= 0 && r < kObjectKindCount);
    EXPECT_EQ(std::strchr(object_kind_table[r].ocdescr, '*'), nullptr);
}

TEST_F(KindBuild, RandomKindGivesUpWhenNoRowQualifies) {
    clear_current_object();
    for (ObjectRecord& r : object_kind_table) r = current_object;
    EXPECT_EQ(find_kind_by_name("*RANDOM*", 0), 0);
}

TEST_F(KindBuild, KindRecordByCode) {
    define_object_kinds();
    ObjectRecord out;
    EXPECT_STREQ(kind_record_by_code(&out, 490)->ocdescr, "Pike");
    for (int draw = 0; draw < 20; ++draw) {
        kind_pick_random = 1;
        kind_record_by_code(&out, 490);
        EXPECT_EQ(out.ESINE, 490);
        EXPECT_EQ(kind_pick_random, 0) << "the option lasts one call";
    }
    out = named(6, "Left over");
    kind_record_by_code(&out, 12345);
    EXPECT_STREQ(out.ocdescr, "");
    EXPECT_EQ(out.TYPE, category_empty);
    EXPECT_EQ(kind_index_by_code(331), 97);
    EXPECT_EQ(kind_index_by_code(12345), -1);
    EXPECT_EQ(kind_index_by_name("Pot", 3), 97);
    EXPECT_EQ(kind_index_by_name("pot", 3), -1);
    EXPECT_EQ(kind_type_by_name("Bag"), 350);
}

TEST_F(KindBuild, PlantsStoredByNameNeverTakeBuiltInRows) {
    define_object_kinds();
    clear_current_object();
    current_object.TYPE = category_plant;
    std::snprintf(current_object.ocdescr, sizeof current_object.ocdescr, "%s", "");
    save_object(-1);
    EXPECT_EQ(object_kind_table[260].TYPE, category_weapon) << "the empty-named sword row stays";
    EXPECT_EQ(object_kind_table[1].TYPE, category_plant) << "the first free row";

    clear_current_object();
    current_object.TYPE = category_plant;
    std::snprintf(current_object.ocdescr, sizeof current_object.ocdescr, "Cloudberry");
    current_object.WT = 2;
    save_object(-1);
    int row = kind_index_by_name("Cloudberry", 11);
    ASSERT_GT(row, 0);
    EXPECT_FLOAT_EQ(object_kind_table[row].full_weight, 2) << "raised to the weight";
    current_object.WT = 3;
    std::snprintf(current_object.ocdescr, sizeof current_object.ocdescr, "CLOUDBERRY");
    save_object(-1);
    EXPECT_FLOAT_EQ(object_kind_table[row].WT, 3) << "stored over its namesake";

    current_object.ESINE = 433;  // the root of the plant, of the same name
    save_object(-2);
    EXPECT_EQ(object_kind_table[row].ESINE, 0) << "a namesake of another type code is kept";
    EXPECT_EQ(kind_index_by_code(433) > row, true);
}

TEST(WaterObject, IsAScratchRecordOfWater) {
    ObjectRecord water;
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
    mkdir("HERO", 0755);
    InitObj("HERO");
    EXPECT_EQ(file_size("HERO/CONSTANT.OBJ"), 68800);
    EXPECT_EQ(file_size("CONSTANT.OBJ"), 68800);
    FILE* f = std::fopen("create_objects.txt", "r");
    ASSERT_NE(f, nullptr);
    char line[128];
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "create_objects\n");
    int listed = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strchr(line, '#') && std::strstr(line, " = ")) ++listed;  // lines end "\n\r"
    std::fclose(f);
    EXPECT_EQ(listed, kObjectKindCount);
    EXPECT_STREQ(kind_directory(), "HERO");
}

TEST(InitObjDeathTest, AnUnwritableKindFileEndsTheProgram) {
    EXPECT_EXIT(
        {
            harness::TempWorkDir dir;
            InitObj("NOWHERE");  // no such directory
        },
        ::testing::ExitedWithCode(1), "");
}

}  // namespace
