// The place name above the map frame and the scale below it.
#include <cstdio>
#include <cstring>

#include "core/player_record.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "world/layers.h"
#include "world/terrain.h"

namespace {

// Pixels per character that centred_x assumes for every glyph of the header font.
constexpr int HEADER_CHAR_WIDTH = 8;

// The quoted name the header shows; empty, which no quoted name equals, until
// it first draws.
char last_shown[300] = "";

// Gives the left x that centres text in the box from left to left + width. For example, left 145,
// width 164 and "Region:" (7 characters) give 145 + 82 - 28 = 199.
int centred_x(int left, int width, const char* text) {
  return left + width / 2 - static_cast<int>(std::strlen(text)) * HEADER_CHAR_WIDTH / 2;
}

// Draws three lines centred in the 164-pixel box at y 20, 40 and 60: the label, the quoted name in
// yellow, then the region name in brackets.
void draw_world_map_title(const char* quoted) {
  uint32_t yellow = map_rgb(252, 252, 84);
  draw_text(centred_x(145, 164, "Region:"), 20, "Region:", colour_grey(), 1);
  draw_text(centred_x(145, 164, quoted), 40, quoted, yellow, 1);
  char region[160];
  std::snprintf(region, sizeof region, "(%s)", region_name(player_x, player_y, 1));
  draw_text(centred_x(145, 164, region), 60, region, colour_grey(), 1);
}

void draw_local_map_title() {
  int world_x = player_world_x();
  int world_y = player_world_y();
  char picture[96];
  std::snprintf(picture, sizeof picture, "%s_small.jpg", landscape_stem(world_x, world_y));
  // The outline flag is set only for this one picture and cleared straight after, so other
  // pictures are drawn without it.
  picture_outline = 1;
  show_picture(picture, 148, 13);
  picture_outline = 0;
  const char* place = place_name(world_x, world_y);
  draw_text(centred_x(148, 160, place), 73, place, colour_grey(), 1);
}

void draw_scale(bool world) {
  // Both the bar and its text sit 10 pixels higher on the world map than on a local map.
  int bar_y = world ? 568 : 578;
  int text_y = world ? 565 : 575;
  draw_text(157, text_y, world ? "Wilderness map" : "Zoom map", colour_white(), 1);
  draw_text(283, text_y, world ? "    =100m" : "   =2m", colour_white(), 1);
  // A 20-pixel bar from x 283 to 303, with ticks rising 3 pixels above and below each end.
  draw_line(283, bar_y, 303, bar_y, 0);
  draw_line(283, bar_y - 3, 283, bar_y + 3, 0);
  draw_line(303, bar_y - 3, 303, bar_y + 3, 0);
}

}  // namespace

// An empty last_shown never equals a quoted name, so the next draw_map_header redraws everything.
void force_map_header_redraw() { last_shown[0] = '\0'; }

void draw_map_header() {
  char quoted[300];
  std::snprintf(quoted, sizeof quoted, "\"%s\"", location_name(player_x, player_y));
  // Skips the whole redraw while the quoted name matches the last one drawn, even if the map mode
  // changed since.
  if (std::strcmp(quoted, last_shown) == 0) return;
  std::memcpy(last_shown, quoted, sizeof last_shown);
  bool world = is_world_map() == 1;
  draw_bevel_box(145, 10, 309, 84, bevel_set_first);
  if (world) {
    draw_world_map_title(quoted);
  } else {
    draw_local_map_title();
  }
  draw_bevel_box(43, 555, 442, 585, bevel_set_first);
  // On a local map the place name is shown again, in yellow, in the bottom box.
  if (!world) {
    const char* name = location_name(player_x, player_y);
    draw_text(centred_x(43, 400, name), 560, name, map_rgb(252, 252, 84), 1);
  }
  draw_scale(world);
}
