// Single pixels on the screen and on any surface.
#include "screen/draw.h"

namespace {
bool on_screen(int x, int y) { return x >= 0 && x < screen_width && y >= 0 && y < screen_height; }

// Holds the surface lock, when SDL wants one, for the life of the access.
class SurfaceLock {
 public:
  // Only surfaces that SDL says must be locked are locked; when locking fails the guard holds
  // nothing and unlocks nothing.
  explicit SurfaceLock(SDL_Surface* s) : surface_(SDL_MUSTLOCK(s) ? s : nullptr) {
    if (surface_ && SDL_LockSurface(surface_) < 0) surface_ = nullptr;
  }
  ~SurfaceLock() {
    if (surface_) SDL_UnlockSurface(surface_);
  }
  SurfaceLock(const SurfaceLock&) = delete;
  SurfaceLock& operator=(const SurfaceLock&) = delete;

 private:
  SDL_Surface* surface_;
};

// Row y starts y pitches in, and each pixel takes BytesPerPixel bytes: (10, 2) on a 4-byte surface
// with pitch 2560 is byte 5160.
Uint8* pixel_address(SDL_Surface* s, int x, int y) {
  return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
}
}  // namespace

// Writes a whole 32-bit word, so the screen is taken to hold four bytes per pixel; points off the
// screen are ignored.
void put_pixel(int x, int y, uint32_t colour) {
  SDL_Surface* screen = live_screen_surface();
  if (!on_screen(x, y) || !screen) return;
  SurfaceLock lock(screen);
  reinterpret_cast<Uint32*>(pixel_address(screen, x, y))[0] = colour;
}

// Gives 0 for a point off the screen or when there is no screen.
uint32_t get_pixel(int x, int y) {
  SDL_Surface* screen = live_screen_surface();
  if (!on_screen(x, y) || !screen) return 0;
  SurfaceLock lock(screen);
  return reinterpret_cast<const Uint32*>(pixel_address(screen, x, y))[0];
}

// Takes no bounds check: x and y must lie inside the surface.
void put_surface_pixel(int x, int y, uint32_t value, SDL_Surface* surface) {
  SurfaceLock lock(surface);
  Uint8* p = pixel_address(surface, x, y);
  switch (surface->format->BytesPerPixel) {
    case 1:
      *p = static_cast<Uint8>(value);
      break;
    case 2:
      *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(value);
      break;
    case 3:
      // Three-byte pixels are stored low byte first.
      p[0] = static_cast<Uint8>(value);
      p[1] = static_cast<Uint8>(value >> 8);
      p[2] = static_cast<Uint8>(value >> 16);
      break;
    case 4:
      *reinterpret_cast<Uint32*>(p) = value;
      break;
  }
}

uint32_t get_surface_pixel(int x, int y, SDL_Surface* surface) {
  SurfaceLock lock(surface);
  const Uint8* p = pixel_address(surface, x, y);
  switch (surface->format->BytesPerPixel) {
    case 1:
      return *p;
    case 2:
      return *reinterpret_cast<const Uint16*>(p);
    case 3:
      return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    case 4:
      return *reinterpret_cast<const Uint32*>(p);
    // Any other pixel size reads as 0.
    default:
      return 0;
  }
}
