// The sage's healing and teaching, the animals a settlement sells and what a
// bought animal becomes, and the commands and names the player gives his pets.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "creatures/talk.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "screen/choice_menu.h"
#include "screen/draw.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

using Lines = std::vector<std::string>;

// The sage is creature 0 at 232,230, a person with the shaman role and the current talk partner,
// at hour 12. The seeded random numbers make the roll for the untreated wound repeat from run to
// run.
class Sage : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    harness::creature_map();
    seed_random(11);
    CreatureRecord& c = harness::put_creature(0, 232, 230, body_person);
    copy_text(c.kind_name, sizeof c.kind_name, "Sage");
    c.role_code = role_shaman;
    talk_state.partner = 0;
    player_record.hour = 12;
  }
  // Collects the tags of the offered replies in order, skipping lines whose tag is empty.
  static Lines tags() {
    Lines offered;
    for (const ReplyLine& line : talk_state.replies)
      if (line.tag[0] != 0) offered.emplace_back(line.tag);
    return offered;
  }
};

TEST_F(Sage, HealingRaisesEachTreatmentStateAndStopsTheBleeding) {
  struct Case {
    const char* what;
    int kind;
    int state;
    int lowest, highest;  // the state afterwards
  };
  // A disease in state 4 moves to 6 and one in state 5 stays at 5. A wound in state 5 stays, a
  // wound in state 2 moves to 3, and an untreated wound lands somewhere from 2 to 4.
  const Case cases[] = {
      {"a disease in state 4", ailment_influenza, 4, 6, 6}, {"a disease in state 5", ailment_plague, 5, 5, 5},
      {"a wound in state 5", ailment_cut, 5, 5, 5},         {"a wound in state 2", ailment_bite, 2, 3, 3},
      {"an untreated wound", ailment_blunt, 0, 2, 4},
  };
  // Slot i gets case i, so the checks below can index cases by slot. Every filled slot also bleeds
  // at 3.
  for (int slot = 0; slot < 5; ++slot) {
    player_record.wound_kind[slot] = static_cast<uint8_t>(cases[slot].kind);
    player_record.wound_state[slot] = static_cast<uint8_t>(cases[slot].state);
    player_record.wound_bleeding[slot] = 3;
  }
  player_record.wound_bleeding[6] = 3;  // a free slot is left alone
  // Healing ends the talk, as the check on talk_state.over confirms.
  act_on_reply("[HEALING]");
  for (int slot = 0; slot < 5; ++slot) {
    SCOPED_TRACE(cases[slot].what);
    EXPECT_GE(player_record.wound_state[slot], cases[slot].lowest);
    EXPECT_LE(player_record.wound_state[slot], cases[slot].highest);
    EXPECT_EQ(player_record.wound_bleeding[slot], 0);
  }
  EXPECT_EQ(player_record.wound_bleeding[6], 3);
  EXPECT_EQ(talk_state.over, 1);
}

// Two untaught rituals make the sage say the teaching offer twice, but the reply list carries
// [RITUAL] only once, right after [HEALING]. Choosing it clears both rituals at once.
TEST_F(Sage, TheSageOffersHealingToTheHurtAndTeachesEveryNewRitualAtOnce) {
  player_record.total_pain = 5;
  player_record.rituals_untaught[3] = 1;
  player_record.rituals_untaught[17] = 1;
  // Greet mode and an empty reply list make open_chat_mode build the offers from scratch.
  talk_state.mode = chat_mode_greet;
  clear_replies();
  open_chat_mode();
  const std::string offer = "I guess you came to see me to learn to perform the new ritual you have learned.";
  Lines said = harness::spoken_by(0);
  int offers = 0;
  for (const std::string& line : said) offers += line == offer ? 1 : 0;
  EXPECT_EQ(offers, 2);
  Lines offered = tags();
  EXPECT_EQ(offered.front(), "[HEALING]");
  EXPECT_EQ(offered[1], "[RITUAL]");
  EXPECT_EQ(std::count(offered.begin(), offered.end(), "[RITUAL]"), 1);

  act_on_reply("[RITUAL]");
  EXPECT_EQ(player_record.rituals_untaught[3], 0);
  EXPECT_EQ(player_record.rituals_untaught[17], 0);
  // harness::spoken_by(2) gives the teaching line followed by an empty line.
  EXPECT_EQ(harness::spoken_by(2), (Lines{"Sage teaches you to perform the new ritual.", ""}));

  // Once the pain is gone and the rituals are taught, only [WHO ARE YOU] is offered.
  player_record.total_pain = 0;
  clear_replies();
  open_chat_mode();
  EXPECT_EQ(tags(), Lines{"[WHO ARE YOU]"}) << "nothing to heal and nothing to teach";
}

