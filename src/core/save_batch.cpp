// The files of a save, written to temporary names and renamed together when
// every one of them is written.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "core/character_files.h"
#include "core/file_utils.h"

namespace {

// One file of a save, written to its temporary name and waiting to be renamed.
struct StagedFile {
  WholeFile file;
  bool written;
};

constexpr int staged_max = 16;

// The files of the save in progress, in the order they are to be renamed.
struct SaveBatch {
  StagedFile files[staged_max];
  int count;
  bool ok;
  bool open;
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
  bool ok = std::fwrite(data, 1, size, f) == size && std::fflush(f) == 0 && fsync(fileno(f)) == 0;
  ok = std::fclose(f) == 0 && ok;
  s.file.file = nullptr;
  if (!ok) unlink(s.file.temp_path);
  s.written = ok;
  return ok;
}

bool stage(const char* path, const void* data, std::size_t size) {
  StagedFile* s = path != nullptr ? slot_for(path) : nullptr;
  if (s != nullptr && write_staged(*s, path, data, size)) return true;
  batch.ok = false;
  return false;
}

}  // namespace

void begin_save_batch() {
  batch.count = 0;
  batch.ok = true;
  batch.open = true;
}

bool save_batch_open() { return batch.open; }

bool stage_save_file(const char* path, const void* data, std::size_t size) { return stage(path, data, size); }

// Renames in staging order when everything was written; else drops them all.
bool commit_save_batch() {
  for (int i = 0; i < batch.count; ++i) {
    StagedFile& s = batch.files[i];
    if (!s.written) continue;
    if (!batch.ok || std::rename(s.file.temp_path, s.file.path) != 0) {
      unlink(s.file.temp_path);
      batch.ok = false;
    }
  }
  bool ok = batch.ok;
  batch.count = 0;
  batch.open = false;
  return ok;
}
