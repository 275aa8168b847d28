// "TARNVELD.HSC": the nine ancestors, read, entered into and shown after a death or
// from the main menu.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "gameflow/ancestors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::write_file("TARNVELD.HSC", data, size);
  read_ancestors_file();
  for (int r = 1; r <= ancestor_rows_stored; ++r) {
    if (!std::memchr(ancestors_table[r].name, 0, sizeof ancestors_table[r].name)) std::abort();
    if (!std::memchr(ancestors_table[r].cause, 0, sizeof ancestors_table[r].cause)) std::abort();
  }
  // The death just passed scores as the first row read, so it is entered somewhere.
  ancestors_table[0] = ancestors_table[1];
  fuzz::push_key(SDLK_SPACE, ' ');
  ancestors_screen(1);
  fuzz::push_key(SDLK_SPACE, ' ');
  ancestors_screen(0);
  return 0;
}
