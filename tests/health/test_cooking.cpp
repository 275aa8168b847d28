// Cooking and preserving: the methods on fixture packs and surroundings, the
// dish record's arithmetic, the settlements' cooking, and what a cancelled
// job leaves.
#include <SDL.h>

#include <cmath>
#include <cstring>
#include <string>

#include "cooking_fixture.h"
#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/entry_kinds.h"
#include "core/platform.h"
#include "core/random.h"
#include "health/cooking.h"
#include "health/cooking_codes.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "items/requirements.h"
#include "screen/logs.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

constexpr float elk_price_per_lb = 2.0f;

class Cooking : public CookingFixture {
 protected:
  void TearDown() override { set_wait_hook(nullptr); }
  // A room of 3 x 3 floor cells round the player with a fire in its fireplace.
  static void heated_hut_around_player() {
    // The walls run on the ring two squares out from the player on each side, which leaves a 3 x 3
    // interior with the player at its centre.
    const int x0 = player_x - 2, y0 = player_y - 2, x2 = player_x + 2, y2 = player_y + 2;
    // The top and bottom rows are walled first. The side loop then overwrites the four corner
    // cells with western and eastern walls, and the next statement overwrites them again with the
    // corner terrains, so this order of the three steps gives the corners their own terrain.
    for (int x = x0; x <= x2; ++x) set_terrain(x, y0, terrain_northern_wall), set_terrain(x, y2, terrain_southern_wall);
    for (int y = y0; y <= y2; ++y) set_terrain(x0, y, terrain_western_wall), set_terrain(x2, y, terrain_eastern_wall);
    set_terrain(x0, y0, terrain_north_west_corner), set_terrain(x2, y0, terrain_north_east_corner),
        set_terrain(x0, y2, terrain_south_west_corner), set_terrain(x2, y2, terrain_south_east_corner);
    // The interior runs from x0 + 1 to x2 - 1 and from y0 + 1 to y2 - 1, and it includes the
    // player's own square.
    for (int y = y0 + 1; y < y2; ++y)
      for (int x = x0 + 1; x < x2; ++x) set_terrain(x, y, terrain_inside_of_a_building);
    // The north-west interior cell gets the fireplace terrain and also a fire entry on the same
    // square, so the hut has both the place and the fire.
    set_terrain(x0 + 1, y0 + 1, terrain_fireplace);
    harness::place_entry(0, entry_fire, x0 + 1, y0 + 1);
  }
  // The 3 and 21 come back unchanged as the fat (edge) and protein (point) of a roasted piece.
  // Drying and smoking scale them up.
  static int elk_cut(int row, float weight = 1.0f) {
    return food(row, type_raw_meat, "Elk cut", weight, 0, 3, 21, elk_price_per_lb);
  }
};

