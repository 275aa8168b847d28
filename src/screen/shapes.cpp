// Lines, rectangles, translucent boxes and the message window's scroll.
#include <cstdlib>

#include "screen/draw.h"
#include "screen/snapshots.h"

namespace {
bool on_screen(int x, int y) { return x >= 0 && x < screen_width && y >= 0 && y < screen_height; }
}  // namespace

// Corners are inclusive: x1 = 10, x2 = 19 gives w = 10; reversed corners draw nothing.
void fill_rect(int x1, int y1, int x2, int y2, uint32_t colour) {
  SDL_Surface* screen = live_screen_surface();
  if (!screen) return;
  int w = x2 - x1 + 1;
  int h = y2 - y1 + 1;
  if (w <= 0 || h <= 0) return;
  // SDL_Rect holds 16-bit fields; hold far-off corners to the screen first.
  if (x1 < -screen_width) {
    // On an 800-wide screen x1 = -2000, w = 2500 becomes x1 = -800, w = 1300, keeping the right
    // edge at 500.
    w += x1 + screen_width;
    x1 = -screen_width;
  }
  if (y1 < -screen_height) {
    h += y1 + screen_height;
    y1 = -screen_height;
  }
  if (w <= 0 || h <= 0 || x1 >= screen_width || y1 >= screen_height) return;
  // Capped at twice the screen so the size fits Uint16 and x1 + w stays in Sint16 range;
  // SDL_FillRect clips the rest.
  if (w > 2 * screen_width) w = 2 * screen_width;
  if (h > 2 * screen_height) h = 2 * screen_height;
  SDL_Rect r = {static_cast<Sint16>(x1), static_cast<Sint16>(y1), static_cast<Uint16>(w), static_cast<Uint16>(h)};
  SDL_FillRect(screen, &r, colour);
}

void draw_line(int x1, int y1, int x2, int y2, uint32_t colour) {
  // A line with either end off screen is skipped whole, not clipped.
  if (!on_screen(x1, y1) || !on_screen(x2, y2)) return;
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
  bool x_major = dx >= dy;
  int longest = x_major ? dx : dy;
  int shortest = x_major ? dy : dx;
  // Bresenham stepping draws longest + 1 pixels, both ends included: (0, 0) to (4, 2) draws (0,
  // 0), (1, 1), (2, 1), (3, 2), (4, 2).
  int error = longest / 2;
  int x = x1, y = y1;
  for (int i = 0; i <= longest; ++i) {
    put_pixel(x, y, colour);
    error += shortest;
    if (error >= longest) {
      error -= longest;
      if (x_major)
        y += sy;
      else
        x += sx;
    }
    if (x_major)
      x += sx;
    else
      y += sy;
  }
}

void draw_line_in_colour(int x1, int y1, int x2, int y2) { draw_line(x1, y1, x2, y2, get_draw_colour()); }

void draw_rect_outline(int x1, int y1, int x2, int y2) {
  draw_line_in_colour(x1, y1, x2, y1);
  draw_line_in_colour(x1, y2, x2, y2);
  draw_line_in_colour(x1, y1, x1, y2);
  draw_line_in_colour(x2, y1, x2, y2);
}

void draw_outlined_rect(int x1, int y1, int x2, int y2, uint32_t colour) {
  fill_rect(x1, y1, x2, y2, colour);
  // The outline is always colour 0, and the draw colour stays 0 afterwards.
  set_draw_colour(0);
  draw_rect_outline(x1, y1, x2, y2);
}

void fill_rect_alpha(int x, int y, int w, int h, uint32_t colour, int alpha) {
  SDL_Surface* screen = live_screen_surface();
  if (!alpha_scratch || !screen || w <= 0 || h <= 0) return;
  SDL_Rect from = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
  // Only the part blitted is filled: the map of known areas lays hundreds of small squares.
  SDL_Rect filled = from;
  // alpha_scratch is screen-sized, so the box takes the same place in it as on screen; the alpha
  // is set on each call since it is a parameter.
  SDL_FillRect(alpha_scratch, &filled, colour);
  SDL_SetAlpha(alpha_scratch, SDL_SRCALPHA, static_cast<Uint8>(alpha));
  SDL_Rect to = from;
  SDL_BlitSurface(alpha_scratch, &from, screen, &to);
}

void scroll_region_up(int x1, int y1, int x2, int y2) {
  SDL_Surface* screen = live_screen_surface();
  if (!screen) return;
  constexpr int text_line = 11;
  // Moves the region up one 11-pixel text line: y1 = 400, y2 = 500 copies rows 411 to 499 onto 400
  // to 488, and the bottom line is left as it was. x2 is exclusive here, unlike fill_rect.
  int w = x2 - x1, h = (y2 - y1) - text_line;
  if (w <= 0 || h <= 0) return;
  SDL_Rect from = {static_cast<Sint16>(x1), static_cast<Sint16>(y1 + text_line), static_cast<Uint16>(w),
                   static_cast<Uint16>(h)};
  SDL_Rect to = {static_cast<Sint16>(x1), static_cast<Sint16>(y1), 0, 0};
  SDL_BlitSurface(screen, &from, screen, &to);
}
