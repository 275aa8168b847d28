// The requirement rows, the matcher, and the ratings of chosen tools and used
// materials, checked on tables without a window.
#include <cstring>
#include <map>
#include <string>

#include "core/object_kinds.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "items/definitions.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items_fixture.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

// Fixture for the requirement tests; its helpers write rows, tools and materials straight into the
// shared tables, so each test starts from empty requirement lists and sets up only what it checks.
class Requirements : public ItemsTest {
 protected:
  // The base set-up runs first and the lists are cleared after it, so every test begins with a
  // cleared row 0: code 0, count 1 and at most 1000 pieces.
  void SetUp() override {
    ItemsTest::SetUp();
    clear_requirement_lists();
  }
  // Builds a loose record from the harness with its ESINE type and Skill set; the matcher cases
  // tell a dagger from an axe through the Skill text ("DAGGER", "AXE").
  static ObjectRecord record(int category, const char* name, int type = 0, const char* skill = "tuntematon") {
    ObjectRecord r = harness::object_named(category, name);
    r.ESINE = type;
    std::strncpy(r.Skill, skill, sizeof r.Skill - 1);
    return r;
  }
  // A unique object of that type and grade; its id.
  static int graded(int row, int category, const char* name, int type, int grade, float weight = 1.0f) {
    // The record lives in the unique object table at the given row, so calling this again with the
    // same row replaces the earlier tool; the tests that loop over cases reuse row 10 this way.
    const int id = thing(row, category, name, weight);
    unique_object_table[row].ESINE = type;
    set_quality_grade(grade, &unique_object_table[row]);
    return id;
  }
  // Goes through clear_requirement and add_requirement, as the game does, so the appended row gets
  // its default name and hint; tool_row below skips that path.
  static void add_row(int code, const char* name = "", const char* spec = "") {
    clear_requirement();
    current_requirement.code = code;
    std::strncpy(current_requirement.name, name, sizeof current_requirement.name - 1);
    std::strncpy(current_requirement.spec, spec, sizeof current_requirement.spec - 1);
    add_requirement();
  }
  // Writes straight into slot i of the list without appending, so no default name or hint is
  // filled; the returned reference lets a caller set more fields.
  static RequirementRow& tool_row(int i, int code, int tool_class, int chosen) {
    RequirementRow& r = requirement_list[i];
    r.code = code;
    r.tool_class = tool_class;
    r.chosen = chosen;
    return r;
  }
};

// A name starting with '+' appends its remainder to the default name after a space ("+of birch"
// gives "Tree trunk of birch"). An ordinary name replaces the default, and a specific-item row
// with no name takes its spec.
TEST_F(Requirements, AppendedRowsTakeTheirDefaultNamesAndHints) {
  struct Case {
    int code;
    const char* name;
    const char* spec;
    const char* expected_name;
    const char* expected_hint;
  };
  // The hints are copied into strings so the c_str pointers in the case table stay valid for the
  // whole loop.
  const std::string trunk_hint = requirement_default_hint(req_tree_trunk);
  const std::string oven_hint = requirement_default_hint(req_heated_fireplace);
  const Case cases[] = {
      {req_tree_trunk, "+of birch", "", "Tree trunk of birch", trunk_hint.c_str()},
      {req_heated_fireplace, "", "", "Heated fireplace", oven_hint.c_str()},
      {req_heated_fireplace, "+x", "", "Heated fireplace x", oven_hint.c_str()},
      {req_axe, "My own axe", "", "My own axe", ""},
      {req_specific_item, "", "*knife?", "*knife?", ""},
      {req_carcass, "", "", "Carcass", ""},
  };
  for (const Case& c : cases) {
    // Clearing before every case keeps the row under test in slot 0; the check on slot 1 then
    // shows that one append fills exactly one row.
    clear_requirement_lists();
    add_row(c.code, c.name, c.spec);
    EXPECT_STREQ(requirement_list[0].name, c.expected_name) << c.code;
    EXPECT_STREQ(requirement_list[0].hint, c.expected_hint) << c.code;
    EXPECT_EQ(requirement_list[1].code, 0);
  }
  // The carcass row gets the name "Carcass", while the name table gives "A specific item" for that
  // code.
  EXPECT_STREQ(requirement_name(req_carcass), "A specific item");
}

