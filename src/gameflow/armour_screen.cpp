// The armour coverage screen: the body figure painted by how well the clothing
// worn, or one garment, protects each part against one kind of attack.
#include <cstdio>
#include <initializer_list>

#include "core/inventory.h"
#include "core/keys.h"
#include "gameflow/armour_screen_modes.h"
#include "gameflow/gameflow.h"
#include "gameflow/profile_screens.h"
#include "gameflow/screen_templates.h"
#include "health/health.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/side_panel.h"
#include "screen/sprites.h"
#include "screen/window.h"

// Flood fills stop at this colour. It is sampled from the drawn figure each time the screen opens.
uint32_t figure_outline_colour = 0;

namespace {

constexpr int painted_parts = 17;  // tail and wing have no region
// Distinct from the single sides 0 and 1 that fill_body_part also takes.
constexpr int both_sides = 2;

// key is the list hotspot key, word the heading's name for the aspect, and y where the label
// stands.
struct AspectKey {
  int key;
  int aspect;
  const char* word;
  const char* label;
  int y;
};
// clang-format off
constexpr AspectKey aspect_keys[] = {
    {'B', kAspectBlunt,   "BLUNT",         " <B>LUNT .Blunt attacks",             55},
    {'P', kAspectPoint,   "POINT",         " <P>OINT .Point (stab) attacks",      75},
    {'S', kAspectSqueeze, "SQUEEZE",       "<S>QUEEZE.Squeezing attacks",         95},
    {'E', kAspectEdge,    "EDGE",          " <E>DGE  .Edge attacks",             115},
    {'T', kAspectTear,    "TEAR",          " <T>EAR  .Tear (bite/claw) attacks", 135},
    {'W', kAspectWarmth2, "WARMTH",        " <W>ARMTH.Protection against cold",  155},
    {'A', kAspectAverage, "ALL (AVERAGE)", "<A>VERAGE.Average for all above",    175},
};

struct CoverageColour {
  int lowest;  // the least value painted in this entry
  int palette_index;
};
// From inferior to superior: the legend's order too.
constexpr CoverageColour coverage_colours[] = {
    {1, 45}, {2, 59}, {3, 56}, {4, 32}, {6, 196}, {7, 10}, {8, 2},
};
// clang-format on

const AspectKey* aspect_of_key(int key) {
  for (const AspectKey& a : aspect_keys)
    if (a.key == key) return &a;
  // Keys not in the table give null and leave the aspect as it was.
  return nullptr;
}

const char* aspect_word(int aspect) {
  for (const AspectKey& a : aspect_keys)
    if (a.aspect == aspect) return a.word;
  return "";
}

void draw_figure() {
  // The black layer goes first so the figure drawn over it replaces any earlier painting.
  draw_picture("armour_black.png", body_figure_x, body_figure_y, 0, 0, 0);
  draw_picture("armour.png", body_figure_x, body_figure_y, 0, 0, 0);
}

void draw_heading(int mode, int aspect) {
  draw_window(550, 30, 230, 50, mode == armour_mode_worn ? "OVERALL ARMOUR COVERAGE" : "SELECTED ARMOUR COVERAGE",
              window_double | window_stone);
  char text[64];
  std::snprintf(text, sizeof text, "...against: %s", aspect_word(aspect));
  draw_text(560, 60, text, colour_white(), 1);
}

void build_list() {
  list_begin(map_rgb(252, 252, 84), "", 10, 50, 500, 540, list_frame_hotspots);
  list_set_options(0, "", "", 0, 1);
  list_set_text_style(1, 1);
  for (const AspectKey& a : aspect_keys) list_add_textspot(a.key, 15, a.y, a.label);
  list_add_textspot(key_escape, 400, 55, "ESC.Exit");
}

}  // namespace

