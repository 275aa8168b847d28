// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "screen/audio.h"

// No mixer is opened until the audio is built, so there is nothing to close.
void close_audio() {}

#include <SDL.h>

#include "screen/draw.h"

// Until the drawing code lands: show whatever the screen holds.
void flip_screen() {
  if (SDL_Surface* screen = SDL_GetVideoSurface()) SDL_Flip(screen);
}
// The window is not opened resizable yet, so there is no new size to follow.
void reset_video_mode(int, int) {}
