// Whether a cell lies in an enclosed room, how big the room is, how much fire
// heat it holds and how warm it is inside; and the warmth at any cell with the
// fires around it.
#pragma once
#include <cstdint>

// State of the last shelter test.
extern uint32_t Koko;               // room size: cells the fill counted
extern uint32_t Lampo;              // fire heat of the fireplaces counted
extern uint8_t open_door_count;     // times the fill met an "Open door"
extern int32_t indoor_temperature;  // degrees when enclosed, else 0

// 1 for the codes that bound a room (walls, doors, shutters, cliffs, village buildings).
int is_shelter_wall(int code);
// 0 not enclosed, 1 enclosed, 3 enclosed with a fireplace inside.
uint8_t shelter_indoor_temperature(int x, int y);
// Heat given off at a cell: a fire 100 (80 in a fireplace), burnt wood 20 (70).
int heat_source_at(int x, int y);
// The warmth at a cell in degrees: the room's or the outdoor temperature, with
// the fires of the 5 x 5 cells around it.
float warmth_at(int x, int y);
