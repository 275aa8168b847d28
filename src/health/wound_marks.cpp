// Wound marks on the body figure: bruise and blood spatters and cut lines,
// painted only where the figure still shows skin.
#include "health/wound_marks.h"

#include <cstdint>

#include "gameflow/gameflow.h"
#include "health/wound_codes.h"
#include "screen/draw.h"

namespace {

// The marks draw from a generator of their own, seeded by the slot, so a mark
// looks the same on every visit and the game's chances are left untouched.
struct MarkDraws {
  // A linear congruential generator: each draw takes 15 bits of the new state, and a bound of zero
  // or less yields 0.
  uint32_t state = 1;
  int below(int n) {
    state = state * 1103515245u + 12345u;
    const int draw = static_cast<int>((state >> 16) & 0x7fff);
    return n > 0 ? draw % n : 0;
  }
};
// One generator serves all marks. draw_wound_mark reseeds it, but direct calls to the spatter or
// line functions continue the earlier sequence.
MarkDraws draws;

// It must be set through set_mark_skin_colour before any mark is drawn, since plot_on_skin paints
// only pixels of exactly this colour.
uint32_t skin_colour = 0;

// For a location, the most a mark is shifted left (dx) and up (dy) from the body point.
struct Jitter {
  int location;
  int dx;
  int dy;
};
// clang-format off
constexpr Jitter jitters[] = {
    {location_skull, 15, 3},    {location_eye, 1, 1},     {location_face, 12, 5},   {location_neck, 18, 4},
    {location_shoulder, 7, 3},  {location_upper_arm, 7, 11}, {location_elbow, 6, 3}, {location_forearm, 4, 8},
    {location_hand, 3, 4},      {location_thorax, 36, 25}, {location_abdomen, 33, 10}, {location_hip, 12, 6},
    {location_groin, 5, 5},     {location_thigh, 12, 14},  {location_knee, 10, 5},   {location_calf, 11, 14},
    {location_foot, 8, 4},      {location_tail, 0, 0},
};
// clang-format on

const Jitter* jitter_of(int location) {
  for (const Jitter& j : jitters)
    if (j.location == location) return &j;
  // Locations without an entry, such as the wing, get no mark.
  return nullptr;
}

int absolute_value(int v) { return v < 0 ? -v : v; }

}  // namespace

void set_mark_skin_colour(uint32_t colour) { skin_colour = colour; }

void plot_on_skin(int x, int y, int palette_index) {
  if (x < 0 || y < 0 || x >= screen_width || y >= screen_height) return;
  // A pixel already painted in another colour no longer counts as skin, so overlapping marks do
  // not paint over each other.
  if (get_pixel(x, y) != skin_colour) return;
  put_pixel(x, y, palette_colour(palette_index));
}

void draw_spatter_mark(int x, int y, int spread, int size, int averaging) {
  if (averaging < 1) averaging = 1;
  // Size 3, for example, gives 191 plots.
  const int pixels = size * 64 - 1;
  for (int i = 0; i < pixels; ++i) {
    int dx = 0, dy = 0;
    // Averaging-1 draws are summed, then divided by averaging, so the dots crowd toward the
    // centre. With spread 9 and averaging 4, three draws of -9..9 sum to -27..27, and divided by 4
    // give -6..6.
    for (int k = 0; k < averaging - 1; ++k) dx += draws.below(2 * spread + 1) - spread;
    for (int k = 0; k < averaging - 1; ++k) dy += draws.below(2 * spread + 1) - spread;
    dx /= averaging;
    dy /= averaging;
    int index;
    // Small marks mostly take index 152..159, or 65..71 when h is 8 or more. The rest take 56..63,
    // lower the farther the dot lies from the centre.
    if (size <= 4 && draws.below(10) <= 7) {
      const int h = draws.below(15);
      index = 159 - h;
      if (index <= 151) index = 79 - h;
    } else {
      int far = absolute_value(dx) > absolute_value(dy) ? absolute_value(dx) : absolute_value(dy);
      if (far > 6) far = 6;
      index = 63 - far - draws.below(2);
    }
    plot_on_skin(x + dx, y + dy, index);
  }
}

