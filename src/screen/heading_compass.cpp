// The heading compass of the side panel, the marker of a heard sound, and the
// bearing of a square as the player hears it.
#include <cmath>

#include "core/player_record.h"
#include "screen/draw.h"
#include "screen/messages.h"
#include "screen/outward.h"
#include "screen/sky_and_date.h"
#include "screen/sprite_rows.h"
#include "screen/sprites.h"
#include "screen/window.h"

namespace {

// Bearing of each facing, clockwise from north.
constexpr int facing_bearing[8] = {90, 45, 0, 315, 270, 225, 180, 135};

}  // namespace

int relative_bearing(int x, int y) {
  float dx = static_cast<float>(x - player_x);
  float dy = static_cast<float>(y - player_y);
  // y grows southwards, so north comes out as 0 and east as 90.
  int bearing = static_cast<int>(std::ceil(std::atan2(dy, dx) * 57.2958f)) + 90;
  if (bearing > 360) bearing -= 360;
  if (facing >= 0 && facing < 8) bearing -= facing_bearing[facing];
  if (bearing < 0) bearing += 360;
  return bearing;
}

namespace {

struct CompassMarker {
  const char* word;
  int column, row;  // on the 9 x 10 text grid
  int sprite;
};

constexpr CompassMarker compass_markers[8] = {
    {"  EAST", 63, 24, 11}, {" N-EAST", 63, 22, 10}, {"  NORTH", 61, 22, 9},  {" N-WEST", 59, 22, 8},
    {"  WEST", 59, 24, 7},  {" S-WEST", 59, 26, 14}, {"  SOUTH", 61, 26, 13}, {" S-EAST", 63, 26, 12},
};

constexpr int compass_centre_column = 61;
constexpr int compass_centre_row = 24;
constexpr int no_single_facing = 100;

// -2, 0 or +2 grid steps towards the sound.
int towards(int value, int own) { return value < own ? -2 : (value > own ? 2 : 0); }

}  // namespace

void draw_heading() {
  bool every_way = facing == no_single_facing;
  uint32_t box = every_way ? map_rgb_vga(255, 255, 87) : map_rgb_vga(2, 171, 0);
  draw_bevel_box(505, 190, 590, 299, box);
  draw_label_field_palette(508, 193, 80, " Heading:", 7);
  // The same figure as on the map: the middle of the avatar sheet's row 1 (man) or 2 (woman).
  draw_sprite_at(player_record.sex == 2 ? 2 : 1, 1, 540, 230, SPR_AVATAR | SPR_MIDDLE);
  for (int direction = 0; direction < 8; ++direction) {
    if (!every_way && direction != facing) continue;
    const CompassMarker& marker = compass_markers[direction];
    draw_sprite_in_text_cell(marker.column, marker.row, marker.sprite);
  }
  const char* word = every_way ? "Direction" : (facing >= 0 && facing < 8 ? compass_markers[facing].word : "");
  draw_label_field_palette(508, 275, 80, word, 14);
  flip_screen();
}

void sound_direction_indicator(int x, int y) {
  if (messages_muted) return;
  outward->mark_sound_direction(x, y);
}

void draw_sound_direction(int x, int y) {
  draw_sprite_in_text_cell(compass_centre_column + towards(x, player_x), compass_centre_row + towards(y, player_y),
                           big_sprite_sound_marker);
  draw_label_field_palette(508, 275, 80, " SOUNDS ", 4);
}
