// The preview of the whole world on the random-world screen and under the
// generation's progress box, with the start marker and the zoom status.
#pragma once
#include <cstdint>

constexpr int preview_left = 16;
constexpr int preview_top = 24;
constexpr int preview_width = 768;
constexpr int preview_height = 512;

enum PreviewMode : int {
  preview_terrain = 0,
  preview_cultures = 4,
};

struct PreviewState {
  int view_x = 0;  // the world cell at the preview's top-left
  int view_y = 0;
  int zoom = 4;  // world cells per pixel: 4, 2 or 1
  int mode = preview_terrain;
  int close_up = 0;  // never switched on
  int legend = 1;    // the culture legend in culture mode
};
extern PreviewState preview_state;

// The preview colour of a terrain code, 0 for none; with settlements_only set
// only settled and farmed land has a colour.
uint32_t terrain_preview_colour(int code, int settlements_only);
void draw_world_preview(int view_x, int view_y, int zoom, int mode);
void draw_start_marker(int view_x, int view_y, int zoom);
void draw_preview_status();
void draw_preview_screen();