// The definition files name their rows; a name must lead to the lowest code the
// player would read it on, in capitals too, whichever table the name comes from.
TEST_F(Requirements, ANameLeadsToTheLowestCodeThatBearsIt) {
  // The object kinds are defined first so that requirement_name returns the names the game reads.
  define_object_kinds();
  std::map<std::string, int> first_code, first_code_in_capitals;
  // emplace keeps the first insertion for a key, so a name shared by several codes maps to the
  // lowest of them, which is the code the lookup must return.
  for (int code = 0; code < req_type_code_limit; ++code) {
    first_code.emplace(requirement_name(code), code);
    first_code_in_capitals.emplace(upper_copy(requirement_name(code)), code);
  }
  // A second argument of 0 looks names up as written; 1 is used with the names in capitals.
  for (const auto& [name, code] : first_code) EXPECT_EQ(requirement_code_by_name(name.c_str(), 0), code) << name;
  for (const auto& [name, code] : first_code_in_capitals)
    EXPECT_EQ(requirement_code_by_name(name.c_str(), 1), code) << name;
  // An unknown name gives 0, and so does an empty name.
  EXPECT_EQ(requirement_code_by_name("No such thing", 1), 0);
  EXPECT_EQ(requirement_code_by_name("", 1), 0);
}

TEST_F(Requirements, ClearedListsAndLookups) {
  // These are the values of a cleared row: code 0, count 1, max_pieces 1000. No container row
  // exists, so the container search gives -1.
  EXPECT_EQ(requirement_list[0].code, 0);
  EXPECT_EQ(requirement_list[0].count, 1);
  EXPECT_EQ(requirement_list[0].max_pieces, 1000);
  EXPECT_EQ(find_container_requirement(), -1);
  add_row(req_knife);
  add_row(req_leather);
  requirement_list[1].chosen = 77;
  // IdkohtaTarvike returns the slot of the first row with that code, which is 1 for the leather
  // here. LoydettyTarvike returns that row's chosen item, 77.
  EXPECT_EQ(IdkohtaTarvike(req_leather), 1);
  EXPECT_EQ(LoydettyTarvike(req_leather), 77);
  // A code that is on no row also gives 0, the same value as slot 0, and the call shows a message
  // saying so.
  EXPECT_EQ(IdkohtaTarvike(req_flail), 0);
  EXPECT_TRUE(harness::shown("Bug in IdkohtaTarvike"));
}

TEST_F(Requirements, TheMatcherFollowsItsRules) {
  ObjectRecord dagger = record(category_weapon, "Dagger", 0, "DAGGER");
  ObjectRecord axe = record(category_weapon, "Axe", 0, "AXE");
  ObjectRecord oak_log = record(category_timber, "Oak log");
  // The cases call this record spoiled meat. It fails both raw meat or fish and raw ingredients,
  // but it still meets raw meat.
  ObjectRecord meat = record(category_food, "Raw meat", type_raw_meat);
  meat.octype = 255;
  ObjectRecord club = record(category_weapon, "Club");
  ObjectRecord mail = record(category_clothing, "Chain mail shirt");
  ObjectRecord shirt = record(category_clothing, "Woollen shirt");
  struct Case {
    const char* what;
    const ObjectRecord* item;
    int code;
    int met;
  };
  const Case cases[] = {
      {"dagger", &dagger, req_knife, 1},
      {"dagger", &dagger, req_cutting_weapon, 1},
      {"dagger", &dagger, req_cutting_weapon_or_hand, 1},
      {"axe", &axe, req_axe, 1},
      {"axe", &axe, req_cutting_weapon, 1},
      {"axe", &axe, req_cutting_weapon_or_hand, 1},
      {"axe", &axe, req_ice_breaker, 1},
      {"axe", &axe, req_knife, 0},
      {"oak log", &oak_log, req_log, 1},
      {"oak log", &oak_log, req_tree_trunk, 0},
      {"spoiled meat", &meat, req_raw_meat_or_fish, 0},
      {"spoiled meat", &meat, req_raw_ingredients, 0},
      {"spoiled meat", &meat, req_raw_meat, 1},
      {"club", &club, req_threshing_tool, 1},
      {"chain mail", &mail, req_cloth, 0},
      {"woollen shirt", &shirt, req_cloth, 1},
  };
  // item_meets_requirement returns 1 or 0, so each case compares that value exactly.
  for (const Case& c : cases) EXPECT_EQ(item_meets_requirement(c.code, *c.item), c.met) << c.what << " " << c.code;

  struct Floating {
    const char* name;
    int expected;
  };
  for (const Floating& f : {Floating{"Chain mail shirt", 0}, Floating{"Woollen shirt", 1}}) {
    // Both records go to row 300 in turn. Chain mail does not float and the woollen shirt does,
    // the same split the cloth cases show.
    const int id = thing(300, category_clothing, f.name);
    EXPECT_EQ(item_floats(id) != 0, f.expected != 0) << f.name;
  }
}

