/*
 * Files are replaced whole in three steps. begin_whole_file opens a temporary file beside the
 * target, the writer fills out.file, and finish_whole_file flushes it to the disk and hands it to
 * put_whole_file_in_place, which renames it over the target (under a commit record when it is a
 * file of the character); abandon_whole_file drops it instead. The line readers share
 * read_text_piece, which strips a leading byte-order mark and a closing end-of-file byte before
 * each reader cuts the line end. The wildcard walk keeps one list of matches and a position in
 * file-scope state: own_firstfile fills the list, glob_name reads it, own_nextfile moves the
 * position, and release_file_list frees it.
 */
#include "core/file_utils.h"

#include <dirent.h>
#include <fcntl.h>
#include <glob.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/file_sums.h"
#include "core/text_utils.h"

// The length is checked before anything is mapped, so a file of another size is never compared
// byte by byte; an empty file matches a size of 0 without any mapping.
bool file_holds_exactly(const char* path, const void* data, std::size_t size) {
  if (path == nullptr) return false;
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool same = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == size;
  if (same && size > 0) {
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    same = mapped != MAP_FAILED && std::memcmp(mapped, data, size) == 0;
    if (mapped != MAP_FAILED) munmap(mapped, size);
  }
  close(fd);
  return same;
}

bool write_whole_file(const char* path, const void* data, std::size_t size) {
  WholeFile out;
  if (!begin_whole_file(out, path)) return false;
  if (size > 0 && std::fwrite(data, 1, size, out.file) != size) {
    abandon_whole_file(out);
    return false;
  }
  return finish_whole_file(out);
}

bool begin_whole_file(WholeFile& out, const char* path) {
  out.file = nullptr;
  // "AINO.TRS" gives "AINO.TRS.~tarnveld-XXXXXX". A path too long for the 1024-byte buffer fails
  // here rather than making a temporary file under a cut name.
  int made = std::snprintf(out.temp_path, sizeof out.temp_path, "%s%sXXXXXX", path, whole_file_temp_mark);
  if (made < 0 || static_cast<std::size_t>(made) >= sizeof out.temp_path) return false;
  copy_text(out.path, sizeof out.path, path);
  // mkstemp replaces the six X's and creates the file only if no file of that name exists, so two
  // writers never share a temporary file.
  int fd = mkstemp(out.temp_path);
  if (fd < 0) return false;
  // mkstemp makes the file private; the game's files are ordinary ones.
  fchmod(fd, 0644);
  out.file = fdopen(fd, "wb");
  if (!out.file) {
    close(fd);
    unlink(out.temp_path);
    return false;
  }
  return true;
}

bool finish_whole_file(WholeFile& out) {
  if (!out.file) return false;
  // The stdio buffer must reach the descriptor before fsync can push it to the disk.
  bool ok = std::fflush(out.file) == 0 && !std::ferror(out.file) && fsync(fileno(out.file)) == 0;
  // fclose stands first in the expression so it runs even when an earlier step failed.
  ok = (std::fclose(out.file) == 0) && ok;
  out.file = nullptr;
  if (!ok) {
    unlink(out.temp_path);
    return false;
  }
  // From here on, removing the temporary file on failure is left to put_whole_file_in_place.
  return put_whole_file_in_place(out.temp_path, out.path);
}

void abandon_whole_file(WholeFile& out) {
  // This does nothing after finish_whole_file, which has already cleared out.file.
  if (!out.file) return;
  std::fclose(out.file);
  out.file = nullptr;
  unlink(out.temp_path);
}

bool is_closing_end_of_file_byte(int c, std::FILE* file) {
  if (c != end_of_file_byte) return false;
  // One byte is read ahead to see whether the file ends; ungetc returns it, so the reader's
  // position does not move.
  const int next = std::fgetc(file);
  if (next == EOF) return true;
  std::ungetc(next, file);
  return false;
}

