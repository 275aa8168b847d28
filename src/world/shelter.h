// Shelter test and local warmth.
#pragma once
#include <cstdint>

// Room size and fire heat of the last shelter test.
extern uint32_t Koko;
extern uint32_t Lampo;
// Degrees inside the room of the last shelter test; 0 when not enclosed.
extern int32_t indoor_temperature;

// 0 not enclosed, 1 enclosed, 3 enclosed with a fireplace inside.
uint8_t shelter_indoor_temperature(int x, int y);
// The warmth at a cell in degrees.
float warmth_at(int x, int y);
