// Telling a damaged save from a whole one before anything of it is used: a
// file that differs from the size and sum the last save recorded, or (for a
// file without a known sum) a file of a size the game never writes, a save
// or object file with a version word no version of the game wrote, or a
// number that is not finite or beyond any the game uses. Such a save is refused as it stands; it is never
// "brought up to date", which would write over what is left of it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/character_file_table.h"
#include "core/character_files.h"
#include "core/checked_file_bytes.h"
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

// One file of the character as entry finds it: opened once, kept open while
// the check runs, and read once.
struct FileCheck {
  char path[512];
  const char* name;  // the base name, for the message
  bool exists;
  bool readable;  // a plain file that opens
  long size;
  int fd;  // -1 when missing or not readable
};

// The files looked at by this check, by base name; closed when it ends.
struct LookedFiles {
  std::vector<std::unique_ptr<FileCheck>> files;
  ~LookedFiles() {
    for (const auto& f : files) {
      if (f->fd >= 0) close(f->fd);
    }
  }
};

void look_at_path(FileCheck& f) {
  f.name = path_file_name(f.path);
  f.fd = -1;
  f.readable = false;
  struct stat st;
  f.exists = stat(f.path, &st) == 0;
  f.size = f.exists ? static_cast<long>(st.st_size) : -1;
  if (f.exists && S_ISREG(st.st_mode)) f.fd = open(f.path, O_RDONLY | O_CLOEXEC);
  f.readable = f.fd >= 0;
}

constexpr char cannot_be_read[] = "cannot be read";

// The file of that base name, looked at the first time it is asked for; null
// when its path does not fit.
FileCheck* look_at(LookedFiles& looked, const std::string& name) {
  for (const auto& f : looked.files) {
    if (name == f->name) return f.get();
  }
  auto f = std::make_unique<FileCheck>();
  int n = std::snprintf(f->path, sizeof f->path, "%s/%s", character_stem, name.c_str());
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof f->path) return nullptr;
  look_at_path(*f);
  looked.files.push_back(std::move(f));
  return looked.files.back().get();
}

// The save and the object file as the check read them, for the loader: the
// save in a record of its own, the objects straight into their table.
struct HeldFile {
  bool held;
  uint64_t sum;
};
PlayerRecord held_save;
HeldFile save_held = {};
HeldFile objects_held = {};

