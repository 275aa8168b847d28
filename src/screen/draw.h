// The one 800 x 600 x 32 screen surface and everything drawn straight onto it:
// showing (flipping), colours and the palette, pixels, lines, rectangles, bars,
// the flood fill and the plain glyph plotter under the font drawing.
// Colours are 32-bit values already mapped to the screen's pixel format; 0 is black.
#pragma once
#include <SDL.h>

#include <cstdint>

constexpr int screen_width = 800;
constexpr int screen_height = 600;

extern SDL_Surface* screen_surface;
// The screen while SDL's video is open, else null; keeps screen_surface in step,
// so nothing draws on a surface SDL has already let go.
SDL_Surface* live_screen_surface();
// While non-zero, flip_screen and update_display do nothing (screens composed in steps).
extern int flips_suppressed;
extern int saved_flips_suppressed;
extern uint8_t graphics_initialised;

// One palette entry of "palette.nfo": r, g, b as 32-bit little-endian integers.
struct PaletteEntry {
  int32_t r, g, b;
};
static_assert(sizeof(PaletteEntry) == 12);
constexpr int palette_size = 256;
extern PaletteEntry palette_table[palette_size];

// Set-up and showing.
// Opens the video mode by the setup's full-screen value (1, 3 full screen; 2 full
// screen in any pixel format; else a window) and loads what is drawn later.
void init_graphics(int full_screen_mode);
void reset_video_mode(int width, int height);
void flip_screen();
// Shows only the rectangle (x, y, w, h) of the screen: for a small change
// repeated many times, such as text fading in.
void flip_screen_area(int x, int y, int w, int h);
void update_display();
void save_and_enable_flips();
void restore_flip_suppress();
void clear_screen();
void before_screen_clear();
void after_screen_restore();
// Reads "palette.nfo"; a missing or short file leaves the table zeroed.
void load_palette();

// Colours.
uint32_t map_rgb(int r, int g, int b);
uint32_t map_rgb_vga(int r, int g, int b);
uint32_t map_rgb_on(int r, int g, int b, SDL_Surface* surface);
uint32_t palette_colour(int n);
uint32_t colour_white();
uint32_t colour_blue();
uint32_t colour_green();
uint32_t colour_red();
uint32_t colour_grey();
uint32_t colour_light_red();
uint32_t colour_dark_grey();
uint32_t colour_cyan();
uint32_t colour_brown();

// Drawing state shared with the text and window drawing.
void set_draw_colour(uint32_t colour);
uint32_t get_draw_colour();
void set_text_cursor(int x, int y);
int text_cursor_x();
int text_cursor_y();
void set_text_background(uint32_t colour);
uint32_t get_text_background();

// Pixels.
void put_pixel(int x, int y, uint32_t colour);
uint32_t get_pixel(int x, int y);
void put_surface_pixel(int x, int y, uint32_t value, SDL_Surface* surface);
uint32_t get_surface_pixel(int x, int y, SDL_Surface* surface);

// Shapes; (x1, y1) and (x2, y2) are inclusive corners.
void fill_rect(int x1, int y1, int x2, int y2, uint32_t colour);
void draw_line(int x1, int y1, int x2, int y2, uint32_t colour);
void draw_line_in_colour(int x1, int y1, int x2, int y2);
void draw_rect_outline(int x1, int y1, int x2, int y2);
void draw_outlined_rect(int x1, int y1, int x2, int y2, uint32_t colour);
void fill_rect_alpha(int x, int y, int w, int h, uint32_t colour, int alpha);
void scroll_region_up(int x1, int y1, int x2, int y2);
void flood_fill(int x, int y, uint32_t fill_colour, uint32_t boundary_colour);
void flood_fill_in_colour(int x, int y, uint32_t boundary_colour);

// Percentage bars, 10 pixels high. The preset and ghost are set just before a
// bar and cleared by it: preset 0 green, -1 the ramp, -2 the inverted ramp,
// anything else a colour; the ghost darkens the first part of the fill.
extern int bar_colour_preset;
extern int bar_ghost_percent;
uint32_t bar_colour(int p);
void draw_bar(int x, int y, int w, int p);
void draw_ratio_bar(int x, int y, int w, int value, int maximum);

// Glyphs of the font in draw_colour; text up to its first newline, at most plot_text_max characters.
constexpr int plot_text_max = 311;
void plot_glyph(int x, int y, int code);
void plot_text(int x, int y, const char* text);
