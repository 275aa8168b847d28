// The files of a save, committed together: every whole file is written to its
// temporary name and flushed, every in-place write of the local-map store is
// held back; then one commit record names them all, and only then are the
// writes done and the files renamed. An entry after a save cut short finishes
// it from the record, or finds no record and keeps the old save.
#include "core/save_batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/character_file_table.h"
#include "core/file_sums.h"
#include "core/file_utils.h"
#include "core/left_record.h"
#include "core/player_record.h"
#include "core/save_journal.h"

namespace {

// One file of a save, written to its temporary name and waiting to be renamed.
struct StagedFile {
  WholeFile file;
  bool written;
  int64_t size;
  uint64_t sum;
};

constexpr int staged_max = 16;

// The save in progress: its files in the order they are to be renamed, and
// the in-place writes in the order they were made.
struct SaveBatch {
  StagedFile files[staged_max];
  int count;
  std::vector<JournalWrite> writes;
  std::vector<std::string> write_paths;
  bool ok;
  bool open;
  // A map change leaves out the whole files that would only be written over themselves.
  bool unchanged_left_out;
};
SaveBatch batch = {};

// A file staged twice (the world file, rewritten while the block is stored)
// keeps only its last content.
StagedFile* slot_for(const char* path) {
  for (int i = 0; i < batch.count; ++i) {
    StagedFile& s = batch.files[i];
    if (std::strcmp(s.file.path, path) != 0) continue;
    if (s.written) unlink(s.file.temp_path);
    return &s;
  }
  return batch.count < staged_max ? &batch.files[batch.count++] : nullptr;
}

bool write_staged(StagedFile& s, const char* path, const void* data, std::size_t size) {
  s.written = false;
  if (!begin_whole_file(s.file, path)) return false;
  std::FILE* f = s.file.file;
  std::size_t half = size / 2;
  const char* bytes = static_cast<const char*>(data);
  bool ok = std::fwrite(bytes, 1, half, f) == half && std::fflush(f) == 0;
  pass_save_point(SavePoint::file_half_written);
  ok =
      ok && std::fwrite(bytes + half, 1, size - half, f) == size - half && std::fflush(f) == 0 && fsync(fileno(f)) == 0;
  ok = std::fclose(f) == 0 && ok;
  s.file.file = nullptr;
  if (!ok) unlink(s.file.temp_path);
  s.written = ok;
  s.size = static_cast<int64_t>(size);
  s.sum = ok ? check_sum_of_bytes(data, size) : 0;
  if (ok) pass_save_point(SavePoint::file_staged);
  return ok;
}

bool staged_already(const char* path) {
  for (int i = 0; i < batch.count; ++i)
    if (std::strcmp(batch.files[i].file.path, path) == 0) return true;
  return false;
}

bool stage(const char* path, const void* data, std::size_t size) {
  // A file that holds these bytes already is left out of the save: it is on
  // the disk as the save would leave it.
  if (batch.unchanged_left_out && path != nullptr && !staged_already(path) && file_holds_exactly(path, data, size))
    return true;
  StagedFile* s = path != nullptr ? slot_for(path) : nullptr;
  if (s != nullptr && write_staged(*s, path, data, size)) return true;
  batch.ok = false;
  return false;
}

bool build_record(CommitRecord& record, std::string& directory) {
  directory.clear();
  auto same_directory = [&directory](const char* path, std::string& name) {
    std::string dir;
    if (!split_path(path, dir, name)) return false;
    if (directory.empty()) directory = dir;
    return dir == directory;
  };
  for (std::size_t i = 0; i < batch.writes.size(); ++i) {
    JournalWrite w = batch.writes[i];
    if (!same_directory(batch.write_paths[i].c_str(), w.name)) return false;
    record.writes.push_back(std::move(w));
  }
  for (int i = 0; i < batch.count; ++i) {
    const StagedFile& s = batch.files[i];
    if (!s.written) continue;
    JournalRename r;
    std::string temp_dir;
    if (!same_directory(s.file.path, r.name) || !split_path(s.file.temp_path, temp_dir, r.temp_name) ||
        temp_dir != directory) {
      return false;
    }
    record.sums.push_back(FileSum{r.name, s.size, s.sum, true});
    record.renames.push_back(std::move(r));
  }
  return true;
}

bool has_sum(const CommitRecord& record, const std::string& name) {
  for (const FileSum& f : record.sums) {
    if (f.name == name) return true;
  }
  return false;
}

bool written_in_place(const CommitRecord& record, const std::string& name) {
  for (const JournalWrite& w : record.writes) {
    if (w.name == name) return true;
  }
  return false;
}

// The files the save does not write whole keep the sum they had, unless they
// were changed since or get in-place writes now; those are summed as they
// will be when the record is carried out.
void add_other_sums(CommitRecord& record, const std::string& directory) {
  for (const std::string& name : character_file_names(character_stem)) {
    if (has_sum(record, name)) continue;
    const FileSum* kept = nullptr;
    for (const FileSum& f : known_sums()) {
      if (f.name == name && f.known) kept = &f;
    }
    if (kept != nullptr && !written_in_place(record, name)) {
      record.sums.push_back(*kept);
      continue;
    }
    std::string path = directory + "/" + name;
    FileSum f{name, 0, 0, true};
    if (sum_file(path.c_str(), f.size, f.sum)) record.sums.push_back(f);
  }
}

void drop_staged_files() {
  for (int i = 0; i < batch.count; ++i) {
    if (batch.files[i].written) unlink(batch.files[i].file.temp_path);
  }
}

void close_batch() {
  batch.count = 0;
  batch.writes.clear();
  batch.write_paths.clear();
  batch.open = false;
  batch.unchanged_left_out = false;
}

}  // namespace

