// The check sums of the character's files: the sum itself, which files are
// summed, summing a file on the disk, and the sums the record holds now.
#include "core/file_sums.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/file_utils.h"
#include "core/left_record.h"
#include "core/save_batch.h"
#include "core/save_journal.h"
#include "screen/messages.h"

namespace {

// Four lanes of multiply and rotate over 32-byte stripes: a few bytes of
// damage anywhere change the sum, and tens of megabytes take milliseconds.
constexpr uint64_t prime_1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t prime_2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t prime_3 = 0x165667B19E3779F9ull;
constexpr uint64_t prime_4 = 0x85EBCA77C2B2AE63ull;

uint64_t rotate_left(uint64_t v, int bits) { return (v << bits) | (v >> (64 - bits)); }

uint64_t lane_round(uint64_t lane, uint64_t word) { return rotate_left(lane + word * prime_2, 31) * prime_1; }

void add_stripe(SumState& s, const uint8_t* stripe) {
  for (int i = 0; i < 4; ++i) {
    uint64_t word;
    std::memcpy(&word, stripe + 8 * i, sizeof word);
    s.lane[i] = lane_round(s.lane[i], word);
  }
}

}  // namespace

void sum_begin(SumState& s) {
  s.lane[0] = prime_1 + prime_2;
  s.lane[1] = prime_2;
  s.lane[2] = 0;
  s.lane[3] = 0 - prime_1;
  s.pending_bytes = 0;
  s.length = 0;
}

void sum_add(SumState& s, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  s.length += size;
  if (s.pending_bytes > 0) {
    std::size_t take = sizeof s.pending - s.pending_bytes < size ? sizeof s.pending - s.pending_bytes : size;
    std::memcpy(s.pending + s.pending_bytes, bytes, take);
    s.pending_bytes += take;
    bytes += take;
    size -= take;
    if (s.pending_bytes < sizeof s.pending) return;
    add_stripe(s, s.pending);
    s.pending_bytes = 0;
  }
  for (; size >= sizeof s.pending; bytes += sizeof s.pending, size -= sizeof s.pending) add_stripe(s, bytes);
  std::memcpy(s.pending, bytes, size);
  s.pending_bytes = size;
}

uint64_t sum_end(const SumState& s) {
  uint64_t h = rotate_left(s.lane[0], 1) + rotate_left(s.lane[1], 7) + rotate_left(s.lane[2], 12) +
               rotate_left(s.lane[3], 18) + s.length;
  for (std::size_t i = 0; i < s.pending_bytes; ++i) h = rotate_left(h ^ (s.pending[i] * prime_3), 11) * prime_1;
  h ^= h >> 33;
  h *= prime_2;
  h ^= h >> 29;
  h *= prime_4;
  return h ^ (h >> 32);
}

uint64_t check_sum_of_bytes(const void* data, std::size_t size) {
  SumState s;
  sum_begin(s);
  sum_add(s, data, size);
  return sum_end(s);
}

namespace {

struct KnownSums {
  std::string directory;  // as the game names it
  std::string full_path;  // the same, resolved: another working directory is another character
  std::vector<FileSum> sums;
};
KnownSums known;

}  // namespace

bool sum_open_file(int fd, const char* path, int64_t size, uint64_t& sum) {
  static uint8_t block[1 << 16];
  SumState s;
  sum_begin(s);
  bool ok = true;
  for (int64_t at = 0; ok && at < size; at += static_cast<int64_t>(sizeof block)) {
    std::size_t n = size - at < static_cast<int64_t>(sizeof block) ? static_cast<std::size_t>(size - at) : sizeof block;
    ok = read_in_place(fd, path, block, n, at);
    if (ok) sum_add(s, block, n);
  }
  sum = sum_end(s);
  return ok;
}

bool sum_file(const char* path, int64_t& size, uint64_t& sum) {
  size = in_place_file_size(path);
  if (size < 0) return false;
  int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  bool ok = sum_open_file(fd, path, size, sum);
  close(fd);
  return ok;
}

