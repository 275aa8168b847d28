// The "LOADING MAP" box while a map loads.
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/sky_and_date.h"
#include "screen/window.h"
#include "world/map_change.h"

// An encounter reloads the same local map quietly.
void show_loading_map(int percent) {
  if (local_encounter) return;
  draw_bevel_box(180, 400, 288, 435, map_rgb(168, 0, 0));
  draw_text(185, 407, "LOADING MAP", 0, 0);
  draw_bar(185, 420, 98, percent);
  flip_screen();
}
