// Food and drink: nutrition values, energy capacities, the meat cut, eating,
// drinking, filled containers and food that spoils in the pack.
#include <sys/stat.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/spoilage.h"
#include "core/timed_activity.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items_fixture.h"
#include "items/selection_codes.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

// Packs the test's carbohydrate, fat, protein and liquid percentages into the blunt, edge, point
// and Neste bytes, which for food hold its composition; left at zero, they let ravinto fall back
// to a default row by type or name.
ObjectRecord food_record(int type, const char* name, float weight, int c = 0, int f = 0, int p = 0, int liquid = 0) {
  ObjectRecord r = harness::object_named(category_food, name);
  r.ESINE = type;
  r.WT = r.full_weight = weight;
  r.blunt = static_cast<uint8_t>(c);
  r.edge = static_cast<uint8_t>(f);
  r.point = static_cast<uint8_t>(p);
  r.Neste = static_cast<uint8_t>(liquid);
  return r;
}

// Each row gives composition and energy to expect. Elk with 0/3/21 gives 9×3 + 4×21 = 111 kcal per
// 100 g, 555 per lb and 555 for its 1.0 lb. Barley flour at 55/2/9 gives 220 + 18 + 36 = 274 per
// 100 g and 2740 for 2.0 lb.
TEST(Nutrition, ValuesAndDefaultsOfRecords) {
  struct Case {
    ObjectRecord record;
    int carbohydrate, fat, protein, liquid, kcal_100g, kcal_item, liquid_g;
  };
  // The water row with bytes 9/9/9/9 and the milk row with carbohydrate 50 still get their type's
  // defaults, while "Goat milk" typed as water gets milk's, so these rows check what wins over the
  // record's own bytes.
  const Case cases[] = {
      {food_record(type_raw_meat, "Elk", 1.0f), 0, 3, 21, 0, 111, 555, 0},
      {food_record(type_water, "Water", 1.0f), 0, 0, 0, 100, 0, 0, 500},
      {food_record(type_water, "Water", 1.0f, 9, 9, 9, 9), 0, 0, 0, 100, 0, 0, 500},
      {food_record(type_milk, "Milk", 1.0f, 50, 0, 0, 0), 5, 4, 3, 70, 68, 340, 350},
      {food_record(type_water, "Goat milk", 1.0f), 5, 4, 3, 70, 68, 340, 350},
      {food_record(type_raw_meat, "Reindeer haunch", 1.0f), 0, 5, 22, 0, 133, 665, 0},
      {food_record(type_raw_meat, "Elk cut", 1.0f), 0, 3, 21, 0, 111, 555, 0},
      {food_record(type_raw_meat, "Grouse cut", 1.0f), 5, 2, 1, 0, 42, 210, 0},
      {food_record(1234, "Odd lump", 1.0f), 5, 2, 1, 0, 42, 210, 0},
      {food_record(type_raw_meat, "Elk", 1.0f, 0, 0, 0, 40), 0, 0, 0, 40, 0, 0, 200},
      {food_record(type_flour, "Barley flour", 2.0f), 55, 2, 9, 0, 274, 2740, 0},
  };
  for (const Case& c : cases) {
    ObjectRecord r = c.record;
    NutritionValues v;
    ravinto(&v, &r);
    SCOPED_TRACE(c.record.ocdescr);
    EXPECT_EQ(v.carbohydrate, c.carbohydrate);
    EXPECT_EQ(v.fat, c.fat);
    EXPECT_EQ(v.protein, c.protein);
    EXPECT_EQ(v.liquid_percent, c.liquid);
    EXPECT_EQ(v.kcal_100g, c.kcal_100g);
    // A pound is counted as five times 100 g, which is why water at 100% of 1.0 lb holds 500 g of
    // liquid and milk at 70% holds 350 g.
    EXPECT_EQ(v.kcal_lb, 5 * c.kcal_100g);
    EXPECT_EQ(v.kcal_item, c.kcal_item);
    EXPECT_EQ(v.liquid_g, c.liquid_g);
    // ravinto stores the resolved composition back into the record's bytes, so a second call sees
    // the values it chose.
    EXPECT_EQ(r.blunt, c.carbohydrate) << "written back";
    EXPECT_EQ(r.point, c.protein);
    EXPECT_EQ(r.Neste, c.liquid);
  }
  // Grams follow from the percentages of a 500 g pound: fat 3% is 15 g and protein 21% is 105 g.
  ObjectRecord elk = food_record(type_raw_meat, "Elk", 1.0f);
  NutritionValues v;
  ravinto(&v, &elk);
  EXPECT_EQ(v.carbohydrate_g, 0);
  EXPECT_EQ(v.fat_g, 15);
  EXPECT_EQ(v.protein_g, 105);
}

