// Small number helpers: single bits, bit fields packed into bytes, the absolute
// value, and the angle and compass direction between two squares. Directions 0..7 run east, north-east, north,
// north-west, west, south-west, south, south-east; y grows southwards.
#pragma once
#include <cstdint>

constexpr int absolute(int v) { return v < 0 ? -v : v; }
// A sum held in one byte stays at 255 rather than wrap round.
constexpr int saturated_byte(int v) { return v > 255 ? 255 : v; }

// 2 to the power i for i 0..15; 0 above.
int bit_value(int i);
// 1 when a and b share a set bit.
int has_bits(int a, int b);
// For a one-bit mask b: a with that bit set / cleared.
int set_bits(int a, int b);
int clear_bits(int a, int b);

// Bits low..high of a byte, shifted down to bit 0.
uint8_t get_bit_field(int low, int high, uint8_t byte);
// The byte with bits low..high replaced by value; the other bits stay.
uint8_t put_bit_field(int low, int high, uint8_t byte, int value);
uint8_t nibble_low(uint8_t byte);
uint8_t nibble_high(uint8_t byte);
uint8_t put_nibble_low(uint8_t byte, int value);
uint8_t put_nibble_high(uint8_t byte, int value);
uint8_t pack_nibbles(int low, int high);

// Direction from square 1 to square 2 in degrees, 0 <= angle < 360: 0 east,
// 90 south, 180 west, 270 north; equal squares give 0.
double angle_to(int x1, int y1, int x2, int y2);
// The compass direction 0..7 whose centre lies within 22 degrees of the angle.
int angle_to_direction(double degrees);
