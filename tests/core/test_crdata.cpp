// The map table: stacking, the limits and purges, split, reduce, compact and lookups.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "support/builders.h"
#include "support/harness.h"

namespace {

// Exercises the map entry table `crdata` through its free functions: adding and stacking entries,
// making room when the table is full, splitting and reducing counts, compacting, lookups by square
// and creature, readiness text, and turning prepared entries into items. Each test gets a fresh
// game from the harness member, and then SetUp puts the player on BIGMAP at 230,230 on day 40 at
// minute 100000 and registers three unique objects. The fill helper writes rows directly through
// harness::place_entry, so a test can lay out the table without going through the add path. Tests
// that loop over cases call harness::reset_game_state and SetUp again, so each case starts from
// the same state.
class Crdata : public ::testing::Test {
 protected:
  harness::FreshGame game;

  void SetUp() override {
    on_map("BIGMAP");
    player_x = 230;
    player_y = 230;
    player_record.day_counter = 40;
    player_record.total_minutes = 100000;
    player_record.hour = 12;
    arrows = harness::unique_object(0, category_weapon, "Arrow");
    equal_arrows = harness::unique_object(1, category_weapon, "arrow");
    stones = harness::unique_object(2, category_weapon, "Stone");
  }

  static void on_map(const char* name) {
    std::snprintf(player_record.map_name, sizeof player_record.map_name, "%s", name);
  }
  // Both row bounds are inclusive, so fill(0, 0, t) writes one row; the square defaults to
  // 100,100.
  static void fill(int first, int last, int type, int x = 100, int y = 100) {
    for (int row = first; row <= last; ++row) harness::place_entry(row, type, x, y);
  }
  static int count_type(int type) {
    int n = 0;
    for (const CrdataEntry& e : crdata) n += e.TYPE == type;
    return n;
  }

