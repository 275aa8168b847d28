// Preparing the map screen: frame, header, sight radius and weather.
#include "core/player_record.h"
#include "screen/draw.h"
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"
#include "screen/sprites.h"
#include "world/layers.h"
#include "world/view.h"
#include "world/vision.h"
#include "world/weather.h"

namespace {
constexpr int WORLD_SIGHT = 13;
constexpr int LOCAL_SIGHT = 20;
}  // namespace

void setup_map_view() {
  // The background picture and black fill are skipped while entering the map, but the outline and
  // header are drawn every time.
  if (screen_value != screen_entering_map) {
    show_picture("map.jpg", 0, 0);
    fill_rect(14, 89, 465, 550, 0);
  }
  set_draw_colour(0);
  draw_rect_outline(14, 89, 465, 550);
  draw_map_header();
  // The radius is 13 on the world map and 20 on local maps. The current radius is set to the base
  // before the ray lengths are read and the view distance is fitted to the hour.
  base_sight_radius = is_world_map() ? WORLD_SIGHT : LOCAL_SIGHT;
  current_sight_radius = base_sight_radius;
  force_sky_redraw();
  read_ray_lengths(base_sight_radius);
  update_view_distance(player_record.hour);
  update_precipitation();
}
