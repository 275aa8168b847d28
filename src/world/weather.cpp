// The hourly weather: the temperature walk, the cloud cover and what follows from it.
#include "world/weather.h"

#include "core/calendar.h"
#include "core/player_record.h"
#include "core/random.h"
#include "health/health.h"
#include "health/sleep_codes.h"
#include "screen/audio.h"
#include "screen/messages.h"
#include "screen/sky_and_date.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/vision.h"

int32_t temperature_trend = -1;
// Starting at 4 with the decrement before the test, the first three hourly steps cool by the
// initial trend of -1 and the fourth draws a new trend.
int32_t trend_steps_left = 4;
uint8_t cloud_cover = 50;
int32_t precipitation_level = 0;
int32_t last_precipitation_level = 0;
uint8_t precipitating = 0;
// While 0, update_cloud_cover pins the cover to 40 after its walk, so the hour ends with no rain
// or snow.
uint8_t wet_day = 0;

namespace {

// The band of one season. A temperature below `reset_below` first jumps to
// `reset_to`; one above `high_above` steps from `high_base` instead; the result
// is held at `lowest` and, above `highest`, set to `top_landing`.
struct TemperatureBand {
  float reset_below, reset_to;
  float high_above, high_base;
  float lowest, highest, top_landing;
};

// Every band clamps a stepped temperature to at least -30, so winter's reset test against -1000
// does not fire for stepped values.
constexpr float never = -1000.0f;
// Trace for spring: 19 stepped by +2 gives 21, above highest 20, so it lands on 18; 27 is above
// 25, so +2 steps from 10 and gives 12.
constexpr TemperatureBand temperature_bands[] = {
    {0, 5, 25, 10, 5, 20, 18},          // 1 spring
    {5, 15, 30, 15, 10, 25, 23},        // 2 summer
    {0, 0, 20, 15, 2, 15, 14},          // 3 autumn
    {never, never, 5, -15, -30, 0, 0},  // 4 winter
};

const TemperatureBand& band_of(int season) {
  if (season < 1 || season > 4) season = season_winter;
  return temperature_bands[season - 1];
}

struct PrecipitationNews {
  const char* snow;
  const char* rain;
};
constexpr PrecipitationNews stopped = {":The snowing stops.", ":The rain ends."};
constexpr PrecipitationNews eased = {":The snowing eases a bit.", ":The rain eases a bit."};
constexpr PrecipitationNews started = {":It starts to snow.", ":It starts to rain."};
constexpr PrecipitationNews harder = {":It starts to snow harder.", ":It starts to rain harder."};

const PrecipitationNews& news_of_change(int from, int to) {
  if (to < from) return to == 0 ? stopped : eased;
  return from == 0 ? started : harder;
}

// Cover 101..115 gives 1, 116..130 gives 2, and 131 or more gives 3; at 100 or below the given
// level is returned unchanged.
int level_of_cover(int cover, int level) {
  if (cover > 130) return 3;
  if (cover > 115) return 2;
  if (cover > 100) return 1;
  return level;
}

// Clear skies take larger steps, a heavy sky smaller ones.
int cover_step_range(int cover) {
  // Added to random_below(range) - 20, a range of 60 moves the cover by -20..+39 and one of 30 by
  // -20..+9, so low cover tends to climb and high cover to fall.
  if (cover > 115) return 30;
  if (cover > 100) return 35;
  if (cover > 75) return 40;
  return 60;
}

bool windy_cover(int cover) {
  // Wind plays in three bands of nine cover values; 40 and 50, the values pinned by
  // update_cloud_cover, lie outside them.
  return (cover >= 31 && cover <= 39) || (cover >= 61 && cover <= 69) || (cover >= 91 && cover <= 99);
}

}  // namespace

int is_winter() {
  int month = player_record.month;
  return month > 11 || month <= 3 ? 1 : 0;
}

float next_outdoor_temperature(float t, int season, int d) {
  const TemperatureBand& band = band_of(season);
  if (t < band.reset_below) t = band.reset_to;
  t = static_cast<float>(d) + (t > band.high_above ? band.high_base : t);
  if (t < band.lowest) t = band.lowest;
  if (t > band.highest) t = band.top_landing;
  return t;
}

void step_outdoor_temperature() {
  if (--trend_steps_left <= 0) {
    temperature_trend = random_below(2) == 1 ? -1 : 1;
    // Each trend lasts 2..11 hourly steps.
    trend_steps_left = random_below(10) + 2;
  }
  // One or two degrees in the trend's direction.
  int d = (random_below(2) + 1) * temperature_trend;
  player_record.outdoor_temperature = next_outdoor_temperature(player_record.outdoor_temperature, current_season(), d);
  // The hour steps the temperature again after the weather (with the felt
  // warmth): the thermometer follows every step, so it shows the hour's.
  draw_thermometer();
}

const char* precipitation_news(int from_level, int to_level, int snow) {
  const PrecipitationNews& news = news_of_change(from_level, to_level);
  return snow ? news.snow : news.rain;
}

void update_precipitation() {
  precipitation_level = level_of_cover(cloud_cover, precipitation_level);
  draw_thermometer();
  precipitating = precipitation_level != 0 ? 1 : 0;
  // The level is compared with the level at the end of the last hourly step, not with the level
  // before this call.
  if (precipitation_level == last_precipitation_level) return;
  show_message(precipitation_news(last_precipitation_level, precipitation_level, current_season() == season_winter));
}

void update_cloud_cover() {
  step_outdoor_temperature();
  update_precipitation();
  // Zeroing the level lets the second update_precipitation give 0 when the new cover is 100 or
  // below, since level_of_cover then returns the level it is given.
  precipitation_level = 0;
  int cover = cloud_cover + random_below(cover_step_range(cloud_cover)) - 20;
  cloud_cover = static_cast<uint8_t>(cover);  // 25..140 moved by -20..+39 always fits the byte
  if (cloud_cover < 25) cloud_cover = 25;
  if (cloud_cover > 140) cloud_cover = 140;
  // Dry days and freezing hours override the clamped walk; both values are at most 100, so no rain
  // or snow follows.
  if (wet_day == 0) cloud_cover = 40;
  if (player_record.outdoor_temperature < 0) cloud_cover = 50;
  update_precipitation();
  last_precipitation_level = precipitation_level;
  if (precipitating) rain_wakes_sleeper();
}

void rain_wakes_sleeper() {
  if (!is_built_cell(player_x, player_y)) wake_cause = wake_rain;
}

void choose_ambient_sound() {
  if (!ambient_on || (map_mode != MAP_MODE_WORLD && map_mode != MAP_MODE_LOCAL)) return;
  ambient_volume = 25;
  set_ambient_loop(windy_cover(cloud_cover) ? "wind" : "ambience");
  // Precipitation below 0 degrees keeps the wind or ambience loop.
  if (precipitating && player_record.outdoor_temperature >= 0) {
    set_ambient_loop("rain");
    ambient_volume = 100;
  } else {
    int hour = player_record.hour;
    ambient_volume = hour > 21 || hour <= 5 ? 20 : 25;
  }
  // Integer halving: 100 becomes 50, 25 becomes 12, 20 becomes 10.
  if (is_indoors_at(player_x, player_y)) ambient_volume /= 2;
  second_loop_name[0] = 0;
  second_loop_volume = 50;
}
