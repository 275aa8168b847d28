// Writes the sums list of the game files that any bytes fit (the font and the
// palette) into the game directory, after the generators have made them.
#include <cstdio>

#include "core/asset_sums.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_asset_sums GAME_DIRECTORY\n");
    return 2;
  }
  return write_asset_sums(argv[1]) ? 0 : 1;
}
