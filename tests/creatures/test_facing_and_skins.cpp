/*
 * Checks small table-driven helpers against fixed values: turn_facing per turn mode, the entry
 * cell for each of the eight step directions, skin_value_factor per animal name, and base_speed.
 * Each case is fed in and compared on its own, with no fixture or shared state.
 */
#include <gtest/gtest.h>

#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "support/harness.h"
#include "world/markers.h"

// Facings wrap modulo 8: mode 0 adds 4 (5 to 1), mode 1 subtracts 1 (0 to 7), mode 2 adds 1 (7 to
// 0), mode 3 adds 2 (7 to 1) and mode 4 subtracts 2 (0 to 6).
TEST(Facing, TurnsByMode) {
  struct Case {
    int mode, facing, expected;
  };
  const Case cases[] = {
      {0, 0, 4}, {0, 5, 1},              // about
      {1, 0, 7}, {1, 3, 2},              // clockwise: east to south-east
      {2, 7, 0}, {2, 2, 3},              // counter-clockwise: north to north-west
      {3, 7, 1}, {4, 1, 7},  {4, 0, 6},  // two steps
      {5, 3, 3}, {-1, 6, 6},             // other modes keep the facing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(turn_facing(c.mode, c.facing), c.expected) << "mode " << c.mode << " facing " << c.facing;
  }
}

TEST(Facing, EntryCellIsTheEdgeOppositeTheStep) {
  const int x[8] = {2, 2, 31, 62, 62, 62, 31, 2};
  const int y[8] = {31, 63, 63, 63, 31, 1, 1, 1};
  for (int d = 0; d < 8; ++d) {
    EXPECT_EQ(entry_offset_x(d), x[d]) << d;
    EXPECT_EQ(entry_offset_y(d), y[d]) << d;
  }
  // Any direction outside 0 to 7 gives the centre cell 32,32.
  for (int d : {-1, 8, 1000}) {
    EXPECT_EQ(entry_offset_x(d), 32);
    EXPECT_EQ(entry_offset_y(d), 32);
  }
}

TEST(SkinValue, LastMatchingRowWins) {
  struct Case {
    const char* name;
    float factor;
  };
  // An animal of every row of the table, and names that match none.
  const Case cases[] = {
      {"SQUIRREL", 8},   {"squirrel", 8},      {"Arctic fox", 160}, {"fox", 80},        {"brown bear", 360},
      {"reindeer", 160}, {"weasel", 9.6f},     {"wild boar", 24},   {"grass snake", 4}, {"", 4},
      {"Lynx", 400},     {"Glutton", 360},     {"Wolf", 240},       {"Stag", 160},      {"Elk", 160},
      {"Beaver", 160},   {"Pine-marten", 120}, {"Polecat", 80},     {"Horse", 48},      {"Cow", 32},
      {"Bull", 32},      {"Sheep", 32},        {"Badger", 32},      {"Pig", 24},        {"Wild sow", 24},
      {"Hare", 16},      {"Ermine", 9.6f},
  };
  // Upper and lower case give the same factor, and an empty name or a null pointer gives the
  // default 4.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(skin_value_factor(c.name), c.factor) << c.name;
  EXPECT_FLOAT_EQ(skin_value_factor(nullptr), 4);
}

TEST(Speed, BaseSpeedNeverZeroForTheMobilityRatio) {
  // movement_speed may fall below base_speed but not exceed it, even for the out-of-range argument
  // -1.
  EXPECT_NE(base_speed(-1), 0);
  EXPECT_LE(movement_speed(-1), base_speed(-1));
}
