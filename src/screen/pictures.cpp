// Loose pictures of "truegfx/" (portraits, backgrounds, activity and landscape
// pictures), drawn in their own size or scaled. Small pictures stay decoded
// for the next call: the side panel draws its activity picture every turn.
#include <SDL_image.h>
#include <SDL_rotozoom.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/file_utils.h"
#include "screen/draw.h"
#include "screen/sprites.h"

namespace {

constexpr int show_picture_text_max = 111;
constexpr int picture_path_max = 160;
// A size asked for beyond this (a damaged data file) draws the picture in its
// own size: scaling to it would fail and lose the converted copy.
constexpr int picture_side_max = 4 * screen_width;

// Large pictures (backgrounds) are drawn once per screen and would only hold
// memory; the small ones come back turn after turn.
constexpr int kept_pictures = 8;
constexpr int kept_picture_max_pixels = 256 * 256;

struct KeptPicture {
  char path[picture_path_max + 16];
  SDL_Surface* surface;
  unsigned last_use;
};
KeptPicture kept[kept_pictures];
unsigned use_clock = 0;

SDL_Surface* find_kept(const char* path) {
  for (KeptPicture& k : kept) {
    if (k.surface != nullptr && std::strcmp(k.path, path) == 0) {
      k.last_use = ++use_clock;
      return k.surface;
    }
  }
  return nullptr;
}

// Gives true when the picture is kept (the caller must not free it).
bool keep_picture(const char* path, SDL_Surface* picture) {
  if (picture->w * picture->h > kept_picture_max_pixels) return false;
  KeptPicture* slot = &kept[0];
  for (KeptPicture& k : kept) {
    if (k.surface == nullptr) {
      slot = &k;
      break;
    }
    if (k.last_use < slot->last_use) slot = &k;
  }
  if (slot->surface != nullptr) SDL_FreeSurface(slot->surface);
  std::snprintf(slot->path, sizeof slot->path, "%s", path);
  slot->surface = picture;
  slot->last_use = ++use_clock;
  return true;
}

}  // namespace

void forget_kept_pictures() {
  for (KeptPicture& k : kept) {
    if (k.surface != nullptr) SDL_FreeSurface(k.surface);
    k = KeptPicture{};
  }
}

void name_damaged_picture(const char* path) {
  if (file_exists(path))
    std::fprintf(stderr, "Tarnveld: the game file %s is damaged (it does not decode as a picture).\n", path);
}

void report_picture_failure(const char* path) {
  std::printf("IMG_Load: %s\n", IMG_GetError());
  name_damaged_picture(path);
}

// Picture names come from data files; they must stay inside "truegfx/".
bool picture_name_allowed(const char* name) {
  if (name == nullptr || name[0] == 0) return false;
  if (std::strstr(name, "..") != nullptr) return false;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
    if (*p == '/' || *p < 0x20 || *p == 0x7F) return false;
  }
  return true;
}

void draw_picture(const char* name, int x, int y, int width, int height, int outline) {
  char clean[picture_path_max];
  std::snprintf(clean, sizeof clean, "%s", name != nullptr ? name : "");
  size_t n = std::strlen(clean);
  // Names read from files keep their line end; one is dropped.
  if (n > 0 && (clean[n - 1] == '\r' || clean[n - 1] == '\n')) clean[n - 1] = 0;
  if (!picture_name_allowed(clean)) {
    std::printf("IMG_Load: refused picture name \"%s\"\n", clean);
    return;
  }
  char path[picture_path_max + 16];
  std::snprintf(path, sizeof path, "truegfx/%s", clean);
  SDL_Surface* picture = find_kept(path);
  bool owned = false;
  if (picture == nullptr) {
    picture = IMG_Load(path);
    if (picture == nullptr) {
      report_picture_failure(path);
      return;
    }
    owned = !keep_picture(path, picture);
  }
  if (width > picture_side_max || height > picture_side_max) width = height = 0;
  int drawn_w = picture->w, drawn_h = picture->h;
  SDL_Rect to{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  if (width > 0 && height > 0 && picture->w > 0 && picture->h > 0) {
    double zoom_x = static_cast<double>(width) / picture->w;
    double zoom_y = static_cast<double>(height) / picture->h;
    SDL_Surface* scaled = rotozoomSurfaceXY(picture, 0.0, zoom_x, zoom_y, SMOOTHING_ON);
    if (scaled != nullptr) {
      SDL_BlitSurface(scaled, nullptr, screen_surface, &to);
      SDL_FreeSurface(scaled);
    }
    drawn_w = width, drawn_h = height;
  } else {
    SDL_BlitSurface(picture, nullptr, screen_surface, &to);
  }
  if (owned) SDL_FreeSurface(picture);
  if (outline != 0) {
    set_draw_colour(0);
    draw_rect_outline(x, y, x + drawn_w - 1, y + drawn_h - 1);
  }
}

void show_picture(const char* text, int x, int y) {
  char copy[show_picture_text_max + 1];
  std::snprintf(copy, sizeof copy, "%s", text != nullptr ? text : "");
  int width = 0, height = 0;
  char* blank = std::strchr(copy, ' ');
  if (blank != nullptr) {
    *blank = 0;
    const char* size = blank + 1;
    if (std::strchr(size, 'x') != nullptr) {
      char* end = nullptr;
      width = static_cast<int>(std::strtol(size, &end, 10));
      if (end != nullptr && *end == 'x') height = static_cast<int>(std::strtol(end + 1, nullptr, 10));
    }
  }
  draw_picture(copy, x, y, width, height, picture_outline);
}
