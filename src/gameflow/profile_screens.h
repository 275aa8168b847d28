// The character profile with its menu of further profiles, the armour coverage
// screen and the map of known areas.
#pragma once
#include <cstddef>
#include <cstdint>

// --- Character profile ------------------------------------------------------------------

// The phobia of a psyche value 1..10; empty for 0 and for any value outside 0..10.
const char* phobia_name(int psyche);
const char* phobia_description(int psyche);
// mode 0 the profile alone, 1 creation's question whether the attributes are
// kept (creation_state.profile_accepted), 2 after a reward, waiting for a key.
void attribute_profile(int mode);
// 27 when left with ESC; 1 when a skill was used or a ritual performed from it.
int profiles_menu();
// The frame's texts: 70 inches "70\" / 177 cm", 180 pounds "180 lbs/81 kgs".
void height_text(char* out, std::size_t size, int inches);
void weight_text(char* out, std::size_t size, int pounds);
void draw_attribute_row(int x, int y, const char* name, int value);
void draw_attribute_bar(int x, int y, int value, int maximum);

// --- Armour coverage --------------------------------------------------------------------

// The palette entry of a protection value; -1 for 0 or less (nothing painted).
int coverage_palette_index(int value);
// Flood-fills a part's region in the drawing colour up to the figure's outline:
// sides 0 the region of the part's point, 1 its mirror region, 2 both.
void fill_body_part(int part, int sides);
// The figure's outline colour the fills stop at, taken when the screen opens.
extern uint32_t figure_outline_colour;
// Paints the figure by the protection against an aspect (1000: the average):
// mode 0 the worn clothing, 1 the current object.
void paint_armour_coverage(int mode, int aspect);

// --- Map of known areas ---------------------------------------------------------------------

// What one visit of the map keeps; set when the map opens.
struct KnownAreasView {
  int origin_x = 0;
  int origin_y = 0;
  int markers_shown = 1;
  int regions_shown = 0;
};
extern KnownAreasView known_areas_view;
// The window's first world cell on an axis for a player's world coordinate.
int known_areas_origin(int world_coordinate);
// Sets the view for the player's world position, markers on, regions off.
void open_known_areas_view();
// One key of the map: moves the view or switches a layer; 0 for ESC (leave).
int known_areas_key(int key);
// Draws the legends, the map window, the markers and the player into the screen.
void draw_known_areas();
void marker_square(int x, int y, uint32_t colour, int size);
void draw_legend_row(int x, int y, uint32_t colour, const char* text);
void draw_marker_legend(int x, int y, int shown);
void draw_world_overview(int origin_x, int origin_y);
