// Opening and closing the mixer, the start-up's sound set-up, and the loading
// screen's status line.
#include <SDL.h>

#include <cstdio>

#include "core/keys.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "gameflow/gameflow.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/mixer.h"

// Until the setup is read everything is on, as the setup's own defaults are.
int sound_on = 1;
int music_on = 1;
int ambient_on = 1;
int movement_sounds_on = 1;
int audio_open = 0;
int audio_failure_told = 0;

namespace {
constexpr int mixer_frequency = 22050;
constexpr int mixer_chunk_bytes = 2048;
constexpr int stereo = 2;
constexpr uint32_t failure_pause_ms = 3000;
constexpr int poll_step_ms = 50;

// Why SDL started without a sound driver, as SDL said it then: by the time the
// mixer is opened, SDL's own error text has been cleared by later calls.
char audio_start_failure[128] = "";

// SDL's reason for the failure just now, else the one it gave at start-up.
const char* audio_failure_reason() {
  const char* now = SDL_GetError();
  return now != nullptr && now[0] != '\0' ? now : audio_start_failure;
}

// Shows the failure a moment: a key cuts it short, and a run with no player at
// the keys goes on by itself instead of waiting for ever.
void pause_briefly_for_key() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // nobody can read it
  uint32_t start = ticks_ms();
  while (ticks_ms() - start < failure_pause_ms) {
    if (poll_key()) return;
    wait_ms(poll_step_ms);
  }
}
}  // namespace

void open_audio() {
  if (mixer->open(mixer_frequency, AUDIO_S16LSB, stereo, mixer_chunk_bytes) != 0) {
    sound_on = 0;
    // Every return to the main menu tries the device again; the player hears
    // of its failure once a run, not over the game screen at every quit.
    if (audio_failure_told) return;
    audio_failure_told = 1;
    const char* reason = audio_failure_reason();
    if (reason[0] != '\0') {
      std::fprintf(stderr, "Tarnveld: no audio device (%s); the game goes on silent\n", reason);
    } else {
      std::fprintf(stderr, "Tarnveld: no audio device; the game goes on silent\n");
    }
    show_status_line("Could not open audio! -- Press a key to continue --");
    pause_briefly_for_key();
    return;
  }
  mixer->allocate_channels(mixer_channel_count);
  audio_open = 1;
}

void sound_init() {
  read_setup(0);
  if (!sound_on) return;
  if (!audio_open) {
    show_status_line("Sound init ...");
    open_audio();
  }
  if (sound_on) load_sound_table();
}

void close_audio() {
  if (!sound_on || !audio_open) return;
  mixer->close();
  audio_open = 0;
}

void remember_audio_start_failure(const char* reason) {
  copy_text(audio_start_failure, sizeof audio_start_failure, reason != nullptr ? reason : "");
}

// The strip is blanked across the screen: a longer line before (the notice
// that audio could not be opened runs past x 400) must not show beside it.
void show_status_line(const char* text) {
  fill_rect(5, 30, screen_width - 6, 40, 0);
  draw_text(10, 30, text, colour_grey(), 0);
  flip_screen();
}

void loading_twinkle() {
  int y = 20 + random_below(580);
  int x = random_below(800);
  put_pixel(x, y, colour_grey());
}
