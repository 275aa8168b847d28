// The player's inventory slots, worn items and protection.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/crdata.h"
#include "core/game_clock.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "support/builders.h"
#include "support/harness.h"
#include "support/scripted_random.h"

namespace {

// Every test starts from a fresh game. The helpers write the player's inventory arrays directly,
// so each test lays out exactly the slots it needs and nothing else.
class Inventory : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};

  void SetUp() override {
    // Row 302 becomes an "Arrow" kind. The tests use it both as a bare kind id passed to give_item
    // and as an object made from it by register_object.
    object_kind_table[302] = harness::object_named(1, "Arrow");
    // The panel refresh normalises the clock; no hourly upkeep is wanted here.
    last_hour_seen = player_record.hour;
  }
  // A unique object of its own row, named by a letter.
  static int thing(char letter) {
    // A one-letter name plus its terminator.
    char name[2] = {letter, 0};
    // Each letter gets its own row: 'A' gives 100 and 'Z' gives 125. Two letters in one test
    // therefore never share a record.
    int row = letter - 'A' + 100;
    return harness::unique_object(row, 6, name);
  }
  // Clears every slot and then fills from slot 0 in order. A 0 in the list leaves a gap with count
  // 0, which the compaction and gap tests rely on.
  static void carry(std::initializer_list<int> ids) {
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    int slot = 0;
    for (int id : ids) {
      player_record.inventory_ids[slot] = id;
      player_record.inventory_counts[slot] = id ? 1 : 0;
      ++slot;
    }
  }
  // The first n ids, so a whole layout can be compared at once.
  static std::vector<int> slots(int n) {
    return std::vector<int>(player_record.inventory_ids, player_record.inventory_ids + n);
  }
  static int32_t* ids() { return player_record.inventory_ids; }
  static int32_t* counts() { return player_record.inventory_counts; }
};

// With an equal object already in slot 1, giving 3 more arrows raises its count from 5 to 8 and
// leaves slot 2 empty. Without one, the arrows land in a new slot as a unique object with count 3.
TEST_F(Inventory, GiveItemStacksOntoEqualObjects) {
  int arrows = register_object(&object_kind_table[302]);
  carry({thing('A'), arrows});
  counts()[1] = 5;
  ASSERT_EQ(give_item(302, 3), 1);
  EXPECT_EQ(counts()[1], 8);
  EXPECT_EQ(ids()[2], 0);

  carry({thing('A')});
  ASSERT_EQ(give_item(302, 3), 1);
  EXPECT_TRUE(is_unique_id(ids()[1])) << "a kind becomes an object of its own";
  EXPECT_EQ(counts()[1], 3);
}

// The argument order, as used here, is id, count, mode and position, with -1 meaning no position.
// The return is the slot used, or -1. Mode 2 adds its 2 to slot 0, so that slot's count goes from
// 1 to 3.
TEST_F(Inventory, AddItemAtByMode) {
  int a = thing('A');
  carry({a});
  EXPECT_EQ(add_item_at(a, 2, 0, -1), 1) << "mode 0 always takes a new slot";
  EXPECT_EQ(add_item_at(a, 2, 2, -1), 0) << "mode 2 joins the same id";
  EXPECT_EQ(counts()[0], 3);
  EXPECT_EQ(add_item_at(0, 1, 0, -1), -1) << "no object, nothing added";
}

// Inserting at position 3 pushes d and e one slot further down instead of overwriting them.
TEST_F(Inventory, AddItemAtAPositionMovesTheRestDown) {
  int a = thing('A'), b = thing('B'), c = thing('C'), d = thing('D'), e = thing('E'), n = thing('N');
  carry({a, b, c, d, e});
  EXPECT_EQ(add_item_at(n, 1, 0, 3), 3);
  EXPECT_EQ(slots(7), (std::vector<int>{a, b, c, n, d, e, 0}));
}

