// How far the player sees: the daylight factor by hour and season, the sight
// radius, and the length of every ray from the line-of-sight table.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/calendar.h"
#include "core/file_utils.h"
#include "core/player_record.h"
#include "gameflow/fatal_exit.h"
#include "world/vision.h"

int32_t ray_lengths[RAY_COUNT];
uint8_t base_sight_radius = 20;
int32_t current_sight_radius = 20;
float daylight_factor = 1.0f;

namespace {

// In hundredths: every factor of the rule is a whole number of them, so sums
// such as 0.6 + 0.1 land exactly on 0.7 and the rounding up of the radius
// never gains a cell from a binary fraction.
constexpr int daylight_by_hour[24] = {
    5, 10, 20, 30, 45, 65, 80, 90, 100, 95, 95, 95, 80, 80, 70, 60, 50, 40, 30, 20, 10, 5, 5, 5,
};
constexpr int full_daylight = 100;

constexpr int line_length_max = 19;
constexpr int32_t ray_length_max = 1000;

}  // namespace

int season_of_month(int month) {
  if (month == 4 || month == 5) return season_spring;
  if (month == 6 || month == 7) return season_summer;
  if (month >= 8 && month <= 10) return season_autumn;
  return season_winter;
}

int current_season() { return season_of_month(player_record.month); }

int daylight_hundredths(int hour, int season) {
  int f = hour >= 0 && hour < hours_per_day ? daylight_by_hour[hour] : daylight_by_hour[0];
  switch (season) {
    case season_spring:
      f += 35;
      break;
    case season_summer:
      f += 50;
      break;
    case season_autumn:
      f += 10;
      break;
    default:
      f = f * 4 / 5;
      break;  // exact: every hour's factor is a multiple of 0.05
  }
  return f > full_daylight ? full_daylight : f;
}

int sight_radius_for(int base_radius, int hundredths) {
  int r = (base_radius * hundredths + full_daylight - 1) / full_daylight;
  return r < 1 ? 1 : r;
}

// No ray walks further than RAY_MAX_CELLS steps, so every length from there
// up means the same; a damaged line (a huge, negative or not-a-number factor)
// thus gives a length in 0..ray_length_max, never a number no int can hold.
int32_t ray_length_for(int radius, double factor) {
  double length = std::ceil((radius - 1) * factor);
  if (!(length > 0)) return 0;
  return length > ray_length_max ? ray_length_max : static_cast<int32_t>(length);
}

void read_ray_lengths(int radius) {
  FILE* f = open_text_file("linedist.arr");
  if (f == nullptr) fatal_exit("Tarnveld couldn't open linedist.arr");
  // A short file repeats its last factor; an empty one lets every ray run its full radius.
  double factor = 1.0;
  char line[line_length_max + 2];
  for (int i = 0; i < RAY_COUNT; ++i) {
    if (std::fgets(line, sizeof line, f) != nullptr) factor = std::atof(line);
    ray_lengths[i] = ray_length_for(radius, factor);
  }
  std::fclose(f);
}

bool ray_length_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size) {
  if (lines.size() != RAY_COUNT) {
    std::snprintf(fault, size, "it holds %zu lines instead of one for each of the %d rays", lines.size(), RAY_COUNT);
    return false;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const char* text = lines[i].c_str();
    char* end = nullptr;
    double factor = std::strtod(text, &end);
    while (end != text && (*end == ' ' || *end == '\t')) ++end;
    bool number = end != text && *end == '\0' && lines[i].size() <= static_cast<std::size_t>(line_length_max);
    if (number && std::isfinite(factor) && factor > 0 && factor <= ray_factor_max) continue;
    std::snprintf(fault, size, "line %zu is not a factor above 0 and at most %.0f", i + 1, ray_factor_max);
    return false;
  }
  return true;
}

void update_view_distance(int hour) {
  const int hundredths = daylight_hundredths(hour, current_season());
  daylight_factor = static_cast<float>(hundredths) / full_daylight;
  current_sight_radius = sight_radius_for(base_sight_radius, hundredths);
  read_ray_lengths(current_sight_radius);
}
