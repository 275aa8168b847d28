// The video mode, when the screen is shown, and the small drawing state shared
// by the text and window drawing.
#include <cstdio>
#include <cstdlib>

#include "screen/draw.h"
#include "screen/font.h"
#include "screen/snapshots.h"
#include "screen/window.h"

SDL_Surface* screen_surface = nullptr;
int flips_suppressed = 0;
int saved_flips_suppressed = 0;
uint8_t graphics_initialised = 0;

namespace {
uint32_t draw_colour = 0;
int cursor_x = 0;
int cursor_y = 0;
uint32_t text_background = 0;

constexpr int mode_bits = 32;

Uint32 base_video_flags(int full_screen_mode) {
  switch (full_screen_mode) {
    case 1:
    case 3:
      return SDL_FULLSCREEN;
    case 2:
      return SDL_FULLSCREEN | SDL_ANYFORMAT;
    default:
      return 0;
  }
}

[[noreturn]] void video_failed() {
  std::fprintf(stderr, "Unable to init video. SDL_GetError() returned %s\n", SDL_GetError());
  std::exit(1);
}

// A hardware surface when the machine offers one, else the plain mode.
Uint32 choose_video_flags(Uint32 base) {
  if (SDL_VideoModeOK(screen_width, screen_height, mode_bits, base | SDL_HWSURFACE)) return base | SDL_HWSURFACE;
  if (SDL_VideoModeOK(screen_width, screen_height, mode_bits, base)) return base;
  video_failed();
}
}  // namespace

void init_graphics(int full_screen_mode) {
  if (graphics_initialised == 1) return;
  flips_suppressed = 0;
  // SDL 1.2 crashes asking about modes before its video is started.
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) video_failed();
  Uint32 flags = choose_video_flags(base_video_flags(full_screen_mode));
  screen_surface = SDL_SetVideoMode(screen_width, screen_height, mode_bits, flags);
  if (!screen_surface) video_failed();
  create_offscreen_surfaces();
  load_interface_textures();
  load_font();
  load_palette();
  build_colour_scheme();
  set_text_background(0);
  graphics_initialised = 1;
}

// A window manager's resize must not turn a window into full screen nor wipe
// what is shown: the mode is set again as it was, 800 x 600, and the picture
// put back.
void reset_video_mode(int, int) {
  SDL_Surface* old = SDL_GetVideoSurface();
  const Uint32 kept = old ? old->flags & (SDL_FULLSCREEN | SDL_ANYFORMAT | SDL_HWSURFACE) : 0;
  SDL_Surface* shown = old ? SDL_ConvertSurface(old, old->format, SDL_SWSURFACE) : nullptr;
  SDL_Surface* surface = SDL_SetVideoMode(screen_width, screen_height, mode_bits, kept);
  // SDL may already have let the old surface go, so fall back to a plain window, and
  // end as at start-up when even that is refused rather than draw on nothing.
  if (!surface) surface = SDL_SetVideoMode(screen_width, screen_height, mode_bits, SDL_SWSURFACE);
  if (!surface) video_failed();
  screen_surface = surface;
  if (shown) {
    SDL_BlitSurface(shown, nullptr, surface, nullptr);
    SDL_FreeSurface(shown);
    SDL_Flip(surface);
  }
}

SDL_Surface* live_screen_surface() {
  screen_surface = SDL_GetVideoSurface();
  return screen_surface;
}

void flip_screen() {
  SDL_Surface* screen = live_screen_surface();
  if (flips_suppressed || !screen) return;
  SDL_Flip(screen);
}

void flip_screen_area(int x, int y, int w, int h) {
  SDL_Surface* screen = live_screen_surface();
  if (flips_suppressed || !screen) return;
  // Clipped to the screen, as SDL wants it.
  if (x < 0) w += x, x = 0;
  if (y < 0) h += y, y = 0;
  if (x + w > screen->w) w = screen->w - x;
  if (y + h > screen->h) h = screen->h - y;
  if (w <= 0 || h <= 0) return;
  SDL_UpdateRect(screen, x, y, static_cast<Uint32>(w), static_cast<Uint32>(h));
}

void update_display() {
  SDL_Surface* screen = live_screen_surface();
  if (flips_suppressed || !screen) return;
  if (SDL_MUSTLOCK(screen) && screen->locked) SDL_UnlockSurface(screen);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void save_and_enable_flips() {
  saved_flips_suppressed = flips_suppressed;
  flips_suppressed = 0;
}

void restore_flip_suppress() { flips_suppressed = saved_flips_suppressed; }

void clear_screen() {
  fill_rect(0, 0, screen_width - 1, screen_height - 1, 0);
  flip_screen();
}

// Call points around full-screen clears and restores; nothing hangs on them yet.
void before_screen_clear() {}
void after_screen_restore() {}

void set_draw_colour(uint32_t colour) { draw_colour = colour; }
uint32_t get_draw_colour() { return draw_colour; }

void set_text_cursor(int x, int y) {
  cursor_x = x;
  cursor_y = y;
}
int text_cursor_x() { return cursor_x; }
int text_cursor_y() { return cursor_y; }

void set_text_background(uint32_t colour) { text_background = colour; }
uint32_t get_text_background() { return text_background; }