TEST_F(Requirements, ConditionsOfTheSurroundings) {
  struct Case {
    int month;
    int met;
    const char* message;
  };
  for (const Case& c : {Case{5, 0, "The weather doesn't suit the task. It's too warm and humid"},
                        Case{10, 1, "weather now is suitable"}}) {
    // Month 5 refuses dry cold weather and gives the warm and humid message; month 10 meets it.
    // Each case clears the shown lines first, so the message check sees only this call.
    player_record.month = static_cast<uint8_t>(c.month);
    harness::forget_shown();
    // An empty record is enough, because these condition rows are decided by the surroundings and
    // not by the item.
    EXPECT_EQ(item_meets_requirement(req_dry_cold_weather, ObjectRecord{}), c.met) << c.month;
    EXPECT_TRUE(harness::shown(c.message)) << c.month;
  }
  // The terrain table is built for the current month, which is 10 after the loop, before any tile
  // is set.
  build_terrain_table(player_record.month);
  set_terrain(player_x, player_y, terrain_inside_of_a_building);
  set_terrain(player_x + 1, player_y, terrain_inside_of_a_building);
  harness::forget_shown();
  // With the player's tile and its east neighbour both inside a building, the drying place is
  // refused with the outside message. When only the player's tile is turned to ground, the row is
  // met.
  EXPECT_EQ(item_meets_requirement(req_drying_place, ObjectRecord{}), 0);
  EXPECT_TRUE(harness::shown("You should be outside of the building!"));
  set_terrain(player_x, player_y, terrain_ground);
  EXPECT_EQ(item_meets_requirement(req_drying_place, ObjectRecord{}), 1);
  // Both tiles go back to 0, so later code does not see a building at the player's place.
  set_terrain(player_x, player_y, 0);
  set_terrain(player_x + 1, player_y, 0);
}

