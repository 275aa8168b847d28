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
#include "screen/logs.h"
#include "screen/messages.h"

// No prompt can be answered before the message window exists; the game goes on.
void more_pause() {}
// Debug logging is off until the logs are built.
void debug_log(const char*, const char*) {}
#include "screen/audio.h"

// Silence until the mixer is built: no caller waits on a sound.
void play_sound(const char*, int) {}
