/*
 * Checks the layout in memory of the marker and area-effect records and the operations on their
 * tables: finding a row for a cell, counting and clearing rows, the settlement flag, and the
 * merging, replacing, counting and expiry of area effects. The MarkerTable and AreaEffects
 * fixtures clear their own table before each test. Their helpers put and effect fill a row or
 * build an effect with a count of 1, so each test sets only the fields it checks.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "world/markers.h"

// The offsets are pinned because the tables are written to file and read back as raw memory;
// reserved_15 takes the bytes from 15 up to 148.
TEST(MarkerRecordLayout, FieldsSitAtTheirFileOffsets) {
  EXPECT_EQ(offsetof(MarkerRecord, world_x), 0u);
  EXPECT_EQ(offsetof(MarkerRecord, world_y), 2u);
  EXPECT_EQ(offsetof(MarkerRecord, visit_day), 4u);
  EXPECT_EQ(offsetof(MarkerRecord, trap_flags), 8u);
  EXPECT_EQ(offsetof(MarkerRecord, site_flags), 9u);
  EXPECT_EQ(offsetof(MarkerRecord, site_local_x), 10u);
  EXPECT_EQ(offsetof(MarkerRecord, site_local_y), 12u);
  EXPECT_EQ(offsetof(MarkerRecord, state), 14u);
  EXPECT_EQ(offsetof(MarkerRecord, reserved_15), 15u);
  EXPECT_EQ(offsetof(MarkerRecord, last_local_x), 148u);
  EXPECT_EQ(offsetof(MarkerRecord, last_local_y), 152u);

  EXPECT_EQ(offsetof(AreaEffect, type), 0u);
  EXPECT_EQ(offsetof(AreaEffect, world_x), 4u);
  EXPECT_EQ(offsetof(AreaEffect, world_y), 8u);
  EXPECT_EQ(offsetof(AreaEffect, radius), 12u);
  EXPECT_EQ(offsetof(AreaEffect, first_day), 16u);
  EXPECT_EQ(offsetof(AreaEffect, last_day), 20u);
  EXPECT_EQ(offsetof(AreaEffect, creature_kind), 24u);
  EXPECT_EQ(offsetof(AreaEffect, count), 28u);
  EXPECT_EQ(offsetof(AreaEffect, reserved_32), 32u);
}

class MarkerTable : public testing::Test {
 protected:
  void SetUp() override { clear_marker_table(); }
  // Only the cell and the site flags are set; every other field keeps the zero left by
  // clear_marker_table.
  static void put(int row, int x, int y, uint8_t site_flags = 0) {
    marker_table[row].world_x = static_cast<uint16_t>(x);
    marker_table[row].world_y = static_cast<uint16_t>(y);
    marker_table[row].site_flags = site_flags;
  }
};

// marker_index gives the cell's own row, else the first free row (row 1, the gap between rows 0
// and 2), else row 0 once no row is free; find_marker gives -1 for a cell with no row.
TEST_F(MarkerTable, IndexFindsTheCellThenAFreeRowThenRowZero) {
  put(0, 10, 20);
  put(2, 30, 40);
  EXPECT_EQ(marker_index(30, 40), 2);
  EXPECT_EQ(marker_index(31, 40), 1);  // first free row
  // Each row gets its own cell, with x from 100 to 2099 and y from 1 up; y starts at 1 because a
  // row with y 0 does not count as a marker.
  for (int row = 0; row < marker_rows; ++row) put(row, 100 + row % 2000, 1 + row / 2000);
  EXPECT_EQ(marker_index(5, 5), 0);  // full
  EXPECT_EQ(find_marker(5, 5), -1);
}

// count_markers skips a row whose y is 0 even when its x is set, and clear_markers_at clears every
// row of the cell, both row 0 and the duplicate row 2, leaving only row 3.
TEST_F(MarkerTable, CountAndClearKeepTheRules) {
  put(0, 10, 20);
  put(1, 11, 0);  // y 0: not counted
  put(2, 10, 20);
  put(3, 12, 5);
  EXPECT_EQ(count_markers(), 3);
  clear_markers_at(10, 20);
  EXPECT_EQ(count_markers(), 1);
  EXPECT_EQ(marker_table[2].world_x, 0);
}

TEST_F(MarkerTable, SettlementFlagIsReadFromTheCellsOwnRowOnly) {
  put(0, 10, 20, site_player_settlement);
  put(1, 11, 20, site_shelter);
  EXPECT_EQ(is_player_settlement_cell(10, 20), 1);
  EXPECT_EQ(is_player_settlement_cell(11, 20), 0);
  // With every row but row 0 taken, a cell with no row falls back to row 0 in marker_index, and
  // row 0 holds (10, 20) with the settlement flag; the flag must still read 0 for (3000, 2000).
  for (int row = 1; row < marker_rows; ++row) put(row, 100 + row % 2000, 1 + row / 2000);
  EXPECT_EQ(is_player_settlement_cell(3000, 2000), 0);  // full table: row 0 is not its row
}

class AreaEffects : public testing::Test {
 protected:
  void SetUp() override { clear_area_effects(); }
  // The radius defaults to 100 cells and the count starts at 1, as a single noted kill or arrival
  // would.
  static AreaEffect effect(int type, int x, int y, int kind, int first, int last, int radius = 100) {
    AreaEffect e{};
    e.type = type;
    e.world_x = x;
    e.world_y = y;
    e.radius = radius;
    e.first_day = first;
    e.last_day = last;
    e.creature_kind = kind;
    e.count = 1;
    return e;
  }
  // A row is in use whenever its type is not area_free.
  static int rows_in_use() {
    int n = 0;
    for (const AreaEffect& row : area_effect_table) n += row.type != area_free;
    return n;
  }
};

// Distance is |dx| + |dy| and the radius bound is exclusive: (560, 539) is 60 + 39 = 99 from (500,
// 500) and merges, raising row 0's count to 2, while (560, 540) is exactly 100 away and takes a
// second row. The type and the creature kind must match as well.
TEST_F(AreaEffects, MergeWithinRadiusOnlyOfTheSameTypeAndKind) {
  struct Case {
    const char* what;
    AreaEffect second;
    int rows, first_row_count;
  };
  const Case cases[] = {
      {"99 cells away merges", effect(area_kills, 560, 539, 610, 5, 35), 1, 2},
      {"100 cells away is apart", effect(area_kills, 560, 540, 610, 5, 35), 2, 1},
      {"another kind is apart", effect(area_kills, 500, 500, 611, 5, 35), 2, 1},
      {"arrivals are apart from kills", effect(area_arrivals, 500, 500, 610, 5, 15), 2, 1},
  };
  // The table is cleared for each case, so every case starts with the same single kill row at
  // (500, 500).
  for (const Case& c : cases) {
    clear_area_effects();
    add_area_effect(effect(area_kills, 500, 500, 610, 1, 31));
    add_area_effect(c.second);
    EXPECT_EQ(rows_in_use(), c.rows) << c.what;
    EXPECT_EQ(area_effect_table[0].count, c.first_row_count) << c.what;
  }
}

// A merge keeps the earlier first_day, moves last_day to the later of the two, and adds the counts
// together.
TEST_F(AreaEffects, MergedRowLivesAsLongAsTheNewerEffect) {
  add_area_effect(effect(area_kills, 500, 500, 610, 10, 40));
  add_area_effect(effect(area_kills, 501, 500, 610, 20, 50));
  EXPECT_EQ(area_effect_table[0].first_day, 10);
  EXPECT_EQ(area_effect_table[0].last_day, 50);
  add_area_effect(effect(area_kills, 501, 500, 610, 21, 31));  // ends sooner: no shortening
  EXPECT_EQ(area_effect_table[0].last_day, 50);
  EXPECT_EQ(area_effect_table[0].count, 3);
}

TEST_F(AreaEffects, FullTableReplacesTheOldestRow) {
  // Radius 1 and x values ten apart keep the rows from merging with one another or with the new
  // kill, so the new kill has to replace a row.
  for (int row = 0; row < area_effect_rows; ++row) {
    area_effect_table[row] = effect(area_arrivals, 10 * row, 0, 500, 100 + row % 7, 200, 1);
  }
  // Rows 0 and 7 share the smallest first day; the first of them goes.
  add_area_effect(effect(area_kills, 7, 7, 610, 150, 180));
  EXPECT_EQ(area_effect_table[0].type, area_kills);
  EXPECT_EQ(area_effect_table[7].type, area_arrivals);
}

TEST_F(AreaEffects, CountsAreFoundWithinEachRowsOwnRadius) {
  add_area_effect(effect(area_kills, 500, 500, 610, 1, 31));
  add_area_effect(effect(area_kills, 500, 500, 610, 1, 31));
  add_area_effect(effect(area_arrivals, 1000, 1000, 520, 1, 11));
  // (500, 599) is 99 away, so both merged kills count; (500, 600) is 100 away and counts none.
  EXPECT_EQ(area_kill_count(500, 599, 610), 2);
  EXPECT_EQ(area_kill_count(500, 600, 610), 0);
  EXPECT_EQ(area_kill_count(450, 450, 610), 0);  // 100 away as |dx| + |dy|
  EXPECT_EQ(area_kill_count(500, 500, 611), 0);
  // Arrivals are counted by area_boost_count: (1010, 1010) is 20 from (1000, 1000). Kills at (500,
  // 500) never count as boosts.
  EXPECT_EQ(area_boost_count(1010, 1010, 520), 1);
  EXPECT_EQ(area_boost_count(500, 500, 610), 0);
  // found is not initialised here, so the checks show that find_area_effect writes the free,
  // zero-count result itself when no row matches.
  AreaEffect found;
  find_area_effect(found, 0, 0, area_kills, 610);
  EXPECT_EQ(found.type, area_free);
  EXPECT_EQ(found.count, 0);
}

// The two rows lie 1500 cells apart so they cannot merge; a row goes only when its last_day is
// below the given day, so 30 goes at day 31 and 31 stays.
TEST_F(AreaEffects, ExpiryRemovesOnlyRowsWhoseLastDayHasPassed) {
  add_area_effect(effect(area_kills, 500, 500, 610, 1, 30));
  add_area_effect(effect(area_kills, 2000, 500, 610, 1, 31));
  expire_area_effects_before(31);
  EXPECT_EQ(area_effect_table[0].type, area_free);
  EXPECT_EQ(area_effect_table[1].type, area_kills);
}

// Distances between INT32_MIN and INT32_MAX are worked out without wrapping: the far point counts
// nothing.
TEST_F(AreaEffects, WildValuesFromAFileDoNotOverflow) {
  AreaEffect wild = effect(area_kills, INT32_MIN, INT32_MAX, 610, 1, 30, INT32_MAX);
  wild.count = INT32_MAX;
  area_effect_table[0] = wild;
  EXPECT_EQ(area_kill_count(INT32_MAX, INT32_MIN, 610), 0);
  // One cell from the wild row, so it merges; the count stays at INT32_MAX rather than wrapping
  // past it.
  add_area_effect(effect(area_kills, INT32_MIN + 1, INT32_MAX, 610, 1, 30, INT32_MAX));
  EXPECT_EQ(rows_in_use(), 1);
  EXPECT_EQ(area_effect_table[0].count, INT32_MAX);
}
