// The purges, the walk to a free row and the per-map limit take short cuts
// over the table; on random tables each must leave the table and answer as
// the plain walks kind by kind and row by row do.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "core/crdata.h"
#include "core/player_record.h"
#include "support/harness.h"
#include "world/layers.h"

namespace {

constexpr int kPlainPurgeOrder[] = {entry_deleted,      entry_blood,        entry_track,
                                    entry_burnt_ground, entry_picked_patch, entry_dormant_patch};

bool plain_same_map(const CrdataEntry& e, int x, int y) {
  return zoom_block_of_x(e.x) == zoom_block_of_x(x) && zoom_block_of_y(e.y) == zoom_block_of_y(y);
}

int plain_purge(int n, bool in_cell, int x, int y) {
  int deleted = 0;
  const bool anywhere = !in_cell || (x == 0 && y == 0);
  for (int kind : kPlainPurgeOrder) {
    for (int row = 0; row < kCrdataRows; ++row) {
      if (deleted > n) return deleted;
      if (crdata[row].TYPE != kind || (!anywhere && !plain_same_map(crdata[row], x, y))) continue;
      delete_crdata_entry(row);
      ++deleted;
    }
  }
  return deleted;
}

// The limit check with the warning out of reach (the gap counter kept low).
void plain_limit_check(int x, int y) {
  int here = 0;
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_empty && e.TYPE != entry_deleted && plain_same_map(e, x, y)) ++here;
  }
  if (here > kLocalMapEntryLimit) plain_purge(100, true, x, y);
}

int plain_insert_staging() {
  const CrdataEntry& s = crdata_staging;
  for (int walk = 0;;) {
    if (walk > kCrdataStagingLimit) {
      if (plain_purge(100, false, 0, 0) == 0) return -1;
      int reachable = 0;
      for (int row = 0; row <= kCrdataStagingLimit; ++row)
        reachable += crdata[row].TYPE == entry_empty || crdata[row].TYPE == entry_deleted;
      if (reachable == 0) return -1;
      walk = 0;
    }
    CrdataEntry& e = crdata[walk];
    if (s.TYPE == entry_held_materials && e.TYPE == entry_held_materials && e.x == s.x && e.y == s.y &&
        e.DATA == s.DATA && e.Extra == s.Extra) {
      e.COUNT = static_cast<uint16_t>(e.COUNT + s.COUNT);
      return walk;
    }
    if (e.TYPE == entry_empty || e.TYPE == entry_deleted) {
      plain_limit_check(s.x, s.y);
      crdata[walk] = s;
      return walk;
    }
    ++walk;
  }
}

class CrdataPurgeEquivalence : public ::testing::Test {
 protected:
  harness::FreshGame game;
  std::mt19937 draw{20261216};
  CrdataEntry expected[kCrdataRows];

  void SetUp() override {
    std::snprintf(player_record.map_name, sizeof player_record.map_name, "ZOOMMAP");
    player_x = player_y = 230;
  }

  int below(int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); }

  // Rows up to `last` of every kind, about one in `free_share` of them free
  // (none at 0), their squares drawn from `spots` (each spot or the square
  // after it) or, without spots, from all over the block. Some deleted rows
  // keep their square, the others lie at 0, 0 as a deletion leaves them.
  void random_table(int last, int free_share, const std::vector<int>& spots) {
    static constexpr int kinds[] = {entry_item,           entry_track,        entry_blood,
                                    entry_burnt_ground,   entry_picked_patch, entry_dormant_patch,
                                    entry_held_materials, entry_creature,     entry_item};
    std::memset(crdata, 0, sizeof crdata);
    auto coordinate = [&] {
      return static_cast<uint16_t>(spots.empty() ? 60 + below(350) : spots[below(static_cast<int>(spots.size()))]);
    };
    for (int row = 0; row <= last; ++row) {
      CrdataEntry& e = crdata[row];
      if (free_share > 0 && below(free_share) == 0) {
        e.TYPE = static_cast<uint8_t>(below(2) ? entry_empty : entry_deleted);
        if (e.TYPE == entry_empty || below(2)) continue;
      } else {
        e.TYPE = static_cast<uint8_t>(kinds[below(9)]);
      }
      e.x = coordinate();
      e.y = coordinate();
      e.DATA = below(3);
      e.Extra = static_cast<uint8_t>(below(2));
      e.COUNT = static_cast<uint16_t>(1 + below(3));
    }
  }

  // Squares on both sides of the edges of the middle local map, and of the
  // last one, which takes everything outside the block.
  const std::vector<int> middle_edges{199, 200, 263, 264};
  const std::vector<int> outer_edges{71, 72, 327, 328, 391, 400};
  const std::vector<int>& spots_of_round(int round) {
    static const std::vector<int> none;
    return round % 3 == 0 ? none : round % 3 == 1 ? middle_edges : outer_edges;
  }

  void keep_expected() { std::memcpy(expected, crdata, sizeof crdata); }
  void swap_in_expected() {
    CrdataEntry* mine = new CrdataEntry[kCrdataRows];
    std::memcpy(mine, crdata, sizeof crdata);
    std::memcpy(crdata, expected, sizeof crdata);
    std::memcpy(expected, mine, sizeof crdata);
    delete[] mine;
  }
  bool tables_equal() const { return std::memcmp(crdata, expected, sizeof crdata) == 0; }
};

