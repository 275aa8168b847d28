// Barter and hiring through the conversation with scripted keys: what the
// partner takes onto the table and what it refuses, walking through its goods,
// closing a deal, the owner of a dwelling selling, and recruits who want food
// and weapons before they come along.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/course_events.h"
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/talk.h"
#include "health/health.h"
#include "items/items.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"

namespace {

using Lines = std::vector<std::string>;

class TradeTest : public ::testing::Test {
 protected:
  // Player body weight 160 is set for every trade and hiring test.
  harness::FreshGame game{harness::Outward::recorded_and_shown};
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;
  void SetUp() override {
    harness::creature_map();
    harness::copy_game_file("messages");
    player_record.hour = 12;
    player_record.body_weight = 160;
  }

  static CreatureRecord& partner(int role = role_none) {
    // Row 0 is reset to a default record first, so no goods, flags or needs carry over from an
    // earlier case. The partner stands at (232, 230) with Paino 150 and disposition 5.
    creature_table[0] = CreatureRecord{};
    CreatureRecord& c = harness::put_creature(0, 232, 230, body_person);
    copy_text(c.kind_name, sizeof c.kind_name, "Peasant");
    copy_text(c.personal_name, sizeof c.personal_name, "Ahti");
    c.role_code = static_cast<uint8_t>(role);
    c.Paino = 150;
    c.disposition = 5;
    talk_state.partner = 0;
    return c;
  }
  // A unique object in row `row`, of the category and name, worth `price` each.
  static int thing(int row, int category, const char* name, float price, int grade = 3) {
    // The weight is 1 for each thing, and the grade changes the value the trade code sees; the
    // goods test below works this out. A row used again is overwritten.
    const int id = harness::unique_object(row, category, name);
    ObjectRecord& r = unique_object_table[row];
    r.Price = price;
    r.WT = 1.0f;
    set_quality_grade(grade, &r);
    return id;
  }
  static void empty_pack() {
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
  }
  static void carry(int id, int count = 1) {
    // The item goes into the first empty slot; if no slot is empty, nothing is added.
    for (int slot = 0; slot < kInventorySlots; ++slot) {
      if (player_record.inventory_ids[slot] != 0) continue;
      player_record.inventory_ids[slot] = id;
      player_record.inventory_counts[slot] = count;
      return;
    }
  }
  static int carried_count(int id) {
    // The counts of all slots holding the id are added up, so a split stack counts as one total.
    int n = 0;
    for (int slot = 0; slot < kInventorySlots; ++slot)
      if (player_record.inventory_ids[slot] == id) n += player_record.inventory_counts[slot];
    return n;
  }
  static int offered_count(int id) {
    // All 20 offer slots are added up in the same way.
    int n = 0;
    for (int i = 0; i < 20; ++i)
      if (talk_state.offered_ids[i] == id) n += talk_state.offered_counts[i];
    return n;
  }
  static std::string last_said() {
    Lines said = harness::spoken_by(0);
    // The partner's last line is returned, or "" when it has said nothing since the last forget.
    return said.empty() ? "" : said.back();
  }
  static void bargain_for(float wanted, const char* name = "Salt") {
    // Offers are cleared and exchange is set to 1, as in an open bargain for `name` worth
    // `wanted`.
    clear_offers();
    talk_state.mode = chat_mode_trade;
    talk_state.exchange = 1;
    talk_state.wanted_value = wanted;
    copy_text(talk_state.wanted_name, sizeof talk_state.wanted_name, name);
  }
};

TEST_F(TradeTest, WhatThePartnerTakesOntoTheTableAndWhatItRefuses) {
  struct Case {
    const char* what;
    float wanted = 300;
    const char* wanted_name = "Salt";
    int role = role_none;
    int category = category_weapon;
    int type = 0;
    const char* name = "Knife";
    float price = 6;
    int count = 1;
    int grade = 3;
    int un_id = 0;
    bool spoiled = false;
    int already_offered = 0;
    std::initializer_list<SDLKey> keys = {SDLK_a};
    std::string said;
    int on_table = 0;  // of the item, afterwards
    int exchange = 1;
  };
  // The thresholds fit these cases. Below 400, an item must be worth a fiftieth of the wanted
  // value: for 300, 6 is taken but 5 is not, and for 399, 7 falls short of 7.98. From 400 up, a
  // hundredth is enough: for 400, 7 is taken but 3 is not, and for 1000, 10 is taken but 9 is not.
  // Full value moves exchange to 2. Unidentified, spoiled, grade 1 and the wanted goods themselves
  // are refused. So is a seventeenth offer, and a trader refuses anything but tanned furs.
  const Case cases[] = {
      {.what = "300 wanted, 5 offered", .price = 5, .said = "I'd prefer to get something more valuable than your"},
      {.what = "300 wanted, 6 offered", .price = 6, .said = "but this is not even nearly enough.", .on_table = 1},
      {.what = "399 wanted, 7 offered", .wanted = 399, .price = 7, .said = "I'd prefer to get something"},
      {.what = "400 wanted, 7 offered: a fiftieth no longer counts",
       .wanted = 400,
       .price = 7,
       .said = "but this is not even nearly enough.",
       .on_table = 1},
      {.what = "400 wanted, 3 offered", .wanted = 400, .price = 3, .said = "I'd prefer to get something"},
      {.what = "1000 wanted, 9 offered", .wanted = 1000, .price = 9, .said = "I'd prefer to get something"},
      {.what = "1000 wanted, 10 offered",
       .wanted = 1000,
       .price = 10,
       .said = "but this is not even nearly enough.",
       .on_table = 1},
      {.what = "the whole value",
       .wanted = 40,
       .price = 40,
       .said = "Alright, I accept your offer. So, we have a deal now?",
       .on_table = 1,
       .exchange = 2},
      {.what = "half the value",
       .wanted = 40,
       .price = 20,
       .said = "but it takes more than that to have a deal.",
       .on_table = 1},
      {.what = "3 of 5", .price = 10, .count = 5, .keys = {SDLK_a, SDLK_3}, .said = "", .on_table = 3},
      {.what = "none of 5", .price = 10, .count = 5, .keys = {SDLK_a, SDLK_ESCAPE}, .said = "Still waiting"},
      {.what = "a seventeenth offer",
       .price = 10,
       .already_offered = 16,
       .said = "Maybe you should start over and find something else to give me."},
      {.what = "unidentified", .un_id = 2, .said = "I don't trade for a pig in a poke. Keep your"},
      {.what = "spoiled", .category = category_food, .name = "Meat", .spoiled = true, .said = "? No thank you."},
      {.what = "the goods themselves", .wanted_name = "Knife", .said = "What? I don't need something I already have."},
      {.what = "grade 1", .grade = 1, .said = "No thank you. I expect some quality in this trade."},
      {.what = "a trader and a grade 1 tanned hide",
       .role = role_never_joins,
       .category = category_carcass,
       .type = type_animal_hide,
       .name = "Fox fur",
       .grade = 1,
       .said = "No thank you. I expect some quality in this trade."},
      {.what = "a trader and a knife", .role = role_never_joins, .said = "We want furs - tanned furs."},
      {.what = "a trader and a good tanned hide",
       .role = role_never_joins,
       .category = category_carcass,
       .type = type_animal_hide,
       .name = "Fox fur",
       .price = 300,
       .said = "Alright, I accept your offer. So, we have a deal now?",
       .on_table = 1,
       .exchange = 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    partner(k.role);
    empty_pack();
    bargain_for(k.wanted, k.wanted_name);
    // The pebble in row 1 fills the earlier offers for the seventeenth-offer case.
    const int filler = thing(1, category_tool, "Pebble", 1);
    for (int i = 0; i < k.already_offered; ++i) add_offer(filler, 1);
    const int id = thing(2, k.category, k.name, k.price, k.grade);
    // Type, identification and spoilage are written in every case, so row 2 never keeps the
    // previous case's values.
    unique_object_table[2].ESINE = k.type;
    unique_object_table[2].un_id = static_cast<uint8_t>(k.un_id);
    if (k.spoiled) unique_object_table[2].octype = 255;
    carry(id, k.count);
    // Spoken lines are forgotten first, so last_said sees only the reply to this offer.
    harness::forget_spoken();
    {
      harness::KeysWhenIdle keys(k.keys);
      offer_item();
    }
    if (!k.said.empty()) {
      EXPECT_NE(last_said().find(k.said), std::string::npos) << last_said();
    }
    EXPECT_EQ(offered_count(id), k.on_table);
    EXPECT_EQ(carried_count(id), k.count - k.on_table) << "what is not on the table stays in the pack";
    EXPECT_EQ(talk_state.exchange, k.exchange);
    // In the 3 of 5 case, [TRADECLEAR] must put the three back with the two left, making 5, and
    // empty the table.
    if (k.on_table == 3) {
      act_on_reply("[TRADECLEAR]");
      EXPECT_EQ(carried_count(id), 5) << "starting again hands the offer back";
      EXPECT_EQ(offered_count(id), 0);
      EXPECT_EQ(last_said(), "Well, give me an another offer then if you want it...");
    }
    // Offers are cleared before the next case sets up its own bargain.
    clear_offers();
  }
}

TEST_F(TradeTest, ThePartnersGoodsAreOfferedFromSlotTwelveDownToThree) {
  struct Case {
    const char* what;
    std::vector<int> goods_slots;
    std::vector<const char*> answers;  // tags chosen after each offer
    std::string last;
  };
  // Goods in slots 0 to 2 are never offered. Once the goods in slots 5 and 4 have been turned
  // down, the partner says it has nothing more. After the last line, [GOODBYE] is always the first
  // reply.
  const std::vector<Case> cases = {
      {"goods only in slots 0 to 2", {0, 1, 2}, {}, "I don't have anything to trade."},
      {"nothing taken up", {5}, {"[TRADENOGOOD]"}, "I don't have anything to trade."},
      {"one taken up and refused",
       {5, 4},
       {"[TRADEPROCEED]", "[NODEAL]", "[TRADENOGOOD]"},
       "That was all I could think of trading."},
  };
  const int arrows = thing(1, category_weapon, "Arrow", 1);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CreatureRecord& c = partner();
    for (int slot : k.goods_slots) {
      c.carried_ids[slot] = arrows;
      c.carried_counts[slot] = 4;
    }
    talk_state.mode = chat_mode_trade;
    talk_state.selected = 0;
    talk_state.wanted_value = 0;
    talk_state.exchange = 0;
    for (const char* answer : k.answers) {
      trade_next_goods();
      act_on_reply(answer);
      while (talk_state.exchange != 0) act_on_reply("[NODEAL]");
    }
    harness::forget_spoken();
    trade_next_goods();
    EXPECT_EQ(harness::spoken_by(0), Lines{k.last});
    EXPECT_STREQ(talk_state.replies[0].tag, "[GOODBYE]");
  }
}

// The partner asks a tenth more than its goods are worth: the whole stack of
// the slot, at the value of the item's grade.
TEST_F(TradeTest, ThePartnerAsksATenthMoreForItsGoods) {
  const struct {
    const char* what;
    int count;
    float price;
    int grade;
    float wanted;
  } cases[] = {
      {"four ordinary arrows at 5", 4, 5, 3, 22.0f},
      {"one of the best at 10", 1, 10, 5, 16.5f},
      {"three of the worst at 8", 3, 8, 1, 6.6f},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CreatureRecord& c = partner();
    c.carried_ids[12] = thing(1, category_weapon, "Arrow", k.price, k.grade);
    c.carried_counts[12] = static_cast<uint8_t>(k.count);
    talk_state.mode = chat_mode_trade;
    talk_state.selected = 0;
    talk_state.wanted_value = 0;
    talk_state.exchange = 0;
    trade_next_goods();
    act_on_reply("[TRADEPROCEED]");
    EXPECT_FLOAT_EQ(talk_state.wanted_value, k.wanted);
    while (talk_state.exchange != 0) act_on_reply("[NODEAL]");
  }
}

TEST_F(TradeTest, ADealThroughTheTalkScreenMovesTheGoodsAndCountsTowardsTheCourse) {
  struct Case {
    const char* what;
    const char* goods;
    int role;
    int pay_category;
    int pay_type;
    std::vector<int> events;
  };
  // Every deal reports course_goods_traded. Buying salt reports course_salt_bought before it, and
  // paying a trader reports course_foreign_trade after it.
  const Case cases[] = {
      {"arrows", "Arrow", role_none, category_weapon, 0, {course_goods_traded}},
      {"salt", "Salt", role_none, category_weapon, 0, {course_salt_bought, course_goods_traded}},
      {"with a trader",
       "Arrow",
       role_never_joins,
       category_carcass,
       type_animal_hide,
       {course_goods_traded, course_foreign_trade}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::forget_course_actions();
    harness::only_entries({});
    empty_pack();
    CreatureRecord& c = partner(k.role);
    const int goods = thing(1, category_tool, k.goods, 1);
    // The goods start unidentified (un_id 2), so the loop below can see that buying sets them to
    // 1.
    unique_object_table[1].un_id = 2;
    c.carried_ids[5] = goods;
    c.carried_counts[5] = 4;
    const int pay = thing(2, k.pay_category, "Fox fur", 10);
    unique_object_table[2].ESINE = k.pay_type;
    carry(pay);
    harness::choose_squares({{232, 230}});
    {
      // Trade; "Yes."; offer the fur; "Ok. It's a deal."; the narration; leave.
      harness::KeysWhenIdle keys({SDLK_t, SDLK_1, SDLK_1, SDLK_a, SDLK_1, SDLK_SPACE, SDLK_ESCAPE});
      talk_command(0);
    }
    std::vector<int> trade_events;  // the square prompt's map queries aside
    // The map queries come from the scripted square prompt, not from the trade, and are left out.
    for (int event : harness::course_actions_reported())
      if (event != course_local_map_query) trade_events.push_back(event);
    EXPECT_EQ(trade_events, k.events);
    EXPECT_EQ(carried_count(pay), 0);
    // The payment lands in the partner's first slot, and its slot 5 is emptied.
    EXPECT_EQ(c.carried_ids[0], pay) << "the paid item goes to the partner";
    EXPECT_EQ(c.carried_counts[5], 0);
    int stacks = 0;
    for (int slot = 0; slot < kInventorySlots; ++slot) {
      const int id = player_record.inventory_ids[slot];
      if (id == 0 || !is_unique_id(id)) continue;
      ++stacks;
      EXPECT_EQ(player_record.inventory_counts[slot], 4);
      EXPECT_EQ(unique_object_table[id - kUniqueIdBase].un_id, 1) << "bought goods are known";
    }
    EXPECT_EQ(stacks, 1) << "the four come as one stack";
    EXPECT_EQ(talk_exchange_result(), exchange_no_deal) << "leaving with ESC ends the conversation";
  }
}

TEST_F(TradeTest, TheOwnerOfADwellingSellsForAFairPrice) {
  struct Case {
    const char* what;
    std::initializer_list<SDLKey> keys;
    bool sold;
  };
  const Case cases[] = {
      {"a deal", {SDLK_1, SDLK_a, SDLK_1, SDLK_SPACE}, true},
      {"ESC", {SDLK_ESCAPE}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    empty_pack();
    harness::forget_shown();
    // The pot lies at the player's cell as an item entry. The owner is row 0, at home, and reached
    // through an entry at (232, 230) that refers to kCreatureReferenceBase. Both dwelling flags
    // are set, so picking up the pot starts the sale.
    const int pot = thing(1, category_container, "Pot", 8);
    const int knife = thing(2, category_weapon, "Knife", 20);
    carry(knife);
    harness::only_entries({harness::entry(entry_item, 230, 230, pot, 1)});
    creature_table[0] = CreatureRecord{};
    CreatureRecord& c = harness::creature(0, body_person);
    c.state = state_at_home;
    c.Paino = 150;
    harness::place_entry(1, entry_creature, 232, 230, kCreatureReferenceBase);
    player_record.in_dwelling = 1;
    tick_flags.dwelling_flag = 1;
    {
      harness::KeysWhenIdle keys(k.keys);
      pick_up_command(230, 230);
    }
    EXPECT_EQ(harness::shown("Thank you!"), k.sold);
    EXPECT_EQ(harness::shown("Your mistake..."), !k.sold);
    bool pot_carried = false;  // a bought item becomes an object of its own
    for (int slot = 0; slot < kInventorySlots; ++slot) {
      ObjectRecord r;
      const int id = player_record.inventory_ids[slot];
      // A bought pot is a new object, so its id is unknown; the pot is found by its description.
      if (id != 0 && get_object_record(&r, id) != nullptr && std::strcmp(r.ocdescr, "Pot") == 0) pot_carried = true;
    }
    EXPECT_EQ(pot_carried, k.sold);
    EXPECT_EQ(find_crdata_entry(entry_item, 230, 230) >= 0, !k.sold);
    EXPECT_EQ(c.carried_ids[0] == knife, k.sold) << "the owner keeps the payment";
    // The shown and course events are cleared, so the next case's checks see only its own.
    harness::clear_events();
  }
}

TEST_F(TradeTest, APaymentThePartnerHasNoRoomForGoesBackToThePlayer) {
  CreatureRecord& c = partner();
  // Every partner slot is filled and slot 7 holds 255 whetstones. The partner then has no free
  // slot, and the stones cannot join the stack.
  for (int slot = 0; slot < kCarriedItemSlots; ++slot) {
    c.carried_ids[slot] = 100 + slot;
    c.carried_counts[slot] = 1;
  }
  c.carried_ids[7] = thing(3, category_tool, "Whetstone", 1);
  c.carried_counts[7] = 255;
  empty_pack();
  const int knife = thing(1, category_weapon, "Knife", 20);
  const int stones = c.carried_ids[7];
  bargain_for(10, "Pot");
  talk_state.mode = chat_mode_owner_sale;
  add_offer(knife, 1);
  add_offer(stones, 2);
  talk_state.exchange = 2;
  {
    harness::KeysWhenIdle keys({SDLK_SPACE});
    act_on_reply("[TRADECOMPLETE]");
  }
  // The goods count as moved and the talk ends (over 1), yet the knife and both stones come back
  // to the player.
  EXPECT_EQ(talk_exchange_result(), exchange_goods_moved);
  EXPECT_EQ(carried_count(knife), 1);
  EXPECT_EQ(carried_count(stones), 2) << "a full stack takes no more";
  EXPECT_EQ(c.carried_counts[7], 255);
  EXPECT_EQ(talk_state.over, 1);
}

// --- Hiring -----------------------------------------------------------------------

class RecruitTest : public TradeTest {
 protected:
  // Food of 2,000 kcal an item, and a crumb of 1 kcal.
  static int food(int row, int protein, float weight) {
    const int id = harness::unique_object(row, category_food, "Dried meat");
    // The default protein of 100 at weight 1.0 is the 2,000 kcal meal; 1 at 0.025 is the crumb.
    unique_object_table[row].point = static_cast<uint8_t>(protein);
    unique_object_table[row].WT = weight;
    return id;
  }
  // Spears cost 5 each, and the row chosen makes each one a separate object.
  static int spear(int row) { return thing(row, category_weapon, "Spear", 5); }
};

TEST_F(RecruitTest, ARecruitJoinsOnlyWithFoodForItsDaysAndWeaponsToHunt) {
  struct Case {
    const char* what;
    const char* tag;
    int meals;   // of 2,000 kcal
    int crumbs;  // of 1 kcal
    int spear_slots;
    int spears_per_slot;
    bool wielding;
    bool joins;
    const char* wish;  // the last line when it does not join
  };
  // Three meals make 6,000 kcal, which is not enough for work, while one crumb more is. For
  // hunting, weapons count by slot. Two slots and a wielded spear are enough; two slots without
  // one are not; one slot of five spears with one wielded is not. A recruit who refuses leaves
  // [DELIVER] as the first reply.
  const Case cases[] = {
      {"work, 6,000 kcal", "[RECRUIT WORK]", 3, 0, 0, 0, false, false, "I think I'd like to have more food with me."},
      {"work, 6,001 kcal", "[RECRUIT WORK]", 3, 1, 0, 0, false, true, ""},
      {"hunting, two weapons and one wielded", "[RECRUIT HUNTING]", 5, 0, 2, 1, true, true, ""},
      {"hunting, two weapons", "[RECRUIT HUNTING]", 5, 0, 2, 1, false, false, "I could use some extra weapons."},
      {"hunting, five spears in one slot", "[RECRUIT HUNTING]", 5, 0, 1, 5, true, false,
       "I could use some extra weapons."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::forget_course_actions();
    CreatureRecord& c = partner();
    c.companion_flags = 0;
    c.recruitment_needs = 0;
    c.carried_ids[0] = food(1, 100, 1.0f);
    c.carried_counts[0] = static_cast<uint8_t>(k.meals);
    if (k.crumbs) {
      c.carried_ids[1] = food(2, 1, 0.025f);
      c.carried_counts[1] = static_cast<uint8_t>(k.crumbs);
    }
    const int spears = spear(3);
    for (int i = 0; i < k.spear_slots; ++i) {
      // The first slot takes the spear from row 3, and each further slot a spear of its own row.
      c.carried_ids[2 + i] = i == 0 ? spears : spear(4 + i);
      c.carried_counts[2 + i] = static_cast<uint8_t>(k.spears_per_slot);
    }
    c.wielded_item = k.wielding ? spear(9) : 0;
    harness::forget_spoken();
    {
      harness::KeysWhenIdle keys({SDLK_SPACE});  // the narration of joining
      act_on_reply(k.tag);
    }
    EXPECT_EQ((c.companion_flags & companion_bit) != 0, k.joins);
    if (k.joins) {
      EXPECT_EQ(harness::course_actions_reported(), std::vector<int>{course_companion_joined});
      EXPECT_EQ(harness::spoken_by(2), Lines{"Peasant is now your party member."});
      EXPECT_EQ(c.recruitment_needs & recruit_need_pending, 0);
    } else {
      EXPECT_EQ(last_said(), k.wish);
      EXPECT_TRUE(harness::course_actions_reported().empty());
      EXPECT_STREQ(talk_state.replies[0].tag, "[DELIVER]");
    }
    harness::clear_events();
  }
}

TEST_F(RecruitTest, AHunterHiredThroughTheTalkScreenComesWithASensiblePackOfFood) {
  // The built-in kinds are defined so that "Wheat bread" can be found by name.
  define_built_in_kinds();
  CreatureRecord& c = partner();
  for (int slot = 0; slot < 2; ++slot) {
    c.carried_ids[slot] = spear(3 + slot);
    c.carried_counts[slot] = 1;
  }
  c.wielded_item = spear(5);
  empty_pack();
  carry(find_kind_by_name("Wheat bread", 1), 11);
  ObjectRecord cut;
  meat_cut_object(&cut, "Elk", 0, 1.0f);
  // The elk cut is added as a unique object of its own, and its id is carried in a stack of 5.
  const int cuts = add_unique_object(&cut);
  carry(cuts, 5);
  harness::choose_squares({{232, 230}});
  {
    // Help and company; hunting; give: the breads, all of them; then the meat if
    // more is asked for; the narrations; leave.
    harness::KeysWhenIdle keys({SDLK_h, SDLK_1, SDLK_1, SDLK_a, SDLK_RETURN, SDLK_SPACE, SDLK_1, SDLK_a, SDLK_RETURN,
                                SDLK_SPACE, SDLK_SPACE, SDLK_ESCAPE, SDLK_ESCAPE, SDLK_ESCAPE, SDLK_ESCAPE});
    talk_command(0);
  }
  EXPECT_NE(c.companion_flags & companion_bit, 0) << "eleven loaves feed a week's hunt";
  // All five cuts are still carried, so only bread was handed over.
  EXPECT_EQ(carried_count(cuts), 5) << "the breads were enough";
}

TEST_F(RecruitTest, ThoseWhoCannotComeRefuseAndTheirRecordStaysAsItWas) {
  struct Case {
    const char* what;
    int role;
    int disposition;
    const char* refusal;
  };
  // A woman, a shaman role and disposition 1 all refuse work, and a person with disposition 5
  // refuses an adventure. In every case the whole record must stay byte for byte as it was before.
  const Case cases[] = {
      {"a woman", role_woman, 5, "No, I'm not interested."},
      {"a sage", role_shaman, 5, "No, I'm not interested."},
      {"disposition 1", role_none, 1, "No, I'm not interested."},
      {"a weak one asked for an adventure", role_none, 5,
       "No, no, no... I don't think I can handle adventures or longer expeditions right now."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CreatureRecord& c = partner(k.role);
    c.disposition = static_cast<uint8_t>(k.disposition);
    const CreatureRecord before = c;
    harness::forget_spoken();
    // Only the role_none case with disposition above 1 is asked [RECRUIT ADVENTURE]; the others
    // are asked [RECRUIT WORK].
    act_on_reply(k.role == role_none && k.disposition > 1 ? "[RECRUIT ADVENTURE]" : "[RECRUIT WORK]");
    EXPECT_EQ(harness::spoken_by(0), Lines{k.refusal});
    EXPECT_EQ(std::memcmp(&before, &c, sizeof c), 0);
  }
}

TEST_F(RecruitTest, AGiftTooHeavyStaysWithThePlayerAndAGivenMealCompletesTheRecruit) {
  CreatureRecord& c = partner();
  // With Paino 10 the partner refuses the millstone of WT 50, which stays in the pack.
  c.Paino = 10;
  const int stone = thing(1, category_tool, "Millstone", 1);
  unique_object_table[1].WT = 50;
  carry(stone);
  {
    harness::KeysWhenIdle keys({SDLK_a});
    deliver_item();
  }
  EXPECT_EQ(last_said(), "I'm sorry but I can't take that. It's too much for me to carry.");
  EXPECT_EQ(carried_count(stone), 1);
  EXPECT_EQ(c.carried_ids[0], 0);

  // Agreed to work five days but without food; the player brings it.
  c.Paino = 150;
  act_on_reply("[RECRUIT WORK]");
  ASSERT_EQ(c.companion_flags & companion_agreed_bit, companion_agreed_bit);
  const int meals = food(2, 100, 1.0f);
  // The stone still fills the first slot, so the four meals are the second pack entry, picked with
  // b and the count 4.
  carry(meals, 4);
  {
    harness::KeysWhenIdle keys({SDLK_b, SDLK_4, SDLK_SPACE, SDLK_SPACE});
    deliver_item();
  }
  EXPECT_EQ(carried_count(meals), 0);
  // Once the food is delivered, the agreed bit becomes the companion bit and the joining is
  // reported once.
  EXPECT_EQ(c.companion_flags & (companion_bit | companion_agreed_bit), companion_bit);
  EXPECT_EQ(harness::course_actions_reported(), std::vector<int>{course_companion_joined});
  harness::clear_events();
}

TEST_F(RecruitTest, DeliverRemindsOfWhatIsMissingAndTheRecruitCanBeCalledOff) {
  CreatureRecord& c = partner();
  // The flags show an agreed and working recruit with food still pending for five days. Opening
  // deliver mode restates the deal and the missing food, then offers [DELIVER] and [RECRUIT CLEAR]
  // with the exchange at 1.
  c.companion_flags = companion_agreed_bit | companion_working_bit;
  c.recruitment_needs = recruit_need_pending | recruit_need_food;
  c.days_of_service = 5;
  talk_state.mode = chat_mode_deliver;
  open_chat_mode();
  EXPECT_EQ(harness::spoken_by(0),
            (Lines{"So, we talked about me working for you... Right?", "I think I'd like to have more food with me.",
                   "That's what I'd like to have now."}));
  EXPECT_STREQ(talk_state.replies[0].tag, "[DELIVER]");
  EXPECT_STREQ(talk_state.replies[1].tag, "[RECRUIT CLEAR]");
  EXPECT_EQ(talk_state.exchange, 1);

  harness::forget_spoken();
  // Calling the recruit off clears both the flags and the needs and leaves no reply tag.
  act_on_reply("[RECRUIT CLEAR]");
  EXPECT_EQ(c.companion_flags, 0);
  EXPECT_EQ(c.recruitment_needs, 0);
  EXPECT_EQ(last_said(), "Alright, fine. Let me know if you need my help some other time.");
  EXPECT_STREQ(talk_state.replies[0].tag, "");
}

TEST_F(RecruitTest, ACompanionSaysHowLongItStaysAndLeavesAtTheEnd) {
  struct Case {
    int days;
    const char* said;
    bool stays;
  };
  // With days left, the companion says how many and stays. At 0 it says it is going home and loses
  // the companion bit.
  const Case cases[] = {
      {3, "I will be working for you 3 days more. After that I think it's time for me to go back home.", true},
      {0, "Now it's time for me to go back home. I won't be working for you any longer.", false},
  };
  for (const Case& k : cases) {
    CreatureRecord& c = partner();
    c.companion_flags = companion_bit | companion_working_bit;
    c.days_of_service = static_cast<uint8_t>(k.days);
    harness::forget_spoken();
    companion_time_left();
    EXPECT_EQ(harness::spoken_by(0).front(), k.said);
    EXPECT_EQ((c.companion_flags & companion_bit) != 0, k.stays) << k.days;
  }
}

}  // namespace
