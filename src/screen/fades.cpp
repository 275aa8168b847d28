// Fades to and from black and cross-fades, paced by the clock, not by frames.
#include <SDL_image.h>

#include <cstdio>

#include "core/platform.h"
#include "screen/draw.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"

namespace {
// Thirty frames a second: smooth for a fade of a second or more, and each frame
// blends the whole screen, so more would only burn the processor. The waits
// also let a paced test clock move.
constexpr int frame_wait_ms = 33;

SDL_Surface* surface_like(SDL_Surface* surface, Uint32 extra_flags) {
  const SDL_PixelFormat* f = surface->format;
  Uint32 flags = extra_flags | (surface->flags & SDL_HWSURFACE ? SDL_HWSURFACE : SDL_SWSURFACE);
  return SDL_CreateRGBSurface(flags, surface->w, surface->h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
}

// The ends of a fade are drawn plainly: a blend, even at alpha 0, would mark
// every pixel's unused byte and the picture would no longer equal its colours.
void fade_frame(SDL_Surface* surface, SDL_Surface* source, SDL_Surface* black, float alpha) {
  if (alpha >= 255.0f) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    return;
  }
  if (source) SDL_BlitSurface(source, nullptr, surface, nullptr);
  if (alpha <= 0.0f) return;
  SDL_SetAlpha(black, SDL_SRCALPHA, static_cast<Uint8>(alpha));
  SDL_BlitSurface(black, nullptr, surface, nullptr);
}

void crossfade_frame(SDL_Surface* target, SDL_Surface* from, SDL_Surface* to, float alpha) {
  SDL_BlitSurface(from, nullptr, target, nullptr);
  if (alpha >= 255.0f)
    SDL_SetAlpha(to, 0, SDL_ALPHA_OPAQUE);
  else
    SDL_SetAlpha(to, SDL_SRCALPHA, static_cast<Uint8>(alpha));
  SDL_BlitSurface(to, nullptr, target, nullptr);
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
  if (seconds > 0) {
    float duration = seconds * 1000.0f;
    uint32_t previous = ticks_ms();
    float alpha = to_black ? 0.0f : 255.0f;
    while (to_black ? alpha < 255.0f : alpha > 0.0f) {
      fade_frame(surface, source, black, alpha);
      float step = alpha_step(previous, duration);
      SDL_Flip(surface);
      alpha += to_black ? step : -step;
    }
  }
  // The end state itself, so a fade in ends on the picture and a fade out on black.
  fade_frame(surface, source, black, to_black ? 255.0f : 0.0f);
  SDL_Flip(surface);
  SDL_FreeSurface(black);
  if (copy) SDL_FreeSurface(copy);
}

void fade_in(float seconds) {
  SDL_Surface* screen = live_screen_surface();
  fade(screen, screen, seconds, 0);
}

void fade_out(float seconds) {
  flip_screen();
  fade(live_screen_surface(), nullptr, seconds, 1);
  clear_screen();
}

void crossfade_surfaces(SDL_Surface* target, SDL_Surface* from, SDL_Surface* to, float seconds) {
  if (!target || !from || !to) return;
  if (seconds > 0) {
    float duration = seconds * 1000.0f;
    uint32_t previous = ticks_ms();
    for (float alpha = 0.0f; alpha < 255.0f;) {
      crossfade_frame(target, from, to, alpha);
      float step = alpha_step(previous, duration);
      SDL_Flip(target);
      alpha += step;
    }
  }
  crossfade_frame(target, from, to, 255.0f);  // the new picture itself at the end
  SDL_Flip(target);
}

void crossfade_to_picture(const char* file_name, float seconds) {
  char path[300];
  std::snprintf(path, sizeof path, "truegfx/%s", file_name);
  SDL_Surface* picture = IMG_Load(path);
  if (!picture) {
    report_picture_failure(path);
    return;
  }
  // In the screen's own format each frame's two copies need no conversion.
  if (SDL_GetVideoSurface() != nullptr) {
    if (SDL_Surface* converted = in_screen_format(picture)) {
      SDL_FreeSurface(picture);
      picture = converted;
    }
  }
  const SDL_PixelFormat* f = picture->format;
  SDL_Surface* before = SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w, picture->h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                             f->Bmask, f->Amask);
  SDL_Surface* screen = live_screen_surface();
  if (before && screen) {
    SDL_BlitSurface(screen, nullptr, before, nullptr);
    crossfade_surfaces(screen, before, picture, seconds);
  }
  if (before) {
    SDL_FreeSurface(before);
  }
  SDL_FreeSurface(picture);
}
