// Slots of the creature file, read and written in place.
#include "creatures/creature_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "core/character_files.h"
#include "core/checked_file_bytes.h"
#include "core/file_sums.h"
#include "core/file_utils.h"
#include "core/save_batch.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/messages.h"

namespace {

// Slot k starts at k * slot_bytes.
constexpr off_t slot_bytes = sizeof(CreatureRecord);
// Slots read at a time while counting the free ones.
constexpr int scan_chunk = 64;

// While a save runs, the file's size includes the slots it holds back.
off_t size_of(const char* path) { return static_cast<off_t>(in_place_file_size(path)); }

// Opens the file for each read and closes it whatever the outcome; read_in_place also gets the
// path, so the read sees what a running save holds.
bool read_bytes(const char* path, void* data, std::size_t size, off_t at) {
  int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  bool ok = read_in_place(fd, path, data, size, at);
  close(fd);
  return ok;
}

}  // namespace

bool creature_file_path(char* out, std::size_t size) { return character_stem_path(out, size, ".CRS"); }

// The size is rounded down to whole slots, so 2.5 slots' worth returns 2. The torn tail is cut
// only when no save batch is open; during a save it is left in place but not counted.
int open_creature_file() {
  char path[512];
  if (!creature_file_path(path, sizeof path) || access(path, R_OK | W_OK) != 0) return -1;
  off_t size = size_of(path);
  if (size < 0) return -1;
  off_t whole = size / slot_bytes * slot_bytes;
  if (whole != size && !save_batch_open()) {
    if (!note_file_change(path) || truncate(path, whole) != 0) return -1;
    char line[600];
    std::snprintf(line, sizeof line, "!A torn end of the creature file %s was cut off; every whole creature was kept.",
                  path);
    show_file_fault(line);
  }
  return static_cast<int>(whole / slot_bytes);
}

bool read_creature_slot(int slot, CreatureRecord* out) {
  char path[512];
  if (slot < 0 || !creature_file_path(path, sizeof path)) return false;
  // The slot must lie wholly inside the file; out stays untouched on any failure.
  if ((static_cast<off_t>(slot) + 1) * slot_bytes > size_of(path)) return false;
  CreatureRecord record;
  if (!read_bytes(path, &record, sizeof record, slot * slot_bytes)) return false;
  terminate_creature_texts(&record);
  *out = record;
  return true;
}

bool write_creature_slot(int slot, const CreatureRecord& record) {
  char path[512];
  if (slot < 0 || !creature_file_path(path, sizeof path)) return false;
  return write_in_place(path, &record, sizeof record, slot * slot_bytes, false);
}

bool grow_creature_file(int n) {
  char path[512];
  if (n <= 0 || !creature_file_path(path, sizeof path)) return false;
  off_t size = size_of(path);
  if (size < 0) return false;
  std::vector<uint8_t> cleared(static_cast<std::size_t>(n) * slot_bytes, 0);
  // The new slots start at the last whole-slot boundary, so they write over any torn tail.
  return write_in_place(path, cleared.data(), cleared.size(), size / slot_bytes * slot_bytes, true);
}

// Reading stops at the first chunk that fails, leaving its slots and all later ones marked 0, not
// free.
std::vector<uint8_t> creature_file_free_slots(int slots) {
  std::vector<uint8_t> free_slots(static_cast<std::size_t>(slots > 0 ? slots : 0), 0);
  char path[512];
  if (slots <= 0 || !creature_file_path(path, sizeof path)) return free_slots;
  static CreatureRecord chunk[scan_chunk];
  for (int first = 0; first < slots; first += scan_chunk) {
    int n = slots - first < scan_chunk ? slots - first : scan_chunk;
    if (!read_bytes(path, chunk, static_cast<std::size_t>(n) * slot_bytes, first * slot_bytes)) break;
    for (int i = 0; i < n; ++i) free_slots[static_cast<std::size_t>(first + i)] = chunk[i].body_class == body_free_row;
  }
  return free_slots;
}

// Zero slots writes an empty file.
bool create_creature_file(int slots) {
  char path[512];
  if (slots < 0 || !creature_file_path(path, sizeof path)) return false;
  std::vector<uint8_t> cleared(static_cast<std::size_t>(slots) * slot_bytes, 0);
  return write_whole_file(path, cleared.data(), cleared.size());
}

// Returns true even when the file is short or a read fails partway; the rows that were read are
// kept.
bool read_creature_template_file(const char* path) {
  std::FILE* file = open_checked_file(path);
  if (file == nullptr) return false;
  CreatureRecord record;
  for (int row = 0; row < creature_template_rows; ++row) {
    if (std::fread(&record, sizeof record, 1, file) != 1) break;
    terminate_creature_texts(&record);
    creature_templates[row] = record;
  }
  std::fclose(file);
  return true;
}