// Every slot holds a distinct unique object, each with its own SYMBOL, so nothing can stack onto
// anything. Every way of adding is refused, and the items are put on the ground at the player's
// square.
TEST_F(Inventory, NothingFallsOffTheEnd) {
  for (int slot = 0; slot < kInventorySlots; ++slot) {
    ids()[slot] = kUniqueIdBase + slot;
    counts()[slot] = 1;
    unique_object_table[slot] = harness::object_named(6, "x");
    unique_object_table[slot].SYMBOL = static_cast<uint8_t>(slot);
  }
  int extra = thing('Z');
  harness::only_entries({});
  std::snprintf(player_record.map_name, sizeof player_record.map_name, "BIGMAP");
  player_x = player_y = 300;
  EXPECT_EQ(add_item_at(extra, 1, 0, 3), -1);
  EXPECT_EQ(ids()[99], kUniqueIdBase + 99);
  EXPECT_EQ(ids()[3], kUniqueIdBase + 3);
  EXPECT_EQ(give_item(extra, 1), 0);
  EXPECT_EQ(add_item_stacking(extra, 1, 1), 0);
  // The three refused single items end up in one ground entry with a count of 3.
  int ground = find_crdata_entry(entry_item, 300, 300);
  ASSERT_GE(ground, 0) << "what finds no room is put down";
  EXPECT_EQ(crdata[ground].DATA, extra);
  EXPECT_EQ(crdata[ground].COUNT, 3);

  // With slot 10 emptied, inserting at 3 shifts slots 3 to 9 down by one into the gap. The old
  // slot 3 moves to 4, and slot 99 keeps its object.
  ids()[10] = 0;
  counts()[10] = 0;
  EXPECT_EQ(add_item_at(extra, 1, 0, 3), 3) << "the gap is closed first";
  EXPECT_EQ(ids()[99], kUniqueIdBase + 99);
  EXPECT_EQ(ids()[4], kUniqueIdBase + 3);
}

// From a stack of 5 in slot 1, one item stays in slot 1 as a new unique object. The remaining 4
// keep the old id and move to slot 2, which pushes b to slot 3.
TEST_F(Inventory, SplitOneFromAStack) {
  int a = thing('A'), b = thing('B');
  int arrows = register_object(&object_kind_table[302]);
  carry({a, arrows, b});
  counts()[1] = 5;
  split_one_from_stack(1);
  EXPECT_EQ(counts()[1], 1);
  EXPECT_NE(ids()[1], arrows) << "a fresh object of its own";
  EXPECT_TRUE(is_unique_id(ids()[1]));
  EXPECT_EQ(ids()[2], arrows);
  EXPECT_EQ(counts()[2], 4);
  EXPECT_EQ(ids()[3], b);
}

// Asking for 7 from a stack of 5 removes and returns only 5. The emptied slot closes up, so c
// moves to slot 1. Removing 0 returns 0.
TEST_F(Inventory, RemoveAndCompact) {
  int a = thing('A'), b = thing('B'), c = thing('C');
  carry({a, b, c});
  counts()[1] = 5;
  EXPECT_EQ(remove_from_slot(1, 7), 5);
  EXPECT_EQ(slots(3), (std::vector<int>{a, c, 0}));
  EXPECT_EQ(remove_from_slot(0, 0), 0);

  // One call turns {a,0,b,0,0,c} into {a,b,0,c,0,0}, still leaving an empty slot between b and c.
  carry({a, 0, b, 0, 0, c});
  compact_inventory();
  EXPECT_EQ(slots(6), (std::vector<int>{a, b, 0, c, 0, 0}));
}

// The registered arrow object in slot 0 and the bare kind 302 in slot 2 count as equal. Their
// counts join in slot 0 (1 + 4 = 5) and slot 2 is emptied.
TEST_F(Inventory, MergeEqualStacks) {
  int arrows = register_object(&object_kind_table[302]);
  int a = thing('A');
  carry({arrows, a, 302});
  counts()[2] = 4;
  merge_equal_stacks(0);
  EXPECT_EQ(counts()[0], 5);
  EXPECT_EQ(ids()[2], 0);
}

// Expected minutes by weight: up to 2 gives 1, 2.5 to 6 gives 2, and 6.5 and 7 give 3. A weight of
// 0 still takes one minute.
TEST_F(Inventory, DressingMinutes) {
  const float weights[] = {1.5f, 2, 2.5f, 3, 6, 6.5f, 7, 0};
  const int minutes[] = {1, 1, 2, 2, 2, 3, 3, 1};
  for (int i = 0; i < 8; ++i) {
    ObjectRecord r{};
    r.WT = weights[i];
    EXPECT_EQ(dressing_minutes(&r), minutes[i]) << weights[i];
  }
}