void begin_save_batch() {
  close_batch();
  // A record left unfinished is carried out before the new save reads or
  // compares anything: what it leaves out as unchanged must be what the disk
  // holds once both are done. When it still cannot be, the new save fails.
  batch.ok = finish_left_record();
  batch.open = true;
  pass_save_point(SavePoint::batch_begun);
}

bool save_batch_open() { return batch.open; }

void leave_unchanged_files_out_of_save() { batch.unchanged_left_out = batch.open; }

void forget_save_batch() {
  close_batch();
  forget_left_record();
}

void fail_save_batch() {
  if (batch.open) batch.ok = false;
}

bool stage_save_file(const char* path, const void* data, std::size_t size) { return stage(path, data, size); }

bool stage_written_file(const WholeFile& written, int64_t size, uint64_t sum) {
  StagedFile* s = batch.open ? slot_for(written.path) : nullptr;
  if (s == nullptr) {
    unlink(written.temp_path);
    batch.ok = false;
    return false;
  }
  s->file = written;
  s->file.file = nullptr;
  s->written = true;
  s->size = size;
  s->sum = sum;
  pass_save_point(SavePoint::file_staged);
  return true;
}

namespace {

// Whether the bytes at `at`, with the writes held back so far put over them,
// are these already.
bool range_holds_already(const char* path, const uint8_t* bytes, std::size_t size, int64_t at) {
  std::vector<uint8_t> now(size);
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = pread(fd, now.data() + done, size - done, static_cast<off_t>(at) + static_cast<off_t>(done));
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  close(fd);
  if (done < size) return false;
  overlay_staged_writes(path, now.data(), size, at);
  return std::memcmp(now.data(), bytes, size) == 0;
}

}  // namespace

bool stage_save_write(const char* path, const void* data, std::size_t size, int64_t at) {
  if (!batch.open || path == nullptr || at < 0) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (batch.unchanged_left_out && range_holds_already(path, bytes, size, at)) return true;
  // A record written twice in one save keeps only its last content.
  for (std::size_t i = 0; i < batch.writes.size(); ++i) {
    JournalWrite& w = batch.writes[i];
    if (w.at == at && w.bytes.size() == size && batch.write_paths[i] == path) {
      w.bytes.assign(bytes, bytes + size);
      return true;
    }
  }
  batch.writes.push_back(JournalWrite{"", at, std::vector<uint8_t>(bytes, bytes + size)});
  batch.write_paths.emplace_back(path);
  return true;
}

