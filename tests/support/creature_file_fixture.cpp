/*
 * Lays out a creature file of fixed-size CreatureRecord slots under the stem TESTER and reads
 * single slots back by their offset. write_creature_file sets the global character_stem, so
 * creature_file_name and creature_slot find the file only after it has run.
 */
#include "support/creature_file_fixture.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/player_record.h"
#include "core/text_utils.h"
#include "support/harness.h"

namespace harness {

void write_creature_file(int slots, int stored) {
  copy_text(character_stem, sizeof character_stem, "TESTER");
  mkdir(character_stem, 0755);
  std::vector<CreatureRecord> records(static_cast<std::size_t>(slots));
  // Zeroed byte by byte so that empty slots and any padding reach the file as zeros.
  std::memset(records.data(), 0, records.size() * sizeof(CreatureRecord));
  // A stored count above slots is cut to slots.
  for (int k = 0; k < stored && k < slots; ++k) records[static_cast<std::size_t>(k)] = stored_creature(k);
  std::string bytes(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(CreatureRecord));
  write_file(creature_file_name(), bytes);
}

std::string creature_file_name() { return std::string(character_stem) + "/" + character_stem + ".CRS"; }

CreatureRecord creature_slot(int k) {
  CreatureRecord record;
  std::memset(&record, 0, sizeof record);
  std::FILE* file = std::fopen(creature_file_name().c_str(), "rb");
  if (file == nullptr) return record;
  // A slot past the end reads short, and a partial read is wiped back to an empty record.
  if (std::fseek(file, static_cast<long>(k) * static_cast<long>(sizeof record), SEEK_SET) == 0 &&
      std::fread(&record, sizeof record, 1, file) != 1) {
    std::memset(&record, 0, sizeof record);
  }
  std::fclose(file);
  return record;
}

CreatureRecord stored_creature(int k) {
  CreatureRecord record;
  std::memset(&record, 0, sizeof record);
  record.body_class = 1;
  std::snprintf(record.kind_name, sizeof record.kind_name, "stored %d", k);
  record.SOTU = 1000 + k;
  return record;
}

}  // namespace harness