// With only blunt at 1, the average rounds to 0 and is raised to 1. With all six aspects at 6 it
// is 6. Single aspects return their own field, and aspect 7 returns 0.
TEST_F(Inventory, ProtectionByAspect) {
  clear_current_object();
  current_object.blunt = 1;
  EXPECT_EQ(object_protection(kAspectAverage), 1) << "0 raised to 1";
  current_object.blunt = current_object.edge = current_object.point = 6;
  current_object.tear = current_object.squeeze = current_object.warmth = 6;
  EXPECT_EQ(object_protection(kAspectAverage), 6);
  current_object.squeeze = 2;
  current_object.warmth = 9;
  EXPECT_EQ(object_protection(kAspectSqueeze), 2);
  EXPECT_EQ(object_protection(kAspectWarmth2), 9);
  EXPECT_EQ(object_protection(7), 0);

  // The natural protection values run from 10 to 16. Point reads the one holding 14 and warmth2
  // the one holding 15. Part 1 gets 0 whatever the value, and creature 600 gives 0.
  CreatureRecord& bear = creature_table[3];
  bear = CreatureRecord{};
  for (int a = 0; a < 7; ++a) bear.natural_protection[a] = static_cast<uint8_t>(10 + a);
  EXPECT_EQ(creature_own_protection(3, 1, kAspectBlunt), 0) << "nothing guards the eye";
  EXPECT_EQ(creature_own_protection(3, 9, kAspectPoint), 14);
  EXPECT_EQ(creature_own_protection(3, 9, kAspectWarmth2), 15);
  EXPECT_EQ(creature_own_protection(600, 9, kAspectPoint), 0);
}

// All three pieces cover the thorax bit with edge 3, but only the two worn ones count: 3 + 3 = 6
// at part 9. Part 8 gets nothing from them.
TEST_F(Inventory, WornProtectionSumsWornPiecesOverThePart) {
  int shirt = thing('S'), cloak = thing('C'), spare = thing('P');
  for (int id : {shirt, cloak, spare}) {
    ObjectRecord& r = unique_object_table[id - kUniqueIdBase];
    r.TYPE = category_clothing;
    r.Prot2 = 0x02;  // thorax
    r.edge = 3;
  }
  unique_object_table[shirt - kUniqueIdBase].state_flags = kMarkWorn;
  unique_object_table[cloak - kUniqueIdBase].state_flags = kMarkWorn;
  carry({shirt, cloak, spare});
  EXPECT_EQ(worn_protection(9, kAspectEdge), 6);
  EXPECT_EQ(worn_protection(8, kAspectEdge), 0);
}

// Only worn pieces whose Prot2 covers part 9 are damaged, which is why the cap's price stays 100.
// The mail loses 10 per cent, going from weight 10 to 9 and price 100 to 90. The shirt, at 1.05,
// breaks and leaves the inventory, and the later slots close up.
TEST_F(Inventory, EveryWornPieceOverThePartTakesTheBlow) {
  int shirt = thing('S'), mail = thing('M'), cap = thing('C');
  for (int id : {shirt, mail, cap}) {
    ObjectRecord& r = unique_object_table[id - kUniqueIdBase];
    r.TYPE = category_clothing;
    r.state_flags = kMarkWorn;
    r.Prot2 = 0x02;
    r.WT = r.full_weight = 10;
    r.Price = 100;
  }
  unique_object_table[cap - kUniqueIdBase].Prot2 = 0;
  unique_object_table[shirt - kUniqueIdBase].WT = 1.05f;  // nearly worn through
  carry({shirt, mail, cap});
  harness::ScriptedRandom draws({0, 4, 0, 9});  // wears of 5 and 10 per cent
  damage_worn_armour(9);
  EXPECT_EQ(slots(3), (std::vector<int>{mail, cap, 0})) << "the shirt broke apart";
  const ObjectRecord& m = unique_object_table[mail - kUniqueIdBase];
  EXPECT_FLOAT_EQ(m.WT, 9);
  EXPECT_FLOAT_EQ(m.Price, 90);
  EXPECT_FLOAT_EQ(unique_object_table[cap - kUniqueIdBase].Price, 100);
}

