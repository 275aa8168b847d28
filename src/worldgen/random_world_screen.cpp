// The "RANDOM WORLD GENERATION" screen of a new character, and the world files
// it writes when the player enters the world shown.
#include <cstdio>
#include <cstring>

#include "core/file_utils.h"
#include "core/keys.h"
#include "core/random.h"
#include "gameflow/creation_modes.h"
#include "gameflow/fatal_exit.h"
#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "screen/snapshots.h"
#include "screen/window.h"
#include "world/layers.h"
#include "worldgen/place_names.h"
#include "worldgen/random_world.h"
#include "worldgen/world_preview.h"
#include "worldgen/worldgen.h"

namespace {

// Used for both fades, in and out, on this screen.
constexpr float fade_seconds = 1.0f;
constexpr int legend_x = 545;
constexpr int legend_y = 355;

// One hotspot of the key list. key is what list_entry_key returns when the hotspot is chosen, and
// it is the value act_on_key switches on.
struct KeyCapRow {
  int key;
  int x, y;
  const char* label;
};

// clang-format off
constexpr KeyCapRow key_cap_rows[] = {
  // key        x    y    label
  {'+',        20, 545, "+.Zoom in"},
  {'-',        20, 560, "-.Zoom out"},
  {key_left,   20, 575, "\x1B"},
  {key_right,  40, 575, "\x1A"},
  {key_up,     60, 575, "\x18"},
  {key_down,   80, 575, "\x19"},
  {'C',       250, 545, "C.Cultural regions toggle"},
  {'I',       250, 560, "I.Culture color indicators toggle"},
  {'R',       540, 545, "R.Re-randomize start location"},
  {'W',       540, 560, "W.Re-randomize the world"},
  {'E',       540, 575, "E.Enter and play this world"},
};
// clang-format on

void generate_or_end() {
  // Any nonzero result ends the program, so the callers never see a world without a grid.
  if (generate_random_world() != 0) fatal_exit("Error in random world generation!");
}

// The hotspot list is rebuilt on every call. In quick creation mode the list is still built, but
// 'E' comes back without waiting for a key, so the first world generated is entered at once.
int next_key() {
  list_begin(map_rgb(252, 252, 84), "", 0, 0, 780, 600, list_frame_hotspots);
  list_set_text_style(1, 1);
  for (const KeyCapRow& row : key_cap_rows) list_add_textspot(row.key, row.x, row.y, row.label);
  if (creation_mode == creation_quick) return 'E';
  return list_entry_key(LIST_GO());
}

// The upper bounds are applied before the lower ones, so a view span larger than the world ends at
// 0 rather than below it.
void clamp_view(PreviewState& p) {
  if (p.view_x > WORLD_WIDTH - p.zoom * preview_width) p.view_x = WORLD_WIDTH - p.zoom * preview_width;
  if (p.view_y > WORLD_HEIGHT - p.zoom * preview_height) p.view_y = WORLD_HEIGHT - p.zoom * preview_height;
  if (p.view_x < 0) p.view_x = 0;
  if (p.view_y < 0) p.view_y = 0;
}

// One key of the screen; false when it enters the world.
bool act_on_key(int key, PreviewState& p) {
  switch (key) {
    case '+':
      // Zoom is only halved from 2 or more. Moving the corner by half of the new span keeps the
      // centre: from zoom 4 the centre view_x + 2*preview_width becomes view_x + preview_width +
      // preview_width.
      if (p.zoom >= 2) {
        p.zoom /= 2;
        p.view_x += p.zoom * preview_width / 2;
        p.view_y += p.zoom * preview_height / 2;
      }
      break;
    case '-':
      // The corner moves by half of the old span before the zoom doubles, which keeps the same
      // centre. clamp_view runs afterwards to pull the view back inside the world.
      if (p.zoom <= 3) {
        p.view_x -= p.zoom * preview_width / 2;
        p.view_y -= p.zoom * preview_height / 2;
        p.zoom *= 2;
      }
      break;
    case 'C':
      p.mode = p.mode == preview_terrain ? preview_cultures : preview_terrain;
      break;
    case 'I':
      // When cultures are not shown, the key switches to cultures with the legend on, rather than
      // toggling a legend that would not be drawn.
      if (p.mode == preview_cultures) {
        p.legend = !p.legend;
      } else {
        p.mode = preview_cultures;
        p.legend = 1;
      }
      break;
    case 'R':
      // Only the zoom is reset here; the view corner stays where it was until clamp_view adjusts
      // it.
      pick_start_location();
      p.zoom = 4;
      break;
    case 'W':
      // The old grid is released first, because generate_random_world obtains a new one through
      // init_random_world.
      free_work_grid();
      generate_or_end();
      break;
    case key_up:
      // Pans by a fixed 32 rows or 48 columns, whatever the zoom.
      p.view_y -= 32;
      break;
    case key_left:
      p.view_x -= 48;
      break;
    case key_right:
      p.view_x += 48;
      break;
    case key_down:
      p.view_y += 32;
      break;
    case 'E':
      return false;
    default:
      break;
  }
  return true;
}

// snprintf truncates a longer path to 1023 characters. A failed write ends the program with the
// path in its message.
void write_or_end(const char* character_dir, const char* name, const void* data, std::size_t size) {
  char path[1024];
  std::snprintf(path, sizeof path, "%s/%s", character_dir, name);
  if (write_whole_file(path, data, size)) return;
  char message[1200];
  std::snprintf(message, sizeof message, "Could not write the new world's file %s!", path);
  fatal_exit(message);
}

}  // namespace

