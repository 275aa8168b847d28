// The commit record of a save: its file layout, writing it, reading it back
// and carrying it out.
#include "core/save_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/file_utils.h"

namespace {

SavePointHook save_point_hook = nullptr;

// The head's mark names the format: '0', '1' the first, '0', '2' the one with sums.
constexpr char head_mark_v1[8] = {'T', 'V', 'J', 'R', 'N', 'L', '0', '1'};
constexpr char head_mark[8] = {'T', 'V', 'J', 'R', 'N', 'L', '0', '2'};
constexpr char end_mark[8] = {'T', 'V', 'J', 'E', 'N', 'D', '0', '1'};
constexpr std::size_t name_bytes = 64;

// The record's file: a head, the writes (each followed by its bytes), the
// renames, the sums, and an end that holds a check sum of everything before it.
struct JournalHeadV1 {
  char mark[8];
  int32_t write_count;
  int32_t rename_count;
};
static_assert(sizeof(JournalHeadV1) == 16);

struct JournalHead {
  char mark[8];
  int32_t write_count;
  int32_t rename_count;
  int32_t sum_count;
  int32_t reserved;  // written as 0
};
static_assert(sizeof(JournalHead) == 24);

struct JournalWriteRow {
  char name[name_bytes];
  int64_t at;
  int64_t size;
};
static_assert(sizeof(JournalWriteRow) == 80);

struct JournalRenameRow {
  char temp_name[name_bytes];
  char name[name_bytes];
};
static_assert(sizeof(JournalRenameRow) == 128);

struct JournalSumRow {
  char name[name_bytes];
  int64_t size;
  uint64_t sum;
  int32_t known;  // 1: the sum holds; 0: the file was changed after the save
  int32_t reserved;
};
static_assert(sizeof(JournalSumRow) == 88);

struct JournalEnd {
  char mark[8];
  uint32_t check_sum;
  uint32_t length;  // bytes before the end
};
static_assert(sizeof(JournalEnd) == 16);

// Enough to tell a whole record from a torn or damaged one: FNV-1a in the
// first format; in the second the low half of the files' fast sum, quicker
// over the megabytes of local maps a record may carry.
uint32_t check_sum_of(const uint8_t* bytes, std::size_t size, bool first_format) {
  if (!first_format) return static_cast<uint32_t>(check_sum_of_bytes(bytes, size));
  uint32_t sum = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) sum = (sum ^ bytes[i]) * 16777619u;
  return sum;
}

