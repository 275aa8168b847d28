// The body figure shared by the armour coverage and injuries screens: the
// common frame and the point of each body part on the figure.
#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/side_panel.h"
#include "screen/sprites.h"

namespace {

// The figure is symmetric about x 668.5: a point's mirror is (1337 - x, y).
constexpr int mirror_sum = 1337;

struct BodyPoint {
  int part;
  int x;
  int y;
};

// clang-format off
constexpr BodyPoint body_points[] = {
    {0, 668, 100},   // skull
    {1, 657, 117},   // eye
    {2, 668, 120},   // face
    {3, 668, 145},   // neck
    {4, 605, 160},   // shoulder
    {5, 596, 190},   // upper arm
    {6, 596, 210},   // elbow
    {7, 596, 232},   // forearm
    {8, 596, 260},   // hand
    {9, 668, 180},   // thorax
    {10, 668, 235},  // abdomen
    {11, 633, 253},  // hip
    {12, 668, 260},  // groin
    {13, 635, 290},  // thigh
    {14, 640, 316},  // knee
    {15, 638, 345},  // calf
    {16, 635, 380},  // foot
};
// clang-format on

}  // namespace

int body_point(int part, int mirror) {
  for (const BodyPoint& p : body_points) {
    if (p.part != part) continue;
    set_text_cursor(mirror == 1 ? mirror_sum - p.x : p.x, p.y);
    return 1;
  }
  return 0;
}

void draw_body_screen_frame(const char* title, const char* picture) {
  // Kept here, not in the shared saved setting: the start-up's background
  // rendering around this call keeps its own there.
  const int former = flips_suppressed;
  flips_suppressed = 1;
  show_picture(picture, 0, 0);
  draw_screen_title(title);
  show_picture("armour.png", body_figure_x, body_figure_y);
  flips_suppressed = former;
  flip_screen();
}
