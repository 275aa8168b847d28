/*
 * Single-bit helpers use a table of powers of two and add or subtract masks; bit fields are read
 * by shifting and written by rebuilding the byte from the bits above and below the field, and the
 * nibble helpers are those two on fixed ranges. Angles come from atan2 in degrees folded into
 * 0..360, and directions from a sector table.
 */
#include "core/bits.h"

#include <cmath>

namespace {
constexpr int bit_values[16] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768};

// Compass sectors by whole degrees; everything outside them is east.
struct CompassSector {
  int low;
  int high;
  int direction;
};
constexpr CompassSector compass_sectors[] = {
    {23, 67, 7}, {68, 112, 6}, {113, 157, 5}, {158, 202, 4}, {203, 247, 3}, {248, 292, 2}, {293, 337, 1},
};
constexpr int east = 0;
constexpr double degrees_per_radian = 57.29577957855229;
}  // namespace

int bit_value(int i) { return (i >= 0 && i < 16) ? bit_values[i] : 0; }

int has_bits(int a, int b) { return (a & b) ? 1 : 0; }

// Adding or subtracting the mask gives the right result only when b is one bit that a either has
// or lacks.
int set_bits(int a, int b) { return (a & b) ? a : a + b; }

int clear_bits(int a, int b) { return (a & b) ? a - b : a; }

uint8_t get_bit_field(int low, int high, uint8_t byte) {
  if (low > high || low < 0 || high > 7) return 0;
  // For example, bits 2..4 of 255: 255 << 3 is 248 as a byte, and 248 >> 5 is 7.
  uint8_t top_cut = static_cast<uint8_t>(byte << (7 - high));
  return static_cast<uint8_t>(top_cut >> (7 - high + low));
}

uint8_t put_bit_field(int low, int high, uint8_t byte, int value) {
  int above = high < 7 ? get_bit_field(high + 1, 7, byte) << (high + 1) : 0;
  int below = low > 0 ? get_bit_field(0, low - 1, byte) : 0;
  // The field's old bits are never read, so value replaces them whole.
  return static_cast<uint8_t>(above + (value << low) + below);
}

uint8_t nibble_low(uint8_t byte) { return get_bit_field(0, 3, byte); }
uint8_t nibble_high(uint8_t byte) { return get_bit_field(4, 7, byte); }
uint8_t put_nibble_low(uint8_t byte, int value) { return put_bit_field(0, 3, byte, value); }
uint8_t put_nibble_high(uint8_t byte, int value) { return put_bit_field(4, 7, byte, value); }
uint8_t pack_nibbles(int low, int high) { return put_nibble_high(put_nibble_low(0, low), high); }

double angle_to(int x1, int y1, int x2, int y2) {
  double angle = std::atan2(static_cast<double>(y2 - y1), static_cast<double>(x2 - x1)) * degrees_per_radian;
  // atan2 gives -180..180; adding 360 to negatives keeps the result in 0 <= angle < 360.
  return angle < 0 ? angle + 360.0 : angle;
}

int angle_to_direction(double degrees) {
  // Flooring puts a fractional angle such as 67.5 at 67, so the whole-degree sectors leave no gap;
  // 0..22 and 338..359 fall through to east.
  double a = std::floor(degrees);
  for (const CompassSector& s : compass_sectors) {
    if (a >= s.low && a <= s.high) return s.direction;
  }
  return east;
}
