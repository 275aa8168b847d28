// The 4-way flood fill with an explicit stack.
#include "screen/draw.h"

namespace {
// Every push comes from painting a pixel and a pixel that is already painted
// pushes nothing new, so four entries per screen pixel always suffice. The
// table exists for the whole run: no memory is taken during a fill.
constexpr int fill_stack_capacity = 4 * screen_width * screen_height + 1;
int fill_stack[fill_stack_capacity + 1];  // index 0 is never used
int fill_top = 0;

bool push(int x, int y) {
  if (fill_top >= fill_stack_capacity) return false;
  fill_stack[++fill_top] = x * screen_height + y;
  return true;
}

bool fillable(int x, int y, uint32_t fill, uint32_t boundary) {
  if (x < 0 || x >= screen_width || y < 0 || y >= screen_height) return false;
  uint32_t c = get_pixel(x, y);
  return c != boundary && c != fill;
}
}  // namespace

void flood_fill(int x, int y, uint32_t fill, uint32_t boundary) {
  if (fill == boundary) return;
  static constexpr int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // east, west, south, north
  fill_top = 0;
  push(x, y);
  while (fill_top > 0) {
    int entry = fill_stack[fill_top--];
    int px = entry / screen_height, py = entry % screen_height;
    put_pixel(px, py, fill);
    for (const auto& s : step) {
      int nx = px + s[0], ny = py + s[1];
      if (fillable(nx, ny, fill, boundary) && !push(nx, ny)) return;
    }
  }
}

void flood_fill_in_colour(int x, int y, uint32_t boundary) { flood_fill(x, y, get_draw_colour(), boundary); }
