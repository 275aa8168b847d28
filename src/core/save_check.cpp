// Telling a damaged save from a whole one before anything of it is used: a
// file that differs from the size and sum the last save recorded, or (for a
// file without a known sum) a file of a size the game never writes, a save
// or object file with a version word no version of the game wrote, or a
// number that is not finite or beyond any the game uses. Such a save is refused as it stands; it is never
// "brought up to date", which would write over what is left of it.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "core/character_files.h"
#include "core/file_sums.h"
#include "core/file_utils.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/save_journal.h"
#include "core/save_versions.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "wilderness/plant_knowledge.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/zoom_store.h"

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

constexpr char cannot_be_read[] = "cannot be read";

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
bool matches_its_sum(const FileSum& s, bool read_it, char* fault, std::size_t size) {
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
  if (!file_can_be_read(f.path)) {
    std::snprintf(fault, size, "%s", cannot_be_read);
    return false;
  }
  if (!read_it) return true;
  int64_t bytes = 0;
  uint64_t sum = 0;
  if (!sum_file(f.path, bytes, sum) || bytes != s.size || sum != s.sum) {
    std::snprintf(fault, size, "its bytes are not those the last save wrote");
    return false;
  }
  return true;
}

// A file the game may not read is not called damaged: its bytes may be whole.
void tell(char* why, std::size_t size, const FileCheck& f, const char* fault) {
  const char* format = std::strcmp(fault, cannot_be_read) == 0
                           ? "!The file %s of this character %s. The character was not brought into the world, and "
                             "none of its files were changed."
                           : "!The file %s of this character is damaged (%s). The character was not brought into the "
                             "world, and none of its files were changed.";
  std::snprintf(why, size, format, f.name, fault);
}

bool is_known_version(int32_t version) {
  return version >= save_version_oldest_known && version <= save_version_current;
}

// Far beyond any weight, price, distance or fatigue the game reaches, and
// still whole as an int: the game turns these numbers into ints.
constexpr float float_field_limit = 1.0e9f;

bool usable(float v) { return std::isfinite(v) && std::fabs(v) <= float_field_limit; }

bool floats_usable(const PlayerRecord& r) {
  const float values[] = {r.distance_walked, r.fatigue, r.carried_weight, r.reserved_2772, r.outdoor_temperature};
  for (float v : values) {
    if (!usable(v)) return false;
  }
  return true;
}

// Fatigue and pain are percents (past 100 only on the way to death) that are
// summed and scaled by a speed into an int: a million is beyond any the game
// reaches and keeps that arithmetic whole.
constexpr int32_t penalty_limit = 1000000;

bool penalties_usable(const PlayerRecord& r) {
  return std::fabs(r.fatigue) <= static_cast<float>(penalty_limit) && r.total_pain >= -penalty_limit &&
         r.total_pain <= penalty_limit;
}

bool floats_usable(const ObjectRecord& r) {
  return usable(r.Price) && usable(r.WT) && usable(r.full_weight) && usable(r.PricePerLbs);
}

