// Throwing and shooting with scripted keys: what is thrown or shot, the
// refusals, the missile wielded from the pack, what is left in the pack and
// on the target square, food thrown to one's pet, a throw called off, how a
// shot's flight is told and how a throw the land brings down short ends.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_states.h"
#include "health/health.h"
#include "items/items.h"
#include "items_fixture.h"
#include "screen/messages.h"
#include "world/layers.h"

namespace {

// Every throw and shot in these tests aims at this square.
constexpr int target_x = 234;
constexpr int target_y = 230;

class Throwing : public ItemsTest {
 protected:
  harness::RecordedWaits waits;

  // Makes a weapon kind in table row `row` through thing, weighing 1.0, then sets the row's
  // SPECIAL byte to sub_kind and copies skill into its Skill text. Passing 0 as sub_kind with
  // skill "BOW" makes a weapon that only its skill marks as a bow.
  static int weapon(int row, const char* name, int sub_kind, const char* skill = "") {
    const int id = thing(row, category_weapon, name, 1.0f);
    unique_object_table[row].SPECIAL = static_cast<uint8_t>(sub_kind);
    copy_text(unique_object_table[row].Skill, sizeof unique_object_table[row].Skill, skill);
    return id;
  }
  // What lies on the map by name: a thrown thing comes down where its flight ends.
  static int lying(const char* name) {
    // Adds up COUNT over every map entry of type entry_item whose description matches name
    // exactly, so a stack of three lying items counts 3, not 1.
    int n = 0;
    for (const CrdataEntry& e : crdata) {
      if (e.TYPE != entry_item) continue;
      ObjectRecord r;
      get_object_record(&r, e.DATA);
      if (std::string(r.ocdescr) == name) n += e.COUNT;
    }
    return n;
  }
  // Adds up the counts of all occupied pack slots with that description. A stack split over two
  // slots, as when one of five arrows is wielded, still counts 5.
  static int carried(const char* name) {
    int n = 0;
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      if (player_record.inventory_ids[slot] == 0) continue;
      ObjectRecord r;
      get_object_record(&r, player_record.inventory_ids[slot]);
      if (std::string(r.ocdescr) == name) n += player_record.inventory_counts[slot];
    }
    return n;
  }
};

TEST_F(Throwing, AWieldedLauncherAndMissileShootWithoutADialog) {
  struct Case {
    const char* launcher;
    const char* shown;
  };
  // The message differs by launcher, so each case expects its own.
  const Case cases[] = {{"Short bow", "You draw the short bow"}, {"Crossbow", "You raise the crossbow"}};
  for (const Case& c : cases) {
    // Only the ids are cleared between cases, so the first case's launcher and arrow are gone
    // before carry fills the pack again.
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    harness::only_entries({});
    harness::forget_shown();
    clear_message_window();
    const int launcher = weapon(1, c.launcher, sub_missile_launcher);
    const int arrow = weapon(2, "Arrow", sub_missile);
    mark(launcher, kMarkWielded1);
    mark(arrow, kMarkWielded2);
    carry(launcher);
    carry(arrow);
    // Only a square is scripted, no item key: with both launcher and missile wielded,
    // throw_command asks for no item.
    harness::choose_squares({{target_x, target_y}});
    throw_command();
    EXPECT_TRUE(harness::shown(c.shown)) << c.launcher << "\n" << lines();
    EXPECT_EQ(lying("Arrow"), 1) << c.launcher;
    EXPECT_EQ(carried("Arrow"), 0) << c.launcher;
    EXPECT_EQ(turn_spent, turn_plain);
  }
}

TEST_F(Throwing, AnArrowFromThePackIsWieldedInTheSecondHandAndShot) {
  // With sub_kind 0, only the Skill text can make this weapon count as a bow.
  const int bow = weapon(1, "Short bow", 0, "BOW");  // a bow by its skill alone
  mark(bow, kMarkWielded1);
  carry(bow);
  carry(weapon(2, "Arrow", sub_missile), 5);
  // Key "b" picks the arrows, carried second after the bow.
  harness::push_text("b");
  harness::choose_squares({{target_x, target_y}});
  throw_command();
  EXPECT_TRUE(harness::shown("You are now wielding the arrow")) << lines();
  EXPECT_TRUE(harness::shown("You draw the short bow")) << lines();
  EXPECT_EQ(lying("Arrow"), 1);
  // Of the five arrows, one is wielded and shot, so one lies at the target and four stay in the
  // pack.
  EXPECT_EQ(carried("Arrow"), 4);
}

