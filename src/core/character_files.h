// The character's directory: saving its core files, reading them back, and
// bringing a loaded character into the world.
#pragma once
#include <cstddef>
#include <cstdint>

struct WholeFile;

// Mode 0 saves quietly; mode 1 also saves the marker files and tells the
// player. False when any file could not be written (the player is told; the
// old file is then kept whole).
bool save_character(int mode);
// What the player is told when a save's record is whole but could not be
// carried out (without the message's kind mark).
constexpr char save_left_to_finish_text[] =
    "Your character could not be saved whole; the save will be finished when you next enter the world.";
// What the player is told when a save was refused whole: nothing of it was
// written (without the message's kind mark).
constexpr char save_refused_text[] = "Your character could not be saved; every file keeps its last save.";
// What the player was told when the last save failed (without the message's
// kind mark); empty when it succeeded.
const char* last_save_failure();
// Finishes a save that was cut short, then reads the save, the unique
// objects, the creature templates and the markers, and removes the leftover
// temporary files. A missing save or object file ends the program; a damaged
// one is named to the player and false is returned, with nothing read or written.
bool load_character();
// False when the save or object file is damaged (wrong size, a version word
// no version wrote, a number not finite or beyond any the game uses); `why` holds the
// message that names the file.
// The check reads the save and the object file once; the loader then takes
// them from it. The save goes into the player record (false when the check
// did not read one); the objects are in their table already (false when the
// check did not read them).
bool character_save_is_sound(char* why, std::size_t size);
bool take_checked_save();
bool take_checked_objects();
// -1 when the character died while entering, -2 when its save was refused as
// damaged (back to the menu), else 0.
int enter_world();

// While a save runs, the whole files of the character directory are written
// to temporary names and renamed together at its end (the save file last),
// after one commit record naming them all: writers of such files stage them
// here instead of renaming them at once. A record left unfinished is carried
// out first, before the save reads or compares a file; when it cannot be, the
// save commits nothing.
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
// A record in the directory is whole but was not carried out (a write or a
// rename failed after it): the disk holds that save, and play must not go on
// as if it did not. Set by the commits themselves.
void note_record_left_to_finish(const char* directory);
// Carries out a record left unfinished, if any; false when it still cannot be.
bool finish_left_record();
// Whether a file is held up by a record left unfinished: one in the record's
// directory (the character's) is; a file elsewhere, or any file when no
// record is left, is not.
bool waits_for_left_record(const char* path);
// The player record (the .TRS, with the transport list), staged with the
// running save; false when it could not be written.
bool stage_player_record();
// The character's files beside the maps and the player record (the plant
// knowledge, the unique objects, the object kinds, the culture map, and the
// marker files when asked), staged with the running save: the player record
// names unique objects, so the two never go to the disk apart.
void stage_character_files(bool with_markers);
// False when the file could not be written (or the path is null); the save
// then renames nothing.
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
// kept (the next entry finishes the save) when a step after it failed.
bool commit_save_batch();
// A commit failed after its record was written, and the record was not
// carried out since: the save is finished at the next entry rather than lost,
// and play ends (the game loop sees to it), since the files on the disk are
// neither the last save nor the state in memory.
bool last_save_left_to_finish();

// "<stem>/<stem><suffix>" for the character's own files; false when the stem
// is not a plain name or the path does not fit.
bool character_stem_path(char* out, std::size_t size, const char* suffix);

// The changes an older save needs, by the version it was written with.
void migrate_by_version(int version);
// Renames and additions of skills, on every entry.
void update_skill_names();
// Repairs of unique objects made by older versions, on every entry.
void repair_unique_objects();
// The creature file of a version-315 or older save: kept as ".CRT", rewritten
// with the diet values of the kinds' templates. False when it was left as it was.
bool migrate_creature_file();
