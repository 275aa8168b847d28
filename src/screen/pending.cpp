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

// --- message window state used by the prompts and the game loop ---
#include "screen/messages.h"

uint8_t message_line_count = 0;
MessagePen message_end = {0, 0};
uint8_t fade_old_messages = 0;
int more_prompt_off = 0;
// No message is remembered yet, so every message shows.
void forget_last_message() {}

// --- side panel used by the game loop and timed activities ---
#include "core/game_clock.h"
#include "screen/side_panel.h"

int work_picture_shown = 0;
// The real refresh carries the clock's minutes into hours; without it the
// hours would never advance.
void refresh_side_panel() { normalize_clock(); }
void show_command_line(const char*) {}
void show_repeat(int) {}
void fill_status_values() {}
void draw_nutrition_box(int) {}