TEST_F(Throwing, WhatCannotBeThrownIsRefusedAndStaysInThePack) {
  struct Case {
    const char* what;
    const char* keys;
    const char* shown;
  };
  // In each case the keys pick by carry order: a arrows, b bow, c net, d stones. In the last case
  // the knife and axe are carried after the stones, so "d" still names them.
  const Case cases[] = {
      {"a bow", "b", "Throwing a bow isn't a wise move"},
      {"a net", "c", "Don't throw your nets"},
      {"an arrow without a bow", "a", "you also need to wield a bow"},
      {"a stone with both hands full", "d", "You can throw only a wielded item now"},
  };
  for (const Case& c : cases) {
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    // The counts are zeroed as well as the ids, so the memcmp below sees only this case's stacks.
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    harness::only_entries({});
    harness::forget_shown();
    clear_message_window();
    // No case wields a bow, so choosing the arrows must be refused.
    carry(weapon(1, "Arrow", sub_missile), 3);
    carry(weapon(2, "Short bow", sub_missile_launcher));
    const int net = thing(3, category_tool, "Net", 3.0f);
    unique_object_table[3].SPECIAL = sub_fishing_gear;
    carry(net);
    carry(thing(4, category_tool, "Stone", 1.0f), 10);
    // Only the last case fills both hands. Then only a wielded item may be thrown, so stones from
    // the pack are refused.
    if (std::string(c.what) == "a stone with both hands full") {
      const int knife = thing(5, category_tool, "Knife", 1.0f);
      const int axe = thing(6, category_tool, "Axe", 1.0f);
      mark(knife, kMarkWielded1);
      mark(axe, kMarkWielded2);
      carry(knife);
      carry(axe);
    }
    const PlayerRecord before = player_record;
    harness::push_text(c.keys);
    throw_command();
    EXPECT_TRUE(harness::shown(c.shown)) << c.what << "\n" << lines();
    // Every stack must keep its count: a refused throw may not take one item off.
    EXPECT_EQ(std::memcmp(before.inventory_counts, player_record.inventory_counts, sizeof before.inventory_counts), 0)
        << c.what;
    // After only_entries({}), an entry type of 0 at index 0 means no item was placed on the map.
    EXPECT_EQ(crdata[0].TYPE, 0) << c.what << ": nothing flew";
  }
}

TEST_F(Throwing, OneStoneOfTenFliesAndEscapeAtTheTargetKeepsThemAll) {
  struct Case {
    bool target_chosen;
    int left;
    int lying;
  };
  // With a target chosen, one stone flies: 9 stay and 1 lies. With Escape at the target prompt,
  // all 10 stay and none lies.
  const Case cases[] = {{true, 9, 1}, {false, 10, 0}};
  for (const Case& c : cases) {
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    harness::only_entries({});
    clear_message_window();
    carry(thing(4, category_tool, "Stone", 1.0f), 10);
    harness::push_text("a");
    if (c.target_chosen) {
      harness::choose_squares({{target_x, target_y}});
    } else {
      // Escape replaces the square, yet the target prompt must still appear, as checked below.
      harness::push_key(SDLK_ESCAPE);
    }
    throw_command();
    EXPECT_TRUE(harness::shown("You weigh the stone in your hand")) << "the target was asked";
    EXPECT_EQ(carried("Stone"), c.left);
    // Slot 0 is checked as well as the total: after Escape the ten must again be one stack in
    // their own slot, not spread over two.
    EXPECT_EQ(player_record.inventory_counts[0], c.left) << "the stack is whole again in its slot";
    EXPECT_EQ(lying("Stone"), c.lying);
  }
}

TEST_F(Throwing, FoodThrownAtOnesPetFeedsItAndAttacksNothing) {
  CreatureRecord& dog = harness::creature(0, body_dog);
  // The test sets OMISTAJA to -1 for this creature, and the test name takes such a creature as
  // one's pet.
  dog.OMISTAJA = -1;
  copy_text(dog.kind_name, sizeof dog.kind_name, "dog");
  // Places creature row 0 on the target square, referenced from kCreatureReferenceBase.
  harness::place_entry(0, entry_creature, target_x, target_y, kCreatureReferenceBase);
  carry(thing(4, category_food, "Meat", 1.0f), 2);
  harness::push_text("a");
  harness::choose_squares({{target_x, target_y}});
  throw_command();
  EXPECT_TRUE(harness::shown("You tell the dog to eat")) << lines();
  // Feeding must not turn the pet hostile: its state stays state_normal.
  EXPECT_EQ(creature_table[0].state, state_normal) << "not turned on";
  EXPECT_EQ(carried("Meat"), 1);
  // One piece of meat of two is thrown, and it lies on the pet's square.
  EXPECT_EQ(lying("Meat"), 1) << "thrown toward the pet";
}

