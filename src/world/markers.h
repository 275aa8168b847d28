// Per-world-cell markers of what the player left there.
#pragma once

// 1 when the world cell's marker has the player's-settlement flag.
int is_player_settlement_cell(int world_x, int world_y);
