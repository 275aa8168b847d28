// The size and check sum of every file of the character, kept in the save's
// commit record: written with each save, checked before anything of the
// character is loaded, and marked unknown (before the write) for a file the
// game changes between saves.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A fast 64-bit check sum, fed piece by piece; a file's sum is the sum of its
// bytes in order, however they are cut into pieces.
struct SumState {
  uint64_t lane[4];
  uint8_t pending[32];
  std::size_t pending_bytes;
  uint64_t length;
};
void sum_begin(SumState& s);
void sum_add(SumState& s, const void* data, std::size_t size);
uint64_t sum_end(const SumState& s);
uint64_t check_sum_of_bytes(const void* data, std::size_t size);

// One file of the character as the last save left it. A file the game wrote
// between saves has no known sum: it is checked for size and content only.
struct FileSum {
  std::string name;  // base name in the character directory
  int64_t size;
  uint64_t sum;
  bool known;
};

// The sum and size of a file as it is on the disk, with the writes a running
// save holds back put over it. False when it cannot be read whole.
bool sum_file(const char* path, int64_t& size, uint64_t& sum);
// The same for the first `size` bytes of a file already open for reading.
bool sum_open_file(int fd, const char* path, int64_t size, uint64_t& sum);

// The sums the directory's record holds now; set on entry and by each save.
void set_known_sums(const char* directory, const std::vector<FileSum>& sums);
const std::vector<FileSum>& known_sums();
// The directory of the known sums when a file has changed since its sum was
// taken; "" when every sum holds.
std::string directory_with_unknown_sums();
void forget_known_sums();
// A file of the character is about to be changed outside a save: its sum in
// the record is marked unknown first, so that a crash after the change never
// leaves a record that refuses a sound file. False (the player told, the
// record as it was) when the record could not be written: the caller then
// leaves the file as it is. A file of the character's directory also waits
// for a save left unfinished to be carried out first, and is refused by name
// while it cannot be; a file elsewhere never waits for it.
bool note_file_change(const char* path);
// A whole file written to `temp_path` takes its name `path`. A file of the
// character outside a save does so under a record holding its new sum, so that
// it is never left checked by size only; false (the player told, nothing
// changed) when the record could not be written.
bool put_whole_file_in_place(const char* temp_path, const char* path);
