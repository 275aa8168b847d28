// The save batch: the files of one save, committed together. While a save
// runs, the whole files of the character directory are written to temporary
// names and renamed together at its end (the save file last), after one
// commit record naming them all; the in-place writes of the local-map store
// and the creature file are held back until then.
#pragma once
#include <cstddef>
#include <cstdint>

struct WholeFile;

// Writers of such files stage them here instead of renaming them at once. A
// record left unfinished is carried out first, before the save reads or
// compares a file; when it cannot be, the save commits nothing.
void begin_save_batch();
bool save_batch_open();
// For the rest of the running save (a map change's), a whole file that already
// holds what would be staged is left out: the disk is as the save would leave it.
void leave_unchanged_files_out_of_save();
// A write that belongs to the running save failed outside its staging (a map
// of the local-map store that could not be stored): the save commits nothing.
void fail_save_batch();
// No save in progress, as at start; a save left unfinished is forgotten (its
// staged files and its record stay for entry to finish or clean up).
void forget_save_batch();
// False when the file could not be written (or the path is null); the save
// then renames nothing. The caller is told, not the player: whoever runs the
// save tells of its failure.
bool stage_save_file(const char* path, const void* data, std::size_t size);
// A file written whole by its caller to its temporary name (flushed and
// closed; too large to hold in memory), renamed with the save's other files.
// False when the batch is full or no save runs (the file is then removed).
bool stage_written_file(const WholeFile& written, int64_t size, uint64_t sum);
// A write into a file the format means to be updated in place (the local-map
// store): held back while a save runs and done with its commit. False when no
// save runs.
bool stage_save_write(const char* path, const void* data, std::size_t size, int64_t at);
// The end of the last held-back write into the file; -1 when none.
int64_t staged_file_end(const char* path);
// Puts the held-back writes into bytes read from the file at `at`, so that the
// store reads what it has written during the save.
void overlay_staged_writes(const char* path, void* data, std::size_t size, int64_t at);
// Files the format means to be updated in place (the local-map store, the
// creature file) are read and written through these: the size, with what a
// running save holds back (-1 when the file is missing); one write call for
// the whole item (held back while a save runs; sync flushes it); and a read
// from the open file with the held-back writes put over it (false when the
// bytes are neither in the file nor held back).
int64_t in_place_file_size(const char* path);
bool write_in_place(const char* path, const void* data, std::size_t size, int64_t at, bool sync);
bool read_in_place(int fd, const char* path, void* data, std::size_t size, int64_t at);
// Writes the commit record, then does the held-back writes and renames the
// staged files in the order they were staged. False (nothing renamed or
// written) when any of them failed before the record; false with the record
// kept (the next entry finishes the save, see core/left_record.h) when a step
// after it failed.
bool commit_save_batch();
