// The thermometer above the map view: one pixel a degree, red above zero and
// blue below it.
#include <cmath>
#include <cstdlib>

#include "core/player_record.h"
#include "screen/draw.h"
#include "screen/sky_and_date.h"

void draw_thermometer() {
  float t = player_record.outdoor_temperature;
  fill_rect(91, 10, 96, 79, colour_dark_grey());
  set_draw_colour(0);
  draw_rect_outline(90, 9, 97, 80);
  if (t < -40) return;
  int degrees = static_cast<int>(std::ceil(t));
  if (t >= 0) {
    fill_rect(91, 48, 96, 79, map_rgb(0, 0, 168));
    fill_rect(91, 47 - degrees, 96, 47, map_rgb(168, 0, 0));
  } else {
    fill_rect(91, 47 + std::abs(degrees), 96, 79, map_rgb(0, 0, 168));
  }
  draw_line(91, 48, 96, 48, map_rgb(171, 171, 171));
}