TEST_F(Requirements, SuitabilityOfATypeForEachToolClass) {
  // The six axes, then a knife for any other type code.
  const int types[] = {type_broad_axe,     type_carving_axe, type_woodsmans_axe, type_stone_axe,
                       type_splitting_axe, type_handaxe,     type_knife};
  struct Case {
    int tool_class;
    int percent[7];
  };
  // clang-format off
  const Case cases[] = {
      //  class                       broad carv wood stone split hand other
      {req_axe,                      {40,  70,  60,  20,  45,  100, 10}},
      {req_broad_axe,                {100, 70,  40,  20,  35,  60,  50}},
      {req_carving_axe,              {60,  100, 40,  30,  55,  70,  50}},
      {req_woodsmans_axe,            {50,  40,  100, 35,  65,  80,  30}},
      {req_stone_axe,                {50,  50,  50,  100, 50,  50,  50}},
      {req_splitting_axe,            {80,  70,  90,  5,   100, 50,  50}},
      {req_handaxe,                  {40,  70,  60,  20,  45,  100, 10}},
      {0,                            {100, 100, 100, 100, 100, 100, 100}},
      {req_cutting_weapon_or_hand,   {100, 100, 100, 100, 100, 100, 100}},
      {req_small_knife,              {60,  60,  60,  60,  60,  60,  60}},
      {req_flail,                    {50,  50,  50,  50,  50,  50,  50}},
      {req_shovel,                   {30,  30,  30,  30,  30,  30,  30}},
      {req_knife,                    {50,  50,  50,  50,  50,  50,  100}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each class is rated against each of the seven types. For example, a splitting-axe class with
    // a stone axe gives 5, and a broad-axe class with a broad axe gives 100.
    for (int i = 0; i < 7; ++i) {
      ObjectRecord item{};
      item.ESINE = types[i];
      EXPECT_EQ(tool_suitability(c.tool_class, item), c.percent[i])
          << "class " << c.tool_class << ", type " << types[i];
    }
  }
  struct Own {
    int tool_class, type;
  };
  // Each of these classes rates its own type 100, and the shovel class rates both shovel types
  // 100.
  for (const Own& o : {Own{req_small_knife, type_small_knife}, Own{req_flail, type_flail}, Own{req_shovel, type_shovel},
                       Own{req_shovel, type_shovel_310}}) {
    ObjectRecord item{};
    item.ESINE = o.type;
    EXPECT_EQ(tool_suitability(o.tool_class, item), 100) << "class " << o.tool_class << ", type " << o.type;
  }
  // A tool row with no tool chosen counts 40 in a hundred.
  clear_requirement_lists();
  // A row whose chosen item is 0 has no tool to rate and still counts 40.
  tool_row(0, req_axe, req_axe, 0);
  EXPECT_EQ(row_tool_suitability(0), 40);
}

TEST_F(Requirements, HandinessBandsOfTheSuitability) {
  // Grade 3 tools: the tool grade is the handiness itself, the usability the
  // suitability, and the remark names the handiness. Neighbouring rows name
  // their tools apart, since a remark said twice in a row is shown once.
  struct Case {
    int tool_class, type;
    const char* name;
    int suitability, handiness;
    const char* remark;  // nothing for the right tool
  };
  const Case cases[] = {
      {req_splitting_axe, type_stone_axe, "Stone axe", 5, 1, "The stone axe is a very unhandy tool here."},
      {req_axe, type_stone_axe, "Flint axe", 20, 1, "The flint axe is a very unhandy tool here."},
      {req_carving_axe, type_stone_axe, "Stone axe", 30, 2, "The stone axe is an awkward tool here."},
      {req_axe, type_broad_axe, "Broad axe", 40, 2, "The broad axe is an awkward tool here."},
      {req_axe, type_splitting_axe, "Splitting axe", 45, 3, "The splitting axe is a tolerable tool here."},
      {req_axe, type_woodsmans_axe, "Woodsman's axe", 60, 3, "The woodsman's axe is a tolerable tool here."},
      {req_woodsmans_axe, type_splitting_axe, "Splitting axe", 65, 4, "The splitting axe is a satisfactory tool here."},
      {req_splitting_axe, type_broad_axe, "Broad axe", 80, 4, "The broad axe is a satisfactory tool here."},
      {req_splitting_axe, type_woodsmans_axe, "Woodsman's axe", 90, 5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suitability);
    // Every tool here has grade 3, so the handiness bands appear without any grade adjustment.
    const int tool = graded(10, category_weapon, c.name, c.type, 3);
    clear_requirement_lists();
    tool_row(0, req_axe, c.tool_class, tool);
    harness::forget_shown();
    // In these cases the bands are 5 and 20 giving handiness 1, 30 and 40 giving 2, 45 and 60
    // giving 3, and 65 and 80 giving 4. A suitability of 90 gives 5 and no remark.
    EXPECT_EQ(rate_chosen_tools(), c.suitability);
    EXPECT_EQ(tool_grade, c.handiness);
    if (c.remark) {
      EXPECT_TRUE(harness::shown(c.remark)) << testing::PrintToString(harness::shown_lines());
    } else {
      EXPECT_TRUE(harness::shown_lines().empty()) << testing::PrintToString(harness::shown_lines());
    }
  }
}

TEST_F(Requirements, ToolRatings) {
  const int broad = graded(10, category_weapon, "Broad axe", type_broad_axe, 4);
  const int stone = graded(11, category_weapon, "Stone axe", type_stone_axe, 3);
  // Rough tools on either side of the awkward and tolerable handiness, and
  // the right tool when it is rough.
  const int rough_splitting = graded(13, category_weapon, "Splitting axe", type_splitting_axe, 2);
  const int rough_broad = graded(14, category_weapon, "Broad axe", type_broad_axe, 2);
  const int rough_woodsmans = graded(15, category_weapon, "Woodsman's axe", type_woodsmans_axe, 2);
  struct Case {
    int tool;
    int usability;
    int grade;
    const char* remark;
    int tool_class = req_splitting_axe;
  };
  for (const Case& c :
       {Case{broad, 90, 5, "The broad axe is a satisfactory tool here and its"},
        Case{stone, 5, 1, "The stone axe is a very unhandy tool here."},
        Case{rough_splitting, 35, 2, "The splitting axe is a tolerable tool here but suffers from rough quality.",
             req_axe},
        Case{rough_broad, 30, 1, "The broad axe is an awkward tool here and, what is worse, of rough quality.",
             req_axe},
        Case{rough_woodsmans, 80, 4, "The woodsman's axe is the right tool here but suffers from rough quality."}}) {
    SCOPED_TRACE(c.remark);
    clear_requirement_lists();
    // Usability and grade are reset to 100 and 5 before each case. The leather-only check below
    // shows that, with no tool row, they come back unchanged.
    tool_usability = 100;
    tool_grade = 5;
    tool_row(0, req_axe, c.tool_class, c.tool);
    harness::forget_shown();
    // A tool's grade shifts its rating in these cases. The grade 4 broad axe rises from 80 and
    // handiness 4 to 90 and 5. The grade 2 axes drop by 10 and one band, for example the broad axe
    // from 40 and 2 to 30 and 1.
    EXPECT_EQ(rate_chosen_tools(), c.usability);
    EXPECT_EQ(tool_grade, c.grade);
    EXPECT_TRUE(harness::shown(c.remark)) << testing::PrintToString(harness::shown_lines());
  }

  clear_requirement_lists();
  tool_usability = 100;
  tool_grade = 5;
  add_row(req_leather);
  EXPECT_EQ(rate_chosen_tools(), 100);
  EXPECT_EQ(tool_grade, 5);

  const int knife = graded(12, category_weapon, "Knife", type_knife, 3);
  clear_requirement_lists();
  // The same grade 3 knife fills two rows. It rates 60 for the small-knife class and 10 for the
  // axe class, and the remark reports the one step where it is very unhandy.
  tool_row(0, req_knife, req_small_knife, knife);
  tool_row(1, req_knife, req_axe, knife);
  harness::forget_shown();
  rate_chosen_tools();
  EXPECT_TRUE(harness::shown("For one step that knife is a very unhandy tool."));
}

TEST_F(Requirements, MaterialRatings) {
  const int good = graded(20, category_carcass, "Leather", type_leather, 4);
  const int poor = graded(21, category_carcass, "Leather", type_leather, 1);
  const int stake = graded(22, category_timber, "Wooden stake", type_wooden_stake, 4);
  // Each row is zeroed before its fields are set, so nothing left from an earlier row carries
  // over, including the noquality flag.
  auto used = [](int i, int code, int chosen, float weight, int count, int noquality = 0) {
    used_item_list[i] = {};
    used_item_list[i].code = code;
    used_item_list[i].chosen = chosen;
    used_item_list[i].weight = weight;
    used_item_list[i].count = count;
    used_item_list[i].noquality = static_cast<uint8_t>(noquality);
  };
  clear_requirement_lists();
  used(0, req_leather, good, 2.0f, 1);
  used(1, req_leather, poor, 1.0f, 1);
  rate_materials();
  // The result matches a mean of grades weighted by weight: (4*2 + 1*1)/3 = 3. With the poor
  // leather at weight 2 it becomes (8 + 2)/4 = 2.5, which rounds down to 2.
  EXPECT_EQ(material_grade, 3);
  used(1, req_leather, poor, 2.0f, 1);
  rate_materials();
  EXPECT_EQ(material_grade, 2) << "the weight grade of 2.5 is rounded down";
  used(1, req_leather, poor, 1.0f, 1);
  // Adding a stake of grade 4 with no weight lifts the result from 3 to 4.
  used(2, req_wooden_stake, stake, 0, 1);
  rate_materials();
  EXPECT_EQ(material_grade, 4);
  clear_requirement_lists();
  // The first poor leather is marked noquality. With that row and another poor leather, the rating
  // comes out as 5.
  used(0, req_leather, poor, 1.0f, 1, 1);
  used(1, req_leather, poor, 1.0f, 1);
  rate_materials();
  EXPECT_EQ(material_grade, 5);
}

TEST_F(Requirements, HidesOfTwoKindsMakeAMixedGarment) {
  // The two hides share a name and differ only in Skill ("elk" and "fox"). Combining them gives
  // the Skill "mixed" and a weight of 3 + 1 = 4.
  const int elk = thing(30, category_carcass, "Animal hide", 3.0f);
  const int fox = thing(31, category_carcass, "Animal hide", 1.0f);
  std::strcpy(unique_object_table[30].Skill, "elk");
  std::strcpy(unique_object_table[31].Skill, "fox");
  clear_requirement_lists();
  for (int i = 0; i < 2; ++i) {
    used_item_list[i].code = req_animal_hide;
    used_item_list[i].chosen = i == 0 ? elk : fox;
    used_item_list[i].count = 1;
  }
  ObjectRecord garment{};
  combine_clothing_materials(&garment, 0, nullptr);
  EXPECT_STREQ(garment.Skill, "mixed");
  EXPECT_FLOAT_EQ(garment.WT, 4.0f);
}

}  // namespace
