// The map view: 25 x 23 cells around the player composed from the tile sheet
// in passes (ground, ground cover, slopes, standing terrain, the things, the
// player, and on local maps the tall terrain once more in front).
#pragma once
#include <cstdint>

constexpr int VIEW_COLUMNS = 25;
constexpr int VIEW_ROWS = 23;
constexpr int VIEW_PLAYER_COLUMN = 13;
constexpr int VIEW_PLAYER_ROW = 12;

// Passes of draw_cell.
constexpr int PASS_STANDING = 0;
constexpr int PASS_GROUND = 1;
constexpr int PASS_COVER = 2;
constexpr int PASS_SLOPE = 3;

// While the map change suspends drawing or the loop waits to re-centre the
// block, the view is computed, not drawn.
#include "core/game_loop.h"
#include "world/map_change.h"

void update_view();
void update_view_all_directions();
void setup_map_view();
void draw_cell(int x, int y, int override_code, int override_shade, int flag_offset, int pass);
int view_column(int x);
int view_row(int y);
// The terrain passes and the front pass alone, without vision or the things.
void draw_terrain_passes();
void draw_front_pass();
void draw_player_figure();