int coverage_palette_index(int value) {
  // Entries ascend, so the last one reached wins. Value 5 paints with index 32, the entry for 4.
  // Value 9 gives 2, and 0 gives -1, which is left unpainted.
  int index = -1;
  for (const CoverageColour& c : coverage_colours)
    if (value >= c.lowest) index = c.palette_index;
  return index;
}

void fill_body_part(int part, int sides) {
  // The mirrored side is filled first, then the plain one. A part with no point on the figure is
  // skipped. The fill starts at the text cursor that body_point has just set.
  for (int mirror : {1, 0}) {
    if (sides != both_sides && sides != mirror) continue;
    if (!body_point(part, mirror)) continue;
    flood_fill_in_colour(text_cursor_x(), text_cursor_y(), figure_outline_colour);
  }
  flip_screen();
}

void paint_armour_coverage(int mode, int aspect) {
  for (int part = 0; part < painted_parts; ++part) {
    int value = 0;
    // A selected object adds nothing to parts it does not cover. Their value stays 0, and they are
    // skipped.
    if (mode == armour_mode_worn)
      value = worn_protection(part, aspect);
    else if (object_covers_part(part))
      value = object_protection(aspect);
    const int index = coverage_palette_index(value);
    if (index < 0) continue;
    set_draw_colour(palette_colour(index));
    fill_body_part(part, both_sides);
  }
}

void draw_armour_background() {
  draw_body_screen_frame("ARMOUR COVERAGE STATISTICS", "soturit.jpg");
  draw_title_bar(10, 30, 460, "COVERAGE ASPECTS:", window_bark);
  // The injuries screen's legend: its state colours are these coverage colours.
  constexpr int legend_x = 660;
  // Seven swatches, one per coverage colour.
  draw_colour_legend(legend_x, 400, 7);
  draw_legend_labels(legend_x,
                     {{"INFERIOR PROTECTION", 415}, {"AVERAGE PROTECTION", 450}, {"SUPERIOR PROTECTION", 485}},
                     map_rgb(240, 230, 140));
  draw_window(10, 450, 460, 80, "", window_bark);
  constexpr const char* lines[] = {
      "Various coverage aspects show your armour protection",    "against different kind of attacks. Some armours can",
      "be very protective against some attacks but can't maybe", "absorb other kind of attacks at all. This is mostly",
      "a matter of armour material. See more information from",  "the game info browser.",
  };
  int line_y = 460;
  for (const char* line : lines) {
    draw_text(20, line_y, line, map_rgb(238, 232, 170), 1);
    line_y += 11;
  }
}

void armour_screen(int mode) {
  flips_suppressed = 1;
  show_screen_template(template_armour);
  draw_figure();
  play_music("music_beat.ogg", -1);
  // Sampled after draw_figure, so the boundary matches the figure actually drawn.
  figure_outline_colour = get_pixel(668, 91);
  build_list();
  info_hint_bar("ARMOUR MATERIALS", "Coverage against specific attacks depends on the armour material.", 0);
  // The screen opens on the average of all aspects.
  int aspect = kAspectAverage;
  for (;;) {
    // Each pass redraws the figure, wiping the previous aspect's paint before repainting, with
    // flips held back until the list is drawn.
    flips_suppressed = 1;
    draw_heading(mode, aspect);
    draw_figure();
    paint_armour_coverage(mode, aspect);
    flips_suppressed = 0;
    // Saved before drawing so that after the F1 info browser list_load_file brings back this
    // state.
    list_save_file();
    list_draw();
    flip_screen();
    int chosen = LIST_GO();
    while (chosen < 0) chosen = LIST_GO();
    const int key = list_entry_key(chosen);
    if (key == key_escape) break;
    if (key == key_f1) {
      open_info_browser("ARMOUR MATERIALS");
      list_load_file();
      continue;
    }
    // Other list keys leave the aspect unchanged, and the figure is only redrawn.
    if (const AspectKey* a = aspect_of_key(key)) aspect = a->aspect;
  }
  stop_music();
}
