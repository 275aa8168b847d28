// Off-screen copies of the screen: the numbered snapshot slots with their fixed
// roles, snapshots stored by name, the map view's composing surface, fades and
// the BMP screen files ("SCR.SAV", "GFX%d.SAV", named backgrounds).
#pragma once
#include <SDL.h>

// Slots 1..4 (index 0 unused): 1 background under dialogs and prompts, 2 staging
// of screen files, 3 background kept by save_screen_3_once, 4 the list widget's.
constexpr int snapshot_slot_count = 4;
extern SDL_Surface* screen_snapshots[snapshot_slot_count + 1];
extern SDL_Surface* alpha_scratch;
extern SDL_Surface* map_view_surface;
extern SDL_Surface* texture_surface;

constexpr int named_snapshot_count = 4;
constexpr int snapshot_name_max = 99;
struct NamedSnapshot {
  char name[snapshot_name_max + 1];  // empty = free entry
  SDL_Surface* surface;
};
extern NamedSnapshot named_snapshots[named_snapshot_count];
extern int slot_3_saved;

void create_offscreen_surfaces();

void save_screen_to_slot(int n);
void show_slot(int n);
void save_screen_1();
void restore_screen_1();
void save_screen_2();
void restore_screen_2();
void save_screen_4();
void save_screen_3_once();
void restore_screen_3();
void redraw_from_slot_2(int mode);
void redraw_from_snapshot_1(int mode);
void restore_rect_from_slot_4(int x, int y, int w, int h);

// The message window outlives the snapshots restored over it: its drawer
// keeps a copy of frame and text after every change, and restoring a snapshot
// that shows the same frame puts the text back as last drawn, so that a line
// shown while a dialog was open is still there when it closes.
void keep_message_window(const SDL_Rect& frame, const SDL_Rect& text);
// Forgets the kept copy (a new screen, a fresh game).
void forget_message_window();

void push_named_screen(const char* name);
void Palauta_Ruutu(const char* name);
// Forgets a named snapshot without showing it.
void drop_named_screen(const char* name);
// Puts a rectangle of a named snapshot back on the screen; the snapshot stays kept.
void show_named_screen_part(const char* name, int x, int y, int w, int h);

void blit_map_view();
void clear_map_view_flags();

// Fades are paced by ticks_ms and wait_ms between frames and end on their end state; 0 seconds shows it at once.
void fade(SDL_Surface* surface, SDL_Surface* source, float seconds, int direction);
void fade_in(float seconds);
void fade_out(float seconds);
void crossfade_surfaces(SDL_Surface* target, SDL_Surface* from, SDL_Surface* to, float seconds);
void crossfade_to_picture(const char* file_name, float seconds);

// Screen files; the writers return 1 when the file was written, 0 (reported on stderr) when not.
int save_screen_file();
int save_screen_as(const char* file_name);
// 1 when the file was read; else the staging slot is shown as it was.
int load_screen_file(const char* file_name);
int save_gfx_slot(int n);
void load_gfx_slot(int n);
void restore_panel_from_file();
void restore_panel_strip_from_file();