// With the sword marked as the first weapon in slot 1, an exchange moves it to the second wield
// position. Marking the knife as well and exchanging again puts slot 1 back first. SPECIAL values
// of 6 and 5 on the two make the launcher-and-missile check return 2.
TEST_F(Inventory, ExchangeWeapons) {
  int sword = thing('S'), knife = thing('K');
  unique_object_table[sword - kUniqueIdBase].state_flags = kMarkWielded1;
  carry({knife, sword});
  exchange_weapons();
  EXPECT_EQ(wielded_slot(1), 1000);
  EXPECT_EQ(wielded_slot(2), 1);
  unique_object_table[knife - kUniqueIdBase].state_flags = kMarkWielded1;
  exchange_weapons();
  EXPECT_EQ(wielded_slot(1), 1);
  EXPECT_EQ(wielded_slot(2), 0);
  unique_object_table[knife - kUniqueIdBase].SPECIAL = 6;
  unique_object_table[sword - kUniqueIdBase].SPECIAL = 5;
  EXPECT_EQ(launcher_and_missile_wielded(), 2);
}

// Dropping clears the wield mark but keeps the worn mark on the object.
TEST_F(Inventory, DropLeavesTheWornMarkAndTakesTheWieldMarks) {
  int axe = thing('X');
  unique_object_table[axe - kUniqueIdBase].state_flags = kMarkWielded1 | kMarkWorn;
  EXPECT_EQ(drop_item_at(1, axe, 120, 120), 1);
  EXPECT_EQ(unique_object_table[axe - kUniqueIdBase].state_flags, kMarkWorn);
}

// Taking 2 of 3 leaves 1. Removing 9 from 1 removes and returns only 1 and empties the slot.
// Creature 500 gives 0. Index 1000 addresses current_creature instead of the table.
TEST_F(Inventory, CreatureCarriedSlots) {
  CreatureRecord& fox = creature_table[5];
  fox = CreatureRecord{};
  fox.carried_ids[2] = thing('F');
  fox.carried_counts[2] = 3;
  EXPECT_EQ(take_from_creature_slot(5, 2, 2), 2);
  EXPECT_EQ(fox.carried_counts[2], 1);
  EXPECT_EQ(remove_from_creature_slot(5, 2, 9), 1);
  EXPECT_EQ(fox.carried_ids[2], 0);
  EXPECT_EQ(remove_from_creature_slot(500, 2, 1), 0);
  current_creature.carried_ids[0] = 302;
  current_creature.carried_counts[0] = 1;
  EXPECT_EQ(take_from_creature_slot(1000, 0, 1), 1);
  EXPECT_EQ(current_creature.carried_ids[0], 0);
}

// A thing of its own row with a weight, as the load rule reads it.
int weighing(int row, float pounds, const char* name) {
  // The row is written into the kind table and returned as the item's id.
  object_kind_table[row] = harness::object_named(6, name);
  object_kind_table[row].WT = pounds;
  return row;
}

