// A small fixture world around world cell (1000, 700): forest with a lake, a
// lone pond, an island, a village and a few other sites, one culture block,
// a remembered patch and a few world entries.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fixture {

constexpr int WORLD_CELLS = 3073 * 2049;
constexpr int CENTRE_X = 1000;
constexpr int CENTRE_Y = 700;

struct FixtureWorld {
  std::vector<uint8_t> terrain;   // as "WORLD.DAT"
  std::vector<uint8_t> memory;    // as "WORLD.PLM"
  std::vector<uint8_t> entries;   // as "DATA.DAT", 10,000 rows of 36 bytes
  std::vector<uint8_t> cultures;  // as "kulttuuri.dat", 64 x 96
};

const FixtureWorld& fixture_world();

// Writes "WORLD.DAT", "WORLD.PLM", "DATA.DAT" and "kulttuuri.dat" of the
// fixture world into the directory, made if missing, and a creature file of
// free slots named for the directory (as a character's directory is).
bool write_world_files(const char* character_dir);

// Writes raw bytes as a whole file (for damaged and short files in tests).
bool write_bytes(const char* path, const void* data, std::size_t size);

}  // namespace fixture

namespace fixture {

// The fixture character of the harness with the world files of the fixture
// world in its directory. False when a file could not be written.
bool write_fixture_character_with_world(const char* name = "Tester");

}  // namespace fixture
