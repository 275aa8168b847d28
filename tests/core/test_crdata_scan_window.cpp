#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "support/builders.h"
#include "support/harness.h"

namespace {

// The look-ups inside the scan window must answer as the walk over the whole
// table does, on tables of any shape: used rows with empty ones among them,
// rows cleared again, kinds and squares crowded together.
class CrdataScanWindow : public ::testing::Test {
 protected:
  harness::FreshGame game;
  std::mt19937 draw{20261215};

  void SetUp() override {
    std::snprintf(player_record.map_name, sizeof player_record.map_name, "ZOOMMAP");
    player_x = player_y = 230;
  }
  void TearDown() override { close_crdata_scan_window(); }

  int below(int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); }

  // Rows up to `last` filled at random from a few kinds on a few squares; some
  // rows stay empty and some are deleted.
  void random_table(int last) {
    static constexpr int kinds[] = {entry_empty,    entry_deleted, entry_item, entry_track,
                                    entry_creature, entry_blood,   entry_fire, entry_trap};
    std::memset(crdata, 0, sizeof crdata);
    for (int row = 0; row <= last; ++row) {
      CrdataEntry& e = crdata[row];
      e.TYPE = static_cast<uint8_t>(kinds[below(8)]);
      if (e.TYPE == entry_empty) continue;
      e.x = static_cast<uint16_t>(226 + below(9));
      e.y = static_cast<uint16_t>(226 + below(9));
      e.DATA = e.TYPE == entry_creature ? kCreatureReferenceBase + below(kLiveCreatureRows + 5) : below(4);
      e.COUNT = 1;
    }
  }

  struct Answers {
    std::vector<int> found;
    bool operator==(const Answers&) const = default;
  };

  Answers ask_everything() {
    Answers a;
    forget_creature_entry_rows();
    for (int type : {entry_empty, entry_deleted, entry_item, entry_track, entry_creature, entry_fire}) {
      for (int x = 225; x <= 235; ++x) {
        for (int y = 225; y <= 235; ++y) a.found.push_back(find_crdata_entry(type, x, y));
      }
      a.found.push_back(find_crdata_entry(type, 0, 0));  // beside the player
    }
    for (int x = 225; x <= 235; ++x) {
      for (int y = 225; y <= 235; ++y) {
        a.found.push_back(creature_at(x, y));
        a.found.push_back(count_occupying_entries(x, y));
      }
    }
    for (int c = 0; c < kLiveCreatureRows; c += 7) a.found.push_back(creature_crdata_row(c));
    return a;
  }
};

TEST_F(CrdataScanWindow, LookUpsAnswerAsTheWholeWalkOnRandomTables) {
  for (int table = 0; table < 24; ++table) {
    random_table(below(3) == 0 ? kCrdataRows - 1 : below(600));
    const Answers walked = ask_everything();
    open_crdata_scan_window();
    EXPECT_EQ(ask_everything(), walked) << "table " << table;
    close_crdata_scan_window();
  }
}

TEST_F(CrdataScanWindow, ACrowdedMapIsPurgedAsWithoutTheWindow) {
  static CrdataEntry walked[kCrdataRows];
  for (int table = 0; table < 6; ++table) {
    random_table(0);
    const int crowd = 1850 + below(200);
    for (int row = 0; row < crowd; ++row) harness::place_entry(row, below(2) ? entry_blood : entry_track, 230, 230);
    static CrdataEntry before[kCrdataRows];
    std::memcpy(before, crdata, sizeof crdata);
    check_map_item_limit(230, 230);
    std::memcpy(walked, crdata, sizeof crdata);
    std::memcpy(crdata, before, sizeof crdata);
    open_crdata_scan_window();
    check_map_item_limit(230, 230);
    close_crdata_scan_window();
    EXPECT_EQ(std::memcmp(crdata, walked, sizeof crdata), 0) << "crowd of " << crowd;
  }
}

// Rows the writers fill while the window is open are found, even past the end
// it had when it opened.
TEST_F(CrdataScanWindow, RowsAddedWhileOpenAreFound) {
  random_table(0);
  for (int row = 0; row < 300; ++row) harness::place_entry(row, entry_fire, 100, 100);
  CrdataScanScope scope;
  const int added = add_crdata_entry(entry_blood, 231, 229, 3, 1);
  ASSERT_EQ(added, 300);
  EXPECT_EQ(find_crdata_entry(entry_blood, 231, 229), added);
  clear_crdata_staging();
  crdata_staging.TYPE = entry_track;
  crdata_staging.x = crdata_staging.y = 228;
  const int staged = insert_crdata_staging(-1);
  ASSERT_EQ(staged, 301);
  EXPECT_EQ(find_crdata_entry(entry_track, 228, 228), staged);
  crdata_staging.x = 227;
  EXPECT_EQ(insert_crdata_staging(kCrdataRows - 1), kCrdataRows - 1);
  EXPECT_EQ(find_crdata_entry(entry_track, 227, 228), kCrdataRows - 1);
}

}  // namespace
