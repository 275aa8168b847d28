// Fades to and from black and cross-fades, paced by the clock, not by frames.
#include <SDL_image.h>

#include <cstdio>

#include "core/platform.h"
#include "screen/draw.h"
#include "screen/snapshots.h"

namespace {
// About a hundred frames a second; the waits also let a paced test clock move.
constexpr int frame_wait_ms = 10;

SDL_Surface* surface_like(SDL_Surface* surface, Uint32 extra_flags) {
  const SDL_PixelFormat* f = surface->format;
  Uint32 flags = extra_flags | (surface->flags & SDL_HWSURFACE ? SDL_HWSURFACE : SDL_SWSURFACE);
  return SDL_CreateRGBSurface(flags, surface->w, surface->h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask,
                              f->Amask);
}

void fade_frame(SDL_Surface* surface, SDL_Surface* source, SDL_Surface* black, float alpha) {
  if (source) SDL_BlitSurface(source, nullptr, surface, nullptr);
  SDL_SetAlpha(black, SDL_SRCALPHA, static_cast<Uint8>(alpha));
  SDL_BlitSurface(black, nullptr, surface, nullptr);
}

// The alpha change of one frame: the share of the duration that has passed.
float alpha_step(uint32_t& previous, float duration_ms) {
  wait_ms(frame_wait_ms);
  uint32_t now = ticks_ms();
  float step = static_cast<float>(now - previous) / duration_ms * 255.0f;
  previous = now;
  return step;
}
}  // namespace

void fade(SDL_Surface* surface, SDL_Surface* source, float seconds, int direction) {
  if (!surface) return;
  SDL_Surface* black = surface_like(surface, SDL_SRCALPHA);
  if (!black) {
    std::fprintf(stderr, "fade: could not create the black Surface. (%s)\n", SDL_GetError());
    return;
  }
  SDL_FillRect(black, nullptr, SDL_MapRGB(black->format, 0, 0, 0));
  SDL_Surface* copy = nullptr;
  if (source == surface) {
    copy = surface_like(surface, 0);
    if (!copy) {
      std::fprintf(stderr, "fade: could not create a copy of the Screen Surface. (%s)\n", SDL_GetError());
      SDL_FreeSurface(black);
      return;
    }
    SDL_BlitSurface(surface, nullptr, copy, nullptr);
    source = copy;
  }
  bool to_black = direction != 0;
  if (seconds <= 0) {
    // No time to spread over: show the end of the fade at once.
    fade_frame(surface, source, black, to_black ? 255.0f : 0.0f);
    SDL_Flip(surface);
  } else {
    float duration = seconds * 1000.0f;
    uint32_t previous = ticks_ms();
    float alpha = to_black ? 0.0f : 255.0f;
    while (to_black ? alpha < 255.0f : alpha > 0.0f) {
      fade_frame(surface, source, black, alpha < 0 ? 0 : alpha);
      float step = alpha_step(previous, duration);
      SDL_Flip(surface);
      alpha += to_black ? step : -step;
    }
  }
  SDL_FreeSurface(black);
  if (copy) SDL_FreeSurface(copy);
}

void fade_in(float seconds) { fade(screen_surface, screen_surface, seconds, 0); }

void fade_out(float seconds) {
  flip_screen();
  fade(screen_surface, nullptr, seconds, 1);
  clear_screen();
}

void crossfade_surfaces(SDL_Surface* target, SDL_Surface* from, SDL_Surface* to, float seconds) {
  if (!target || !from || !to) return;
  float duration = seconds * 1000.0f;
  uint32_t previous = ticks_ms();
  float alpha = seconds > 0 ? 0.0f : 255.0f;  // no time to spread over: the end at once
  do {
    SDL_BlitSurface(from, nullptr, target, nullptr);
    SDL_SetAlpha(to, SDL_SRCALPHA, static_cast<Uint8>(alpha));
    SDL_BlitSurface(to, nullptr, target, nullptr);
    float step = seconds > 0 ? alpha_step(previous, duration) : 0.0f;
    SDL_Flip(target);
    alpha += step;
  } while (alpha < 255.0f);
}

void crossfade_to_picture(const char* file_name, float seconds) {
  char path[300];
  std::snprintf(path, sizeof path, "truegfx/%s", file_name);
  SDL_Surface* picture = IMG_Load(path);
  if (!picture) {
    std::printf("IMG_Load: %s\n", IMG_GetError());
    return;
  }
  const SDL_PixelFormat* f = picture->format;
  SDL_Surface* before = SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w, picture->h, f->BitsPerPixel, f->Rmask,
                                             f->Gmask, f->Bmask, f->Amask);
  if (before) {
    SDL_BlitSurface(screen_surface, nullptr, before, nullptr);
    crossfade_surfaces(screen_surface, before, picture, seconds);
    SDL_FreeSurface(before);
  }
  SDL_FreeSurface(picture);
}
