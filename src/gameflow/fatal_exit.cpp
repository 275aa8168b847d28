#include "gameflow/fatal_exit.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screen/audio.h"

namespace {
constexpr std::size_t fatal_message_max = 100;
}

void fatal_exit(const char* message) {
  char text[fatal_message_max + 1] = {};
  if (message) std::strncpy(text, message, fatal_message_max);
  if (text[0]) std::fprintf(stderr, "Tarnveld: %s\n", text);
  close_audio();
  std::fflush(nullptr);
  std::exit(text[0] ? EXIT_FAILURE : EXIT_SUCCESS);
}
