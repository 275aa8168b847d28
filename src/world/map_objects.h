// The things of the map table on the view: items, creatures and carcasses,
// fires, plants, tracks, traps, nets, marks on the ground, building sites and
// world-map events; on the world map first the markers near the player.
#pragma once

// Copy i (0..9) of a stack is drawn shifted by these pixels.
struct CopyOffset {
  int dx, dy;
};
constexpr CopyOffset copy_offsets[10] = {{0, 0}, {3, 3},   {-3, 3}, {0, 4},  {-3, 0},
                                         {3, 0}, {-3, -3}, {0, -3}, {3, -3}, {-1, 4}};

constexpr int MARKER_COLLECT_MAX = 450;
constexpr int MARKER_DRAW_MAX = 250;

void draw_map_objects();
// 1 when the figure of a world-map group or event entry (a crdata row) shows.
int event_figure_visible(int x, int y, int row);
