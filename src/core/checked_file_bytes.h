// The bytes of a character's files as the game last read or wrote them at
// entry: what the check before entry read for the sums, and the object kinds
// each build of the kinds writes. Each loader then reads those bytes, and a
// file is read from the disk once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

// Entry begins: from now until the kept bytes are dropped, the bytes below are
// kept. Outside entry nothing is kept, and every file is read from the disk.
void keep_entry_bytes();
// Keeps the bytes read from the open file `fd`; they serve only while the file
// is that one, unchanged since (the same identity on the disk).
void hold_checked_bytes(int fd, std::vector<uint8_t> bytes);
// Keeps the bytes just written whole to `path`, in the same way.
void hold_written_bytes(const char* path, const void* data, std::size_t size);
// Whether the file at `path` is known from its kept bytes, without reading it,
// to hold exactly these bytes.
bool holds_known_bytes(const char* path, const void* data, std::size_t size);
// Whether the file at `path` holds exactly these bytes: told by the kept bytes
// when there are any, else read from the disk.
bool file_holds_these_bytes(const char* path, const void* data, std::size_t size);
// The file at `path` opened for reading, from the kept bytes when the file has
// not changed since they were kept, else from the disk. Null when it cannot be
// opened. Closed with std::fclose.
std::FILE* open_checked_file(const char* path);
// Lets go of every kept file, and keeps no more: entry is over.
void drop_entry_bytes();
