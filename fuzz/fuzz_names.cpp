// "names.dat": the place-name index of every world block, read at entry and
// read back by every place-name look-up.
#include <sys/stat.h>

#include "fuzz_support.h"
#include "worldgen/worldgen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  mkdir("NAMES", 0755);
  fuzz::write_file("NAMES/names.dat", data, size);
  build_name_parts();
  load_names_file("NAMES");
  char name[64];
  for (int y = -64; y <= 2048 + 64; y += 61) {
    for (int x = -64; x <= 3072 + 64; x += 97) {
      place_name_at(x, y, 0, name, sizeof name);
      place_name_at(x, y, 1, name, sizeof name);
    }
  }
  return 0;
}
