// Writes the ready-made character "Tester" with a small world into the working
// directory, so that the game can be played before characters can be created.
#include <cstdio>

#include "support/fixture_character.h"

int main() {
  if (!harness::write_fixture_directory("Tester")) {
    std::fprintf(stderr, "tarnveld_fixture: the character could not be written\n");
    return 1;
  }
  std::printf("tarnveld_fixture: wrote the character TESTER\n");
  return 0;
}
