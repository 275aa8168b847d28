// The commit record of a save: one small file in the character directory that
// names every staged file to rename and every in-place write of the local-map
// store. It is written and flushed after every staged file is whole and before
// anything is renamed or written in place, so that the next entry can finish
// a save that was cut short (the record is whole) or drop it (no record).
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "core/file_sums.h"

// The commit record's own name in the character directory.
constexpr char save_journal_name[] = "JOURNAL.DAT";

// One write into a file the format means to be updated in place.
struct JournalWrite {
  std::string name;  // base name in the character directory
  int64_t at;
  std::vector<uint8_t> bytes;
};

// One staged file: its temporary name and the name it takes.
struct JournalRename {
  std::string temp_name;
  std::string name;
};

// A record with no writes and no renames is settled: it only holds the sums
// of the files as the last save left them.
struct CommitRecord {
  std::vector<JournalWrite> writes;    // applied first, in this order
  std::vector<JournalRename> renames;  // then renamed, in this order
  std::vector<FileSum> sums;           // every file of the character after the save
};

// The steps of the record's own format, each beside what an older record gets.
struct JournalFormatStep {
  int version;
  const char* name;
  const char* migrates;
};
constexpr JournalFormatStep journal_format_steps[] = {
    {1, "commit record", "(the first format)"},
    {2, "file sums",
     "a record without sums is read as before; its files are checked for size and content, and get their sums at "
     "the next save"},
};
constexpr int journal_format_current = 2;
static_assert(journal_format_steps[std::size(journal_format_steps) - 1].version == journal_format_current,
              "the newest step is the format this game writes");

// The points a save passes, in order; a test can stop the saving program at
// any of them (set_save_point_hook).
enum class SavePoint : int {
  batch_begun,           // nothing staged yet
  file_half_written,     // a staged file holds half of its bytes
  file_staged,           // a staged file is whole and flushed
  journal_half_written,  // the commit record's temporary file holds half of it
  journal_written,       // the commit record is in place and flushed
  store_written,         // one in-place write of the store is done
  file_renamed,          // one staged file has its name
  applied,               // everything renamed and written; the record is still there
  finished,              // the record is removed
};
using SavePointHook = void (*)(SavePoint point);
// Null (the default) for none.
void set_save_point_hook(SavePointHook hook);
void pass_save_point(SavePoint point);

// Writes the record as "<directory>/JOURNAL.DAT" (temporary name, flushed,
// renamed, the directory flushed). False when it could not be written whole.
bool write_commit_record(const char* directory, const CommitRecord& record);
// Does what the record says: the in-place writes, then the renames (a staged
// file already renamed is passed over), each file flushed. False when a step failed.
bool apply_commit_record(const char* directory, const CommitRecord& record);
// The record after its save is done: its writes and renames dropped, its sums
// kept. Its sums become the known ones even when the settled record cannot be
// written (false): the record left as it was holds the same sums, and carrying
// it out again at the next entry changes nothing.
bool settle_commit_record(const char* directory, const CommitRecord& record);

// Reads "<directory>/JOURNAL.DAT"; false when there is none or it is not whole
// (its end mark or check sum is wrong, or a name in it is not a plain name).
bool read_commit_record(const char* directory, CommitRecord& record);
// True when the record holds a save not yet carried out.
bool commit_record_pending(const CommitRecord& record);

// On entry, before the save is read: a whole record left by a save that was
// cut short is carried out (and settled), and the sums of the record, if any,
// become the known sums. A record that does not read whole, or that names
// another character's files, is refused: false, with the message naming it in
// `why`, and every file left as it is. (The record of a save cut short before
// it counted never has the record's own name: it is a temporary file.) A
// whole record that cannot be carried out now (a full disk) refuses entry too,
// with the files as the try left them, for the next entry to finish.
bool finish_interrupted_save(const char* directory, const char* stem, char* why, std::size_t size);
// Removes the temporary files of the game's own naming from the directory;
// the number removed.
int remove_leftover_temp_files(const char* directory, const char* stem);
// "<game file>.~tarnveld-XXXXXX": a temporary name the game's whole-file writes
// make for one of the character's files (the record's own among them).
bool is_game_temp_name(const char* name, const char* stem);
// Whether `temp` is the temporary name a whole-file write makes for `name`.
bool is_temp_name_of(const char* temp, const char* name);