// False with the reason when the save file is damaged; a missing one is left
// to the loader, whose message the player knows. `saved_with_sums` tells
// whether a save of this character wrote the save record.
bool save_file_is_sound(const FileCheck& f, bool& saved_with_sums, char* fault, std::size_t size) {
  saved_with_sums = false;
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
    std::snprintf(fault, size, "%s", cannot_be_read);
    return false;
  }
  if (!is_known_version(record.save_version)) {
    std::snprintf(fault, size, "its version word %d is not one the game ever wrote", record.save_version);
    return false;
  }
  if (!floats_usable(record) || !penalties_usable(record)) {
    std::snprintf(fault, size, "it holds a number that is not finite or out of any range");
    return false;
  }
  saved_with_sums = record.saved_with_sums != 0;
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
    std::snprintf(fault, size, "%s", cannot_be_read);
    return false;
  }
  static ObjectRecord rows[512];
  bool sound = true;
  int row = 0;
  for (std::size_t got; sound && (got = std::fread(rows, sizeof rows[0], std::size(rows), file)) > 0;) {
    for (std::size_t i = 0; i < got && sound; ++i, ++row) {
      if (floats_usable(rows[i])) continue;
      std::snprintf(fault, size, "object row %d holds a number that is not finite or out of any range", row);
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

// The creature file holds whole records; a torn last one is cut off on entry
// and reported, but an empty file is one the game never writes.
bool creature_file_is_sound(const FileCheck& f, char* fault, std::size_t size) {
  if (!f.exists || f.size >= static_cast<long>(sizeof(CreatureRecord))) return true;
  std::snprintf(fault, size, "it holds %ld bytes, less than one creature", f.size);
  return false;
}

bool cell_in_world(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < WORLD_WIDTH && y < WORLD_HEIGHT; }

// The local-map store: every entry of the index names no cell or a cell of
// the world, and the map it numbers is that cell's. Records past the index
// (a save cut short between the two) get their entries back on entry; fewer
// records than entries mean maps are lost.
bool store_is_sound(const FileCheck& maps, const FileCheck& index, const FileCheck*& named, char* fault,
                    std::size_t size) {
  named = &maps;
  if (!maps.exists || !index.exists) return true;
  long records = maps.size / static_cast<long>(sizeof(ZoomMapRecord));
  long entries = index.size / static_cast<long>(sizeof(ZoomIndexEntry));
  if (records < entries) {
    std::snprintf(fault, size, "it holds %ld maps and its index names %ld", records, entries);
    return false;
  }
  std::FILE* index_file = std::fopen(index.path, "rb");
  std::FILE* maps_file = std::fopen(maps.path, "rb");
  bool sound = index_file != nullptr && maps_file != nullptr;
  if (!sound) std::snprintf(fault, size, "it cannot be read");
  for (long n = 1; sound && n < entries; ++n) {
    ZoomIndexEntry e;
    int32_t cell[2];
    sound = std::fseek(index_file, n * static_cast<long>(sizeof e), SEEK_SET) == 0 &&
            std::fread(&e, sizeof e, 1, index_file) == 1 &&
            std::fseek(maps_file, n * static_cast<long>(sizeof(ZoomMapRecord)), SEEK_SET) == 0 &&
            std::fread(cell, sizeof cell, 1, maps_file) == 1;
    if (!sound) {
      std::snprintf(fault, size, "it cannot be read");
    } else if (e.reserved != 0 || !(cell_in_world(e.world_x, e.world_y) || (e.world_x == -1 && e.world_y == -1))) {
      named = &index;
      std::snprintf(fault, size, "its entry %ld names no cell of the world", n);
      sound = false;
    } else if (e.world_x != -1 && (cell[0] != e.world_x || cell[1] != e.world_y)) {
      std::snprintf(fault, size, "map %ld is not the one its index ZOOMINDEX.DAT names", n);
      sound = false;
    }
  }
  if (index_file != nullptr) std::fclose(index_file);
  if (maps_file != nullptr) std::fclose(maps_file);
  return sound;
}

// The files without a known sum, by what the game ever writes.
bool unsummed_files_are_sound(char* why, std::size_t size) {
  char fault[160];
  for (const SizeRule& rule : size_rules) {
    FileCheck f;
    if (known_sum_of(rule.name) != nullptr || !look_at_name(f, rule.name) || !f.exists) continue;
    if (size_is_sound(f, rule, fault, sizeof fault)) continue;
    tell(why, size, f, fault);
    return false;
  }
  FileCheck creatures;
  if (look_at(creatures, ".CRS") && known_sum_of(creatures.name) == nullptr &&
      !creature_file_is_sound(creatures, fault, sizeof fault)) {
    tell(why, size, creatures, fault);
    return false;
  }
  FileCheck maps, index;
  const FileCheck* named = nullptr;
  if (look_at_name(maps, "ZOOMMAPS.DAT") && look_at_name(index, "ZOOMINDEX.DAT") &&
      (known_sum_of(maps.name) == nullptr || known_sum_of(index.name) == nullptr) &&
      !store_is_sound(maps, index, named, fault, sizeof fault)) {
    tell(why, size, *named, fault);
    return false;
  }
  return true;
}

// Every file with a known sum against it: sizes first, so that a cut or
// missing file is named without reading the others.
bool summed_files_are_sound(char* why, std::size_t size) {
  char fault[160];
  for (bool with_sums : {false, true}) {
    for (const FileSum& s : known_sums()) {
      if (!s.known || matches_its_sum(s, with_sums, fault, sizeof fault)) continue;
      FileCheck f;
      look_at_name(f, s.name.c_str());
      tell(why, size, f, fault);
      return false;
    }
  }
  return true;
}

// A file of the character that is there but may not be read is named as
// such before any check calls its bytes wrong.
bool every_file_can_be_read(char* why, std::size_t size) {
  for (const std::string& name : character_file_names(character_stem)) {
    FileCheck f;
    if (!look_at_name(f, name.c_str()) || !f.exists || file_can_be_read(f.path)) continue;
    tell(why, size, f, cannot_be_read);
    return false;
  }
  return true;
}

// A character whose save wrote the record is never entered without it: its
// files could then be any character's, checked for their sizes only.
bool record_there_if_saved_with_it(bool saved_with_sums, char* why, std::size_t size) {
  if (!known_sums().empty() || !saved_with_sums) return true;
  std::snprintf(why, size,
                "!The save record %s of this character is missing, and the character was saved with it. The "
                "character was not brought into the world, and none of its files were changed.",
                save_journal_name);
  return false;
}

}  // namespace

bool character_save_is_sound(char* why, std::size_t size) {
  FileCheck save, objects;
  if (!look_at(save, ".TRS") || !look_at(objects, ".OBJ")) return true;
  char fault[160];
  if (!every_file_can_be_read(why, size)) return false;
  if (!summed_files_are_sound(why, size) || !unsummed_files_are_sound(why, size)) return false;
  bool saved_with_sums = false;
  if (!save_file_is_sound(save, saved_with_sums, fault, sizeof fault)) {
    tell(why, size, save, fault);
    return false;
  }
  if (!record_there_if_saved_with_it(saved_with_sums, why, size)) return false;
  if (!object_file_is_sound(objects, fault, sizeof fault)) {
    tell(why, size, objects, fault);
    return false;
  }
  return true;
}
