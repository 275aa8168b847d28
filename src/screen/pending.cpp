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

// Without the pictures the texture surface stays as made; windows draw no texture.
void load_interface_textures() {}
// Nothing reads the scheme until the windows are built.
void build_colour_scheme() {}
// --- tile sheet services used when the terrain table is rebuilt ---
#include <cstdint>

#include "screen/sprites.h"

// No sheet is loaded yet, so there is nothing to reload, tint or derive.
void load_tiles() {}
void derive_tile_variants() {}
void tint_tile_cell(int, int, uint32_t, int, uint32_t, int) {}

// --- pictures and bevelled boxes of the map header ---
#include <cstdint>

#include "screen/sprites.h"
#include "screen/window.h"

int picture_outline = 0;
// No pictures are drawn until the sheets and pictures are built.
void show_picture(const char*, int, int) {}
// Windows draw no boxes until they are built.
void draw_bevel_box(int, int, int, int, uint32_t) {}

#include "screen/logs.h"
#include "screen/messages.h"

// No prompt can be answered before the message window exists; the game goes on.
void more_pause() {}
// Debug logging is off until the logs are built.
void debug_log(const char*, const char*) {}
#include "screen/audio.h"

// Silence until the mixer is built: no caller waits on a sound.
void play_sound(const char*, int) {}
