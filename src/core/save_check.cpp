// Telling a damaged save from a whole one before anything of it is used: a
// file that differs from the size and sum the last save recorded, or (for a
// file without a known sum) a file of a size the game never writes, a save
// or object file with a version word no version of the game wrote, or a
// number that is not finite. Such a save is refused as it stands; it is never
// "brought up to date", which would write over what is left of it.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/character_files.h"
#include "core/file_sums.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/save_versions.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "wilderness/plant_knowledge.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/markers.h"

namespace {

struct FileCheck {
  char path[512];
  const char* name;  // the base name, for the message
  bool exists;
  long size;
};

void look_at_path(FileCheck& f) {
  const char* slash = std::strrchr(f.path, '/');
  f.name = slash != nullptr ? slash + 1 : f.path;
  struct stat st;
  f.exists = stat(f.path, &st) == 0;
  f.size = f.exists ? static_cast<long>(st.st_size) : -1;
}

bool look_at(FileCheck& f, const char* suffix) {
  if (!character_stem_path(f.path, sizeof f.path, suffix)) return false;
  look_at_path(f);
  return true;
}

bool look_at_name(FileCheck& f, const char* name) {
  int n = std::snprintf(f.path, sizeof f.path, "%s/%s", character_stem, name);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof f.path) return false;
  look_at_path(f);
  return true;
}

// The sizes the game writes its files in: exactly one size, or whole rows up
// to a most. Files not named here (the save, object and creature files, the
// local-map store, the texts) have checks of their own.
struct SizeRule {
  const char* name;
  long row;   // bytes of one row
  long rows;  // the rows of a whole file
  bool exact;
};
constexpr long crdata_bytes = static_cast<long>(sizeof(CrdataEntry)) * WORLD_CRDATA_ROWS;
const SizeRule size_rules[] = {
    {.name = "CONSTANT.OBJ", .row = sizeof(ObjectRecord), .rows = kObjectKindCount, .exact = true},
    {.name = "CONSTANT.CRE", .row = sizeof(CreatureRecord), .rows = creature_template_rows, .exact = false},
    {.name = "kulttuuri.dat", .row = sizeof culture_map, .rows = 1, .exact = true},
    {.name = "EXTRAMARKER.DAT", .row = sizeof area_effect_table, .rows = 1, .exact = true},
    {.name = "WORLD.DAT", .row = LAYER_CELLS, .rows = 1, .exact = true},
    {.name = "WORLD.PLM", .row = LAYER_CELLS, .rows = 1, .exact = true},
    {.name = "DATA.DAT", .row = crdata_bytes, .rows = 1, .exact = true},
    {.name = "BIGMAP.DAT", .row = crdata_bytes, .rows = 1, .exact = true},
    {.name = "ZOOMMAP.DAT", .row = crdata_bytes, .rows = 1, .exact = true},
    {.name = "HERBLORE.DAT", .row = sizeof(PlantKnowledge), .rows = plant_knowledge_rows, .exact = false},
    {.name = "MARKER.DAT", .row = sizeof marker_table, .rows = 1, .exact = true},
};

bool size_is_sound(const FileCheck& f, const SizeRule& rule, char* fault, std::size_t size) {
  long whole = rule.row * rule.rows;
  bool sound = rule.exact ? f.size == whole : f.size % rule.row == 0 && f.size <= whole;
  if (!sound) std::snprintf(fault, size, "it holds %ld bytes, which the game never writes", f.size);
  return sound;
}

const FileSum* known_sum_of(const char* name) {
  for (const FileSum& s : known_sums()) {
    if (s.name == name && s.known) return &s;
  }
  return nullptr;
}

// False with the reason when the file differs from what the last save recorded.
bool matches_its_sum(const FileSum& s, char* fault, std::size_t size) {
  FileCheck f;
  if (!look_at_name(f, s.name.c_str())) return true;
  if (!f.exists) {
    std::snprintf(fault, size, "it is missing");
    return false;
  }
  if (f.size != s.size) {
    std::snprintf(fault, size, "it holds %ld bytes, and the last save left %lld", f.size,
                  static_cast<long long>(s.size));
    return false;
  }
  int64_t bytes = 0;
  uint64_t sum = 0;
  if (!sum_file(f.path, bytes, sum) || bytes != s.size || sum != s.sum) {
    std::snprintf(fault, size, "its bytes are not those the last save wrote");
    return false;
  }
  return true;
}

