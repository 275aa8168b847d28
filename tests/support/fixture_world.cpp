/*
 * Builds the fixture world's byte images once and writes them as raw files. build paints a forest
 * map row by row at 3073 cells a row, copies an 11 by 11 patch of it into the remembered map,
 * marks two culture cells and fills three 36-byte entries. fixture_world keeps the result in a
 * function-local static that every caller shares.
 */
#include "fixture_world.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "support/fixture_character.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace fixture {

namespace {

// Row-major order: (1000, 700) is byte 700 * 3073 + 1000 = 2152100.
void put(std::vector<uint8_t>& layer, int x, int y, uint8_t code) { layer[y * 3073 + x] = code; }

void put_entry(std::vector<uint8_t>& entries, int row, uint16_t x, uint16_t y, uint8_t type, int32_t data) {
  // Bytes not written here stay zero from the buffer's fill, and the count is always 1.
  uint8_t* e = &entries[row * 36];
  std::memcpy(e + 0, &x, 2);
  std::memcpy(e + 2, &y, 2);
  e[4] = type;
  uint16_t count = 1;
  std::memcpy(e + 8, &count, 2);
  std::memcpy(e + 12, &data, 4);
}

FixtureWorld build() {
  FixtureWorld w;
  w.terrain.assign(WORLD_CELLS, terrain_coniferous_forest);  // conifer forest everywhere
  w.memory.assign(WORLD_CELLS, terrain_unexplored);
  w.entries.assign(10000 * 36, 0);
  w.cultures.assign(64 * 96, CULTURE_NONE);
  for (int y = 698; y <= 701; ++y)
    for (int x = 1003; x <= 1006; ++x) put(w.terrain, x, y, terrain_water_182);  // a lake east of the centre
  put(w.terrain, 990, 690, terrain_water_183);                                   // a lone pond
  put(w.terrain, 1020, 700, terrain_hill);                                       // a hill island in the sea
  // Sea goes on the four straight neighbours only; the diagonals stay forest.
  for (int d : {-1, 1}) {
    put(w.terrain, 1020 + d, 700, terrain_sea_180);
    put(w.terrain, 1020, 700 + d, terrain_sea_180);
  }
  put(w.terrain, 999, 702, terrain_grove);       // grove
  put(w.terrain, 1000, 705, terrain_village);    // village
  put(w.terrain, 1001, 700, terrain_open_mire);  // open mire
  // The remembered patch is x 995 to 1005 and y 695 to 705, so the pond at (990, 690) and the
  // island stay unexplored.
  for (int y = 695; y <= 705; ++y)
    for (int x = 995; x <= 1005; ++x) put(w.memory, x, y, w.terrain[y * 3073 + x]);
  // One culture byte covers each 32 by 32 block, with 96 blocks to a row: (1000, 700) is 21 * 96 +
  // 31 = 2047 and (1000, 705) is 22 * 96 + 31 = 2143.
  w.cultures[(700 >> 5) * 96 + (1000 >> 5)] = 6;  // the koivulais live here
  w.cultures[(705 >> 5) * 96 + (1000 >> 5)] = 6;
  put_entry(w.entries, 0, 1010, 710, entry_group, 605);  // a world event
  put_entry(w.entries, 1, 1002, 699, entry_group, 605);
  put_entry(w.entries, 2, 1001, 690, entry_group, 612);
  return w;
}

}  // namespace

const FixtureWorld& fixture_world() {
  static const FixtureWorld world = build();
  return world;
}

bool write_bytes(const char* path, const void* data, std::size_t size) {
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return false;
  bool written = std::fwrite(data, 1, size, f) == size;
  // fclose is checked as well, because buffered bytes can fail to reach the file only at close;
  // both steps must succeed.
  return std::fclose(f) == 0 && written;
}

namespace {

// Free slots enough that map entry does not grow the file.
constexpr int fixture_creature_slots = 100;

bool write_empty_creature_file(const std::string& dir) {
  std::vector<uint8_t> slots(fixture_creature_slots * sizeof(CreatureRecord), 0);
  return write_bytes((dir + "/" + dir + ".CRS").c_str(), slots.data(), slots.size());
}

}  // namespace

bool write_world_files(const char* character_dir) {
  // A failed mkdir on an existing directory is ignored, and the first failed write stops the rest.
  mkdir(character_dir, 0755);
  const FixtureWorld& w = fixture_world();
  std::string dir = character_dir;
  return write_bytes((dir + "/WORLD.DAT").c_str(), w.terrain.data(), w.terrain.size()) &&
         write_bytes((dir + "/WORLD.PLM").c_str(), w.memory.data(), w.memory.size()) &&
         write_bytes((dir + "/DATA.DAT").c_str(), w.entries.data(), w.entries.size()) &&
         write_bytes((dir + "/kulttuuri.dat").c_str(), w.cultures.data(), w.cultures.size()) &&
         write_empty_creature_file(dir);
}

bool write_fixture_character_with_world(const char* name) {
  return harness::write_fixture_character(name) && write_world_files(character_stem);
}

}  // namespace fixture
