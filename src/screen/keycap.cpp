// Key hints drawn as a small keyboard key followed by their meaning ("ESC.Exit").
#include <SDL.h>

#include <cstring>

#include "screen/draw.h"
#include "screen/font.h"
#include "screen/snapshots.h"
#include "screen/window.h"

uint32_t keycap_text_colour = 0;
int keycap_text_outline = 0;

namespace {

// Columns of the key-cap picture at the top left of texture_surface.
constexpr int cap_height = 32;
constexpr int cap_left_width = 7;
constexpr int cap_body_x = 7;
constexpr int cap_body_width = 8;
constexpr int cap_right_x = 22;
constexpr int cap_right_width = 7;

void blit_cap_part(int from_x, int width, int x, int y) {
  if (!texture_surface || !screen_surface) return;
  SDL_Rect from = {static_cast<Sint16>(from_x), 0, static_cast<Uint16>(width), cap_height};
  SDL_Rect to = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(texture_surface, &from, screen_surface, &to);
}

void draw_cap(int x, int y, int key_length) {
  blit_cap_part(0, cap_left_width, x, y);
  for (int i = 0; i < key_length; ++i) blit_cap_part(cap_body_x, cap_body_width, x + 7 + 8 * i, y);
  blit_cap_part(cap_right_x, cap_right_width, x + 7 + 8 * key_length, y);
}

}  // namespace

// The key ends at the first '.' that is not the label's first character, so
// ".." is the key '.' with the text '.'.
int keycap_key_end(const char* label) {
  const char* dot = label[0] ? std::strchr(label + 1, '.') : nullptr;
  return dot ? static_cast<int>(dot - label) : static_cast<int>(std::strlen(label));
}

void draw_keycap_label(int x, int y, const char* label) {
  if (!label) label = "";
  const int key_end = keycap_key_end(label);
  // The angle brackets that pick out a letter are not drawn.
  const int key_length = key_end - (std::strchr(label, '<') ? 2 : 0);
  draw_cap(x, y, key_length > 0 ? key_length : 0);

  const uint32_t khaki = map_rgb(240, 230, 140);
  uint32_t colour = 0;
  int outline = 0;
  int pen = x + 8;
  for (int i = 0; i < key_end; ++i) {
    char c = label[i];
    if (c == '<') {
      colour = khaki;
      outline = 1;
      continue;
    }
    if (c == '>') {
      colour = 0;
      outline = 0;
      continue;
    }
    const char one[2] = {c, '\0'};
    draw_text(pen, y + 5, one, colour, outline);
    pen += 8;
  }
  if (label[key_end] == '.') draw_text(pen + 8, y + 5, label + key_end + 1, keycap_text_colour, keycap_text_outline);
  set_text_cursor(pen + 8, y + 5);
}