TEST_F(Throwing, HavingDefendedOrBeenWoundedThisTurnWithoutTheAdvantageCallsTheThrowOff) {
  carry(thing(4, category_tool, "Stone", 1.0f), 10);
  // Each flag on its own, with no tactical advantage, must call the throw off.
  for (const int flag : {turn_flag_defended, turn_flag_wounded}) {
    SCOPED_TRACE(flag == turn_flag_defended ? "defended" : "wounded");
    harness::forget_shown();
    // Assigning rather than OR-ing leaves only this flag set, so the first pass's flag does not
    // carry into the second.
    player_record.turn_action_bits = static_cast<uint8_t>(1 << flag);
    TACTICAL_ADVANTAGE = no_tactical_advantage;
    // It starts at turn_free, so turn_plain afterwards shows that calling the throw off still
    // costs a turn.
    turn_spent = turn_free;
    harness::push_text("a");
    attack_menu('t');  // the throw key of the attack commands
    EXPECT_TRUE(harness::shown("too hard pressed to take aim")) << lines();
    EXPECT_EQ(turn_spent, turn_plain);
    EXPECT_EQ(player_record.inventory_counts[0], 10);
  }
}

// A capital after a lower-case word and a blank ("The arrow Flies straight")
// is a slip: a sentence goes on in lower case until its stop.
bool raises_a_letter_mid_sentence(const std::string& line) {
  // The loop starts at 2 so that i - 2 is valid, and lines shorter than 3 give false. "The arrow
  // Flies" is true at 'F', since a blank and the lower-case 'w' come before it. After ". X" the
  // character before the blank is '.', so a new sentence may begin with a capital.
  for (std::size_t i = 2; i < line.size(); ++i) {
    const bool after_word = line[i - 1] == ' ' && std::islower(static_cast<unsigned char>(line[i - 2]));
    if (after_word && std::isupper(static_cast<unsigned char>(line[i]))) return true;
  }
  return false;
}

TEST_F(Throwing, AShotAtASeenCreatureTellsItsFlightInSentenceCase) {
  const int bow = weapon(1, "Short bow", sub_missile_launcher, "BOW");
  const int arrow = weapon(2, "Arrow", sub_missile);
  // Forty seeds cover different random outcomes of the shot. Each run rebuilds pack, map and
  // messages, because a shot changes all three.
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    harness::only_entries({});
    harness::forget_shown();
    clear_message_window();
    CreatureRecord& wolf = harness::creature(0, body_wolf);
    copy_text(wolf.kind_name, sizeof wolf.kind_name, "wolf");
    harness::place_entry(0, entry_creature, target_x, target_y, kCreatureReferenceBase);
    mark(bow, kMarkWielded1);
    mark(arrow, kMarkWielded2);
    carry(bow);
    carry(arrow, 5);
    std::memset(world_layers.visibility_layer, '4', sizeof world_layers.visibility_layer);
    seed_random(seed);
    harness::choose_squares({{target_x, target_y}});
    // After the square is chosen, "a" answers the prompt for the aiming zone.
    harness::push_text("a");  // the first aiming zone
    throw_command();
    bool flight_told = false;
    for (const std::string& line : harness::shown_lines()) {
      // Only lines starting with ':' are held to sentence case.
      EXPECT_FALSE(line[0] == ':' && raises_a_letter_mid_sentence(line)) << line;
      // rfind at position 0 tests for a prefix. A flight that either flies or wobbles counts as
      // told.
      flight_told |= line.rfind(":The arrow flies", 0) == 0 || line.rfind(":The arrow wobbles", 0) == 0;
    }
    EXPECT_TRUE(flight_told);
  }
}

TEST_F(Throwing, AStoneBroughtDownShortByARiseIsToldToHitTheGround) {
  // A ridge across the throw, between the player and the target square.
  for (int y = 220; y <= 240; ++y) world_layers.height_layer[layer_index(232, y)] = 30;
  carry(thing(4, category_tool, "Stone", 1.0f), 2);
  harness::push_text("a");
  harness::choose_squares({{target_x, target_y}});
  throw_command();
  const std::vector<std::string>& shown = harness::shown_lines();
  // The short-fall message must be followed directly by the ground hit. The second ASSERT keeps
  // the dereference inside the list.
  const auto told = std::find(shown.begin(), shown.end(), ":The lie of the land brings the missile down short.");
  ASSERT_NE(told, shown.end()) << lines();
  ASSERT_NE(told + 1, shown.end()) << lines();
  EXPECT_EQ(*(told + 1), ":The stone hits the ground.");
  // One of the two stones lies on the map where its flight ended short.
  EXPECT_EQ(lying("Stone"), 1);
}

}  // namespace
