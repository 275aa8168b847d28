// Bits, bit fields and the compass: the tables other rules pack their state with.
#include <gtest/gtest.h>

#include "core/bits.h"

// Bits count from 0, so bit 15 is 32768; bit 16 lies outside the range and gives 0.
TEST(Bits, SingleBits) {
  EXPECT_EQ(bit_value(0), 1);
  EXPECT_EQ(bit_value(7), 128);
  EXPECT_EQ(bit_value(15), 32768);
  EXPECT_EQ(bit_value(16), 0);
  EXPECT_EQ(has_bits(5, 4), 1);
  EXPECT_EQ(has_bits(1, 4), 0);
  EXPECT_EQ(set_bits(5, 4), 5);
  EXPECT_EQ(set_bits(1, 4), 5);
  EXPECT_EQ(clear_bits(5, 4), 1);
  EXPECT_EQ(clear_bits(1, 4), 1);
}

TEST(Bits, FieldsKeepTheBitsAroundThem) {
  struct Case {
    int low, high;
    uint8_t byte;
    int value;
    uint8_t result;
  };
  // Worked row: bits 3-5 of 0xC7 are already clear, and 2 shifted to bit 3 is 0x10, so the put
  // gives 0xC7 | 0x10 = 0xD7.
  const Case cases[] = {
      {3, 5, 0xC7, 2, 0xD7},                         // bits 6-7 and 0-2 survive
      {0, 3, 0xAB, 5, 0xA5}, {4, 7, 0xAB, 3, 0x3B},  // the top field
      {0, 2, 0xFF, 0, 0xF8}, {0, 7, 0x12, 0xEE, 0xEE},
  };
  for (const Case& c : cases) {
    uint8_t put = put_bit_field(c.low, c.high, c.byte, c.value);
    EXPECT_EQ(put, c.result) << c.low << "-" << c.high;
    // Reading back what was put must give the value again, so each row checks both directions.
    EXPECT_EQ(get_bit_field(c.low, c.high, put), c.value) << c.low << "-" << c.high;
  }
  EXPECT_EQ(get_bit_field(3, 5, 0xD7), 2);
  // The first argument is the low nibble and the second the high one: 3 and 10 give 0xA3.
  EXPECT_EQ(pack_nibbles(3, 10), 0xA3);
  EXPECT_EQ(nibble_low(0xA3), 3);
  EXPECT_EQ(nibble_high(0xA3), 10);
  EXPECT_EQ(put_nibble_low(0xA3, 9), 0xA9);
  EXPECT_EQ(put_nibble_high(0xA3, 1), 0x13);
}

TEST(Compass, AngleBetweenSquares) {
  struct Case {
    int x2, y2;
    double degrees;
  };
  // From (5, 5); y grows southwards. The game's degree factor is a hair above 180 / pi.
  const Case cases[] = {{5, 9, 90.0}, {9, 5, 0.0}, {1, 5, 180.0}, {5, 1, 270.0}, {5, 5, 0.0}, {8, 8, 45.0}};
  // Because y grows southwards, angles grow from east towards south; the same square gives 0.
  for (const Case& c : cases) EXPECT_NEAR(angle_to(5, 5, c.x2, c.y2), c.degrees, 1e-6) << c.x2 << "," << c.y2;
}

TEST(Compass, DirectionOfAnAngle) {
  struct Case {
    double degrees;
    int direction;
  };
  // Sector edges fall at 23 + 45k. The number drops by one per sector from 7 at 23, and 0 covers
  // both 338 up to 360 and 0 up to 23.
  const Case cases[] = {
      {0.0, 0},   {22.99, 0}, {23.0, 7},  {67.9, 7},  {68.0, 6},  {90.0, 6},  {112.9, 6},
      {113.0, 5}, {157.9, 5}, {158.0, 4}, {202.9, 4}, {203.0, 3}, {247.9, 3}, {248.0, 2},
      {270.0, 2}, {292.9, 2}, {293.0, 1}, {337.9, 1}, {338.0, 0}, {359.9, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(angle_to_direction(c.degrees), c.direction) << c.degrees;
}