// --- Animals for sale --------------------------------------------------------------

class AnimalsForSale : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    // Each test starts with the player's world cell made a village.
    harness::creature_map();
    village_here(true);
  }
  // Writes the player's own world cell as village or plain ground, which decides whether animals
  // are offered for sale.
  static void village_here(bool village) {
    world_layers.world_terrain[layer_index(player_world_x(), player_world_y())] =
        static_cast<uint8_t>(village ? terrain_village : terrain_ground);
  }
  // Puts a deer-bodied creature in the given row at x 240 and y 230 plus the row, with a weight of
  // 100 and the reindeer kind unless another kind is given.
  static CreatureRecord& animal(int row, const char* name, int kind = creature_kind_reindeer) {
    CreatureRecord& c = harness::put_creature(row, 240, 230 + row, body_deer);
    copy_text(c.kind_name, sizeof c.kind_name, name);
    c.kind_code = kind;
    c.Paino = 100;
    return c;
  }
  // Zero marks an empty slot in sale_animals, so a creature in row 0 can never show up in this
  // list.
  static std::vector<int> listed() {
    std::vector<int> rows;
    for (int row : talk_state.sale_animals)
      if (row != 0) rows.push_back(row);
    return rows;
  }
};

TEST_F(AnimalsForSale, ThePriceIsThreeTimesTheMeatRoundedUp) {
  struct Case {
    float per_lb, weight, price;
  };
  // The cases agree with rounding per_lb times weight up to a whole number and then tripling it.
  // For example, 0.5 × 99 = 49.5 rounds up to 50, which gives 150; tripling first would give
  // 148.5.
  const Case cases[] = {{0.5f, 100.0f, 150.0f}, {0.5f, 99.5f, 150.0f}, {0.5f, 99.0f, 150.0f}, {0.3f, 10.0f, 9.0f}};
  for (const Case& k : cases) EXPECT_EQ(animal_price(k.per_lb, k.weight), k.price) << k.weight;
}