  // SetUp sets these; arrows and equal_arrows differ only in the case of their name, yet the
  // stacking test shows they merge.
  int arrows = 0, equal_arrows = 0, stones = 0;
};

TEST_F(Crdata, EqualItemsStackUnlessHauled) {
  int row = add_crdata_entry(entry_item, 100, 100, arrows, 2);
  EXPECT_EQ(add_crdata_entry(entry_item, 100, 100, equal_arrows, 3), row);
  EXPECT_EQ(crdata[row].COUNT, 5);
  EXPECT_NE(add_crdata_entry(entry_item, 100, 101, arrows, 1), row) << "another square";
  EXPECT_NE(add_crdata_entry(entry_item, 100, 100, stones, 1), row) << "another thing";
  // Once a row is marked hauled it stops taking stacks: the next arrow gets its own row and the
  // hauled count stays 5.
  crdata[row].Activity = activity_hauled;
  int hauled_apart = add_crdata_entry(entry_item, 100, 100, arrows, 1);
  EXPECT_NE(hauled_apart, row);
  EXPECT_EQ(crdata[row].COUNT, 5);

  int big = add_crdata_entry(entry_item, 120, 120, stones, 65000);
  // Stacking 600 onto 65000 is refused, so a new row takes the 600 and the first row keeps 65000.
  EXPECT_NE(add_crdata_entry(entry_item, 120, 120, stones, 600), big) << "no count runs over";
  EXPECT_EQ(crdata[big].COUNT, 65000);
}

TEST_F(Crdata, AnItemWithoutAnObjectIsRefused) {
  // An item whose data is 0 returns -1 and leaves row 0 untouched.
  EXPECT_EQ(add_crdata_entry(entry_item, 100, 100, 0, 3), -1);
  EXPECT_EQ(crdata[0].TYPE, entry_empty);
}

TEST_F(Crdata, BloodStacksPerSquareAndDay) {
  // For blood the data is the day, so 2 and 3 on day 40 stack to 5, while day 39 on the same
  // square opens a new row.
  int day40 = add_crdata_entry(entry_blood, 100, 100, 40, 2);
  EXPECT_EQ(add_crdata_entry(entry_blood, 100, 100, 40, 3), day40);
  EXPECT_EQ(crdata[day40].COUNT, 5);
  EXPECT_NE(add_crdata_entry(entry_blood, 100, 100, 39, 1), day40);
}

TEST_F(Crdata, AFullTableMakesRoomFromLowWorthEntries) {
  struct Case {
    int blood;
    int row;
    int blood_left;
  };
  // Fires fill the table; blood lies in its first rows.
  const Case cases[] = {{60, 0, 0}, {120, 0, 19}, {50, -1, 0}};
  for (const Case& c : cases) {
    harness::reset_game_state();
    SetUp();
    fill(0, c.blood - 1, entry_blood);
    fill(c.blood, kCrdataAddLimit, entry_fire);
    EXPECT_EQ(add_crdata_entry(entry_fire, 120, 120, 0, 9), c.row) << c.blood;
    EXPECT_EQ(count_type(entry_blood), c.blood_left) << c.blood;
  }
}

TEST_F(Crdata, PurgeTakesKindsInOrderOfWorth) {
  const int kinds[] = {entry_deleted,      entry_blood,        entry_track,
                       entry_burnt_ground, entry_picked_patch, entry_dormant_patch};
  int row = 0;
  for (int kind : kinds) {
    fill(row, row + 29, kind);
    row += 30;
  }
  // Purging 100 removes 101 rows in the listed order: 30 deleted, 30 blood and 30 track make 90,
  // then 11 burnt ground, which leaves 19 of them; the patches are untouched.
  EXPECT_EQ(purge_crdata(100), 101);
  EXPECT_EQ(count_type(entry_blood), 0);
  EXPECT_EQ(count_type(entry_track), 0);
  EXPECT_EQ(count_type(entry_burnt_ground), 19);
  EXPECT_EQ(count_type(entry_picked_patch), 30);
  EXPECT_EQ(count_type(entry_dormant_patch), 30);
}

TEST_F(Crdata, ACrowdedLocalMapIsPurgedAlone) {
  // On a local map only the crowded blood at 210,210 is purged, 101 of its 150 rows, while the 50
  // rows at 100,100 stay.
  on_map("ZOOMMAP");
  fill(0, 149, entry_blood, 210, 210);    // the crowded map
  fill(150, 199, entry_blood, 100, 100);  // a map beside it
  fill(200, 1949, entry_fire, 220, 220);
  EXPECT_GE(add_crdata_entry(entry_fire, 230, 230, 0, 5), 0);
  int blood_here = 0, blood_beside = 0;
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_blood) continue;
    (e.x == 210 ? blood_here : blood_beside)++;
  }
  EXPECT_EQ(blood_here, 150 - 101);
  EXPECT_EQ(blood_beside, 50);
  // The same square reports 1 while the local map is named and 0 once the map is BIGMAP again.
  EXPECT_EQ(check_map_item_limit(230, 230), 1);
  on_map("BIGMAP");
  EXPECT_EQ(check_map_item_limit(230, 230), 0);
}

TEST_F(Crdata, SplitReduceDecrement) {
  int row = add_crdata_entry(entry_item, 100, 100, arrows, 5);
  // A split must take more than 0 and less than the count; otherwise, and for a row out of range,
  // it returns -1000.
  EXPECT_EQ(split_crdata_entry(row, 5), -1000) << "not below the count";
  EXPECT_EQ(split_crdata_entry(row, 0), -1000);
  EXPECT_EQ(split_crdata_entry(10000, 1), -1000);
  // Taking 3 of 5 leaves 2 in place and gives a new row of 3 with the same object and square.
  int part = split_crdata_entry(row, 3);
  ASSERT_GE(part, 0);
  EXPECT_EQ(crdata[row].COUNT, 2);
  EXPECT_EQ(crdata[part].COUNT, 3);
  EXPECT_EQ(crdata[part].DATA, arrows);
  EXPECT_EQ(crdata[part].x, 100);

  reduce_crdata_count(part, 2);
  EXPECT_EQ(crdata[part].COUNT, 1);
  // Reducing by more than the count deletes the row instead of going negative.
  reduce_crdata_count(part, 7);
  EXPECT_EQ(crdata[part].TYPE, entry_deleted);
  decrement_crdata_count(row);
  EXPECT_EQ(crdata[row].COUNT, 1);
  // Decrementing from 1 deletes the row and clears its x.
  decrement_crdata_count(row);
  EXPECT_EQ(crdata[row].TYPE, entry_deleted);
  EXPECT_EQ(crdata[row].x, 0);
}

