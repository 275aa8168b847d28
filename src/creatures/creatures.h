// What the rest of the game asks of creatures and people.
#pragma once

#include <cstdint>

constexpr int live_creature_rows = 500;

// Per live row: the stored creature id (below 1000 a template kind, from 1000
// a record of the character's creature file); 0 marks a free row.
extern int32_t creature_source_ids[live_creature_rows];

// How the player travels on water: 0 on foot, 1 raft pushed with a pole,
// 2 paddled craft.
extern unsigned char vessel_mode;

// Cell (0..63) of the middle local map at which the player enters after a
// step in that direction; 32 for a direction outside 0..7.
int entry_offset_x(int direction);
int entry_offset_y(int direction);

// +1 a step forward, -1 a step back: 1 moved, 0 did not move, -1 refused. With
// 0 the step rules run on the player's own cell: 0 when he may not stand there.
int player_step(int step);

// Writes the live creatures the map refers to back into the creature file.
void save_map_creatures();

// 1 for open water or an ice hole at (x, y); x = -1 asks the 3 x 3 cells
// around the player. Changes nothing.
int water_at(int x, int y);