std::FILE* open_text_file(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return nullptr;
  char head[byte_order_mark_size];
  // A file shorter than the mark, or one that starts with anything else, is read from its first
  // byte.
  if (std::fread(head, 1, sizeof head, file) != sizeof head || std::memcmp(head, byte_order_mark, sizeof head) != 0)
    std::rewind(file);
  return file;
}

namespace {
// A byte-order mark comes at the head of the first piece fgets reads from the
// start of the file (a reader may rewind to read it again): the piece then
// holds every byte read so far. It goes; when it was all the piece held, the
// line is read on. False when nothing of the file is left.
bool drop_leading_byte_order_mark(char* buffer, int size, std::FILE* file) {
  if (std::strncmp(buffer, byte_order_mark, byte_order_mark_size) != 0) return true;
  const std::size_t n = std::strlen(buffer);
  // The offset equals the piece's length only when the piece began at offset 0. For a file
  // starting "\xEF\xBB\xBFabc\n", the piece is 7 bytes and ftell gives 7, so the piece becomes
  // "abc\n". The same three bytes further into the file stay.
  if (std::ftell(file) != static_cast<long>(n)) return true;
  std::memmove(buffer, buffer + byte_order_mark_size, n - byte_order_mark_size + 1);
  // With a buffer of size 4, the piece is the mark alone, so after the shift it is empty and the
  // next piece is read.
  return buffer[0] != '\0' || std::fgets(buffer, size, file) != nullptr;
}

// A closing end-of-file byte comes at the end of the last piece fgets reads;
// it goes, and a line that was that byte alone is no line.
bool drop_closing_end_of_file_byte(char* buffer, std::FILE* file) {
  const std::size_t n = std::strlen(buffer);
  // The cast keeps a byte of 0x80 or more from turning negative when char is signed.
  if (n == 0 || !is_closing_end_of_file_byte(static_cast<unsigned char>(buffer[n - 1]), file)) return true;
  buffer[n - 1] = '\0';
  return n > 1;
}

// One piece as fgets reads it, without the marks that are no text.
bool read_text_piece(char* buffer, int size, std::FILE* file) {
  return std::fgets(buffer, size, file) != nullptr && drop_leading_byte_order_mark(buffer, size, file) &&
         drop_closing_end_of_file_byte(buffer, file);
}
}  // namespace

char* read_line(char* buffer, int size, std::FILE* file) {
  if (!read_text_piece(buffer, size, file)) return nullptr;
  // "ab\r\n" is cut at the carriage return, giving "ab"; the line-feed cut then finds nothing left
  // to cut.
  if (char* cr = std::strrchr(buffer, '\r')) *cr = '\0';
  if (char* lf = std::strrchr(buffer, '\n')) *lf = '\0';
  return buffer;
}

char* read_line_cut(char* buffer, int size, std::FILE* file) {
  if (!read_text_piece(buffer, size, file)) return nullptr;
  // A piece with no line feed is either the front of a longer line, whose rest is read off up to
  // its line feed, or the file's last line, where the loop stops at EOF at once.
  if (std::strchr(buffer, '\n') == nullptr) {
    int c = 0;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
  }
  if (char* cr = std::strrchr(buffer, '\r')) *cr = '\0';
  if (char* lf = std::strrchr(buffer, '\n')) *lf = '\0';
  return buffer;
}

int file_exists(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 ? 1 : 0;
}

bool file_can_be_read(const char* path) {
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}

const char* get_current_dir() {
  static char directory[200];
  // getcwd fails when the path needs more than 200 bytes; the buffer then holds "".
  if (!getcwd(directory, sizeof directory)) directory[0] = '\0';
  return directory;
}

void remove_matching_files(const char* pattern) {
  glob_t found;
  if (glob(pattern, 0, nullptr, &found) == 0) {
    for (std::size_t i = 0; i < found.gl_pathc; ++i) std::remove(found.gl_pathv[i]);
  }
  globfree(&found);
}