TEST_F(Crdata, CompactKeepsTheOrderOfUsedRows) {
  fill(0, 0, entry_item);
  fill(1, 1, entry_deleted);
  fill(2, 2, entry_fire);
  fill(4, 4, entry_item, 101);
  // The deleted row 1 is dropped and rows 2 and 4 move up to 1 and 2, keeping their order; rows 3
  // and 4 end empty.
  compact_crdata();
  EXPECT_EQ(crdata[0].TYPE, entry_item);
  EXPECT_EQ(crdata[1].TYPE, entry_fire);
  EXPECT_EQ(crdata[2].TYPE, entry_item);
  EXPECT_EQ(crdata[2].x, 101);
  EXPECT_EQ(crdata[3].TYPE, entry_empty);
  EXPECT_EQ(crdata[4].TYPE, entry_empty);
}

TEST_F(Crdata, StagingMergesHeldMaterialsAndStopsWhenNothingCanGo) {
  clear_crdata_staging();
  crdata_staging.TYPE = entry_held_materials;
  crdata_staging.x = crdata_staging.y = 100;
  crdata_staging.DATA = stones;
  crdata_staging.COUNT = 2;
  int row = insert_crdata_staging(-1);
  // Inserting the same held materials again merges into the first row, so 2 plus 2 gives 4.
  EXPECT_EQ(insert_crdata_staging(-1), row);
  EXPECT_EQ(crdata[row].COUNT, 4);

  fill(0, kCrdataRows - 1, entry_fire);
  crdata_staging.TYPE = entry_fire;
  // With every row a fire, nothing can be purged, so the insert fails with -1.
  EXPECT_EQ(insert_crdata_staging(-1), -1) << "a full table with nothing to purge";
}

TEST_F(Crdata, Lookups) {
  fill(10, 10, entry_fire, 231, 229);  // diagonal to the player
  fill(20, 20, entry_fire, 231, 229);
  fill(30, 30, entry_fire, 240, 240);
  // With 0,0 the search looks around the player; both diagonal fires qualify and the higher row,
  // 20, wins.
  EXPECT_EQ(find_crdata_entry(entry_fire, 0, 0), 20) << "near the player, the higher row";
  EXPECT_EQ(find_crdata_entry(entry_fire, 240, 240), 30);
  EXPECT_EQ(find_crdata_entry(entry_trap, 240, 240), -1);
  // Rows 0 to 9 are empty, so the walk ends before reaching the fire at 240,240 and reports 0.
  EXPECT_EQ(crdata_entry_near(entry_fire, 239, 241), 0) << "the walk stops at the first empty row";
  fill(0, 9, entry_fire, 1, 1);
  fill(11, 19, entry_fire, 1, 1);
  fill(21, 29, entry_fire, 1, 1);
  // With rows 0 to 29 filled, the walk reaches row 30 next to 239,241 and reports 1.
  EXPECT_EQ(crdata_entry_near(entry_fire, 239, 241), 1);
  EXPECT_EQ(crdata_entry_near_player(entry_fire), 1);

  fill(40, 40, entry_creature, 250, 250);
  crdata[40].DATA = 1007;
  // A creature row with data 1007 reports creature 7, and entry_creature_index gives the same 7.
  EXPECT_EQ(creature_at(250, 250), 7);
  fill(39, 39, entry_creature, 251, 251);
  crdata[39].DATA = 1500;  // names no live row
  EXPECT_EQ(creature_at(251, 251), -1);
  EXPECT_EQ(creature_crdata_row(7), 40);
  EXPECT_EQ(creature_crdata_row(1007), 40);
  EXPECT_EQ(creature_x(7), 250);
  // An index of -1 falls back to the player's x, 230, while an unknown creature 8 gives 0.
  EXPECT_EQ(creature_x(-1), 230);
  EXPECT_EQ(creature_y(8), 0);
  EXPECT_EQ(entry_creature_index(40), 7);
}