TEST_F(AnimalsForSale, OneEntryForEachKindOfTameAnimalUpToFive) {
  struct Case {
    const char* what;
    std::vector<const char*> names;  // live rows 1.. unless row 0 is taken
    bool from_row_zero = false;
    bool village = true;
    int owner = 0;
    int attitude = 0;
    std::vector<int> rows;
  };
  // Only the first animal of each kind is listed: two reindeer give row 1 alone. Six kinds stop at
  // five rows, dropping the horse in row 6. An animal in row 0 is not listed, and neither is any
  // animal outside a settlement, one owned by the player, or one whose attitude marks it as the
  // player's.
  const std::vector<Case> cases = {
      {.what = "two reindeer", .names = {"Reindeer", "Reindeer"}, .rows = {1}},
      {.what = "a dog and a reindeer", .names = {"Dog", "Reindeer"}, .rows = {1, 2}},
      {.what = "six kinds", .names = {"Dog", "Reindeer", "Cow", "Sheep", "Goat", "Horse"}, .rows = {1, 2, 3, 4, 5}},
      {.what = "live row 0", .names = {"Dog", "Reindeer"}, .from_row_zero = true, .rows = {1}},
      {.what = "outside a settlement", .names = {"Dog"}, .village = false, .rows = {}},
      {.what = "bought and not yet leashed", .names = {"Dog"}, .owner = creature_the_player, .rows = {}},
      {.what = "the player's own", .names = {"Dog"}, .attitude = attitude_owned_by_player, .rows = {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case starts with no entries before this case's animals are placed.
    harness::only_entries({});
    village_here(k.village);
    int row = k.from_row_zero ? 0 : 1;
    for (const char* name : k.names) {
      CreatureRecord& c = animal(row++, name);
      c.OMISTAJA = k.owner;
      c.attitude_class = static_cast<uint8_t>(k.attitude);
    }
    find_animals_for_sale();
    EXPECT_EQ(listed(), k.rows);
  }
}

// Buying a sleeping reindeer with low energy: the reply "#0" picks the first listing and sets up
// an exchange with that name and price. [TRADECOMPLETE] then hands the animal over owned,
// domestic, awake, at its energy cap and on the player's cell. It also puts a Rope, made from
// object kind 40, in inventory slot 0 and ends the talk.
TEST_F(AnimalsForSale, ABoughtAnimalComesToThePlayerWithARope) {
  const int rope = 40;
  object_kind_table[rope] = harness::object_named(category_tool, "Rope");
  CreatureRecord& c = animal(1, "Reindeer");
  c.state = state_asleep;
  c.energy = 10;
  find_animals_for_sale();
  // The talk partner is switched to a person placed after the listing is built.
  talk_state.partner = 2;
  harness::put_creature(2, 231, 231, body_person);
  talk_state.mode = chat_mode_buy_animal;
  act_on_reply("#0");
  EXPECT_EQ(talk_state.exchange, 1);
  EXPECT_STREQ(talk_state.wanted_name, "Reindeer");
  EXPECT_EQ(talk_state.wanted_value, talk_state.sale_prices[0]);
  act_on_reply("[TRADECOMPLETE]");
  EXPECT_EQ(c.OMISTAJA, creature_the_player);
  EXPECT_EQ(c.temper_class, temper_domestic);
  EXPECT_EQ(c.state, state_normal);
  EXPECT_EQ(c.energy, creature_energy_cap(1));
  EXPECT_EQ(creature_x(1), player_x);
  EXPECT_EQ(creature_y(1), player_y);
  ObjectRecord carried;
  ASSERT_NE(get_object_record(&carried, player_record.inventory_ids[0]), nullptr);
  EXPECT_STREQ(carried.ocdescr, "Rope");
  EXPECT_EQ(player_record.inventory_counts[0], 1);
  EXPECT_EQ(talk_state.over, 1);
  // A bought animal is owned by the player, so a fresh search leaves it out.
  find_animals_for_sale();
  EXPECT_EQ(listed(), std::vector<int>{}) << "a bought animal is not for sale again";
}

// The same purchase made through the talk screen with keypresses, paying with a knife priced at
// 100000. The knife ends up with the seller, and the seller says the line promising the rope.
TEST(BuyingAnAnimal, ThroughTheTalkScreenTheAnimalIsPaidForAndBrought) {
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::creature_map();
  player_record.hour = 12;
  world_layers.world_terrain[layer_index(player_world_x(), player_world_y())] = terrain_village;
  const int rope = 40;
  object_kind_table[rope] = harness::object_named(category_tool, "Rope");
  const int knife = harness::unique_object(1, category_weapon, "Knife");
  unique_object_table[1].Price = 100000;
  player_record.inventory_ids[0] = knife;
  player_record.inventory_counts[0] = 1;
  CreatureRecord& seller = harness::put_creature(0, 232, 230, body_person);
  copy_text(seller.kind_name, sizeof seller.kind_name, "Peasant");
  CreatureRecord& reindeer = harness::put_creature(1, 240, 236, body_deer);
  copy_text(reindeer.kind_name, sizeof reindeer.kind_name, "Reindeer");
  reindeer.kind_code = creature_kind_reindeer;
  reindeer.Paino = 100;
  // Its meat's fat and protein, as its template gives them; the templates outlive the test.
  CreatureRecord& kind = creature_templates[creature_kind_reindeer];
  // The reindeer template is shared by every test, so it is copied here and restored at the end,
  // after its meat's fat and protein are set so the reindeer gets a price.
  const CreatureRecord kept = kind;
  kind.meat_nutrients[1] = 5;
  kind.meat_nutrients[2] = 22;
  // The square prompt is answered with the seller's cell.
  harness::choose_squares({{232, 230}});
  {
    // Buy; the reindeer; offer the knife; "Ok. It's a deal."; the narration; out.
    harness::KeysWhenIdle keys({SDLK_b, SDLK_1, SDLK_1, SDLK_a, SDLK_1, SDLK_SPACE, SDLK_ESCAPE});
    // The keys are fed only while this block lasts, and only when the screen waits for input.
    talk_command(0);
  }
  EXPECT_GT(talk_state.sale_prices[0], 0.0f) << "the reindeer has its price";
  EXPECT_EQ(reindeer.OMISTAJA, creature_the_player);
  EXPECT_EQ(creature_x(1), player_x);
  EXPECT_EQ(seller.carried_ids[0], knife);
  ObjectRecord carried;
  ASSERT_NE(get_object_record(&carried, player_record.inventory_ids[0]), nullptr);
  EXPECT_STREQ(carried.ocdescr, "Rope");
  Lines said = harness::spoken_by(0);
  EXPECT_NE(
      std::find(said.begin(), said.end(), "I'll get your Reindeer here and also give you a rope so you can leash it."),
      said.end());
  kind = kept;
}

// --- Pets --------------------------------------------------------------------------

class Pets : public ::testing::Test {
 protected:
  // This fixture records and shows output on a headless screen. Each pet is creature 1 at y 230,
  // owned by the player and carrying the obeys bit.
  harness::FreshGame game{harness::Outward::recorded_and_shown};
  harness::HeadlessScreen screen;
  void SetUp() override { harness::creature_map(); }
  static CreatureRecord& pet(int kind, int x) {
    CreatureRecord& c = harness::put_creature(1, x, 230, body_dog);
    copy_text(c.kind_name, sizeof c.kind_name, kind == creature_kind_dog ? "Dog" : "Reindeer");
    c.kind_code = kind;
    c.OMISTAJA = creature_the_player;
    c.follow_bits = behaviour_obeys_bit;
    return c;
  }
  // Concatenates the keys of the menu entries in order, skipping entries whose key is not
  // positive.
  static std::string menu_keys() {
    std::string keys;
    for (int i = 0; i < choice_menu.count; ++i)
      if (choice_menu.entries[i].key > 0) keys += static_cast<char>(choice_menu.entries[i].key);
    return keys;
  }
};

TEST_F(Pets, TheMenuOffersWhatThePetCanDo) {
  struct Case {
    const char* what;
    int kind;
    int x;
    bool tied, staying, hungry_eater;
    const char* keys;
  };
  // A dog at x 236 gets C in its menu, while one at x 231 does not. The staying reindeer with a
  // diet entry gets E and F, and a tied dog gets only A and N.
  const Case cases[] = {
      {"a dog far away", creature_kind_dog, 236, false, false, false, "ASCN"},
      {"a dog at hand", creature_kind_dog, 231, false, false, false, "ASN"},
      {"a staying reindeer that eats", creature_kind_reindeer, 236, false, true, true, "EFN"},
      {"a tied dog", creature_kind_dog, 236, true, false, false, "AN"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    CreatureRecord& c = pet(k.kind, k.x);
    if (k.tied) c.role_code = role_tied_pet;
    if (k.staying) c.companion_flags = companion_staying_bit;
    if (k.hungry_eater) c.ruokavalio[0] = 1;
    // Escape closes the menu once it has been built, so only its entries are checked.
    harness::KeysWhenIdle keys({SDLK_ESCAPE});
    pet_command_menu(1);
    EXPECT_EQ(menu_keys(), k.keys);
  }
}

TEST_F(Pets, CommandsThePetTakesOrRefuses) {
  CreatureRecord& dog = pet(creature_kind_dog, 236);
  harness::put_creature(2, 240, 230, body_deer);
  struct Case {
    SDLKey key;
    const char* order;  // the player's words
    const char* answer;
    bool staying, called;  // the dog's orders after the command
  };
  // The cases run in order on the same dog. A is refused and leaves no orders. S sets staying. F
  // then clears staying and sets called.
  const Case cases[] = {{SDLK_a, "point out the quarry to", "turns its head away", false, false},
                        {SDLK_s, "to stay", "", true, false},
                        {SDLK_f, "to come to you", "pricks up its ears", false, true}};  // Follow ends the stay
  // The square prompt for pointing out quarry is answered with creature 2's cell at 240,230.
  harness::choose_squares({{240, 230}});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.order);
    harness::forget_shown();
    harness::KeysWhenIdle keys({k.key});
    pet_command_menu(1);
    EXPECT_TRUE(harness::shown(k.order)) << k.order;
    EXPECT_TRUE(harness::shown(k.answer)) << k.answer;
    EXPECT_EQ((dog.companion_flags & companion_staying_bit) != 0, k.staying);
    EXPECT_EQ((dog.follow_bits & behaviour_called_bit) != 0, k.called);
  }
}

TEST_F(Pets, ATypedNameKeepsFifteenLetters) {
  CreatureRecord& dog = pet(creature_kind_dog, 236);
  // Twenty letters are typed and only the first fifteen are kept as the name, which marks the name
  // as both known and given.
  harness::push_text("Abcdefghijklmnopqrst");
  harness::push_key(SDLK_RETURN);
  name_pet(1);
  EXPECT_STREQ(dog.personal_name, "Abcdefghijklmno");
  EXPECT_EQ(dog.name_bits, name_bit_known | name_bit_given);

  // pet rewrites row 1, so other is the same record reset. Escaping the prompt leaves it without a
  // name or name bits and shows "Canceled.".
  CreatureRecord& other = pet(creature_kind_dog, 236);
  harness::push_key(SDLK_ESCAPE);
  name_pet(1);
  EXPECT_STREQ(other.personal_name, "");
  EXPECT_EQ(other.name_bits, 0);
  EXPECT_TRUE(harness::shown("Canceled."));
}

}  // namespace