void draw_line_mark(int x, int y, int length, int width, int lines) {
  // Along the main axis one pixel a step; across it the slope in twentieths.
  const bool along_x = draws.below(2) == 0;
  // Slope 0 gives a straight line along the main axis; slope 20 moves one cross step per main
  // step, a diagonal.
  const int slope = draws.below(21);
  const int sign_main = draws.below(10) > 4 ? 1 : -1;
  const int sign_cross = draws.below(10) > 4 ? 1 : -1;
  int main_pos = 0, cross_pos = 0, carry = 0;
  for (int step = 0; step < length; ++step) {
    main_pos += sign_main;
    carry += slope;
    while (carry >= 20) {
      carry -= 20;
      cross_pos += sign_cross;
    }
    // The widening tapers over the first and last three steps.
    int wide = width - 1;
    // The distance to the nearer end: at step 1 of 10 it is 1, so the width is capped at 1 there.
    const int from_end = step < length - 1 - step ? step : length - 1 - step;
    if (from_end < 3 && wide > from_end) wide = from_end;
    for (int stroke = 0; stroke < lines; ++stroke) {
      // Parallel strokes lie seven pixels apart across the line.
      const int offset = stroke * 7;
      const int px = x + (along_x ? main_pos : cross_pos + offset);
      const int py = y + (along_x ? cross_pos + offset : main_pos);
      plot_on_skin(px, py, 63 - draws.below(2));
      for (int w = 1; w <= wide; ++w) {
        const int wx = along_x ? px : px + w;
        const int wy = along_x ? py + w : py;
        plot_on_skin(wx, wy, 57 + draws.below(6));
        // Each widening pixel also throws a stray dot of index 40, up to five pixels along the
        // main direction.
        const int stray = draws.below(6) * sign_main;
        plot_on_skin(along_x ? wx + stray : wx, along_x ? wy : wy + stray, 40);
      }
    }
  }
}

void draw_wound_mark(int location, int side, int kind, int severity, int slot) {
  // Diseases leave no mark.
  if (kind >= ailment_influenza && kind <= ailment_last_disease) return;
  const Jitter* j = jitter_of(location);
  // No mark is drawn when body_point fails for the location. The left side is passed as 1, and
  // every other side as 0.
  if (!j || !body_point(location, side == side_left ? 1 : 0)) return;
  // Seeding by slot makes a slot redraw the same mark each time.
  draws.state = static_cast<uint32_t>(slot + 666);
  // The offset runs from -dx to 0, so the mark lands at or up to dx pixels left of the point.
  const int x = text_cursor_x() + draws.below(j->dx + 1) - j->dx;
  const int y = text_cursor_y() + draws.below(j->dy + 1) - j->dy;
  const int s = severity;
  switch (kind) {
    case ailment_blunt:
      // Severity 2, for example, gives spread 12, size 3 and averaging 4.
      draw_spatter_mark(x, y, 3 * s + 6, s + 1, 4);
      break;
    case ailment_cut:
      draw_line_mark(x, y, 6 * s + 10, s + 1, 1);
      break;
    case ailment_puncture:
      draw_spatter_mark(x, y, 3 * s + 2, 2 * s + 5, 6);
      break;
    case ailment_burn:
    case ailment_frost:
      draw_spatter_mark(x, y, 2 * s + 6, s + 1, 4);
      break;
    case ailment_bite:
      // Milder bites are drawn as s+2 parallel tooth lines: severity 1 gives three strokes of
      // length 16 and width 2.
      if (s <= 2)
        draw_line_mark(x, y, 4 * (s + 3), s + 1, s + 2);
      else
        draw_line_mark(x, y, 6 * s + 12, 3, 4);
      break;
    default:
      break;
  }
}
