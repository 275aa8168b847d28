// "linedist.arr": the length factor of every ray, read for each sight radius
// and used by the field of vision.
#include "core/game_file_checks.h"
#include "core/player_record.h"
#include "fuzz_support.h"
#include "world/vision.h"

namespace {
// Rays cast as the field of vision casts them, without its sweep of the whole map.
void cast_rays() { line_of_sight(1000, 700, 1019, 710, 2); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::write_file("linedist.arr", data, size);
  char why[400];
  game_files_are_sound(why, sizeof why);
  try {
    build_ray_patterns();
    for (int radius : {1, 13, 20, 40}) {
      read_ray_lengths(radius);
      cast_rays();
    }
    for (int hour : {0, 12}) {
      update_view_distance(hour);
      cast_rays();
    }
  } catch (const fuzz::FatalExit&) {
  }
  return 0;
}
