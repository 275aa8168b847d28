// Textured panels, bevelled boxes, sunken fields and dialog frames.
#include "screen/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "core/file_utils.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/snapshots.h"

// Read on every draw: draw_bevel_frame and draw_dialog_frame skip their body fills unless it is
// frame_fill_normal, and draw_window tiles its texture only in that mode, though a solid window's
// colour fill is drawn in every mode.
int frame_fill_mode = frame_fill_normal;
// Stays zero until build_colour_scheme fills it, so anything drawn earlier uses colour 0 for every
// part of the scheme.
ColourScheme colour_scheme = {};

namespace {

// Edge of one tile in pixels; tiles are copied from rows 0..159 of the column that begins at a
// texture's x.
constexpr int texture_size = 160;
// draw_window copies at most this many characters of a title into a buffer one larger, so longer
// titles are cut short by snprintf.
constexpr int window_title_max = 103;
constexpr int title_bar_height = 16;

// Where each interface picture sits on texture_surface.
struct TexturePicture {
  int x;
  const char* file;
};
// load_interface_textures blits each picture with its top-left corner at (x, 0) on
// texture_surface; texture_flags and light_texture_x give the same x values to tile_texture.
constexpr TexturePicture texture_pictures[] = {
    {0, "truegfx/nappain.png"},        {40, "truegfx/texture_vaalea.png"},     {200, "truegfx/texture_tuohi.png"},
    {400, "truegfx/texture_kivi.png"}, {600, "truegfx/texture_savuseina.png"},
};

// Window flag -> texture column; later rows win when several flags are set.
struct TextureFlag {
  int flag;
  int x;
};
// Used when no flag in texture_flags matches; window_light has no row, so it gives the same
// texture as no flag at all.
constexpr int light_texture_x = 40;
// Flags window_bark | window_smoke (4 | 16) walk both rows and end on 600, the smoke texture.
constexpr TextureFlag texture_flags[] = {{window_bark, 200}, {window_stone, 400}, {window_smoke, 600}};

// The scheme as 6-bit VGA triples (the game's colours were chosen on a VGA palette).
struct VgaColour {
  int r, g, b;
};
struct SchemeTable {
  VgaColour label_text, body_fill;
  VgaColour bevel[4][3];
  VgaColour sunken_dark, sunken_light;
  VgaColour dialog_body, dialog_band, dialog_title;
};
// build_colour_scheme turns these triples into screen colours through map_rgb_vga; the bevel rows
// are the sets 1000..1003 taken by draw_bevel_box.
constexpr SchemeTable scheme_table = {
    {56, 52, 40},
    {32, 32, 28},
    {
        {{12, 16, 20}, {20, 24, 32}, {14, 22, 30}},  // 1000
        {{40, 12, 0}, {20, 8, 0}, {36, 24, 8}},      // 1001
        {{16, 16, 8}, {24, 24, 16}, {20, 20, 8}},    // 1002
        {{53, 37, 29}, {21, 15, 7}, {42, 29, 19}},   // 1003
    },
    {8, 8, 8},
    {12, 16, 20},
    {14, 18, 22},
    {20, 24, 40},
    {52, 52, 48},
};

uint32_t vga(const VgaColour& c) { return map_rgb_vga(c.r, c.g, c.b); }

// SDL 1.2 rectangles keep x and y as Sint16 and the size as Uint16; SDL_BlitSurface ignores a
// destination's size, so 0 there is enough.
SDL_Rect rect(int x, int y, int w, int h) {
  return {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
}

void black_outline(int x1, int y1, int x2, int y2) {
  set_draw_colour(0);
  draw_rect_outline(x1, y1, x2, y2);
}

int texture_x(int flags) {
  int x = light_texture_x;
  for (const TextureFlag& t : texture_flags)
    if (flags & t.flag) x = t.x;
  return x;
}

// Tiles of the texture's top-left 160 x 160, the last of each row and column cut short.
void tile_texture(int x, int y, int w, int h, int tx) {
  // For w = 400, the columns start at 0, 160 and 320, and the last is only 80 pixels wide.
  if (!texture_surface || !screen_surface) return;
  for (int oy = 0; oy < h; oy += texture_size) {
    int th = oy + texture_size > h ? h - oy : texture_size;
    for (int ox = 0; ox < w; ox += texture_size) {
      int tw = ox + texture_size >= w ? w - ox : texture_size;
      SDL_Rect from = rect(tx, 0, tw, th);
      SDL_Rect to = rect(x + ox, y + oy, 0, 0);
      SDL_BlitSurface(texture_surface, &from, screen_surface, &to);
    }
  }
}

// The bevel: light left and top inner lines, yellowish right and bottom ones.
void window_bevel(int x, int y, int w, int h) {
  // Lines are blended at alpha 64 or 48, so the panel's texture or fill still shows through the
  // bevel.
  uint32_t white = map_rgb(255, 255, 255);
  uint32_t yellow = map_rgb(252, 252, 84);
  fill_rect_alpha(x + 1, y + 1, 1, h - 1, white, 64);
  fill_rect_alpha(x + w - 2, y + 1, 1, h - 1, yellow, 48);
  fill_rect_alpha(x + 1, y + 1, w - 1, 1, white, 64);
  fill_rect_alpha(x + 1, y + h - 2, w - 1, 1, yellow, 48);
}

// Flags are tested in this order, so window_double wins over window_dark_title. window_smoke asks
// for style 0, which has no row and falls back to plain_title_style.
void window_title(int x, int y, int w, const char* title, int flags) {
  if (flags & window_double)
    draw_title_bar(x + 4, y + 4, w - 8, title, 1);
  else if (flags & window_dark_title)
    draw_title_bar(x + 5, y + 4, w - 8, title, 10);
  else if (flags & window_smoke)
    draw_title_bar(x + 4, y + 4, w - 8, title, 0);
  else
    draw_title_bar(x + 4, y + 4, w - 8, title, 2);
}

// Title-bar styles: how the bar is made and the colour of its text.
enum BarKind { bar_translucent, bar_sunken, bar_solid_window };
struct TitleStyle {
  int style;
  BarKind kind;
  int r, g, b, alpha;  // the bar
  int tr, tg, tb;      // the text
  bool centred;
};
// alpha is used only by bar_translucent; the other kinds ignore it.
constexpr TitleStyle title_styles[] = {
    {1, bar_translucent, 56, 88, 120, 255, 252, 252, 84, false},
    {2, bar_translucent, 0, 0, 0, 128, 252, 252, 84, false},
    {4, bar_sunken, 0, 0, 0, 0, 176, 196, 222, false},
    {5, bar_solid_window, 60, 90, 152, 0, 252, 252, 84, true},
    {9, bar_translucent, 56, 88, 120, 255, 240, 230, 140, false},
    {10, bar_translucent, 40, 40, 40, 255, 255, 255, 255, true},
};
// Used for any style with no row, such as 0 or 3.
constexpr TitleStyle plain_title_style = {0, bar_translucent, 255, 255, 255, 32, 252, 252, 84, false};

const TitleStyle& find_title_style(int style) {
  for (const TitleStyle& s : title_styles)
    if (s.style == style) return s;
  return plain_title_style;
}

}  // namespace

namespace {
const char* damaged_texture = nullptr;
}  // namespace

const char* damaged_interface_texture() { return damaged_texture; }

void forget_damaged_interface_texture() { damaged_texture = nullptr; }

// The whole sheet is filled white first, and after the blits white becomes the colour key, so
// areas with no picture and any pure white pixels inside the pictures are both left transparent.
void load_interface_textures() {
  damaged_texture = nullptr;
  if (!texture_surface) return;
  Uint32 white = SDL_MapRGB(texture_surface->format, 255, 255, 255);
  SDL_FillRect(texture_surface, nullptr, white);
  for (const TexturePicture& p : texture_pictures) {
    // A missing picture leaves its area white: transparent. One that is there
    // but does not decode is damaged; start-up names it and ends.
    SDL_Surface* picture = IMG_Load(p.file);
    // Only the first picture that is present but undecodable is recorded; later ones do not
    // replace it.
    if (!picture && damaged_texture == nullptr && file_exists(p.file)) damaged_texture = p.file;
    if (!picture) continue;
    SDL_Rect to = rect(p.x, 0, 0, 0);
    SDL_BlitSurface(picture, nullptr, texture_surface, &to);
    SDL_FreeSurface(picture);
  }
  SDL_SetColorKey(texture_surface, SDL_SRCCOLORKEY, white);
}

void build_colour_scheme() {
  const SchemeTable& t = scheme_table;
  ColourScheme& s = colour_scheme;
  s.label_text = vga(t.label_text);
  s.body_fill = vga(t.body_fill);
  for (int set = 0; set < 4; ++set)
    for (int part = 0; part < 3; ++part) s.bevel[set][part] = vga(t.bevel[set][part]);
  s.sunken_dark = vga(t.sunken_dark);
  s.sunken_light = vga(t.sunken_light);
  s.dialog_body = vga(t.dialog_body);
  s.dialog_band = vga(t.dialog_band);
  s.dialog_title = vga(t.dialog_title);
}

void draw_window(int x, int y, int w, int h, const char* title, int flags) {
  char bounded_title[window_title_max + 1];
  std::snprintf(bounded_title, sizeof bounded_title, "%s", title ? title : "");
  // Any value of window_solid or more is a solid panel; the flag bits below it then choose no
  // texture.
  bool solid = flags > window_solid - 1;
  if (!solid && frame_fill_mode == frame_fill_normal) tile_texture(x, y, w, h, texture_x(flags));
  if (frame_fill_mode == frame_fill_translucent) fill_rect_alpha(x, y, w, h, 0, 125);
  // The colour is flags - 4096; fill_rect takes inclusive corners, hence the -1.
  if (solid) fill_rect(x, y, x + w - 1, y + h - 1, static_cast<uint32_t>(flags - window_solid));
  window_bevel(x, y, w, h);
  black_outline(x, y, x + w - 1, y + h - 1);
  // The inner outline sits two pixels inside the outer one, and a solid panel never gets it.
  if ((flags & window_double) && !solid) black_outline(x + 2, y + 2, x + w - 3, y + h - 3);
  if (bounded_title[0]) window_title(x, y, w, bounded_title, flags);
}

void draw_title_bar(int x, int y, int w, const char* title, int style) {
  const TitleStyle& s = find_title_style(style);
  switch (s.kind) {
    case bar_translucent:
      fill_rect_alpha(x, y, w, title_bar_height, map_rgb(s.r, s.g, s.b), s.alpha);
      black_outline(x, y, x + w - 1, y + title_bar_height - 1);
      break;
    case bar_sunken:
      draw_sunken_field(x, y, w, title_bar_height - 1);
      break;
    case bar_solid_window:
      // The bar is a solid draw_window of the style's colour; its empty title keeps that call from
      // drawing another bar.
      draw_window(x, y, w, title_bar_height, "", static_cast<int>(map_rgb(s.r, s.g, s.b)) + window_solid);
      break;
  }
  // Centred, w = 200 and a text 60 wide give tx = x + 100 - 30 + 5 = x + 75.
  int tx = s.centred ? x + w / 2 - text_width(title) / 2 + 5 : x + 5;
  // A title too long for its indent is centred instead, so it never runs onto
  // the bar's edge.
  if (!s.centred && text_width(title) + 10 > w) tx = x + (w - text_width(title)) / 2;
  draw_text(tx, y + 4, title, map_rgb(s.tr, s.tg, s.tb), 1);
}

// The outer lines are drawn first and the inner ones one pixel in; the fill starts two pixels
// inside. A fill of 0 means no fill, so this call cannot fill a body with colour 0.
void draw_bevel_frame(int x1, int y1, int x2, int y2, uint32_t outer_top_left, uint32_t outer_bottom_right,
                      uint32_t inner_top_left, uint32_t inner_bottom_right, uint32_t fill) {
  draw_line(x1, y1, x1, y2, outer_top_left);
  draw_line(x1, y1, x2, y1, outer_top_left);
  draw_line(x2, y1, x2, y2, outer_bottom_right);
  draw_line(x1, y2, x2, y2, outer_bottom_right);
  draw_line(x1 + 1, y1 + 1, x1 + 1, y2 - 1, inner_top_left);
  draw_line(x1 + 1, y1 + 1, x2 - 1, y1 + 1, inner_top_left);
  draw_line(x2 - 1, y1 + 1, x2 - 1, y2 - 1, inner_bottom_right);
  draw_line(x1 + 1, y2 - 1, x2 - 1, y2 - 1, inner_bottom_right);
  if (frame_fill_mode == frame_fill_normal && fill != 0) fill_rect(x1 + 2, y1 + 2, x2 - 2, y2 - 2, fill);
}

// For a set from 1000 to 1003, the outer lines are colour 0 and the set gives the inner lines and
// the fill; any other value is used only as the fill, with all four lines colour 0.
void draw_bevel_box(int x1, int y1, int x2, int y2, uint32_t set) {
  if (set >= bevel_set_first && set < bevel_set_first + 4) {
    const uint32_t* b = colour_scheme.bevel[set - bevel_set_first];
    draw_bevel_frame(x1, y1, x2, y2, 0, 0, b[0], b[1], b[2]);
    return;
  }
  draw_bevel_frame(x1, y1, x2, y2, 0, 0, 0, 0, set);
}

// The inside is cleared to colour 0 first; the dark top and left edges and the light bottom and
// right edges make the field look pressed in.
void draw_sunken_field(int x, int y, int w, int h) {
  fill_rect(x + 1, y + 1, x + w - 2, y + h - 2, 0);
  draw_line(x, y, x + w - 1, y, colour_scheme.sunken_dark);
  draw_line(x, y, x, y + h - 1, colour_scheme.sunken_dark);
  draw_line(x + 1, y + h - 1, x + w - 1, y + h - 1, colour_scheme.sunken_light);
  draw_line(x + w - 1, y + 1, x + w - 1, y + h - 1, colour_scheme.sunken_light);
}

void draw_label_field(int x, int y, int w, const char* text, uint32_t colour) {
  reset_text_cursor();
  draw_sunken_field(x, y, w, 13);
  draw_text(x + 3, y + 3, text, colour, 0);
}

// Field and text both sit on the 11.75-pixel row grid of the labels.
void draw_label_field_palette(int x, int y, int w, const char* text, int code) {
  reset_text_cursor();
  draw_sunken_field(x, snap_to_text_row(y + 3) - 3, w, 13);
  draw_text_palette(x + 3, y + 3, text, code);
}

// Layout: a black outline, a band-coloured ring one pixel in, and a black outline two pixels in.
// The title band fills rows y+3..y+15, rows 16..18 are a black, body, black separator, and the
// body starts at y+19.
void draw_dialog_frame(int x, int y, int w, int h, const char* title) {
  const ColourScheme& s = colour_scheme;
  black_outline(x, y, x + w - 1, y + h - 1);
  black_outline(x + 2, y + 2, x + w - 3, y + h - 3);
  set_draw_colour(s.dialog_band);
  draw_rect_outline(x + 1, y + 1, x + w - 2, y + h - 2);
  draw_line(x + 2, y + 16, x + w - 3, y + 16, 0);
  draw_line(x + 2, y + 17, x + w - 3, y + 17, s.dialog_body);
  draw_line(x + 2, y + 18, x + w - 3, y + 18, 0);
  if (frame_fill_mode == frame_fill_normal) fill_rect(x + 3, y + 19, x + w - 4, y + h - 4, s.dialog_body);
  if (frame_fill_mode == frame_fill_translucent) fill_rect_alpha(x + 3, y + 19, w - 5, h - 21, 0, 200);
  // The band is drawn in every fill mode, so the title stays readable over a picture or a
  // translucent body.
  fill_rect(x + 3, y + 3, x + w - 4, y + 15, s.dialog_band);
  draw_text(x + 6, y + 6, title ? title : "", s.dialog_title, 1);
}

void dim_rect(int x, int y, int w, int h) { fill_rect_alpha(x, y, w, h, map_rgb(87, 87, 87), 128); }

// The inclusive corners (1, 1) and (799, 599) leave row 0 and column 0 as they are.
void draw_screen_border() { fill_rect(1, 1, 799, 599, colour_scheme.body_fill); }

// This call flips the screen itself after blitting the map view.
void show_map_view() {
  blit_map_view();
  flip_screen();
}