void set_known_sums(const char* directory, const std::vector<FileSum>& sums) {
  known.directory = directory;
  known.full_path = resolved_directory(directory);
  known.sums = sums;
}

const std::vector<FileSum>& known_sums() { return known.sums; }

std::string directory_with_unknown_sums() {
  for (const FileSum& f : known.sums) {
    if (!f.known) return known.directory;
  }
  return "";
}

void forget_known_sums() { known = KnownSums{}; }

namespace {

// The known sum of a file of the character, outside a save; null for any
// other file. `only_known` passes over a file whose sum is unknown already.
FileSum* sum_of_character_file(const char* path, bool only_known, std::string& name) {
  if (known.sums.empty() || path == nullptr || save_batch_open()) return nullptr;
  std::string directory;
  if (!split_path(path, directory, name)) return nullptr;
  FileSum* sum = nullptr;
  for (FileSum& f : known.sums) {
    if (f.name == name && (f.known || !only_known)) sum = &f;
  }
  if (sum == nullptr || known.full_path.empty() || resolved_directory(directory) != known.full_path) return nullptr;
  return sum;
}

// The record is only ever replaced whole, so the last one stands as it was;
// the file is not changed either, and the two still agree.
void tell_record_not_written(const std::string& name) {
  char line[300];
  std::snprintf(line, sizeof line,
                "!The save record %s could not be written (is the disk full?), so %.60s was not changed.",
                save_journal_name, name.c_str());
  show_file_fault(line);
}

// A record left unfinished holds writes still to be done in the character's
// directory: a file there waits until it is carried out (its sums then become
// the known ones), so that no other record takes its place. A file elsewhere
// (the setup, the ancestors) is none of its business and is written at once.
bool left_record_carried_out(const char* path) {
  if (!waits_for_left_record(path) || finish_left_record()) return true;
  char line[300];
  std::snprintf(line, sizeof line,
                "!The last save of this character could not be finished (is the disk full?), so %.60s was not changed.",
                path != nullptr ? path_file_name(path) : "");
  show_file_fault(line);
  return false;
}

}  // namespace

bool note_file_change(const char* path) {
  if (!left_record_carried_out(path)) return false;
  std::string name;
  FileSum* sum = sum_of_character_file(path, true, name);
  if (sum == nullptr) return true;
  sum->known = false;
  CommitRecord record;
  record.sums = known.sums;
  if (write_commit_record(known.directory.c_str(), record)) return true;
  sum->known = true;
  tell_record_not_written(name);
  return false;
}

bool put_whole_file_in_place(const char* temp_path, const char* path) {
  if (!left_record_carried_out(path)) {
    unlink(temp_path);
    return false;
  }
  std::string name, temp_directory, temp_name;
  FileSum* sum = sum_of_character_file(path, false, name);
  if (sum == nullptr) {
    if (std::rename(temp_path, path) == 0) return true;
    unlink(temp_path);
    return false;
  }
  FileSum now{name, 0, 0, true};
  if (!split_path(temp_path, temp_directory, temp_name) || !sum_file(temp_path, now.size, now.sum)) {
    unlink(temp_path);
    return false;
  }
  // The file takes its name under a record that holds its new sum, as a save
  // of this one file: a crash at any moment leaves it old or new, and summed.
  CommitRecord record;
  record.sums = known.sums;
  for (FileSum& f : record.sums) {
    if (f.name == name) f = now;
  }
  record.renames.push_back(JournalRename{temp_name, name});
  const std::string directory = known.directory;
  if (!write_commit_record(directory.c_str(), record)) {
    unlink(temp_path);
    tell_record_not_written(name);
    return false;
  }
  // When the rename fails the record stays, and the next entry finishes it.
  if (!apply_commit_record(directory.c_str(), record)) {
    note_record_left_to_finish(directory.c_str());
    return false;
  }
  settle_commit_record(directory.c_str(), record);
  return true;
}