// Body weight 150 with a load of 140 already carried. The heavy axe would make 152 and is refused
// whole. The light axe makes exactly 150 and is taken, so reaching the limit is allowed.
TEST_F(Inventory, CreaturesCarryNoMoreThanTheirBodyWeight) {
  CreatureRecord& man = creature_table[7];
  man = CreatureRecord{};
  man.Paino = 150.0f;
  man.carried_ids[0] = weighing(110, 140.0f, "Load");
  man.carried_counts[0] = 1;
  const int heavy_axe = weighing(111, 12.0f, "Heavy axe");
  const int light_axe = weighing(112, 10.0f, "Light axe");
  const int spear = weighing(113, 0.0f, "Spear");
  EXPECT_EQ(creature_add_item(7, heavy_axe, 1), 0);
  EXPECT_EQ(creature_add_item(7, light_axe, 1), 1);
  EXPECT_EQ(man.carried_ids[1], light_axe);

  // A weightless spear passes the weight rule, and the second one stacks onto the first in slot 2.
  EXPECT_EQ(creature_add_item(7, spear, 1), 1);
  EXPECT_EQ(creature_add_item(7, spear, 1), 1);
  EXPECT_EQ(man.carried_ids[2], spear);
  EXPECT_EQ(man.carried_counts[2], 2);
  EXPECT_EQ(man.carried_ids[3], 0);
  // A byte holds the count: a stack that would pass 255 is refused whole.
  man.carried_counts[2] = 254;
  // 254 + 2 = 256, which is over 255, so nothing is added and the count stays 254.
  EXPECT_EQ(creature_add_item(7, spear, 2), 0);
  EXPECT_EQ(man.carried_counts[2], 254);

  EXPECT_EQ(creature_add_item(7, 0, 3), 1) << "nothing to add";
  man.Paino = 1.5f;
  EXPECT_EQ(creature_add_item(7, spear, 1), 0) << "too small to carry anything";
  // The record under construction has no load to bear.
  current_creature = CreatureRecord{};
  // Index 1000 is current_creature. The heavy axe that creature 7 refused goes in here, 3 at once.
  EXPECT_EQ(creature_add_item(1000, heavy_axe, 3), 1);
  EXPECT_EQ(current_creature.carried_counts[0], 3);
}

// The wolf (int 3) takes nothing from the pile. The man (int 10) takes exactly one arrow per call.
// After the third arrow the pile's entry is no longer an item.
TEST_F(Inventory, PeoplePickUpOneItemATurnAndAnimalsNone) {
  const int arrow = weighing(114, 0.1f, "Arrow");
  CreatureRecord& wolf = harness::creature(8, 0);
  wolf.int_ = 3;
  wolf.dex = 12;
  wolf.Paino = 90.0f;
  CreatureRecord& man = harness::creature(9, 0);
  man.int_ = 10;
  man.dex = 10;
  man.Paino = 150.0f;
  const int pile = harness::place_entry(0, entry_item, 3, 3, arrow, 3);
  EXPECT_EQ(npc_pick_up(8, pile), 0);
  EXPECT_EQ(crdata[pile].COUNT, 3);
  for (int turn = 1; turn <= 3; ++turn) {
    ASSERT_EQ(npc_pick_up(9, pile), 1) << turn;
    EXPECT_EQ(man.carried_counts[0], turn);
  }
  EXPECT_NE(crdata[pile].TYPE, entry_item) << "the last arrow takes the pile's entry with it";
}

// Marking sets the 0x80 bit on the graded object, so 4 becomes 0x84. An object with no quality
// bits stays 0.
TEST_F(Inventory, QualityBecomesKnownOnlyOnGradedUniqueObjects) {
  int graded = thing('G'), plain = thing('P');
  unique_object_table[graded - kUniqueIdBase].quality_bits = 4;
  mark_quality_known(graded);
  mark_quality_known(plain);
  EXPECT_EQ(unique_object_table[graded - kUniqueIdBase].quality_bits, 0x84);
  EXPECT_EQ(unique_object_table[plain - kUniqueIdBase].quality_bits, 0);
}

// A lookup finds "TRACKING" from "TRACK", and a missing skill reads as 1000. The raise changes
// only the row named exactly AXE (79 to 99). set_skill_by_name changes both AXE rows.
TEST_F(Inventory, SkillsByName) {
  std::memset(player_record.skill_names, 0, sizeof player_record.skill_names);
  std::snprintf(player_record.skill_names[0], 12, "TRACKING");
  std::snprintf(player_record.skill_names[1], 12, "AXE");
  std::memcpy(player_record.skill_names[2], "THROWING AXE", 12);  // fills the field
  player_record.skill_values[0] = 40;
  player_record.skill_values[1] = 79;
  player_record.skill_values[2] = 80;
  EXPECT_EQ(skill_level_by_name("TRACK"), 40);
  EXPECT_EQ(skill_level_by_name("SWIM"), 1000);
  raise_skill_by_20("AXE");
  EXPECT_EQ(player_record.skill_values[1], 99);
  EXPECT_EQ(player_record.skill_values[2], 80) << "not equal by name";
  set_skill_by_name("AXE", 50);
  EXPECT_EQ(player_record.skill_values[1], 50);
  EXPECT_EQ(player_record.skill_values[2], 50);
}

}  // namespace