// preview_state is reset on each entry. In the loop, flips are held off while the preview and the
// legend are drawn, so a single flip_screen shows both together; the caller's flag is then
// restored.
void random_world_screen(const char* character_dir) {
  fade_out(fade_seconds);
  clear_screen();
  draw_window(0, 0, screen_width, screen_height, "RANDOM WORLD GENERATION", window_double | window_smoke);
  fade_in(fade_seconds);
  seed_random(0);
  preview_state = {};
  generate_or_end();
  pick_start_location();
  draw_preview_screen();
  for (;;) {
    if (!act_on_key(next_key(), preview_state)) break;
    clamp_view(preview_state);
    const int held = flips_suppressed;
    flips_suppressed = 1;
    draw_preview_screen();
    if (preview_state.mode == preview_cultures && preview_state.legend) draw_region_legend(legend_x, legend_y, 1);
    flips_suppressed = held;
    flip_screen();
  }
  // The files are written only after 'E' ends the loop, and the work grid is released after that.
  write_world_files(character_dir);
  fade_out(fade_seconds);
  free_work_grid();
  clear_screen();
}

// Writes three files, WORLD.DAT, then kulttuuri.dat, then names.dat. Any failure ends the program,
// and files written before it stay on disk.
void write_world_files(const char* character_dir) {
  // The spare row and column of the layer are part of the file and hold 0.
  for (int row = 0; row < LAYER_HEIGHT; ++row) world_layers.world_terrain[row * LAYER_WIDTH + WORLD_WIDTH] = 0;
  // The spare row begins right after the last world row, at WORLD_HEIGHT * LAYER_WIDTH.
  std::memset(&world_layers.world_terrain[WORLD_HEIGHT * LAYER_WIDTH], 0, LAYER_WIDTH);
  write_or_end(character_dir, "WORLD.DAT", world_layers.world_terrain, LAYER_CELLS);
  write_or_end(character_dir, "kulttuuri.dat", culture_map, sizeof culture_map);
  if (!make_names_file(character_dir)) {
    char message[1200];
    std::snprintf(message, sizeof message, "Could not write the new world's file %s/names.dat!", character_dir);
    fatal_exit(message);
  }
}
