// The map colour of each culture and the legend that names them, shared by the
// random-world preview and the map of known areas.
#include <cstdint>

#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/window.h"
#include "world/culture_codes.h"

namespace {

struct CultureColourRow {
  int culture;
  const char* legend_name;
  int r, g, b;
  int legend_row;  // the name's offset below the legend's top; 0 for none
};

// clang-format off
constexpr CultureColourRow culture_colour_rows[] = {
  // culture               legend name       r    g    b   legend row
  {culture_kaumolainen,  "Kaumo",          0, 192,   0,  30},
  {culture_driikilainen, "Driik",          0, 168, 168,  80},
  {culture_kiesselainen, "Kiesse",       128, 252,   0,  40},
  {culture_reemilainen,  "Reemi",         92, 120,   0,  50},
  {culture_sartolainen,  "Sartola",      252, 120,   0,  70},
  {culture_islander,     "Islanders",      0,  96, 200,  90},
  {culture_koivulainen,  "Koivula",      252, 252,  84,  60},
  {culture_kuikka_tribe, "Kuikka-tribe", 171, 171, 171, 100},
  {culture_owl_tribe,    "Owl-tribe",    255, 255, 255, 110},
  {culture_seal_tribe,   "Seal-tribe",    87,  87,  87, 120},
  {culture_rozadev,      "Rozadevit",    200,   0, 252, 140},
};
// clang-format on

constexpr int legend_width = 235;
constexpr int legend_height = 160;
constexpr int legend_text_x = 50;
constexpr int dim_alpha = 128;

}  // namespace

uint32_t culture_colour(int culture) {
  for (const CultureColourRow& row : culture_colour_rows)
    if (row.culture == culture) return map_rgb(row.r, row.g, row.b);
  return 0;
}

void draw_region_legend(int x, int y, int shown) {
  draw_window(x, y, legend_width, legend_height, "CULTURAL REGION INDICATORS", window_double | window_stone);
  for (const CultureColourRow& row : culture_colour_rows)
    draw_text(x + legend_text_x, y + row.legend_row, row.legend_name, map_rgb(row.r, row.g, row.b), 1);
  if (!shown) fill_rect_alpha(x, y, legend_width, legend_height, 0, dim_alpha);
}
