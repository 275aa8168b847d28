// Weather: the temperature bands, the cloud cover walk, the news of rain and
// snow, waking a sleeper and the ambient loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/calendar.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "core/random.h"
#include "gameflow/game_graphics.h"
#include "health/health.h"
#include "screen/audio.h"
#include "screen/sky_and_date.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "support/scripted_random.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/weather.h"

namespace {

TEST(Weather, TemperatureStepsKeepToTheSeasonsBand) {
  struct Case {
    float t;
    int season, d;
    float expected;
  } cases[] = {
      {24, season_summer, 2, 23},                                      // leaving the band at the top lands below it
      {20, season_summer, -1, 19},        {31, season_summer, 1, 16},  // far above: steps from 15
      {3, season_summer, 2, 17},                                       // below 5 first becomes 15
      {-12, season_spring, 2, 7},                                      // first hour of spring: 5 + d
      {-12, season_spring, -1, 5},                                     // ... at least 5
      {26, season_spring, 2, 12},         {19, season_spring, 2, 18},
      {18, season_autumn, 1, 14},         {-3, season_autumn, 1, 2},
      {10, season_autumn, -2, 8},         {10, season_winter, -1, -16},  // the first season_winter hour drops from -15
      {-30, season_winter, -2, -30},      {-1, season_winter, 2, 0},
      {-12.5f, season_winter, 1, -11.5f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(next_outdoor_temperature(c.t, c.season, c.d), c.expected) << c.t << " season " << c.season;
}

struct WeatherTest : testing::Test {
  void SetUp() override {
    seed_random(1234);
    clear_player_record();
    player_record.month = 7;
    player_record.hour = 12;
    player_record.outdoor_temperature = 15;
    std::strcpy(player_record.map_name, "ZOOMMAP");
    player_x = player_y = 230;
    build_terrain_table(7);
    set_terrain(player_x, player_y, terrain_ground);
    cloud_cover = 50, wet_day = 1, precipitation_level = last_precipitation_level = 0, precipitating = 0;
    temperature_trend = -1, trend_steps_left = 4;
    wake_cause = 0;
  }
  void TearDown() { set_terrain(player_x, player_y, 0); }
};

TEST_F(WeatherTest, SeededHoursWalkInsideEachBand) {
  struct Band {
    int month;
    float low, high;
  } bands[] = {{4, 5, 20}, {7, 10, 25}, {9, 2, 15}, {1, -30, 0}};
  for (const Band& band : bands) {
    player_record.month = band.month;
    float lowest = 100, highest = -100;
    for (int hour = 0; hour < 2000; ++hour) {
      update_cloud_cover();
      float t = player_record.outdoor_temperature;
      ASSERT_GE(t, band.low) << "month " << band.month;
      ASSERT_LE(t, band.high) << "month " << band.month;
      ASSERT_GE(cloud_cover, 25);
      ASSERT_LE(cloud_cover, 140);
      ASSERT_GE(trend_steps_left, 1);
      if (hour > 20) lowest = std::min(lowest, t), highest = std::max(highest, t);
    }
    // The walk roams the whole band.
    EXPECT_LE(lowest, band.low + 2) << "month " << band.month;
    EXPECT_GE(highest, band.high - 2) << "month " << band.month;
  }
}

TEST_F(WeatherTest, DryDaysAndFrostNeverRainOrSnow) {
  wet_day = 0;
  for (int hour = 0; hour < 200; ++hour) {
    update_cloud_cover();
    ASSERT_EQ(cloud_cover, 40);
    ASSERT_EQ(precipitating, 0);
  }
  wet_day = 1;
  player_record.month = 1;
  player_record.outdoor_temperature = -5;
  int frosty = 0;
  for (int hour = 0; hour < 200; ++hour) {
    update_cloud_cover();
    if (player_record.outdoor_temperature >= 0) continue;
    ++frosty;
    ASSERT_EQ(cloud_cover, 50);
    ASSERT_EQ(precipitating, 0);
  }
  EXPECT_GT(frosty, 100);
}

TEST_F(WeatherTest, WetDaysRainAtTimesAndWakeASleeperOutdoors) {
  int wet_hours = 0;
  for (int hour = 0; hour < 500; ++hour) {
    update_cloud_cover();
    EXPECT_EQ(precipitating, cloud_cover > 100 ? 1 : 0);
    EXPECT_EQ(last_precipitation_level, precipitation_level);
    wet_hours += precipitating;
  }
  EXPECT_GT(wet_hours, 50);
  EXPECT_EQ(wake_cause, 6);
  wake_cause = 0;
  set_terrain(player_x, player_y, terrain_inside_of_a_building);  // under a roof the rain lets him sleep
  rain_wakes_sleeper();
  EXPECT_EQ(wake_cause, 0);
}

TEST_F(WeatherTest, LevelsFollowTheCoverAndKeepBelowTheRainyBand) {
  struct Case {
    int cover, before, after;
  } cases[] = {{101, 0, 1}, {115, 2, 1}, {116, 1, 2}, {131, 0, 3}, {130, 3, 2}, {100, 2, 2}, {40, 0, 0}};
  for (const Case& c : cases) {
    cloud_cover = static_cast<uint8_t>(c.cover);
    precipitation_level = c.before;
    last_precipitation_level = c.before;
    update_precipitation();
    EXPECT_EQ(precipitation_level, c.after) << c.cover;
    EXPECT_EQ(precipitating, c.after != 0) << c.cover;
  }
}

// Clear skies take larger steps, a heavy sky smaller ones. Every draw of the
// script shows 59, so the cover moves by 59 modulo its range, less 20: +39 in
// a range of 60, -1 in 40, +4 in 35, +9 in 30, and never past 140.
TEST_F(WeatherTest, CoverStepsShrinkAsTheSkyGrowsHeavy) {
  const struct {
    int cover, range, after;
  } cases[] = {{25, 60, 64},   {75, 60, 114},  {76, 40, 75},   {100, 40, 99},
               {101, 35, 105}, {115, 35, 119}, {116, 30, 125}, {140, 30, 140}};
  for (const auto& c : cases) {
    cloud_cover = static_cast<uint8_t>(c.cover);
    trend_steps_left = 4;
    {
      harness::ScriptedRandom same(std::vector<int>(40, 59));
      update_cloud_cover();
    }
    EXPECT_EQ(cloud_cover, c.after) << c.cover << " in a range of " << c.range;
  }
}

// Frost holds the cover at 50 only below 0 degrees: at 0 it walks on. The
// step of -1 (a draw of 0) takes 1 degree to 0 and 0 to -1; the cover draws 40.
TEST_F(WeatherTest, OnlyFrostBelowZeroHoldsTheCover) {
  player_record.month = 1;
  const struct {
    float start, after;
    int cover;
  } cases[] = {{1.0f, 0.0f, 70}, {0.0f, -1.0f, 50}};
  for (const auto& c : cases) {
    player_record.outdoor_temperature = c.start;
    cloud_cover = 50, trend_steps_left = 4, temperature_trend = -1;
    {
      harness::ScriptedRandom draws({1, 0, 41, 40});  // random_below(2) gives 0, random_below(60) 40
      update_cloud_cover();
    }
    EXPECT_FLOAT_EQ(player_record.outdoor_temperature, c.after);
    EXPECT_EQ(cloud_cover, c.cover) << "at " << c.after << " degrees";
  }
}

TEST(WeatherNews, TellsTheChangeAsRainOrSnow) {
  struct Case {
    int from, to, snow;
    const char* text;
  } cases[] = {
      {0, 1, 0, ":It starts to rain."},
      {0, 1, 1, ":It starts to snow."},
      {1, 3, 0, ":It starts to rain harder."},
      {2, 3, 1, ":It starts to snow harder."},
      {3, 1, 0, ":The rain eases a bit."},
      {2, 1, 1, ":The snowing eases a bit."},
      {1, 0, 0, ":The rain ends."},
      {3, 0, 1, ":The snowing stops."},
  };
  for (const Case& c : cases) EXPECT_STREQ(precipitation_news(c.from, c.to, c.snow), c.text);
}

TEST(Weather, WinterMonthsAreDecemberToMarch) {
  for (int month = 1; month <= 12; ++month) {
    player_record.month = static_cast<uint8_t>(month);
    EXPECT_EQ(is_winter(), month == 12 || month <= 3) << month;
  }
}

TEST_F(WeatherTest, AmbientLoopFollowsCoverRainHourAndRoof) {
  struct Case {
    int cover, level, hour;
    float t;
    bool indoors;
    const char* loop;
    int volume;
  } cases[] = {
      {50, 0, 23, 5, false, "ambience", 20},   {50, 0, 23, 5, true, "ambience", 10},
      {50, 0, 12, 5, false, "ambience", 25},   {35, 0, 5, 5, false, "wind", 20},
      {30, 0, 12, 5, false, "ambience", 25},   {31, 0, 12, 5, false, "wind", 25},
      {39, 0, 12, 5, false, "wind", 25},       {40, 0, 12, 5, false, "ambience", 25},
      {65, 0, 6, 5, false, "wind", 25},        {95, 0, 14, 5, true, "wind", 12},
      {60, 0, 12, 5, false, "ambience", 25},   {61, 0, 12, 5, false, "wind", 25},
      {69, 0, 12, 5, false, "wind", 25},       {70, 0, 12, 5, false, "ambience", 25},
      {90, 0, 12, 5, false, "ambience", 25},   {91, 0, 12, 5, false, "wind", 25},
      {99, 0, 12, 5, false, "wind", 25},       {100, 0, 12, 5, false, "ambience", 25},
      {105, 1, 12, 3, false, "rain", 100},     {105, 1, 12, 3, true, "rain", 50},
      {105, 1, 12, -2, false, "ambience", 25},  // snow falls quietly
  };
  map_mode = MAP_MODE_LOCAL;
  for (const Case& c : cases) {
    cloud_cover = static_cast<uint8_t>(c.cover);
    precipitating = c.level != 0;
    player_record.hour = static_cast<uint8_t>(c.hour);
    player_record.outdoor_temperature = c.t;
    set_terrain(player_x, player_y, c.indoors ? terrain_inside_of_a_building : terrain_ground);
    std::strcpy(second_loop_name, "old");
    choose_ambient_sound();
    EXPECT_STREQ(ambient_loop_name, c.loop) << c.cover << " at " << c.hour;
    EXPECT_EQ(ambient_volume, c.volume) << c.cover << " at " << c.hour;
    EXPECT_STREQ(second_loop_name, "");
    EXPECT_EQ(second_loop_volume, 50);
  }
  ambient_on = 0;
  set_ambient_loop("kept");
  choose_ambient_sound();
  EXPECT_STREQ(ambient_loop_name, "kept");
  ambient_on = 1;
  set_ambient_loop("");
}

// The tube of the thermometer, top to bottom, as the screen shows it.
std::vector<uint32_t> thermometer_tube() {
  std::vector<uint32_t> tube;
  for (int y = 9; y <= 80; ++y) tube.push_back(harness::pixel_rgb(93, y));
  return tube;
}

// An hour passing in play steps the temperature twice, with the weather and
// again with the felt warmth: the thermometer shows the degrees the hour ends
// with, as it does when the character is next entered. From 15 degrees in June
// neither step reaches the edge of summer's band, so each one moves the tube.
TEST(WeatherInPlay, TheThermometerShowsTheTemperatureOfTheHour) {
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;
  GameGraphics graphics;
  ASSERT_TRUE(map_change_test::enter_with_plain_maps(terrain_coniferous_forest));
  player_record.month = 6;
  player_record.hour = 13;
  player_record.minute = 59;
  seconds_accumulator = 55;  // the rest's ten seconds end the minute
  player_record.outdoor_temperature = 15;
  last_hour_seen = 13;
  map_change_test::pass_with_key(SDLK_PERIOD);
  map_change_test::pass_with_key(SDLK_F12);
  ASSERT_EQ(player_record.hour, 14) << "no hour passed";
  ASSERT_EQ(last_hour_seen, 14);
  const std::vector<uint32_t> shown = thermometer_tube();
  draw_thermometer();
  EXPECT_EQ(shown, thermometer_tube()) << "the thermometer does not show " << player_record.outdoor_temperature
                                       << " degrees";
  set_local_map_builder(nullptr);
}

}  // namespace
