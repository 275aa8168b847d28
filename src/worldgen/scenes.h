// The items the fixed scenes lay down, for checking that each name resolves.
#pragma once
#include <span>

struct SceneItem {
  const char* name = "";
  int exact = 0;  // 1: the whole name must match
  int x = 0;
  int y = 0;
  int count = 1;
  int extra_below = 0;  // a further random_below(extra_below) items when above 0
};

// The items of scene 3 or 5; empty for the others.
std::span<const SceneItem> scene_items(int scene);

// The camp site's opening, x and y in first..last of the map it is laid on, and
// the square a newcomer to it stands on: at its south edge facing north, the
// shelter, the firewood and the trunks before him.
constexpr int camp_site_first = 26;
constexpr int camp_site_last = 29;
constexpr int camp_site_start_x = 27;
constexpr int camp_site_start_y = 29;
constexpr int camp_site_start_facing = 2;