// Roasting, drying and smoking cuts of elk, each piece its own dish, left on
// the player's square until it is ready.
TEST_F(Cooking, RoastingDryingAndSmokingMakeOneDishAPiece) {
  // Drying keeps a tenth of the weight, so fat goes from 3 to 30 and protein from 21 to 210.
  // Smoking keeps an eighth, so fat becomes 24 and protein 168. The ready times for these two are
  // given in days of 1440 minutes.
  struct Case {
    int method;
    int pieces;
    float cut_weight;
    int work_minutes;
    int ready_minutes;
    const char* name;
    float weight;
    int keep_days;
    int fat, protein;
    float price_factor;
  };
  const Case cases[] = {
      {cooking_roasted, 4, 1.0f, 3, 15, "roasted elk cut", 1.0f, 5, 3, 21, 1.15f},
      {cooking_roasted, 2, 0.4f, 3, 10, "roasted elk cut", 0.4f, 5, 3, 21, 1.15f},
      {cooking_dried, 1, 1.0f, 3, 25 * 1440, "dried elk cut", 0.1f, 180, 30, 210, 15.0f},
      {cooking_smoked, 2, 1.0f, 4, 16 * 1440, "smoked elk cut", 0.125f, 80, 24, 168, 12.8f},
  };
  // Each case runs in a fresh game, and the fixture's SetUp is run again inside it so its elk,
  // fire and carried stacks belong to that game.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    harness::RecordedWaits waits;
    const int cut = elk_cut(10, c.cut_weight);
    carry(cut, 5);
    // Each method needs its own surroundings. Roasting needs a fire beside the player. Drying
    // needs a cold month, a wall and a DAGGER-skill knife. Smoking needs the heated hut. Both
    // drying and smoking also need cord.
    if (c.method == cooking_roasted) fire_beside();
    if (c.method == cooking_dried) {
      player_record.month = 1;                                 // dry and cold
      set_terrain(player_x, player_y - 1, terrain_fireplace);  // a wall to hang the meat on
      const int knife = thing(11, category_weapon, "Knife");
      std::strcpy(unique_object_table[11].Skill, "DAGGER");
      carry(knife);
    }
    if (c.method == cooking_smoked) heated_hut_around_player();
    if (c.method != cooking_roasted) {
      const int cord = thing(12, category_tool, "Cord", 0.1f);
      // Setting SPECIAL to sub_rope makes the cord count as the rope that the drying and smoking
      // lists ask for.
      unique_object_table[12].SPECIAL = sub_rope;
      carry(cord, 3);
    }
    // The queued answers come in this order: "a" for the first listed item (the elk cut), the
    // number of pieces, and Return to confirm. Drying and smoking then get a second "a" for the
    // cord.
    harness::push_text("a");
    harness::push_text(std::to_string(c.pieces).c_str());
    harness::push_key(SDLK_RETURN);
    if (c.method != cooking_roasted) harness::push_text("a");  // the cord
    // The start time is read just before cooking, so the difference is only the work (3 or 4
    // minutes). The long wait until the dish is ready is counted separately.
    const int start = player_record.total_minutes;
    // Debug messages are on only around the call, so each piece's cookery roll is shown once and
    // can be counted against the number of pieces.
    debug_messages_on = 1;  // each piece's roll says so
    const int dish = Kokkaa(c.method, "", 0, 0);
    debug_messages_on = 0;
    ASSERT_GT(dish, 0);
    EXPECT_EQ(harness::times_shown("Kayta no-list taitoa: COOKERY"), c.pieces) << "a roll for each piece";
    EXPECT_EQ(player_record.total_minutes - start, c.work_minutes);
    EXPECT_EQ(carried(cut), 5 - c.pieces);
    int made = 0, ready = 0;
    // pieces_at_feet counts the entries still being prepared on the player's square and hands back
    // one made dish and its ready time. For example, a 1 lb roast is ready 15 minutes on and a 0.4
    // lb roast 10 minutes on.
    EXPECT_EQ(pieces_at_feet(entry_preparing, &made, &ready), c.pieces);
    EXPECT_EQ(ready - player_record.total_minutes, c.ready_minutes);
    const ObjectRecord r = record(made);
    EXPECT_STREQ(r.ocdescr, c.name);
    EXPECT_NEAR(r.WT, c.weight, 0.001);
    EXPECT_EQ(r.octype, c.keep_days);
    EXPECT_EQ(r.TYPE, category_food);
    EXPECT_EQ(r.ESINE, type_none) << "cooked meat is no longer raw";
    EXPECT_EQ(r.edge, c.fat);
    EXPECT_EQ(r.point, c.protein);
    // For a roasted cut this is 2.0 x 1.15 = 2.3 per pound, and for a dried cut 2.0 x 15 = 30.
    EXPECT_NEAR(r.PricePerLbs, elk_price_per_lb * c.price_factor, 0.001);
    EXPECT_TRUE(harness::shown("You set"));
  }
}

