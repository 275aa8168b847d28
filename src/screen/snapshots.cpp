// The off-screen surfaces, made once, and the numbered and named snapshot slots.
#include "screen/snapshots.h"

#include <cstring>

#include "core/text_utils.h"
#include "screen/draw.h"

// Indexed by slot number from 1; element 0 is never made or used here.
SDL_Surface* screen_snapshots[snapshot_slot_count + 1] = {};
SDL_Surface* alpha_scratch = nullptr;
SDL_Surface* map_view_surface = nullptr;
SDL_Surface* texture_surface = nullptr;
NamedSnapshot named_snapshots[named_snapshot_count] = {};
// Set by save_screen_3_once and cleared by restore_screen_3 and create_offscreen_surfaces, so slot
// 3 keeps the first screen saved until it is shown.
int slot_3_saved = 0;

namespace {
// An 800 x 600 surface in the screen's pixel format. Made blank in that format
// at once, its memory is taken up only where something is drawn into it: a
// slot the session never uses costs nothing.
SDL_Surface* make_screen_sized_surface() {
  // On a 32-bit screen the surface takes the screen's masks, so blits between them need no
  // conversion; otherwise an RGBA surface is turned into the display format.
  if (const SDL_Surface* screen = SDL_GetVideoSurface()) {
    const SDL_PixelFormat* f = screen->format;
    if (f->BitsPerPixel == 32)
      return SDL_CreateRGBSurface(SDL_SWSURFACE, screen_width, screen_height, 32, f->Rmask, f->Gmask, f->Bmask,
                                  f->Amask);
  }
  SDL_Surface* made = SDL_CreateRGBSurface(SDL_SWSURFACE, screen_width, screen_height, 32, 0x000000FF, 0x0000FF00,
                                           0x00FF0000, 0xFF000000);
  if (!made) return nullptr;
  SDL_Surface* converted = SDL_DisplayFormat(made);
  SDL_FreeSurface(made);
  return converted;
}

// Made again when the screen is opened anew (tests do), never twice alive.
void remake(SDL_Surface*& surface) {
  if (surface) SDL_FreeSurface(surface);
  surface = make_screen_sized_surface();
}

void copy_whole(SDL_Surface* from, SDL_Surface* to) {
  if (from && to) SDL_BlitSurface(from, nullptr, to, nullptr);
}

bool valid_slot(int n) { return n >= 1 && n <= snapshot_slot_count; }

// The message window's frame and text area as they were when kept, copied into a screen-sized
// surface at the same coordinates.
struct KeptMessageWindow {
  SDL_Surface* copy = nullptr;
  SDL_Rect frame{};
  SDL_Rect text{};
  bool kept = false;
};
KeptMessageWindow message_window;

bool same_pixels(SDL_Surface* a, SDL_Surface* b, int x, int y, int w, int h) {
  // A null surface, a differing pixel size, an empty region or a region outside either surface
  // counts as different.
  if (!a || !b || a->format->BytesPerPixel != b->format->BytesPerPixel || x < 0 || y < 0 || w <= 0 || h <= 0 ||
      x + w > a->w || y + h > a->h || x + w > b->w || y + h > b->h)
    return false;
  const int bytes = a->format->BytesPerPixel;
  SDL_LockSurface(a);
  SDL_LockSurface(b);
  bool same = true;
  // Row by row, stopping at the first row that differs.
  for (int row = y; row < y + h && same; ++row) {
    const uint8_t* pa = static_cast<const uint8_t*>(a->pixels) + row * a->pitch + x * bytes;
    const uint8_t* pb = static_cast<const uint8_t*>(b->pixels) + row * b->pitch + x * bytes;
    same = std::memcmp(pa, pb, static_cast<std::size_t>(w * bytes)) == 0;
  }
  SDL_UnlockSurface(b);
  SDL_UnlockSurface(a);
  return same;
}

// The snapshot shows the message window's frame as it was kept: the same
// screen, only with older text in the window.
bool shows_kept_frame(SDL_Surface* snapshot) {
  const SDL_Rect& f = message_window.frame;
  const SDL_Rect& t = message_window.text;
  SDL_Surface* kept = message_window.copy;
  // The frame minus the text area, in three strips: above, left and right of the text; below it is
  // not compared. Frame {100, 400, 300, 100} with text {110, 420, 280, 70} gives strips of 300 by
  // 20, 10 by 70 and 10 by 70, and a zero-width strip counts as different.
  return same_pixels(snapshot, kept, f.x, f.y, f.w, t.y - f.y) &&
         same_pixels(snapshot, kept, f.x, t.y, t.x - f.x, t.h) &&
         same_pixels(snapshot, kept, t.x + t.w, t.y, f.x + f.w - (t.x + t.w), t.h);
}

// After a whole snapshot went back onto the screen.
void put_back_message_text(SDL_Surface* snapshot) {
  // Only when the restored snapshot has the same frame is the kept, newer text pasted over its
  // older text.
  if (!message_window.kept || !shows_kept_frame(snapshot)) return;
  SDL_Surface* screen = live_screen_surface();
  if (!screen) return;
  SDL_Rect from = message_window.text;
  SDL_Rect to = from;
  SDL_BlitSurface(message_window.copy, &from, screen, &to);
}
}  // namespace

