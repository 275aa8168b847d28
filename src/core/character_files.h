// The character's directory: saving its core files, reading them back, and
// bringing a loaded character into the world.
#pragma once
#include <cstddef>

// Mode 0 saves quietly; mode 1 also saves the marker files and tells the
// player. False when any file could not be written (the player is told; the
// old file is then kept whole).
bool save_character(int mode);
// Reads the save, the unique objects, the creature templates and the markers.
// A missing save or object file ends the program.
void load_character();
// -1 when the character died while entering, else 0.
int enter_world();

// While a save runs, the whole files of the character directory are written
// to temporary names and renamed together at its end (the save file last):
// writers of such files stage them here instead of renaming them at once.
void begin_save_batch();
bool save_batch_open();
// False when the file could not be written (or the path is null); the save
// then renames nothing.
bool stage_save_file(const char* path, const void* data, std::size_t size);
// Renames the staged files in the order they were staged; false (and nothing
// renamed) when any of them failed.
bool commit_save_batch();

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