int64_t staged_file_end(const char* path) {
  int64_t end = -1;
  if (!batch.open) return end;
  for (std::size_t i = 0; i < batch.writes.size(); ++i) {
    const JournalWrite& w = batch.writes[i];
    int64_t w_end = w.at + static_cast<int64_t>(w.bytes.size());
    if (batch.write_paths[i] == path && w_end > end) end = w_end;
  }
  return end;
}

void overlay_staged_writes(const char* path, void* data, std::size_t size, int64_t at) {
  if (!batch.open) return;
  auto* out = static_cast<uint8_t*>(data);
  int64_t end = at + static_cast<int64_t>(size);
  for (std::size_t i = 0; i < batch.writes.size(); ++i) {
    const JournalWrite& w = batch.writes[i];
    int64_t w_end = w.at + static_cast<int64_t>(w.bytes.size());
    if (batch.write_paths[i] != path || w_end <= at || w.at >= end) continue;
    int64_t from = w.at > at ? w.at : at;
    int64_t to = w_end < end ? w_end : end;
    std::memcpy(out + (from - at), w.bytes.data() + (from - w.at), static_cast<std::size_t>(to - from));
  }
}

int64_t in_place_file_size(const char* path) {
  struct stat st;
  int64_t size = stat(path, &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
  int64_t staged = staged_file_end(path);
  return staged > size ? staged : size;
}

// One write call for the whole item, so that an interrupted program never
// leaves half of it; the loop only serves short writes of full disks.
bool write_in_place(const char* path, const void* data, std::size_t size, int64_t at, bool sync) {
  if (save_batch_open()) return stage_save_write(path, data, size, at);
  if (!note_file_change(path)) return false;
  int fd = open(path, O_WRONLY);
  if (fd < 0) return false;
  const char* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = pwrite(fd, bytes + done, size - done, static_cast<off_t>(at) + static_cast<off_t>(done));
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  bool ok = done == size && (!sync || fdatasync(fd) == 0);
  return close(fd) == 0 && ok;
}

bool read_in_place(int fd, const char* path, void* data, std::size_t size, int64_t at) {
  char* bytes = static_cast<char*>(data);
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = pread(fd, bytes + done, size - done, static_cast<off_t>(at) + static_cast<off_t>(done));
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done < size) {
    if (staged_file_end(path) < at + static_cast<int64_t>(size)) return false;
    std::memset(bytes + done, 0, size - done);
  }
  overlay_staged_writes(path, data, size, at);
  return true;
}

// Nothing is renamed or written in place before the commit record is whole;
// after it, the save counts as made even if the program stops at once.
bool commit_save_batch() {
  CommitRecord record;
  std::string directory;
  // The left record was carried out when the batch began; one that could not
  // be is still the save, and no newer record takes its place.
  bool ok = !last_save_left_to_finish() && batch.ok && build_record(record, directory);
  // A map change whose files all held their bytes already writes nothing, but
  // the sums that changes since the last save left unknown are taken again.
  if (ok && directory.empty()) directory = directory_with_unknown_sums();
  bool recorded = false;
  if (ok && !directory.empty()) {
    add_other_sums(record, directory);
    ok = recorded = write_commit_record(directory.c_str(), record);
    if (ok) pass_save_point(SavePoint::journal_written);
    if (ok) ok = apply_commit_record(directory.c_str(), record);
    // A record that cannot be settled stays as it is: the next entry carries
    // it out again, which changes nothing, and settles it.
    if (ok) {
      settle_commit_record(directory.c_str(), record);
      recorded = false;
    }
  }
  // Without a record the staged files serve nothing; with one, the next entry
  // finishes the save from them.
  if (!ok && !recorded) drop_staged_files();
  if (!ok && recorded) note_record_left_to_finish(directory.c_str());
  close_batch();
  return ok;
}
