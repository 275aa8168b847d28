// "eastm.dat" and "eastf.dat": the personal-name lists, read at every draw.
#include <cstdlib>
#include <cstring>

#include "core/game_file_checks.h"
#include "creatures/creatures.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::write_file("eastm.dat", data, size);
  fuzz::write_file("eastf.dat", data, size);
  char why[400];
  game_files_are_sound(why, sizeof why);
  for (int draw = 0; draw < 20; ++draw) {
    // A name always ends within its 30-byte buffer.
    if (std::strlen(random_personal_name(draw % 2 ? 'F' : 'M')) > 29) std::abort();
  }
  return 0;
}