namespace {
FileIdentity identity_of(const struct stat& st) {
  FileIdentity id;
  id.device = static_cast<uint64_t>(st.st_dev);
  id.inode = static_cast<uint64_t>(st.st_ino);
  id.size = static_cast<int64_t>(st.st_size);
  // The times are kept in nanoseconds, so two writes within the same second still give different
  // identities.
  id.modified_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  id.changed_ns = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return id;
}
}  // namespace

bool file_identity(const char* path, FileIdentity& out) {
  struct stat st;
  if (stat(path, &st) != 0) return false;
  out = identity_of(st);
  return true;
}

bool open_file_identity(int fd, FileIdentity& out) {
  struct stat st;
  if (fstat(fd, &st) != 0) return false;
  out = identity_of(st);
  return true;
}

bool copy_file(const char* from, const char* to) {
  std::FILE* source = std::fopen(from, "rb");
  if (!source) return false;
  WholeFile out;
  if (!begin_whole_file(out, to)) {
    std::fclose(source);
    return false;
  }
  char block[1000];
  bool ok = true;
  std::size_t got;
  while (ok && (got = std::fread(block, 1, sizeof block, source)) > 0) {
    ok = std::fwrite(block, 1, got, out.file) == got;
  }
  ok = ok && !std::ferror(source);
  std::fclose(source);
  if (!ok) {
    abandon_whole_file(out);
    return false;
  }
  return finish_whole_file(out);
}

const char* path_file_name(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

bool split_path(const char* path, std::string& directory, std::string& name) {
  const char* file = path_file_name(path);
  if (*file == '\0') return false;
  if (file == path) {
    directory = ".";
  } else if (file - 1 == path) {
    directory = "/";
  } else {
    // Everything before the last slash, without the slash itself: "A/B/C" gives "A/B".
    directory.assign(path, file - 1);
  }
  name = file;
  return true;
}

std::string resolved_directory(const std::string& directory) {
  // With a null buffer, realpath allocates the result; it is copied into a string and then freed.
  char* full = realpath(directory.empty() ? "." : directory.c_str(), nullptr);
  std::string out = full != nullptr ? full : "";
  std::free(full);
  return out;
}

bool is_safe_file_name(const char* name) {
  if (!name || !name[0]) return false;
  // Any "..", even inside a name such as "a..b", is refused.
  if (std::strchr(name, '/') || std::strstr(name, "..")) return false;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
    if (*p < 0x20 || *p == 0x7F) return false;
  }
  return true;
}

namespace {
// The shared file list of the last wildcard search.
glob_t file_list;
bool file_list_held = false;
int file_list_position = 0;
}  // namespace

void release_file_list() {
  if (file_list_held) globfree(&file_list);
  file_list_held = false;
  file_list_position = 0;
}

int own_firstfile(const char* pattern) {
  release_file_list();
  // A pattern that matches nothing fails too; the list is then not held, and glob_name returns
  // null.
  if (glob(pattern, 0, nullptr, &file_list) != 0 || file_list.gl_pathc == 0) {
    globfree(&file_list);
    return -1;
  }
  file_list_held = true;
  return 0;
}

const char* glob_name() {
  if (!file_list_held || file_list_position >= static_cast<int>(file_list.gl_pathc)) return nullptr;
  // The name points into the held list and stays valid only until the next own_firstfile or
  // release_file_list.
  return path_file_name(file_list.gl_pathv[file_list_position]);
}

int own_nextfile() {
  // The position never moves past the last match, so glob_name still names the last file after a
  // -1.
  if (!file_list_held || file_list_position + 1 >= static_cast<int>(file_list.gl_pathc)) return -1;
  ++file_list_position;
  return 0;
}

void trace_log(const char*, const char*, int) {}

bool directory_entry_names(const char* directory, std::vector<std::string>& names) {
  DIR* listing = opendir(directory);
  if (listing == nullptr) return false;
  while (const dirent* e = readdir(listing)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
  }
  closedir(listing);
  // readdir gives entries in no fixed order, so they are sorted to keep every listing the same.
  std::sort(names.begin(), names.end());
  return true;
}
