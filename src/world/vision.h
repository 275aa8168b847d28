// What the player sees: a fan of precomputed rays over the half-plane he
// faces, stopped by sight-blocking terrain and higher ground, lengthened by
// lights; the sight radius by hour and season; line of sight between cells.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int RAY_COUNT = 46;
constexpr int RAY_PATTERN_BYTES = 5;
constexpr int RAY_MAX_CELLS = 17;

extern uint8_t ray_patterns[RAY_COUNT][RAY_PATTERN_BYTES];
extern int32_t ray_lengths[RAY_COUNT];
extern uint8_t base_sight_radius;  // 13 on the world map, 20 on local maps
extern int32_t current_sight_radius;
extern float daylight_factor;  // shown by the sky box of the side panel
extern uint8_t lights_active;
extern uint8_t settlement_sighted;  // a ray first revealed a village cell

// Octant k: the step along both axes and whether x is the primary axis.
struct Octant {
  int dx, dy;
  bool primary_x;
};
Octant octant_of(int k);  // k below 0 adds 8, 8..15 subtracts 8

void build_ray_patterns();
// ceil((radius - 1) x factor), held to 0..1000 (rays stop after RAY_MAX_CELLS anyway).
int32_t ray_length_for(int radius, double factor);
// Reads "linedist.arr"; its loss ends the program.
void read_ray_lengths(int radius);
// The lines of "linedist.arr" against its format: one factor per ray, each a
// decimal number above 0 and at most ray_factor_max. False with the reason.
constexpr double ray_factor_max = 2.0;
bool ray_length_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size);
void update_view_distance(int hour);
int current_season();  // 1 spring, 2 summer, 3 autumn, 4 winter
// The pure rules behind the radius; the daylight factor in hundredths.
int season_of_month(int month);
int daylight_hundredths(int hour, int season);
int sight_radius_for(int base_radius, int daylight_hundredths);

void compute_field_of_vision();
// The layers the field of vision marks are no longer known clean (they were
// reset or written wholesale): the next field clears them whole.
void forget_vision_marks();
// The memory or display layer was written wholesale: the next field copies
// the one to the other whole.
void forget_display_copy();
int line_of_sight(int x1, int y1, int x2, int y2, int facing);
int is_visible(int x, int y);
int chebyshev_distance(int x1, int y1, int x2, int y2);
void mark_light(int x, int y, int r);
void update_lights();
