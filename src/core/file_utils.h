// File operations shared by every subsystem: safe whole-file writes, line
// reading, existence, copying, and the walk over files matching a wildcard.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Writes size bytes as the whole new content of path: to a temporary file in the
// same directory, flushed to the disk, then renamed over the old file, so a crash
// or a full disk never leaves half a file. False when any step failed; the old
// file is then untouched.
bool write_whole_file(const char* path, const void* data, std::size_t size);

// Whether path already holds exactly these bytes, no more and no fewer: a
// writer that would only write the file again over itself leaves it be.
bool file_holds_exactly(const char* path, const void* data, std::size_t size);

// The same for writers that build a file piece by piece:
//   WholeFile out; if (!begin_whole_file(out, path)) ...; fwrite(..., out.file); ...
//   if (!finish_whole_file(out)) report the failure;
// abandon_whole_file drops the temporary file and keeps the old one.
// The temporary file is "<path>.~tarnveld-XXXXXX" (six letters or digits): a
// name no player gives a file, so that a save's leftovers are told from the
// player's own copies ("AINO.TRS.backup") by their name alone.
constexpr char whole_file_temp_mark[] = ".~tarnveld-";
struct WholeFile {
  std::FILE* file = nullptr;
  char path[1024] = "";
  char temp_path[1024] = "";
};
bool begin_whole_file(WholeFile& out, const char* path);
bool finish_whole_file(WholeFile& out);
void abandon_whole_file(WholeFile& out);

// Old editors close a text file with an end-of-file byte (0x1A): no part of
// the text. True when `c`, just read from `file`, is that byte, the file's last.
constexpr int end_of_file_byte = 0x1A;
bool is_closing_end_of_file_byte(int c, std::FILE* file);

// Editors that save UTF-8 may begin a text with a byte-order mark: no part of
// the text either.
constexpr char byte_order_mark[] = "\xEF\xBB\xBF";
constexpr std::size_t byte_order_mark_size = sizeof byte_order_mark - 1;
// A text file of the game opened for reading, past a byte-order mark at its
// very start; null when it does not open. For readers that take the text byte
// by byte or block by block; the line readers below drop the mark themselves.
std::FILE* open_text_file(const char* path);

// A byte-order mark at the very start of the file and a closing end-of-file
// byte are dropped, as above.
// One line as fgets reads it (a line longer than size - 1 comes in pieces), cut
// at its last carriage return and then at its last line feed. Null at the end
// of the file or on a read error.
char* read_line(char* buffer, int size, std::FILE* file);
// The same, but a line longer than size - 1 is cut there and the rest of it
// skipped, so the next call reads the next line.
char* read_line_cut(char* buffer, int size, std::FILE* file);

// Which file a path names, as its status tells: a reader that keeps a file's
// bytes reads it again when the identity differs (the file was written again,
// replaced or touched).
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = -1;
  int64_t modified_ns = 0;
  int64_t changed_ns = 0;
  bool operator==(const FileIdentity&) const = default;
};
// False when the status cannot be read.
bool file_identity(const char* path, FileIdentity& out);
bool open_file_identity(int fd, FileIdentity& out);

// 1 when the file's status can be read.
int file_exists(const char* path);
// Whether path is a plain file that can be opened for reading (its mode lets
// this user read it; a directory in its place cannot be read).
bool file_can_be_read(const char* path);
// The working directory in a 200-byte buffer; empty when it does not fit.
const char* get_current_dir();
// Removes every file matching the wildcard pattern.
void remove_matching_files(const char* pattern);
// Makes `to` a copy of `from` (mode 0644, replaced whole). Nothing happens when
// `from` cannot be opened; false then and when the copy could not be written.
bool copy_file(const char* from, const char* to);

// The name of the file a path names: the part after its last "/", the whole
// path when it has none.
const char* path_file_name(const char* path);
// The directory a path names its file in, and the file's name: "A/B/C" gives
// "A/B" and "C", "C" gives "." (the working directory) and "C", "/C" gives "/"
// and "C". False for a path that names no file (empty, or ending in "/").
bool split_path(const char* path, std::string& directory, std::string& name);

// The directory as the file system resolves it, links and all ("" for the
// working directory); empty when it cannot be resolved. Two spellings of one
// directory ("TESTER", "./TESTER/", a link to it) resolve alike.
std::string resolved_directory(const std::string& directory);

// A name from a file or the keyboard that is to become part of a path: not empty,
// no "/", no "..", no control bytes (below 0x20 or 0x7F). Latin-1 and
// code-page-437 letters are fine.
bool is_safe_file_name(const char* name);

// The names of every entry of a directory but "." and "..", in name order,
// hidden ones too; false when it cannot be read.
bool directory_entry_names(const char* directory, std::vector<std::string>& names);

// The one file-list walk, in name order:
//   for (int r = own_firstfile("diy_*.*"); r == 0; r = own_nextfile()) open(glob_name());
// own_firstfile: 0 when something matched, else -1. glob_name: base name of the
// current file, null when there is none. own_nextfile: 0 after moving on, -1 at
// the last file or when no list is held.
int own_firstfile(const char* pattern);
const char* glob_name();
int own_nextfile();
// Lets go of the list of the last search, as at start.
void release_file_list();

// A debug trace hook that writes nothing.
void trace_log(const char* file_name, const char* text, int number);