TEST_F(Crdata, CountsWhatOccupiesASquare) {
  fill(0, 0, entry_item, 150, 150);
  fill(1, 1, entry_track, 150, 150);
  fill(2, 2, entry_field, 150, 150);
  crdata[2].Set_Day = 41;  // not yet showing
  fill(3, 3, entry_blood, 150, 150);
  fill(4, 4, entry_held_materials, 150, 150);
  // The field set for day 41 is not counted on day 40, so two of the other rows count; setting it
  // to day 40 adds it.
  EXPECT_EQ(count_occupying_entries(150, 150), 2);
  crdata[2].Set_Day = 40;
  EXPECT_EQ(count_occupying_entries(150, 150), 3);
}

TEST_F(Crdata, ReadyTimeText) {
  struct Case {
    int ready_day;
    int ready_tick;
    const char* text;
  };
  // Now is day 40, minute 100000. Tick gaps under 15, including past ones, read shortly; 15 to 39
  // half an hour; 40 to 69 an hour; 70 to 120 a few hours; 121 afternoon; 1300 morning; 1301 and
  // 1400 tomorrow; 3000 after 2 days. Tick 0 reads some day.
  const Case cases[] = {
      {41, 0, "tomorrow"},
      {44, 0, "after 4 days"},
      {0, 100030, "in half an hour"},
      {0, 100010, "shortly"},
      {0, 99000, "shortly"},
      {0, 100050, "in an hour"},
      {0, 100100, "in a few hours"},
      {0, 103000, "after 2 days"},
      {0, 101400, "tomorrow"},
      {0, 0, "some day"},
      {0, 100014, "shortly"},
      {0, 100015, "in half an hour"},
      {0, 100039, "in half an hour"},
      {0, 100040, "in an hour"},
      {0, 100069, "in an hour"},
      {0, 100070, "in a few hours"},
      {0, 100120, "in a few hours"},
      {0, 100121, "by afternoon"},
      {0, 101300, "by morning"},
      {0, 101301, "tomorrow"},
  };
  for (const Case& c : cases) {
    fill(0, 0, entry_preparing);
    crdata[0].Ready_Day = static_cast<uint16_t>(c.ready_day);
    crdata[0].Ready_Tick = c.ready_tick;
    EXPECT_STREQ(ready_time_text(0), c.text) << c.ready_day << " " << c.ready_tick;
  }
  crdata[0].Ready_Day = 0;  // ready by the clock alone, whichever row came last
  crdata[0].Ready_Tick = 99999;
  // A tick at or before 100000 is ready; 100001 is not.
  EXPECT_EQ(entry_is_ready(0), 1);
  crdata[0].Ready_Tick = 100001;
  EXPECT_EQ(entry_is_ready(0), 0);
}

TEST_F(Crdata, APreparedThingBecomesAnItem) {
  unique_object_table[0].quality_bits = 3;  // the arrows
  unique_object_table[2].quality_bits = 3;  // the stones, as food
  unique_object_table[2].TYPE = category_food;
  fill(0, 1, entry_preparing);
  crdata[0].DATA = arrows;
  crdata[1].DATA = stones;
  make_entry_item(0);
  make_entry_item(1);
  EXPECT_EQ(crdata[0].TYPE, entry_item);
  EXPECT_EQ(crdata[1].TYPE, entry_item);
  // The weapon's quality bits go from 3 to 0x83, while the food's stay 3.
  EXPECT_EQ(unique_object_table[0].quality_bits, 0x83);
  EXPECT_EQ(unique_object_table[2].quality_bits, 3) << "food keeps its grade unknown";
}

TEST_F(Crdata, CarcassReady) {
  fill(0, 0, entry_carcass, 150, 150);
  EXPECT_EQ(carcass_ready(0), 0);
  fill(1, 1, entry_skinning_mark, 150, 150);
  // A carcass is ready when a skinning mark shares its square, but not when that mark's count is
  // 2.
  EXPECT_EQ(carcass_ready(0), 1);
  crdata[1].COUNT = 2;
  EXPECT_EQ(carcass_ready(0), 0);
  crdata[0].Extra = entry_skinning_mark;
  // With Extra set to the skinning mark type, the carcass is ready without a matching mark. The
  // mark row itself, -1 and 10000 all give 0.
  EXPECT_EQ(carcass_ready(0), 1);
  EXPECT_EQ(carcass_ready(1), 0);
  EXPECT_EQ(carcass_ready(-1), 0);
  EXPECT_EQ(carcass_ready(10000), 0);
}

}  // namespace
