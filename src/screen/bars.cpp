// Percentage bars and their green-to-red colour ramp.
#include <cmath>

#include "screen/draw.h"

int bar_colour_preset = 0;
int bar_ghost_percent = 0;

uint32_t bar_colour(int p) {
  int v = static_cast<int>(std::ceil(p * 1.5));
  int w = 150 - v;
  if (p <= 32) return map_rgb(2 * v + 80, w + 50, 0);
  if (p <= 66) return map_rgb(2 * v + 80, v + 120, 0);
  return map_rgb(255, 4 * w, 0);
}

namespace {
uint32_t preset_bar_colour(int p) {
  switch (bar_colour_preset) {
    case 0:
      return colour_green();
    case -1:
      return bar_colour(p);
    case -2:
      return bar_colour(100 - p);
    default:
      return static_cast<uint32_t>(bar_colour_preset);
  }
}
}  // namespace

void draw_bar(int x, int y, int w, int p) {
  uint32_t colour = preset_bar_colour(p);
  fill_rect(x, y, x + w + 1, y + 10, 0);
  if (p > 99) {
    fill_rect(x + 1, y + 1, x + w, y + 9, colour);
  } else {
    int length = static_cast<int>(static_cast<float>(w) * (static_cast<float>(p) / 100.0f));
    fill_rect(x + 1, y + 1, x + length, y + 9, colour);
  }
  if (bar_ghost_percent != 0 && bar_ghost_percent < p) {
    int ghost = static_cast<int>(static_cast<float>(w) * (static_cast<float>(bar_ghost_percent) / 100.0f));
    fill_rect_alpha(x + 1, y + 1, ghost, 9, 0, 48);
    set_draw_colour(colour_grey());
  }
  bar_colour_preset = 0;
  bar_ghost_percent = 0;
}

void draw_ratio_bar(int x, int y, int w, int value, int maximum) {
  // Callers pass a positive maximum; a zero one shows an empty bar rather than dividing by it.
  int p = 0;
  if (maximum != 0) {
    float share = std::ceil(static_cast<float>(value) / static_cast<float>(maximum) * 100.0f);
    // Held at 100 before it becomes an int, so a huge ratio cannot overflow the conversion.
    p = share >= 100.0f ? 100 : share <= -1.0e9f ? -1000000000 : static_cast<int>(share);
  }
  draw_bar(x, y, w, p);
}
