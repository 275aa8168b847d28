// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "screen/audio.h"

// No mixer is opened until the audio is built, so there is nothing to close.
void close_audio() {}

// --- message window ---
#include <cstdint>

#include "screen/messages.h"

uint8_t messages_muted = 0;
void show_message(const char*) {}
#include "screen/sky_and_date.h"

// Nothing is drawn above the map view yet.
void draw_date_time() {}
void draw_sky() {}
#include "screen/window.h"

// Without the pictures the texture surface stays as made; windows draw no texture.
void load_interface_textures() {}
// Nothing reads the scheme until the windows are built.
void build_colour_scheme() {}
#include <SDL.h>

#include "screen/draw.h"

// Until the drawing code lands: show whatever the screen holds.
void flip_screen() {
  if (SDL_Surface* screen = SDL_GetVideoSurface()) SDL_Flip(screen);
}
// The window is not opened resizable yet, so there is no new size to follow.
void reset_video_mode(int, int) {}
// Until the drawing code lands: the colour in the screen's format, black without a screen.
uint32_t map_rgb(int r, int g, int b) {
  SDL_Surface* screen = SDL_GetVideoSurface();
  if (!screen) return 0;
  auto component = [](int c) { return static_cast<Uint8>(c > 255 ? 255 : c); };
  return SDL_MapRGB(screen->format, component(r), component(g), component(b));
}
