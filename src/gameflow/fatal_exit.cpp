#include "gameflow/fatal_exit.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/platform.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"

namespace {
constexpr std::size_t fatal_message_max = 100;

bool screen_is_open() { return graphics_initialised && live_screen_surface(); }

// How often the wait looks at the queue and for an end signal.
constexpr int queue_look_ms = 10;

// Any key goes on; so does closing the window, or the player could not leave.
// An end signal ends it at once: nobody may be there to press a key, and
// nothing is saved on this road anyway.
void wait_for_any_key() {
  SDL_Event event;
  for (;;) {
    if (take_end_signal()) return;
    if (SDL_PollEvent(&event)) {
      if (event.type == SDL_KEYDOWN || event.type == SDL_QUIT) return;
      continue;
    }
    input_queue_empty();
    wait_ms(queue_look_ms);
  }
}

void show_on_screen(const char* text) {
  flips_suppressed = 0;  // a screen half-composed when the failure came must not hide the message
  clear_screen();
  uint32_t white = colour_white();
  draw_text(10, 10, text, white, 0);
  draw_text(10, 30, "Thank you for playing The Tarnveld.", white, 0);
  draw_text(10, 80, "Press a key ... ", white, 0);
  flip_screen();
  wait_for_any_key();
  clear_screen();
}
}  // namespace

void (*fatal_exit_handler)(const char* message) = nullptr;

void fatal_exit(const char* message) {
  if (fatal_exit_handler) fatal_exit_handler(message);
  char text[fatal_message_max + 1] = {};
  if (message) std::strncpy(text, message, fatal_message_max);
  if (text[0]) std::fprintf(stderr, "Tarnveld: %s\n", text);
  if (text[0] && screen_is_open()) show_on_screen(text);
  close_audio();
  std::fflush(nullptr);
  std::exit(text[0] ? EXIT_FAILURE : EXIT_SUCCESS);
}

void end_program_unseen(const char* message) {
  if (fatal_exit_handler) fatal_exit_handler(message);
  const bool failed = message && message[0];
  if (failed) std::fprintf(stderr, "Tarnveld: %s\n", message);
  close_audio();
  std::fflush(nullptr);
  std::exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
}