void tell(char* why, std::size_t size, const FileCheck& f, const char* fault) {
  std::snprintf(why, size,
                "!The file %s of this character is damaged (%s). The character was not brought into the world, "
                "and none of its files were changed.",
                f.name, fault);
}

bool is_known_version(int32_t version) {
  return version >= save_version_oldest_known && version <= save_version_current;
}

bool floats_finite(const PlayerRecord& r) {
  const float values[] = {r.distance_walked, r.fatigue, r.carried_weight, r.reserved_2772, r.outdoor_temperature};
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

bool floats_finite(const ObjectRecord& r) {
  return std::isfinite(r.Price) && std::isfinite(r.WT) && std::isfinite(r.full_weight) && std::isfinite(r.PricePerLbs);
}

// False with the reason when the save file is damaged; a missing one is left
// to the loader, whose message the player knows.
bool save_file_is_sound(const FileCheck& f, char* fault, std::size_t size) {
  if (!f.exists) return true;
  if (f.size != static_cast<long>(sizeof(PlayerRecord))) {
    std::snprintf(fault, size, "it holds %ld bytes instead of %zu", f.size, sizeof(PlayerRecord));
    return false;
  }
  PlayerRecord record;
  std::FILE* file = std::fopen(f.path, "rb");
  bool read = file != nullptr && std::fread(&record, sizeof record, 1, file) == 1;
  if (file != nullptr) std::fclose(file);
  if (!read) {
    std::snprintf(fault, size, "it cannot be read");
    return false;
  }
  if (!is_known_version(record.save_version)) {
    std::snprintf(fault, size, "its version word %d is not one the game ever wrote", record.save_version);
    return false;
  }
  if (!floats_finite(record)) {
    std::snprintf(fault, size, "it holds a number that is not finite");
    return false;
  }
  return true;
}

bool object_file_is_sound(const FileCheck& f, char* fault, std::size_t size) {
  constexpr long whole = static_cast<long>(sizeof(ObjectRecord)) * kUniqueObjectCount;
  if (!f.exists) return true;
  if (f.size != whole) {
    std::snprintf(fault, size, "it holds %ld bytes instead of %ld", f.size, whole);
    return false;
  }
  std::FILE* file = std::fopen(f.path, "rb");
  if (file == nullptr) {
    std::snprintf(fault, size, "it cannot be read");
    return false;
  }
  static ObjectRecord rows[512];
  bool sound = true;
  int row = 0;
  for (std::size_t got; sound && (got = std::fread(rows, sizeof rows[0], std::size(rows), file)) > 0;) {
    for (std::size_t i = 0; i < got && sound; ++i, ++row) {
      if (floats_finite(rows[i])) continue;
      std::snprintf(fault, size, "object row %d holds a number that is not finite", row);
      sound = false;
    }
  }
  if (sound && row != kUniqueObjectCount) {
    std::snprintf(fault, size, "it cannot be read");
    sound = false;
  }
  std::fclose(file);
  return sound;
}

}  // namespace

bool character_save_is_sound(char* why, std::size_t size) {
  FileCheck save, objects;
  if (!look_at(save, ".ZAS") || !look_at(objects, ".OBJ")) return true;
  char fault[160];
  for (const FileSum& s : known_sums()) {
    if (!s.known || matches_its_sum(s, fault, sizeof fault)) continue;
    FileCheck f;
    look_at_name(f, s.name.c_str());
    tell(why, size, f, fault);
    return false;
  }
  for (const SizeRule& rule : size_rules) {
    FileCheck f;
    if (known_sum_of(rule.name) != nullptr || !look_at_name(f, rule.name) || !f.exists) continue;
    if (size_is_sound(f, rule, fault, sizeof fault)) continue;
    tell(why, size, f, fault);
    return false;
  }
  if (!save_file_is_sound(save, fault, sizeof fault)) {
    tell(why, size, save, fault);
    return false;
  }
  if (!object_file_is_sound(objects, fault, sizeof fault)) {
    tell(why, size, objects, fault);
    return false;
  }
  return true;
}
