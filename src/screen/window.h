// Windows, frames, key caps and the interface textures they are drawn from.
// Everything here draws straight onto the screen and never flips; the caller
// flips once its screen is complete.
#pragma once
#include <cstdint>

// How panels fill their body; callers set it around a single call and reset it to 0.
enum : int {
  frame_fill_normal = 0,       // textures and fills are drawn
  frame_fill_none = 1,         // the caller drew a picture there: frame only
  frame_fill_translucent = 2,  // a translucent dark body instead of the texture
};
extern int frame_fill_mode;

// Colour and outline of the text part of the next key-cap labels (0: black, plain).
extern uint32_t keycap_text_colour;
extern int keycap_text_outline;

// Window flags: textures, double outline, title styles; above 4095 a solid
// panel of the colour flags - 4096.
enum : int {
  window_light = 2,
  window_bark = 4,
  window_stone = 8,
  window_smoke = 16,
  window_double = 32,
  window_dark_title = 128,
  window_solid = 4096,
};

// The interface colour scheme, made once at start-up.
struct ColourScheme {
  uint32_t label_text;    // colour code 255 of draw_text_palette
  uint32_t body_fill;     // the screen body behind panels
  uint32_t bevel[4][3];   // sets 1000..1003: inner top-left, inner bottom-right, fill
  uint32_t sunken_dark;   // top and left edge of sunken fields
  uint32_t sunken_light;  // bottom and right edge
  uint32_t dialog_body;
  uint32_t dialog_band;  // title band and middle outline
  uint32_t dialog_title;
};
extern ColourScheme colour_scheme;
constexpr int bevel_set_first = 1000;

// Start-up, both called by init_graphics.
void load_interface_textures();
// The first texture picture that is there but did not decode, or nullptr.
const char* damaged_interface_texture();
void forget_damaged_interface_texture();
void build_colour_scheme();

// Panels and frames. (x, y, w, h): a rectangle by its corner and size;
// (x1, y1, x2, y2): two inclusive corners.
void draw_window(int x, int y, int w, int h, const char* title, int flags);
void draw_title_bar(int x, int y, int w, const char* title, int style);
void draw_bevel_frame(int x1, int y1, int x2, int y2, uint32_t outer_top_left, uint32_t outer_bottom_right,
                      uint32_t inner_top_left, uint32_t inner_bottom_right, uint32_t fill);
// set 1000..1003 takes the scheme's bevel set; any other value is a fill colour.
void draw_bevel_box(int x1, int y1, int x2, int y2, uint32_t set);
void draw_sunken_field(int x, int y, int w, int h);
void draw_label_field(int x, int y, int w, const char* text, uint32_t colour);
void draw_label_field_palette(int x, int y, int w, const char* text, int code);
void draw_dialog_frame(int x, int y, int w, int h, const char* title);
void dim_rect(int x, int y, int w, int h);
void draw_screen_border();
void show_map_view();

// A key hint "KEY.Text": the key on a key cap, then the text ("ESC.Exit");
// "<Y>es" draws "Yes" on the cap with the Y picked out.
void draw_keycap_label(int x, int y, const char* label);
// Length of the key part of a key-cap label: up to the first '.' that is not
// its first character, or the whole label.
int keycap_key_end(const char* label);