void keep_message_window(const SDL_Rect& frame, const SDL_Rect& text) {
  SDL_Surface* screen = live_screen_surface();
  if (!screen || !message_window.copy) return;
  message_window.frame = frame;
  message_window.text = text;
  SDL_Rect from = frame;
  SDL_Rect to = frame;
  // A failed blit leaves kept false, so nothing is put back later.
  message_window.kept = SDL_BlitSurface(screen, &from, message_window.copy, &to) == 0;
}

void forget_message_window() { message_window.kept = false; }

void create_offscreen_surfaces() {
  // Every named entry is freed, since its surface is made anew.
  for (auto& entry : named_snapshots) entry.name[0] = 0;
  remake(alpha_scratch);
  remake(screen_snapshots[1]);
  remake(screen_snapshots[2]);
  remake(screen_snapshots[3]);
  for (auto& entry : named_snapshots) remake(entry.surface);
  remake(map_view_surface);
  remake(texture_surface);
  remake(screen_snapshots[4]);
  remake(message_window.copy);
  message_window.kept = false;
  slot_3_saved = 0;
}

void save_screen_to_slot(int n) {
  // Slots outside 1 to snapshot_slot_count are ignored.
  if (valid_slot(n)) copy_whole(live_screen_surface(), screen_snapshots[n]);
}

void show_slot(int n) {
  if (valid_slot(n)) {
    copy_whole(screen_snapshots[n], live_screen_surface());
    put_back_message_text(screen_snapshots[n]);
  }
  // The screen is flipped even for an invalid slot.
  flip_screen();
}

void save_screen_1() { save_screen_to_slot(1); }
void restore_screen_1() { show_slot(1); }
void save_screen_2() { save_screen_to_slot(2); }
void restore_screen_2() { show_slot(2); }
void save_screen_4() { save_screen_to_slot(4); }

// Repeated calls keep the screen from the first one until restore_screen_3.
void save_screen_3_once() {
  if (slot_3_saved) return;
  save_screen_to_slot(3);
  slot_3_saved = 1;
}

void restore_screen_3() {
  show_slot(3);
  slot_3_saved = 0;
}

void redraw_from_slot_2(int mode) {
  // Mode 0 clears with the clear and restore hooks around it, 2 clears without them, and any other
  // mode only shows slot 2; a clear flips once before the slot's own flip.
  if (mode == 0) {
    before_screen_clear();
    clear_screen();
    show_slot(2);
    after_screen_restore();
  } else if (mode == 2) {
    clear_screen();
    show_slot(2);
  } else {
    show_slot(2);
  }
}

void redraw_from_snapshot_1(int mode) {
  // Slot 2's old contents are overwritten.
  copy_whole(screen_snapshots[1], screen_snapshots[2]);
  redraw_from_slot_2(mode);
}

void restore_rect_from_slot_4(int x, int y, int w, int h) {
  SDL_Surface* screen = live_screen_surface();
  if (!screen_snapshots[4] || !screen || w <= 0 || h <= 0) return;
  SDL_Rect from = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
  SDL_Rect to = from;
  SDL_BlitSurface(screen_snapshots[4], &from, screen, &to);
  update_display();
}

void push_named_screen(const char* name) {
  // The name goes into the first free entry, and with none free nothing is stored. Names may
  // repeat; the lookups below take the first match in array order, comparing at most
  // snapshot_name_max characters.
  for (auto& entry : named_snapshots) {
    if (entry.name[0]) continue;
    copy_text(entry.name, sizeof entry.name, name);
    copy_whole(live_screen_surface(), entry.surface);
    return;
  }
}

void Palauta_Ruutu(const char* name) {
  for (auto& entry : named_snapshots) {
    if (!entry.name[0] || std::strncmp(entry.name, name, snapshot_name_max) != 0) continue;
    // The entry is freed as it is shown, so each push can be restored once.
    entry.name[0] = 0;
    copy_whole(entry.surface, live_screen_surface());
    put_back_message_text(entry.surface);
    update_display();
    return;
  }
}

void drop_named_screen(const char* name) {
  for (auto& entry : named_snapshots)
    if (entry.name[0] && std::strncmp(entry.name, name, snapshot_name_max) == 0) {
      // Frees the first match without drawing it.
      entry.name[0] = 0;
      return;
    }
}

void show_named_screen_part(const char* name, int x, int y, int w, int h) {
  SDL_Surface* screen = live_screen_surface();
  if (!screen || w <= 0 || h <= 0) return;
  for (auto& entry : named_snapshots) {
    // Draws part of the first match and keeps the entry.
    if (!entry.name[0] || std::strncmp(entry.name, name, snapshot_name_max) != 0) continue;
    SDL_Rect from = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_Rect to = from;
    SDL_BlitSurface(entry.surface, &from, screen, &to);
    update_display();
    return;
  }
}

void blit_map_view() {
  SDL_Surface* screen = live_screen_surface();
  if (!map_view_surface || !screen) return;
  // The 450 by 460 view covers the map area, 15 to 464 across and 90 to 549 down, that side_panel
  // fills black.
  SDL_Rect from = {0, 0, 450, 460};
  SDL_Rect to = {15, 90, 0, 0};
  SDL_BlitSurface(map_view_surface, &from, screen, &to);
}

// Through SDL's own calls, so its cached blitter follows the flags.
void clear_map_view_flags() {
  if (!map_view_surface) return;
  // No colour key and full opacity, so the view's next blit copies every pixel.
  SDL_SetColorKey(map_view_surface, 0, 0);
  SDL_SetAlpha(map_view_surface, 0, SDL_ALPHA_OPAQUE);
}
