// Screens stored on disk as BMP files: "SCR.SAV", "GFX%d.SAV" and named backgrounds.
#include <cstdio>

#include "core/file_utils.h"
#include "screen/draw.h"
#include "screen/snapshots.h"

namespace {
// Written whole under a temporary name and renamed over, so a failed write never
// leaves half a picture where the old one was.
int write_bmp(SDL_Surface* surface, const char* file_name) {
  WholeFile out;
  bool ok = surface && begin_whole_file(out, file_name);
  if (ok) {
    SDL_RWops* stream = SDL_RWFromFP(out.file, 0);
    ok = stream && SDL_SaveBMP_RW(surface, stream, 1) == 0;
    ok = ok ? finish_whole_file(out) : (abandon_whole_file(out), false);
  }
  if (!ok) std::fprintf(stderr, "Couldn't write %s\n", file_name);
  return ok ? 1 : 0;
}

void copy_rect(SDL_Surface* from, SDL_Surface* to, int x, int y, int w, int h) {
  SDL_Rect source = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
  SDL_Rect target = source;
  SDL_BlitSurface(from, &source, to, &target);
}

// The panel area of "SCR.SAV" put back over the current screen, through slot 1.
void restore_rect_from_screen_file(int x, int y, int w, int h) {
  save_screen_to_slot(1);
  SDL_Surface* stored = SDL_LoadBMP("SCR.SAV");
  if (stored) {
    copy_rect(stored, screen_snapshots[1], x, y, w, h);
    SDL_FreeSurface(stored);
  }
  show_slot(1);
}

void gfx_file_name(int n, char (&name)[32]) { std::snprintf(name, sizeof name, "GFX%d.SAV", n); }
}  // namespace

int save_screen_file() { return save_screen_as("SCR.SAV"); }

int save_screen_as(const char* file_name) {
  save_screen_to_slot(2);
  return write_bmp(screen_snapshots[2], file_name);
}

int load_screen_file(const char* file_name) {
  SDL_Surface* stored = SDL_LoadBMP(file_name);
  if (stored) {
    SDL_BlitSurface(stored, nullptr, screen_snapshots[2], nullptr);
    SDL_FreeSurface(stored);
  }
  show_slot(2);
  return stored ? 1 : 0;
}

int save_gfx_slot(int n) {
  char name[32];
  gfx_file_name(n, name);
  return write_bmp(screen_snapshots[1], name);
}

void load_gfx_slot(int n) {
  char name[32];
  gfx_file_name(n, name);
  SDL_Surface* stored = SDL_LoadBMP(name);
  if (!stored) return;
  SDL_Surface* converted = SDL_DisplayFormat(stored);
  SDL_FreeSurface(stored);
  if (!converted) return;
  if (screen_snapshots[1]) SDL_FreeSurface(screen_snapshots[1]);
  screen_snapshots[1] = converted;
}

void restore_panel_from_file() { restore_rect_from_screen_file(500, 10, 299, 390); }

void restore_panel_strip_from_file() { restore_rect_from_screen_file(500, 300, 299, 100); }