TEST_F(CrdataPurgeEquivalence, PurgesDeleteTheRowsThePlainWalkDeletes) {
  for (int round = 0; round < 60; ++round) {
    random_table(below(kCrdataRows), round % 5, spots_of_round(round));
    const int n = round % 3 == 0 ? 100 : below(300);
    const bool in_cell = round % 4 != 0;
    const int x = round % 8 == 1 ? 0 : 60 + below(350), y = round % 8 == 1 ? 0 : 60 + below(350);
    keep_expected();
    const int got = in_cell ? purge_crdata_in_cell(n, x, y) : purge_crdata(n);
    swap_in_expected();
    EXPECT_EQ(plain_purge(n, in_cell, x, y), got) << "round " << round;
    EXPECT_TRUE(tables_equal()) << "round " << round;
  }
}

TEST_F(CrdataPurgeEquivalence, StagingAndLimitCheckLeaveTheTableAsThePlainWalks) {
  int walks_past_the_end = 0, crowded_checks = 0;
  for (int round = 0; round < 30; ++round) {
    // Tables with no free row make the walk pass its last row and purge; a
    // few free rows past it are counted as purged without being reachable.
    random_table(round % 2 ? kCrdataRows - 1 : kCrdataStagingLimit, round % 4 == 3 ? 50 : 0, spots_of_round(round));
    for (int row = kCrdataStagingLimit + 1; row < kCrdataRows && round % 4 == 1; row += 7) delete_crdata_entry(row);
    const std::vector<int>& spots = spots_of_round(round);
    for (int insert = 0; insert < 40; ++insert) {
      map_limit_gap = 0;
      clear_crdata_staging();
      crdata_staging.TYPE = static_cast<uint8_t>(insert % 3 == 0 ? entry_held_materials : entry_track);
      crdata_staging.x =
          static_cast<uint16_t>(spots.empty() ? 60 + below(350) : spots[below(static_cast<int>(spots.size()))]);
      crdata_staging.y =
          static_cast<uint16_t>(spots.empty() ? 60 + below(350) : spots[below(static_cast<int>(spots.size()))]);
      crdata_staging.DATA = below(3);
      crdata_staging.COUNT = 1;
      int free_before_end = 0, here = 0;
      for (int row = 0; row <= kCrdataStagingLimit; ++row)
        free_before_end += crdata[row].TYPE == entry_empty || crdata[row].TYPE == entry_deleted;
      for (const CrdataEntry& e : crdata)
        here +=
            e.TYPE != entry_empty && e.TYPE != entry_deleted && plain_same_map(e, crdata_staging.x, crdata_staging.y);
      walks_past_the_end += free_before_end == 0;
      crowded_checks += here > kLocalMapEntryLimit;
      keep_expected();
      const int got = insert_crdata_staging(-1);
      swap_in_expected();
      ASSERT_EQ(plain_insert_staging(), got) << "round " << round << " insert " << insert;
      ASSERT_TRUE(tables_equal()) << "round " << round << " insert " << insert;
    }
  }
  // The cases the short cuts are for must have come up.
  EXPECT_GT(walks_past_the_end, 10);
  EXPECT_GT(crowded_checks, 50);
}

// Free rows only past the walk's end count as purged at every pass; the walk
// gives up instead of going round for ever.
TEST_F(CrdataPurgeEquivalence, AWalkThatNoPurgeCanHelpGivesUp) {
  std::memset(crdata, 0, sizeof crdata);
  for (int row = 0; row <= kCrdataStagingLimit; ++row) {
    crdata[row].TYPE = entry_item;
    crdata[row].x = crdata[row].y = 230;
  }
  for (int row = kCrdataStagingLimit + 1; row < kCrdataRows; ++row) crdata[row].TYPE = entry_deleted;
  clear_crdata_staging();
  crdata_staging.TYPE = entry_track;
  EXPECT_EQ(insert_crdata_staging(-1), -1);
  EXPECT_EQ(crdata[kCrdataStagingLimit].TYPE, entry_item);
}

}  // namespace
