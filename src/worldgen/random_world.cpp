// A whole generation of the random world, its start location and the progress
// box drawn while it runs.
#include "worldgen/random_world.h"

#include <cmath>
#include <cstring>

#include "core/random.h"
#include "core/text_utils.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "world/terrain_codes.h"
#include "worldgen/world_preview.h"

namespace {

// The five terrain codes a start location may stand on; any other code, sea included, makes
// pick_start_location draw again.
bool is_start_terrain(int code) {
  return code == terrain_coniferous_forest || code == terrain_grove || code == terrain_thicket ||
         code == terrain_spruce_mire || code == terrain_heathland;
}

}  // namespace

// The progress step is reset before the grid is obtained, so each generation's bar starts over.
// When the grid cannot be had, 1 comes back before anything is drawn. Each phase's text is shown
// before that phase runs. Phases that call show_generation_progress themselves also move the bar
// on; make_rivers, for one, does so ten times.
int generate_random_world() {
  generation_state.progress_step = 1;
  if (!init_random_world()) return 1;
  if (live_screen_surface()) show_picture("rndworld.png", preview_left, preview_top);
  show_generation_progress("Initializing ... ");
  show_generation_progress("Generating coastline ...");
  make_coastline();
  show_generation_progress("Generating mountains ...");
  make_mountains();
  show_generation_progress("Generating lakes ... ");
  make_lakes();
  show_generation_progress("Generating forests ... ");
  make_forests();
  show_generation_progress("Generating rivers ... ");
  make_rivers();
  show_generation_progress("Generating cultures ... ");
  make_cultures();
  show_generation_progress("Finalizing map ... ");
  finalise_world();
  return 0;
}

// Draws a column from 512 and a row from 128, each offset by random_below(1536), and draws again
// until the cell has a start terrain. new_world_cell takes the row first, so y goes first.
void pick_start_location() {
  int x = 0;
  int y = 0;
  do {
    x = 512 + random_below(1536);
    y = 128 + random_below(1536);
  } while (!is_start_terrain(new_world_cell(y, x)));
  generation_state.start_x = x;
  generation_state.start_y = y;
}

// A null text counts as empty. "BARONLY" redraws only the field, the status text and the bar. An
// empty text also redraws the preview but keeps the last status text. The bar uses the step before
// it is advanced: step 25 of 50 gives ceil(50.0) = 50 percent.
void show_generation_progress(const char* text) {
  if (!text) text = "";
  const bool bar_only = std::strcmp(text, "BARONLY") == 0;
  if (!bar_only) draw_world_preview(0, 0, 4, preview_terrain);
  if (!bar_only && text[0]) copy_text(generation_state.status_text, sizeof generation_state.status_text, text);
  draw_sunken_field(20, 516, 760, 16);
  draw_text(26, 520, generation_state.status_text, colour_white(), 0);
  const int percent =
      static_cast<int>(std::ceil(static_cast<double>(generation_state.progress_step) / generation_steps_total * 100));
  draw_bar(230, 518, 540, percent);
  ++generation_state.progress_step;
  flip_screen();
}