void append(std::vector<uint8_t>& out, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

bool put_name(char (&out)[name_bytes], const std::string& name) {
  if (name.size() >= name_bytes || !is_safe_file_name(name.c_str())) return false;
  std::memset(out, 0, sizeof out);
  std::memcpy(out, name.data(), name.size());
  return true;
}

// A name from the record: terminated in its field, and a plain file name.
bool take_name(std::string& out, const char (&field)[name_bytes]) {
  if (std::memchr(field, 0, name_bytes) == nullptr) return false;
  out = field;
  return is_safe_file_name(out.c_str());
}

bool join(char* out, std::size_t size, const char* directory, const std::string& name) {
  int n = std::snprintf(out, size, "%s/%s", directory, name.c_str());
  return n > 0 && static_cast<std::size_t>(n) < size;
}

void sync_directory(const char* directory) {
  int fd = open(directory, O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool encode(const CommitRecord& record, std::vector<uint8_t>& out) {
  std::size_t size = sizeof(JournalHead) + sizeof(JournalEnd) + record.renames.size() * sizeof(JournalRenameRow) +
                     record.sums.size() * sizeof(JournalSumRow);
  for (const JournalWrite& w : record.writes) size += sizeof(JournalWriteRow) + w.bytes.size();
  out.reserve(size);
  JournalHead head = {};
  std::memcpy(head.mark, head_mark, sizeof head.mark);
  head.write_count = static_cast<int32_t>(record.writes.size());
  head.rename_count = static_cast<int32_t>(record.renames.size());
  head.sum_count = static_cast<int32_t>(record.sums.size());
  append(out, &head, sizeof head);
  for (const JournalWrite& w : record.writes) {
    JournalWriteRow row = {};
    if (!put_name(row.name, w.name)) return false;
    row.at = w.at;
    row.size = static_cast<int64_t>(w.bytes.size());
    append(out, &row, sizeof row);
    append(out, w.bytes.data(), w.bytes.size());
  }
  for (const JournalRename& r : record.renames) {
    JournalRenameRow row = {};
    if (!put_name(row.temp_name, r.temp_name) || !put_name(row.name, r.name)) return false;
    append(out, &row, sizeof row);
  }
  for (const FileSum& f : record.sums) {
    JournalSumRow row = {};
    if (!put_name(row.name, f.name)) return false;
    row.size = f.size;
    row.sum = f.sum;
    row.known = f.known ? 1 : 0;
    append(out, &row, sizeof row);
  }
  JournalEnd end = {};
  std::memcpy(end.mark, end_mark, sizeof end.mark);
  end.check_sum = check_sum_of(out.data(), out.size(), false);
  end.length = static_cast<uint32_t>(out.size());
  append(out, &end, sizeof end);
  return true;
}

// The head of either format; a first-format record holds no sums.
bool read_head(const std::vector<uint8_t>& in, JournalHead& head, std::size_t& at) {
  if (std::memcmp(in.data(), head_mark_v1, sizeof head_mark_v1) == 0) {
    JournalHeadV1 old;
    std::memcpy(&old, in.data(), sizeof old);
    head.write_count = old.write_count;
    head.rename_count = old.rename_count;
    head.sum_count = 0;
    at = sizeof old;
  } else if (in.size() >= sizeof(JournalHead) + sizeof(JournalEnd) &&
             std::memcmp(in.data(), head_mark, sizeof head_mark) == 0) {
    std::memcpy(&head, in.data(), sizeof head);
    at = sizeof head;
  } else {
    return false;
  }
  return head.write_count >= 0 && head.rename_count >= 0 && head.sum_count >= 0;
}

// The temporary names of the games before the marked ones: "<name>." and six
// characters. Only a record names them; entry leaves such files alone.
bool is_older_temp_name_of(const std::string& temp, const std::string& name) {
  return temp.size() == name.size() + 7 && temp.compare(0, name.size(), name) == 0 && temp[name.size()] == '.';
}

bool decode(const std::vector<uint8_t>& in, CommitRecord& record) {
  if (in.size() < sizeof(JournalHeadV1) + sizeof(JournalEnd)) return false;
  JournalEnd end;
  std::size_t body = in.size() - sizeof end;
  std::memcpy(&end, in.data() + body, sizeof end);
  bool first_format = std::memcmp(in.data(), head_mark_v1, sizeof head_mark_v1) == 0;
  if (std::memcmp(end.mark, end_mark, sizeof end.mark) != 0 || end.length != body ||
      end.check_sum != check_sum_of(in.data(), body, first_format)) {
    return false;
  }
  JournalHead head = {};
  std::size_t at = 0;
  if (!read_head(in, head, at)) return false;
  for (int i = 0; i < head.write_count; ++i) {
    JournalWriteRow row;
    if (body - at < sizeof row) return false;
    std::memcpy(&row, in.data() + at, sizeof row);
    at += sizeof row;
    JournalWrite w;
    if (!take_name(w.name, row.name) || row.at < 0 || row.size < 0 || static_cast<uint64_t>(row.size) > body - at) {
      return false;
    }
    w.at = row.at;
    w.bytes.assign(in.data() + at, in.data() + at + row.size);
    at += static_cast<std::size_t>(row.size);
    record.writes.push_back(std::move(w));
  }
  for (int i = 0; i < head.rename_count; ++i) {
    JournalRenameRow row;
    if (body - at < sizeof row) return false;
    std::memcpy(&row, in.data() + at, sizeof row);
    at += sizeof row;
    JournalRename r;
    if (!take_name(r.temp_name, row.temp_name) || !take_name(r.name, row.name)) return false;
    // A record may only give a file the name its own temporary name came from.
    if (!is_temp_name_of(r.temp_name.c_str(), r.name.c_str()) && !is_older_temp_name_of(r.temp_name, r.name)) {
      return false;
    }
    record.renames.push_back(std::move(r));
  }
  for (int i = 0; i < head.sum_count; ++i) {
    JournalSumRow row;
    if (body - at < sizeof row) return false;
    std::memcpy(&row, in.data() + at, sizeof row);
    at += sizeof row;
    FileSum f;
    if (!take_name(f.name, row.name) || row.size < 0 || (row.known != 0 && row.known != 1)) return false;
    f.size = row.size;
    f.sum = row.sum;
    f.known = row.known == 1;
    record.sums.push_back(std::move(f));
  }
  return at == body;
}

bool write_all_at(int fd, const std::vector<uint8_t>& bytes, int64_t at) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(at) + static_cast<off_t>(done));
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The in-place writes, each target file opened once and flushed at the end.
bool apply_writes(const char* directory, const std::vector<JournalWrite>& writes) {
  struct OpenTarget {
    std::string name;
    int fd;
  };
  std::vector<OpenTarget> targets;
  bool ok = true;
  for (const JournalWrite& w : writes) {
    int fd = -1;
    for (const OpenTarget& t : targets) {
      if (t.name == w.name) fd = t.fd;
    }
    char path[1024];
    if (fd < 0 && join(path, sizeof path, directory, w.name)) {
      fd = open(path, O_WRONLY | O_CREAT, 0644);
      if (fd >= 0) targets.push_back({w.name, fd});
    }
    ok = fd >= 0 && write_all_at(fd, w.bytes, w.at) && ok;
    pass_save_point(SavePoint::store_written);
  }
  for (const OpenTarget& t : targets) {
    ok = fdatasync(t.fd) == 0 && ok;
    ok = close(t.fd) == 0 && ok;
  }
  return ok;
}

}  // namespace

void set_save_point_hook(SavePointHook hook) { save_point_hook = hook; }

void pass_save_point(SavePoint point) {
  if (save_point_hook != nullptr) save_point_hook(point);
}

bool write_commit_record(const char* directory, const CommitRecord& record) {
  std::vector<uint8_t> bytes;
  char path[1024];
  if (!encode(record, bytes) || !join(path, sizeof path, directory, save_journal_name)) return false;
  WholeFile out;
  if (!begin_whole_file(out, path)) return false;
  std::size_t half = bytes.size() / 2;
  bool ok = std::fwrite(bytes.data(), 1, half, out.file) == half && std::fflush(out.file) == 0;
  pass_save_point(SavePoint::journal_half_written);
  ok = ok && std::fwrite(bytes.data() + half, 1, bytes.size() - half, out.file) == bytes.size() - half;
  if (!ok) {
    abandon_whole_file(out);
    return false;
  }
  if (!finish_whole_file(out)) return false;
  sync_directory(directory);
  return true;
}

bool read_commit_record(const char* directory, CommitRecord& record) {
  record = CommitRecord{};
  char path[1024];
  if (!join(path, sizeof path, directory, save_journal_name)) return false;
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  std::vector<uint8_t> bytes;
  uint8_t block[65536];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.insert(bytes.end(), block, block + got);
  bool read_whole = !std::ferror(file);
  std::fclose(file);
  if (read_whole && decode(bytes, record)) return true;
  record = CommitRecord{};
  return false;
}

bool apply_commit_record(const char* directory, const CommitRecord& record) {
  bool ok = apply_writes(directory, record.writes);
  for (const JournalRename& r : record.renames) {
    char temp[1024], path[1024];
    if (!join(temp, sizeof temp, directory, r.temp_name) || !join(path, sizeof path, directory, r.name)) {
      ok = false;
      continue;
    }
    // Gone already: renamed by the save itself before it was cut short.
    if (file_exists(temp) && std::rename(temp, path) != 0) ok = false;
    pass_save_point(SavePoint::file_renamed);
  }
  sync_directory(directory);
  pass_save_point(SavePoint::applied);
  return ok;
}

bool is_temp_name_of(const char* temp, const char* name) {
  std::size_t name_length = std::strlen(name);
  std::size_t mark_length = std::strlen(whole_file_temp_mark);
  if (std::strlen(temp) != name_length + mark_length + 6 || std::strncmp(temp, name, name_length) != 0 ||
      std::strncmp(temp + name_length, whole_file_temp_mark, mark_length) != 0) {
    return false;
  }
  for (const char* c = temp + name_length + mark_length; *c != '\0'; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c)) == 0) return false;
  }
  return true;
}

bool commit_record_pending(const CommitRecord& record) { return !record.writes.empty() || !record.renames.empty(); }

bool settle_commit_record(const char* directory, const CommitRecord& record) {
  // Carried out, the record's sums are what the disk holds, whether the
  // record stays as it is or is settled: both copies hold the same sums.
  set_known_sums(directory, record.sums);
  CommitRecord settled;
  settled.sums = record.sums;
  bool ok = write_commit_record(directory, settled);
  pass_save_point(SavePoint::finished);
  return ok;
}
