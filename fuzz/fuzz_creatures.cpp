// The creature file and the creature templates, changed by the input: map
// entry gives slots, single slots and templates are read and loaded, and the
// map save writes them back. A whole zoom with them changed is
// fuzz_map_change's.
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "fuzz_character_dir.h"
#include "fuzz_support.h"

namespace {
const char* const files[] = {".CRS", "CONSTANT.CRE"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!fuzz::enter_patched(data, size, files, true)) return 0;
  for (int id : {-1, 0, 600, 999, 1000, 1001, 1099, 1101, 5000}) read_creature(id);
  for (int id : {600, 1000, 1001, 4000}) load_creature(id);
  find_creature_by_sotu(1000);
  save_map_creatures();
  return 0;
}