// Boiling is one dish in the pot, whatever the pieces; herbs become a beverage.
TEST_F(Cooking, BoilingMakesOneDishInThePot) {
  struct Case {
    const char* what;
    int type;
    float weight;  // of one piece
    int pieces;
    float water;
    int category;
    int keep_days;
    const char* name_end;
  };
  const Case cases[] = {
      {"Turnip", type_root_vegetables, 0.5f, 2, 1.3f, category_food, 8, "boiled turnip"},
      {"Turnip", type_root_vegetables, 0.2f, 2, 1.0f, category_food, 8, "boiled turnip"},
      {"Nettle leaves", type_herbs, 0.1f, 1, 1.0f, category_container, 20, " beverage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.weight));
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    harness::RecordedWaits waits;
    const int ingredient = food(10, c.type, c.what, c.weight, 10, 0, 2);
    carry(ingredient, 3);
    const int vessel = pot(11);
    carry(vessel);
    // Boiling needs both a fire and water beside the player, as well as the carried pot.
    fire_beside();
    water_beside();
    harness::push_text("a");
    harness::push_text(std::to_string(c.pieces).c_str());
    harness::push_key(SDLK_RETURN);
    // The queued answers are the ingredient, the number of pieces, Return, and then "a" to choose
    // the pot from the second list.
    harness::push_text("a");  // the pot
    const int start = player_record.total_minutes;
    const int dish = Kokkaa(cooking_boiled, "", 0, 0);
    ASSERT_GT(dish, 0);
    EXPECT_EQ(player_record.total_minutes - start, 3);
    int made = 0;
    EXPECT_EQ(pieces_at_feet(entry_preparing, &made), 1) << "one dish";
    // The pot leaves the pack because it becomes the dish's container: its id is in the dish's
    // Sailio.
    EXPECT_EQ(carried(vessel), 0) << "the pot went with the dish";
    const ObjectRecord r = record(made);
    EXPECT_EQ(r.Sailio, vessel) << "in the pot";
    const float food_weight = c.weight * static_cast<float>(c.pieces);
    // The nettle beverage weighs 0.1 + 1.0 = 1.1, while two 0.5 lb turnips weigh just their 1.0.
    // The water boiled off a vegetable is not part of its dish.
    const float water = c.type == type_herbs ? c.water : 0.0f;  // only a herb's water is in the dish
    EXPECT_NEAR(r.WT, food_weight + water, 0.01);
    // The third used item is the water drawn. It weighs 1.3 for 1.0 lb of turnips and 1.0 for 0.4
    // lb, even when the dish's weight leaves the water out.
    EXPECT_NEAR(used_item_list[2].weight, c.water, 0.01) << "water " << c.water;
    EXPECT_EQ(r.TYPE, c.category);
    EXPECT_EQ(r.octype, c.keep_days);
    const std::string name = r.ocdescr;
    EXPECT_NE(name.find(c.name_end), std::string::npos) << name;
  }
}

// When the third argument is 1, the given cut is cooked at once. No time passes, nothing is shown
// and nothing waits at the player's feet. The result is a unique object id, and salting keeps the
// full 1.0 lb for 254 days.
TEST_F(Cooking, TheSettlementsCookWithoutChecksTimeOrWords) {
  struct Case {
    int method;
    const char* name;
    int keep_days;
    float weight;
  };
  const Case cases[] = {
      {cooking_salted, "salted elk cut", 254, 1.0f},
      {cooking_smoked, "smoked elk cut", 80, 0.125f},
      {cooking_dried, "dried elk cut", 180, 0.1f},
      {cooking_roasted, "roasted elk cut", 5, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Shown lines are cleared for each case, so the empty check covers only this call.
    harness::forget_shown();
    // Row 10 is rebuilt as a raw cut in each case, so no case cooks the previous case's dish.
    const int cut = elk_cut(10);
    const int start = player_record.total_minutes;
    const int dish = Kokkaa(c.method, "", 1, cut);
    ASSERT_TRUE(is_unique_id(dish));
    const ObjectRecord r = record(dish);
    EXPECT_STREQ(r.ocdescr, c.name);
    EXPECT_EQ(r.octype, c.keep_days);
    EXPECT_NEAR(r.WT, c.weight, 0.001);
    EXPECT_EQ(player_record.total_minutes, start);
    EXPECT_TRUE(harness::shown_lines().empty());
    EXPECT_EQ(pieces_at_feet(entry_preparing), 0);
  }
}

// A refused list and a cooking task broken off both put the pack back and
// make nothing; the minutes already worked stay spent.
TEST_F(Cooking, CancelledJobsMakeNothing) {
  const int cut = elk_cut(10);
  carry(cut, 4);
  fire_beside();
  // With Escape queued before the call, the first list is refused, nothing is cooked and the call
  // returns -1.
  harness::push_key(SDLK_ESCAPE);
  EXPECT_EQ(Kokkaa(cooking_roasted, "", 0, 0), -1);
  EXPECT_EQ(carried(cut), 4);

  harness::RecordedWaits waits;
  const int start = player_record.total_minutes;
  escape_after_first_minute();
  // A second stack of ten cuts goes in row 12. Typing "b" and "10" chooses that whole stack, and
  // the check afterwards finds both stacks complete.
  carry(elk_cut(12), 10);
  harness::push_text("b");
  harness::push_text("10");
  harness::push_key(SDLK_RETURN);
  EXPECT_EQ(Kokkaa(cooking_roasted, "", 0, 0), -1);
  EXPECT_TRUE(harness::shown("Task aborted!"));
  EXPECT_EQ(carried(cut), 4);
  EXPECT_EQ(carried(kUniqueIdBase + 12), 10);
  EXPECT_EQ(pieces_at_feet(entry_preparing), 0);
  EXPECT_GT(player_record.total_minutes, start) << "the minutes worked stay spent";
}

// The dish's arithmetic: gram totals over the weight, each byte held at 255,
// no price from unpriced ingredients, nothing divided by a weight of 0.
TEST(CookedDish, CompositionPriceAndScaling) {
  harness::FreshGame game(harness::Outward::recorded_only);
  ObjectRecord bear = harness::object_named(category_food, "Bear cut");
  bear.ESINE = type_raw_meat;
  bear.WT = 1.0f;
  bear.edge = 20;
  bear.point = 29;
  ObjectRecord water = harness::object_named(category_food, "Water");
  water.ESINE = type_water;
  water.WT = 1.0f;
  water.Neste = 100;

  reset_dish();
  // The dish weighs 2 x 1.0 lb of bear plus 1 x 2.0 lb of water, which is 4.0 lb. The 200 units of
  // liquid from the water spread over 4 lb give 50.
  add_dish_ingredient(2, 1.0f, bear);
  add_dish_ingredient(1, 2.0f, water);
  EXPECT_NEAR(cooked_dish.dish.WT, 4.0f, 0.001);
  EXPECT_EQ(cooked_dish.dish.point, 15) << "29 g per 100 g over half the weight, rounded up";
  EXPECT_EQ(cooked_dish.dish.Neste, 50);
  EXPECT_EQ(cooked_dish.priced, 0) << "neither had a price";

  ObjectRecord dried = bear;
  // Scaling by 10 divides the weight (1.0 becomes 0.1) and multiplies the per-weight values. Fat
  // goes from 20 to 200, and protein from 29 to 290, which is held at the byte limit of 255.
  scale_dish(&dried, 10.0f);
  EXPECT_EQ(dried.point, 255) << "290 held at 255";
  EXPECT_EQ(dried.edge, 200);
  EXPECT_NEAR(dried.WT, 0.1f, 0.001);

  reset_dish();
  // An ingredient of zero weight leaves the dish weightless, and its values stay at 0 instead of
  // being divided by 0.
  add_dish_ingredient(1, 0.0f, bear);
  EXPECT_EQ(cooked_dish.dish.point, 0) << "a dish of no weight";

  reset_dish();
  const int cut = harness::unique_object(20, category_food, "Bear cut");
  // The bare record that unique_object made is overwritten with the bear record, so the chosen cut
  // carries the bear's weight, values and lack of price.
  unique_object_table[20] = bear;
  clear_requirement_lists();
  clear_requirement();
  // One raw-meat requirement is built for baking with the cut chosen. It is added to the
  // requirement list and copied into the used list, which cook_dish then reads.
  current_requirement.code = req_raw_meat_or_fish;
  current_requirement.cookery_method = cooking_baked;
  current_requirement.chosen = cut;
  current_requirement.count = 1;
  add_requirement();
  add_used_item(requirement_list[0]);
  const int dish = cook_dish(cooking_baked, 0, "", 0);
  ASSERT_TRUE(is_unique_id(dish));
  EXPECT_EQ(unique_object_table[dish - kUniqueIdBase].PricePerLbs, 0.0f) << "no priced ingredient, no price";
}

}  // namespace
