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

// --- side panel, sky box, more-prompt and showing the map view, used by the map view ---
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"
#include "screen/snapshots.h"
#include "screen/draw.h"
#include "screen/window.h"

int screen_value = 0;
// The sky box is not drawn yet, so there is nothing to forget.
void force_sky_redraw() {}
// Without the message window there is no prompt to wait on.
void more_pause() {}
// The composed view goes to its place on the screen and is shown.
void show_map_view() {
  blit_map_view();
  flip_screen();
}
