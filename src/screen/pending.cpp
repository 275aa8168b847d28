// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "screen/audio.h"

// No mixer is opened until the audio is built, so there is nothing to close.
void close_audio() {}

#include "screen/sky_and_date.h"

// Nothing is drawn above the map view yet.
void draw_date_time() {}
void draw_sky() {}
// The compass shows no sound marks until it is built.
void sound_direction_indicator(int, int) {}

// --- side panel and sky box, used by the map view ---
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"

int screen_value = 0;
// The sky box is not drawn yet, so there is nothing to forget.
void force_sky_redraw() {}

#include "screen/audio.h"

// Silence until the mixer is built: no caller waits on a sound.
void play_sound(const char*, int) {}


// --- notes, panel redraw and the loading box used by map entry ---
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"

void redraw_game_screen() {}
void show_loading_map(int) {}
// The sound switch and the position of the next sound, until the audio is built.
#include "screen/audio.h"

int sound_on = 1;
void set_sound_position(int, int) {}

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

// --- effect channels stopped by timed activities ---
#include "screen/audio.h"

// Nothing plays until the mixer is built.
void halt_effect_channels() {}

// --- heading, map fade and sound used by the game loop and start-up ---
#include "screen/audio.h"
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"

// Nothing is drawn or heard until the panel and the mixer are built.
void draw_heading() {}
void fade_map_area() {}
void open_audio() {}
void play_intro_music() {}
void sound_init() {}
void stop_music() {}
void update_ambience() {}
void set_ambient_loop(const char*) {}
