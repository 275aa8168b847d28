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
