// The heading compass, the thermometer, the sky box and the loading box.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "core/game_clock.h"
#include "core/player_record.h"
#include "gameflow/game_graphics.h"
#include "panel_fixture.h"
#include "screen/draw.h"
#include "screen/messages.h"
#include "screen/sky_and_date.h"
#include "screen/sprite_rows.h"
#include "screen/sprites.h"
#include "screen_fixture.h"
#include "support/map_change_fixture.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"
#include "world/vision.h"
#include "world/weather.h"

namespace {

using harness::pixel_rgb;

class SkyAndDate : public PanelScreenTest {
 protected:
  void SetUp() override {
    PanelScreenTest::SetUp();
    map_mode = MAP_MODE_LOCAL;
    daylight_factor = 1.0f;
    cloud_cover = 50;
    player_record.month = 4;
    player_record.hour = 12;
    force_sky_redraw();
  }
};

TEST_F(SkyAndDate, ThermometerShowsOneDegreeAPixel) {
  const uint32_t red = rgb(168, 0, 0), blue = rgb(0, 0, 168), tube = rgb(87, 87, 87), zero = rgb(171, 171, 171);
  struct Case {
    float t;
    int red_top, blue_top;  // first coloured row of each column; 0 = none
  } cases[] = {{20.4f, 26, 49}, {37, 10, 49}, {0, 47, 49}, {-0.5f, 0, 47}, {-10, 0, 57}, {-32, 0, 79}, {-41, 0, 0}};
  for (const Case& c : cases) {
    player_record.outdoor_temperature = c.t;
    draw_thermometer();
    EXPECT_EQ(pixel_rgb(90, 9), 0u);
    EXPECT_EQ(pixel_rgb(97, 80), 0u);
    for (int y = 10; y <= 79; ++y) {
      uint32_t want = tube;
      if (c.red_top && y >= c.red_top && y <= 47) want = red;
      if (c.blue_top && y >= c.blue_top) want = blue;
      if (y == 48 && c.t >= -40) want = zero;
      ASSERT_EQ(pixel_rgb(93, y), want) << c.t << " at y " << y;
    }
  }
}

TEST_F(SkyAndDate, SkyIsRedrawnOnlyWhenItChanges) {
  cloud_cover = 100;
  draw_sky();
  uint32_t sky = pixel_rgb(16, 11);
  EXPECT_EQ(sky, palette_colour(115) & 0xFFFFFF);
  put_pixel(16, 11, map_rgb(1, 2, 3));
  draw_sky();  // nothing changed: the box stays as it is
  EXPECT_EQ(pixel_rgb(16, 11), rgb(1, 2, 3));
  cloud_cover = 101;  // cloud level 0 to 1
  draw_sky();
  EXPECT_EQ(pixel_rgb(16, 11), sky);
  put_pixel(16, 11, map_rgb(1, 2, 3));
  cloud_cover = 110;  // same level, same sky
  draw_sky();
  EXPECT_EQ(pixel_rgb(16, 11), rgb(1, 2, 3));
  daylight_factor = 0.0f;  // darkness: colour 127
  draw_sky();
  EXPECT_EQ(pixel_rgb(16, 11), palette_colour(127) & 0xFFFFFF);
  force_sky_redraw();  // a map entry wants it drawn again
  put_pixel(16, 11, map_rgb(1, 2, 3));
  draw_sky();
  EXPECT_EQ(pixel_rgb(16, 11), palette_colour(127) & 0xFFFFFF);
}

TEST_F(SkyAndDate, SkyStaysInsideItsBox) {
  fill_rect(0, 0, 120, 100, map_rgb(9, 9, 9));
  cloud_cover = 140;
  draw_sky();
  for (int x = 0; x <= 120; ++x)
    for (int y = 0; y <= 100; ++y) {
      bool inside = x >= 14 && x <= 87 && y >= 9 && y <= 80;
      if (!inside) {
        ASSERT_EQ(pixel_rgb(x, y), rgb(9, 9, 9)) << x << "," << y;
      }
    }
  save_screenshot("sky");
}

// In April at noon under a cover of 140: the sun, three clouds, three rows of rain.
TEST_F(SkyAndDate, HeavySkyShowsSunCloudsAndThreeRowsOfRain) {
  cloud_cover = 140;
  draw_sky();
  std::vector<uint32_t> heavy;
  for (int y = 10; y <= 80; ++y)
    for (int x = 15; x <= 86; ++x) heavy.push_back(pixel_rgb(x, y));
  cloud_cover = 40;  // clear sky: no clouds, no rain
  draw_sky();
  int differing_rows_15 = 0, differing_rows_25 = 0, differing_rows_35 = 0;
  for (int y = 10; y <= 80; ++y)
    for (int x = 15; x <= 86; ++x) {
      bool differs = heavy[(y - 10) * 72 + (x - 15)] != pixel_rgb(x, y);
      if (y >= 15 && y < 25) differing_rows_15 += differs;
      if (y >= 25 && y < 35) differing_rows_25 += differs;
      if (y >= 35 && y < 45) differing_rows_35 += differs;
    }
  EXPECT_GT(differing_rows_15, 50);
  EXPECT_GT(differing_rows_25, 50);
  EXPECT_GT(differing_rows_35, 50);
}

// The clouds come at covers above 49, 69 and 130, so between 50 and 100 the sky
// changes only where the second cloud comes, at 70.
TEST_F(SkyAndDate, TheSecondCloudComesAtACoverOf70) {
  const auto sky_at = [](int cover) {
    cloud_cover = static_cast<uint8_t>(cover);
    force_sky_redraw();
    draw_sky();
    std::vector<uint32_t> pixels;
    for (int y = 10; y <= 80; ++y)
      for (int x = 15; x <= 86; ++x) pixels.push_back(pixel_rgb(x, y));
    return pixels;
  };
  const struct {
    const char* what;
    int from, to;
    bool changes;
  } cases[] = {
      {"below the edge", 50, 69, false},
      {"at the edge", 69, 70, true},
      {"above the edge", 70, 100, false},
  };
  for (const auto& c : cases) EXPECT_EQ(sky_at(c.from) != sky_at(c.to), c.changes) << c.what;
}

// In play nothing forces the box to be drawn again: a change of the cover that
// moves a cloud but not the rain, or a sky left for no map, is drawn by itself.
// The box then shows what a whole redraw at that cover shows.
struct SkyChange {
  const char* what;
  int from_cover, to_cover;
  uint8_t from_mode, to_mode;
};

const SkyChange sky_changes[] = {
    {"the first cloud comes", 49, 50, MAP_MODE_LOCAL, MAP_MODE_LOCAL},
    {"the first cloud goes", 50, 49, MAP_MODE_WORLD, MAP_MODE_WORLD},
    {"the second cloud comes", 69, 70, MAP_MODE_WORLD, MAP_MODE_WORLD},
    {"the second cloud goes", 70, 69, MAP_MODE_LOCAL, MAP_MODE_LOCAL},
    {"the sky is left for no map", 50, 50, MAP_MODE_LOCAL, 0},
};
void PrintTo(const SkyChange& c, std::ostream* out) { *out << c.what; }

class SkyInPlay : public SkyAndDate, public testing::WithParamInterface<SkyChange> {
 public:
  static std::vector<uint32_t> sky_box() {
    std::vector<uint32_t> pixels;
    for (int y = 10; y <= 80; ++y)
      for (int x = 15; x <= 86; ++x) pixels.push_back(pixel_rgb(x, y));
    return pixels;
  }
};

TEST_P(SkyInPlay, TheBoxShowsTheSkyOfTheHour) {
  const SkyChange& c = GetParam();
  cloud_cover = static_cast<uint8_t>(c.to_cover);
  map_mode = c.to_mode;
  draw_sky();
  const std::vector<uint32_t> wanted = sky_box();
  cloud_cover = static_cast<uint8_t>(c.from_cover);
  map_mode = c.from_mode;
  force_sky_redraw();
  draw_sky();
  ASSERT_NE(sky_box(), wanted) << "the change shows nothing new";
  cloud_cover = static_cast<uint8_t>(c.to_cover);
  map_mode = c.to_mode;
  draw_sky();
  EXPECT_EQ(sky_box(), wanted);
}

INSTANTIATE_TEST_SUITE_P(Changes, SkyInPlay, testing::ValuesIn(sky_changes),
                         [](const auto& info) { return harness::row_name(info.param.what); });

// An hour passing in play draws the sky of the hour that has come: its colour
// is that hour's daylight, as a load would draw it, not the hour's before. In
// September the light changes at dawn (4 to 5 o'clock) and at dusk (17 to 18).
struct SkyHour {
  const char* what;
  int month, hour;  // the hour that passes
};
const SkyHour sky_hours[] = {
    {"dawn", 9, 4},
    {"dusk", 9, 17},
};
void PrintTo(const SkyHour& c, std::ostream* out) { *out << c.what; }

class SkyOfTheHourInPlay : public testing::TestWithParam<SkyHour> {};

TEST_P(SkyOfTheHourInPlay, TheBoxShowsTheDaylightOfTheNewHour) {
  const SkyHour& c = GetParam();
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;
  GameGraphics graphics;
  harness::copy_game_file("NOTES.STD");
  ASSERT_TRUE(map_change_test::enter_with_plain_maps(terrain_coniferous_forest));
  const auto daylight_of = [&](int hour) {
    return static_cast<float>(daylight_hundredths(hour, season_of_month(c.month))) / 100.0f;
  };
  const auto fresh_sky = [](float daylight) {
    daylight_factor = daylight;
    force_sky_redraw();
    draw_sky();
    return SkyInPlay::sky_box();
  };
  player_record.month = static_cast<uint8_t>(c.month);
  player_record.hour = static_cast<uint8_t>(c.hour);
  player_record.minute = 59;
  seconds_accumulator = 55;  // the rest's ten seconds end the minute
  player_record.outdoor_temperature = 12;
  last_hour_seen = c.hour;
  daylight_factor = daylight_of(c.hour);
  force_sky_redraw();
  map_change_test::pass_with_key(SDLK_PERIOD);
  map_change_test::pass_with_key(SDLK_F12);
  ASSERT_EQ(player_record.hour, c.hour + 1) << "no hour passed";
  ASSERT_EQ(player_record.month, c.month);
  const std::vector<uint32_t> shown = SkyInPlay::sky_box();
  ASSERT_NE(fresh_sky(daylight_of(c.hour)), fresh_sky(daylight_of(c.hour + 1)))
      << "the light of the two hours is the same";
  EXPECT_EQ(shown, fresh_sky(daylight_of(c.hour + 1))) << "the sky is not of the hour's daylight";
  set_local_map_builder(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Hours, SkyOfTheHourInPlay, testing::ValuesIn(sky_hours),
                         [](const auto& info) { return harness::row_name(info.param.what); });

// The rain rows follow the cloud level: none up to a cover of 100, two rows of
// three drops above it (a drop every 27 pixels), two rows of four above 115 (every
// 18) and three rows of four above 130. A drop is found where every opaque pixel
// of the precipitation sprite's upper half stands: the row below, 10 pixels
// down, is drawn over its lower half.
TEST_F(SkyAndDate, RainRowsAndDropsFollowTheCloudLevel) {
  struct Pixel {
    int dx, dy;
    uint32_t rgb;
  };
  std::vector<Pixel> drop;
  std::vector<uint32_t> over_black;
  for (uint32_t ground : {map_rgb(0, 0, 0), map_rgb(255, 0, 255)}) {
    fill_rect(200, 200, 200 + MAP_CELL_W, 200 + MAP_CELL_H, ground);
    draw_sprite_at(big_sprite_precipitation, 1, 200, 200, SPR_BIGSPRITE);
    for (int dy = 0; dy < MAP_CELL_H / 2; ++dy)
      for (int dx = 0; dx < MAP_CELL_W; ++dx) {
        const uint32_t rgb = pixel_rgb(200 + dx, 200 + dy);
        if (ground == map_rgb(0, 0, 0)) {
          over_black.push_back(rgb);
        } else if (over_black[dy * MAP_CELL_W + dx] == rgb) {
          drop.push_back({dx, dy, rgb});
        }
      }
  }
  ASSERT_GT(drop.size(), 5u);
  const auto drop_at = [&](int x, int y) {
    for (const Pixel& p : drop)
      if (pixel_rgb(x + p.dx, y + p.dy) != p.rgb) return false;
    return true;
  };
  const struct {
    int cover;
    std::vector<int> rows, columns;
  } cases[] = {
      {100, {}, {}},
      {101, {15, 35}, {15, 42, 69}},
      {115, {15, 35}, {15, 42, 69}},
      {116, {15, 35}, {15, 33, 51, 69}},
      {130, {15, 35}, {15, 33, 51, 69}},
      {131, {15, 25, 35}, {15, 33, 51, 69}},
      {140, {15, 25, 35}, {15, 33, 51, 69}},
  };
  for (const auto& c : cases) {
    cloud_cover = static_cast<uint8_t>(c.cover);
    force_sky_redraw();
    draw_sky();
    for (int y : {15, 25, 35})
      for (int x : {15, 24, 33, 42, 51, 60, 69}) {
        const bool wanted = std::find(c.rows.begin(), c.rows.end(), y) != c.rows.end() &&
                            std::find(c.columns.begin(), c.columns.end(), x) != c.columns.end();
        EXPECT_EQ(drop_at(x, y), wanted) << "cover " << c.cover << ", a drop at " << x << "," << y;
      }
  }
}

TEST_F(SkyAndDate, CompassColourFollowsTheFacing) {
  facing = 2;
  draw_heading();
  EXPECT_EQ(pixel_rgb(511, 266), rgb(8, 172, 0));
  save_screenshot("compass");
  facing = 100;
  draw_heading();
  EXPECT_EQ(pixel_rgb(511, 266), rgb(252, 252, 92));
}

TEST_F(SkyAndDate, HeardSoundIsMarkedTowardsItsSquare) {
  player_x = player_y = 230;
  // The marker of the player's own square sits on the compass centre.
  draw_sprite_in_text_cell(61, 24, 19);
  std::vector<uint32_t> marker;
  for (int y = 230; y < 250; ++y)
    for (int x = 540; x < 558; ++x) marker.push_back(pixel_rgb(x, y));
  struct Case {
    int x, y, left, top;
  } cases[] = {{230, 230, 540, 230}, {231, 220, 558, 210}, {200, 240, 522, 250}};
  for (const Case& c : cases) {
    fill_rect(0, 0, screen_width - 1, screen_height - 1, 0);
    sound_direction_indicator(c.x, c.y);
    std::vector<uint32_t> drawn;
    for (int y = c.top; y < c.top + 20; ++y)
      for (int x = c.left; x < c.left + 18; ++x) drawn.push_back(pixel_rgb(x, y));
    EXPECT_EQ(drawn, marker) << c.x << "," << c.y;
  }
  fill_rect(0, 0, screen_width - 1, screen_height - 1, 0);
  messages_muted = 1;
  sound_direction_indicator(231, 220);
  messages_muted = 0;
  EXPECT_EQ(pixel_rgb(510, 280), 0u);
}

TEST_F(SkyAndDate, LoadingBoxIsQuietDuringAnEncounter) {
  local_encounter = 1;
  show_loading_map(50);
  EXPECT_EQ(pixel_rgb(182, 402), 0u);
  local_encounter = 0;
  show_loading_map(50);
  EXPECT_EQ(pixel_rgb(182, 402), rgb(168, 0, 0));
}

TEST_F(SkyAndDate, DateBoxReadsDayMonthYearAndTimeOfDay) {
  const uint32_t white = rgb(255, 255, 255);
  auto text_at = [](int x, int y, const char* text, uint32_t ink) {
    for (int i = 0; text[i]; ++i)
      if (text[i] != ' ' && !glyph_at(x + 8 * i, y, static_cast<unsigned char>(text[i]), ink)) return false;
    return true;
  };
  player_record.day = 5, player_record.month = 3, player_record.year = 16;
  draw_date_time();
  EXPECT_TRUE(text_at(397, 15, "05", white));
  EXPECT_TRUE(text_at(397 + 24, 15, "Mar", white));
  EXPECT_TRUE(text_at(397, 25, "16", white));
  // One digit is led by a nought, two stand alone.
  const struct {
    int day;
    const char* shown;
  } days[] = {{9, "09"}, {10, "10"}, {12, "12"}};
  for (const auto& d : days) {
    player_record.day = static_cast<uint8_t>(d.day);
    draw_date_time();
    EXPECT_TRUE(text_at(397, 15, d.shown, white)) << d.day;
    EXPECT_TRUE(text_at(397 + 24, 15, "Mar", white)) << d.day;
  }
  save_screenshot("date");
}

}  // namespace
