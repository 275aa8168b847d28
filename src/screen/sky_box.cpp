// The sky box above the map view: sun, moon, clouds, rain or snow, and the
// light of the hour. It is redrawn only when something it shows changed.
#include <SDL.h>

#include <cmath>
#include <initializer_list>

#include "core/player_record.h"
#include "screen/draw.h"
#include "screen/sky_and_date.h"
#include "screen/sprite_rows.h"
#include "screen/sprites.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/vision.h"
#include "world/weather.h"

namespace {

// Everything the box shows: the clouds follow the cover at edges of their own,
// between those of the rain, and off the maps the sky is the plain colour 0.
struct SkyState {
  int sun_x, sun_y, moon_x, moon_y, colour_index, cloud_level, clouds;
  bool operator==(const SkyState&) const = default;
};

// Nothing drawn yet: no sky equals it.
constexpr SkyState no_sky = {-1, -1, -1, -1, -1, -1, -1};
SkyState sky_cache = no_sky;

struct SkyPoint {
  int x, y;
};

// By month 1..12: 1 spring, 2 summer, 3 autumn, 4 deep winter, 5 late winter.
constexpr int sky_season_of_month[13] = {4, 4, 5, 5, 1, 1, 2, 2, 3, 3, 3, 4, 4};

constexpr SkyPoint sun_by_hour[24] = {
    {15, 55}, {69, 55}, {69, 55}, {69, 55}, {69, 55}, {69, 45}, {69, 35}, {69, 35},
    {60, 25}, {60, 25}, {51, 15}, {51, 15}, {42, 15}, {42, 15}, {33, 15}, {33, 15},
    {24, 25}, {24, 25}, {15, 35}, {15, 35}, {15, 35}, {15, 45}, {15, 45}, {15, 55},
};
constexpr SkyPoint moon_by_hour[24] = {
    {60, 25}, {51, 15}, {42, 15}, {33, 15}, {24, 25}, {15, 35}, {15, 45}, {69, 55},
    {69, 55}, {69, 55}, {69, 55}, {69, 55}, {69, 55}, {69, 55}, {69, 55}, {69, 55},
    {69, 55}, {69, 55}, {69, 55}, {69, 55}, {69, 55}, {69, 55}, {69, 45}, {69, 35},
};

constexpr int highest_shown_y = 54;

int cloud_level_of(int cover) {
  if (cover > 130) return 3;
  if (cover > 115) return 2;
  if (cover > 100) return 1;
  return 0;
}

// The cloud pictures, in the order they come as the cover grows.
struct SkyCloud {
  int above_cover, x, y;
};
constexpr SkyCloud sky_clouds[] = {{49, 42, 15}, {69, 24, 25}, {130, 51, 35}};

int clouds_of(int cover) {
  int clouds = 0;
  for (const SkyCloud& c : sky_clouds) clouds += cover > c.above_cover;
  return clouds;
}

SkyState sky_now() {
  int month = player_record.month >= 1 && player_record.month <= 12 ? player_record.month : 0;
  int season = sky_season_of_month[month];
  int hour = player_record.hour;
  SkyPoint sun = hour < 24 ? sun_by_hour[hour] : SkyPoint{15, 55};
  SkyPoint moon = hour < 24 ? moon_by_hour[hour] : SkyPoint{60, 25};
  if (season == 3 || season == 5) ++sun.y, ++moon.y;
  if (season == 4) sun.y += 2;
  bool on_a_map = map_mode == MAP_MODE_WORLD || map_mode == MAP_MODE_LOCAL;
  int colour = on_a_map ? 127 - static_cast<int>(std::ceil(12.0f * daylight_factor)) : 0;
  return {sun.x, sun.y, moon.x, moon.y, colour, cloud_level_of(cloud_cover), clouds_of(cloud_cover)};
}

void draw_big_sprite(int sprite, int x, int y) { draw_sprite_at(sprite, 1, x, y, SPR_BIGSPRITE); }

void draw_precipitation_row(int y, int step) {
  for (int x = 15; x <= 77; x += step) draw_big_sprite(big_sprite_precipitation, x, y);
}

void draw_sky_box(const SkyState& sky) {
  fill_rect(15, 10, 86, 80, palette_colour(sky.colour_index));
  for (int x : {15, 33, 51, 69}) draw_sprite_at(terrain_tile(terrain_ground), 1, x, 60, SPR_TILE | SPR_MIDDLE);
  set_draw_colour(0);
  draw_rect_outline(14, 9, 87, 80);
  if (sky.sun_y <= highest_shown_y) draw_big_sprite(big_sprite_sun, sky.sun_x, sky.sun_y);
  if (sky.moon_y <= highest_shown_y) draw_big_sprite(big_sprite_moon, sky.moon_x, sky.moon_y);
  for (int x : {-3, 15, 33, 51}) draw_sprite_at(tile_horizon, 1, x, 35, SPR_TILE);
  for (int i = 0; i < sky.clouds; ++i) draw_big_sprite(big_sprite_cloud, sky_clouds[i].x, sky_clouds[i].y);
  if (sky.cloud_level == 0) return;
  int step = sky.cloud_level == 1 ? 27 : 18;
  draw_precipitation_row(15, step);
  if (sky.cloud_level == 3) draw_precipitation_row(25, step);
  draw_precipitation_row(35, step);
}

}  // namespace

void draw_sky() {
  SkyState sky = sky_now();
  if (sky == sky_cache) return;
  sky_cache = sky;
  SDL_Surface* screen = live_screen_surface();
  if (screen == nullptr) return;
  // The horizon's whole tiles reach past the box; what lies beside it stays.
  SDL_Rect box = {14, 9, 74, 72};
  SDL_SetClipRect(screen, &box);
  draw_sky_box(sky);
  SDL_SetClipRect(screen, nullptr);
}

void force_sky_redraw() { sky_cache = no_sky; }