bool read_whole(const FileCheck& f, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = pread(f.fd, bytes + done, size - done, static_cast<off_t>(done));
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A save or object file of the one size the game writes is read here once.
void hold(const FileCheck* f, void* data, std::size_t size, HeldFile& held) {
  held = {};
  if (f == nullptr || !f->readable || f->size != static_cast<long>(size) || !read_whole(*f, data, size)) return;
  held.held = true;
  held.sum = check_sum_of_bytes(data, size);
}

bool size_is_sound(const FileCheck& f, const CharacterFile& rule, char* fault, std::size_t size) {
  long whole = rule.row_bytes * rule.rows;
  bool sound = rule.exact ? f.size == whole : f.size % rule.row_bytes == 0 && f.size <= whole;
  if (!sound) std::snprintf(fault, size, "it holds %ld bytes, which the game never writes", f.size);
  return sound;
}

const FileSum* known_sum_of(const char* name) {
  for (const FileSum& s : known_sums()) {
    if (s.name == name && s.known) return &s;
  }
  return nullptr;
}

// False with the reason when the file differs from what the last save
// recorded. A file the check holds for the loader is summed as it was read.
bool matches_its_sum(const FileSum& s, const FileCheck& f, const HeldFile* held, bool read_it, char* fault,
                     std::size_t size) {
  if (!f.exists) {
    std::snprintf(fault, size, "it is missing");
    return false;
  }
  if (f.size != s.size) {
    std::snprintf(fault, size, "it holds %ld bytes, and the last save left %lld", f.size,
                  static_cast<long long>(s.size));
    return false;
  }
  if (!f.readable) {
    std::snprintf(fault, size, "%s", cannot_be_read);
    return false;
  }
  if (!read_it) return true;
  uint64_t sum = 0;
  bool summed = true;
  const CharacterFile* rule = character_file_of(f.name, character_stem);
  if (held != nullptr && held->held) {
    sum = held->sum;
  } else if (rule != nullptr && rule->entry_loads && s.size > 0) {
    // Read whole once: the loader takes these same bytes.
    std::vector<uint8_t> bytes(static_cast<std::size_t>(s.size));
    summed = read_whole(f, bytes.data(), bytes.size());
    sum = check_sum_of_bytes(bytes.data(), bytes.size());
    if (summed && sum == s.sum) hold_checked_bytes(f.fd, std::move(bytes));
  } else {
    summed = sum_open_file(f.fd, f.path, s.size, sum);
  }
  if (!summed || sum != s.sum) {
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
  if (!save_held.held) {
    std::snprintf(fault, size, "%s", cannot_be_read);
    return false;
  }
  const PlayerRecord& record = held_save;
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
  if (!objects_held.held) {
    std::snprintf(fault, size, "%s", cannot_be_read);
    return false;
  }
  for (int row = 0; row < kUniqueObjectCount; ++row) {
    if (floats_usable(unique_object_table[row])) continue;
    std::snprintf(fault, size, "object row %d holds a number that is not finite or out of any range", row);
    return false;
  }
  return true;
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
bool unsummed_files_are_sound(LookedFiles& looked, char* why, std::size_t size) {
  char fault[160];
  for (const CharacterFile& rule : character_file_table()) {
    if (rule.row_bytes == 0 || known_sum_of(rule.name) != nullptr) continue;
    const FileCheck* f = look_at(looked, rule.name);
    if (f == nullptr || !f->exists || size_is_sound(*f, rule, fault, sizeof fault)) continue;
    tell(why, size, *f, fault);
    return false;
  }
  const FileCheck* creatures = look_at(looked, std::string(character_stem) + ".CRS");
  if (creatures != nullptr && known_sum_of(creatures->name) == nullptr &&
      !creature_file_is_sound(*creatures, fault, sizeof fault)) {
    tell(why, size, *creatures, fault);
    return false;
  }
  const FileCheck* maps = look_at(looked, "ZOOMMAPS.DAT");
  const FileCheck* index = look_at(looked, "ZOOMINDEX.DAT");
  const FileCheck* named = nullptr;
  if (maps != nullptr && index != nullptr &&
      (known_sum_of(maps->name) == nullptr || known_sum_of(index->name) == nullptr) &&
      !store_is_sound(*maps, *index, named, fault, sizeof fault)) {
    tell(why, size, *named, fault);
    return false;
  }
  return true;
}

const HeldFile* held_for(const std::string& name) {
  if (name == std::string(character_stem) + ".TRS") return &save_held;
  if (name == std::string(character_stem) + ".OBJ") return &objects_held;
  return nullptr;
}

// Every file with a known sum against it: sizes first, so that a cut or
// missing file is named without reading the others.
bool summed_files_are_sound(LookedFiles& looked, char* why, std::size_t size) {
  char fault[160];
  for (bool with_sums : {false, true}) {
    for (const FileSum& s : known_sums()) {
      const FileCheck* f = s.known ? look_at(looked, s.name) : nullptr;
      if (f == nullptr || matches_its_sum(s, *f, held_for(s.name), with_sums, fault, sizeof fault)) continue;
      tell(why, size, *f, fault);
      return false;
    }
  }
  return true;
}

// A file of the character that is there but may not be read is named as
// such before any check calls its bytes wrong.
bool every_file_can_be_read(LookedFiles& looked, char* why, std::size_t size) {
  for (const std::string& name : character_file_names(character_stem)) {
    const FileCheck* f = look_at(looked, name);
    if (f == nullptr || !f->exists || f->readable) continue;
    tell(why, size, *f, cannot_be_read);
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
  save_held = {};
  objects_held = {};
  char probe[512];
  if (!character_stem_path(probe, sizeof probe, ".TRS")) return true;
  LookedFiles looked;
  const FileCheck* save = look_at(looked, std::string(character_stem) + ".TRS");
  const FileCheck* objects = look_at(looked, std::string(character_stem) + ".OBJ");
  if (save == nullptr || objects == nullptr) return true;
  if (!every_file_can_be_read(looked, why, size)) return false;
  // The save and the objects are read once, for their sums, their checks and the loader.
  hold(save, &held_save, sizeof held_save, save_held);
  hold(objects, unique_object_table, sizeof unique_object_table, objects_held);
  char fault[160];
  if (!summed_files_are_sound(looked, why, size) || !unsummed_files_are_sound(looked, why, size)) return false;
  bool saved_with_sums = false;
  if (!save_file_is_sound(*save, saved_with_sums, fault, sizeof fault)) {
    tell(why, size, *save, fault);
    return false;
  }
  if (!record_there_if_saved_with_it(saved_with_sums, why, size)) return false;
  if (!object_file_is_sound(*objects, fault, sizeof fault)) {
    tell(why, size, *objects, fault);
    return false;
  }
  return true;
}

bool take_checked_save() {
  if (!save_held.held) return false;
  player_record = held_save;
  save_held = {};
  return true;
}

bool take_checked_objects() {
  bool held = objects_held.held;
  objects_held = {};
  return held;
}