// Zero bytes make every row resolve through the type default or, for meat and names with type 0,
// through the name, such as "Rye bread" or the two "Sheep" and "Ram" rows that share 0/12/19.
TEST(Nutrition, DefaultsByTypeAndMeatByName) {
  struct Case {
    int type;
    const char* name;
    int carbohydrate, fat, protein, liquid;
  };
  const Case cases[] = {
      {type_water, "Water", 0, 0, 0, 100},
      {type_flour, "Flour", 55, 2, 9, 0},
      {type_milk, "Milk", 5, 4, 3, 70},
      {type_berries, "Bilberries", 7, 0, 0, 70},
      {type_seeds, "Seeds", 1, 0, 0, 0},
      {type_herbs, "Herbs", 1, 0, 0, 0},
      {type_flowers, "Flowers", 1, 0, 0, 0},
      {type_mushrooms, "Mushrooms", 3, 1, 2, 0},
      {type_raw_meat, "Wild boar meat", 0, 3, 21, 0},
      {type_raw_meat, "Stag meat", 0, 3, 21, 0},
      {type_raw_meat, "Sheep meat", 0, 12, 19, 0},
      {type_raw_meat, "Ram meat", 0, 12, 19, 0},
      {type_raw_meat, "Bull meat", 0, 3, 21, 0},
      {type_raw_meat, "Reindeer meat", 0, 5, 22, 0},
      {type_raw_meat, "Bear meat", 0, 3, 21, 0},
      {type_raw_meat, "Hare meat", 0, 3, 21, 0},
      {type_raw_meat, "Grouse", 5, 2, 1, 0},
      {type_raw_meat, "Trout", 0, 7, 11, 0},
      {type_raw_meat, "Bream", 0, 3, 17, 0},
      {type_raw_meat, "Lavaret", 0, 3, 17, 0},
      {0, "Rye bread", 41, 1, 7, 0},
      {0, "Fat", 5, 2, 1, 0},
      {type_raw_meat, "Meat cut", 0, 3, 21, 0},
      {0, "Odd lump", 5, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectRecord r = food_record(c.type, c.name, 1.0f);
    NutritionValues v;
    ravinto(&v, &r);
    EXPECT_EQ(v.carbohydrate, c.carbohydrate);
    EXPECT_EQ(v.fat, c.fat);
    EXPECT_EQ(v.protein, c.protein);
    EXPECT_EQ(v.liquid_percent, c.liquid);
  }
}

// Every food kind the game builds from its own definitions and data files
// carries a nutrition: composition bytes of its own or a default row by type or
// name, never the unknown default that an unmatched name falls to.
TEST(Nutrition, EveryFoodKindOfTheGameHasItsOwnNutrition) {
  // Loads the game's own object kinds: the flora data files and their name messages are copied in
  // and InitObj reads them into object_kind_table.
  harness::FreshGame game{harness::Outward::recorded_only};
  for (const auto& file : std::filesystem::directory_iterator(harness::game_file("")))
    if (file.path().filename().string().rfind("flora_", 0) == 0) harness::copy_game_file(file.path().filename());
  harness::copy_game_file("messages/trv_uname_flora.txt");
  mkdir("HERO", 0755);
  InitObj("HERO");
  // The value meat_kind_by_name gives for an empty name, taken as the one any unmatched name gets.
  const int unmatched = meat_kind_by_name("");
  int foods = 0;
  for (int row = 1; row < kObjectKindCount; ++row) {
    ObjectRecord r = object_kind_table[row];
    if (r.TYPE != category_food || r.ESINE == type_salt) continue;  // salt seasons food and is never eaten
    ++foods;
    SCOPED_TRACE(r.ocdescr);
    std::string upper = r.ocdescr;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    NutritionValues v;
    ravinto(&v, &r);
    // 5/2/1/0 is the unknown default the "Odd lump" rows get.
    const bool unknown_default = v.carbohydrate == 5 && v.fat == 2 && v.protein == 1 && v.liquid_percent == 0;
    // Failing only when both hold lets a name such as Grouse keep its own row of 5/2/1 without
    // being taken for the unknown default.
    EXPECT_FALSE(unknown_default && meat_kind_by_name(upper.c_str()) == unmatched) << "falls to the unknown default";
    // Water has 0 kcal but 100% liquid, so the sum admits drinks as well as foods.
    EXPECT_GT(v.kcal_100g + v.liquid_percent, 0) << "neither food nor drink";
  }
  // Guards against an empty or unloaded table passing the loop with no checks.
  EXPECT_GT(foods, 5);
}

class FoodTest : public ItemsTest {
 protected:
  FoodTest() : ItemsTest(harness::Outward::recorded_only) {}
  // Zeroes stomach, energy, thirst and the pending effect bits so each test starts hungry, thirsty
  // at 0 and with no appetite or nausea.
  void SetUp() override {
    ItemsTest::SetUp();
    game_state = game_running;
    task_state = task_none;
    player_record.stomach = 0;
    player_record.energy = 0;
    player_record.thirst = 0;
    player_record.pending_effects = 0;
  }
  // Places the record in the unique table and carries its id, returning the inventory slot that
  // carry chose.
  static int carry_food(int row, const ObjectRecord& r, int count = 1) {
    unique_object_table[row] = r;
    return carry(kUniqueIdBase + row, count);
  }
  // Reads the weight of what is now in the slot, which eating lowers in place.
  static float slot_weight(int slot) {
    ObjectRecord r;
    get_object_record(&r, player_record.inventory_ids[slot]);
    return r.WT;
  }
};

TEST_F(FoodTest, EnergyCapacitiesAndTheMeatCut) {
  CreatureRecord& c = creature_table[0];
  // A 40 lb wolf gets 1400 as a plant eater and twice that, 2800, once meat_eater is set.
  c.body_class = body_wolf;
  c.Paino = 40.0f;
  c.meat_eater = 0;
  c.ruokavalio[0] = c.ruokavalio[1] = 0;
  EXPECT_EQ(max_energy(0), 1400);
  c.meat_eater = 1;
  EXPECT_EQ(max_energy(0), 2800);
  // At 600 lb the cap would exceed the range of a 16-bit word, so it stops at 32767.
  c.Paino = 600.0f;
  EXPECT_EQ(creature_energy_cap(0), 32767) << "the 16-bit energy word";
  c.energy = 32000;
  NutritionValues meat{};
  meat.kcal_100g = 111;
  meat.kcal_lb = 555;
  // 3.0 lb at 555 per lb adds 1665 to 32000, past 32767; the expectation is that the energy is
  // clamped rather than wrapped negative.
  nourish(0, 0, 3.0f, &meat);
  EXPECT_EQ(c.energy, 32767) << "a full big animal does not wrap to starving";
  c.body_class = body_person;
  EXPECT_EQ(max_energy(0), 5000);
  EXPECT_EQ(max_energy(-1), 5000);

  // The template's three meat nutrients become the cut's blunt, edge and point bytes.
  creature_templates[620].meat_nutrients[0] = 1;
  creature_templates[620].meat_nutrients[1] = 4;
  creature_templates[620].meat_nutrients[2] = 20;
  ObjectRecord cut;
  meat_cut_object(&cut, "Wolf", 620, 2.0f);
  EXPECT_STREQ(cut.ocdescr, "Wolf cut");
  EXPECT_EQ(cut.ESINE, type_raw_meat);
  EXPECT_EQ(cut.TYPE, category_food);
  EXPECT_EQ(cut.SYMBOL, 145);
  EXPECT_EQ(cut.octype, 3);
  // Weighting each byte by its own power of ten makes a swapped pair show: 1, 4 and 20 give 1 + 40
  // + 2000.
  EXPECT_EQ(cut.blunt + cut.edge * 10 + cut.point * 100, 1 + 40 + 2000);
  EXPECT_FLOAT_EQ(cut.PricePerLbs, 0.04f * 25);
  EXPECT_FLOAT_EQ(cut.Price, 0.04f * 25 * 2.0f);
  // meat_cut_object leaves the same record in current_object too, byte for byte.
  EXPECT_EQ(std::memcmp(&cut, &current_object, sizeof cut), 0);
}

// A fine meal is devoured with appetite only by one whose hunger is above
// 150: at 1600 energy the hunger is 255 less the stomach, 151 or 150 here.
TEST_F(FoodTest, OnlyAHungerAbove150DevoursAFineMeal) {
  const struct {
    int stomach;
    bool devoured;
  } cases[] = {{104, true}, {105, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "stomach " << c.stomach);
    // Emptying the inventory lets carry_food reuse the same slot and row in each case.
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    harness::forget_shown();
    player_record.stomach = static_cast<uint8_t>(c.stomach);
    player_record.energy = 1600;
    ObjectRecord stew = food_record(1000, "Stew", 0.2f, 20, 5, 10);
    // Grade 4 is what makes the stew a fine meal for the devouring message.
    set_quality_grade(4, &stew);
    eat(carry_food(10, stew));
    EXPECT_EQ(harness::shown("devoured with great appetite"), c.devoured)
        << testing::PrintToString(harness::shown_lines());
  }
}

// With no water in the food and at pace 2, thirst rises by 2 per minute: Fat cake takes 12 minutes
// and ends at 24 thirst, and Lard takes 14 minutes, or 25 with the appetite bit, ending at 28 and
// 50.
TEST_F(FoodTest, MealsBySizeTimeAndRefusal) {
  struct Case {
    const char* what;
    ObjectRecord food;
    // The pending_effects bits to start with; 8 is the appetite that lets a meal go further, as in
    // the Gruel rows where it leaves 1.0 lb instead of 2.0.
    int stomach, energy, thirst, bits;
    float left;  // weight left in the slot
    // The minutes of the meal cost thirst, less what the food's water gives.
    int stomach_after, thirst_after, minutes;
    const char* shown;
  };
  // The raw Elk rows mark the line: at energy 500 raw meat is eaten with "tastes awful", at 501 it
  // is refused as not hungry enough and nothing changes.
  const Case cases[] = {
      {"energy dense", food_record(1000, "Fat cake", 2.0f, 10, 30, 10), 55, 0, 0, 0, 1.31f, 255, 24, 12, "eat some"},
      {"capped", food_record(1000, "Gruel", 5.0f, 1, 0, 0), 0, 0, 0, 0, 2.0f, 255, 2, 1, "eat some"},
      {"appetite", food_record(1000, "Gruel", 5.0f, 1, 0, 0), 0, 0, 0, 8, 1.0f, 255, 2, 1, "eat some"},
      {"whole item", food_record(1000, "Stew", 0.2f, 20, 5, 10), 0, 0, 0, 0, 0.0f, 43, 2, 1, "you eat the stew"},
      {"long meal", food_record(1000, "Lard", 3.0f, 0, 99, 0), 0, 0, 0, 0, 2.68f, 255, 28, 14, "eat some"},
      {"longest meal", food_record(1000, "Lard", 3.0f, 0, 99, 0), 0, 0, 0, 8, 1.68f, 255, 50, 25, "eat some"},
      {"liquid", food_record(1000, "Broth", 0.5f, 0, 0, 0, 70), 0, 0, 398, 0, 0.0f, 25, 0, 1, "thirst is extinguished"},
      {"liquid less", food_record(1000, "Broth", 0.5f, 0, 0, 0, 70), 0, 0, 1000, 0, 0.0f, 25, 652, 1,
       "you eat the broth"},
      {"raw at 500", food_record(type_raw_meat, "Elk cut", 0.2f), 0, 500, 0, 0, 0.0f, 32, 2, 1, "tastes awful"},
      {"raw at 501", food_record(type_raw_meat, "Elk cut", 0.2f), 0, 501, 0, 0, 0.2f, 0, 0, 0, "hungry enough"},
      {"full", food_record(1000, "Stew", 1.0f), 255, 0, 0, 0, 1.0f, 255, 0, 0, "can't eat"},
      {"seeds", food_record(type_seeds, "Flax seeds", 1.0f, 10, 10, 10), 0, 0, 0, 0, 1.0f, 0, 0, 0, "can't be eaten"},
      {"full again", food_record(1000, "Stew", 1.0f), 255, 0, 0, 0, 1.0f, 255, 0, 0, "can't eat"},
      {"salt", food_record(type_salt, "Salt", 1.0f, 0, 0, 1), 0, 0, 0, 0, 1.0f, 0, 0, 0, "can't be eaten"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    harness::forget_shown();
    player_record.stomach = static_cast<uint8_t>(c.stomach);
    player_record.energy = c.energy;
    player_record.thirst = c.thirst;
    player_record.pending_effects = c.bits;
    player_record.pace = 2;    // at rest while eating
    player_record.minute = 0;  // no meal reaches the next hour and its upkeep
    int slot = carry_food(10, c.food);
    int32_t start = player_record.total_minutes;
    eat(slot);
    // An emptied slot counts as 0 lb left, the case of a whole item eaten.
    float left = player_record.inventory_ids[slot] ? slot_weight(slot) : 0.0f;
    EXPECT_NEAR(left, c.left, 0.011f);
    EXPECT_EQ(player_record.stomach, c.stomach_after);
    EXPECT_EQ(player_record.thirst, c.thirst_after);
    EXPECT_EQ(player_record.total_minutes - start, c.minutes);
    EXPECT_TRUE(harness::shown(c.shown)) << testing::PrintToString(harness::shown_lines());
    EXPECT_EQ(player_record.pending_effects & 8, 0) << "the appetite is spent";
    const bool raw_eaten = c.food.ESINE == type_raw_meat && c.minutes > 0;
    // Only raw meat that was actually eaten, which takes minutes, sets the nausea bit 2.
    EXPECT_EQ(player_record.pending_effects & 2, raw_eaten ? 2 : 0) << "nausea after raw meat alone";
  }
  bool chewed = false;
  // Any one case with minutes is enough to have played the EAT sound.
  for (const std::string& sound : harness::sounds_played()) chewed |= sound == "EAT";
  EXPECT_TRUE(chewed) << "a meal of minutes plays its task sound";
  player_record.stomach = 0;
  player_record.energy = 500;
  // Raw fish at energy 500 is eaten too and sets the same nausea bit as raw meat.
  carry_food(11, food_record(type_raw_fish, "Perch", 0.2f));
  eat(carry(kUniqueIdBase + 11));
  EXPECT_EQ(player_record.pending_effects & 2, 2) << "raw fish brings nausea";
}

TEST_F(FoodTest, AnInterruptedMealEatsNothing) {
  int slot = carry_food(10, food_record(1000, "Stew", 1.0f, 20, 5, 10));
  player_record.movement_mode = movement_swimming;  // no activity while swimming
  eat(slot);
  // With the activity refused, the stew stays at its full 1.0 lb and neither stomach nor energy
  // moves.
  EXPECT_FLOAT_EQ(slot_weight(slot), 1.0f);
  EXPECT_EQ(player_record.stomach, 0);
  EXPECT_EQ(player_record.energy, 0);
}

TEST_F(FoodTest, DrinksByThirst) {
  // A tool is refused outright, and an empty container reports it is empty rather than being drunk
  // from.
  drink_from_container(carry(thing(22, category_tool, "Axe")));
  EXPECT_TRUE(harness::shown("not suitable"));
  thing(23, category_container, "Cup", 0.3f);
  drink_from_container(carry(kUniqueIdBase + 23));
  EXPECT_TRUE(harness::shown("The cup is empty"));
  struct Case {
    const char* what;
    ObjectRecord drink;  // the contents, in a cup
    int thirst;
    float left;
    int stomach_after, energy_after, thirst_after;
    const char* shown;
  };
  const Case cases[] = {
      {"no thirst", food_record(type_water, "Water", 2.0f), 0, 1.9f, 1, 0, 0, "sip"},
      {"25 after the minute", food_record(type_water, "Water", 2.0f), 23, 1.9f, 1, 0, 0, "sip"},
      {"26 after the minute", food_record(type_water, "Water", 2.0f), 24, 1.9f, 0, 0, 0, "sip"},
      {"milk", food_record(type_milk, "Milk", 2.0f), 700, 1.0f, 0, 340, 0, "you drink"},
      {"last drops", food_record(type_water, "Water", 0.2f), 3000, -1.0f, 0, 0, 2802, "sip"},
      {"dry", food_record(1000, "Porridge", 2.0f, 10, 1, 2), 500, 2.0f, 0, 0, 500, "not suitable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    harness::forget_shown();
    player_record.stomach = 0;
    player_record.energy = 0;
    player_record.thirst = c.thirst;
    player_record.pace = 2;  // at rest while drinking: each minute of it costs 2 thirst
    thing(20, category_container, "Cup", 0.3f);
    unique_object_table[20].full_weight = 2.0f;
    ObjectRecord contents = c.drink;
    // The carried object is the filled cup: it is typed as a container and Sailio names the cup it
    // returns to once empty.
    contents.TYPE = category_container;
    contents.Sailio = kUniqueIdBase + 20;
    contents.full_weight = 2.0f;
    int slot = carry_food(21, contents);
    drink_from_container(slot);
    if (c.left < 0.0f) {
      ObjectRecord back;
      get_object_record(&back, player_record.inventory_ids[slot]);
      EXPECT_STREQ(back.ocdescr, "Cup") << "the empty cup is back";
      EXPECT_EQ(back.Sailio, 0);
    } else {
      EXPECT_NEAR(slot_weight(slot), c.left, 0.001f);
    }
    EXPECT_EQ(player_record.stomach, c.stomach_after);
    EXPECT_EQ(player_record.energy, c.energy_after);
    EXPECT_EQ(player_record.thirst, c.thirst_after);
    EXPECT_TRUE(harness::shown(c.shown)) << testing::PrintToString(harness::shown_lines());
  }
}

TEST_F(FoodTest, DrinkingAtALake) {
  build_terrain_table(7);
  set_terrain(player_x + 1, player_y, terrain_water_244);
  // Answers yes to the prompt so the drink goes ahead.
  harness::answer_yes_no({1});
  player_record.thirst = 2000;
  int32_t start = player_record.total_minutes;
  drink_command();
  EXPECT_EQ(player_record.total_minutes - start, 2);
  EXPECT_EQ(player_record.thirst, 0);
  EXPECT_EQ(player_record.stomach, 0) << "above thirst 25 nothing reaches the stomach";
  EXPECT_TRUE(harness::shown("gulp"));
}

TEST_F(FoodTest, FillingContainers) {
  const int cup = thing(30, category_container, "Cup", 0.3f);
  unique_object_table[30].full_weight = 2.0f;
  unique_object_table[30].SYMBOL = 77;
  const ObjectRecord cup_before = unique_object_table[30];
  // Filling by type alone builds a new water object at the cup's full weight, pointing back at the
  // cup and drawn with its symbol, while the cup's own row stays as it was.
  int water = Sailioi(0, cup, type_water, 1);
  ObjectRecord r;
  get_object_record(&r, water);
  EXPECT_STREQ(r.ocdescr, "Water");
  EXPECT_EQ(r.ESINE, type_water);
  EXPECT_FLOAT_EQ(r.WT, 2.0f) << "a full vessel";
  EXPECT_EQ(r.Sailio, cup);
  EXPECT_EQ(r.SYMBOL, 77);
  EXPECT_EQ(std::memcmp(&unique_object_table[30], &cup_before, sizeof cup_before), 0) << "the cup is unchanged";

  // 0.5 lb inside, 3.0 lb poured on top: the capacity holds.
  unique_object_table[31] = food_record(type_milk, "Milk", 0.5f);
  unique_object_table[31].Sailio = cup;
  unique_object_table[32] = food_record(type_milk, "Milk", 3.0f);
  // Pouring onto contents already in the cup keeps the result at the cup's 2.0 lb full weight
  // rather than 0.5 + 3.0.
  int poured = Sailioi(kUniqueIdBase + 32, kUniqueIdBase + 31, 0, 1);
  get_object_record(&r, poured);
  EXPECT_FLOAT_EQ(r.WT, 2.0f);

  // Two berries' worth: the last word keeps the weight of one.
  unique_object_table[33] = food_record(type_berries, "Berries", 0.4f);
  int two = Sailioi(kUniqueIdBase + 33, cup, 0, 2);
  get_object_record(&r, two);
  EXPECT_FLOAT_EQ(r.WT, 0.8f);
  float single;
  // The weight of one item is kept as a float in the bytes of reserved168, so the total 0.8 lb can
  // later be split back into 0.4 lb each.
  std::memcpy(&single, &r.reserved168, sizeof single);
  EXPECT_FLOAT_EQ(single, 0.4f);

  // A kind id as contents gets a unique row of its own; the row of the same number stays.
  object_kind_table[40] = food_record(type_berries, "Bogberries", 0.5f);
  unique_object_table[40] = food_record(1000, "Unrelated", 1.0f);
  // A plain kind id 40 is copied to a fresh unique id, not written over unique row 40.
  int kept = Sailioi(40, cup, 0, 1);
  EXPECT_TRUE(is_unique_id(kept));
  EXPECT_STREQ(unique_object_table[40].ocdescr, "Unrelated");
}

TEST_F(FoodTest, FoodInThePackSpoils) {
  ObjectRecord fish = food_record(type_raw_fish, "Perch", 1.0f);
  // octype serves as days of freshness here: the fish at 1 runs out and the bread at 5 drops to 4.
  fish.octype = 1;
  int slot = carry_food(50, fish, 2);
  ObjectRecord bread = food_record(1000, "Bread", 1.0f);
  bread.octype = 5;
  carry_food(51, bread);
  // The return counts the stacks that spoiled, one here; the spoiled stack of two perch keeps its
  // name and count.
  EXPECT_EQ(spoil_carried_food(), 1);
  ObjectRecord r;
  get_object_record(&r, player_record.inventory_ids[slot]);
  EXPECT_STREQ(r.ocdescr, "Perch");
  EXPECT_EQ(r.octype, 0) << "its freshness ran out";
  EXPECT_EQ(player_record.inventory_counts[slot], 2);
  get_object_record(&r, player_record.inventory_ids[slot + 1]);
  EXPECT_EQ(r.octype, 4) << "a day older";
  EXPECT_TRUE(harness::shown("smelling foul"));
}

}  // namespace

namespace {

class EatCommand : public ItemsTest {};

TEST_F(EatCommand, OffersFoodUntilFullOrCancelled) {
  struct Case {
    const char* what;
    float stew_weight;
    bool escape_after;  // a second dialog is answered with Escape
    int stomach_after;
  };
  const Case cases[] = {
      {"a meal that fills", 5.0f, false, 255},
      {"a small meal, then cancelled", 0.2f, true, 43},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    player_record.stomach = 0;
    player_record.energy = 0;
    unique_object_table[10] = food_record(1000, "Stew", c.stew_weight, 20, 5, 10);
    carry(kUniqueIdBase + 10);
    // "a" picks the first food offered; the dialog comes back after each meal until the stomach
    // reaches 255 or a key cancels it.
    harness::push_text("a");
    if (c.escape_after) harness::push_key(SDLK_ESCAPE);
    eat_command();
    EXPECT_EQ(player_record.stomach, c.stomach_after);
    // Drops any key the command left unread so the next case starts with an empty queue.
    harness::clear_events();
  }
}

}  // namespace

namespace {

TEST(NeedsCooking, ARootWhoseUseSaysCookedUnlessBoiled) {
  harness::FreshGame game(harness::Outward::recorded_only);
  // Goldcap's ROOT_USE says cooked and Reedroot's says flour; only the first should need cooking.
  harness::write_file("flora_test.txt",
                      ".Goldcap. :6: (4) [mushroom]\n[NAME:goldcap][ROOT_USE:cooked]\n\n"
                      ".Reedroot. :6: (4) [root]\n[NAME:reedroot][ROOT_USE:flour]\n");
  struct Case {
    int category, type;
    const char* name;
    int expected;
  };
  // The same name typed as berries, or a food already named "Boiled goldcap", reads as needing no
  // cooking.
  const Case cases[] = {
      {category_plant, type_root_vegetables, "Goldcap", 1},
      {category_plant, type_root_vegetables, "Reedroot", 0},
      {category_plant, type_berries, "Goldcap", 0},
      {category_food, type_root_vegetables, "Boiled goldcap", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectRecord r = harness::object_named(c.category, c.name);
    r.ESINE = c.type;
    EXPECT_EQ(needs_cooking(&r), c.expected);
  }
}

}  // namespace
