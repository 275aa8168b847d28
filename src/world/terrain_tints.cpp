// Seasonal tints of the ground, water and ground-cover tiles: snow comes and
// goes, the summer ground yellows and reddens, day by day.
#include "world/terrain.h"

namespace {

// present is false only in NONE; layer_for turns any step with that colour into an absent,
// all-zero layer whatever its base and day.
struct Rgb {
  bool present;
  uint8_t r, g, b;
};
constexpr Rgb NONE{false, 0, 0, 0};
constexpr Rgb WHITE{true, 255, 255, 255};
constexpr Rgb GREY{true, 171, 171, 171};
constexpr Rgb DARK_GREY{true, 87, 87, 87};
constexpr Rgb BROWN{true, 171, 87, 0};
constexpr Rgb RED{true, 168, 0, 0};
constexpr Rgb YELLOW{true, 252, 252, 84};

// One colour layer: opacity = base + per_day * d, with d halved (rounded
// down) first where the layer says so.
struct TintStep {
  Rgb colour;
  // The opacity on day 0, before per_day adds anything.
  int base;
  // May be negative, so a layer can fade through the month; for example, step(DARK_GREY, 218, -2)
  // gives 218 - 56 = 162 on day 28.
  int per_day;
  // When set, the day is halved before per_day multiplies it.
  bool half_day;
};
// An empty layer: its colour is NONE, so layer_for returns an absent layer for every day.
constexpr TintStep none{NONE, 0, 0, false};
// With per_day left at 0 the opacity stays at base all month; step(WHITE, 218, 1) gives 228 on day
// 10.
constexpr TintStep step(Rgb colour, int base, int per_day = 0) { return {colour, base, per_day, false}; }
// Opacity equals day / 2 from zero, so it grows by one every second day: day 15 gives 7.
constexpr TintStep half_d(Rgb colour) { return {colour, 0, 1, true}; }

// Each target has two layers, and season_tint returns both together as one TileTint.
struct MonthTints {
  TintStep ground[2], water[2], cover[2];
};

// Indexed by month - 1. layer_for does not clamp, so the table's own numbers keep opacity in
// range; for example, October's first ground layer, 160 + 2 * 31, gives 222 on day 31.
constexpr MonthTints MONTH_TINTS[12] = {
    // ground first, second; water first, second; cover first, second
    /* 1 */ {{step(WHITE, 218, 1), step(GREY, 96, -1)},
             {step(GREY, 128), step(WHITE, 196)},
             {step(GREY, 128), step(WHITE, 164, 1)}},
    /* 2 */
    {{step(DARK_GREY, 218, -2), step(WHITE, 218, -2)},
     {step(GREY, 128, -1), step(WHITE, 196, -1)},
     {step(GREY, 128, -1), step(WHITE, 196, -1)}},
    /* 3 */
    {{step(DARK_GREY, 196, -2), step(WHITE, 128, -3)},
     {step(GREY, 96, -2), step(WHITE, 164, -2)},
     {step(GREY, 96, -2), step(WHITE, 164, -2)}},
    /* 4 */
    {{step(DARK_GREY, 128, -3), step(WHITE, 32, -1)},
     {step(GREY, 32, -1), step(WHITE, 64, -2)},
     {step(GREY, 32, -1), step(WHITE, 64, -2)}},
    /* 5 */ {{step(BROWN, 32, -1), none}, {none, none}, {none, none}},
    /* 6 */ {{step(YELLOW, 32, -1), half_d(RED)}, {none, none}, {none, none}},
    /* 7 */ {{step(RED, 20, 2), half_d(BROWN)}, {none, none}, {none, none}},
    /* 8 */ {{step(RED, 96, -1), step(BROWN, 32, 1)}, {none, none}, {none, none}},
    /* 9 */ {{step(RED, 96), step(DARK_GREY, 64, 2)}, {none, none}, {none, none}},
    /* 10 */ {{step(DARK_GREY, 160, 2), step(RED, 64, -2)}, {step(WHITE, 0, 4), step(GREY, 0, 2)}, {none, none}},
    /* 11 */
    {{step(DARK_GREY, 218, -1), step(WHITE, 32, 4)},
     {step(GREY, 96), step(WHITE, 128, 2)},
     {step(WHITE, 0, 4), step(GREY, 0, 2)}},
    /* 12 */
    {{step(WHITE, 218, 1), step(GREY, 128, -1)},
     {step(GREY, 128), step(WHITE, 164, 1)},
     {step(GREY, 96), step(WHITE, 128, 2)}},
};

// The result is base + per_day * d, where d is the day or the day halved with rounding down; the
// day itself is not range-checked here.
TintLayer layer_for(const TintStep& s, int day) {
  if (!s.colour.present) return TintLayer{false, 0, 0, 0, 0};
  int d = s.half_day ? day / 2 : day;
  return TintLayer{true, s.colour.r, s.colour.g, s.colour.b, s.base + s.per_day * d};
}

}  // namespace

TileTint season_tint(TintTarget target, int month, int day) {
  // A month outside 1..12 yields a default-constructed TileTint, not a table read out of bounds.
  if (month < 1 || month > 12) return TileTint{};
  const MonthTints& m = MONTH_TINTS[month - 1];
  // Any target other than TINT_GROUND or TINT_WATER falls through to the cover layers.
  const TintStep* steps = target == TINT_GROUND ? m.ground : target == TINT_WATER ? m.water : m.cover;
  return TileTint{layer_for(steps[0], day), layer_for(steps[1], day)};
}
