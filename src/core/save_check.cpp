// Telling a damaged save from a whole one before anything of it is used: a
// save file or object file of the wrong size, a version word no version of the
// game wrote, or a number that is not finite. Such a save is refused as it
// stands; it is never "brought up to date", which would write over what is
// left of it.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/character_files.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/save_versions.h"

namespace {

struct FileCheck {
  char path[512];
  const char* name;  // the base name, for the message
  bool exists;
  long size;
};

bool look_at(FileCheck& f, const char* suffix) {
  if (!character_stem_path(f.path, sizeof f.path, suffix)) return false;
  const char* slash = std::strrchr(f.path, '/');
  f.name = slash != nullptr ? slash + 1 : f.path;
  struct stat st;
  f.exists = stat(f.path, &st) == 0;
  f.size = f.exists ? static_cast<long>(st.st_size) : -1;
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
