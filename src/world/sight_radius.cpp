// How far the player sees: the daylight factor by hour and season, the sight
// radius, and the length of every ray from the line-of-sight table.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/player_record.h"
#include "gameflow/fatal_exit.h"
#include "world/vision.h"

int32_t ray_lengths[RAY_COUNT];
uint8_t base_sight_radius = 20;
int32_t current_sight_radius = 20;
float daylight_factor = 1.0f;

namespace {

constexpr float daylight_by_hour[24] = {
    0.05f, 0.1f, 0.2f, 0.3f, 0.45f, 0.65f, 0.8f, 0.9f, 1.0f, 0.95f, 0.95f, 0.95f,
    0.8f,  0.8f, 0.7f, 0.6f, 0.5f,  0.4f,  0.3f, 0.2f, 0.1f, 0.05f, 0.05f, 0.05f,
};

constexpr int line_length_max = 19;
constexpr int32_t ray_length_max = 1000;

}  // namespace

int season_of_month(int month) {
  if (month == 4 || month == 5) return 1;
  if (month == 6 || month == 7) return 2;
  if (month >= 8 && month <= 10) return 3;
  return 4;
}

int current_season() { return season_of_month(player_record.month); }

float daylight_for(int hour, int season) {
  float f = hour >= 0 && hour < 24 ? daylight_by_hour[hour] : 0.05f;
  switch (season) {
    case 1: f += 0.35f; break;
    case 2: f += 0.5f; break;
    case 3: f += 0.1f; break;
    default: f *= 0.8f; break;
  }
  return f > 1.0f ? 1.0f : f;
}

int sight_radius_for(int base_radius, float factor) {
  int r = static_cast<int>(std::ceil(base_radius * factor));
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
  FILE* f = std::fopen("linedist.arr", "r");
  if (f == nullptr) fatal_exit("ZaV couldn't open linedist.arr");
  // A short file repeats its last factor; an empty one lets every ray run its full radius.
  double factor = 1.0;
  char line[line_length_max + 2];
  for (int i = 0; i < RAY_COUNT; ++i) {
    if (std::fgets(line, sizeof line, f) != nullptr) factor = std::atof(line);
    ray_lengths[i] = ray_length_for(radius, factor);
  }
  std::fclose(f);
}

void update_view_distance(int hour) {
  daylight_factor = daylight_for(hour, current_season());
  current_sight_radius = sight_radius_for(base_sight_radius, daylight_factor);
  read_ray_lengths(current_sight_radius);
}
